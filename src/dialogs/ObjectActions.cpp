// The Action commands of Fractals & Chaos.
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/DragonCurve.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "math/ScaleArithmetic.h"
#include "math/SmallNumerics.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"


// ---- Fractals & Chaos -----------------------------------------------------------

void DoMandelbrotZoomIn() {
  // The level stays in 1 to 100. At 100 the command beeps and returns before anything is changed,
  // so neither the flag nor the picture is touched.
  if (MandelbrotZoomLevel >= 100) {
    MBBeep();
    return;
  }
  // The clamp also lifts a level below 1 into range: from 0 or -5 the result is 1, and from 99 it
  // is 100.
  MandelbrotZoomLevel = static_cast<int16_t>(std::min(100, std::max(1, MandelbrotZoomLevel + 1)));
  // The flag is dropped before the draw because a copy kept at the old level no longer matches the
  // new one.
  MandelbrotSetIsSaved = false;
  // The drawing tells the new level at the pane's lower right.
  DrawSelectedObject();
}

// Steps one level back, halving the scale on the way. At level 1 it beeps and leaves scale, level
// and picture as they are.
void DoMandelbrotZoomOut() {
  if (MandelbrotZoomLevel <= 1) {
    MBBeep();
    return;
  }
  // The halving comes first because MinStep is the reciprocal of the new scale, and both must be
  // set before DrawSelectedObject runs.
  Graphic_Scale = HalvedScale(Graphic_Scale);
  MinStep = 1.0 / Graphic_Scale;
  MandelbrotZoomLevel = static_cast<int16_t>(std::min(100, std::max(1, MandelbrotZoomLevel - 1)));
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
}

// Fills points 1 to tr of the array, with random points or with a regular grid, in spite of the
// name. The count is not stored in TResolution, so a caller must keep it in step itself.
void MakeRandomFractal(FractalCurvePtr aFractal, int32_t tr, bool randomCloud) {
  if (aFractal == nullptr) return;
  // A caller may ask for more points than the array takes, as the point cloud command does with 32
  // * TResolution. The clamp keeps the last index at MaxFractalCurveRes or below, and a negative
  // count becomes 0.
  tr = std::clamp<int32_t>(tr, 0, MaxFractalCurveRes);
  FractalCurve& points = *aFractal;
  if (randomCloud) {
    Auto_Initialize_Seeds();
    for (int32_t k = 1; k <= tr; ++k) {
      const double u = UniformRandomReal();
      const double v = UniformRandomReal();
      // Maps two numbers of the unit interval to the square from -1 to 1 on both axes; u = 0.75
      // gives 0.5.
      points[k] = complex{2 * u - 1, 2 * v - 1};
    }
    return;
  }
  // n is the side of the largest square grid that fits, the root less a half, rounded. For tr = 20
  // it is 4.47 - 0.5 = 3.97, so n = 4 and 16 points go into the grid.
  const int32_t n = MyRound(std::sqrt(static_cast<double>(tr)) - 0.5);
  // With tr = 0 there is no grid, and leaving here also keeps the divisions by n below from
  // dividing by zero.
  if (n <= 0) return;
  int32_t k = 0;
  for (int32_t j = 1; j <= n; ++j) {
    // Columns start at -1 and stop one step short of 1, while rows start one step above -1 and end
    // at 1. For n = 4, x takes -1, -0.5, 0, 0.5 and y takes -0.5, 0, 0.5, 1. The edge x = 1 stays
    // free for the points left over.
    const double x = 2.0 * (j - 1) / n - 1;
    for (int32_t m = 1; m <= n; ++m) points[++k] = complex{x, 2.0 * m / n - 1};
  }
  // The points that do not fill the square go up the right edge. For tr = 20 and n = 4 these are
  // points 17 to 20, at x = 1 and y = -0.5, 0, 0.5, 1.
  for (int32_t r = 1; n * n + r <= tr; ++r) points[n * n + r] = complex{1, 2.0 * r / n - 1};
}

