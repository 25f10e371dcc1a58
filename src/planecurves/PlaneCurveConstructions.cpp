// Plane-curve constructions started from the Action menu (see the header).
#include "planecurves/PlaneCurveConstructions.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/ScaleArithmetic.h"
#include "math/Plane2D.h"
#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Runs three animated constructions on the current plane curve: involutes drawn by unwinding a
// string, a pair of meshing gear wheels, and Archimedes' trisection of an angle. Each has a class
// whose Run sets up the drawing and steps through the frames, and the entry points at the end
// create such an object for one call. They read the curve from the global sample arrays, its
// formula XYCoord and the shape parameters. Report passes the progress of each step to an observer
// when one is set.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

ConstructionObserver gObserver = nullptr;

void Report(ConstructionStep step, std::int32_t index) {
  if (gObserver != nullptr) gObserver(step, index);
}

void PenSize(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

bool Finite(const Point2D& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }
Point2D Plus(const Point2D& a, const Point2D& b) { return Point2DPlusPoint2D(a, b); }
Point2D Minus(const Point2D& a, const Point2D& b) { return Point2DDifference(a, b); }
Point2D Times(double s, const Point2D& a) { return ScalarTimesPoint2D(s, a); }

void MoveTo(const Point2D& p) { MoveToXY(p.X, p.Y); }
void LineTo(const Point2D& p) { LineToXY(p.X, p.Y); }
void Segment(const Point2D& a, const Point2D& b) {
  MoveTo(a);
  LineTo(b);
}

// The samples the constructions walk: TResolution held to the curve arrays.
std::int32_t SampleCount() { return std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes); }

// ---- Involutes ----

class InvoluteRun {
 public:
  explicit InvoluteRun(std::int16_t number) : NumberOfInvolutes(number) {}

  void Run() {
    StopDemo = false;
    // Kept for DoCleanupI, because the scale is reduced for the drawing: halved for curves other
    // than the catenary and halved again for the logarithmic spiral. MinStep is the reciprocal of
    // the scale and has to be updated with it.
    Saved_Graphic_Scale = Graphic_Scale;
    if (ThePlaneCurve != Catenary) {
      Graphic_Scale = HalvedScale(Graphic_Scale);
      MinStep = 1.0 / Graphic_Scale;
      if (ThePlaneCurve == LogarithmicSpiral) {
        Graphic_Scale = HalvedScale(Graphic_Scale);
        MinStep = 1.0 / Graphic_Scale;
      }
    }
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    DrawTheParametricCurve();
    DrawAxes();
    // The share of the samples each involute runs over. EE is taken without its sign and held to
    // 0.05 to 0.95, so -1.2 gives 0.95.
    FractionOfCurveInvoluted =
        ThePlaneCurve == CurveBySupport ? 0.8 : std::min(0.95, std::max(0.05, std::fabs(EE)));
    // DrawInvoluteStartingFromPoint and the routines below it read the tangents and segment
    // lengths, so these must be ready before the first involute.
    GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
    TheBaseCurveIsClosed = PlaneCurveIsClosed();
    n = SampleCount();
    const std::int32_t MyIndex = ThePlaneCurve == Catenary ? MyRound(n * 0.25) : 1;
    for (std::int32_t KK = 1; KK <= NumberOfInvolutes && !StopDemo; ++KK) {
      // Spreads the starting samples over the first half of the curve: 200 samples and 4 involutes
      // give 1, 26, 51 and 76. For the catenary the same steps start a quarter of the way in, at
      // 50.
      const std::int32_t start = MyRound(static_cast<double>(n) / (2.0 * NumberOfInvolutes)) * (KK - 1) + MyIndex;
      DrawInvoluteStartingFromPoint(std::clamp<std::int32_t>(start, 1, n));
    }
    DoCleanupI();
  }

 private:
  void DrawInvoluteStartingFromPoint(std::int32_t s) {
    StartingIndex = s;
    // At the start the string has length zero, so the involute begins on the curve itself.
    PreviousPoint = (*MyPlaneCurve)[s];
    PreviousTangent = (*PlanarTangentField)[s];
    const std::int32_t L = MyRound(n * FractionOfCurveInvoluted);
    // With n 100, s 30 and L 80 the first loop ends at sample 100, and a closed curve goes on with
    // samples 1 to 10.
    const std::int32_t FinalIndex = std::min(n, s + L);
    for (std::int32_t i = s; i <= FinalIndex && !StopDemo; ++i) StopDemo = DrawSegmentNumber(i);
    // A closed curve repeats its first sample as its last: the involute goes
    // on over the start of the curve.
    if (TheBaseCurveIsClosed && FinalIndex == n && !StopDemo)
      for (std::int32_t i = 1; i <= L - (n - s) && !StopDemo; ++i) StopDemo = DrawSegmentNumber(i);
  }

