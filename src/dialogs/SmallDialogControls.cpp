// The look-at-origin buttons and the Ward soliton polynomial choice.
#include "dialogs/SmallDialogControls.h"

#include <initializer_list>
#include <utility>

#include "dialogs/DialogPattern.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "toolbox/Controls.h"
#include "waves/WardSoliton.h"

namespace {

void FreeTheViewpointDialog() {
  FreeDialogControl(XView);
  FreeDialogControl(YView);
  FreeDialogControl(ZView);
  FreeDialogControl(XYDir);
  FreeDialogControl(YYDir);
  FreeDialogControl(ZYDir);
  FreeDialogControl(TheViewpointOKButton);
  FreeDialogControl(TheViewpointCancelButton);
  FreeDialogControl(TheViewpointCreateButton);
  CloseNumberInputDialog();
}

// The three fields as a vector; false at the first that is no valid number
// (told by the field).
bool ReadRow(myRealInput* x, myRealInput* y, myRealInput* z, vector& v) {
  bool error = false;
  vector read = v;
  for (auto [field, coordinate] : {std::pair{x, &read.X}, std::pair{y, &read.Y}, std::pair{z, &read.Z}}) {
    if (field == nullptr) continue;
    field->GetNumber(*coordinate, error);
    if (error) return false;
  }
  v = read;
  return true;
}

}  // namespace

bool ViewPointButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (!ReadRow(XView, YView, ZView, ViewPoint)) return true;
  if (!ReadRow(XYDir, YYDir, ZYDir, ImagePlaneYDirection)) return true;
  ResetViewingParameters();
  FreeTheViewpointDialog();
  return false;
}

void ViewpointOKButton::HandleClick() {
  if (!ViewPointButtonsHandleClick() && WantsAxesOnly) DrawAxesOnly();
}

void ViewpointCreateButton::HandleClick() {
  if (ViewPointButtonsHandleClick()) return;
  if (WantsAxesOnly)
    DrawAxesOnly();
  else
    DrawSelectedObject();
}

void ViewpointCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeTheViewpointDialog();
}

// ---- Ward soliton polynomial choice ---------------------------------------------

void GetSelectedWSPoly() {
  if (WhichPolynomialRadioButtons == nullptr || MyWardSoliton == nullptr) return;
  switch (WhichPolynomialRadioButtons->SelectedButton()) {
    case 1: TheSelectedWSPoly = MyWardSoliton->A0; break;
    case 2: TheSelectedWSPoly = MyWardSoliton->A1; break;
    case 3: TheSelectedWSPoly = MyWardSoliton->A2; break;
    case 4: TheSelectedWSPoly = MyWardSoliton->A3; break;
    default: break;
  }
}

bool WardSolitonParametersButtonsHandleClick() { return false; }

void WardSolitonParametersSetPolyButton::HandleClick() {
  if (WardSolitonParametersButtonsHandleClick()) return;
  if (WhichPolynomialRadioButtons != nullptr) {
    const std::int16_t n = WhichPolynomialRadioButtons->SelectedButton();
    WhichPolynomialRadioButtons->Select(n < 4 ? static_cast<std::int16_t>(n + 1) : std::int16_t{1});
  }
  SetWardSolitonParameters();
}
