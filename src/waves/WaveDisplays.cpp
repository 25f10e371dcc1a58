// The displays of the current wave.
#include "waves/WaveDisplays.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/PainterSort.h"
#include "render/SurfaceGrid.h"
#include "render/Wireframe.h"
#include "shell/FilmStrips.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveMenus.h"
#include "waves/WaveProfile.h"
#include "waves/WaveSolutions.h"

void SetWaveXStep() { XStep = (XMax - XMin) / (WaveSampleCount() - 1); }

void PrepareWaveDrawing() {
  if (Pseudospectral::DrawsTheCurrentWave()) {
    Pseudospectral::TakeRunParameters();
    Pseudospectral::SetXSampling();
    Pseudospectral::TakeSolutionDisplay();
  } else {
    SetWaveXStep();
    TakeWaveProfileDisplay();
    if (TheWaveEquation == CubicSchrodingerEquation &&
        TheCubicSchrodingerSolutionName == CubicSchrodinger1SolitonSolution)
      TakeOneSolitonParameters();
  }
  // The anaglyph's colouring, which the menus' refresh after a command also
  // sets: a save after a dialog's button holds it too.
  if (WantsAnaglyphStereo) SurfaceColorationOption = StereoSurfaceColorationOption;
}

void ShowWaveEvolution() {
  Current_Time = InitialTime;
  // Also with Option held, when nothing is drawn: the state saved then is
  // the state the open's drawing takes.
  PrepareWaveDrawing();
  SetParameterConstants();
  ContinueWaveEvolution();
}

namespace {

// Fills the grid; the rows filled before an abort stay.
bool SetupGraph() {
  ExpTree tree;
  CompileUserWaveTree(tree);
  if (!SetMemoryForSurfaceArrays() || TheWaveEquation == CubicSchrodingerEquation ||
      TheWaveEquation == InviscidBurgersEquation) {
    ExpTreeDone(tree);
    return true;
  }
  const double s = ScreenWidth / (Graphic_Scale * (TMax - TMin));
  const std::int32_t nV = VResolution;
  VMax = TMax * s;
  VMin = TMin * s;
  const double dt = (TMax - TMin) / (nV - 1);
  const double dx = (UMax - UMin) / (UResolution - 1);
  const double dv = (VMax - VMin) / (VResolution - 1);
  Surface& grid = *MySurface;
  for (std::int32_t i = 1; i <= UResolution; ++i) {
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) break;
    for (std::int32_t j = 1; j <= nV; ++j) {
      const double x = UMin + (i - 1) * dx, t = TMin + (j - 1) * dt, v = VMin + (j - 1) * dv;
      grid(i, j) = vector{x, v, WaveEquationSolution(tree, x, t)};
    }
  }
  ExpTreeDone(tree);
  return true;
}

}  // namespace

