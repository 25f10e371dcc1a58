// The dialog of the user-defined conformal map (2927): the complex formula
// of z --> f(z), the nine complex parameters aa .. ii as formulas and the
// real parameter m, in the formula window. The conformal maps menu saves the
// background and makes it white before it calls SetUserConformalMap.
//
// OK reads the parameters in order (each stored before the next, so that a
// later one may use an earlier one; the first that does not compile is told
// and the dialog stays), reads m (a bad or out-of-range m is told by the
// field and the previous m kept) and compiles z. Outside the Conformal Maps
// category it stops there with the dialog open. A bad z is told and the
// dialog rebuilt with "z --> z^2" current; the user's map is current again
// when an OK or Create gets through. OK leaves a cleared window titled
// "User-ConformalMap"; Create (in any category) draws the map. Default
// installs the example and reopens; Cancel restores the background, clears
// and redraws only when an object exists.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserIterationMap.h"

class UserConformalMapOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class UserConformalMapCreateButton : public CreateButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class UserConformalMapDefaultButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};
class UserConformalMapCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// The controls of the open dialog (and AA_Str .. II_Str); nil while closed.
inline myStringInput* ZUserConformal = nullptr;
inline myRealInput* GetMM = nullptr;
inline UserConformalMapOKButton* TheUserConformalMapOKButton = nullptr;
inline UserConformalMapCreateButton* TheUserConformalMapCreateButton = nullptr;
inline UserConformalMapDefaultButton* TheUserConformalMapDefaultButton = nullptr;
inline UserConformalMapCancelButton* TheUserConformalMapCancelButton = nullptr;

// Frees every control of the dialog (nothing for those already gone).
void ConformalMapCleanup();
