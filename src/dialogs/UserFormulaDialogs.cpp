// The formula dialogs of user-defined objects.
#include "dialogs/UserFormulaDialogs.h"

#include "dialogs/DialogFields.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserCurveButtons.h"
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
  // The old controls go before the window is tested, so they are freed even when there is no
  // window to open. The function returns nothing, so each caller has to test XExpressionWindow
  // again before it places a field.
  FreeUserODEDialogControls();
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->XSetForeColor(MyBlack);
  XExpressionWindow->XSetBackColor(MyWhite);
  XExpressionWindow->SetTitle(title);
  XExpressionWindow->Show();
}

// Builds one formula field with its label in front and nothing behind it. The caller must store
// the result in XUser, YUser or ZUser, since the dialogs free their fields through those globals.
// Wider labels get a larger preOffset: 70 for "x(u,v) := " but 100 for "theta(u,v) := ".
myStringInput* MakeFormulaField(const Str255& label, std::int16_t left, std::int16_t top, std::int16_t preOffset,
                                std::int16_t postOffset, const Str255& text) {
  auto* field = new myStringInput();
  field->SetStrings(label, Str255());
  field->DoSetup(XExpressionWindow, left, top, preOffset, postOffset, text);
  return field;
}

// OK at the foot of the left column with Cancel above it, both 100 x 20.
void MakeOKAndCancelAbove() {
  // The buttons are those of the ODE dialogs, held in the same globals, so the wave form and
  // central force dialogs that call this cannot be open beside an ODE dialog.
  TheUserODEOKButton = new UserODEOKButton();
  TheUserODEOKButton->Initialize(15, 280, 100, 20);
  TheUserODECancelButton = new UserODECancelButton();
  TheUserODECancelButton->Initialize(15, 180, 100, 20);
}

// Turns text held as a const char*, from a label table or a parameter, into a Str255. The error
// code is not looked at; the texts passed in are all literals of this file.
Str255 LabelText(const char* text) {
  OSErr err = 0;
  return MakeStr255(text, err);
}

}  // namespace