// Spreads tr points evenly from A to B, both ends included. It overwrites TResolution with the
// clamped count, so a caller that needs the old value must save it first, as
// IterateASegmentChosenByMouse does.
void MakeFractalCurveFromMouseData(FractalCurvePtr aFractal, int32_t tr, complex A, complex B) {
  if (aFractal == nullptr) return;
  tr = std::clamp<int32_t>(tr, 1, MaxFractalCurveRes);
  TResolution = tr;
  FractalCurve& points = *aFractal;
  for (int32_t k = 1; k <= tr; ++k) {
    // A single point is the segment's start.
    const double s = tr > 1 ? static_cast<double>(k - 1) / (tr - 1) : 0.0;
    // Linear interpolation: with tr = 5, s runs 0, 0.25, 0.5, 0.75, 1, so point 1 is A and point 5
    // is B.
    points[k] = complex{(1 - s) * A.Re + s * B.Re, (1 - s) * A.Im + s * B.Im};
  }
  IterationSegmentExists = true;
}

namespace {

// The forward orbit of a point, drawn with the digit key's dot size if one is
// pending; the dot size from before the command comes back afterwards.
template <typename Orbit>
void WithOrbitDotSize(bool plainColours, Orbit orbit) {
  // This choice outlasts the command: UseHitCountColor is not put back afterwards, unlike the dot
  // size and the axes.
  if (plainColours) {
    UseHitCountColor = false;
    DotSize = std::max<int32_t>(1, DotSize);
  }
  int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) SavedDotSize = digit;
  // The swap puts the orbit's size into DotSize and parks the old one in SavedDotSize. With
  // DotSize 2 and digit 5 the orbit is drawn at 5 and DotSize ends at 2 again. Without a digit the
  // orbit takes whatever SavedDotSize held. The orbit must leave SavedDotSize alone, or the wrong
  // size comes back.
  Int32Swap(SavedDotSize, DotSize);
  const bool axes = VisibleAxes;
  VisibleAxes = false;
  MessageControl = true;
  orbit();
  VisibleAxes = axes;
  DotSize = std::max<int32_t>(1, SavedDotSize);
}

// Clears the screen, the update bits and the first offscreen world. Except for the Henon map, the
// first offscreen world is still the drawing target on return, so code that draws to the screen
// next must select the screen world itself.
void EraseFractal() {
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  // The Henon map goes back to the screen world and gets its fixed points drawn on the cleared
  // picture. The second copy to the update bits is needed because the first was taken before those
  // points were there.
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
  // The count is read before SetFractalDefaults and written back to II after it, so it survives
  // whatever the defaults put there. II = 25.3 gives 20 points, and II = 0 gives 1.
  const int32_t n = std::clamp<int32_t>(MyRound(II), 1, 20);
  SetFractalDefaults(kCmdFractalsWellingIteration, "Welling Iteration");
  II = n;
  NumberOfWellingPoints = n;
  // Without a new seed the points below are simply the next ones of the running random sequence.
  if (reseed) Auto_Initialize_Seeds();
  for (int32_t k = 1; k <= n; ++k) {
    const double u = UniformRandomReal();
    const double v = UniformRandomReal();
    // Spreads the points over the square from -2 to 2 on both axes; u = 0.25 gives x = -1.
    WellingPoints[k] = Point2D{4 * u - 2, 4 * v - 2};
  }
  DrawTheObject();
}

