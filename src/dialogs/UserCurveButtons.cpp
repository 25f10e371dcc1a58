// The user curve dialog's buttons.
#include "dialogs/UserCurveButtons.h"

#include <initializer_list>
#include <tuple>

#include "dialogs/FormulaDialogHelpers.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/Windows.h"

namespace {

bool InPlaneCurves() { return TheCategory == PlaneCurveCategory; }
bool InSpaceCurvesOrSurfaces() { return TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory; }

// A constant field's text goes into its global first, so that a refused text
// is kept all the same; an accepted one also gives its value.
bool ReadConstant(ComplexConstantInput* field, ExpTree& tree, Str255& text, complex& value) {
  if (field == nullptr) return true;
  if (!CompileComplexField(field, tree, text)) return false;
  value = GetExpComplexValue(tree);
  return true;
}

// The box fields in order into their globals, each kept as soon as it is
// read; false at the first number refused (told, the field selected).
bool ReadTheBox(std::initializer_list<std::pair<myRealInput*, double*>> fields) {
  for (auto [field, global] : fields) {
    if (field == nullptr) continue;
    bool error = false;
    field->GetNumber(*global, error);
    if (error) return false;
  }
  return true;
}

// A formula of t that the curve samples over its range of t: one with no
// finite value anywhere on it would draw nothing, and is refused at its field.
bool GivesAValueAlongTheCurve(myStringInput* field, const ExpTree& tree, const Str255& text) {
  return CheckFormulaGivesAValue(field, tree, text, {{&EXPR_T, TMin, TMax}});
}

// Formulas compiled into the trees, each text kept as soon as it compiles;
// false at the first that does not (or, with alongT, at the first that has
// no finite value along the curve: its text is kept all the same).
bool ReadEachFormula(std::initializer_list<std::pair<myStringInput*, ExpTree*>> fields,
                     std::initializer_list<Str255*> texts, bool alongT = false) {
  auto text = texts.begin();
  for (auto [field, tree] : fields) {
    Str255 typed;
    if (!CompileRealField(field, *tree, typed)) return false;
    **text++ = typed;
    if (alongT && !GivesAValueAlongTheCurve(field, *tree, typed)) return false;
  }
  return true;
}

// Formulas of t compiled into the trees; the texts kept only when all
// compile and each has a finite value along the curve.
bool ReadAllFormulas(std::initializer_list<std::pair<myStringInput*, ExpTree*>> fields,
                     std::initializer_list<Str255*> texts) {
  Str255 typed[3];
  int k = 0;
  for (auto [field, tree] : fields)
    if (!CompileRealField(field, *tree, typed[k++])) return false;
  k = 0;
  for (auto [field, tree] : fields) {
    if (!GivesAValueAlongTheCurve(field, *tree, typed[k])) return false;
    ++k;
  }
  k = 0;
  for (Str255* text : texts) *text = typed[k++];
  return true;
}

// OK's and Create's reading of the form; false while the dialog stays open.
// Create compiles gg into the tree of ff.
bool ReadThePlaneCurveForm() {
  using UserCurveDialog::SetUMin, UserCurveDialog::SetUMax, UserCurveDialog::SetVMin, UserCurveDialog::SetVMax;
  switch (ThePlaneCurve) {
    case UserImplicitPlaneCurve:
      if (!ReadEachFormula({{XUser, &gExpRealUser1}}, {&UserXString})) return false;
      if (!ReadConstant(FF_Str, gExpComplexUser1, FF_String, EXPC_FF)) return false;
      AdjustParametersToExpressions();
      if (!ReadTheBox({{SetUMin, &XMin}, {SetUMax, &XMax}, {SetVMin, &YMin}, {SetVMax, &YMax}})) return false;
      // F sampled over the rectangle the curve is sought in.
      if (!CheckFormulaGivesAValue(XUser, gExpRealUser1, UserXString, {{&EXPR_X, XMin, XMax}, {&EXPR_Y, YMin, YMax}}))
        return false;
      break;
    case UserParametricPlaneCurve:
      if (!ReadAllFormulas({{XUser, &gExpRealUser1}, {YUser, &gExpRealUser2}}, {&UserXString, &UserYString}))
        return false;
      break;
    case UserCurvaturePlaneCurve:
      if (!ReadEachFormula({{XUser, &gExpRealUser1}}, {&UserXString}, true)) return false;
      break;
    default:
      break;
  }
  FreeUserCurveFields();
  return true;
}

bool ReadTheSpaceCurveForm(bool create) {
  using UserCurveDialog::SetUMin, UserCurveDialog::SetUMax, UserCurveDialog::SetVMin, UserCurveDialog::SetVMax,
      UserCurveDialog::SetZMin, UserCurveDialog::SetZMax;
  switch (TheSpaceCurve) {
    case UserParametricSpaceCurve:
      if (!ReadAllFormulas({{XUser, &gExpRealUser1}, {YUser, &gExpRealUser2}, {ZUser, &gExpRealUser3}},
                           {&UserXString, &UserYString, &UserZString}))
        return false;
      break;
    case UserCurvatureAndTorsionSpaceCurve:
      if (!ReadAllFormulas({{XUser, &gExpRealUser1}, {YUser, &gExpRealUser2}}, {&UserXString, &UserYString}))
        return false;
      break;
    case UserImplicitSpaceCurve:
      ImplicitSpaceCurveIsValid = false;
      if (!ReadEachFormula({{XUser, &gExpRealUser1}, {YUser, &gExpRealUser2}}, {&UserXString, &UserYString}))
        return false;
      if (!ReadConstant(FF_Str, gExpComplexUser1, FF_String, EXPC_FF)) return false;
      if (!ReadConstant(GG_Str, create ? gExpComplexUser1 : gExpComplexUser2, GG_String, EXPC_GG)) return false;
      AdjustParametersToExpressions();
      if (!ReadTheBox({{SetUMin, &XMin},
                       {SetUMax, &XMax},
                       {SetVMin, &YMin},
                       {SetVMax, &YMax},
                       {SetZMin, &ZMin},
                       {SetZMax, &ZMax}}))
        return false;
      // F1 and F2 sampled through the box the curve is sought in.
      for (auto [field, tree, text] : {std::tuple{XUser, &gExpRealUser1, &UserXString},
                                       std::tuple{YUser, &gExpRealUser2, &UserYString}})
        if (!CheckFormulaGivesAValue(field, *tree, *text,
                                     {{&EXPR_X, XMin, XMax}, {&EXPR_Y, YMin, YMax}, {&EXPR_Z, ZMin, ZMax}}))
          return false;
      break;
    default:
      break;
  }
  FreeUserCurveFields();
  return true;
}

// Steps 1 to 3 of OK and Create: false while the dialog stays open.
bool ReadTheForm(bool create) {
  MyCurveIsValid = false;
  ImplicitPlaneCurveIsValid = false;
  if (InPlaneCurves()) return ReadThePlaneCurveForm();
  if (InSpaceCurvesOrSurfaces()) return ReadTheSpaceCurveForm(create);
  FreeUserCurveFields();
  return true;
}

void HideTheDialog() {
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
}

// The buttons go (the pressed one among them: nothing of it is used after).
void CloseTheDialog() {
  HideTheDialog();
  FreeUserCurveButtons();
  ExpressionTE = nullptr;
}

void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
}

