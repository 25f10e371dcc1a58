// Self-intersection curves traced from a pair of parameter points with the
// same image: the Whitney umbrella's double curve on its z axis.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/MyGlobals.h"
#include "surfaces/SelfIntersections.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

class SelfIntersection : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    EnsureArray(MyArrayOfSegments3D4S);
    TheSurface = WhitneyUmbrella;
    AA = 1.0;  // (u + uv, u - uv, v^2 - 1): (0, v) and (0, -v) meet
  }
  static const Segment3D4S& Seg(int k) { return (*MyArrayOfSegments3D4S)[k]; }
};

TEST_F(SelfIntersection, UmbrellaDoubleCurveRunsDownItsAxis) {
  std::int32_t count = 0;
  // The start pair a little off the curve is corrected first.
  CreateIntersectionCurve(-0.015625, 40, {0.01, -1}, {0, 1}, count);
  ASSERT_EQ(count, 40);
  for (int k = 1; k <= count; ++k) {
    for (const vector& p : {Seg(k).InitialPoint, Seg(k).FinalPoint}) {
      EXPECT_NEAR(p.X, 0.0, 1e-6) << k;
      EXPECT_NEAR(p.Y, 0.0, 1e-6) << k;
    }
    if (k > 1) EXPECT_EQ(Seg(k).InitialPoint, Seg(k - 1).FinalPoint) << k;
    EXPECT_GT(std::fabs(Seg(k).FinalPoint.Z - Seg(k).InitialPoint.Z), 1e-4) << "each step moves";
  }
}

TEST_F(SelfIntersection, CallsAppendAndOneStepStoresOneSegment) {
  std::int32_t count = 0;
  CreateIntersectionCurve(-0.015625, 1, {0, -1}, {0, 1}, count);
  EXPECT_EQ(count, 1);
  const vector firstEnd = Seg(1).FinalPoint;
  CreateIntersectionCurve(-0.015625, 5, {0, -0.5}, {0, 0.5}, count);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(Seg(1).FinalPoint, firstEnd) << "the first call's segment stays";
  EXPECT_NEAR(Seg(2).InitialPoint.Z, -0.75, 1e-9) << "the second curve starts at F(0, -0.5)";
}

TEST_F(SelfIntersection, TangentSheetsOrAFullListEndTheCurve) {
  // One point twice: the two tangent planes coincide, no step is made.
  std::int32_t count = 7;
  CreateIntersectionCurve(0.1, 10, {0.3, 0.4}, {0.3, 0.4}, count);
  EXPECT_EQ(count, 7);
  // A list with two free entries takes two segments only.
  count = 49150;
  CreateIntersectionCurve(-0.015625, 40, {0, -1}, {0, 1}, count);
  EXPECT_EQ(count, 49152);
}

}  // namespace
