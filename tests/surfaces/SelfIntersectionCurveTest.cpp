// Self-intersection curves traced from a pair of parameter points with the
// same image: the Whitney umbrella's double curve on its z axis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "SurfaceFixture.h"
#include "math/MyGlobals.h"
#include "surfaces/SelfIntersections.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/Polling.h"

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
    if (k > 1) { EXPECT_EQ(Seg(k).InitialPoint, Seg(k - 1).FinalPoint) << k; }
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

std::uint32_t ShiftHeld() { return kMBShiftModifier; }

TEST_F(SelfIntersection, ShiftShowsTheCountersAndTheDistanceOfEachCorrection) {
  // The start pair is 0.01 apart in x: the first correction reports it, the
  // second finds the pair on the curve; no correction is needed while
  // stepping down the axis.
  SetModifierSourceForTesting(ShiftHeld);
  std::int32_t count = 3;
  CreateIntersectionCurve(-0.015625, 2, {0.01, -1}, {0, 1}, count);
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(count, 5);
  ASSERT_GE(gSurfaceMessages.size(), 2u);
  EXPECT_EQ(gSurfaceMessages[0].rfind("1jk3 P_QNorm = ", 0), 0u) << gSurfaceMessages[0];
  EXPECT_NEAR(std::stod(gSurfaceMessages[0].substr(15)), 0.02, 1e-3) << gSurfaceMessages[0];
  EXPECT_EQ(gSurfaceMessages[1].rfind("2jk3 P_QNorm = ", 0), 0u) << gSurfaceMessages[1];
  // Without Shift nothing is shown.
  gSurfaceMessages.clear();
  CreateIntersectionCurve(-0.015625, 2, {0.01, -1}, {0, 1}, count);
  EXPECT_TRUE(gSurfaceMessages.empty());
}

}  // namespace