void UserCurveOK() {
  SelectAndShowExpressionWindow();
  if (!ReadTheForm(false)) return;
  if (InPlaneCurves()) {
    ClearTheGraphicsWindow();
    CurrentDisplayedFrame = -2;
    CloseTheDialog();
    TitleTheGraphicsWindow("User-2DCurve");
    AnObjectExists = true;
    return;
  }
  if (TheCategory == SurfaceCategory && TheSpaceCurve == UserParametricSpaceCurve) {
    PrepareToDrawTube();
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    PrepareToDrawSpaceCurve();
    PrepareMyTubeArray();
  }
  CloseTheDialog();
  TitleTheGraphicsWindow("User-3DCurve");
  ClearTheGraphicsWindow();  // on the white the opener set: the background stays aside
  AnObjectExists = true;
}

void UserCurveCreate() {
  SelectAndShowExpressionWindow();
  if (!ReadTheForm(true)) return;
  if (InPlaneCurves()) {
    AnObjectExists = true;
    HideTheDialog();
    DrawSelectedObject();
    CloseTheDialog();
    TitleTheGraphicsWindow("User-2DCurve");
    return;
  }
  CloseTheDialog();
  TitleTheGraphicsWindow("User-3DCurve");
  AnObjectExists = true;
  if (!InSpaceCurvesOrSurfaces()) return;
  TheBackground = SavedBackground;
  SetAppropriateForeAndBackColors(XGPort);
  switch (TheSpaceCurve) {
    case UserParametricSpaceCurve:
      if (WantsTubeDisplay) {
        PrepareToDrawTube();
        MySurfaceIsValid = false;
      }
      CreateSpaceCurve();
      break;
    case UserCurvatureAndTorsionSpaceCurve:
      SetGWorldOnScreenWorld();
      PrepareToDrawSpaceCurve();
      ClearGraphicsScreen();
      DrawTheSpaceCurve(3000);
      break;
    case UserImplicitSpaceCurve:
      DrawImplicitSpaceCurve();
      break;
    default:
      break;
  }
}