  // True when the drawing is to stop.
  bool DrawSegmentNumber(std::int32_t i) {
    // A sharp turn found in this call sets StopDemo, which ends the current involute and also the
    // ones still to come.
    DrawTangentSegmentAtPoint(i);
    if (StopDemo) return true;
    // Ten times a delay from a settings file may leave the 32-bit range.
    const std::int64_t delay = (WantsSlowMotionRendering ? 10 : 1) * std::int64_t{DrawingMicrosecondDelay};
    CheckForSlowMotionRendering(static_cast<std::int32_t>(std::clamp<std::int64_t>(delay, 0, INT32_MAX)));
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      StopPlaneCurveAnimation = true;
      // Run cleans up again after its loop; the second pass assigns the same saved scale, so it
      // changes nothing further.
      DoCleanupI();
      return true;
    }
    return false;
  }

  void DrawTangentSegmentAtPoint(std::int32_t j) {
    RGBColor fore, back;
    XGPort->XGetForeAndBackColor(fore, back);
    NextTangent = (*PlanarTangentField)[j];
    // Tested before anything is drawn, so no segment crosses a cusp or corner where the string
    // would jump.
    StopDemo = TurnedTooFar();
    if (StopDemo) {
      Report(ConstructionStep::InvoluteSharpTurn, j);
      return;
    }
    GetNextPoint(j);
    const Point2D& P = (*MyPlaneCurve)[j];
    // Circles appear only for a single involute, at samples 4, 28, 52 and so on, to keep the
    // picture readable.
    const bool circle = NumberOfInvolutes == 1 && j % 24 == 4;
    if (j % 2 == 0) {
      XGPort->XSetForeColor(BlueYellow());
      Segment(P, NextPoint);
    }
    if (circle) {
      // The curve point is the centre of curvature of its involute, so a circle about P with the
      // string as radius is the involute's circle of curvature at NextPoint.
      DrawCircle2Inv(P, Norm2D(Minus(NextPoint, P)));
      Report(ConstructionStep::InvoluteCircle, j);
    }
    XGPort->XSetForeColor(MyRed);
    PenSize(DotSize + 1);
    Segment(NextPoint, PreviousPoint);
    if (circle) Segment(P, NextPoint);
    // The new end and tangent become the reference for the next sample's segment and turn test.
    PreviousPoint = NextPoint;
    PreviousTangent = NextTangent;
    XGPort->XSetForeAndBackColor(fore, back);
    PenSize(DotSize);
    Report(ConstructionStep::InvoluteSegment, j);
  }

  bool TurnedTooFar() const {
    // For unit tangents at successive samples the limit corresponds to a turn of roughly 14 to 20
    // degrees, depending on the direction.
    return std::fabs(PreviousTangent.X - NextTangent.X) + std::fabs(PreviousTangent.Y - NextTangent.Y) > 0.35;
  }

  // The string: the curve's length from sample i to sample j, over the end
  // of a closed curve when j comes before i.
  double CurveLengthBetween(std::int32_t i, std::int32_t j) const {
    // Entry k is the length from sample k to k + 1, so each sum stops one entry before its end
    // sample. With n 5, going from 4 to 2 adds entries 4 and 1; nothing is missing between 5 and
    // 1, as they are the same point.
    const ScalarFieldAlongCurve& lengths = *SegmentLengths;
    double sum = 0;
    if (i <= j) {
      for (std::int32_t k = i; k <= j - 1; ++k) sum += lengths[k];
    } else {
      for (std::int32_t k = i; k <= n - 1; ++k) sum += lengths[k];
      for (std::int32_t k = 1; k <= j - 1; ++k) sum += lengths[k];
    }
    return sum;
  }

  void GetNextPoint(std::int32_t j) {
    // Lays the unwound length back along the tangent from the contact point, as a taut string
    // would lie. This relies on tangents of unit length.
    NextPoint = Minus((*MyPlaneCurve)[j], Times(CurveLengthBetween(StartingIndex, j), (*PlanarTangentField)[j]));
  }

  void DoCleanupI() {
    SetGWorldOnScreenWorld();
    CopyScreenToUpdateBits();
    CurrentDisplayedFrame = -2;
    Graphic_Scale = Saved_Graphic_Scale;
    MinStep = 1.0 / Graphic_Scale;
  }

  const std::int16_t NumberOfInvolutes;
  std::int32_t n = 1;
  std::int32_t StartingIndex = 1;
  std::int32_t Saved_Graphic_Scale = 0;
  double FractionOfCurveInvoluted = 0.05;
  bool TheBaseCurveIsClosed = false;
  bool StopDemo = false;
  Point2D NextPoint, PreviousPoint, NextTangent, PreviousTangent;
};

