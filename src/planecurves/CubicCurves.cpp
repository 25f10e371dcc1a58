// Cubic curves, the group law on the elliptic cubic and the addition and
// create-demonstrations (see CubicCurves.h).
#include "planecurves/CubicCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/ScaleArithmetic.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
// The pen is lifted where the L1 step between neighbouring points reaches this.
constexpr double kBranchJump = 20.0;

// Callers pass DotSize plus 1 or 2, so the sum is held within 16 bits here instead of wrapping to
// a negative size.
void PenSize(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

void Fore(const RGBColor& c) { XGPort->XSetForeColor(c); }

// The port's colours, given back when the demonstration ends.
struct SavedColours {
  // There is no destructor to do the restoring, so every way out of a demonstration, early returns
  // included, must call Restore itself.
  RGBColor Fore, Back;
  SavedColours() { XGPort->XGetForeAndBackColor(Fore, Back); }
  void Restore() const { XGPort->XSetForeAndBackColor(Fore, Back); }
};

void Label(const char* text) { XGPort->XDrawString(std::string_view(text)); }

// The group law's labels in one lettering of their own while one lives: the
// port's lettering is whatever the toolbar, a film's playback or a status
// line last wrote with, and labels that took it would change with what was
// shown before. The port's lettering is given back.
class LabelLettering {
 public:
  LabelLettering()
      : font_(XGPort->XGetTextFontStr()),
        size_(XGPort->XGetTextSize()),
        mode_(XGPort->XGetTextMode()),
        face_(XGPort->XGetTextFace()) {
    XGPort->XSetTextFontStr(Str255("Times"));
    XGPort->XSetTextSize(12);
    XGPort->XSetTextFace(1);
    XGPort->XSetTextMode(srcOr);
  }
  ~LabelLettering() {
    XGPort->XSetTextFontStr(font_);
    XGPort->XSetTextSize(size_);
    XGPort->XSetTextFace(face_);
    XGPort->XSetTextMode(mode_);
  }
  // A copy would write the saved lettering back a second time when it died, so copying is ruled
  // out.
  LabelLettering(const LabelLettering&) = delete;
  LabelLettering& operator=(const LabelLettering&) = delete;

 private:
  Str255 font_;
  std::int16_t size_, mode_;
  StyleByte face_;
};

// A value that runs from End (frame 0) to Start (frame L) over the frames.
double Interpolated(std::int32_t L, std::int32_t Frame, double Start, double End) {
  // L must not be 0; callers raise it to at least 1. With L = 4, Frame = 1, Start = 8 and End = 0
  // the result is (3 * 0 + 1 * 8) / 4 = 2.
  return ((L - Frame) * End + Frame * Start) / L;
}

double Sign(double d) { return static_cast<double>((d > 0) - (d < 0)); }

}  // namespace

// ---------------------------------------------------------------------------
// Implicit functions and parametrisations

double NodalCubicImplicitPlaneCurveFunction(double x, double y) { return y * y - x * x * (1 - x); }

// The CuspidalCubic parametrization below satisfies this equation only for BB = 0: both 27 AA y^2
// and 4 x^3 then equal 27 T^6 / (16 AA^3).
double CuspidalCubicImplicitPlaneCurveFunction(double x, double y) {
  return 27 * AA * y * y - 4 * x * x * (x + BB);
}

double RationalCubicAsGraphIImplicitPlaneCurveFunction(double x, double y) {
  const double ax = AA * x;
  return (1 + ax * ax) * y - 2 * ax;
}

// With the denominator multiplied out the function stays finite at x = 1/AA and x = -1/AA, where
// the graph y = 2 AA x / (1 - (AA x)^2) has its poles.
double RationalCubicAsGraphIIImplicitPlaneCurveFunction(double x, double y) {
  const double ax = AA * x;
  return (1 - ax * ax) * y - 2 * ax;
}

double EllipticCubicImplicitPlaneCurveFunction(double x, double y) { return (x + 1 / x) - AA * (y - 1 / y); }

