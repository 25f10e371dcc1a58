// A point picked on a fractal view: its orbit forward under the fractal's
// map, or for the Julia set its preimages backward, generation by generation.
#include <algorithm>
#include <cstdint>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "complexplane/JuliaSets.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Axes.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

// Two animated explorations start from one picked point. IterateForward applies the current
// fractal's map again and again, with ShowNextPoint collecting a dot per step in the first
// offscreen world and composing each frame in the update world before it goes to the screen.
// IterateBackward fills a heap array with square-root preimages, doubling the count per
// generation, and colours them as it goes. Both rely on file-level state, so
// InitializeIterateBackward must succeed before any generation is computed or drawn, and
// CleanUpForward or CleanUpBackward ends an animated run.
Point2D IterateOtherFractalMap(Point2D z) {
  switch (TheFractal) {
    case kCmdFractalsHenonMap: return HenonMap2D(z);
    case kCmdFractalsFeigenbaumTree:
    // X stays fixed because it stands for the parameter, already put into AA by IterateForward. Y
    // is stored relative to YCenter, so the centre is added before the map and taken off again
    // afterwards.
    case kCmdFractalsUserDefinedFeigenbaumIteration: return Point2D{z.X, LogisticMap(AA, z.Y + YCenter) - YCenter};
    case kCmdFractalsUserDefinedXYIteration: return UserXYIteration2D(z);
    case kCmdFractalsWellingIteration: return WellingIteration2D(z);
    default: return z;
  }
}

namespace {

// ---------------------------------------------------------------- forward

Point2D Current;

// The pen size is a 16-bit value, so DotSize is clamped before the cast: 0 becomes 1 and 40000
// becomes 32767 instead of wrapping.
void SetDotPen(xGraphPort* port) {
  SetAppropriateForeAndBackColors(port);
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(DotSize, 1, 32767));
  port->XSetPenSize(s, s);
}

// The cross, axes and Welling lines go into the update world after the accumulated dots are copied
// there, so they vanish with the next frame and leave no trail. The current point's dot is added
// to the first offscreen world after that copy and therefore shows from the next frame on.
void ShowNextPoint() {
  ClearGraphicsScreen();
  CopyFirstOffscreenWorldToUpdateBits();
  if (!DeleteIsPressed()) {
    MoveToXY(Current.X, Current.Y);
    DrawCross(5);
  }
  if (VisibleAxes) DrawAxes();
  if (TheFractal == kCmdFractalsWellingIteration) {
    RGBColor fore;
    XGPort->XGetForeColor(fore);
    XGPort->XSetForeColor(MyRed);
    // WellingPoints is indexed from 1 to 20, so the clamp keeps the loop inside the list.
    const std::int32_t n = std::clamp<std::int32_t>(NumberOfWellingPoints, 0, 20);
    for (std::int32_t k = 1; k <= n; ++k) {
      MoveToXY(0.0, 0.0);
      LineToPoint2D(WellingPoints[k]);
    }
    XGPort->XSetForeColor(fore);
  }
  SetGWorldFirstOffscreenWorld();
  // Moving to the point first makes the following line a single dot of pen size. With Option held
  // in the Welling iteration the move is skipped, so the line starts at the pen's previous
  // position.
  if (!(TheFractal == kCmdFractalsWellingIteration && OptionIsPressed())) MoveToXY(Current.X, Current.Y);
  LineToXY(Current.X, Current.Y);
  SetGWorldUpdateWorld();
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  PauseDelete(25);
  MarkTime();
}