// ---- Gear wheels ----

constexpr std::int16_t NT1 = 11;  // teeth a wheel

Point2D Rotate90(const Point2D& PT) { return Point2D{-PT.Y, PT.X}; }

// PT mirrored in the line through the origin along FX (PT itself when FX is 0).
Point2D ReflectInLine(const Point2D& FX, const Point2D& PT) {
  const double length = Norm2D(FX);
  // Written this way, the test also catches a length that is not a number.
  if (!(length > 0)) return PT;
  const Point2D u = Times(1 / length, FX);
  // Keeps the part of PT along the line and turns the part across it: (3, 1) mirrored in the x
  // axis becomes (3, -1).
  return Plus(Times(-1, PT), Times(2 * DotProduct2D(u, PT), u));
}

class GearWheels {
 public:
  // The wheels' offsets and the line of action from aa and cc.
  GearWheels() {
    TransX = CC - 1.5;
    // SN / AA is 1 / |TransX|, so Phi is the angle with that sine: an offset of 2 gives 30
    // degrees. For offsets below 1 the root is undefined, and MoreDecorations returns before using
    // these values.
    SN = AA / std::fabs(TransX);
    Phi = std::atan(SN / std::sqrt(AA * AA - SN * SN));
  }

  void Run() {
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    // The resolution is changed before the arrays are filled, so the samples and TResolution agree
    // when the wheels are drawn.
    TResolution = GearWheelResolution(TResolution);
    CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
    MakeAndDrawTeeth(BB);
  }

  // One frame at the rotation step KR into work buffer 1.
  void DrawFrame(std::int32_t KR, double TglN) {
    SetGWorldFirstOffscreenWorld();
    ClearGraphicsScreen();
    // TransX is shared state: DrawTCircle and OneTooth shift their points by it, so it is set
    // before each wheel is drawn. MoreDecorations later reads the second wheel's value.
    TransX = CC - 1.5;
    DrawTCircle();
    for (std::int32_t KT = 0; KT < NT1; ++KT) OneTooth(KT, KR, TglN);
    TransX = 1.5 - CC;
    DrawTCircle();
    // The opposite sign of KR turns the second wheel against the first.
    for (std::int32_t KT = 0; KT < NT1; ++KT) OneTooth(KT, -KR, TglN);
    MoreDecorations();
    PrintCurrentMessage();
  }

 private:
  void MakeAndDrawTeeth(double TglN) {
    std::int32_t KR = 0;
    for (;;) {
      DrawFrame(KR, TglN);
      Report(ConstructionStep::GearFrame, KR);
      // One step turns a wheel by pi / 256, so 512 steps make a full turn and the wrap to 0 does
      // not show.
      KR = (KR + 1) % 512;
      FlushGraphicsWindowBuffer();
      CopyFirstOffscreenWorldToScreen();
      MicroPause(static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay / 16, 0)));
      // The only way out of the loop; the screen is made the drawing target again before
      // returning.
      if (UserWantsAbort()) {
        SetGWorldOnScreenWorld();
        return;
      }
    }
  }

  void OneTooth(std::int32_t KT, std::int32_t KR, double TglN) {
    const GearTooth tooth = GearToothAt(KT, KR, TglN);
    MoveToXY(TransX + tooth.Left[0].X, tooth.Left[0].Y);
    for (int J = 1; J <= 20; ++J) LineToXY(TransX + tooth.Left[J].X, tooth.Left[J].Y);
    MoveToXY(TransX + tooth.Right[0].X, tooth.Right[0].Y);
    for (int J = 1; J <= 20; ++J) LineToXY(TransX + tooth.Right[J].X, tooth.Right[J].Y);
  }

  void DrawTCircle() {
    const PlaneCurve& c = *MyPlaneCurve;
    const std::int32_t n = SampleCount();
    MoveToXY(TransX + c[1].X, c[1].Y);
    for (std::int32_t i = 2; i <= n; ++i) {
      // Neighbouring samples 2 or more units apart are not joined, so a jump in the curve does not
      // draw a line across the wheel.
      if (std::fabs(c[i].X - c[i - 1].X) + std::fabs(c[i].Y - c[i - 1].Y) < 2.0)
        LineToXY(TransX + c[i].X, c[i].Y);
      else
        MoveToXY(TransX + c[i].X, c[i].Y);
    }
  }

  // The line of action through the contact point at the origin; its ends
  // are not defined for wheel centres closer than 2 units.
  void MoreDecorations() {
    if (std::fabs(CC - 1.5) < 1) return;
    const double c = TransX;
    const Point2D from{c - AA * std::cos(Phi), -SN}, to{-c + AA * std::cos(Phi), SN};
    if (Finite(from) && Finite(to)) Segment(from, to);
  }

  void PrintCurrentMessage() {
    const std::int16_t size = XGPort->XGetTextSize();
    XGPort->XSetTextSize(14);
    SetAppropriateForeAndBackColors(XGPort);
    XGPort->XMoveTo(static_cast<std::int16_t>(ScreenWidth - 800), static_cast<std::int16_t>(ScreenHeight - 20));
    XGPort->XDrawString(
        "Circle-Involute Gear-Wheels for heavy machinery. The common tangent intersects orthogonally at contact "
        "point.");
    XGPort->XMoveTo(static_cast<std::int16_t>(ScreenWidth - 800), static_cast<std::int16_t>(ScreenHeight - 5));
    XGPort->XDrawString(
        "Transmission ratio = ratio of circle radii. Distance of wheels can be adjusted to wear of teeth due to "
        "sliding.");
    XGPort->XSetTextSize(size);
  }

  double TransX = 0, SN = 0, Phi = 0;
};

