// The Action commands of ODEs and central forces, lattice models and waves.
#include "dialogs/ActionCategories.h"

#include <algorithm>

#include "dialogs/SettingsDialogs.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "ode/ODEOrbitServices.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"
#include "waves/WaveMenus.h"
#include "waves/WaveProfile.h"

namespace {

void ShowODEControlsWhenWanted() {
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
}

// The orbit drawn anew from where the last one stopped; the initial values
// are kept.
void DrawFromTheCurrentState() {
  SaveInitialValues();
  SetInitialValuesToCurrentValues();
  DrawTheOrbit();
  RestoreInitialValues();
}

// Step size and time span of the 2D first-order category, for its demo mode
// or after it.
void AdjustStepSizeForOrAfterDemo() {
  if (TheCategory != ODE2D1stOrderCategory) return;
  if (ODEDemoMode) {
    const bool oneStepMethod = ODEMethod == 4 || ODEMethod == 5;
    StepSize = ODEMethod == 1 ? 0.4 : (oneStepMethod ? 1.5 : 0.9);
    TimeSpan = oneStepMethod ? StepSize : 6 * StepSize;
  } else {
    StepSize = 0.03;
    TimeSpan = TheODE == 3202 ? 8 : (TheODE == 3204 ? 3 : 20);
  }
  FinalTime = InitialTime + TimeSpan;
}

void ContinueTheOrbit() {
  HandleODEControlWindow();
  DrawFromTheCurrentState();
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) {
    XODEControlsAndValuesWindow->DoActivate(true);
    XODEControlsAndValuesWindow->Select();
    ReactivateODEButtons();
  }
}

// A value as a settings file's line holds it (10 decimals).
double AsASettingsLineHoldsIt(double v) {
  double held = v;
  return ParseSettingsReal(SettingsFixedText(v), held) ? held : v;
}

// The map (or the orbit, switched back) goes on from where the last drawing
// ended, and that state stays the initial values: a settings file saved
// then holds the start of the picture shown, and opens as it. The start is
// taken as the file's lines hold it: the forced Duffing oscillator is
// chaotic, and a start 1e-11 away sets the map's later dots elsewhere.
void SwitchPoincareMap(int32_t id) {
  WantsPoincareMap = !WantsPoincareMap;
  SetInitialValuesToCurrentValues();
  for (double* v : {&XInitial, &YInitial, &ZInitial, &XDotInitial, &YDotInitial, &ZDotInitial, &InitialTime})
    *v = AsASettingsLineHoldsIt(*v);
  Current_Time = InitialTime;
  if (id == kCmdActionShowPoincareMap) ClearGraphicsScreen();
  if (WantsPoincareMap && WantsOrbitProjections) {
    WantsOrbitProjections = false;
    RecordUsersChoice(UsersValue::OrbitProjections);
    RearrangePanesInChangedWindow();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->ShowWholeWindowPane();
  }
  DrawTheOrbit();
}

void SwitchOrbitProjections() {
  WantsOrbitProjections = !WantsOrbitProjections;
  RecordUsersChoice(UsersValue::OrbitProjections);
  if (WantsOrbitProjections) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPanePlusODEPane();
    ClearGraphicsScreen();
    WantsPoincareMap = false;
  } else {
    ClearGraphicsScreen();
  }
  RearrangePanesInChangedWindow();
  if (AnObjectExists) {
    HandleODEControlWindow();
    DrawTheOrbit();
    ShowODEControlsWhenWanted();
  }
}

}  // namespace

