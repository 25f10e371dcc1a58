// The rolling circle of the spherical cycloid and the projections of the
// current curve on its osculating, normal and rectifying planes.
#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/DottedHelpers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDecorations.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Draws two kinds of animation over a curve that is already sampled. For the spherical cycloid,
// RollingCircleAt computes the geometry of a step, DrawStickAndRollingCircleAtT draws it and
// LetTheCircleRole runs through the steps. For the frame planes, ShowCurveProjections projects the
// samples near a moving point and shows them frame by frame. Both keep a background in the first
// offscreen world and copy it back before drawing a frame. They share DotSize, the pen and the
// current graphics world, so the order of switching worlds, drawing and copying matters.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;

void Colour(const RGBColor& c) {
  // In anaglyph stereo the colour in force is left alone, because there colour separates the two
  // eyes' images.
  if (!WantsAnaglyphStereo) XGPort->XSetForeColor(c);
}
void SetDecoPen(std::int32_t size) {
  // Clamped before narrowing, so a large size cannot wrap around in 16 bits.
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, 1, 64));
  XGPort->XSetPenSize(s, s);
}
vector Normalized(vector v) {
  WhenPossibleNormalize(v);
  return v;
}
// Lines to the normalised i/n Q + (1 - i/n) P, i = 1 .. n: an arc on the sphere.
void ArcTo(const vector& P, const vector& Q, int n) {
  // Starts at i = 1, so the pen must already be at P. Equal steps along the chord are pushed out
  // to the sphere, which makes the steps along the arc slightly unequal.
  for (int i = 1; i <= n; ++i) LineToPoint3D(Normalized(ConvexCombination(static_cast<double>(i) / n, Q, P)));
}

}  // namespace

// Geometry at step k of TResolution, using the same angles as SphericalCycloidXYZCoord. P1 is the
// point of contact on the road circle, P2 the centre of the rolling circle and Q the drawing
// point. k = TResolution gives t = 2 pi.
RollingCircleGeometry RollingCircleAt(std::int32_t k) {
  RollingCircleGeometry g;
  const std::int32_t n = std::max<std::int32_t>(TResolution, 1);
  const double road = AA * kPi, sgn = Sgn(EE);
  g.t = kTwoPi * k / n;
  g.beta = ArcSin(std::sin(road) / std::fabs(EE));
  g.psi = (EE + 1) * g.t + (EE < 0 ? kPi : 0.0);
  g.P1 = GeographicCoordinates(road, g.t);
  g.P2 = GeographicCoordinates(road + sgn * g.beta, g.t);
  // The axis halfway between the pole and P2: reflecting in it carries a circle around the pole
  // onto the rolling circle around P2.
  g.E = GeographicCoordinates((sgn * g.beta + road) / 2, g.t);
  g.Q = ReflectionInAxis(g.E, GeographicCoordinates(BB * g.beta, g.psi));
  g.base1 = g.P2;
  const vector d = VectorDiffFcn(g.Q, g.P2);
  // Removing the part along P2 leaves the direction from the centre to Q, so the base turns with
  // the rolling circle.
  g.base2 = Normalized(VectorDiffFcn(d, ScalarTimesVector(DotProd(d, g.P2), g.P2)));
  g.base3 = CrossFcn(g.base1, g.base2);
  // P1 turned a quarter turn about Q, with S opposite it. The arc from R to S passes through Q at
  // right angles to the arc from P1 to Q, which is the direction of the cycloid there, since the
  // circle turns about P1 at that moment.
  g.R = RotationAroundAxis(g.Q, g.P1, kHalfPi);
  g.S = ReflectionInAxis(g.Q, g.R);
  return g;
}

void DrawRoadCircle4Cycloid() {
  const std::int32_t n = std::max<std::int32_t>(TResolution, 1);
  MoveToPoint3D(GeographicCoordinates(AA * kPi, 0));
  for (std::int32_t i = 1; i <= n; ++i) LineToPoint3D(GeographicCoordinates(AA * kPi, kTwoPi * i / n));
}

