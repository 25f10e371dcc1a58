// The Feigenbaum tree and the density of the logistic orbits.
#include "complexplane/FeigenbaumTree.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/CategoryPredicates.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

bool OnScreen() {
  SetGWorldOnScreenWorld();
  return XGPort != nullptr;
}

void PauseMicro(std::int64_t us) {
  if (us > 0) MicroPause(static_cast<std::uint64_t>(us));
}

void DrawCloud(bool newScreen) {
  DrawDottedRainbowFractalCurve(FeigenbaumCloudPoints(), Feigenbaum, 16, newScreen);
}

// The origin the tree is drawn about: the pane's middle.
std::int16_t TreeOX() { return static_cast<std::int16_t>(ScreenWidth / 2); }
std::int16_t TreeOY() { return static_cast<std::int16_t>(ScreenHeight / 2); }

// mu per unit of the image plane's abscissa for the range [first, last].
double MuScaleFactor(double first, double last) {
  return ScreenWidth * GG / ScreenHeight / (last - first);
}

// A range end on the 10-decimal grid of the settings file's numbers, so that
// the range a drag reached opens as itself.
double OnTheFilesGrid(double mu) { return std::round(mu * 1e10) / 1e10; }

}  // namespace

double LogisticMap(double MU, double Y) {
  if (TheFractal == kCmdFractalsFeigenbaumTree) return std::max((1 - Y) * (4 * MU * Y), -1.0);
  AA = MU;
  EXPR_AA = MU;
  return UserXYIterationY(MU, Y);
}

std::int32_t FeigenbaumCloudPoints() {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{16} * TResolution, 0, MaxFractalCurveRes));
}

double FeigenbaumScaling() {
  // The user iteration's defaults spread its mu range over gg = 12 times
  // the window at the scale 0.3 (about one window width, as the tree's
  // range at 3.3), over heights about ten times the tree's: at the tree's
  // scale it would show a twelfth of its range, and its first steps, which
  // its preview draws, above the pane.
  return TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration ? 0.3 : 3.3;
}

bool CreateFeigenbaum() {
  if (Feigenbaum == nullptr) Feigenbaum = MBNewPtrTo<FractalCurve>();
  SetScaling(FeigenbaumScaling());
  if (Feigenbaum != nullptr) return true;
  if (OnScreen()) CopyScreenToUpdateBits();
  TellUser(Str255(kFractalMemoryMessage));
  return false;
}

void DoOneIteration() {
  if (Feigenbaum == nullptr) return;
  FractalCurve& cloud = *Feigenbaum;
  const std::int32_t n = FeigenbaumCloudPoints();
  for (std::int32_t k = 1; k <= n; ++k) {
    const double mu = cloud[k].Re / XScaleFactor;
    cloud[k].Im = LogisticMap(mu, cloud[k].Im);
  }
}

FeigenbaumFrame NextFeigenbaumFrame(std::int32_t J, std::int32_t ee, std::int32_t ff, bool DeleteHeld,
                                    std::int32_t& K) {
  const bool AutoSpeedUp = J < 20 || MyRound(std::sqrt(static_cast<double>(J))) % 8 == 0;
  FeigenbaumFrame frame;
  frame.Drawn = (AutoSpeedUp && !DeleteHeld) || J > ee - 22;
  if (!frame.Drawn) return frame;
  K = J > ee - 22 ? ee + 1 - J : K + 1;
  frame.NewScreen = J < ff || K % 22 == 0;
  return frame;
}

namespace {

bool ShowsATree() {
  return TheCategory == FractalCategory &&
         (TheFractal == kCmdFractalsFeigenbaumTree || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration);
}

// The trees' last mouse zoom: the range it started from at the tree's own
// scale, with its texts, the scale it reached and the range it left there.
struct TreeZoom {
  std::int32_t Fractal = 0, TreeScale = 0, Reached = 0;
  double FirstMu = 0, LastMu = 0, LeftFirst = 0, LeftLast = 0;
  Str255 FirstText, LastText;
};
TreeZoom LastZoom;

// The range that the view at the origin (OX, OY) and viewScale shows of the
// range [first, last] drawn about the pane's middle at treeScale; the origin
// set back to the middle.
void TakeTheRangeSeen(double first, double last, std::int32_t viewScale, std::int32_t treeScale) {
  // The mu under pane column x of the moved view is mid + (x - OX) perPixel;
  // the drawing puts the range's ends halfWidth columns either side of its
  // origin.
  const double mid = (first + last) * 0.5, perPixel = 1.0 / (viewScale * MuScaleFactor(first, last));
  const double halfWidth = ScreenWidth * GG / ScreenHeight * treeScale * 0.5;
  const double seenFirst = OnTheFilesGrid(mid + (TreeOX() - OX - halfWidth) * perPixel);
  const double seenLast = OnTheFilesGrid(mid + (TreeOX() - OX + halfWidth) * perPixel);
  if (seenLast - seenFirst >= 1e-8 && std::fabs(seenFirst) <= 1e6 && std::fabs(seenLast) <= 1e6) {
    BB = seenFirst;
    CC = seenLast;
    BB_String = MyPreciseStringOf_Real(BB, BB_String);
    CC_String = MyPreciseStringOf_Real(CC, CC_String);
    UpdateRealParameterReferences();
  }
  OX = TreeOX();
  OY = TreeOY();
}

}  // namespace

