// Curves integrated from their curvature, and the fields along a curve.
#include "planecurves/CurveFromCurvature.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/Plane2D.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "PlaneCurveFixture.h"

namespace {

class FromCurvature : public PlaneCurveFixture {
 protected:
  void Clothoid(double tMin, double tMax, int res) {
    ThePlaneCurve = ::Clothoid;
    TMin = tMin;
    TMax = tMax;
    TResolution = res;
  }
};

const PlaneCurve& Curve() { return *MyPlaneCurve; }

TEST_F(FromCurvature, ClothoidIsPointSymmetricAboutTheOriginWhereItsTangentIsHorizontal) {
  Clothoid(-7, 7, 501);
  IntegratePlaneCurveFromCurvature(2);
  const Point2D middle = Curve()[251];  // t = 0
  // (the walk back to t = -7 and forth again adds up the step errors)
  EXPECT_NEAR(middle.X, 0, 1e-7);
  EXPECT_NEAR(middle.Y, 0, 1e-7);
  EXPECT_NEAR((*PlanarTangentField)[251].X, 1, 1e-9);
  for (int i = 1; i <= 250; ++i) {
    ASSERT_NEAR(Curve()[i].X, -Curve()[502 - i].X, 1e-7) << i;
    ASSERT_NEAR(Curve()[i].Y, -Curve()[502 - i].Y, 1e-7) << i;
  }
  // The clothoid winds into (sqrt(pi)/2, sqrt(pi)/2) (the Fresnel integrals at
  // infinity); at arc length 7 it circles that point at about the radius 1/7.
  const double limit = std::sqrt(3.1415926535898) / 2;
  EXPECT_NEAR(Norm2D(Point2DDifference(Curve()[501], Point2D{limit, limit})), 1.0 / 7, 0.01);
}

TEST_F(FromCurvature, ConstantUserCurvatureGivesACircleThroughTheOriginTangentToTheXAxis) {
  ThePlaneCurve = UserCurvaturePlaneCurve;
  UserFormulas("cc");
  CC = 2;  // radius 0.5 about (0, 0.5)
  TMin = -1;
  TMax = 2;
  TResolution = 120;
  IntegratePlaneCurveFromCurvature(3);
  for (int i = 1; i <= 120; ++i) {
    ASSERT_NEAR(Norm2D(Point2DDifference(Curve()[i], Point2D{0, 0.5})), 0.5, 1e-6) << i;
    // Tangent and normal are unit, the normal turned by +90 degrees (towards the centre).
    const Point2D T = (*PlanarTangentField)[i], N = (*PlanarNormalField)[i];
    ASSERT_NEAR(Norm2D(T), 1, 1e-12);
    ASSERT_EQ(N, (Point2D{-T.Y, T.X}));
  }
  // XYCoord between samples continues from the nearest sample: t = 0 is the origin.
  const Point2D origin = XYCoord(0);
  EXPECT_NEAR(origin.X, 0, 1e-6);
  EXPECT_NEAR(origin.Y, 0, 1e-6);
}

TEST_F(FromCurvature, SamplesLieOnTheUniformGridWithEqualSegmentLengths) {
  Clothoid(-2, 3, 101);
  IntegratePlaneCurveFromCurvature(4);
  const double step = 5.0 / 100;
  for (int i = 1; i <= 101; ++i) ASSERT_NEAR((*SegmentLengths)[i], step, 1e-15) << i;
  // The sample at TMax is where XYCoord(TMax) lands (no further step).
  EXPECT_EQ(XYCoord(3), Curve()[101]);
  EXPECT_EQ(XYCoord(-2), Curve()[1]);
  // A sample i is where an independent, finer integration reaches t_i.
  const Point2D fine = Curve()[61];  // t = 1
  Clothoid(-2, 3, 101);
  IntegratePlaneCurveFromCurvature(30);
  EXPECT_NEAR(Curve()[61].X, fine.X, 1e-6);
  EXPECT_NEAR(Curve()[61].Y, fine.Y, 1e-6);
}

TEST_F(FromCurvature, PrecisionDivisorIsKeptBetween2And30) {
  Clothoid(0, 1, 11);
  struct Case {
    int given, used;
  };
  for (const Case& c : {Case{1, 2}, Case{0, 2}, Case{-5, 2}, Case{2, 2}, Case{17, 17}, Case{100, 30}})
    EXPECT_EQ(IntegratePlaneCurveFromCurvature(static_cast<std::int16_t>(c.given)), c.used) << c.given;
}

TEST_F(FromCurvature, IntegrationStopsAtTheLastSampleWhateverTheRounding) {
  // Ranges whose steps do not add up to the range exactly, and an empty one:
  // the arrays are filled to TResolution and never beyond (checked indices).
  struct Case {
    double tMin, tMax;
    int res, p;
  };
  for (const Case& c : {Case{0.1, 0.7, 3072, 30}, Case{-1e-9, 1e6, 50, 7}, Case{2, 2, 40, 3}, Case{5, -5, 30, 2}}) {
    Clothoid(c.tMin, c.tMax, c.res);
    (*MyPlaneCurve)[c.res] = Point2D{1e300, 1e300};
    IntegratePlaneCurveFromCurvature(static_cast<std::int16_t>(c.p));
    EXPECT_NE(Curve()[c.res].X, 1e300) << c.tMin << " " << c.tMax;
  }
}

TEST_F(FromCurvature, ParameterOutsideTheRangeStartsFromTheEndSample) {
  Clothoid(-1, 1, 21);
  IntegratePlaneCurveFromCurvature(2);
  // Far outside the range the nearest sample is kept at 1 or TResolution.
  // (the checked build stops on an index outside the arrays)
  for (double t : {-1000.0, 1000.0, std::nan("")}) XYCoord(t);
  const Point2D justBeyond = XYCoord(1.01);
  EXPECT_NEAR(justBeyond.X, Curve()[21].X + 0.01 * (*PlanarTangentField)[21].X, 1e-4);
}

class Fields : public PlaneCurveFixture {};

TEST_F(Fields, ClosedCurveChordAfterTheLastSampleIsTheFirstChord) {
  ThePlaneCurve = Circle;
  AA = 2;
  TResolution = 9;
  CreateCurveParameterArray(9, 0, 6.2831853071796);
  GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
  const double chord = 2 * 2 * std::sin(3.1415926535898 / 8);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR((*SegmentLengths)[i], chord, 1e-12) << i;
  for (int i = 1; i <= 9; ++i) {
    const double t = (*CPAPtr)[i];
    EXPECT_NEAR((*PlanarTangentField)[i].X, -std::sin(t), 1e-8);
    EXPECT_NEAR((*PlanarNormalField)[i].X, -std::cos(t), 1e-8);  // towards the centre
    EXPECT_NEAR((*PlanarNormalField)[i].Y, -std::sin(t), 1e-8);
  }
}

TEST_F(Fields, StationaryPointsTakeTheOneSidedOrThePreviousDirection) {
  ThePlaneCurve = UserParametricPlaneCurve;
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  // (t^2, t^4) stops at t = 0: the off-centre quotient points back along the curve.
  UserFormulas("t*t", "t*t*t*t");
  TResolution = 3;
  CreateCurveParameterArray(3, -1, 1);
  GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
  EXPECT_NEAR((*PlanarTangentField)[2].X, -1, 1e-6);
  EXPECT_NEAR((*PlanarTangentField)[2].Y, 0, 1e-6);
  // A curve that never moves keeps the tangent of the sample before.
  UserFormulas("1", "1");
  (*PlanarTangentField)[1] = Point2D{0.6, 0.8};
  GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ((*PlanarTangentField)[i], (Point2D{0.6, 0.8})) << i;
    EXPECT_EQ((*PlanarNormalField)[i], (Point2D{-0.8, 0.6})) << i;
    EXPECT_EQ((*SegmentLengths)[i], 0.0) << i;
  }
}