// The message is erased offscreen before the copy, or the copy would carry it into the update
// world. MessageControl is cleared after the second erase because both erases test it.
void CleanUpForward() {
  SetGWorldFirstOffscreenWorld();
  if (MessageControl) EraseSpeedUpMessage();
  CopyFirstOffscreenWorldToUpdateBits();
  XGPort->XSetPenSize(1, 1);
  SetGWorldOnScreenWorld();
  if (MessageControl) {
    EraseSpeedUpMessage();
    MessageControl = false;
  }
  XGPort->XSetPenSize(1, 1);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

// ---------------------------------------------------------------- backward

using IteratesArray = Array1<Point2D, 1, 33000>;
// Owned by this file from InitializeIterateBackward until ReleaseBackIterates, and null in between
// runs.
IteratesArray* BackIterates = nullptr;
std::int32_t CurrentNumberOfPoints = 0;
bool SavedWantsFixed = false, SavedWantsMore = false;

// On allocation failure it returns false before changing any other state, so the caller can simply
// leave. The fast variant skips the event flush, the screen clearing and the BackwardIterating
// flag.
bool InitializeIterateBackward(Point2D p, bool WantsFastJulia) {
  BackIterates = MBNewPtrTo<IteratesArray>();
  if (BackIterates == nullptr) {
    TellUser(kFractalMemoryMessage);
    return false;
  }
  SetAppropriateForeAndBackColors(XGPort);
  SavedWantsFixed = WantsToSeeFixedPointsAndPeriod2And3Points;
  SavedWantsMore = WantsToSeeMorePeriodicPoints;
  if (!WantsFastJulia) {
    BackwardIterating = true;
    MBFlushEvents(256);
    ClearGraphicsScreen();
    CopyScreenToFirstOffscreenWorld();
  }
  CurrentNumberOfPoints = 2;
  const complex w = SquareRoot(-Point2DToComplex(p) + complex{CC, DD});
  (*BackIterates)[1] = ComplexToPoint2D(w);
  (*BackIterates)[2] = ComplexToPoint2D(-w);
  return true;
}

// Solves z * z - c = w for each stored w, giving z = +-sqrt(w + c). With c = 1, the point 2 + 4i
// yields 2 + i and -2 - i. The positive root replaces its parent and the negative one goes
// CurrentNumberOfPoints slots higher, so no unread parent is overwritten. The array must have room
// for twice the current count.
void GetNextGeneration() {
  const complex c{CC, DD};
  IteratesArray& B = *BackIterates;
  for (std::int32_t j = 1; j <= CurrentNumberOfPoints; ++j) {
    const complex s = SquareRoot(Point2DToComplex(B[j]) + c);
    B[j] = ComplexToPoint2D(s);
    B[j + CurrentNumberOfPoints] = ComplexToPoint2D(-s);
  }
  CurrentNumberOfPoints *= 2;
}

void SetBigCPixel(std::int16_t H, std::int16_t V, const RGBColor& TheColor) {
  XGPort->XSetCPixel(H, V, TheColor);
  XGPort->XSetCPixel(static_cast<std::int16_t>(H + 1), V, TheColor);
  XGPort->XSetCPixel(static_cast<std::int16_t>(H + 1), static_cast<std::int16_t>(V + 1), TheColor);
  XGPort->XSetCPixel(H, static_cast<std::int16_t>(V + 1), TheColor);
}

// Draws into whichever world is current, so the caller selects the screen or the update world
// first.
void DrawCurrentGenerationIn(const RGBColor& TheColor) {
  for (std::int32_t j = 1; j <= CurrentNumberOfPoints; ++j)
    XGPort->XSetCPixel(R((*BackIterates)[j].X), D((*BackIterates)[j].Y), TheColor);
}

void DrawBigCurrentGenerationIn(const RGBColor& TheColor) {
  for (std::int32_t j = 1; j <= CurrentNumberOfPoints; ++j)
    SetBigCPixel(R((*BackIterates)[j].X), D((*BackIterates)[j].Y), TheColor);
}

void ReleaseBackIterates() {
  MBDisposePtr(BackIterates);
  BackIterates = nullptr;
}

// The update world holds the finished picture in white, so copying it to the screen also removes
// the last red generation. The saved flags are put back and BackwardIterating is cleared before
// ShowJuliaSetConstruction runs.
void CleanUpBackward() {
  ReleaseBackIterates();
  CopyUpdateBitsToFirstOffscreen();
  CopyUpdateBitsToScreen();
  CopyScreenToSecondOffscreenWorld();
  SetGWorldOnScreenWorld();
  WantsToSeeFixedPointsAndPeriod2And3Points = SavedWantsFixed;
  WantsToSeeMorePeriodicPoints = SavedWantsMore;
  XGPort->XSetPenSize(1, 1);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  BackwardIterating = false;
  ShowJuliaSetConstruction(false);
  Pause(60);
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
}

}  // namespace

