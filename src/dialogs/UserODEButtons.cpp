// The buttons of the user ODE, lattice force, magnetic field, central force
// and wave form dialogs, and the orbit launchers of Create.
#include "dialogs/UserODEButtons.h"

#include <algorithm>

#include "dialogs/DialogFields.h"
#include "dialogs/FormulaDialogHelpers.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/LatticeModels.h"
#include "ode/ODEOrbitServices.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "waves/WaveDisplays.h"

namespace {

constexpr char kKdVPrefix[] = "Solution of KDV IVP for Initial Value = ";

void HideExpressionWindow() {
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
}

// The graphics window made the current port, then erased.
void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
}

void DrawAxesWhenVisible() {
  if (VisibleAxes) DrawAxes();
}

// Compiles the field's text as a real formula into tree; true when it did
// not compile (told once, caret at the error). The text is stored only when
// it compiled.
bool CompileFails(myStringInput* field, ExpTree& tree, Str255& text) {
  Str255 typed;
  if (field != nullptr) field->GetContents(typed);
  CreateRealExpTreeFromString(tree, typed.View(), ErrPosition, ErrMessage);
  if (!CheckForWFF(field)) return true;
  text = typed;
  return false;
}

void CloseTheDialog() {
  FreeUserODEDialogControls();
  HideExpressionWindow();
}

Str255 TitleByDimension() {
  if (TheODEIs3D()) return "User-3D-ODE";
  if (TheODEIs2D()) return "User-2D-ODE";
  return "User-1D-ODE";
}

bool IsODECategory() { return TheODEIs1stOrder() || TheODEIs2ndOrder(); }

// Start and end of a parameter's morph.
void Morph(double& start, double& end, double v0, double v1) {
  start = v0;
  end = v1;
}

void Times(double step, double span) {
  StepSize = step;
  InitialTime = 0;
  TimeSpan = span;
  FinalTime = InitialTime + TimeSpan;
}

void InstallODEExample() {
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
      TheProjection = 1;
      SetScaling(0.9);
      EyeSeparation = 0.75;
      AA = -1, BB = 1;
      XInitial = 1, YInitial = 1, ZInitial = 1;
      Times(0.01, 8);
      UserXString = "aa*y", UserYString = "bb*x", UserZString = "-z";
      break;
    case ODE2D1stOrderCategory:
      TheProjection = 1;
      SetScaling(1.0);
      LookTowardsOriginFrom(0, 0, 10);
      NewFocalLength(10);
      AA_String = "-1", AA0_String = "-1", AA1_String = "-1";
      BB_String = "1", BB0_String = "1", BB1_String = "1";
      CC_String = "0.25", CC0_String = "0.25", CC1_String = "0.5";
      AdjustParametersToExpressions();
      AdjustMorphingParametersToTheirExpressions();
      XInitial = -0.6, YInitial = 0.25;
      Times(0.05, 30);
      UserXString = "aa*sin(t)*y-cc*x", UserYString = "bb*cos(t)*x-cc*y";
      break;
    case ODE1D2ndOrderCategory:
      LookTowardsOriginFrom(0, 0, 10);
      NewFocalLength(10);
      SetStripLength(24);
      SetScaling(1.0);
      AA = -1, BB = -0.1;
      Morph(AA0, AA1, -1, -1);
      Morph(BB0, BB1, 1, 1);
      CC0 = 0.25;
      XInitial = 0, XDotInitial = 2;
      Times(0.05, 20);
      UserXString = "aa*sin(t)*x+bb*u";
      break;
    case ODE2D2ndOrderCategory:
      LookTowardsOriginFrom(0, 0, 10);
      NewFocalLength(10);
      SetStripLength(24);
      SetScaling(1.0);
      Dot_Spacing = 0.01;
      AA = -1, BB = 0, CC = -2, DD = 0;
      Morph(AA0, AA1, -1, -1);
      Morph(BB0, BB1, 0, -0.05);
      Morph(CC0, CC1, -1, -1);
      Morph(DD0, DD1, 0, -0.05);
      XInitial = 1, XDotInitial = -1, YInitial = 1, YDotInitial = 1;
      Times(0.05, 20);
      UserXString = "aa*x+bb*u", UserYString = "cc*y+dd*v";
      break;
    case ODE3D2ndOrderCategory:
      TheProjection = 1;
      LookTowardsOriginFrom(10, -10, 10);
      SetStripLength(24);
      SetScaling(1.0);
      AA = -4, BB = 0, CC = -9, DD = 0, EE = -16, FF = 0;
      Morph(AA0, AA1, -4, -4);
      Morph(BB0, BB1, 0, -0.05);
      Morph(CC0, CC1, -9, -9);
      Morph(DD0, DD1, 0, -0.02);
      Morph(EE0, EE1, -16, -16);
      Morph(FF0, FF1, 0, -0.05);
      XInitial = 1, XDotInitial = -1, YInitial = 1, YDotInitial = -1.5, ZInitial = 1, ZDotInitial = 2;
      Times(0.05, 6.263);
      UserXString = "aa*x+bb*u", UserYString = "cc*y+dd*v", UserZString = "ee*z+ff*w";
      break;
    case ODE1D1stOrderCategory:
      LookTowardsOriginFrom(0, 0, 10);
      NewFocalLength(10);
      SetStripLength(24);
      SetScaling(0.3);
      AA = 1, BB = 1, CC = 1;
      Morph(AA0, AA1, 1, 2);
      Morph(BB0, BB1, 1, 2);
      Morph(CC0, CC1, 1, 0);
      XInitial = 1;
      Times(0.05, 20);
      UserXString = "aa*cos(bb*t)*sin(cc*x)";
      break;
    default: break;
  }
  UpdateParameterReferences();
  // Compiled without a report: OK and Create compile the texts again.
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  if (TheODEIs2D() || TheODEIs3D())
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
  if (TheODEIs3D()) CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
  ErrPosition = -1;
}

