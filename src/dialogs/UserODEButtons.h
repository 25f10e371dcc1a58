// The buttons of the formula dialogs of the ODE categories, the user lattice
// forces, the user magnetic field, the user central force and the user wave
// form, all in the expression window, and the orbit launchers of Create.
//
// The openers (SetUserODE, SetUserLatticeForceLaws, SetUserMagneticODE,
// SetUserCentralForceLaw, SetUserWaveForm) create the fields XUser, YUser,
// ZUser and the buttons anew on every opening; the buttons free them again.
// What a button does depends on TheCategory:
// - OK compiles the fields in the order x, y, z into gExpRealUser1 ..
//   gExpRealUser3 and stores their texts in UserXString .. UserZString; a
//   text that does not compile is told once through CheckForWFF with the
//   caret at the error, the dialog stays open and the fields read before it
//   keep their new texts and trees. The ODE OK clears the window and draws
//   the axes only; the wave form OK starts the wave animation; the lattice
//   OK runs nothing.
// - Create does what OK does, then draws the orbit (ODE) or builds a new
//   initial pulse and runs the lattice.
// - Default installs the category's example and opens the dialog again.
// - Cancel closes the dialog and titles the window "Orlanvis...Ready!"; the
//   object is gone, except in the lattice dialog.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "toolbox/Controls.h"
#include "toolbox/Str255.h"

class UserODEOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

class UserODECancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// "Create".
class UserODECreateButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};

// "Default".
class UserODEDefaultButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};

// The buttons of the open dialog; nil while it is closed.
inline UserODEOKButton* TheUserODEOKButton = nullptr;
inline UserODECancelButton* TheUserODECancelButton = nullptr;
inline UserODECreateButton* TheUserODECreateButton = nullptr;
inline UserODEDefaultButton* TheUserODEDefaultButton = nullptr;

// Frees the buttons that are alive and forgets them.
void FreeUserODEButtons();
// Frees XUser, YUser, ZUser and the buttons that are alive: what an earlier
// opening left.
void FreeUserODEDialogControls();
// Places the four buttons: OK, Create, Default and Cancel at the given left
// edges, all at top 280.
void MakeUserODEButtons(std::int16_t width, std::int16_t okLeft, std::int16_t cancelLeft, std::int16_t createLeft,
                        std::int16_t defaultLeft);
// The title text prefix + formula, cut at 255 bytes when it is longer.
Str255 TitleOfPrefixAndFormula(const Str255& prefix, const Str255& formula);

// Compiles and stores the fields of the ODE dialog's dimension (the magnetic
// field dialog too), closes the dialog and titles the window by dimension;
// false, dialog open, at the first field that does not compile.
bool UserODEHandleClickOK();
// The same for the two force laws of the lattice dialog; on success the
// window is titled "User Lattice Model" and cleared, axes drawn.
bool DoLatticeModelUserOKHandleClick();
// The orbit of the current first (second) order equation from the initial
// values over [InitialTime, FinalTime].
void Draw1stOrderOrbit();
void Draw2ndOrderOrbit();