TEST_F(Fields, CurvesFromCurvatureKeepTheirIntegratedFields) {
  for (int id : {Clothoid, UserCurvaturePlaneCurve}) {
    ThePlaneCurve = static_cast<std::int16_t>(id);
    TResolution = 4;
    (*CPAPtr)[1] = 0;
    (*PlanarTangentField)[1] = Point2D{0.28, 0.96};
    (*SegmentLengths)[1] = 7;
    GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
    EXPECT_EQ((*PlanarTangentField)[1], (Point2D{0.28, 0.96}));
    EXPECT_EQ((*SegmentLengths)[1], 7.0);
  }
}

TEST_F(Fields, CurvatureFieldUsesTheUniformGrid) {
  ThePlaneCurve = Ellipse;
  AA = 3;
  BB = 2;
  TMin = 0;
  TMax = 3.1415926535898;
  TResolution = 3;
  (*CPAPtr)[2] = 99;  // not read
  GetPlaneCurveCurvatureField();
  // Curvature of the ellipse: a b / (a^2 sin^2 t + b^2 cos^2 t)^(3/2).
  EXPECT_NEAR((*CurvatureField)[1], 3.0 * 2 / 8, 1e-4);
  EXPECT_NEAR((*CurvatureField)[2], 3.0 * 2 / 27, 1e-4);
  EXPECT_NEAR((*CurvatureField)[3], 3.0 * 2 / 8, 1e-4);
}

}  // namespace