void DrawStickAndRollingCircleAtT(std::int32_t k, vector& base1, vector& base2, vector& base3) {
  const std::int32_t g = MyRound(GG);
  UsingStereoWhenAppropriate([&] {
    if (!WantsAnaglyphStereo) SetAppropriateForeAndBackColors(XGPort);
    const RollingCircleGeometry c = RollingCircleAt(k);
    // Skipped at the first step. The sphere created at the end of a step has its base from that
    // step, so the drawing has to come before the creation.
    if (k > 1) DrawEarlierSphere(g);
    base1 = c.base1;
    base2 = c.base2;
    base3 = c.base3;
    SetDecoPen(DotSize);
    Colour(MyRed);
    MoveToPoint3D(c.P2);
    ArcTo(c.P2, c.Q, 8);
    const bool stereo = WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
    // The axis through the contact point is left out for display style 1 without stereo.
    if (!(DisplayStyle == 1 && !stereo)) {
      Colour(MyDarkGreen);
      MoveToPoint3D(ScalarTimesVector(-1.3, c.P1));
      LineToPoint3D(vector{0, 0, 0});
      DrawPixelCircle(6);
      MoveToPoint3D(vector{0, 0, 0});
      LineToPoint3D(ScalarTimesVector(1.3, c.P1));
    }
    Colour(BlueYellow());
    MoveToPoint3D(c.P1);
    ArcTo(c.P1, c.Q, 8);
    MoveToPoint3D(c.R);
    ArcTo(c.R, c.S, 16);
    SetDecoPen(DotSize);
    Colour(MyRed);
    const std::int32_t n = std::max<std::int32_t>(TResolution, 2);
    // The rim starts at the marked angle psi and has radius beta, whatever bb is; it passes
    // through Q when bb = 1. Steps of two close it when TResolution is even.
    MoveToPoint3D(ReflectionInAxis(c.E, GeographicCoordinates(c.beta, c.psi)));
    for (std::int32_t i = 2; i <= n; i += 2)
      LineToPoint3D(ReflectionInAxis(c.E, GeographicCoordinates(c.beta, c.psi + kTwoPi * i / n)));
    FlushGraphicsWindowBuffer();
    XGPort->XSetPenSize(1, 1);
    CreateRandomSphereWithBase(vector{0, 0, 0}, c.base1, c.base2, c.base3, 1.0, g);
  });
}

void LetTheCircleRole(std::int32_t k, bool onlyOne) {
  // Thickens the pen for the drawing and is undone at the end. The recursive call below adds one
  // more and takes it off again.
  DotSize = DotSize + 1;
  vector b1, b2, b3;
  if (onlyOne) {
    DrawStickAndRollingCircleAtT(k, b1, b2, b3);
  } else {
    // Saves the present picture as the background that is restored before a step is drawn.
    CopyScreenToFirstOffscreenWorld();
    std::int32_t i = 1;
    if (DisplayStyle == 1) {
      while (i < TResolution - 8) {
        CopyFirstOffscreenWorldToScreen();
        DrawStickAndRollingCircleAtT(i, b1, b2, b3);
        // Raising i ends the loop but still lets the method run to its end, so DotSize gets its
        // old value back.
        if (UserWantsAbort()) i = TResolution;
        MicroPause(8000);
        ++i;
      }
    } else {
      SetGWorldUpdateWorld();
      while (i < TResolution - 4) {
        // Advances before drawing: with TResolution = 100 the steps drawn are 3, 5, up to 97.
        i += 2;
        CopyFirstOffscreenWorldToUpdateBits();
        LetTheCircleRole(i, true);
        if (UserWantsAbort()) i = TResolution;
        CopyUpdateBitsToScreen();
        MicroPause(10000);
      }
      SetGWorldOnScreenWorld();
    }
  }
  DotSize = DotSize - 1;
}

