// The formula dialogs of user-defined objects.
#include "dialogs/UserFormulaDialogs.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "math/MyGlobals.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"

namespace {

// The expression window in black on white, titled and shown, emptied of
// what an earlier opening left.
void OpenTheFormulaWindow(const Str255& title) {
  FreeUserODEDialogControls();
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->XSetForeColor(MyBlack);
  XExpressionWindow->XSetBackColor(MyWhite);
  XExpressionWindow->SetTitle(title);
  XExpressionWindow->Show();
}

myStringInput* MakeFormulaField(const Str255& label, std::int16_t left, std::int16_t top, std::int16_t preOffset,
                                std::int16_t postOffset, const Str255& text) {
  auto* field = new myStringInput();
  field->SetStrings(label, Str255());
  field->DoSetup(XExpressionWindow, left, top, preOffset, postOffset, text);
  return field;
}

// OK at the foot of the left column with Cancel above it, both 100 x 20.
void MakeOKAndCancelAbove() {
  TheUserODEOKButton = new UserODEOKButton();
  TheUserODEOKButton->Initialize(15, 280, 100, 20);
  TheUserODECancelButton = new UserODECancelButton();
  TheUserODECancelButton->Initialize(15, 180, 100, 20);
}

}  // namespace

void SetUserSurface() {
  // Seam: filled by the dialogs work (the user-surface formula dialog).
}

void SetUserCurve() {
  // Seam: filled by the dialogs work (the user-curve formula dialog).
}

void SetUserWaveForm() {
  OpenTheFormulaWindow("Define User Wave Form");
  if (XExpressionWindow == nullptr) return;
  XUser = MakeFormulaField("u(x,t) :=  ", 5, 15, 50, 35, UserXString);
  MakeOKAndCancelAbove();
  ExpressionTE = XUser;
}

void SetUserODE() {
  CopyScreenToUpdateBits();
  OpenTheFormulaWindow("Define User ODE");
  if (XExpressionWindow == nullptr) return;
  const bool second = TheODEIs2ndOrder();
  constexpr std::int16_t kLeft = 30, kPre = 65, kPost = 25;
  XUser = MakeFormulaField(second ? Str255("Xdotdot:= ") : Str255("Xdot :="), kLeft, 15, kPre, kPost, UserXString);
  if (TheODEIs2D() || TheODEIs3D())
    YUser = MakeFormulaField(second ? Str255("Ydotdot:= ") : Str255("Ydot :="), kLeft, 105, kPre, kPost, UserYString);
  if (TheODEIs3D()) ZUser = MakeFormulaField(second ? Str255("Zdotdot:= ") : Str255("Zdot :="), kLeft, 195, kPre, kPost, UserZString);
  MakeUserODEButtons(100, 15, 390, 140, 265);
  ExpressionTE = XUser;
}

void SetUserLatticeForceLaws() {
  OpenTheFormulaWindow("Define User Lattice Forces");
  if (XExpressionWindow == nullptr) return;
  XUser = MakeFormulaField("External Force :=  ", 15, 15, 115, 35, UserXString);
  YUser = MakeFormulaField("Internal Force :=  ", 15, 105, 115, 35, UserYString);
  MakeUserODEButtons(120, 15, 150, 285, 420);
  ExpressionTE = XUser;
}

void SetUserMagneticODE() {
  OpenTheFormulaWindow("Define User Magnetic ODE");
  if (XExpressionWindow == nullptr) return;
  constexpr std::int16_t kLeft = 30, kPre = 65, kPost = 25;
  XUser = MakeFormulaField("B_x := ", kLeft, 15, kPre, kPost, UserXString);
  if (TheODEIs2D() || TheODEIs3D()) YUser = MakeFormulaField("B_y := ", kLeft, 105, kPre, kPost, UserYString);
  if (TheODEIs3D()) ZUser = MakeFormulaField("B_z := ", kLeft, 195, kPre, kPost, UserZString);
  MakeUserODEButtons(100, 15, 390, 140, 265);
  ExpressionTE = XUser;
}

void SetUserCentralForceLaw() {
  OpenTheFormulaWindow("Define User Central Force");
  if (XExpressionWindow == nullptr) return;
  XUser = MakeFormulaField("Force :=  ", 5, 15, 50, 35, UserXString);
  MakeOKAndCancelAbove();
  ExpressionTE = XUser;
}