void TakeFeigenbaumRangeFromView() {
  if (!ShowsATree()) return;
  const std::int32_t viewScale = Graphic_Scale;
  SetScaling(FeigenbaumScaling());
  const std::int32_t treeScale = Graphic_Scale;
  if (OX == TreeOX() && OY == TreeOY() && viewScale == treeScale) return;
  TakeTheRangeSeen(BB, CC, viewScale, treeScale);
}

void MoveFeigenbaumRangeUndrawn() {
  if (!ShowsATree()) return;
  const double first = BB, last = CC;
  TakeFeigenbaumRangeFromView();
  if (BB != first || CC != last) MakeFeigenbaumTreeUndrawn();
}

void StartFeigenbaumZoom() {
  if (!ShowsATree()) return;
  // A view the mouse left elsewhere is taken first: the range the zoom
  // starts from is the one shown at the tree's own scale.
  TakeFeigenbaumRangeFromView();
  // The last zoom goes on while the tree shows the range it left.
  if (LastZoom.Fractal == TheFractal && LastZoom.TreeScale == Graphic_Scale && LastZoom.LeftFirst == BB &&
      LastZoom.LeftLast == CC)
    return;
  LastZoom = TreeZoom{TheFractal, Graphic_Scale, Graphic_Scale, BB, CC, BB, CC, BB_String, CC_String};
}

std::int32_t FeigenbaumZoomScale() { return ShowsATree() ? LastZoom.Reached : Graphic_Scale; }

void TakeFeigenbaumRangeFromZoom() {
  if (!ShowsATree()) return;
  LastZoom.Reached = Graphic_Scale;
  SetScaling(FeigenbaumScaling());
  if (LastZoom.Reached != LastZoom.TreeScale || OX != TreeOX() || OY != TreeOY()) {
    TakeTheRangeSeen(LastZoom.FirstMu, LastZoom.LastMu, LastZoom.Reached, LastZoom.TreeScale);
  } else {
    // Back at the tree's own scale: the range the zoom started from, as it
    // was written.
    BB = LastZoom.FirstMu;
    CC = LastZoom.LastMu;
    BB_String = LastZoom.FirstText;
    CC_String = LastZoom.LastText;
    UpdateRealParameterReferences();
  }
  LastZoom.LeftFirst = BB;
  LastZoom.LeftLast = CC;
}

namespace {

// The morph ends of aa, bb and cc that the range [bb, cc] gives the tree: a
// film strip morphs aa across the range while bb and cc stay.
struct TreeMorphEnds {
  double A0 = 0, A1 = 0, B0 = 0, B1 = 0, C0 = 0, C1 = 0;
  bool operator==(const TreeMorphEnds&) const = default;
};
TreeMorphEnds EndsOfTheRange() { return TreeMorphEnds{BB, CC, BB, BB, CC, CC}; }
TreeMorphEnds CurrentMorphEnds() { return TreeMorphEnds{AA0, AA1, BB0, BB1, CC0, CC1}; }

// The ends a drawing of the tree last set from its range; none before the
// tree's first drawing after its choice.
std::optional<TreeMorphEnds> gEndsTheTreeSet;

// What every drawing of a tree sets first: the origin in the pane's middle,
// aa at the range's start, and the morph ends from the range while they are
// the ones the tree set last (a range changed since moves them along). Ends
// typed into the morphing dialog, or opened from a file that holds others,
// are the user's and stay.
void TakeTheTreesOriginAndEnds() {
  OX = TreeOX();
  OY = TreeOY();
  AA = BB;
  if (gEndsTheTreeSet && CurrentMorphEnds() != *gEndsTheTreeSet) return;
  const TreeMorphEnds ends = EndsOfTheRange();
  AA0 = ends.A0;
  AA1 = ends.A1;
  BB0 = ends.B0;
  BB1 = ends.B1;
  CC0 = ends.C0;
  CC1 = ends.C1;
  gEndsTheTreeSet = ends;
}

// The cloud's first step for mu from FirstMu to LastMu: 16 rows of
// TResolution columns, and the view that shows them (the scaling, mu per
// abscissa unit, the centre); false (with the message) without memory.
bool StartTheCloud(double FirstMu, double LastMu) {
  if (!CreateFeigenbaum()) return false;
  XScaleFactor = MuScaleFactor(FirstMu, LastMu);
  XCenter = (LastMu + FirstMu) * XScaleFactor * 0.5;
  YCenter = 0.5;
  const double first = FirstMu * XScaleFactor, last = LastMu * XScaleFactor;
  const std::int32_t columns = std::max(TResolution, 0);
  const double Step = columns > 1 ? (last - first) / (columns - 1) : 0.0;
  FractalCurve& cloud = *Feigenbaum;
  const std::int32_t n = FeigenbaumCloudPoints();
  for (std::int32_t K = 1; K <= 16; ++K)
    for (std::int32_t J = 1; J <= columns; ++J) {
      const std::int64_t k = std::int64_t{K - 1} * columns + J;
      if (k > n) break;
      const double height = TheFractal == kCmdFractalsFeigenbaumTree ? K * 0.0625 - 0.015625
                                                                      : (K * 0.0625 - 0.125) * II + HH;
      cloud[static_cast<std::int32_t>(k)] = complex{first + (J - 1) * Step, height};
    }
  return true;
}

}  // namespace