Point2D CurveParameterizationOf(std::int16_t TheCurve, double T, std::int16_t Branch) {
  switch (TheCurve) {
    case CuspidalCubic:
      return Point2D{3 * T * T / (4 * AA), -T * T * T / (4 * AA * AA)};
    case Parabola:
      // This is the parabola of ParabolaXYCoord moved left by 2 AA, so the two must not be mixed
      // in one construction.
      return Point2D{T * T / (4 * AA) - 2 * AA, T};
    case CubicPolynomialGraph:
      return Point2D{T, AA * T + T * T * T};
    case RationalCubicGraphI:
      return Point2D{std::tan(T / 2) / AA, std::sin(T)};
    case RationalCubicAsGraphII:
      // tanh stays between -1 and 1, so this reaches only the middle piece of the graph, between
      // the two poles. The outer pieces come from the implicit function.
      return Point2D{std::tanh(T / 2) / AA, std::sinh(T)};
    case EllipticCubic: {
      if (Branch != 1 && Branch != 2) return Point2D{0, 0};
      const double x = T;
      // As x goes to 0 the branch 1 root also goes to 0, so the origin, the zero of the group law,
      // fills the gap there without a jump.
      if (x == 0) return Point2D{0, 0};
      // y - 1/y = 2d: branch 1 takes the root of modulus below 1, branch 2 the other.
      const double d = (1 / x + x) / (2 * AA);
      const double root = Sign(d) * std::sqrt(d * d + 1);
      // The two roots multiply to -1. With AA = 1 and x = 1, d is 1 and root is 1.414, which gives
      // y = -0.414 on branch 1 and 2.414 on branch 2.
      return Point2D{x, (Branch == 1) ? d - root : d + root};
    }
    default:
      return Point2D{0, 0};
  }
}

void DrawCurveUsingParametricRepresentation(std::int16_t TheCurve, std::int16_t Branch) {
  const double dt = (TMax - TMin) / TResolution;
  double t = TMin;
  Point2D previous = CurveParameterizationOf(TheCurve, t, Branch);
  MoveToPoint2D(previous);
  for (std::int32_t k = 2; k <= TResolution; ++k) {
    t = t + dt;
    const Point2D p = CurveParameterizationOf(TheCurve, t, Branch);
    // "Below the threshold" is asked so that a NaN step moves too.
    if (std::fabs(p.X - previous.X) + std::fabs(p.Y - previous.Y) < kBranchJump) {
      LineToPoint2D(p);
    } else {
      MoveToPoint2D(p);
    }
    // The previous point moves on even when nothing was drawn, so a jump is measured between
    // neighbours. After a NaN point the next step is NaN as well, and drawing resumes only between
    // two finite neighbours.
    previous = p;
  }
}

// ---------------------------------------------------------------------------
// The group law

Point2D EllipticCubicMinus(const Point2D& P) { return Point2D{-P.X, -P.Y}; }

// Near the origin this almost doubles the coordinates: with AA = 1, (0.1, -0.0981) becomes
// (0.2059, -0.1904), again on the curve. The result is not finite where x or y is 1 or -1.
Point2D EllipticCubicDouble(const Point2D& P) {
  const double x = P.X, y = P.Y;
  return Point2D{2 * x * (y * y + 1) / ((x * x - 1) * (y * y - 1)), -2 * y * (x * x - 1) / ((y * y + 1) * (x * x + 1))};
}

Point2D EllipticCubicSum(const Point2D& P1, const Point2D& P2) {
  const double x1 = P1.X, y1 = P1.Y, x2 = P2.X, y2 = P2.Y;
  // For equal points the first quotient below would be 0/0, so the tangent case goes to the
  // doubling formula. The origin needs no case of its own: with P2 = (0, 0) the formulas reduce to
  // P1.
  if (x1 == x2 && y1 == y2) return EllipticCubicDouble(P1);
  return Point2D{((y1 + y2) / (y1 - y2)) * ((x1 - x2) / (x1 * x2 + 1)),
                 ((y1 + y2) / (y1 * y2 + 1)) * ((1 - x1 * x2) / (x1 * x2 + 1))};
}

Point2D EllipticCubicDifference(const Point2D& P1, const Point2D& P2) {
  const double x1 = P1.X, y1 = P1.Y, x2 = P2.X, y2 = P2.Y;
  // This is EllipticCubicSum with both signs of P2 turned, so its equal-points case becomes P1 =
  // -P2, where the difference is twice P1.
  if (x1 == -x2 && y1 == -y2) return EllipticCubicDouble(P1);
  return Point2D{((x1 + x2) / (1 - x1 * x2)) * ((y1 - y2) / (y1 + y2)),
                 ((1 + x1 * x2) / (1 - x1 * x2)) * ((y1 - y2) / (1 - y1 * y2))};
}