void InstallLatticeExample() {
  LatticeParametersHaveChanged = true;
  StepSize = 0.1;
  InitialTime = 0;
  Density = 1;
  NumberOfNodes = 128;
  PulseWidth = 0.125;
  LatticeBC = 2;
  PulseShape = 1;
  AA = 1;
  YScaleFactor = 1;
  FPUGraphScaleFactor = 0.005;
  CreateInitialLatticePulse();
  LatticeDisplayType = 1;
  UserXString = "0";
  UserYString = "-aa*sin(d)";
  UpdateParameterReferences();
}

// The closing steps of Default in the ODE categories.
void DoPostlude() {
  HideExpressionWindow();
  TitleTheGraphicsWindow(TitleByDimension());
  if (XGraphicsWindow != nullptr) {
    XGraphicsWindow->Select();
    SetGWorldOnScreenWorld();
    XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  }
  DrawAxesWhenVisible();
  CopyScreenToUpdateBits();
}

// Whether the one-field dialog's formula has a finite value where the
// object samples it: a user wave over its x range and the times its
// evolution and its time slices show; a KdV or NLS initial value over its
// period ff (the x range the evolution samples) at t = 0; a central force
// over radii 0 to 10. One with no finite value anywhere there would draw
// nothing, and is refused at its field.
bool OneFieldGivesAValue() {
  if (TheCategory == WaveCategory) {
    if (TheWaveEquation == UserDefinedWave)
      return CheckFormulaGivesAValue(XUser, gExpRealUser1, UserXString,
                                     {{&EXPR_X, XMin, XMax},
                                      {&EXPR_T, std::min(InitialTime, TMin), std::max(InitialTime, TMax)}});
    return CheckFormulaGivesAValue(XUser, gExpRealUser1, UserXString,
                                   {{&EXPR_X, -FF / 2, FF / 2}, {&EXPR_T, 0.0, 0.0}});
  }
  return CheckFormulaGivesAValue(XUser, gExpRealUser1, UserXString, {{&EXPR_R, 0.0, 10.0}});
}

// OK of the one-field dialogs (wave form, central force) up to the title;
// false when the formula does not compile or gives no value.
bool OneFieldOK() {
  SelectAndShowExpressionWindow();
  if (CompileFails(XUser, gExpRealUser1, UserXString)) return false;
  if (!OneFieldGivesAValue()) return false;
  CloseTheDialog();
  return true;
}

// A force law of the displacement d, sampled over -100 .. 100: one with no
// finite value there moves no node, and is refused at its field.
bool ForceLawGivesAValue(myStringInput* field, const ExpTree& tree, const Str255& text) {
  return CheckFormulaGivesAValue(field, tree, text, {{&EXPR_D, -100.0, 100.0}});
}

}  // namespace

