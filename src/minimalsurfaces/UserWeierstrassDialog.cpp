// The user-defined minimal surface's defaults and its dialog.
#include "minimalsurfaces/UserWeierstrassDialog.h"

#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "shell/InputWindows.h"

namespace {

// The examples, one per radio button, separated by backslashes.
constexpr char kExampleCaptions[] =
    "k-fold Enneper:  g(z) = z^(k-1);  f(z) = 0.9;  (default: k=cc=3);\\"
    "Henneberg:          g(z) = z;    f(z) = 0.4*(1 - 1/z^4);\\"
    "Catenoid:             g(z) = z;      f(z) = 1/(3*z^2);\\"
    "k-Noid:             g(z) = z^(k-1);  f(z) = 0.8/(z^k - 1)^2;";

// The label breaks a line at each backslash and wraps at the window's edge.
constexpr char kExplanation[] =
    "The Weierstrass Representation has the form: \\ \\"
    "     (x,y,z) = Re integral ( f(1 - g^2), i f(1 + g^2), 2fg) dz \\ \\"
    "where Re means real part, g is the Gauss Map, and dh = 2fg dz \\"
    "is the differential of the height function. Here are some examples:";

// The group makes one button per line: each backslash becomes a line feed.
Str255 ExampleLines() {
  Str255 lines(kExampleCaptions);
  for (std::size_t i = 1; i <= lines.Length(); ++i)
    if (lines[i] == '\\') lines[i] = '\n';
  return lines;
}

void SelectExpressionWindowInBlackOnWhite() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->XSetBackColor(MyWhite);
  XExpressionWindow->XSetForeColor(MyBlack);
}

void ShowTheDialogWindow() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->SetTitle("Define User Surface");
  XExpressionWindow->Show();
}

// The example group, unless it is set up; one still standing from before its
// flag was cleared goes first.
void MakeTheExampleGroup() {
  if (WhichWeierUserDefinedIsSetUp && WhichWeierUserDefined != nullptr) return;
  FreeUserWeierstrassExampleGroup();
  WhichWeierUserDefined = new WeierstrassRadioGroup();
  WhichWeierUserDefined->Setup(XExpressionWindow, ExampleLines(), 15, 115);
  for (int i = 1; i <= WhichWeierUserDefined->frgButtonCount; ++i)
    WhichWeierUserDefined->frgButtons[i]->fdWantsClick = true;
  WhichWeierUserDefinedIsSetUp = true;
}

// Controls of an earlier visit that no button has freed.
void FreeAnEarlierDialog() {
  FreeDialogControl(ExplainUserDefinedWeierstrass);
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeUserSurfaceButtons();
}

void MakeTheExplanation() {
  ExplainUserDefinedWeierstrass = new xDisplayString();
  ExplainUserDefinedWeierstrass->Setup(XExpressionWindow, kExplanation, 10, 10);
}

void MakeTheFormulaFields() {
  const std::int16_t savedHeightChanger = HeightChanger;
  HeightChanger = -30;
  XUser = new myStringInput();
  XUser->SetStrings("     g(z) := ", Str255());
  XUser->DoSetup(XExpressionWindow, 10, 210, 80, 25, UserXString);
  ZUser = new myStringInput();
  ZUser->SetStrings("     f(z) := ", Str255());
  ZUser->DoSetup(XExpressionWindow, 10, 270, 80, 25, UserZString);
  HeightChanger = savedHeightChanger;
}

void MakeTheButtons() {
  TheUserSurfaceOKButton = new UserSurfaceOKButton();
  TheUserSurfaceOKButton->Initialize(15, 325, 100, 20);
  TheUserSurfaceCreateButton = new UserSurfaceCreateButton();
  TheUserSurfaceCreateButton->Initialize(140, 325, 100, 20);
  // Hidden: the example group clicks it.
  TheUserSurfaceDefaultButton = new UserSurfaceDefaultButton();
  TheUserSurfaceDefaultButton->Initialize(400, 155, 100, 20);
  TheUserSurfaceDefaultButton->Hide();
  TheUserSurfaceCancelButton = new UserSurfaceCancelButton();
  TheUserSurfaceCancelButton->Initialize(265, 325, 100, 20);
}

// The first field that takes keys, from the window's second control on.
void ChooseTheKeyField() {
  ExpressionTE = nullptr;
  if (XExpressionWindow == nullptr || XExpressionWindow->fxDecorations == nullptr) return;
  for (xWindowDecoration* d = XExpressionWindow->fxDecorations->fdNextDecoration; d != nullptr;
       d = d->fdNextDecoration) {
    auto* field = dynamic_cast<myStringInput*>(d);
    if (field != nullptr && field->fdWantsKey) {
      ExpressionTE = field;
      return;
    }
  }
}

void ShowTheSelectedExample() {
  if (WhichWeierUserDefined != nullptr) WhichWeierUserDefined->SetSelectionQuietly(SelectedWeierUserDefined);
}

struct UserWeierstrassExample {
  Str255 g;
  Str255 f;
  double uMin, uMax;
  vector viewFrom;
};

const UserWeierstrassExample kExamples[] = {
    {"z^(cc-1)", "0.9", -1.5, 0.3, {3, 35, -55}},
    {"z", "0.4*(1 - 1/z^4)", 0.01, 0.7, {-2.5, -6.5, -10}},
    {"z", "1/(3*z^2)", -1.25, 1.25, {8.5, 64, 1}},
    {"z^(dd-1)", "0.8/(z^dd - 1)^2", 0.07, 1.3, {1.5, 7, -64}},
};

}  // namespace