void DoODEActionMenuItems(int32_t theItemCmdID) {
  // Every item of the 2-D first-order category sets the step and the time
  // span by the demo mode and the method. They are set before the item's own
  // drawing as well, so that an orbit it draws (projected, with or without
  // its direction field, continued) takes the step and span a settings file
  // saved then holds.
  const double stepBefore = StepSize, spanBefore = TimeSpan, finalBefore = FinalTime;
  AdjustStepSizeForOrAfterDemo();
  switch (theItemCmdID) {
    case kCmdActionSlowOrbitDrawing: WantsSlowMotionRendering = !WantsSlowMotionRendering; break;
    case kCmdActionICByMouseDrag:
      if (GetInitialConditionByMouse_Drag()) {
        HandleODEControlWindow();
        DrawTheOrbit();
        ShowODEControlsWhenWanted();
      }
      break;
    case kCmdActionContinue: ContinueTheOrbit(); break;
    case kCmdActionShowOrbitsAsDottedCurves:
      Dot_Spacing = TheCategory == ODE1D2ndOrderCategory   ? 2 * StepSize
                    : TheCategory == ODE1D1stOrderCategory ? 8 * StepSize
                                                           : StepSize;
      break;
    case kCmdActionShowOrbitsAsSolidCurves: Dot_Spacing = 0; break;
    case kCmdActionUseRandomizedTimeSteps: WantsRandomizedTimeSteps = true; break;
    case kCmdActionUseFixedTimeSteps: WantsRandomizedTimeSteps = false; break;
    case kCmdActionShowPoincareMap:
    case kCmdActionToggleOrbitsPoincareNoErase: SwitchPoincareMap(theItemCmdID); break;
    case kCmdActionMarkForcingPeriodOnOrbits:
      PlotDuffingPeriods = !PlotDuffingPeriods && BB != 0 && CC != 0;
      if (PlotDuffingPeriods) ForcingPeriod = 6.2831853071796 / CC;
      break;
    case kCmdActionErase:
      DoEraseScreen();
      if (TheCategory == ODE3D1stOrderCategory || TheCategory == ODE3D2ndOrderCategory) ShowDirectionField3D();
      break;
    case kCmdActionProjectODEOrbits: SwitchOrbitProjections(); break;
    case kCmdActionShowHideDirectionFields:
      WantsDirectionFields = !WantsDirectionFields;
      RecordUsersChoice(UsersValue::DirectionFields);
      if (AnObjectExists) {
        DrawSelectedObject();
        if (WantsCurrentValues) {
          UpdateCurrentValues();
          ShowODEControlsWhenWanted();
        }
      }
      break;
    case kCmdActionUseRungeKutta:
    case kCmdActionUseMidpointTaylor:
      WantsRungeKutta = theItemCmdID == kCmdActionUseRungeKutta;
      if (AnObjectExists) DrawFromTheCurrentState();
      break;
    case kCmdActionUseRungeKutta2D: ODEMethod = 4; break;
    case kCmdActionUseEulerMethod: ODEMethod = 1; break;
    case kCmdActionUseMidpointTangent: ODEMethod = 2; break;
    case kCmdActionUseTaylor2ndOrder: ODEMethod = 3; break;
    case kCmdActionUseMidpointTaylor2: ODEMethod = 5; break;
    default: break;
  }
  AdjustStepSizeForOrAfterDemo();
  // The orbit is drawn again from its start with the dots or the line, or
  // the integrator (and the step and time span it sets) chosen: the picture
  // is the one the settings then saved open to. (No line holds the
  // integrator: a file opens drawn by Runge-Kutta.)
  switch (theItemCmdID) {
    case kCmdActionShowOrbitsAsDottedCurves:
    case kCmdActionShowOrbitsAsSolidCurves:
    case kCmdActionUseRungeKutta2D:
    case kCmdActionUseEulerMethod:
    case kCmdActionUseMidpointTangent:
    case kCmdActionUseTaylor2ndOrder:
    case kCmdActionUseMidpointTaylor2:
      if (AnObjectExists) DrawSelectedObject();
      break;
    default: break;
  }
  // Slow drawing and the ODE controls draw nothing of their own: when the
  // step or the span changed, the orbit is drawn again with them, as a file
  // saved then opens. (Erase leaves its blank pane.)
  const bool stepOrSpanChanged = StepSize != stepBefore || TimeSpan != spanBefore || FinalTime != finalBefore;
  if ((theItemCmdID == kCmdActionSlowOrbitDrawing || theItemCmdID == kCmdActionShowHideODEControls) &&
      stepOrSpanChanged && AnObjectExists)
    DrawSelectedObject();
  if (theItemCmdID == kCmdActionTurnDemoModeOn) {
    // The orbit is drawn in the mode now chosen, with its step and span.
    ODEDemoMode = !ODEDemoMode;
    AdjustStepSizeForOrAfterDemo();
    if (AnObjectExists) DrawSelectedObject();
  } else if (theItemCmdID == kCmdActionShowHideODEControls) {
    WantsCurrentValues = !WantsCurrentValues;
    RecordUsersChoice(UsersValue::ODEControls);
    if (XODEControlsAndValuesWindow != nullptr) {
      if (WantsCurrentValues)
        XODEControlsAndValuesWindow->Show();
      else
        XODEControlsAndValuesWindow->Hide();
    }
  }
}