// Cancel leaves the object as the menu choice left it, except where it
// clears the pane: a space curve or a tube then leaves no object, whatever
// its defaults marked, so that no item draws bare axes or a curve the user
// never confirmed.
void UserCurveCancel() {
  SelectAndShowExpressionWindow();
  SavedAnObjectExists = AnObjectExists;
  // Texts a refused OK stored give the parameters their values again.
  if (InPlaneCurves() && ThePlaneCurve == UserImplicitPlaneCurve) AdjustParametersToExpressions();
  FreeUserCurveFields();
  if (InPlaneCurves()) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
    CloseTheDialog();
    SetGWorldOnScreenWorld();
    TitleTheGraphicsWindow("Orlanvis...Ready!");
  } else if (InSpaceCurvesOrSurfaces()) {
    CloseTheDialog();
    TitleTheGraphicsWindow("Orlanvis...Ready!");
    ClearTheGraphicsWindow();
    CurrentDisplayedFrame = -2;
    SavedAnObjectExists = false;
  } else {
    CloseTheDialog();
  }
  AnObjectExists = SavedAnObjectExists;
}

// ---- Default ------------------------------------------------------------------

#define P(name, value, from, to) \
  ExampleParameter { &name##_String, value, &name##0_String, from, &name##1_String, to }

// A parameter of an example set by value, with its morph ends.
struct ExampleValue {
  double *value, v, *start, from, *end, to;
};
#define V(name, value, from, to) \
  ExampleValue { &name, value, &name##0, from, &name##1, to }

void SetExampleValues(std::initializer_list<ExampleValue> parameters) {
  for (const ExampleValue& p : parameters) {
    *p.value = p.v;
    *p.start = p.from;
    *p.end = p.to;
  }
}

void TRange(double tmin, double tmax) {
  TMin = tmin;
  TMax = tmax;
}

void Box(double xmin, double xmax, double ymin, double ymax) {
  XMin = xmin;
  XMax = xmax;
  YMin = ymin;
  YMax = ymax;
}

void URange(double umin, double umax, double umin0, double umin1, double umax0, double umax1) {
  UMin = umin;
  UMax = umax;
  UMin0 = umin0;
  UMin1 = umin1;
  UMax0 = umax0;
  UMax1 = umax1;
}

// The formulas as they now stand, compiled without a report: OK and Create
// compile the typed texts again.
void CompileTheExampleFormulas(int count) {
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  if (count > 1) CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
  if (count > 2) CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
}

void InstallThePlaneCurveExample() {
  switch (ThePlaneCurve) {
    case UserImplicitPlaneCurve:
      VisibleAxes = true;
      Graphic_Scale = 180;
      Box(-2, 2, -1.5, 1.5);
      InitializeRangeMorphing();
      SetExampleTexts({P(FF, "0.0", "-0.185025", "0.037025")});
      MorphingStripLength = 13;
      AnObjectExists = true;
      UserXString = "y*y - x*x*(1 -x)";
      CompileTheExampleFormulas(1);
      break;
    case UserParametricPlaneCurve:
      ResetStandardDefaults();
      VisibleAxes = true;
      NewFocalLength(10);
      LookTowardsOriginFrom(0, 0, 10);
      Graphic_Scale = 60;
      TResolution = 250;
      switch (UserPlaneCurveType) {
        case CartesianUserPlaneCurveType:
          TRange(-1.5, 2.5);
          SetExampleTexts({P(AA, "-1.0", "0.0", "-0.5"), P(BB, "0.0", "0.0", "-1.0"), P(CC, "1.7", "0.0", "1.0"),
                           P(DD, "2.0", "2.0", "2.0"), P(GG, "1.0", "1.0", "1.0"), P(HH, "0.25", "0.25", "0.25"),
                           P(II, "1.0", "1.0", "1.0")});
          UserXString = "t";
          UserYString = "(t-aa)*(t-bb)*(t-cc)*(t-dd)";
          break;
        case PolarUserPlaneCurveType:
          TRange(0, 6.283);
          SetExampleTexts({P(AA, "2.0", "1", "3"), P(BB, "3", "3", "3")});
          UserXString = "bb*sin(aa*t)";
          UserYString = "t";
          break;
        case GraphUserPlaneCurveType:
          WantsParametrizationByArclength = false;
          UserPlaneCurveType = GraphUserPlaneCurveType;
          Graphic_Scale = 130;
          TResolution = 300;
          TRange(-3.1415926535898, 3.1415926535898);
          XMin = -3;
          XMax = 3;
          SetExampleTexts({P(AA, "4", "2.5", "5.0"), P(BB, "1.5", "1.5", "1.5"), P(CC, "1", "1", "1"),
                           P(DD, "6", "6", "6")});
          UserXString = "t";
          UserYString = "bb*exp(-aa*sin(t)^2)";
          break;
        default:
          break;
      }
      AnObjectExists = true;
      CompileTheExampleFormulas(2);
      break;
    case UserCurvaturePlaneCurve:
      ResetStandardDefaults();
      LookTowardsOriginFrom(0, 0, 10);
      NewFocalLength(10);
      VisibleAxes = true;
      SetScaling(0.55);
      TResolution = 500;
      TRange(-10, 10);
      Box(-5.5, 5.5, -3.25, 3.25);
      SetExampleTexts({P(AA, "1.0", "1.0", "1.0"), P(BB, "1.0", "0.5", "1.0"), P(CC, "2.0", "2.0", "2.0")});
      AnObjectExists = true;
      UserXString = "bb*(cc + cos(aa*t))";
      CompileTheExampleFormulas(1);
      break;
    default:
      break;
  }
}

// The three examples of the implicit space curve, told apart by the button.
void InstallTheImplicitSpaceCurveExample(const UserCurveDefaultButton* button) {
  const bool torus = button != nullptr && button == TheUserCurveDefaultButtonT;
  const bool graph = button != nullptr && button == TheUserCurveDefaultButtonG;
  ORB_String = torus ? "3.0" : "2.5";
  ORB = torus ? 3.0 : 2.5;
  TResolution = 500;
  TheProjection = 1;
  TRange(-10, 10);
  VisibleAxes = true;
  if (torus) {
    SetScaling(0.8);
    SetExampleTexts({P(AA, "1.0", "1.0", "1.0"), P(BB, "0.0", "0.0", "0.0"), P(CC, "1.0", "0.5", "1.5"),
                     P(FF, "0.0", "0.0", "0.0"), P(GG, "0.0", "0.0", "0.0")});
    Box(-2.5, 2.5, -2.5, 2.5);
    MorphingStripLength = 11;
    UserXString = "(x^2+y^2)*(x^2+y^2+2*z^2-6) +(z^2+1)^2";
    UserYString = "aa*x + bb*y + cc*z";
  } else if (graph) {
    SetScaling(1.0);
    SetExampleTexts({P(AA, "1.0", "1.0", "1.0"), P(BB, "1.0", "1.0", "1.0"), P(CC, "1.0", "1.0", "1.0"),
                     P(FF, "1.0", "0.5", "1.5"), P(GG, "0.0", "0.0", "0.0")});
    Box(-2, 2, -2.5, 2.5);
    UserXString = "x^2 + y^2";
    UserYString = "-x^3 +0.75*x*y -z";
  } else {
    SetScaling(1.0);
    SetExampleTexts({P(AA, "1.0", "1.0", "1.0"), P(BB, "1.0", "1.0", "1.0"), P(CC, "1.0", "1.0", "1.0"),
                     P(FF, "0.0", "0.0", "1.1"), P(GG, "1.0", "1.0", "1.0")});
    Box(-2, 2, -2.5, 2.5);
    UserXString = "x^2 + y^2 - z^2";
    UserYString = "aa*x + bb*y + cc*z";
  }
  ZMin = -2;
  ZMax = 2;
}

// True when the reopened dialog is to tell the parametric space example's note.
bool InstallTheSpaceCurveExample(const UserCurveDefaultButton* button) {
  switch (TheSpaceCurve) {
    case UserParametricSpaceCurve:
      LookTowardsOriginFrom(10, -10, 10);
      SetScaling(0.5);
      TResolution = 450;
      switch (UserSpaceCurveType) {
        case CartesianUserSpaceCurveType:
          TRange(-10, 10);
          URange(-0.5, 0.5, -0.5, -0.5, 0.5, 0.5);
          SetExampleValues({V(AA, 1.0, 1.0, 2.0), V(BB, 2.0, 2.0, 1.0), V(CC, 0.25, 0.25, 0.5),
                            V(DD, 0.125, 0.125, 0.125), V(HH, 1.0, 1.0, 1.0), V(II, 0.1, 0.2, 0.4)});
          UserXString = "aa*cos(t)*(1+dd*cos(10*t))";
          UserYString = "bb*sin(t)*(1+dd*cos(10*t))";
          UserZString = "cc*t  +  dd*sin(10*t)";
          break;
        case PolarUserSpaceCurveType:
          TRange(0, 6.283);
          URange(-0.5, 1.0, -1.0, -1.0, 1.0, 1.0);
          SetExampleValues({V(AA, 3.0, 2.5, 3.5), V(BB, 10.0, 6.0, 12.0), V(CC, 0.5, 0.5, 0.5),
                            V(HH, 1.0, 1.0, 1.0), V(II, 0.1, 0.2, 0.4)});
          UserXString = "aa";
          UserYString = "bb*t";
          UserZString = "cc*t";
          break;
        case CylinderUserSpaceCurveType:
          TRange(-10, 10);
          URange(-2, 2, -2, -2, 2, 2);
          SetExampleValues({V(AA, 1.0, 1.0, 2.0), V(BB, 2.0, 2.0, 1.0), V(CC, 0.25, 0.15, 0.35),
                            V(HH, 1.0, 1.0, 1.0), V(II, 0.1, 0.2, 0.4)});
          UserXString = "aa";
          UserYString = "bb*t";
          UserZString = "cc*t";
          break;
        default:
          break;
      }
      UpdateParameterReferences();
      AnObjectExists = true;
      CompileTheExampleFormulas(3);
      return true;
    case UserCurvatureAndTorsionSpaceCurve:
      TResolution = 500;
      SetScaling(1.5);
      TheProjection = 1;
      TRange(-10, 10);
      VisibleAxes = true;
      AnObjectExists = true;
      UserXString = "abs(t)";
      UserYString = "0.3";
      CompileTheExampleFormulas(2);
      return false;
    case UserImplicitSpaceCurve:
      InstallTheImplicitSpaceCurveExample(button);
      return false;
    default:
      return false;
  }
}

#undef V
#undef P

void UserCurveDefault(const UserCurveDefaultButton* button) {
  SelectAndShowExpressionWindow();
  bool tell = false;
  if (InPlaneCurves()) {
    InstallThePlaneCurveExample();
  } else if (TheCategory == SpaceCurveCategory) {
    ResetStandardDefaults();
    TheBackground = SavedBackground;
    SetAppropriateForeAndBackColors(XExpressionWindow);
    tell = InstallTheSpaceCurveExample(button);
  } else {
    return;  // a tube around the user's curve keeps its dialog as it is
  }
  FreeUserCurveFields();
  FreeUserCurveButtons();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;
  SetUserCurve();
  if (tell) TellUser("NextTo SetUserCurve in UserDialogTypes for DefaultButton");
}

}  // namespace

void FreeUserCurveFields() {
  using UserCurveDialog::SetUMin, UserCurveDialog::SetUMax, UserCurveDialog::SetVMin, UserCurveDialog::SetVMax,
      UserCurveDialog::SetZMin, UserCurveDialog::SetZMax;
  FreeDialogControl(XUser);
  FreeDialogControl(YUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(FF_Str);
  FreeDialogControl(GG_Str);
  for (myRealInput** field : {&SetUMin, &SetUMax, &SetVMin, &SetVMax, &SetZMin, &SetZMax}) FreeDialogControl(*field);
  FreeDialogControl(DescribeParameters);
}

void FreeUserCurveButtons() {
  FreeDialogControl(TheUserCurveOKButton);
  FreeDialogControl(TheUserCurveCreateButton);
  FreeDialogControl(TheUserCurveDefaultButton);
  FreeDialogControl(TheUserCurveCancelButton);
  FreeDialogControl(TheUserCurveDefaultButtonG);
  FreeDialogControl(TheUserCurveDefaultButtonT);
}

// ---- The buttons ------------------------------------------------------------------

void UserCurveOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                   std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserCurveOKButton::HandleClick() { UserCurveOK(); }

void UserCurveCreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                       std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserCurveCreateButton::HandleClick() { UserCurveCreate(); }

void UserCurveCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                       std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserCurveCancelButton::HandleClick() { UserCurveCancel(); }

void UserCurveDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                        std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserCurveDefaultButton::HandleClick() { UserCurveDefault(this); }