// Rebuilds the surface dialog from nothing: it frees the old controls, opens the window, places
// the fields that UserSurfaceType asks for and then adds the buttons. The fields start with the
// stored texts, so whatever must appear in them has to be in UserXString, UserYString,
// UserZString, FF_String or ORB_String before the call.
void SetUserSurface() {
  // Whatever button closes the dialog, the grid computed so far is stale.
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  // Controls of an earlier opening that no button has freed go first.
  FreeDialogControl(XUser);
  FreeDialogControl(YUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(DescribeParameters);
  // Only the implicit form creates these two, yet they are freed at every opening, because the
  // form opened before may have been the implicit one.
  FreeDialogControl(MM_Str);
  FreeDialogControl(FF_Str);
  FreeUserSurfaceButtons();
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->SetTitle("Define User Surface");
  XExpressionWindow->Show();

  const std::int16_t type = UserSurfaceType;
  // The six types given by formulas of u and v (or of u alone). They share the setup below, while
  // the implicit type does its own further down. A type in neither group gets the buttons but no
  // field.
  const bool parametric = type == CartesianUserSurfaceType || type == PolarUserSurfaceType ||
                          type == CylindricalUserSurfaceType || type == ColumnUserSurfaceType ||
                          type == RotationUserSurfaceType || type == RotationUserSurfaceType2;
  if (parametric) {
    TheSurfaceType = ParametricType;
    TheOriginalSurfaceType = ParametricType;
    // The save must come before the white is set; the other way round SavedBackground would hold
    // white and the user's background would be lost.
    SavedBackground = TheBackground;
    TheBackground = WhiteBackground;
    SetAppropriateForeAndBackColors(XExpressionWindow);
  }
  struct Labels {
    std::int16_t type;
    const char *x, *y, *z;
  };
  // The columns are in field order, not in coordinate order: x goes to XUser and UserXString,
  // whatever quantity its label names. For the column type that first formula is z(u,v), and
  // R(u,v) is in UserZString. The rotation types are absent because they hide some of their
  // fields.
  static constexpr Labels kThreeFields[] = {
      {CartesianUserSurfaceType, "x(u,v) := ", "y(u,v) := ", "z(u,v) := "},
      {PolarUserSurfaceType, "    r(u,v) := ", " theta(u,v) := ", "  phi(u,v) := "},
      {CylindricalUserSurfaceType, "    r(u,v) := ", "theta(u,v) := ", "    z(u,v) := "},
      {ColumnUserSurfaceType, "  z(u,v) := ", "theta(u,v) := ", "R(u,v) := "},
  };
  for (const Labels& row : kThreeFields) {
    if (row.type != type) continue;
    // The Cartesian labels are short and need 70 in front of the field; those with theta or phi
    // need 100. The tops 15, 105 and 195 leave 90 for each field and end above the buttons at 300.
    const std::int16_t pre = type == CartesianUserSurfaceType ? 70 : 100;
    XUser = MakeFormulaField(LabelText(row.x), 10, 15, pre, 25, UserXString);
    YUser = MakeFormulaField(LabelText(row.y), 10, 105, pre, 25, UserYString);
    ZUser = MakeFormulaField(LabelText(row.z), 10, 195, pre, 25, UserZString);
  }
  if (type == RotationUserSurfaceType) {
    XUser = MakeFormulaField("x(u) := ", 10, 15, 50, 25, UserXString);
    // At top 400 the z field lies below the row of buttons at 300. It still exists and carries
    // UserZString, so ZUser is not nil in this form.
    YUser = MakeFormulaField("y(u) := ", 10, 105, 50, 25, UserYString);
    ZUser = MakeFormulaField("     z := ", 10, 400, 70, 25, UserZString);  // out of sight, kept
  } else if (type == RotationUserSurfaceType2) {
    XUser = MakeFormulaField("hgt(u) := ", 10, 420, 70, 25, UserXString);  // out of sight, kept
    // The one field in sight keeps the second position, top 105; the explanation takes the space
    // above it.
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
                              "in a ball around the origin of Radius R. This Search Radius R can be chosen "
                              "below. - Most default morphs vary ff around zero, consult Set Morphing.\n",
                              50, 2);
    DescribeParameters->ChangeFont("Arial", 12);
    FF_Str = new ComplexConstantInput();
    FF_Str->SetString("ff = ");
    FF_Str->DoSetup(XExpressionWindow, 50, 250, FF_String);
    // MM_Str serves here as the search radius field: its label is R and its text comes from
    // ORB_String.
    MM_Str = new ComplexConstantInput();
    MM_Str->SetString("R = ");
    MM_Str->DoSetup(XExpressionWindow, 360, 250, ORB_String);
    XUser = MakeFormulaField("  F(x,y,z) := ", 10, 65, 100, 25, UserXString);
    // The second formula is the integrand, not a coordinate. No third field is made, so ZUser
    // stays nil from the freeing at the top.
    YUser = MakeFormulaField("Monte Carlo\nIntegrand := ", 10, 150, 100, 25, UserYString);
    TheSurfaceType = ImplicitType;
    TheOriginalSurfaceType = ImplicitType;
  }
  // The buttons are made for every surface type. Their lefts 15, 140, 265 and 390 are 125 apart,
  // the width of 100 and a gap of 25.
  TheUserSurfaceOKButton = new UserSurfaceOKButton();
  TheUserSurfaceOKButton->Initialize(15, 300, 100, 20);
  TheUserSurfaceCreateButton = new UserSurfaceCreateButton();
  TheUserSurfaceCreateButton->Initialize(140, 300, 100, 20);
  TheUserSurfaceDefaultButton = new UserSurfaceDefaultButton();
  TheUserSurfaceDefaultButton->Initialize(265, 300, 100, 20);
  TheUserSurfaceCancelButton = new UserSurfaceCancelButton();
  TheUserSurfaceCancelButton->Initialize(390, 300, 100, 20);
  // If the type placed no field, XUser is nil here, and so is ExpressionTE. The implicit form also
  // takes its formula rather than ff, unlike SetUserCurve.
  ExpressionTE = XUser;  // the first formula field placed
}

