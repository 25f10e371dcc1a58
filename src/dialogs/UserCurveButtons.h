// The buttons of the user curve formula dialog ("Define User Curve", opened
// by SetUserCurve in the expression window) and the controls they read and
// free. The opener creates the controls anew on every opening; the buttons
// free them again.
//
// OK and Create compile and store the formulas of the current user curve
// form, the constants ff (and gg) and the box, then close the dialog:
// - a formula that does not compile is told (caret at the error) and the
//   dialog stays open. The parametric forms store their texts only when all
//   of them compile; the implicit forms keep each text as soon as it is
//   accepted; the ff and gg texts are kept even when refused.
// - a number that is no real number is told, the field selected and the
//   dialog stays open; the numbers before it are kept.
// - OK leaves an empty graphics window titled "User-2DCurve" (plane curves)
//   or "User-3DCurve" and the object marked existing; Create draws the curve
//   and, for space curves, puts back the background the opener set aside.
//   In the implicit space form Create compiles gg into gExpComplexUser1.
// Cancel closes the dialog without storing anything, titles the window
// "Orlanvis...Ready!" (space curves: cleared) and leaves AnObjectExists as it
// was. Default installs the example of the form and reopens the dialog; in
// the implicit space form the three Default buttons ("DefaultConic",
// "DefaultGraph", "DefaultTorus") choose among three examples. Default in
// the Surfaces category only brings the dialog forward.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "toolbox/Controls.h"

class UserCurveOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

class UserCurveCreateButton : public CreateButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

class UserCurveCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// "Default"; the implicit space form renames its three Default buttons.
class UserCurveDefaultButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};

// The controls of the open dialog that are its own; nil while it is closed.
// The formula fields XUser .. ZUser (UserSurfaceButtons.h), the constant
// fields FF_Str and GG_Str (UserIterationMap.h) and the explanation
// DescribeParameters (SettingsDialogs.h) are shared with the other formula
// dialogs, one of which is open at a time. The box fields are apart from
// those of the ranges dialog, which may be open beside this one.
namespace UserCurveDialog {
inline myRealInput *SetUMin = nullptr, *SetUMax = nullptr, *SetVMin = nullptr, *SetVMax = nullptr,
                   *SetZMin = nullptr, *SetZMax = nullptr;
}  // namespace UserCurveDialog
inline UserCurveOKButton* TheUserCurveOKButton = nullptr;
inline UserCurveCreateButton* TheUserCurveCreateButton = nullptr;
inline UserCurveDefaultButton* TheUserCurveDefaultButton = nullptr;
inline UserCurveCancelButton* TheUserCurveCancelButton = nullptr;
// Only in the implicit space form.
inline UserCurveDefaultButton* TheUserCurveDefaultButtonG = nullptr;
inline UserCurveDefaultButton* TheUserCurveDefaultButtonT = nullptr;

// Frees the fields, the explanation and the box fields that are alive.
void FreeUserCurveFields();
// Frees the buttons that are alive (the G and T Default buttons included).
void FreeUserCurveButtons();