// ---- Angle trisection ----

class AngleTrisection {
 public:
  void Run() {
    SetGWorldOnScreenWorld();
    RGBColor fore, back;
    XGPort->XGetForeAndBackColor(fore, back);
    RE = AA / 4;
    HT = 1.3 * AA;
    D = Point2D{-AA, 0};
    Ruler();
    Report(ConstructionStep::TrisectionFrame, 0);
    for (std::int32_t J = 1; J <= DJ; ++J) {
      Preparation();
      // Phi grows in 50 equal steps to 120 degrees, passing 60 degrees at J 25.
      Archimedes(J * (2.0943951023932 / DJ));
      Report(ConstructionStep::TrisectionFrame, J);
      MicroPause(30000);
    }
    Preparation();
    // The picture that stays on screen shows an angle of 36 degrees, divided into thirds of 12
    // degrees.
    Archimedes(0.62831853071796);
    Report(ConstructionStep::TrisectionFrame, DJ + 1);
    XGPort->XSetForeAndBackColor(fore, back);
  }

 private:
  void Text(double x, double y, const char* text) {
    MoveToXY(x, y);
    XGPort->XDrawString(std::string_view(text));
  }

  void Preparation() {
    ClearGraphicsScreen();
    PenSize(DotSize);
    Segment(Point2D{-2.5 * AA, 0}, Point2D{2.5 * AA, 0});
    const PlaneCurve& c = *MyPlaneCurve;
    const std::int32_t n = SampleCount();
    MoveTo(c[1]);
    for (std::int32_t i = 2; i <= n; ++i) LineTo(c[i]);
  }

  void Ruler() {
    // Taken before the drawing, so the time spent on the picture counts towards the six seconds
    // after which the wait ends by itself.
    const std::uint64_t start = MBMicroseconds();
    Preparation();
    Text(-2 * AA, HT + AA / 16, "Ruler with marked points");
    Text(-0.03, HT + AA / 16, "B    Radius");
    Text(AA - 0.03, HT + AA / 16, "C");
    Text(AA / 4, AA / 16, "Radius");
    Text(-2 * AA, HT - AA / 8, "Click Mouse To Continue");
    Segment(Point2D{-2 * AA, HT}, Point2D{0, HT});
    PlotCircleAtXY(0, HT);
    PlotCircleAtXY(AA, HT);
    PlotCircleAtXY(0, 0);
    PlotCircleAtXY(AA, 0);
    PenSize(DotSize + 2);
    XGPort->XSetForeColor(MyRed);
    // The marked stretch of the ruler and the radius below it are both AA long, which is the
    // condition the construction depends on.
    Segment(Point2D{0, HT}, Point2D{AA, HT});
    Segment(Point2D{0, 0}, Point2D{AA, 0});
    XGPort->XFlushPortBuffer();
    SetAppropriateForeAndBackColors(XGPort);
    const WaitEnd ended;
    do {
      BeAGoodCitizen(1);
    } while (!(MBMicroseconds() - start > 6000000 || MBButton() || ended.Wanted()));
  }