void FreeUserWeierstrassExampleGroup() {
  WeierstrassRadioGroup* group = WhichWeierUserDefined;
  WhichWeierUserDefined = nullptr;
  WhichWeierUserDefinedIsSetUp = false;
  if (group == nullptr) return;
  for (int i = 1; i <= group->frgButtonCount; ++i)
    if (group->frgButtons[i] != nullptr) group->frgButtons[i]->Free();
  delete group;
}

void ReinitializeWhichUserDefinedWeierstrassButtons() {
  SelectedWeierUserDefined = 1;
  ShowTheSelectedExample();
}

void SetUserDefinedWeierstrassDefaults() {
  // Shown again, the user's surface keeps its state; first chosen, it
  // starts from the standard defaults its choice gave.
  if (TheSurface != User_Defined_Weier) {
    AnObjectExists = true;
    TheSurface = User_Defined_Weier;
    UserSurfaceType = WeierstrassUserSurfaceType;
    TheSurfaceType = WeierstrassType;
    TheOriginalSurfaceType = WeierstrassType;
    UserWeierstrassGridType = 1;
    AssociateFamilyParameter = 0;
    SetScaling(0.5);
    LookTowardsOriginFrom(3, 35, -55);
    TheOrientation = 1;
    UseOrientation = true;
    WantsReflections = false;
    WantsToSeeFundamentalDomain = true;
    MorphingStripLength = 18;
    AA = 3, BB = 4, CC = 3, DD = 4, EE = 0, FF = 0, GG = 0;
    UserXString = "z^(cc-1)";
    UserZString = "0.9";
    MyWeierstrassDatum->ItsGenus = 0;
    MyWeierstrassDatum->K = 0;
    MyWeierstrassDatum->L = 0;
    MyWeierstrassDatum->ItsEqNr = 0;
    UMin = -1.5, UMax = 0.3, VMin = 0, VMax = 6.283;
    SetScaling(0.8);
    ResolutionFactor = 4;
    Nominal_UResolution = 20;
    Nominal_VResolution = 40;
    SetUAndVResolutions();
    NumberOfTiles = 1;
    SelectExpressionWindowInBlackOnWhite();
    MakeTheExampleGroup();
    ReinitializeWhichUserDefinedWeierstrassButtons();
    UserWeierstrassGridType = 1;
  }
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  SelectExpressionWindowInBlackOnWhite();
  ShowTheDialogWindow();
  // Chosen again after its flag was cleared while 936 stayed current.
  MakeTheExampleGroup();
  WhichWeierUserDefined->Show();
  FreeAnEarlierDialog();
  MakeTheExplanation();
  MakeTheFormulaFields();
  ShowTheSelectedExample();
  MakeTheButtons();
  ChooseTheKeyField();
}

void InstallUserWeierstrassExample() {
  AssociateFamilyParameter = 0;
  LookTowardsOriginFrom(3, 35, -55);
  TheOrientation = 1;
  UseOrientation = true;
  WantsReflections = false;
  WantsToSeeFundamentalDomain = true;
  MorphingStripLength = 18;
  AnObjectExists = true;
  if (WhichWeierUserDefined != nullptr) SelectedWeierUserDefined = WhichWeierUserDefined->SelectedButton();
  if (SelectedWeierUserDefined >= 1 && SelectedWeierUserDefined <= 4) {
    const UserWeierstrassExample& example = kExamples[SelectedWeierUserDefined - 1];
    UserXString = example.g;
    UserZString = example.f;
    UMin = example.uMin, UMax = example.uMax;
    VMin = 0, VMax = 6.283;
    if (SelectedWeierUserDefined != 1) LookTowardsOriginFrom(example.viewFrom.X, example.viewFrom.Y, example.viewFrom.Z);
  }
  AA = 3, BB = 4, CC = 3, DD = 4, EE = 0, FF = 0, GG = 0;
  MyWeierstrassDatum->ItsGenus = 0;
  MyWeierstrassDatum->K = 0;
  MyWeierstrassDatum->L = 0;
  MyWeierstrassDatum->ItsEqNr = 0;
  SetScaling(1.0);
  ResolutionFactor = 4;
  Nominal_UResolution = 20;
  Nominal_VResolution = 40;
  SetUAndVResolutions();
  NumberOfTiles = 1;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  ShowTheDialogWindow();
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeUserSurfaceButtons();
  MakeTheFormulaFields();
  MakeTheButtons();
  ChooseTheKeyField();
}

void RebuildUserDefinedWeierstrassDialog() {
  SelectExpressionWindowInBlackOnWhite();
  MakeTheExampleGroup();
  FreeAnEarlierDialog();
  ShowTheSelectedExample();
  MakeTheExplanation();
  MakeTheFormulaFields();
  MakeTheButtons();
  ChooseTheKeyField();
  // The open confirms the file's formulas through the dialog's OK, which
  // sets the rotation's divisor back to 1 as a user's OK does: the divisor
  // the file holds is kept, so that the view saves again as itself.
  const std::int32_t divisor = RotationDivisor;
  TheUserSurfaceOKButton->HandleClick();
  RotationDivisor = divisor;
}
