// The Action commands of Fractals & Chaos.
//
// Seams: of the fractal commands, those that draw a segment chosen by mouse (7208, 7225,
// 7226), the Feigenbaum commands (7214-7221) and the conformal images of a
// fractal curve (7229, 7240, 7241) do nothing yet.
#include <algorithm>
#include <cmath>
#include <string>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/DragonCurve.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "math/SmallNumerics.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"


// ---- Fractals & Chaos -----------------------------------------------------------

void DoMandelbrotZoomIn() {
  if (MandelbrotZoomLevel >= 100) {
    MBBeep();
    return;
  }
  MandelbrotZoomLevel = static_cast<int16_t>(std::min(100, std::max(1, MandelbrotZoomLevel + 1)));
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  RightBottomMessage(100, "ZoomLevel = " + std::to_string(MandelbrotZoomLevel));
}

void DoMandelbrotZoomOut() {
  if (MandelbrotZoomLevel <= 1) {
    MBBeep();
    return;
  }
  Graphic_Scale = Graphic_Scale / 2;
  MinStep = Graphic_Scale != 0 ? 1.0 / Graphic_Scale : 0.0;
  MandelbrotZoomLevel = static_cast<int16_t>(std::min(100, std::max(1, MandelbrotZoomLevel - 1)));
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
}

void MakeRandomFractal(FractalCurvePtr aFractal, int32_t tr, bool randomCloud) {
  if (aFractal == nullptr) return;
  tr = std::clamp<int32_t>(tr, 0, MaxFractalCurveRes);
  FractalCurve& points = *aFractal;
  if (randomCloud) {
    Auto_Initialize_Seeds();
    for (int32_t k = 1; k <= tr; ++k) {
      const double u = UniformRandomReal();
      const double v = UniformRandomReal();
      points[k] = complex{2 * u - 1, 2 * v - 1};
    }
    return;
  }
  const int32_t n = MyRound(std::sqrt(static_cast<double>(tr)) - 0.5);
  if (n <= 0) return;
  int32_t k = 0;
  for (int32_t j = 1; j <= n; ++j) {
    const double x = 2.0 * (j - 1) / n - 1;
    for (int32_t m = 1; m <= n; ++m) points[++k] = complex{x, 2.0 * m / n - 1};
  }
  for (int32_t r = 1; n * n + r <= tr; ++r) points[n * n + r] = complex{1, 2.0 * r / n - 1};
}

namespace {

// After a point is taken from the mouse: the click is taken off the queue and
// the button waited for.
void DrainTheClick() {
  while (MBMouseClicked()) {
    while (MBStillDown()) BeAGoodCitizen(1);
    MBWaitMouseUp();
  }
}

// The forward orbit of a point, drawn with the digit key's dot size if one is
// pending; the dot size from before the command comes back afterwards.
template <typename Orbit>
void WithOrbitDotSize(bool plainColours, Orbit orbit) {
  if (plainColours) {
    UseHitCountColor = false;
    DotSize = std::max<int32_t>(1, DotSize);
  }
  int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) SavedDotSize = digit;
  Int32Swap(SavedDotSize, DotSize);
  const bool axes = VisibleAxes;
  VisibleAxes = false;
  MessageControl = true;
  orbit();
  VisibleAxes = axes;
  DotSize = std::max<int32_t>(1, SavedDotSize);
}

void EraseFractal() {
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (TheFractal == kCmdFractalsHenonMap) {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    DrawHenonFixedPts(true);
    CopyScreenToUpdateBits();
  }
}

// A new Welling iteration with MyRound(II) points, held in 1 .. 20.
void NextWellingFractal(bool reseed) {
  if (TheFractal != kCmdFractalsWellingIteration) return;
  const int32_t n = std::clamp<int32_t>(MyRound(II), 1, 20);
  SetFractalDefaults(kCmdFractalsWellingIteration, "Welling Iteration");
  II = n;
  NumberOfWellingPoints = n;
  if (reseed) Auto_Initialize_Seeds();
  for (int32_t k = 1; k <= n; ++k) {
    const double u = UniformRandomReal();
    const double v = UniformRandomReal();
    WellingPoints[k] = Point2D{4 * u - 2, 4 * v - 2};
  }
  DrawTheObject();
}