Str255 TitleOfPrefixAndFormula(const Str255& prefix, const Str255& formula) {
  Str255 title = prefix;
  title.Append(formula.View().substr(0, Str255::kMaxLength - title.Length()));
  return title;
}

void FreeUserODEButtons() {
  FreeDialogControl(TheUserODEOKButton);
  FreeDialogControl(TheUserODECreateButton);
  FreeDialogControl(TheUserODEDefaultButton);
  FreeDialogControl(TheUserODECancelButton);
}

void FreeUserODEDialogControls() {
  FreeDialogControl(XUser);
  FreeDialogControl(YUser);
  FreeDialogControl(ZUser);
  FreeUserODEButtons();
}

void MakeUserODEButtons(std::int16_t width, std::int16_t okLeft, std::int16_t cancelLeft, std::int16_t createLeft,
                        std::int16_t defaultLeft) {
  constexpr std::int16_t kTop = 280, kHeight = 20;
  TheUserODEOKButton = new UserODEOKButton();
  TheUserODEOKButton->Initialize(okLeft, kTop, width, kHeight);
  TheUserODECancelButton = new UserODECancelButton();
  TheUserODECancelButton->Initialize(cancelLeft, kTop, width, kHeight);
  TheUserODECreateButton = new UserODECreateButton();
  TheUserODECreateButton->Initialize(createLeft, kTop, width, kHeight);
  TheUserODEDefaultButton = new UserODEDefaultButton();
  TheUserODEDefaultButton->Initialize(defaultLeft, kTop, width, kHeight);
}

namespace {

// A right-hand side (or a field) of the equation, sampled over the box of
// states around the start values (positions and velocities within 10 of
// theirs) and the times from the start to the end: one with no finite value
// anywhere there gives the orbit no first step, and is refused at its field.
bool ODEFormulaGivesAValue(myStringInput* field, const ExpTree& tree, const Str255& text) {
  return CheckFormulaGivesAValue(field, tree, text,
                                 {{&EXPR_T, InitialTime, FinalTime},
                                  {&EXPR_X, XInitial - 10, XInitial + 10},
                                  {&EXPR_Y, YInitial - 10, YInitial + 10},
                                  {&EXPR_Z, ZInitial - 10, ZInitial + 10},
                                  {&EXPR_U, XDotInitial - 10, XDotInitial + 10},
                                  {&EXPR_V, YDotInitial - 10, YDotInitial + 10},
                                  {&EXPR_W, ZDotInitial - 10, ZDotInitial + 10}});
}

}  // namespace

bool UserODEHandleClickOK() {
  SelectAndShowExpressionWindow();
  if (CompileFails(XUser, gExpRealUser1, UserXString)) return false;
  if ((TheODEIs2D() || TheODEIs3D()) && CompileFails(YUser, gExpRealUser2, UserYString)) return false;
  if (TheODEIs3D() && CompileFails(ZUser, gExpRealUser3, UserZString)) return false;
  if (!ODEFormulaGivesAValue(XUser, gExpRealUser1, UserXString)) return false;
  if ((TheODEIs2D() || TheODEIs3D()) && !ODEFormulaGivesAValue(YUser, gExpRealUser2, UserYString)) return false;
  if (TheODEIs3D() && !ODEFormulaGivesAValue(ZUser, gExpRealUser3, UserZString)) return false;
  CloseTheDialog();
  TitleTheGraphicsWindow(TitleByDimension());
  AnObjectExists = true;
  return true;
}

bool DoLatticeModelUserOKHandleClick() {
  SelectAndShowExpressionWindow();
  if (CompileFails(XUser, gExpRealUser1, UserXString)) return false;
  if (CompileFails(YUser, gExpRealUser2, UserYString)) return false;
  if (!ForceLawGivesAValue(XUser, gExpRealUser1, UserXString)) return false;
  if (!ForceLawGivesAValue(YUser, gExpRealUser2, UserYString)) return false;
  CloseTheDialog();
  TitleTheGraphicsWindow("User Lattice Model");
  ClearTheGraphicsWindow();
  DrawAxesWhenVisible();
  CopyScreenToUpdateBits();
  return true;
}

namespace {

void PrepareTheOrbit() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  DrawAxesWhenVisible();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
}

void ShowControlsWhenWanted() {
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
}

}  // namespace