void DoLatticeModelActionMenuItems(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case kCmdActionSlowMotionDrawing:
      WantsSlowMotionRendering = !WantsSlowMotionRendering;
      DrawingMicrosecondDelay = WantsSlowMotionRendering ? std::max<std::int32_t>(DrawingMicrosecondDelay, 18000) : 100;
      break;
    case kCmdActionContinue:
      EvolveTheLattice(CurrentLatticeDisplacement, CurrentLatticeVelocity, Current_Time, StepSize);
      break;
    case kCmdActionSetLatticeParameters: SetODEParameters(); break;
    case kCmdActionShowHideNormalModeDisplay:
      // The chain evolves again from its start with the energies shown or
      // left out: the picture is the one the settings then saved open to.
      WantsNormalModeEnergyDisplay = !WantsNormalModeEnergyDisplay;
      RecordUsersChoice(UsersValue::NormalModeDisplay);
      if (AnObjectExists) DrawSelectedObject();
      break;
    default: break;
  }
}

namespace {

void DisplayWaveAppropriately() {
  switch (WaveDisplayStyle) {
    case 3:
      PrepareForDisplayAsGraphOrTimeSlices("Display as Graph");
      DoShowAsGraph();
      break;
    case 1: DoEvolveWaveProfile(); break;
    case 2:
      PrepareForDisplayAsGraphOrTimeSlices("Display Time Slices");
      DoShowAsTimeSlices();
      break;
    default: break;
  }
}

void ChooseFourierDisplay() {
  const bool withPhases = TheWaveEquation == 40 && !ShowModulusOnly;
  WantsFourierAmplitudes = !withPhases;
  WantsFourierAmplitudesAndPhases = withPhases;
}

}  // namespace

void DoWaveActionMenuItems(int32_t theItemCmdID) {
  if (theItemCmdID == kCmdActionSlowMotionDrawing) WantsSlowMotionRendering = !WantsSlowMotionRendering;
  if (theItemCmdID == kCmdActionContinue) {
    WantsToContinueEvolution = true;
    ContinueWaveEvolution();
  } else {
    WantsToContinueEvolution = false;
  }
  switch (theItemCmdID) {
    case kCmdActionDisplayAsGraph:
      WaveDisplayStyle = 3;
      DisplayWaveAppropriately();
      break;
    case kCmdActionEvolveProfile:
      WaveDisplayStyle = 1;
      DisplayWaveAppropriately();
      break;
    case kCmdActionDisplayTimeSlices:
      WaveDisplayStyle = 2;
      DisplayWaveAppropriately();
      break;
    case kCmdActionDisplayWaveFormOnly:
      WantsWaveformDisplay = true;
      WantsFourierAmplitudes = false;
      WantsFourierAmplitudesAndPhases = false;
      RecordUsersChoice(UsersValue::WaveDisplays);
      DisplayWaveAppropriately();
      break;
    case kCmdActionDisplayFourierTransformOnly:
      WantsWaveformDisplay = false;
      ChooseFourierDisplay();
      RecordUsersChoice(UsersValue::WaveDisplays);
      DisplayWaveAppropriately();
      break;
    case kCmdActionDisplayBoth:
      WantsWaveformDisplay = true;
      ChooseFourierDisplay();
      RecordUsersChoice(UsersValue::WaveDisplays);
      DisplayWaveAppropriately();
      break;
    case kCmdActionShowModulusOnly:
      ShowModulusOnly = true;
      WantsAnaglyphStereo = false;
      WantsFourierAmplitudesAndPhases = false;
      ShowWaveEvolution();
      break;
    case kCmdActionShowModulusAndPhase:
      ShowModulusOnly = false;
      WantsAnaglyphStereo = true;
      ShowWaveEvolution();
      break;
    case kCmdActionShowSolutionDerivative:
      ShowSolutionDerivative = true;
      RecordUsersChoice(UsersValue::SolutionDerivative);
      DisplayWaveAppropriately();
      break;
    case kCmdActionShowSolution:
      ShowSolutionDerivative = false;
      RecordUsersChoice(UsersValue::SolutionDerivative);
      DisplayWaveAppropriately();
      break;
    default: break;
  }
}