void TileWithDragons(int16_t tiles) {
  const double savedAA = AA, savedEE = EE;
  AA = 0.5;
  EE = 14;
  SavedDotSize = DotSize;
  SaveScaling();
  SetScaling(CurrentScaleFactor / 1.75);
  DrawDragonCurveGenerator(2);
  DotSize = SavedDotSize + 2;
  for (int16_t i = 1; i <= 14 && !UserWantsAbort(); ++i) {
    if (i == 5) DotSize = SavedDotSize + 1;
    if (i == 9) DotSize = SavedDotSize;
    IfSpaceBarIsPressedThenFreezeAction();
    DoNextStepDragonCurve(tiles, i);
  }
  AA = savedAA;
  EE = savedEE;
  DotSize = SavedDotSize;
  RestoreScaling();
}

void BackToTheFirstZoomLevel() {
  MandelbrotZoomLevel = 1;
  Graphic_Scale = MandelbrotGraphicsScale;
  MinStep = Graphic_Scale != 0 ? 1.0 / Graphic_Scale : 0.0;
}

}  // namespace

void DoFractalActionMenuItems(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case kCmdActionCreateViaOrderedBackwardsIteration:
      JuliaApproximationType = true;
      DoCreateItem();
      break;
    case kCmdActionCreateViaApproximationByCurve:
      JuliaApproximationType = false;
      DoCreateItem();
      break;
    case kCmdActionShowCInMandelbrotSetWithJuliaSet:
      JustLookingAtC = true;
      SelectParameterFromMandelbrotSet(true);
      JustLookingAtC = false;
      break;
    case kCmdActionSelectCFromMandelbrotSet:
    case kCmdActionSelectParameterForJuliaSet:
      TheJuliaType = 15;
      SelectParameterFromMandelbrotSet(false);
      break;
    case kCmdActionShowFixedAndPeriodPoints:
      WantsToSeeFixedPointsAndPeriod2And3Points = !WantsToSeeFixedPointsAndPeriod2And3Points;
      MarkPeriodicPoints();
      break;
    case kCmdActionShowMorePeriodicPoints:
      WantsToSeeMorePeriodicPoints = !WantsToSeeMorePeriodicPoints;
      MarkPeriodicPoints();
      break;
    case kCmdActionNavigateMandelbrotSet:
      NavigatingMandelbrotSet = true;
      MandelbrotColorizationWanted = false;
      SwitchToMandelbrot();
      DrawSelectedObject();
      break;
    case kCmdActionReturnToJuliaSet:
      BackToTheFirstZoomLevel();
      MandelbrotScreenCenterPoint2D = Point2D{1, 0};
      SwitchBackToJulia();
      ClearGraphicsScreen();
      MarkPeriodicPoints();
      break;
    case kCmdActionChooseMorphingLineWithMouse:
      MandelbrotColorizationWanted = false;
      GetMorphingLineByMouse_Drag();
      break;
    case kCmdActionIterateZeroForward:
      WithOrbitDotSize(false, [] { IterateForward(Point2D{0, 0}); });
      break;
    case kCmdActionIterateMousePointForward:
      WithOrbitDotSize(true, [] {
        const Point2D p = FollowTheMousePoint(Point{}, false, false);
        DrainTheClick();
        IterateForward(p);
      });
      break;
    case kCmdActionContinueMousePointForward:
      WithOrbitDotSize(true, [] { IterateForward(AGlobalPoint2D); });
      break;
    case kCmdActionIterateMousePointBackward:
      IterateBackward(FollowTheMousePoint(Point{}, false, false), false);
      break;
    case kCmdActionClearBreadCrumbTrails:
      CopySecondOffscreenWorldToScreen();
      MarkPeriodicPoints();
      break;
    case kCmdActionRecenterScreenAtCCIDD:
      MandelbrotSetIsSaved = false;
      RecenterScreenAtCCPlusIDD();
      break;
    case kCmdActionRecenterScreenAtMousePoint:
      MandelbrotSetIsSaved = false;
      FindNewScreenCenter();
      break;
    case kCmdActionZoomIn:
      DoMandelbrotZoomIn();
      break;
    case kCmdActionZoomOut:
      DoMandelbrotZoomOut();
      break;
    case kCmdActionInitialZoomLevel:
      if (MandelbrotZoomLevel == 1) {
        MBBeep();
      } else {
        BackToTheFirstZoomLevel();
        MandelbrotSetIsSaved = false;
        DrawMandelbrot(MandelbrotColorizationWanted);
      }
      break;
    case kCmdActionSwitchToBlackAndWhite:
    case kCmdActionSwitchToColor:
      MandelbrotColorizationWanted = !MandelbrotColorizationWanted;
      DrawSelectedObject();
      break;
    case kCmdActionMultiZoom:
      for (int32_t i = 1; i <= MorphingStripLength && !UserWantsAbort(); ++i) {
        DoMandelbrotZoomIn();
        FlushGraphicsWindowBuffer();
        IfSpaceBarIsPressedThenFreezeAction();
        Pause(50);
      }
      break;
    case kCmdActionChooseEscherVersion:
      CC = CC0 = CC1 = 2;
      EE = 6;
      EE0 = EE1 = 7;
      DrawTheObject();
      break;
    case kCmdActionReturnToSnowflake:
      CC = CC0 = CC1 = 1;
      EE = 5;
      EE0 = EE1 = 6;
      DrawTheObject();
      break;
    case kCmdActionEmphasizeLimitPoints:
    case kCmdActionSwitchInitialCurve:
      CC = 5;
      DrawTheObject();
      break;
    case kCmdActionReturnToHilbertSquareFill:
      CC = 0;
      AA = 0.5;
      DrawTheObject();
      break;
    case kCmdActionReturnToHilbertCubeFill:
      CC = 0;
      DrawTheObject();
      break;
    case kCmdActionContinueCurveIteration:
      if (TheFractal == kCmdFractalsSierpinskiCurve) {
        do {
          IfSpaceBarIsPressedThenFreezeAction();
          if (UserWantsAbort() || TResolution > 5000) {
            WaitWhileButtonStillDown();
            TResolution = 5001;
          } else {
            SierpinskiIterateCurve();
          }
        } while (TResolution <= 5000);
      }
      break;
    case kCmdActionShowWithPreviousIteration:
      DrawDragonCurveGenerator(2);
      for (int32_t i = 1; i <= MyRound(EE) && !UserWantsAbort(); ++i) {
        IfSpaceBarIsPressedThenFreezeAction();
        DoNextStepDragonCurve(1, 1);
      }
      break;
    case kCmdActionTilePlaneWithDragonPairs:
      TileWithDragons(2);
      break;
    case kCmdActionTilePlaneWithDragonQuartetts:
      TileWithDragons(3);
      break;
    case kCmdActionErase:
      EraseFractal();
      break;
    case kCmdActionPickAPeriodicPointByMouse: {
      const Point2D p = FollowTheMousePoint(Point{}, true, false);
      DrainTheClick();
      TResolution = 32 * TResolution;
      DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
      TResolution = TResolution / 32;
      DrawHenonFixedPts(true);
      ImprovePickedPoint(p, false);
      while (MBMouseClicked()) BeAGoodCitizen(1);
      break;
    }
    case kCmdActionDo500Iterations:
      if (TheFractal == kCmdFractalsHenonMap && HenonCurve != nullptr) {
        TResolution = 32 * TResolution;
        DoSomeHenonIterations(500);
        TResolution = TResolution / 32;
        ShowHenonIntervalOrbit(1, true, true, true, DrawingMicrosecondDelay);
      }
      break;
    case kCmdActionSearchOrbitsOfPeriod_II:
      II = std::min(std::fabs(II), 80.0);
      CheckForOrbitsOfPeriod(MyRound(II), true, PeriodIIExists);
      break;
    case kCmdActionContinueCurveIterationCumulative:
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, false, true, DrawingMicrosecondDelay);
      break;
    case kCmdActionContinueCurveIterationIndividual:
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, true, true, DrawingMicrosecondDelay);
      break;
    case kCmdActionPointCloudIteration:
      UseHitCountColor = false;
      RepeatImage = true;
      MakeRandomFractal(HenonCurve, 32 * TResolution, false);
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(EE)), true, true, true, DrawingMicrosecondDelay);
      RepeatImage = false;
      break;
    case kCmdActionUseHitCountColoration:
      UseHitCountColor = !UseHitCountColor;
      if (UseHitCountColor) {
        DoFractalActionMenuItems(kCmdActionErase);
        SetGWorldOnScreenWorld();
        SetAppropriateForeAndBackColors(XGPort);
        ClearGraphicsScreen();
        DrawHenonFixedPts(true);
        ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, true, true, DrawingMicrosecondDelay);
        while (MBMouseClicked()) BeAGoodCitizen(1);
      } else {
        ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, false, true, DrawingMicrosecondDelay);
      }
      break;
    case kCmdActionNextFractal:
      NextWellingFractal(false);
      break;
    case kCmdActionRandomFractal:
      NextWellingFractal(true);
      break;
    default:
      break;
  }
}