void Draw1stOrderOrbit() {
  PrepareTheOrbit();
  switch (TheCategory) {
    case ODE1D1stOrderCategory: Draw1D1stOrderOrbit(XInitial, InitialTime, StepSize, FinalTime); break;
    case ODE2D1stOrderCategory: Draw2D1stOrderOrbit(XInitial, YInitial, InitialTime, StepSize, FinalTime); break;
    case ODE3D1stOrderCategory:
      Draw3D1stOrderOrbit(XInitial, YInitial, ZInitial, InitialTime, StepSize, FinalTime);
      break;
    default: break;
  }
  ShowControlsWhenWanted();
}

void Draw2ndOrderOrbit() {
  PrepareTheOrbit();
  switch (TheCategory) {
    case ODE1D2ndOrderCategory: Draw1D2ndOrderOrbit(XInitial, XDotInitial, InitialTime, StepSize, FinalTime); break;
    case ODE2D2ndOrderCategory:
      Draw2D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, InitialTime, StepSize, FinalTime);
      break;
    case ODE3D2ndOrderCategory:
      Draw3D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, ZInitial, ZDotInitial, InitialTime, StepSize,
                          FinalTime);
      break;
    default: break;
  }
  UpdateCurrentValues();
  ShowControlsWhenWanted();
}

// ---- The buttons ------------------------------------------------------------------

void UserODEOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                 std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserODEOKButton::HandleClick() {
  // The dialog's controls, this button among them, are freed on success:
  // nothing of the button is used after a handler below.
  switch (TheCategory) {
    case WaveCategory: {
      if (!OneFieldOK()) return;
      const bool kdv = TheWaveEquation == 20 && TheWaveForm == 4503;
      TitleTheGraphicsWindow(kdv ? TitleOfPrefixAndFormula(kKdVPrefix, UserXString) : UserXString);
      ClearTheGraphicsWindow();
      CopyScreenToUpdateBits();
      ShowWaveEvolution();
      return;
    }
    case LatticeModelCategory:
      if (DoLatticeModelUserOKHandleClick()) AnObjectExists = true;
      return;
    case CentralForceCategory:
      if (!OneFieldOK()) return;
      TitleTheGraphicsWindow("User-Central Force");
      ClearTheGraphicsWindow();
      DrawAxesWhenVisible();
      CopyScreenToUpdateBits();
      return;
    default:
      if (IsODECategory() && UserODEHandleClickOK()) {
        ClearTheGraphicsWindow();
        DrawAxesWhenVisible();
        CopyScreenToUpdateBits();
      }
  }
}

void UserODECreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                     std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kCreateLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserODECreateButton::HandleClick() {
  if (TheCategory == LatticeModelCategory) {
    if (!DoLatticeModelUserOKHandleClick()) return;
    AnObjectExists = true;
    CreateInitialLatticePulse();
    EvolveTheLattice(InitialLatticeDisplacement, InitialLatticeVelocity, InitialTime, StepSize);
    return;
  }
  if (!UserODEHandleClickOK()) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(GraphicsScreen);
  DrawAxesWhenVisible();
  CopyScreenToUpdateBits();
  ClearTheGraphicsWindow();
  if (TheODEIs1stOrder())
    Draw1stOrderOrbit();
  else if (TheODEIs2ndOrder())
    Draw2ndOrderOrbit();
}

void UserODECancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                     std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserODECancelButton::HandleClick() {
  SelectAndShowExpressionWindow();
  const std::int32_t category = TheCategory;
  CloseTheDialog();  // this button among them: nothing of it is used below
  if (category != LatticeModelCategory) AnObjectExists = false;
  TitleTheGraphicsWindow(kGraphicsWindowTitle);
  ClearTheGraphicsWindow();
  if (category == CentralForceCategory) DrawAxesWhenVisible();
  CopyScreenToUpdateBits();
}

void UserODEDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                      std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserODEDefaultButton::HandleClick() {
  SelectAndShowExpressionWindow();
  if (TheCategory == LatticeModelCategory) {
    InstallLatticeExample();
    FreeUserODEDialogControls();  // this button among them: nothing of it is used below
    SetUserLatticeForceLaws();
    return;
  }
  if (!IsODECategory()) return;
  ResetStandardDefaults();
  VisibleAxes = true;
  AnObjectExists = true;
  InstallODEExample();
  FreeUserODEDialogControls();  // this button among them: nothing of it is used below
  DoPostlude();
  SetUserODE();
}