// ---------------------------------------------------------------------------
// Projections on the frame planes

void CurveProjectionSamples(std::int32_t k, bool single, std::int32_t& first, std::int32_t& last) {
  const std::int32_t n = TResolution;
  // A single picture at k = 20 takes samples 6 to 35, and an animation frame 5 to 35. Near the
  // start the range is cut at 1 and near the end at TResolution.
  first = single ? k + std::max<std::int32_t>(-14, 1 - k) : k - 15;
  last = std::min<std::int32_t>(k + 15, n);
  first = std::max<std::int32_t>(first, 1);
}

namespace {

CurveProjectionFrameObserver gProjectionFrameObserver = nullptr;

struct Frame {
  vector P, T, N1, N2;
};

Frame FrameAt(std::int32_t k) {
  const std::int32_t i = std::clamp<std::int32_t>(k, 1, MaxCurveRes);
  return Frame{(*MySpaceCurve)[i], (*TangentField)[i], (*FirstNormalField)[i], (*SecondNormalField)[i]};
}

// The projection of X on plane 0 (osculating), 1 (normal) or 2 (rectifying).
vector Project(const Frame& f, const vector& X, int plane) {
  const vector D = VectorDiffFcn(X, f.P);
  // The normal of the plane is the frame vector that does not lie in it. It must have unit length
  // for the subtraction below to give the projection.
  const vector& n = plane == 0 ? f.N2 : (plane == 1 ? f.T : f.N1);
  return VectorSumFcn(f.P, VectorDiffFcn(D, ScalarTimesVector(DotProd(D, n), n)));
}

void DrawSquare(const Frame& f, int plane, double s) {
  const vector& U = plane == 0 ? f.T : (plane == 1 ? f.N1 : f.N2);
  const vector& V = plane == 0 ? f.N1 : (plane == 1 ? f.N2 : f.T);
  // Corners at the point plus or minus s along U and V, giving a square of side 2s centred on the
  // curve point.
  const vector C1 = LinearTripleCombination(1, s, s, f.P, U, V);
  const vector C2 = VectorDiffFcn(C1, ScalarTimesVector(2 * s, U));
  const vector C3 = VectorDiffFcn(C2, ScalarTimesVector(2 * s, V));
  const vector C4 = VectorSumFcn(C3, ScalarTimesVector(2 * s, U));
  MoveToPoint3D(C1);
  LineToPoint3D(C2);
  LineToPoint3D(C3);
  LineToPoint3D(C4);
  LineToPoint3D(C1);
}

void DrawTheProjectionsAt(std::int16_t plane, std::int32_t k, bool single, double s) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  SetDecoPen(DotSize);
  const Frame f = FrameAt(k);
  const bool all = plane == 3;
  // Values 0 to 2 choose one plane and 3 draws the three together; other values draw nothing.
  if (plane >= 0 && plane <= 3) {
    for (int p = 0; p <= 2; ++p)
      if (all || p == plane) DrawSquare(f, p, s);
    SetDecoPen(WantsAnaglyphStereo ? DotSize + 2 : DotSize + 1);
    Colour(MyBlue);
    std::int32_t first, last;
    CurveProjectionSamples(k, single, first, last);
    // The osculating plane comes last, so its projection lies on top where the three overlap.
    for (int p : {1, 2, 0}) {
      if (!all && p != plane) continue;
      MoveToPoint3D(Project(f, (*MySpaceCurve)[first], p));
      for (std::int32_t i = first + 1; i <= last; ++i) LineToPoint3D(Project(f, (*MySpaceCurve)[i], p));
    }
  }
  SetDecoPen(DotSize);
  XGPort->XSetForeAndBackColor(fore, back);
}