  void Archimedes(double Phi) {
    PenSize(DotSize);
    Text(-2 * AA, HT, "Archimedes Angle Trisection with Circle and Marked Ruler (B - C = Radius)");
    const TrisectionFigure f = TrisectionFigureFor(Phi);
    const Point2D &A = f.A, &B = f.B, &C = f.C;
    // 2C - A is A mirrored in C, so the ruler line continues past C by the length of AC.
    Segment(Minus(Times(2, C), A), C);
    PenSize(DotSize + 1);
    XGPort->XSetForeColor(MyRed);
    MoveTo(C);
    LineTo(B);
    LineTo(ORI);
    LineTo(A);
    PenSize(DotSize);
    SetAppropriateForeAndBackColors(XGPort);
    PlotCircleAtXY(A.X, A.Y);
    Text(1.05 * A.X, 1.15 * A.Y, "A");
    PlotCircleAtXY(B.X, B.Y);
    Text(1.05 * B.X, 1.05 * B.Y, "B");
    PlotCircleAtXY(C.X, C.Y);
    Text(0.99 * C.X, C.Y + AA / 16, "C");
    PlotCircleAtXY(ORI.X, ORI.Y);
    // The middle point is the vertex, and the last number gives the angle in thirds of Phi. The
    // angles at C and at the centre are one third since OB = BC, those at A and B are two thirds,
    // and the angle between D and A is the whole.
    MarkAngle(RE, B, C, ORI, 1);
    MarkAngle(RE, B, ORI, C, 1);
    MarkAngle(RE, ORI, A, B, 2);
    MarkAngle(RE, ORI, B, A, 2);
    MarkAngle(RE, D, ORI, A, 3);
    XGPort->XFlushPortBuffer();
  }

  static constexpr std::int32_t DJ = 50;
  double RE = 0, HT = 0;
  const Point2D ORI{0, 0};
  Point2D D;
};

}  // namespace

// ---- Entry points ----

void ShowInvolutes(std::int16_t NumberOfInvolutes) { InvoluteRun(NumberOfInvolutes).Run(); }

std::int32_t GearWheelResolution(std::int32_t n) {
  // 3069 = 11 x 279, the last multiple of 11 within the curve arrays.
  if (n >= 3069) return 3069;
  // Moves up to the next multiple of 11, so 200 becomes 209; a number that is already a multiple
  // also moves on, from 198 to 209.
  return n + NT1 - (n % NT1);
}

GearTooth GearToothAt(std::int32_t KT, std::int32_t KR, double TglN) {
  GearTooth tooth;
  // TglN is the angle unwound at the tip after 20 steps: 0.5 gives steps of 0.025.
  const double Step = 0.05 * TglN;
  for (int J = 0; J <= 20; ++J) {
    const double angle = kTwoPi * KT / NT1 + J * Step + KR * kPi / 256;
    const Point2D PA = XYCoord(angle);
    // On a circle about the origin, the rotated vector times the unwound angle is a tangent as
    // long as the unwound arc, so the points trace the circle's involute. J 0 lies on the circle
    // itself.
    tooth.Left[J] = Minus(PA, Times(J * Step, Rotate90(PA)));
  }
  // Mirroring in the line from the centre to the tip makes the two flanks symmetric and lets them
  // meet at Left[20].
  for (int J = 0; J <= 20; ++J) tooth.Right[J] = ReflectInLine(tooth.Left[20], tooth.Left[J]);
  return tooth;
}

void DoGearWheelDemo() { GearWheels().Run(); }

// Draws with the curve arrays as they stand: unlike Run it neither resamples the curve nor copies
// the work buffer to the screen.
void DrawGearWheelFrame(std::int32_t KR) { GearWheels().DrawFrame(KR, BB); }

TrisectionFigure TrisectionFigureFor(double Phi) {
  TrisectionFigure f;
  // A is measured from the negative x axis, the arm through D, so the angle between that arm and A
  // is Phi.
  f.A = XYCoord(kPi - Phi);
  f.B = XYCoord(Phi / 3);
  // Placing C at twice B's x value makes the triangle from the centre over B to C isosceles, so BC
  // equals the radius. On a circle A, B and C then lie on one line, the edge of the ruler.
  f.C = Point2D{2 * f.B.X, 0};
  return f;
}

void ShowAngleTrisection() { AngleTrisection().Run(); }

void SetConstructionObserverForTesting(ConstructionObserver observer) { gObserver = observer; }