// The dragon curve's points and count, put back after an Action item that
// shows other dragons with the curve's arrays: the tilings and the
// construction with the previous iteration are pictures, and the object
// stays the curve its drawing made, the curve a settings file holds.
class KeptDragonCurve {
 public:
  // The object works by its lifetime: the constructor copies the curve, the destructor puts it
  // back. It must therefore be a named local declared before the first call that changes the
  // arrays, and it then also covers a loop ended by an abort.
  KeptDragonCurve() : count_(TResolution) {
    if (DragonCurve != nullptr)
      points_.assign(DragonCurve->begin(), DragonCurve->begin() + std::clamp<int32_t>(count_, 0, MaxFractalCurveRes));
  }
  // The count is restored before the null test, so it comes back even when there is no curve.
  // MyFractalCurve is pointed at DragonCurve again, since the drawing in between may have left it
  // elsewhere.
  ~KeptDragonCurve() {
    TResolution = count_;
    if (DragonCurve == nullptr) return;
    std::copy(points_.begin(), points_.end(), DragonCurve->begin());
    MyFractalCurve = DragonCurve;
  }
  // A copy would write the kept points back a second time when it is destroyed, so copying is
  // ruled out.
  KeptDragonCurve(const KeptDragonCurve&) = delete;
  KeptDragonCurve& operator=(const KeptDragonCurve&) = delete;

 private:
  int32_t count_;
  std::vector<complex> points_;
};

// The argument is a mode handed to DoNextStepDragonCurve and not a number of dragons: the pairs
// command passes 2 and the quartets command passes 3.
void TileWithDragons(int16_t tiles) {
  // Declared first and so destroyed last: the points and count return after AA, EE, the dot size
  // and the scaling have been restored below.
  const KeptDragonCurve dragon;
  const double savedAA = AA, savedEE = EE;
  AA = 0.5;
  EE = 14;
  SavedDotSize = DotSize;
  SaveScaling();
  // The view is shrunk to make room for the tiling. SaveScaling has to come before this, since
  // RestoreScaling at the end depends on it.
  SetScaling(CurrentScaleFactor / 1.75);
  DrawDragonCurveGenerator(2);
  // Dots shrink as the steps go on: two sizes up for steps 1 to 4, one up for 5 to 8, the original
  // from 9. Starting from 1, that is 3, 2, 1.
  DotSize = SavedDotSize + 2;
  for (int16_t i = 1; i <= 14 && !UserWantsAbort(); ++i) {
    if (i == 5) DotSize = SavedDotSize + 1;
    if (i == 9) DotSize = SavedDotSize;
    IfSpaceBarIsPressedThenFreezeAction();
    DoNextStepDragonCurve(tiles, i);
  }
  // An abort ends the loop without a return, so these restoring lines run in that case too.
  AA = savedAA;
  EE = savedEE;
  DotSize = SavedDotSize;
  RestoreScaling();
}

// The point (xp, yp) of the Feigenbaum view, marked with a cross.
Point2D SetAndMarkPoint2D(double xp, double yp) {
  // Only x is scaled; y is just shifted. The density commands undo the x part with (X + XCenter) /
  // XScaleFactor. With scale 2 and centre 5, xp = 3 gives X = 1, and (1 + 5) / 2 is 3 again. The
  // two formulas must change together.
  const Point2D P{xp * XScaleFactor - XCenter, yp - YCenter};
  const Point pixel = Point2DToPoint(P);
  if (XGPort != nullptr) XGPort->XMoveTo(pixel.H, pixel.V);
  DrawCross(4);
  FlushGraphicsWindowBuffer();
  return P;
}

// The density at the mu of the mouse point (selector 1) or its distribution
// function (selector 2).
void DensityAtTheMousePoint(int16_t selector) {
  // The point is chosen over the tree kept in buffer 2; a key that ends the
  // wait brings back the picture from before, kept in buffer 1 meanwhile.
  CopyScreenToFirstOffscreenWorld();
  CopySecondOffscreenWorldToScreen();
  const std::optional<Point2D> P = FollowTheMousePoint(Point{}, true, false);
  if (!P) {
    CopyFirstOffscreenWorldToScreen();
    return;
  }
  WaitWhileButtonStillDown();
  ActionChoice4Animation = selector;
  // Turns the horizontal position in the view back into the parameter, the inverse of the mapping
  // in SetAndMarkPoint2D.
  ShowDensityAtAA((P->X + XCenter) / XScaleFactor, selector);
}