Point2D EllipticCubicKTimes(const Point2D& P, std::int16_t K) {
  if (K == 0) return Point2D{0, 0};
  if (K == 1) return P;
  if (K == 2) return EllipticCubicDouble(P);
  Point2D R = P;
  // K = 3 takes two additions: the first meets R equal to P and so doubles it, the second adds P.
  // K = -1 takes none and just negates P.
  const int repeats = std::abs(static_cast<int>(K)) - 1;
  for (int k = 1; k <= repeats; ++k) R = EllipticCubicSum(R, P);
  return (K > 0) ? R : EllipticCubicMinus(R);
}

// Both sides of the curve equation change sign, so the image is on the curve, and applying the map
// twice gives the point back. With AA = 5/3, (2, -0.5) goes to (-0.5, 0.5). The branch is kept,
// and the origin has no finite image.
Point2D EllipticCubicSumWithFirst2DivisionPointOf(const Point2D& PointOnCurve) {
  return Point2D{-1 / PointOnCurve.X, -PointOnCurve.Y};
}

// This also changes the sign of both sides of the equation and undoes itself, but 1/y carries a
// point from one branch to the other: with AA = 5/3, (2, -0.5) goes to (-2, -2).
Point2D EllipticCubicSumWithSecond2DivisionPointOf(const Point2D& PointOnCurve) {
  return Point2D{-PointOnCurve.X, 1 / PointOnCurve.Y};
}

double GeneratorXValue(std::int16_t N) {
  static constexpr double kGenerator[16] = {-0.1334, -0.1252, -0.1179, -0.1115, -0.1057, -0.1004, -0.0957, -0.0914,
                                            -0.0874, -0.0838, -0.0805, -0.0774, -0.0746, -0.0719, -0.0694, -0.0671};
  // The table has one entry for each half order from 15 to 30. MaxGroupHalfOrder must not exceed
  // 30, or the clamp would let N index past the last entry.
  return kGenerator[std::clamp<int>(N, 15, MaxGroupHalfOrder) - 15];
}

// Only x is stored; y is recomputed on branch 1 with the present AA.
// DrawEllipticCubicCurveAndDiscreteSubgroup must therefore have filled the table for the same AA
// and half order. Index 0 and indices beyond N in either direction give the origin.
Point2D GroupElement(std::int16_t I) {
  const std::int16_t N = GroupHalfOrder;
  if (I >= 1 && I <= N) return CurveParameterizationOf(EllipticCubic, GroupElementXValue[I], 1);
  if (I <= -1 && I >= -N) return EllipticCubicMinus(CurveParameterizationOf(EllipticCubic, GroupElementXValue[-I], 1));
  return Point2D{0, 0};
}

// The base element lies on branch 1 and the map swaps branches, so coset elements lie on branch 2.
// Index 0 has no finite coset point, because the origin's y would be inverted.
Point2D CosetElement(std::int16_t I) { return EllipticCubicSumWithSecond2DivisionPointOf(GroupElement(I)); }

namespace {

// A blue square dot of pen size DotSize + 2 at Q.
void ShowGroupPoint(const Point2D& Q) {
  PenSize(DotSize + 2);
  Fore(MyBlue);
  MoveToPoint2D(Q);
  XGPort->XMove(0, -1);
  XGPort->XLine(0, 0);
  Fore(MyBlack);
  PenSize(DotSize);
}

void ShowWithAssociatedPoints(const Point2D& P) {
  ShowGroupPoint(P);
  ShowGroupPoint(EllipticCubicMinus(P));
  const Point2D PT2 = EllipticCubicSumWithSecond2DivisionPointOf(P);
  ShowGroupPoint(PT2);
  ShowGroupPoint(EllipticCubicMinus(PT2));
}

}  // namespace

void DrawEllipticCubicCurveAndDiscreteSubgroup() {
  // The rounded and limited value is written back to HH, so 40.2 becomes 30 for everything that
  // reads HH afterwards.
  HH = std::max(15, std::min(30, MyRound(HH)));
  GroupHalfOrder = static_cast<std::int16_t>(MyRound(HH));
  const std::int16_t N = GroupHalfOrder;
  DrawCurveUsingParametricRepresentation(EllipticCubic, 1);
  DrawCurveUsingParametricRepresentation(EllipticCubic, 2);
  const Point2D G = CurveParameterizationOf(EllipticCubic, GeneratorXValue(N), 1);
  Point2D P{0, 0};
  GroupElementXValue[0] = 0;
  // The origin is shown alone, since its partner under the second 2-division point is not finite.
  ShowGroupPoint(P);
  P = G;
  GroupElementXValue[1] = G.X;
  ShowWithAssociatedPoints(P);
  P = EllipticCubicDouble(P);
  GroupElementXValue[2] = P.X;
  ShowWithAssociatedPoints(P);
  // Multiples are stored and shown up to two thirds of N: 10 for N = 15, 13 for N = 20, 20 for N =
  // 30. Code that calls GroupElement after this must keep its index within that range; 10 is valid
  // for every N.
  const std::int32_t last = MyRound(2.0 * N / 3);
  for (std::int32_t i = 3; i <= last; ++i) {
    P = EllipticCubicSum(P, G);
    GroupElementXValue[i] = P.X;
    ShowWithAssociatedPoints(P);
  }
}