void ForgetTheTreesMorphEnds() { gEndsTheTreeSet.reset(); }

void TakeTheTreesMorphEndsAsOpened() { gEndsTheTreeSet = EndsOfTheRange(); }

void MakeFeigenbaumTreeUndrawn() {
  TakeTheTreesOriginAndEnds();
  if (StartTheCloud(BB, CC))
    for (std::int32_t J = 1; J <= MyRound(EE); ++J) DoOneIteration();
  AA = BB;
}

void ShowMovingFeigenbaum(double FirstMu, double LastMu, bool DrawOnlyOne, std::int32_t TheMicroseconds) {
  TakeTheTreesOriginAndEnds();
  MessageControl = true;
  xGraphPort* const entryPort = XGPort;
  if (!OnScreen()) return;
  RGBColor savedFore, savedBack;
  XGPort->XGetForeAndBackColor(savedFore, savedBack);
  if (!StartTheCloud(FirstMu, LastMu)) return;
  const std::int32_t columns = std::max(TResolution, 0);

  const std::int32_t ee = MyRound(EE), ff = MyRound(FF);
  // The loop counter as the animation leaves it; the single frame leaves it
  // at the column count.
  std::int64_t loopCounter = columns;
  if (DrawOnlyOne) {
    for (int s = 0; s < 3; ++s) DoOneIteration();
    DrawCloud(true);
  } else {
    DrawCloud(true);
    PauseMicro(TheMicroseconds);
    std::int32_t K = 0;
    loopCounter = std::int64_t{ee} + 1;
    for (std::int32_t J = 1; J <= ee; ++J) {
      DoOneIteration();
      const FeigenbaumFrame frame = NextFeigenbaumFrame(J, ee, ff, DeleteIsPressed(), K);
      if (frame.Drawn) {
        DrawCloud(frame.NewScreen);
        if (MessageControl) {
          PrintSpeedUpMessage();
          if (DeleteIsPressed()) {
            EraseSpeedUpMessage();
            if (OnScreen()) CopyScreenToUpdateBits();
            MessageControl = false;
          }
        }
        PauseMicro(TheMicroseconds / std::max(1, J - 20));
        IfSpaceBarIsPressedThenFreezeAction();
      }
      // Escape stops the tree at any delay: one at or below a millisecond
      // (a negative one pauses not at all) must not hold the drawing past it.
      if (UserWantsAbort()) {
        AA = BB;
        EraseSpeedUpMessage();
        if (OnScreen()) CopyScreenToUpdateBits();
        MessageControl = false;
        break;
      }
    }
  }
  if (loopCounter >= std::int64_t{ee} + 1) {
    AA = BB;
    CopyScreenToSecondOffscreenWorld();
    // The update buffer took each frame's dots before its speed-up message
    // was printed: it takes the picture as the window shows it, so that a
    // repaint of the window shows the same.
    if (OnScreen()) CopyScreenToUpdateBits();
    PauseMicro(TheMicroseconds);
    if (OnScreen()) XGPort->XSetForeAndBackColor(savedFore, savedBack);
  }
  // The port the caller drew into (the update buffer of a fast redraw).
  XGPort = entryPort;
}

void ShowLaterIterations(bool WantExtraIterations) {
  if (Feigenbaum == nullptr) return;
  if (WantExtraIterations)
    for (int k = 0; k < 81; ++k) DoOneIteration();
  for (int k = 0; k < 17; ++k) {
    DoOneIteration();
    DrawCloud(k == 0);
  }
  // The user's iteration reads mu as aa, which each step leaves at the
  // range's last column: aa goes back to the start of the range, as the
  // tree's own drawing leaves it (a settings file saved now holds the range's
  // start, as the one saved before).
  AA = BB;
  CopyScreenToSecondOffscreenWorld();
  PauseMicro(DrawingMicrosecondDelay);
}

