// The geometry of the plane-curve constructions, without a display: the
// caustic vectors, the gear wheels' sample counts and teeth, and the points
// of Archimedes' trisection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "math/Plane2D.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "PlaneCurveFixture.h"

namespace {

constexpr double kPi = 3.1415926535898;

class CurveConstructionGeometry : public PlaneCurveFixture {};

// u = 0: the segments end at the centres of curvature (the evolute); for the
// circle that is the centre (within the first-order error of the step 2^-10
// that the neighbouring lines lie apart). u = 0.25: the lines are the tangents, whose
// envelope is the curve itself, so the segments almost vanish.
TEST_F(CurveConstructionGeometry, CausticSegmentsEndOnTheEvoluteOrShrinkToTheCurve) {
  ThePlaneCurve = Circle;
  AA = 1.145;
  for (double t : {0.0, 0.7, 2.5, 4.0}) {
    const Point2D P = XYCoord(t);
    const Point2D end = Point2DPlusPoint2D(P, CausticLengthVector(t, 0));
    EXPECT_NEAR(end.X, 0, 2e-3) << t;
    EXPECT_NEAR(end.Y, 0, 2e-3) << t;
    EXPECT_LT(Norm2D(CausticLengthVector(t, 0.25)), 0.01 * AA) << t;
  }
  // The ellipse's centre of curvature at t: ((a^2 - b^2)/a cos^3 t, (b^2 - a^2)/b sin^3 t).
  ThePlaneCurve = Ellipse;
  AA = 3;
  BB = 2;
  for (double t : {0.3, 1.2, 2.0, 3.7, 5.5}) {
    const Point2D end = Point2DPlusPoint2D(XYCoord(t), CausticLengthVector(t, 0));
    const double c = std::cos(t), s = std::sin(t);
    EXPECT_NEAR(end.X, (AA * AA - BB * BB) / AA * c * c * c, 5e-3) << t;
    EXPECT_NEAR(end.Y, (BB * BB - AA * AA) / BB * s * s * s, 5e-3) << t;
    EXPECT_LT(Norm2D(CausticLengthVector(t, 0.25)), 0.01) << t;
  }
}

// The family direction: the normal for u = 0, the tangent for u = 0.25, the
// inward normal turned by 45 degrees towards the tangent for u = 0.125.
TEST_F(CurveConstructionGeometry, CausticDirectionTurnsTheNormalTowardsTheTangent) {
  ThePlaneCurve = Circle;
  AA = 2;
  const double t = 1.0;
  const Point2D T{-std::sin(t), std::cos(t)}, N{-std::cos(t), -std::sin(t)};
  struct Case {
    double u;
    Point2D expected;
  };
  const double r = std::sqrt(0.5);
  for (const Case& c : {Case{0, N}, Case{0.25, T}, Case{0.5, Point2D{-N.X, -N.Y}},
                        Case{0.125, Point2D{r * (N.X + T.X), r * (N.Y + T.Y)}}}) {
    const Point2D v = CausticUnitVector(t, c.u);
    EXPECT_NEAR(v.X, c.expected.X, 1e-6) << c.u;
    EXPECT_NEAR(v.Y, c.expected.Y, 1e-6) << c.u;
  }
  EXPECT_DOUBLE_EQ(CausticAngle(123, 0.25), 6.2831853071796 * 0.25);
}

// A straight line has parallel normals: no envelope point, so no segment.
TEST_F(CurveConstructionGeometry, ParallelFamilyLinesHaveNoEnvelopePoint) {
  ThePlaneCurve = Cycloid;
  AA = 1;
  BB = 0;  // the cycloid degenerates to the line y = aa
  const Point2D v = CausticLengthVector(0.5, 0);
  EXPECT_FALSE(std::isfinite(v.X) && std::isfinite(v.Y));
}

TEST_F(CurveConstructionGeometry, GearWheelSampleCountsAreMultiplesOfElevenWithinTheArrays) {
  struct Case {
    std::int32_t before, after;
  };
  for (const Case& c : {Case{200, 209}, Case{209, 220}, Case{80, 88}, Case{4, 11}, Case{3058, 3069},
                        Case{3068, 3069}, Case{3069, 3069}, Case{3072, 3069}, Case{20000, 3069}}) {
    EXPECT_EQ(GearWheelResolution(c.before), c.after) << c.before;
  }
}

// A tooth: the left flank starts on the base circle and unwinds its string
// (|flank point - circle point| = radius x J step); the right flank mirrors
// it in the line to the tip, so both meet at the tip, at the same distance
// from the centre. Turning by 512 steps is a full turn.
TEST_F(CurveConstructionGeometry, GearTeethAreMirroredCircleInvolutes) {
  ThePlaneCurve = Circle;
  AA = 1.145;
  const double bb = 1.13, step = 0.05 * bb;
  for (std::int32_t KT : {0, 3, 10}) {
    for (std::int32_t KR : {0, 77, 300}) {
      const GearTooth tooth = GearToothAt(KT, KR, bb);
      const double start = 2 * kPi * KT / 11 + KR * kPi / 256;
      EXPECT_NEAR(tooth.Left[0].X, AA * std::cos(start), 1e-12);
      EXPECT_NEAR(tooth.Left[0].Y, AA * std::sin(start), 1e-12);
      for (int J = 0; J <= 20; ++J) {
        const double a = start + J * step;
        const Point2D onCircle{AA * std::cos(a), AA * std::sin(a)};
        EXPECT_NEAR(Norm2D(Point2DDifference(tooth.Left[J], onCircle)), AA * J * step, 1e-12);
        EXPECT_NEAR(Norm2D(tooth.Right[J]), Norm2D(tooth.Left[J]), 1e-12);
      }
      EXPECT_NEAR(tooth.Right[20].X, tooth.Left[20].X, 1e-12);
      EXPECT_NEAR(tooth.Right[20].Y, tooth.Left[20].Y, 1e-12);
      // The flanks lie on either side of the line to the tip.
      const Point2D tip = tooth.Left[20];
      auto side = [&tip](const Point2D& p) { return tip.X * p.Y - tip.Y * p.X; };
      EXPECT_LT(side(tooth.Left[5]) * side(tooth.Right[5]), 0);
    }
  }
  const GearTooth first = GearToothAt(2, 0, bb), turned = GearToothAt(2, 512, bb);
  EXPECT_NEAR(first.Left[10].X, turned.Left[10].X, 1e-9);
  EXPECT_NEAR(first.Left[10].Y, turned.Left[10].Y, 1e-9);
  // bb = 0: every flank collapses to its start on the circle.
  const GearTooth flat = GearToothAt(4, 9, 0);
  for (int J = 0; J <= 20; ++J) {
    EXPECT_NEAR(Norm2D(flat.Left[J]), AA, 1e-12);
    EXPECT_NEAR(Norm2D(flat.Right[J]), AA, 1e-12);
  }
}

// The trisection for frame J: A at pi - Phi and B at Phi / 3 on the circle,
// C on the axis with |B C| the radius, A, B, C on one line, and the angle at
// C one third of Phi. Frame 50 is 120 degrees with B at 40 degrees.
TEST_F(CurveConstructionGeometry, TrisectionFigureTrisectsTheAngle) {
  ThePlaneCurve = Circle;
  AA = 1.145;
  for (std::int32_t J : {1, 17, 50}) {
    const double Phi = J * (2.0943951023932 / 50);
    const TrisectionFigure f = TrisectionFigureFor(Phi);
    EXPECT_NEAR(f.C.Y, 0, 1e-15);
    EXPECT_NEAR(Norm2D(Point2DDifference(f.B, f.C)), AA, 1e-12) << J;
    EXPECT_NEAR(Norm2D(f.A), AA, 1e-12);
    const Point2D CB = Point2DDifference(f.B, f.C), CA = Point2DDifference(f.A, f.C);
    EXPECT_NEAR(CB.X * CA.Y - CB.Y * CA.X, 0, 1e-12) << J;  // one line
    // The angle at C between the ray to B and the axis towards the centre.
    EXPECT_NEAR(std::atan2(CB.Y, -CB.X), Phi / 3, 1e-12) << J;
    // The angle at the centre between D = (-aa, 0) and A is Phi.
    EXPECT_NEAR(std::atan2(f.A.Y, -f.A.X), Phi, 1e-12) << J;
  }
  const TrisectionFigure last = TrisectionFigureFor(50 * (2.0943951023932 / 50));
  EXPECT_NEAR(last.B.X, AA * std::cos(kPi * 40 / 180), 1e-12);
  EXPECT_NEAR(last.B.Y, AA * std::sin(kPi * 40 / 180), 1e-12);
  EXPECT_NEAR(last.A.X, AA * std::cos(kPi * 60 / 180), 1e-12);
}

}  // namespace
