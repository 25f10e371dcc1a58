// The user surface dialog's buttons and the Weierstrass example choice.
#include "dialogs/UserSurfaceButtons.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

#include "dialogs/FormulaDialogHelpers.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserIterationMap.h"
#include "formula/ExpTree.h"
#include "formula/ExpBindings.h"
#include "formula/FormulaJudge.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"

namespace {

bool IsUserWeierstrass() { return TheSurface == User_Defined_Weier; }

// The Weierstrass dialog's own controls: the fields and the explanation go,
// the example choice is hidden and kept.
void FreeWeierstrassFieldsAndExplanation() {
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(ExplainUserDefinedWeierstrass);
  if (WhichWeierUserDefined != nullptr) WhichWeierUserDefined->Hide();
}

void CloseTheDialog() {
  FreeUserSurfaceButtons();
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
}

// A cleared graphics window in the object's colours, kept in the update buffer.
void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
}

// A formula of z with a finite value at one at least of the points of the
// surface's grid (FormulaJudge.h); one with none would draw nothing, and is
// refused at its field ("No valid value returned for: " and the text).
bool GivesAValueOverTheWeierstrassGrid(xStringInput* field, const Str255& text) {
  if (ComplexFormulaGivesAValue(text, FormulaParameters::OfTheProgram(),
                                WeierstrassGrid(UserWeierstrassGridType, UMin, UMax, VMin, VMax)))
    return true;
  TellNoValidValue(text.View());
  if (field != nullptr) field->SelectAll();
  return false;
}

// OK (create false) and Create (true) of the user-defined Weierstrass surface.
void ConfirmUserWeierstrass(bool create) {
  if (create) SelectAndShowExpressionWindow();
  Str255 g, f;
  if (!CompileComplexField(XUser, gExpComplexUser1, g)) return;
  if (!CompileComplexField(ZUser, gExpComplexUser3, f)) return;
  if (!GivesAValueOverTheWeierstrassGrid(XUser, g) || !GivesAValueOverTheWeierstrassGrid(ZUser, f))
    return;
  UserXString = g;
  UserZString = f;
  FreeWeierstrassFieldsAndExplanation();
  CloseTheDialog();  // the pressed button among them: nothing of it is used below
  SetGWorldOnScreenWorld();
  TitleTheGraphicsWindow("User-Surface (Weierstrass)");
  ClearTheGraphicsWindow();
  AnObjectExists = true;
  // Both build the surface of the new formulas: Create draws it, OK builds it
  // undrawn, so that the exports and a save hold it.
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  // The parameters as they stand: Set Parameters opened and confirmed at once.
  SetParameters();
  if (TheSetParametersOKButton != nullptr) TheSetParametersOKButton->HandleClick();
  if (create) {
    DrawSurface();
  } else {
    // Nothing is drawn, and the pane is left clear, as the other types' OK
    // leaves it.
    BuildTheObjectUndrawn();
    ClearTheGraphicsWindow();
  }
}

// ---- The other user surface types ----------------------------------------------

bool IsImplicit() { return UserSurfaceType == ImplicitUserSurfaceType; }

Str255 TitleOfTheType() {
  switch (UserSurfaceType) {
    case CartesianUserSurfaceType: return "User-Surface (Cartesian)";
    case PolarUserSurfaceType: return "User-Surface (Polar)";
    case CylindricalUserSurfaceType: return "User-Surface (Cylindrical)";
    case RotationUserSurfaceType: return "User-Surface (Rotation)";
    case RotationUserSurfaceType2: return "User-Surface (Rotation,arclength)";
    case ColumnUserSurfaceType: return "User-Surface (Column)";
    case ImplicitUserSurfaceType: return "User-Surface (Implicit)";
    default: return "User-Surface";
  }
}