void IterateForward(Point2D APoint2D) {
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  BackwardIterating = false;
  MBFlushEvents(256);
  if (MessageControl) PrintSpeedUpMessage();
  CopyScreenToFirstOffscreenWorld();
  DotSize = std::max<std::int32_t>(1, DotSize);
  SetGWorldFirstOffscreenWorld();
  // The pen is set in both worlds, since dots are drawn in one and crosses in the other.
  SetDotPen(XGPort);
  SetGWorldUpdateWorld();
  SetDotPen(XGPort);
  Current = APoint2D;
  const std::int32_t NumIterations = TheFractal == kCmdFractalsWellingIteration ? NumPointsInCloud : 10000;
  // The picked abscissa is converted to the parameter once, as the map never changes X.
  if (TheFractal == kCmdFractalsFeigenbaumTree || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration)
    AA = (Current.X + XCenter) / XScaleFactor;
  MBFlushEvents(kMBEveryEventMask);
  ShowNextPoint();
  for (std::int32_t I = 1; I <= NumIterations; ++I) {
    if (TheFractal == kCmdFractalsJuliaSetOfZ2_C) {
      const double x = Current.X, y = Current.Y;
      // This is z * z - c, the inverse of the step in GetNextGeneration: with c = 1, 2 + i goes to
      // 2 + 4i.
      Current = Point2D{x * x - y * y - CC, 2.0 * x * y - DD};
      if (JuliaOrbitEscapes(Current.X, Current.Y)) {
        MBBeep();
        PauseDelete(15);
        MBBeep();
        CopyFirstOffscreenWorldToUpdateBits();
        CleanUpForward();
        return;
      }
    } else {
      Current = IterateOtherFractalMap(Current);
    }
    AGlobalPoint2D = Current;
    IfSpaceBarIsPressedThenFreezeAction();
    // A click of button 1 wherever it lies in the queue ends it (UserWantsAbort);
    // a tap on the Pause field or a press of another button at the head of the
    // queue does not, nor is a key there taken.
    if (UserWantsAbort()) {
      CopyFirstOffscreenWorldToUpdateBits();
      CleanUpForward();
      return;
    }
    // The message must also leave the first offscreen world, because every later frame is copied
    // from there.
    if (MessageControl && DeleteIsPressed()) {
      EraseSpeedUpMessage();
      SetGWorldFirstOffscreenWorld();
      EraseSpeedUpMessage();
      CopyScreenToUpdateBits();
      MessageControl = false;
      SetGWorldUpdateWorld();
      SetAppropriateForeAndBackColors(XGPort);
    }
    ShowNextPoint();
  }
  CleanUpForward();
  XGPort->XSetForeAndBackColor(fore, back);
}

void IterateBackward(Point2D APoint2D, bool WantsFastJulia) {
  if (XGPort == nullptr) return;
  if (!InitializeIterateBackward(APoint2D, WantsFastJulia)) return;
  if (WantsFastJulia) {
    CopyUpdateBitsToScreen();
    // Thirteen doublings turn 2 points into 16384, within the array's 33000 slots. Just this last
    // generation is drawn.
    for (int I = 3; I <= 15; ++I) GetNextGeneration();
    DrawCurrentGenerationIn(MyGray);
    FlushGraphicsWindowBuffer();
    ReleaseBackIterates();
    return;
  }
  SetGWorldOnScreenWorld();
  const Point2D p = APoint2D;
  SetBigCPixel(R(p.X), D(p.Y), MyWhite);
  // p and -p have the same square and so the same image under the map.
  SetBigCPixel(R(-p.X), D(-p.Y), MyWhite);
  SetBigCPixel(R((*BackIterates)[1].X), D((*BackIterates)[1].Y), MyWhite);
  SetBigCPixel(R((*BackIterates)[2].X), D((*BackIterates)[2].Y), MyWhite);
  ShowFixedPointLocations();
  ShowPeriodTwoOrbit();
  ShowPeriod3Orbits();
  ShowPeriodNOrbits(4);
  ShowPeriodNOrbits(5);
  // The loop begins by copying the update world to the screen, so the marks drawn so far must be
  // saved there or they would be lost.
  CopyScreenToUpdateBits();
  for (int I = 3; I <= 15; ++I) {
    CopyUpdateBitsToScreen();
    GetNextGeneration();
    if (I <= 6)
      DrawBigCurrentGenerationIn(MyDarkRed);
    else
      DrawCurrentGenerationIn(MyDarkRed);
    FlushGraphicsWindowBuffer();
    Pause(60);
    MarkTime();
    // The same points are repeated in white in the update world, so the next copy to the screen
    // turns the red generation white before the new one appears.
    SetGWorldUpdateWorld();
    if (I <= 6)
      DrawBigCurrentGenerationIn(MyWhite);
    else
      DrawCurrentGenerationIn(MyWhite);
    SetGWorldOnScreenWorld();
    IfSpaceBarIsPressedThenFreezeAction();
    // A click of button 1 wherever it lies in the queue ends it (UserWantsAbort);
    // a tap on the Pause field or a press of another button at the head of the
    // queue does not, nor is a key there taken.
    if (UserWantsAbort()) {
      WaitWhileButtonStillDown();
      CleanUpBackward();
      return;
    }
  }
  CleanUpBackward();
}