void DisplayWaveAsGraphOrTimeSlices() {
  // With Option held (and Command not) nothing is drawn, but the grid and
  // its v range are still made as the drawing makes them: a save then holds
  // what the open's drawing takes.
  const bool drawn = !OptionButNotCommandIsPressed();
  // A sine-Gordon graph shows what ShowSolutionDerivative chooses: the swap
  // that Option and Command held over the last profile frame left is no
  // state of the graph (a still picture, drawn after the keys are let go, and
  // drawn again from its file without it).
  OptionCommandFlag = false;
  // The sine-Gordon solutions read constants made from the parameters: made
  // here from the parameters the graph's preparation set, not left from a
  // profile drawn before (a graph opened from its file had none).
  SetParameterConstants();
  if (drawn) {
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
  }
  const std::int32_t saved = VResolution;
  if (WaveDisplayStyle == WaveTimeSlices) VResolution = VResolution / 2;
  SetupGraph();
  if (WaveDisplayStyle == WaveGraph) {
    TheSurfaceType = ArrayType;
    if (drawn) DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
  } else if (WaveDisplayStyle == WaveTimeSlices) {
    TheSurfaceType = ArrayType;
    if (drawn) DrawSurfaceVSlices(UResolution, VResolution);
    VResolution = saved;
  }
  if (!drawn) return;
  if (VisibleAxes) DrawSpaceAxes();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

void DisplayWaveAsGraph() { DisplayWaveAsGraphOrTimeSlices(); }

void ShowWaveTimeSlices() { DisplayWaveAsGraphOrTimeSlices(); }

void DoShowAsGraph() { DisplayWaveAsGraph(); }

void DoShowAsTimeSlices() { ShowWaveTimeSlices(); }

void DisplayAsGraphBoilerplate() {
  VisibleAxes = true;
  SetScaling(1.5);
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
}

namespace {

void StyleSettings(std::int16_t style) {
  DisplayAsGraphBoilerplate();
  WaveDisplayStyle = style;
  if (TheWaveEquation == UserDefinedWave) {
    UMin = -6.283;
    UMax = 6.283;
    TMin = -6.283;
    TMax = 6.283;
    SetScaling(0.4);
  }
}

// The ranges and scale of the sine-Gordon graphs that have a second set,
// taken when their wave was chosen with Option and Command held.
struct SineGordonGraphRanges {
  double TMin, TMax, UMin, UMax, Scaling;
  double OptionUMin, OptionUMax, OptionScaling;
};

bool HasSecondGraphRanges(std::int16_t solution) {
  return solution == SG1SolitonSolution || solution == SG2SolitonSolution || solution == SG3SolitonSolution ||
         solution == SG4SolitonSolution;
}

const SineGordonGraphRanges& SineGordonGraphRangesOf(std::int16_t solution) {
  static constexpr SineGordonGraphRanges kSolitons{-5, 10, -6, 6, 0.2, -7, 7, 0.35};
  static constexpr SineGordonGraphRanges kTwoSoliton{-1, 5, -6, 10, 0.16, -6, 4, 0.35};
  return solution == SG2SolitonSolution ? kTwoSoliton : kSolitons;
}

void SetRanges(double tMin, double tMax, double uMin, double uMax, double scaling) {
  TMin = tMin;
  TMax = tMax;
  UMin = uMin;
  UMax = uMax;
  SetScaling(scaling);
}

}  // namespace

void TransverseDisplaySettings() { StyleSettings(WaveGraph); }

void TimeSliceSettings() { StyleSettings(WaveTimeSlices); }

void PrepareForDisplayAsGraphOrTimeSlices(const Str255& TheItemName) {
  OptionAndCommandWerePressed = OptionIsPressed() && CommandIsPressed();
  if (TheItemName == Str255("Display as Graph"))
    TransverseDisplaySettings();
  else if (TheItemName == Str255("Display Time Slices"))
    TimeSliceSettings();
  if (TheWaveEquation == KdVEquation) {
    if (TheKDVSolutionName == KdV1SolitonSolution) {
      SetRanges(-2, 2, -5, 5, 0.45);
      CC = 0.75;
      GG = 1;
    } else if (TheKDVSolutionName == KdV2SolitonSolution) {
      SetRanges(-0.2, 0.28, -6.5, 5, 0.55);
      GG = 0.21;
    }
  } else if (TheWaveEquation == SineGordonEquation) {
    switch (TheSineGordonSolutionName) {
      case SG1SolitonSolution:
      case SG3SolitonSolution:
      case SG4SolitonSolution:
      case SG2SolitonSolution: {
        const SineGordonGraphRanges& r = SineGordonGraphRangesOf(TheSineGordonSolutionName);
        if (WaveMenuOptionCommandFlag)
          SetRanges(r.TMin, r.TMax, r.OptionUMin, r.OptionUMax, r.OptionScaling);
        else
          SetRanges(r.TMin, r.TMax, r.UMin, r.UMax, r.Scaling);
        VisibleAxes = true;
        break;
      }
      case SGPeriodicSolution:
        SetRanges(-2, 10, -6, 6, 0.25);
        AA = 1;
        CC = -1;
        DD = 0.8;
        BB = 0;
        HH = 1;
        break;
      case SGBreatherSolution:
        SetRanges(-8, 14, -7, 6, 0.35);
        AA = 0.3;
        break;
      case SGDoubleBreatherSolution:
        SetRanges(-8, 14, -7, 6, 0.35);
        AA = 0.6;
        BB = 0.8;
        CC = 0.8;
        DD = 0.6;
        break;
      default: break;
    }
  } else if (TheWaveEquation == CubicSchrodingerEquation) {
    if (TheWaveForm == CubicSchrodinger1Soliton)
      SetRanges(-13, 7, -10, 6, 0.45);
    else if (TheWaveForm == CubicSchrodinger1Breather || TheWaveForm == CubicSchrodinger2Breather ||
             TheWaveForm == CubicSchrodinger2Soliton)
      SetRanges(-13, 11, -10, 6, 0.4);
  }
}

bool GraphTakesTheSecondRanges() {
  if (TheWaveEquation != SineGordonEquation || !HasSecondGraphRanges(TheSineGordonSolutionName)) return false;
  if (WaveDisplayStyle != WaveGraph && WaveDisplayStyle != WaveTimeSlices) return false;
  // Only the x range tells the two sets apart: both have the same time
  // range, and the user may type another one (the ranges dialog edits t,
  // not u, of a wave) or change the scale without choosing the set anew.
  // Nothing but the graph's preparation sets a wave's u range.
  const SineGordonGraphRanges& r = SineGordonGraphRangesOf(TheSineGordonSolutionName);
  return UMin == r.OptionUMin && UMax == r.OptionUMax;
}