namespace {

// The first TResL orbits of the density view as single pixels.
void LocalDottedDraw(std::int32_t TResL, bool NewScreen) {
  if (!OnScreen()) return;
  const double ForGraphic = 32000.0 / Graphic_Scale;
  if (NewScreen) ClearGraphicsScreen();
  SetAppropriateForeAndBackColors(XGPort);
  XGPort->XSetPenSize(1, 1);
  for (std::int32_t J = 1; J <= TResL; ++J) {
    double c = IterateYArray[J] - YCenter;
    if (std::isnan(c)) continue;
    c = std::clamp(c, -ForGraphic, ForGraphic);
    PlotXY(IterateXArray[J] - XCenter, c);
  }
  FlushGraphicsWindowBuffer();
}

}  // namespace

void ShowDensityAtAA(double Mu, std::int16_t Selector) {
  if (Selector != 1 && Selector != 2) return;
  std::uint64_t MicroSecs = DensityFrameMicroseconds;
  MessageControl = false;
  CountingArray* counts = MBNewPtrTo<CountingArray>();
  if (counts == nullptr) {
    TellUser(Str255(kFractalMemoryMessage));
    return;
  }
  const double Bottom = DInv(static_cast<std::int16_t>(ScreenHeight - 3)) + YCenter;
  const double Top = DInv(3) + YCenter;
  AA = Mu;
  EXPR_AA = AA;
  const std::int32_t TResLoc = std::clamp<std::int32_t>(
      Selector == 1 ? MyRound(ScreenHeight * 0.25) : ScreenHeight - 1, 0, MaxDensityOrbits);
  for (std::int32_t J = 1; J <= TResLoc; ++J) {
    OnlyArray[J] = 0;
    IterateXArray[J] = BB * XScaleFactor;
    double y = J * (Top - Bottom) / (TResLoc + 1) + Bottom;
    if (Selector == 2)
      for (int s = 0; s < 21; ++s) y = LogisticMap(AA, y);
    IterateYArray[J] = y;
  }
  DotSize = std::max<std::int32_t>(1, DotSize);
  if (Selector == 1) LocalDottedDraw(TResLoc, true);
  const std::int32_t steps = 512 * Selector * Selector * Selector;
  const std::int32_t bins = std::min<std::int32_t>(ScreenHeight - 1, MaxDensityOrbits);
  do {
    for (std::int32_t step = 1; step <= steps; ++step) {
      for (std::int32_t J = 1; J <= TResLoc; ++J) {
        const double y = LogisticMap(AA, IterateYArray[J]);
        IterateYArray[J] = y;
        const double bin = TResLoc * (y - Bottom) / (Top - Bottom);
        if (!std::isnan(bin)) {
          const std::int16_t b = MyRound16(bin);
          if (b > 0 && b <= bins) ++OnlyArray[b];
        }
        IterateXArray[J] += (CC - BB) * XScaleFactor * 0.001953125;
      }
      if (Selector == 1) {
        LocalDottedDraw(TResLoc, false);
        if (OnScreen()) {
          XGPort->XSetForeColor(GrayColors[6]);
          VerticalLineAt(AA * XScaleFactor - XCenter);
        }
      } else if (step % 200 == 0) {
        CopySecondOffscreenWorldToScreen();
        if (OnScreen()) {
          XGPort->XSetForeColor(GrayColors[6]);
          VerticalLineAt(AA * XScaleFactor - XCenter);
          std::int32_t MC = 0;
          for (std::int32_t J = 1; J <= TResLoc; ++J) MC = std::max(MC, OnlyArray[J]);
          // Without a value inside the window there is nothing to scale.
          if (MC > 0) {
            for (std::int32_t J = 1; J <= TResLoc; ++J)
              (*counts)[J] = MyRound(ScreenWidth * static_cast<double>(OnlyArray[J]) / MC * 0.98);
            XGPort->XSetForeColor(TheBackground == WhiteBackground ? MyLightBlue : GrayColors[3]);
            GraphCountingArray(counts, 2, static_cast<std::int16_t>(TResLoc));
          }
          FlushGraphicsWindowBuffer();
        }
        if (UserWantsAbort()) MicroSecs = 0;
        if (MicroSecs > 0) MicroPause(MicroSecs);
      }
    }
    if (OnScreen()) CopyScreenToUpdateBits();
  } while (DeleteIsPressed() && DeleteKeyIsHeld());
  MBDisposePtr(counts);
}