// ---------------------------------------------------------------------------
// The rational cubic graphs 2533 and 2534

namespace {

// P + T, T the 2-division point of the current rational graph.
Point2D SumWith2DivisionPointOf(const Point2D& P) {
  // With u = AA x the map sends u to -1/u on the first graph and to 1/u on the second, and in both
  // cases y = 2u / (1 + u^2) or 2u / (1 - u^2) changes sign. A point with x = 0 has no finite
  // image.
  const double s = (ThePlaneCurve == RationalCubicGraphI) ? -1.0 : 1.0;
  return Point2D{s / (AA * AA * P.X), -P.Y};
}

void RationalGraphFrame(double T1) {
  ClearGraphicsScreen();
  // The axes in the pen of the background, not in the curve's colour that
  // the curve drawn before (the frame before, or the curve the open draws
  // first) leaves.
  SetAppropriateForeAndBackColors(XGPort);
  if (VisibleAxes) DrawAxes();
  ShowAdditionOnRationalCubicAsGraph(T1);
  // The implicit function draws all pieces of the graph. The points shifted by T can lie on the
  // outer pieces of the second graph, which its parametrization does not reach.
  CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, FF);
}

}  // namespace

void ShowAdditionOnRationalCubicAsGraph(double T1) {
  // The three parameters sum to 0, which puts P1, P2 and P3 on one line. T2 stays at pi/6 while T1
  // moves from frame to frame.
  const double T2 = 0.5235987755983, T3 = -(T1 + T2);
  const Point2D P1 = CurveParameterizationOf(ThePlaneCurve, T1, 1);
  const Point2D P2 = CurveParameterizationOf(ThePlaneCurve, T2, 1);
  const Point2D P3 = CurveParameterizationOf(ThePlaneCurve, T3, 1);
  const Point2D P1T = SumWith2DivisionPointOf(P1), P2T = SumWith2DivisionPointOf(P2),
                P3T = SumWith2DivisionPointOf(P3);
  const LabelLettering lettering;
  Fore(MyRed);
  MoveToPoint2D(P1);
  Label("P1");
  // Drawing the label carries the pen to the end of the text, so the pen is set back on the point
  // before each line that starts there.
  MoveToPoint2D(P1);
  LineToPoint2D(P2);
  Label("P2");
  MoveToPoint2D(P2);
  LineToPoint2D(P3);
  Label("P3 := -(P1 + P2)");
  Fore(MyGreen);
  // Each of the four lines joins three points whose group sum is 0. The red one has no shifted
  // point; the others have two each, and T + T = 0 cancels the shifts: here (P2 + T) + (P1 + T) +
  // P3.
  MoveToPoint2D(P2T);
  Label("P2 + T");
  MoveToPoint2D(P2T);
  LineToPoint2D(P1T);
  Label("P1 + T");
  MoveToPoint2D(P1T);
  LineToPoint2D(P3);
  Fore(MyBlue);
  MoveToPoint2D(P2T);
  LineToPoint2D(P3T);
  Fore(MyGreen);
  Label("P3 + T");
  MoveToPoint2D(P3T);
  Fore(MyBlue);
  LineToPoint2D(P1);
  Fore(MyMagenta);
  MoveToPoint2D(P3T);
  LineToPoint2D(P2);
  LineToPoint2D(P1T);
}

void PostProcessRationalCubicGraphs() {
  // The points are computed on the level 0 curve, so on another level they would lie beside the
  // curve that is drawn.
  if (FF != 0) return;
  SetGWorldOnScreenWorld();
  const SavedColours colours;
  PenSize(DotSize);
  // T1 starts at -3 pi/4 and grows by pi/80 a frame, reaching -9 pi/16 in the sixteenth.
  constexpr double kFirst = -2.35619449019235, kStep = 0.0392699081698725;
  for (int i = 0; i <= 15 && !DecorationShowsItsLastFrame; ++i) {
    RationalGraphFrame(kFirst + i * kStep);
    FlushGraphicsWindowBuffer();
    MicroPause(300000);
    if (UserWantsAbort()) break;
  }
  // The picture left standing is the first frame again, whether the run finished, was stopped or
  // was skipped for the last frame.
  RationalGraphFrame(kFirst);
  PenSize(1);
  colours.Restore();
}

