// The buttons of the user surface formula dialog ("Define User Surface") in
// the expression window, the controls they read and free, and the example
// choice of the user-defined Weierstrass surface.
//
// The openers (the user surface dialog, and the minimal-surface defaults for
// the user-defined Weierstrass surface, UserWeierstrassDialog.h) create the
// controls anew on every opening and place the buttons with Initialize; the
// buttons free them again. The example choice WhichWeierUserDefined is made
// once and outlives the dialog: the buttons hide it, never free it.
//
// The user-defined Weierstrass surface (TheSurface 936):
// - OK and Create compile g(z) (XUser) into gExpComplexUser1 and f(z) (ZUser)
//   into gExpComplexUser3; a text that does not compile is told through
//   CheckForWFF and the dialog stays open. Otherwise both texts are stored,
//   the dialog is closed, the window titled "User-Surface (Weierstrass)" and
//   cleared, the object marked existing and the parameters applied as they
//   stand (Set Parameters opened and confirmed at once); Create then draws
//   the surface.
// - Default installs the example chosen in WhichWeierUserDefined and builds
//   the formula fields and the buttons again, the Default button hidden.
// - Cancel closes the dialog, titles the window "Orlanvis...Ready!", clears
//   it and leaves no object.
// The other user surface types (Cartesian, polar, cylindrical, rotation,
// rotation by arclength, column, implicit), by UserSurfaceType:
// - OK and Create compile XUser, YUser and ZUser (the implicit type: F and
//   the Monte Carlo integrand, whose tree is copied; the third text is "0")
//   as real formulas into gExpRealUser1..3, stopping at the first that does
//   not compile (told, dialog open, the trees before it replaced, no text
//   stored). The implicit type then takes R (MM_Str) and ff (FF_Str) as
//   constants; a text that is no constant is told and the dialog closes all
//   the same. The texts are stored, the dialog closed and the window titled
//   by the type; OK restores the background, clears and marks the object
//   existing, Create draws.
// - Default installs the example of the type and reopens the dialog
//   (SetUserSurface); every type but the implicit one starts from the
//   standard defaults.
// - Cancel closes the dialog, restores the background, titles the window
//   "Orlanvis...Ready!", clears it and leaves no object.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "toolbox/Controls.h"

class UserSurfaceOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

class UserSurfaceCreateButton : public CreateButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

class UserSurfaceCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// "Default".
class UserSurfaceDefaultButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};

// The examples of the user-defined Weierstrass surface, one radio button per
// example. Choosing another one (a click, or Select) runs the Default
// button's click, which installs that example, and sets
// UserWeierstrassGridType to 1.
class WeierstrassRadioGroup : public xRadioGroup {
 public:
  void Select(std::int16_t buttonNumber) override;
  void HandleChangeOfSelection() override;
  void ButtonPicked(std::int16_t buttonNumber) override;
  // The button at the selected number unchecked, button n checked and n made
  // the selection, without reacting as to a choice; nothing for n outside
  // 1..the button count.
  void SetSelectionQuietly(std::int16_t buttonNumber);

 private:
  // Select's own Check reports the button as picked: not a second choice.
  bool itsSelectionIsChanging = false;
};

// The controls of the open dialog; nil while it is closed.
inline myStringInput *XUser = nullptr, *YUser = nullptr, *ZUser = nullptr;
inline xDisplayString* ExplainUserDefinedWeierstrass = nullptr;
// The implicit type's search radius R and level ff (FF_Str is shared with the
// map dialogs, UserIterationMap.h); its explanation, and that of the
// arclength rotation type, is DescribeParameters (SettingsDialogs.h).
inline ComplexConstantInput* MM_Str = nullptr;
inline UserSurfaceOKButton* TheUserSurfaceOKButton = nullptr;
inline UserSurfaceCreateButton* TheUserSurfaceCreateButton = nullptr;
inline UserSurfaceDefaultButton* TheUserSurfaceDefaultButton = nullptr;
inline UserSurfaceCancelButton* TheUserSurfaceCancelButton = nullptr;
// Made on the first visit of the user-defined Weierstrass surface and kept.
inline WeierstrassRadioGroup* WhichWeierUserDefined = nullptr;

// Frees the four buttons that are alive and forgets them.
void FreeUserSurfaceButtons();