namespace {

// A box field: the value as it stands, its label behind it.
myRealInput* MakeBoxField(const char* label, std::int16_t left, std::int16_t top, double value) {
  // The number is passed by value, so typing in the field does not touch XMin and the others. They
  // change only when OK or Create reads the field through ReadTheBox.
  auto* field = new myRealInput();
  field->SetStrings(Str255(), LabelText(label));
  field->DoSetup(XExpressionWindow, left, top, 20, 30, value);
  return field;
}

// The text shown is the one last stored. Since ReadConstant stores even a refused text, a mistyped
// constant comes back here for correction when the dialog is reopened.
ComplexConstantInput* MakeConstantField(const char* label, std::int16_t left, std::int16_t top, const Str255& text) {
  auto* field = new ComplexConstantInput();
  field->SetString(LabelText(label));
  field->DoSetup(XExpressionWindow, left, top, text);
  return field;
}

// The explanation asks for Arial 12, which a label does not take: it shows in
// the toolkit's own font.
void MakeExplanation(const char* text, std::int16_t left, std::int16_t top) {
  // The single DescribeParameters pointer is overwritten, so a form may make one explanation at
  // most, and an earlier one must have been freed, as SetUserCurve does first.
  DescribeParameters = new xDisplayString();
  DescribeParameters->Setup(XExpressionWindow, LabelText(text), left, top);
  DescribeParameters->ChangeFont("Arial", 12);
}

// Places the fields that ReadThePlaneCurveForm will read for the same ThePlaneCurve; a field added
// or dropped here needs the same change there. What a form does not place stays nil.
void PlaceThePlaneCurveFields() {
  using UserCurveDialog::SetUMin, UserCurveDialog::SetUMax, UserCurveDialog::SetVMin, UserCurveDialog::SetVMax;
  if (ThePlaneCurve == UserImplicitPlaneCurve) {
    MakeExplanation("The program plots the solutions of F(x,y) = ff \n"
                    "in a rectangle that can be chosen below.\n",
                    15, 15);
    FF_Str = MakeConstantField("ff =", 45, 60, FF_String);
    XUser = MakeFormulaField("F(x,y)  =   ", 10, 105, 65, 25, UserXString);
    // Despite their names the U fields hold the x range and the V fields the y range, and
    // ReadTheBox stores them back into XMin to YMax. The same rectangle is where the formula is
    // sampled before it is accepted.
    SetUMin = MakeBoxField("Minimum value of x", 10, 205, XMin);
    SetUMax = MakeBoxField("Maximum value of x", 10, 240, XMax);
    SetVMin = MakeBoxField("Minimum value of y", 270, 205, YMin);
    SetVMax = MakeBoxField("Maximum value of y", 270, 240, YMax);
  } else if (ThePlaneCurve == UserCurvaturePlaneCurve) {
    XUser = MakeFormulaField("k(t) :=  ", 10, 15, 45, 40, UserXString);
  } else if (ThePlaneCurve == UserParametricPlaneCurve) {
    switch (UserPlaneCurveType) {
      case CartesianUserPlaneCurveType:
        XUser = MakeFormulaField("x(t) :=  ", 10, 15, 60, 25, UserXString);
        YUser = MakeFormulaField("y(t) :=  ", 10, 105, 60, 25, UserYString);
        break;
      case PolarUserPlaneCurveType:
        XUser = MakeFormulaField("   r(t) :=  ", 10, 15, 80, 25, UserXString);
        YUser = MakeFormulaField("theta(t) := ", 10, 105, 80, 25, UserYString);
        break;
      case GraphUserPlaneCurveType:
        // The hint stands where the x field would be, and that field goes to top 440, below the
        // buttons at 290. It must still be made, because the parametric reading compiles both
        // XUser and YUser. The example puts "t" in it, so the curve is (t, y(t)).
        MakeExplanation("Try y(t) := cos(t)/abs(cos(t)).", 30, 45);
        XUser = MakeFormulaField("x(t) :=  ", 10, 440, 80, 25, UserXString);  // out of sight, kept
        YUser = MakeFormulaField("y(t) :=  ", 10, 105, 60, 25, UserYString);
        break;
      default:
        break;
    }
  }
}

// The dialog shows on white; the user's background waits in SavedBackground.
void SetTheBackgroundAside() {
  // TheBackground must hold the user's own choice when this runs, or white would be saved over it.
  // That is why UserCurveDefault puts SavedBackground back into TheBackground before it reopens
  // the dialog with SetUserCurve.
  SavedBackground = TheBackground;
  TheBackground = WhiteBackground;
  SetAppropriateForeAndBackColors(XExpressionWindow);
}

void PlaceTheSpaceCurveFields() {
  using UserCurveDialog::SetUMin, UserCurveDialog::SetUMax, UserCurveDialog::SetVMin, UserCurveDialog::SetVMax,
      UserCurveDialog::SetZMin, UserCurveDialog::SetZMax;
  if (TheSpaceCurve == UserImplicitSpaceCurve) {
    MakeExplanation("The program plots the solutions of   F1(x,y,z)  =  ff,   F2(x,y,z)  =  gg\n"
                    "in a rectangular parallelopiped that can be chosen below.\n",
                    70, 2);
    FF_Str = MakeConstantField("ff = ", 50, 205, FF_String);
    GG_Str = MakeConstantField("gg = ", 350, 205, GG_String);
    // One column for each axis, minimum above maximum, with U, V and Z standing for x, y and z.
    // The formulas F1 and F2 are sampled through this box before OK or Create accepts them.
    SetUMin = MakeBoxField("Min x", 65, 235, XMin);
    SetUMax = MakeBoxField("Max x", 65, 260, XMax);
    SetVMin = MakeBoxField("Min y", 215, 235, YMin);
    SetVMax = MakeBoxField("Max y", 215, 260, YMax);
    SetZMin = MakeBoxField("Min z", 385, 235, ZMin);
    SetZMax = MakeBoxField("Max z", 385, 260, ZMax);
    SetTheBackgroundAside();
    XUser = MakeFormulaField("F1(x,y,z)  =   ", 10, 45, 75, 25, UserXString);
    YUser = MakeFormulaField("F2(x,y,z)  =   ", 10, 125, 75, 25, UserYString);
    return;
  }
  // Done ahead of the type tests, so it happens for every remaining space curve type. Create
  // copies SavedBackground back whatever the type, and would otherwise restore an outdated one.
  SetTheBackgroundAside();
  if (TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve) {
    XUser = MakeFormulaField("k(t) :=", 10, 15, 60, 40, UserXString);
    YUser = MakeFormulaField("tau(t) :=", 10, 105, 60, 40, UserYString);
    return;
  }
  if (TheSpaceCurve != UserParametricSpaceCurve) return;
  struct Labels {
    int type;
    const char *x, *y, *z;
    std::int16_t pre;
  };
  // The three formulas are coordinates in the order of the labels. The cylinder example has "aa",
  // "bb*t" and "cc*t" with aa = 1, bb = 2 and cc = 0.25, a helix of radius 1: at t = 4 theta is 8
  // and z is 1.
  static constexpr Labels kForms[] = {
      {CartesianUserSpaceCurveType, "x(t) :=  ", "y(t) :=  ", "z(t) :=  ", 60},
      {PolarUserSpaceCurveType, "    r(t) :=  ", "theta(t) :=  ", "  phi(t) :=  ", 80},
      {CylinderUserSpaceCurveType, "    r(t) :=  ", "theta(t) :=  ", "    z(t) :=  ", 80},
  };
  for (const Labels& form : kForms) {
    if (form.type != UserSpaceCurveType) continue;
    XUser = MakeFormulaField(LabelText(form.x), 10, 15, form.pre, 25, UserXString);
    YUser = MakeFormulaField(LabelText(form.y), 10, 105, form.pre, 25, UserYString);
    ZUser = MakeFormulaField(LabelText(form.z), 10, 195, form.pre, 25, UserZString);
  }
}

// The lefts step by 125 as in the surface dialog. The Default button is 105 wide, so it ends at
// 400 and leaves 20 before Cancel.
void PlaceTheUserCurveButtons() {
  TheUserCurveOKButton = new UserCurveOKButton();
  TheUserCurveOKButton->Initialize(45, 290, 100, 20);
  TheUserCurveCreateButton = new UserCurveCreateButton();
  TheUserCurveCreateButton->Initialize(170, 290, 100, 20);
  TheUserCurveDefaultButton = new UserCurveDefaultButton();
  TheUserCurveDefaultButton->Initialize(295, 290, 105, 20);
  TheUserCurveCancelButton = new UserCurveCancelButton();
  TheUserCurveCancelButton->Initialize(420, 290, 100, 20);
  // The implicit space curve (whatever the category) has three examples.
  if (TheSpaceCurve == UserImplicitSpaceCurve) {
    // Initialize gives every Default button the same label, so the new name has to be set after
    // it.
    TheUserCurveDefaultButton->SetName("DefaultConic");
    // The global that holds the button chooses the example, not its name:
    // InstallTheImplicitSpaceCurveExample compares the pressed button with the G and T pointers
    // and takes the conic for any other. Swapping the two pointers would swap the examples.
    TheUserCurveDefaultButtonG = new UserCurveDefaultButton();
    TheUserCurveDefaultButtonG->Initialize(295, 320, 105, 20);
    TheUserCurveDefaultButtonG->SetName("DefaultGraph");
    TheUserCurveDefaultButtonT = new UserCurveDefaultButton();
    TheUserCurveDefaultButtonT->Initialize(420, 320, 105, 20);
    TheUserCurveDefaultButtonT->SetName("DefaultTorus");
  }
}

}  // namespace