// The formula fields and whatever else the opener made for the type: the
// explanation and, for the implicit type, the R and ff fields.
void FreeUserSurfaceFields() {
  FreeDialogControl(XUser);
  FreeDialogControl(YUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(DescribeParameters);
  FreeDialogControl(MM_Str);
  FreeDialogControl(FF_Str);
}

// The value of a constant field's text; a text that is no constant is told
// as RealValueOf tells it, with the field selected, and gives false.
bool ReadConstant(ComplexConstantInput* field, Str255& text, double& value) {
  if (field != nullptr) field->GetContents(text);
  if (ReadRealValueOf(text.View(), value)) return true;
  if (field != nullptr) field->SelectAll();
  return false;
}

// A formula of u and v that the surface samples over its ranges: one with
// no finite value anywhere on the grid would draw nothing, and is refused
// at its field before anything is stored.
bool GivesAValueOverTheGrid(xStringInput* field, const ExpTree& tree, const Str255& text) {
  return CheckFormulaGivesAValue(field, tree, text, {{&EXPR_U, UMin, UMax}, {&EXPR_V, VMin, VMax}});
}

// OK (create false) and Create (true) of every type but the Weierstrass surface.
void ConfirmUserSurface(bool create) {
  if (create) SelectAndShowExpressionWindow();
  Str255 x, y, z;
  if (!CompileRealField(XUser, gExpRealUser1, x)) return;
  if (!CompileRealField(YUser, gExpRealUser2, y)) return;
  if (IsImplicit()) {
    // R and ff are read before anything is stored: a text that gives no
    // number keeps the dialog open, as a formula that does not compile does,
    // and nothing is drawn.
    Str255 rText, ffText;
    double r = ORB, ff = FF;
    if (!ReadConstant(MM_Str, rText, r) || !ReadConstant(FF_Str, ffText, ff)) return;
    // F and the integrand sampled through the ball of radius R the surface
    // is sought in (the cube around it).
    for (auto [field, tree, text] :
         {std::tuple{XUser, &gExpRealUser1, &x}, std::tuple{YUser, &gExpRealUser2, &y}})
      if (!CheckFormulaGivesAValue(field, *tree, *text, {{&EXPR_X, -r, r}, {&EXPR_Y, -r, r}, {&EXPR_Z, -r, r}}))
        return;
    MonteCarloIntegrandString = y;
    ExpTreeClear(gExpMonteCarloIntegrand);
    MonteCarloIntegrandIsDefined = ExpTreeCopy(gExpRealUser2, gExpMonteCarloIntegrand) == 0;
    z = "0";
    ORB_String = rText;
    ORB = r;
    FF_String = ffText;
    FF = ff;
  } else if (!CompileRealField(ZUser, gExpRealUser3, z)) {
    return;
  } else if (!GivesAValueOverTheGrid(XUser, gExpRealUser1, x) || !GivesAValueOverTheGrid(YUser, gExpRealUser2, y) ||
             !GivesAValueOverTheGrid(ZUser, gExpRealUser3, z)) {
    return;
  }
  UserXString = x;
  UserYString = y;
  UserZString = z;
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  FreeUserSurfaceFields();
  CloseTheDialog();  // the pressed button among them: nothing of it is used below
  TitleTheGraphicsWindow(TitleOfTheType());
  TheBackground = SavedBackground;
  if (create) {
    AnObjectExists = true;
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    SetAppropriateForeAndBackColors(XGraphicsWindow);
    DrawSelectedObject();
  } else {
    AnObjectExists = true;
    // Nothing is drawn, yet the surface its formulas make is built: the
    // exports, and a save, then hold that surface, as after Create, and not
    // the grid the object before it left.
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    BuildTheObjectUndrawn();
    SetGWorldOnScreenWorld();
    ClearTheGraphicsWindow();
  }
}

void CancelUserSurface() {
  SelectAndShowExpressionWindow();
  FreeUserSurfaceFields();
  CloseTheDialog();  // this button among them: nothing of it is used below
  SetGWorldOnScreenWorld();
  TitleTheGraphicsWindow("Orlanvis...Ready!");
  TheBackground = SavedBackground;
  ClearTheGraphicsWindow();
  AnObjectExists = false;
}

void Resolution(std::int16_t factor, std::int32_t u, std::int32_t v) {
  ResolutionFactor = factor;
  Nominal_UResolution = u;
  Nominal_VResolution = v;
  SetUAndVResolutions();
}

void Ranges(double umin, double umax, double vmin, double vmax) {
  UMin = umin;
  UMax = umax;
  VMin = vmin;
  VMax = vmax;
}

#define P(name, value, from, to) \
  ExampleParameter { &name##_String, value, &name##0_String, from, &name##1_String, to }

// The example formulas, ranges, parameters and view of the type.
void InstallTheExampleOfTheType() {
  switch (UserSurfaceType) {
    case CartesianUserSurfaceType:
      UserXString = "u";
      UserYString = "v";
      UserZString = "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))";
      SetExampleTexts({P(AA, "14.0", "10.0", "14.0"), P(BB, nullptr, nullptr, "0.45"), P(CC, "2.0", nullptr, "2.0"),
                      P(DD, "0.5", "0.25", "0.5")});
      Ranges(-2, 2, -2, 2);
      break;
    case PolarUserSurfaceType:
      UserXString = "sqrt(cc*cos(v)^2 + cc*sin(v)^2*(aa*cos(u)^2 + bb*sin(u)^2))";
      UserYString = "u";
      UserZString = "v";
      SetExampleTexts({P(AA, "1.0", "0.5", "1.0"), P(BB, "1.0", "0.5", "2.0"), P(CC, "1.0", "0.5", "3.0")});
      Ranges(0, 3.141592, 0, 6.2832);
      break;
    case CylindricalUserSurfaceType:
      UserXString = "u";
      UserYString = "v";
      UserZString = "aa*u*sin(3*v)";
      SetExampleTexts({P(AA, "0.75", "0", "1")});
      Ranges(0, 2, 0, 6.2832);
      Resolution(3, 8, 34);
      break;
    case RotationUserSurfaceType:
      UserXString = "aa * cos(u) + cc";
      UserYString = "bb * sin(u) + dd";
      UserZString = "u";
      SetExampleTexts({P(AA, "1.0", "0.5", "1.5"), P(BB, "1.0", "1.5", "0.5"), P(CC, "0.0", "0.0", "0.0"),
                      P(DD, "3.5", "3.5", "3.5")});
      Ranges(0, 6.2832, 0, 6.2832);
      LookTowardsOriginFrom(10.7, -13.5, 1.4);
      SetScaling(0.3);
      Resolution(3, 20, 20);
      break;
    case RotationUserSurfaceType2:
      UserXString = "1";
      UserYString = "aa*cos(u)";
      UserZString = "u";
      SetExampleTexts({P(AA, "0.5", "0.5", "1.5"), P(BB, "1.0", "1.5", "0.5"), P(CC, "0.0", "0.0", "0.0"),
                      P(DD, "3.5", "3.5", "3.5")});
      Ranges(-1.5707963267949, 1.5707963267949, 0, 6.2832);
      LookTowardsOriginFrom(15, -8, 4);
      SetScaling(1.0);
      Resolution(3, 20, 20);
      MorphingStripLength = 11;
      break;
    case ColumnUserSurfaceType:
      UserXString = "u";
      UserYString = "v";
      UserZString =
          "(1 + gg * cos(ii * v)) * (aa + bb*abs(u) + cc*sin(u) + dd*cos(u) +ee*sin(2*u) + ff*cos(2*u))";
      SetExampleTexts({P(AA, "1", "1", "1"), P(BB, "0.05", "0.03", "0.07"), P(CC, "0.3", "0.25", "0.35"),
                      P(DD, "-0.3", "-0.25", "-0.35"), P(EE, "0.2", "0.15", "0.25"), P(FF, "-0.2", "-0.15", "-0.25"),
                      P(GG, "0.1", "0.5", "0.15"), P(II, "6", "6", "6")});
      II = MyRound(II);
      Ranges(-6.2831853071796, 6.2831853071796, 0, 6.2831853071796);
      LookTowardsOriginFrom(20, 20, 0);
      SetScaling(0.3);
      Resolution(6, 25, 15);
      break;
    case ImplicitUserSurfaceType:
      UserXString = "4 * x^2 + 4 * y^2 + 4 * z^2 + 16 * x*y*z - 1";
      UserYString = "0";
      UserZString = "0";
      SetExampleTexts({P(FF, "0.0", "0.0", "0.0"), P(GG, "8000", "8000", "8000")});
      NumberOfRandomLines = MyRound(GG);
      TheBackground = SavedBackground;
      break;
    default:
      break;
  }
}

#undef P

void DefaultUserSurface() {
  SelectAndShowExpressionWindow();
  if (!IsImplicit()) {
    ResetStandardDefaults();
    LookTowardsOriginFrom(5, -5.5, 3);
    UseOrientation = false;
    SetScaling(0.55);
    Resolution(3, 24, 24);
  }
  InstallTheExampleOfTheType();
  InitializeRangeMorphing();
  UpdateParameterReferences();
  // Compiled without a report: OK and Create compile the texts again.
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  if (!IsImplicit()) {
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
    CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
  }
  FreeUserSurfaceFields();
  FreeUserSurfaceButtons();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;    // its field is gone; the opener chooses anew
  SetUserSurface();
}

}  // namespace

void FreeUserSurfaceButtons() {
  FreeDialogControl(TheUserSurfaceOKButton);
  FreeDialogControl(TheUserSurfaceCreateButton);
  FreeDialogControl(TheUserSurfaceDefaultButton);
  FreeDialogControl(TheUserSurfaceCancelButton);
}

// ---- The buttons ------------------------------------------------------------------

void UserSurfaceOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                     std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceOKButton::HandleClick() {
  if (IsUserWeierstrass())
    ConfirmUserWeierstrass(false);
  else
    ConfirmUserSurface(false);
}

void UserSurfaceCreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                         std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceCreateButton::HandleClick() {
  if (IsUserWeierstrass())
    ConfirmUserWeierstrass(true);
  else
    ConfirmUserSurface(true);
}

void UserSurfaceCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                         std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceCancelButton::HandleClick() {
  if (!IsUserWeierstrass()) {
    CancelUserSurface();
    return;
  }
  SelectAndShowExpressionWindow();
  FreeWeierstrassFieldsAndExplanation();
  CloseTheDialog();  // this button among them: nothing of it is used below
  SetGWorldOnScreenWorld();
  TitleTheGraphicsWindow("Orlanvis...Ready!");
  TheBackground = SavedBackground;
  ClearTheGraphicsWindow();
  AnObjectExists = false;
}

void UserSurfaceDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                          std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceDefaultButton::HandleClick() {
  if (!IsUserWeierstrass()) {
    DefaultUserSurface();
    return;
  }
  SelectAndShowExpressionWindow();
  ResetStandardDefaults();
  LookTowardsOriginFrom(5, -5.5, 3);
  UseOrientation = false;
  SetScaling(0.55);
  ResolutionFactor = 3;
  Nominal_UResolution = 24;
  Nominal_VResolution = 24;
  SetUAndVResolutions();
  InitializeRangeMorphing();
  UpdateParameterReferences();
  // Compiled without a report: OK and Create compile the texts again.
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
  // The fields and the buttons go (this button among them: nothing of it is
  // used below); the explanation and the example choice stay.
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeUserSurfaceButtons();
  InstallUserWeierstrassExample();
}

// ---- The example choice -------------------------------------------------------------

void WeierstrassRadioGroup::Select(std::int16_t buttonNumber) {
  const bool wasChanging = itsSelectionIsChanging;
  itsSelectionIsChanging = true;
  xRadioGroup::Select(buttonNumber);
  itsSelectionIsChanging = wasChanging;
}

void WeierstrassRadioGroup::SetSelectionQuietly(std::int16_t buttonNumber) {
  if (buttonNumber < 1 || buttonNumber > frgButtonCount) return;
  const bool wasChanging = itsSelectionIsChanging;
  itsSelectionIsChanging = true;
  if (frgSelected >= 1 && frgSelected <= frgButtonCount) frgButtons[frgSelected]->Uncheck();
  frgButtons[buttonNumber]->Check();
  frgSelected = static_cast<std::uint8_t>(buttonNumber);
  itsSelectionIsChanging = wasChanging;
}

void WeierstrassRadioGroup::ButtonPicked(std::int16_t buttonNumber) {
  if (itsSelectionIsChanging || buttonNumber == frgSelected) return;
  Select(buttonNumber);
}

void WeierstrassRadioGroup::HandleChangeOfSelection() {
  if (TheUserSurfaceDefaultButton != nullptr) TheUserSurfaceDefaultButton->HandleClick();
  UserWeierstrassGridType = 1;
}