// The same at the previous aa, marked by a grey line and a cross first.
void DensityAtThePreviousAA(int16_t selector) {
  CopySecondOffscreenWorldToScreen();
  if (XGPort != nullptr) XGPort->XSetForeColor(RGBColor{39500, 39500, 39500});
  // The same horizontal position as SetAndMarkPoint2D computes for AA, so the line passes through
  // the cross. The normal colours are set again right after it, before the cross is drawn.
  VerticalLineAt(AA * XScaleFactor - XCenter);
  SetAppropriateForeAndBackColors(XGPort);
  const Point2D P = SetAndMarkPoint2D(AA, 0.5);
  MicroPause(1000000);
  IfSpaceBarIsPressedThenFreezeAction();
  ActionChoice4Animation = selector;
  ShowDensityAtAA((P.X + XCenter) / XScaleFactor, selector);
}

// The iteration of a segment dragged with the mouse: the user x-y and
// Welling iterations start from FF points on it, the Henon map from GG.
void IterateASegmentChosenByMouse() {
  complex A, B;
  double direction = 0;
  bool moved = false;
  // Nothing has been changed up to here, so a wait ended otherwise, a press without a drag or a
  // held Option key leaves the fractal as it was.
  if (GetLineParametersByMouse(A, B, direction, moved) != PointWaitEnd::Clicked || !moved || OptionIsPressed()) return;
  // Building the segment sets TResolution to the segment's point count. The fractal's own value is
  // kept here and put back after the iteration.
  const int32_t savedResolution = TResolution;
  if (TheFractal == kCmdFractalsUserDefinedXYIteration) {
    MakeFractalCurveFromMouseData(UserIterateCurve, MyRound(FF), A, B);
    ShowUserXYCurveIteration(static_cast<int16_t>(MyRound(EE)), true, true, 1);
  } else if (TheFractal == kCmdFractalsWellingIteration) {
    MakeFractalCurveFromMouseData(UserIterateCurve, MyRound(FF), A, B);
    // The Welling run takes its argument from NumPointsInCloud, where the other two take theirs
    // from EE.
    ShowWellingXYCurveIteration(NumPointsInCloud, true, true, 1);
  } else if (TheFractal == kCmdFractalsHenonMap) {
    UseHitCountColor = false;
    MakeFractalCurveFromMouseData(HenonCurve, MyRound(GG), A, B);
    TResolution = MyRound(GG);
    ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(EE)), true, false, true, DrawingMicrosecondDelay);
  }
  TResolution = savedResolution;
}

bool JuliaSetShown() { return TheFractal == kCmdFractalsJuliaSetOfZ2_C; }

// The Julia set with the polar grid near it and the grid's image under
// z^2 - c, then the curve under the same map.
void ShowTheJuliaSetUnderZ2() {
  // The two grids live just for this command. They are deleted at the end and their pointers
  // cleared, so nothing can reach the freed arrays through them.
  DomainPolar = new (std::nothrow) PolarGridArray{};
  CreatePolarGrid();
  DrawGridDirect(DomainPolar, false);
  MicroPause(1500000);
  ImagePolar = new (std::nothrow) PolarGridArray{};
  CreatePresentImage(CC, DD);
  DrawGridDirect(ImagePolar, true);
  DrawMappedDottedRainbowFractalCurve(MyFractalCurve, 4, false, complex{0, 0}, 1);
  delete DomainPolar;
  delete ImagePolar;
  DomainPolar = nullptr;
  ImagePolar = nullptr;
}

void BackToTheFirstZoomLevel() {
  // Resets level, scale and step together but draws nothing; the caller has to redraw. The test on
  // the scale avoids a division by zero.
  MandelbrotZoomLevel = 1;
  Graphic_Scale = MandelbrotGraphicsScale;
  MinStep = Graphic_Scale != 0 ? 1.0 / Graphic_Scale : 0.0;
}

}  // namespace