// Opens the dialog for the current category and curve type, from the menu side as well as from
// UserCurveDefault, which has just freed the same controls. Freeing them again does nothing.
void SetUserCurve() {
  // Controls of an earlier opening that no button has freed go first.
  FreeUserCurveFields();
  FreeUserCurveButtons();
  // ExpressionTE does not own its field and may point at one just freed, so it is cleared before
  // the function can return for lack of a window.
  ExpressionTE = nullptr;
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->XSetBackColor(MyWhite);
  XExpressionWindow->XSetForeColor(MyBlack);
  XExpressionWindow->SetTitle("Define User Curve");
  XExpressionWindow->Show();
  // Plane curves leave TheBackground alone and only the window's colours change; the space curve
  // forms put it aside. In any other category no field is placed, and OK and Create then have none
  // to read.
  if (TheCategory == PlaneCurveCategory)
    PlaceThePlaneCurveFields();
  else if (TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory)
    PlaceTheSpaceCurveFields();
  PlaceTheUserCurveButtons();
  // The first input placed takes the Edit menu's text commands: ff where the
  // form has one, else the first formula.
  if (FF_Str != nullptr)
    ExpressionTE = FF_Str;
  else
    ExpressionTE = XUser;
}

void SetUserWaveForm() {
  OpenTheFormulaWindow("Define User Wave Form");
  if (XExpressionWindow == nullptr) return;
  // The wave form is kept in UserXString, which the other formula dialogs use too, so the field
  // opens with whatever formula was last stored there.
  XUser = MakeFormulaField("u(x,t) :=  ", 5, 15, 50, 35, UserXString);
  MakeOKAndCancelAbove();
  ExpressionTE = XUser;
}