void DrawDottedSpaceCurve() {
  SetDecoPen(DotSize + 1);
  for (std::int32_t i = 1; i <= TResolution; ++i) {
    // A line back to its own start leaves one dot of the pen's size.
    MoveToPoint3D((*MySpaceCurve)[i]);
    LineToPoint3D((*MySpaceCurve)[i]);
  }
  SetDecoPen(DotSize);
}

}  // namespace

void SetCurveProjectionFrameObserverForTesting(CurveProjectionFrameObserver observer) {
  gProjectionFrameObserver = observer;
}

void ShowCurveProjections(std::int16_t theProjectionPlane, std::int32_t chooseSingle) {
  // Widened to 64 bits before the factor 5, so a long delay cannot overflow. A negative delay
  // counts as 0.
  const std::uint64_t delay = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)) *
                              (WantsSlowMotionRendering ? 5 : 1);
  if (TheSpaceCurveType != ParametricSpaceCurveType || !AnObjectExists || WantsTangentDevelopableDisplay ||
      WantsTubeDisplay)
    return;
  // Has to come before the test below, which reads the validity of the curve just prepared.
  PrepareToDrawSpaceCurve();
  if (!MyCurveIsValid) return;
  const std::int16_t keptFrameType = FrameType;
  // The projections are shown with frame type 10 in place of 20. Changing the type is not enough:
  // the normal fields are stored arrays that FrameAt reads, so they are computed again.
  if (FrameType == 20) {
    FrameType = 10;
    CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  }
  // Dividing by the scale factor offsets the zoom; a factor of 0 falls back to hh itself.
  const double s = CurrentScaleFactor != 0 ? HH / CurrentScaleFactor : HH;
  // The dotted curve is drawn once here and then copied behind the frames, which saves drawing it
  // again for them.
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  UsingStereoWhenAppropriate([] { DrawDottedSpaceCurve(); });
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  const std::int32_t n = TResolution;
  if (chooseSingle >= 1) {
    const std::int32_t k = std::min<std::int32_t>(chooseSingle, n);
    // Skips a sample that has fewer than 15 others on both sides, which needs a curve of fewer
    // than 30 samples: with n = 20, k = 10 is skipped, but with n = 40 it is drawn.
    if (!(k <= 15 && k > n - 15)) {
      CopyFirstOffscreenWorldToUpdateBits();
      UsingStereoWhenAppropriate([&] { DrawTheProjectionsAt(theProjectionPlane, k, true, s); });
      CopyUpdateBitsToScreen();
      SetGWorldUpdateWorld();
      if (gProjectionFrameObserver != nullptr) gProjectionFrameObserver(k);
    }
    return;
  }
  // The frames are the samples 16 .. TResolution - 16; a curve of fewer than
  // 32 samples has none.
  for (std::int32_t i = 16; i < n - 15;) {
    // Taken before the drawing, so the time spent drawing counts towards the delay.
    const std::uint64_t t0 = MBMicroseconds();
    CopyFirstOffscreenWorldToUpdateBits();
    UsingStereoWhenAppropriate([&] { DrawTheProjectionsAt(theProjectionPlane, i, false, s); });
    CopyUpdateBitsToScreen();
    SetGWorldUpdateWorld();
    if (gProjectionFrameObserver != nullptr) gProjectionFrameObserver(i);
    ++i;
    // The frame's delay: Delete, Escape, the other abort keys or a click end it.
    do {
      IfSpaceBarIsPressedThenFreezeAction();
    } while (MBMicroseconds() - t0 <= delay && !DeleteIsPressed() && !UserWantsAbort());
    if (UserWantsAbort()) break;
  }
  // The type and its stored normal fields go back together, before the curve is drawn once more.
  if (keptFrameType == 20) {
    FrameType = 20;
    CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  }
  // The final picture is built in the update world and reaches the screen in one copy, after the
  // screen has become the current world again.
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawProjectedSpaceCurve(10);
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  CopyUpdateBitsToScreen();
}