void ShowAdditionOnRationalCubicGraphAndFolium() {
  const double savedAA = AA;
  const std::int32_t savedScale = Graphic_Scale;
  SetGWorldOnScreenWorld();
  const SavedColours colours;
  SetAppropriateForeAndBackColors(XGPort);
  Graphic_Scale = DoubledScale(savedScale);
  ClearGraphicsScreen();
  PenSize(DotSize + 1);
  DrawTheParametricCurve();
  PenSize(DotSize);
  if (VisibleAxes) DrawAxes();
  DrawDottedUnitCircle(0, kTwoPi, 1);
  // The curve, axes and unit circle do not change during the run, so they are drawn once and
  // copied back at the start of each frame.
  CopyScreenToFirstOffscreenWorld();
  // A strip length below 1 would never reach a turning frame.
  const std::int32_t L = std::max<std::int32_t>(MorphingStripLength, 1);
  std::int32_t f = 1, d = 1, b = 0;
  do {
    ClearGraphicsScreen();
    CopyFirstOffscreenWorldToScreen();
    // Frame 0 stands for CC1 and DD1, frame L for CC0 and DD0.
    const double t1 = Interpolated(L, f, CC0, CC1), t2 = Interpolated(L, f, DD0, DD1);
    const Point2D P1 = XYCoord(t1), P2 = XYCoord(t2), P3 = XYCoord(-t1 - t2);
    PenSize(DotSize + 1);
    Fore(MyMagenta);
    MoveToPoint2D(P3);
    LineToPoint2D(P1);
    LineToPoint2D(P2);
    Fore(MyRed);
    MoveToPoint2D(P1);
    // The segment ties P1 to the point of the unit circle at angle t1, so that adding curve points
    // can be read as adding angles.
    LineToXY(std::cos(t1), std::sin(t1));
    PenSize(DotSize);
    LineToXY(0, 0);
    PenSize(DotSize + 1);
    // The four arcs add the angles in both orders. At factor 1 red runs from 0 to t1 and green on
    // to t1 + t2; at 0.97 green runs from 0 to t2 and red on to t1 + t2. The differing factors
    // keep the two paths apart.
    DrawDottedUnitCircle(0, t1, 1);
    DrawDottedUnitCircle(t2, t1 + t2, 0.97);
    Fore(MyGreen);
    DrawDottedUnitCircle(0, t2, 0.97);
    DrawDottedUnitCircle(t1, t1 + t2, 1);
    MoveToPoint2D(P2);
    LineToXY(std::cos(t2), std::sin(t2));
    PenSize(DotSize);
    LineToXY(0, 0);
    PenSize(DotSize + 1);
    Fore(BlueYellow());
    MoveToPoint2D(P3);
    // P3 has the parameter -(t1 + t2), so its angle point is the mirror image of the sum. The
    // vertical segment that follows leads from it to the sum itself.
    LineToXY(std::cos(t1 + t2), -std::sin(t1 + t2));
    LineToXY(std::cos(t1 + t2), std::sin(t1 + t2));
    PenSize(DotSize);
    LineToXY(0, 0);
    PenSize(DotSize + 1);
    DrawDottedUnitCircle(0, t1 + t2, 1.03);
    FlushGraphicsWindowBuffer();
    Pause(20);
    AdvanceSwingingFrame(f, d, b, L);
    IfSpaceBarIsPressedThenFreezeAction();
    // The loop runs while b is at most 10, so 11 ends it after the current frame.
    if (UserWantsAbort()) b = 11;
  } while (b <= 10);
  AA = savedAA;
  colours.Restore();
  PenSize(DotSize);
  // The scale it had: halving the doubled one would not give it back where
  // the doubling was held at the largest scale.
  Graphic_Scale = savedScale;
  // The window keeps the last frame; so does the picture restored on expose.
  CopyScreenToUpdateBits();
}

// ---------------------------------------------------------------------------
// The cubic polynomial graph 2531

std::int32_t CubicPolynomialGraphSpacing() { return std::clamp<std::int32_t>(MyRound(std::fabs(BB)), 10, 40); }

