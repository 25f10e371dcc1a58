// The formula dialogs of user-defined objects.
#include "dialogs/UserFormulaDialogs.h"

#include "dialogs/DialogFields.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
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

Str255 LabelText(const char* text) {
  OSErr err = 0;
  return MakeStr255(text, err);
}

}  // namespace

void SetUserSurface() {
  // Whatever button closes the dialog, the grid computed so far is stale.
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  // Controls of an earlier opening that no button has freed go first.
  FreeDialogControl(XUser);
  FreeDialogControl(YUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(DescribeParameters);
  FreeDialogControl(MM_Str);
  FreeDialogControl(FF_Str);
  FreeUserSurfaceButtons();
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->SetTitle("Define User Surface");
  XExpressionWindow->Show();

  const std::int16_t type = UserSurfaceType;
  const bool parametric = type == CartesianUserSurfaceType || type == PolarUserSurfaceType ||
                          type == CylindricalUserSurfaceType || type == ColumnUserSurfaceType ||
                          type == RotationUserSurfaceType || type == RotationUserSurfaceType2;
  if (parametric) {
    TheSurfaceType = ParametricType;
    TheOriginalSurfaceType = ParametricType;
    SavedBackground = TheBackground;
    TheBackground = WhiteBackground;
    SetAppropriateForeAndBackColors(XExpressionWindow);
  }
  struct Labels {
    std::int16_t type;
    const char *x, *y, *z;
  };
  static constexpr Labels kThreeFields[] = {
      {CartesianUserSurfaceType, "x(u,v) := ", "y(u,v) := ", "z(u,v) := "},
      {PolarUserSurfaceType, "    r(u,v) := ", " theta(u,v) := ", "  phi(u,v) := "},
      {CylindricalUserSurfaceType, "    r(u,v) := ", "theta(u,v) := ", "    z(u,v) := "},
      {ColumnUserSurfaceType, "  z(u,v) := ", "theta(u,v) := ", "R(u,v) := "},
  };
  for (const Labels& row : kThreeFields) {
    if (row.type != type) continue;
    const std::int16_t pre = type == CartesianUserSurfaceType ? 70 : 100;
    XUser = MakeFormulaField(LabelText(row.x), 10, 15, pre, 25, UserXString);
    YUser = MakeFormulaField(LabelText(row.y), 10, 105, pre, 25, UserYString);
    ZUser = MakeFormulaField(LabelText(row.z), 10, 195, pre, 25, UserZString);
  }
  if (type == RotationUserSurfaceType) {
    XUser = MakeFormulaField("x(u) := ", 10, 15, 50, 25, UserXString);
    YUser = MakeFormulaField("y(u) := ", 10, 105, 50, 25, UserYString);
    ZUser = MakeFormulaField("     z := ", 10, 400, 70, 25, UserZString);  // out of sight, kept
  } else if (type == RotationUserSurfaceType2) {
    XUser = MakeFormulaField("hgt(u) := ", 10, 420, 70, 25, UserXString);  // out of sight, kept
    YUser = MakeFormulaField("rad(u) := ", 10, 105, 70, 25, UserYString);
    ZUser = MakeFormulaField("     z := ", 10, 400, 70, 25, UserZString);  // out of sight, kept
    DescribeParameters = new xDisplayString();
    DescribeParameters->Setup(XExpressionWindow,
                              "The program looks for a subinterval of [umin, umax] where | d/du rad(u) | < 1.\n"
                              "Values of umin and umax are reset as needed and the user is informed.",
                              40, 4);
    DescribeParameters->ChangeFont("Arial", 12);
  } else if (type == ImplicitUserSurfaceType) {
    // The command that sets up the implicit surface has saved the background.
    TheBackground = WhiteBackground;
    SetAppropriateForeAndBackColors(XExpressionWindow);
    DescribeParameters = new xDisplayString();
    DescribeParameters->Setup(XExpressionWindow,
                              "The program plots solutions of   F(x,y,z)  =  ff. It searches for solutions\n"
                              "in a ball around the origin of Radius R. This Search Radius R can be chosen"
                              "below. - Most default morphs vary ff around zero, consult Set Morphing.\n",
                              50, 2);
    DescribeParameters->ChangeFont("Arial", 12);
    FF_Str = new ComplexConstantInput();
    FF_Str->SetString("ff = ");
    FF_Str->DoSetup(XExpressionWindow, 50, 250, FF_String);
    MM_Str = new ComplexConstantInput();
    MM_Str->SetString("R = ");
    MM_Str->DoSetup(XExpressionWindow, 360, 250, ORB_String);
    XUser = MakeFormulaField("  F(x,y,z) := ", 10, 65, 100, 25, UserXString);
    YUser = MakeFormulaField("Monte Carlo\nIntegrand := ", 10, 150, 100, 25, UserYString);
    TheSurfaceType = ImplicitType;
    TheOriginalSurfaceType = ImplicitType;
  }
  TheUserSurfaceOKButton = new UserSurfaceOKButton();
  TheUserSurfaceOKButton->Initialize(15, 300, 100, 20);
  TheUserSurfaceCreateButton = new UserSurfaceCreateButton();
  TheUserSurfaceCreateButton->Initialize(140, 300, 100, 20);
  TheUserSurfaceDefaultButton = new UserSurfaceDefaultButton();
  TheUserSurfaceDefaultButton->Initialize(265, 300, 100, 20);
  TheUserSurfaceCancelButton = new UserSurfaceCancelButton();
  TheUserSurfaceCancelButton->Initialize(390, 300, 100, 20);
  ExpressionTE = XUser;  // the first formula field placed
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