// Runs one Action command according to the current fractal and the shared parameters. Unknown
// commands are ignored. Commands that wait for a mouse point leave early when the wait yields
// none.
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
      // The flag is raised just for the length of this call and must be lowered again, or a later
      // selection would run with it still set.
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
      // Zoom level and centre are reset before the switch, so the next visit to the Mandelbrot set
      // does not start from the place navigated to.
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
    case kCmdActionIterateForwardUseMousePoint: {
      // The point first: a key that ends the wait leaves the dot size and
      // colours as they were.
      const std::optional<Point2D> p = FollowTheMousePoint(Point{}, false, false);
      if (!p) break;
      WaitWhileButtonStillDown();
      WithOrbitDotSize(true, [&] { IterateForward(*p); });
      break;
    }
    case kCmdActionContinueMousePointForward:
      // Starts from the stored AGlobalPoint2D, without waiting for the mouse.
      WithOrbitDotSize(true, [] { IterateForward(AGlobalPoint2D); });
      break;
    case kCmdActionIterateMousePointBackward:
      if (const std::optional<Point2D> p = FollowTheMousePoint(Point{}, false, false)) IterateBackward(*p, false);
      break;
    case kCmdActionClearBreadCrumbTrails:
      // The copy replaces the picture on screen, so the periodic points are marked after it; marks
      // drawn earlier would be covered.
      CopySecondOffscreenWorldToScreen();
      MarkPeriodicPoints();
      break;
    case kCmdActionRecenterScreenAtCCIDD:
      MandelbrotSetIsSaved = false;
      RecenterScreenAtCCPlusIDD();
      break;
    case kCmdActionRecenterScreenAtMousePoint: {
      // A recentring stopped before its click leaves the picture, and the
      // copy kept of it, as they were.
      const bool kept = MandelbrotSetIsSaved;
      MandelbrotSetIsSaved = false;
      if (!FindNewScreenCenter()) MandelbrotSetIsSaved = kept;
      break;
    }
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
      // Both commands flip the same flag. Which of them was chosen makes no difference, so the
      // menu has to offer the one that fits the current state.
      MandelbrotColorizationWanted = !MandelbrotColorizationWanted;
      DrawSelectedObject();
      break;
    case kCmdActionMultiZoom:
      // The loop does not stop at the highest level: from level 95 with a length of 10, five steps
      // zoom to 100 and the other five beep.
      for (int32_t i = 1; i <= MorphingStripLength && !UserWantsAbort(); ++i) {
        DoMandelbrotZoomIn();
        FlushGraphicsWindowBuffer();
        IfSpaceBarIsPressedThenFreezeAction();
        Pause(50);
      }
      break;
    case kCmdActionChooseEscherVersion:
      // This command and the return to the snowflake write the same six variables, so each fully
      // replaces the settings of the other.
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
      if (TheFractal == kCmdFractalsUserDefinedXYIteration) {
        // Drops the mark of a mouse segment before continuing; the command for continuing a
        // segment leaves it set.
        IterationSegmentExists = false;
        ShowUserXYCurveIteration(static_cast<int16_t>(MyRound(EE)), true, true, 1);
      } else if (TheFractal == kCmdFractalsWellingIteration) {
        IterationSegmentExists = false;
        ShowWellingXYCurveIteration(NumPointsInCloud, true, true, 1);
      } else if (TheFractal == kCmdFractalsSierpinskiCurve) {
        // Refined while it has at most 5000 points; an abort ends the loop
        // and leaves the curve's own point count (the count a save writes).
        while (TResolution <= 5000) {
          IfSpaceBarIsPressedThenFreezeAction();
          if (UserWantsAbort()) {
            WaitWhileButtonStillDown();
            break;
          }
          const int32_t before = TResolution;
          SierpinskiIterateCurve();
          // A step that adds no points would keep the loop condition true without end, so it stops
          // the loop.
          if (TResolution <= before) break;
        }
      }
      break;
    case kCmdActionShowWithPreviousIteration: {
      const KeptDragonCurve dragon;
      DrawDragonCurveGenerator(2);
      for (int32_t i = 1; i <= MyRound(EE) && !UserWantsAbort(); ++i) {
        IfSpaceBarIsPressedThenFreezeAction();
        DoNextStepDragonCurve(1, 1);
      }
      break;
    }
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
      const std::optional<Point2D> picked = FollowTheMousePoint(Point{}, true, false);
      if (!picked) break;
      const Point2D p = *picked;
      WaitWhileButtonStillDown();
      // The Henon curve is handled here with 32 points per unit of TResolution. The count is
      // raised for the call and divided back right after; an integer multiplied by 32 and divided
      // by 32 is unchanged, provided the call itself leaves TResolution alone.
      TResolution = 32 * TResolution;
      DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
      TResolution = TResolution / 32;
      DrawHenonFixedPts(true);
      // The blinking takes the click that ends it in the pane, with its
      // burst; a click on the menu bar stays queued for the bar.
      ImprovePickedPoint(p, false);
      WaitWhileButtonStillDown();
      break;
    }
    case kCmdActionDo500Iterations:
      if (TheFractal == kCmdFractalsHenonMap && HenonCurve != nullptr) {
        TResolution = 32 * TResolution;
        DoSomeHenonIterations(500);
        // The count goes back before the orbit is shown, because ShowHenonIntervalOrbit is called
        // with the plain TResolution elsewhere too.
        TResolution = TResolution / 32;
        ShowHenonIntervalOrbit(1, true, true, true, DrawingMicrosecondDelay);
      }
      break;
    case kCmdActionSearchOrbitsOfPeriod_II:
      // The sign is dropped and the period capped, and the result is stored in II itself: -7
      // becomes 7 and 100 becomes 80.
      II = std::min(std::fabs(II), 80.0);
      CheckForOrbitsOfPeriod(MyRound(II), true, PeriodIIExists);
      break;
    case kCmdActionContinueCurveIterationCumulative:
      // This differs from the individual variant below in the third argument alone, false here and
      // true there.
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, false, true, DrawingMicrosecondDelay);
      break;
    case kCmdActionContinueCurveIterationIndividual:
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, true, true, DrawingMicrosecondDelay);
      break;
    case kCmdActionPointCloudIteration:
      UseHitCountColor = false;
      RepeatImage = true;
      // The last argument is false, so the cloud is the regular grid and not random points.
      MakeRandomFractal(HenonCurve, 32 * TResolution, false);
      ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(EE)), true, true, true, DrawingMicrosecondDelay);
      RepeatImage = false;
      break;
    case kCmdActionUseHitCountColoration:
      UseHitCountColor = !UseHitCountColor;
      if (UseHitCountColor) {
        // Erasing may leave an offscreen world selected, so the screen world is chosen again
        // before the fixed points are drawn.
        DoFractalActionMenuItems(kCmdActionErase);
        SetGWorldOnScreenWorld();
        SetAppropriateForeAndBackColors(XGPort);
        ClearGraphicsScreen();
        DrawHenonFixedPts(true);
        // The display takes the click that ends it in the pane, with its
        // burst; a click on the menu bar stays queued for the bar.
        ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, true, true, DrawingMicrosecondDelay);
        WaitWhileButtonStillDown();
      } else {
        ShowHenonIntervalOrbit(static_cast<int16_t>(MyRound(FF)), true, false, true, DrawingMicrosecondDelay);
      }
      break;
    case kCmdActionChooseIterationSegmentByMouse:
      IterateASegmentChosenByMouse();
      break;
    case kCmdActionContinueSegmentIteration: {
      const int32_t savedResolution = TResolution;
      if (TheFractal == kCmdFractalsWellingIteration) {
        // The count set here is temporary: 16 for Welling, the rounded FF otherwise. The saved
        // value returns after the iteration.
        TResolution = 16;
        ShowWellingXYCurveIteration(NumPointsInCloud, true, true, 1);
      } else {
        TResolution = MyRound(FF);
        ShowUserXYCurveIteration(static_cast<int16_t>(MyRound(EE)), true, true, 1);
      }
      TResolution = savedResolution;
      break;
    }
    case kCmdActionScaleHalfScale:
      // The factor is relative to the normal scale, so the current ratio is worked out first and
      // then halved: 40 against a normal 80 is 0.5 and becomes 0.25. The cast keeps the division
      // from dropping the fraction.
      SetScaling(static_cast<double>(Graphic_Scale) / NormalScale() * 0.5);
      RearrangePanesInChangedWindow();
      DrawSelectedObject();
      break;
    case kCmdActionNext20Iterations:
      ShowLaterIterations(false);
      break;
    case kCmdActionAfter100IterationsNext20:
      ShowLaterIterations(true);
      break;
    case kCmdActionIterateForwardUsePrevious:
      // The point is marked inside the lambda, so the cross is drawn after the orbit's dot size
      // has been set and the axes switched off.
      WithOrbitDotSize(true, [] { IterateForward(SetAndMarkPoint2D(AA, 0.5)); });
      break;
    case kCmdActionIterationInvariantDensityUseMouse:
      DensityAtTheMousePoint(1);
      break;
    case kCmdActionDensityFunctionUseMouse:
      DensityAtTheMousePoint(2);
      break;
    case kCmdActionIterationInvariantDensityPrevious:
      DensityAtThePreviousAA(1);
      break;
    case kCmdActionDensityFunctionUsePrevious:
      DensityAtThePreviousAA(2);
      break;
    case kCmdActionApplyConformalMapZ2:
      if (MyFractalCurve == nullptr) break;
      // The Julia set needs no mouse point here, as its map takes the constant from CC and DD.
      // Other curves wait for a point and pass it to the map.
      if (JuliaSetShown()) {
        ShowTheJuliaSetUnderZ2();
      } else {
        const std::optional<Point2D> P = FollowTheMousePoint(Point{}, false, false);
        if (P) DrawMappedRainbowFractalCurve(MyFractalCurve, 4, true, complex{P->X, P->Y}, 4);
      }
      break;
    case kCmdActionApplyConformalMapExp: {
      if (MyFractalCurve == nullptr) break;
      const std::optional<Point2D> P = FollowTheMousePoint(Point{}, false, false);
      if (!P) break;
      // The Julia set goes to the dotted drawing and other curves to the plain one, with the same
      // map selector, 3, in both calls. A change of the selector must be made in both.
      if (JuliaSetShown())
        DrawMappedDottedRainbowFractalCurve(MyFractalCurve, 4, true, complex{P->X, P->Y}, 3);
      else
        DrawMappedRainbowFractalCurve(MyFractalCurve, 4, true, complex{P->X, P->Y}, 3);
      break;
    }
    case kCmdActionForFractal:
      if (MyFractalCurve == nullptr) break;
      SetAppropriateForeAndBackColors(XGPort);
      if (JuliaSetShown())
        DrawMappedDottedRainbowFractalCurve(MyFractalCurve, 4, true, complex{0, 0}, 2);
      else
        DrawMappedRainbowFractalCurve(MyFractalCurve, 4, true, complex{0, 0}, 2);
      break;
    case kCmdActionNextFractal:
      // Keeps the running random sequence, while the random command below seeds it anew first.
      NextWellingFractal(false);
      break;
    case kCmdActionRandomFractal:
      NextWellingFractal(true);
      break;
    default:
      break;
  }
}