namespace {

// P1, P2 and P3 have the abscissas i1/N, i2/N and i3/N, which sum to 0. A line meets y = AA x +
// x^3 in three roots with sum 0, as there is no x^2 term, so the three points are collinear. For N
// = 10, i1 = -4, i2 = 10 they are -0.4, 1 and -0.6.
void CubicPolynomialGraphFrame(std::int32_t N, std::int32_t i1, std::int32_t i2) {
  const std::int32_t i3 = -(i1 + i2);
  const double n = N;
  const Point2D P1 = CurveParameterizationOf(CubicPolynomialGraph, i1 / n, 1);
  const Point2D P2 = CurveParameterizationOf(CubicPolynomialGraph, i2 / n, 1);
  const Point2D P3 = CurveParameterizationOf(CubicPolynomialGraph, i3 / n, 1);
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawAxes();
  PenSize(DotSize);
  DrawCurveUsingParametricRepresentation(ThePlaneCurve, 1);
  PenSize(DotSize + 2);
  Fore(MyBlue);
  // These are 2N + 1 dots from x = -1 to x = 1 in steps of 1/N, 21 dots 0.1 apart for N = 10. P1
  // and P2 fall on dots while their indices stay within -N..N.
  for (std::int32_t k = 0; k <= 2 * N; ++k) {
    MoveToPoint2D(CurveParameterizationOf(CubicPolynomialGraph, k / n - 1, 1));
    XGPort->XMove(0, -2);
    XGPort->XLine(0, 0);
  }
  Fore(MyBlack);
  PenSize(1);
  Fore(MyRed);
  MoveToPoint2D(P1);
  LineToPoint2D(P2);
  LineToPoint2D(P3);
  Fore(MyBlack);
  Fore(MyRed);
  MoveToPoint2D(P1);
  Label("P1");
  Fore(MyMagenta);
  MoveToPoint2D(P2);
  Label("P2");
  Fore(MyBlue);
  MoveToPoint2D(P3);
  Label("P3 = - (P1 + P2)");
  Fore(MyBlack);
  PenSize(2);
  Fore(MyRed);
  MoveToXY(0, 0.65);
  LineToXY(P1.X, 0.65);
  Fore(MyMagenta);
  MoveToXY(0, 0.6);
  LineToXY(P2.X, 0.6);
  Fore(MyBlue);
  MoveToXY(0, 0.55);
  LineToXY(P3.X, 0.55);
  Fore(MyRed);
  // The last bar lays -P1.X and -P3.X end to end, and since the abscissas sum to 0 it ends at
  // P2.X, level with the end of the magenta bar. For -0.4, 1 and -0.6, red runs from 0 to 0.4 and
  // blue on to 1.
  MoveToXY(0, 0.5);
  LineToXY(-P1.X, 0.5);
  Fore(MyBlue);
  LineToXY(-(P1.X + P3.X), 0.5);
  PenSize(1);
  Fore(MyBlack);
  // The whole frame was built in the update buffer and reaches the screen in one copy, so no
  // half-drawn picture shows.
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

}  // namespace

void PostProcessCubicPolynomialGraph() {
  const SavedColours colours;
  const std::int32_t N = CubicPolynomialGraphSpacing();
  if (DecorationShowsItsLastFrame) {
    CubicPolynomialGraphFrame(N, -4, N);
    colours.Restore();
    return;
  }
  const bool Continue = RunCubicPolynomialGraphIndices(N, [N](std::int32_t i1, std::int32_t i2) {
    Pause(7);
    CubicPolynomialGraphFrame(N, i1, i2);
    const bool goOn = !UserWantsAbort();
    MarkTime();
    return goOn;
  });
  // A stopped run keeps the frame it stopped in. A complete one closes with the same indices, -4
  // and N, that the last-frame shortcut above uses, so the two must be changed together.
  if (Continue) CubicPolynomialGraphFrame(N, -4, N);
  colours.Restore();
}

// ---------------------------------------------------------------------------
// The elliptic cubic 2535

namespace {

EllipticCubicFrameObserver gEllipticCubicFrameObserver = nullptr;

// A is an x on branch 1 and B an x on branch 2. P3 is the negated sum, so the group sum of the
// three points is 0.
void EllipticCubicFrame(double A, double B) {
  if (gEllipticCubicFrameObserver != nullptr) gEllipticCubicFrameObserver(A, B);
  const Point2D P1 = CurveParameterizationOf(EllipticCubic, A, 1);
  const Point2D P2 = CurveParameterizationOf(EllipticCubic, B, 2);
  const Point2D P3 = EllipticCubicMinus(EllipticCubicSum(P1, P2));
  const Point2D P1T = EllipticCubicSumWithFirst2DivisionPointOf(P1), P2T = EllipticCubicSumWithFirst2DivisionPointOf(P2),
                P3T = EllipticCubicSumWithFirst2DivisionPointOf(P3);
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  PenSize(DotSize);
  // Besides drawing, this call refills the table that GroupElement and CosetElement read, so every
  // frame leaves it ready for picking the next A and B.
  DrawEllipticCubicCurveAndDiscreteSubgroup();
  Fore(MyRed);
  MoveToPoint2D(P1);
  LineToPoint2D(P2);
  LineToPoint2D(P3);
  Fore(MyBlack);
  Fore(MyRed);
  MoveToPoint2D(P1);
  Label("P1");
  MoveToPoint2D(P2);
  Label("P2");
  MoveToPoint2D(P3);
  Label("P3 = - (P1 + P2)");
  Fore(MyBlack);
  const std::int16_t textSize = XGPort->XGetTextSize();
  // The labels of the shifted points grow with the pen: DotSize = 1 gives size 14. The buffer's
  // own size is put back after the last line, since the next frame writes P1 to P3 with it.
  XGPort->XSetTextSize(static_cast<std::int16_t>(std::clamp<std::int32_t>(2 * DotSize + 12, 1, 32767)));
  Fore(MyGreen);
  // As on the rational graphs, each further line holds two shifted points, whose 2-division points
  // cancel: P2 + T, P1 + T, P3, then P2 + T, P3 + T, P1, then P2, P1 + T, P3 + T.
  MoveToPoint2D(P2T);
  XGPort->XMove(0, -6);
  Label("P2 + T");
  MoveToPoint2D(P2T);
  LineToPoint2D(P1T);
  Label("P1 + T");
  MoveToPoint2D(P1T);
  LineToPoint2D(P3);
  Fore(MyBlue);
  MoveToPoint2D(P2T);
  LineToPoint2D(P3T);
  Fore(MyGreen);
  XGPort->XMove(0, -6);
  Label("P3 + T");
  MoveToPoint2D(P3T);
  Fore(MyBlue);
  LineToPoint2D(P1);
  Fore(MyMagenta);
  MoveToPoint2D(P2);
  LineToPoint2D(P1T);
  LineToPoint2D(P3T);
  XGPort->XSetTextSize(textSize);
  Fore(MyBlack);
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

}  // namespace

void SetEllipticCubicFrameObserverForTesting(EllipticCubicFrameObserver observer) {
  gEllipticCubicFrameObserver = observer;
}

void PostProcessEllipticCubic() {
  const SavedColours colours;
  if (DecorationShowsItsLastFrame) {
    // The run's first frame and the frame it ends in (the last group element
    // and coset). The frames between change nothing the last one draws with
    // but the update buffer's text font, which the first frame already
    // leaves as they do: its change of the text size loads the font the
    // buffer names, where a buffer made anew (after a mouse zoom) still
    // draws with the font it started with.
    EllipticCubicFrame(BB, CC);
    EllipticCubicFrame(GroupElement(5).X, CosetElement(8).X);
    colours.Restore();
    return;
  }
  bool Continue = true;
  double A = BB, B = CC;
  // This frame must come before the loop, because drawing it fills the table from which the loop
  // takes its group elements.
  EllipticCubicFrame(A, B);
  // Eleven group elements, each with three coset elements, make 33 frames. The bounds 5 and 8 are
  // repeated in the last-frame shortcut above, and both stay within the 10 multiples stored for
  // the smallest half order.
  for (std::int16_t i = -5; i <= 5 && Continue; ++i) {
    Pause(5);
    A = GroupElement(i).X;
    for (std::int16_t j = 6; j <= 8 && Continue; ++j) {
      B = CosetElement(j).X;
      EllipticCubicFrame(A, B);
      MarkTime();
      Pause(15);
      if (UserWantsAbort()) Continue = false;
    }
    Pause(4);
  }
  if (Continue) EllipticCubicFrame(A, B);
  colours.Restore();
}

// ---------------------------------------------------------------------------
// The cuspidal cubic's create-demonstrations

namespace {

void CollinearCreateDemo(double c, double d) {
  // On the cuspidal parametrization three points are collinear when the reciprocals of their
  // parameters sum to 0: t1 = 1, t2 = 2 gives t3 = -2/3. Neither parameter may be 0, nor one the
  // negative of the other.
  const double t1 = c, t2 = d, t3 = -1 / (1 / t1 + 1 / t2);
  const Point2D P1 = XYCoord(t1), P2 = XYCoord(t2), P3 = XYCoord(t3);
  // The line from the cusp through Pk meets y = -1 at (mk, -1).
  const double m1 = -P1.X / P1.Y, m2 = -P2.X / P2.Y, m3 = -P3.X / P3.Y;
  MoveToXY(-10, -1);
  LineToXY(10, -1);
  Fore(MyRed);
  MoveToXY(0, 0);
  LineToPoint2D(P1);
  LineToXY(m1, -1);
  LineToXY(0, -1);
  Fore(MyGreen);
  MoveToXY(0, 0);
  LineToXY(m2, -1);
  LineToPoint2D(P2);
  PenSize(DotSize + 1);
  Fore(MyMagenta);
  LineToPoint2D(P1);
  LineToPoint2D(P3);
  Fore(BlueYellow());
  PenSize(DotSize);
  LineToXY(m3, -1);
  PenSize(DotSize + 2);
  LineToXY(0, -1);
  MoveToXY(0, -1);
  Fore(MyRed);
  LineToXY(m1, -1);
  // Slightly below the line, green runs from m2 to -m2 and red on to -m1 - m2, which is m3: 1.5,
  // -1.5, -4.5 in the example. The path ends under the mark of P3 and so shows the zero sum.
  MoveToXY(m2, -1.05);
  Fore(MyGreen);
  LineToXY(-m2, -1.05);
  Fore(MyRed);
  LineToXY(-m1 - m2, -1.05);
}

// U has length 1, so Back and Ahead are lengths in curve units.
void TangentSegment(const Point2D& P, const Point2D& U, double Back, double Ahead) {
  MoveToXY(P.X - Back * U.X, P.Y - Back * U.Y);
  LineToXY(P.X + Ahead * U.X, P.Y + Ahead * U.Y);
}

void ConcurrentCreateDemo(double c, double d) {
  // The tangent at t is y = -t x / (2 AA) + t^3 / (8 AA^2). Without a t^2 term, the three tangents
  // through one point have parameters that sum to 0, so this t3 makes all three meet.
  const double t1 = c / 3, t2 = d, t3 = -(t1 + t2);
  const Point2D P1 = XYCoord(t1), P2 = XYCoord(t2), P3 = XYCoord(t3);
  // The line from the cusp through Pk meets x = -1 at (-1, -sk).
  const double s1 = P1.Y / P1.X, s2 = P2.Y / P2.X, s3 = P3.Y / P3.X;
  const Point2D U1 = PlaneCurveUnitTangent(t1), U2 = PlaneCurveUnitTangent(t2), U3 = PlaneCurveUnitTangent(t3);
  MoveToXY(-1, -10);
  LineToXY(-1, 10);
  Fore(MyRed);
  TangentSegment(P1, U1, 5, 5);
  MoveToPoint2D(P1);
  LineToXY(-1, -s1);
  Fore(MyGreen);
  TangentSegment(P2, U2, 15, 5);
  MoveToPoint2D(P2);
  LineToXY(-1, -s2);
  Fore(BlueYellow());
  TangentSegment(P3, U3, 2, 40);
  MoveToPoint2D(P3);
  LineToXY(-1, -s3);
  PenSize(DotSize + 2);
  LineToXY(-1, 0);
  Fore(MyGreen);
  LineToXY(-1, -s2);
  Fore(MyGreen);
  // Beside the line, green runs from s1 by s2 to s1 + s2, which equals -s3, the height of the
  // third mark: -1/3 to -1 in the example.
  MoveToXY(-0.95, s1);
  LineToXY(-0.95, s1 + s2);
  Fore(MyRed);
  MoveToXY(-0.95, s1);
  LineToXY(-0.95, -s1);
}

}  // namespace

void PostProcessParametrizedCuspidalCubic(std::int32_t Frame) {
  const SavedColours colours;
  PenSize(DotSize);
  // Both constructions draw lines from a cusp at the origin and use the parametrization that fits
  // the curve only for BB = 0. Other members of the family get no construction, just the flush and
  // pause below.
  if (BB == 0) {
    const std::int32_t L = std::max<std::int32_t>(MorphingStripLength, 1);
    const double c = Interpolated(L, Frame, CC0, CC1), d = Interpolated(L, Frame, DD0, DD1);
    if (WantsFirstDemo) {
      CollinearCreateDemo(c, d);
    } else {
      ConcurrentCreateDemo(c, d);
    }
  }
  colours.Restore();
  PenSize(DotSize);
  FlushGraphicsWindowBuffer();
  Pause(20);
}