void SetUserODE() {
  CopyScreenToUpdateBits();
  OpenTheFormulaWindow("Define User ODE");
  if (XExpressionWindow == nullptr) return;
  // The order of the ODE changes only the labels. The number of fields follows the dimension: X
  // alone in one, X and Y in two, all three in three. Fields not made are left out of the window
  // altogether rather than placed out of sight.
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
  // Both laws use the shared formula fields: the external force is the X formula and the internal
  // force the Y formula.
  XUser = MakeFormulaField("External Force :=  ", 15, 15, 115, 35, UserXString);
  YUser = MakeFormulaField("Internal Force :=  ", 15, 105, 115, 35, UserYString);
  MakeUserODEButtons(120, 15, 150, 285, 420);
  ExpressionTE = XUser;
}

void SetUserMagneticODE() {
  OpenTheFormulaWindow("Define User Magnetic ODE");
  if (XExpressionWindow == nullptr) return;
  constexpr std::int16_t kLeft = 30, kPre = 65, kPost = 25;
  // Laid out like SetUserODE, but the formulas are the components of B, so the labels do not
  // depend on the order of the equation.
  XUser = MakeFormulaField("B_x := ", kLeft, 15, kPre, kPost, UserXString);
  if (TheODEIs2D() || TheODEIs3D()) YUser = MakeFormulaField("B_y := ", kLeft, 105, kPre, kPost, UserYString);
  if (TheODEIs3D()) ZUser = MakeFormulaField("B_z := ", kLeft, 195, kPre, kPost, UserZString);
  MakeUserODEButtons(100, 15, 390, 140, 265);
  ExpressionTE = XUser;
}

void SetUserCentralForceLaw() {
  OpenTheFormulaWindow("Define User Central Force");
  if (XExpressionWindow == nullptr) return;
  // A single formula at the same place as that of the wave form dialog, which leaves the left
  // column below it for Cancel at 180 and OK at 280.
  XUser = MakeFormulaField("Force :=  ", 5, 15, 50, 35, UserXString);
  MakeOKAndCancelAbove();
  ExpressionTE = XUser;
}
