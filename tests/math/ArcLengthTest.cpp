// Arc-length parameters of plane curves.
#include "math/ArcLength.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcLength, StraightSegmentAtConstantSpeed) {
  auto line = [](double t) { return Point2D{3 * t + 1, -4 * t}; };
  double deltaS = 0, length = 0;
  ReparametrizeThePlaneCurveByArcLength(line, 11, 0, 2, deltaS, length);
  EXPECT_NEAR(length, 10, 1e-12);
  EXPECT_NEAR(deltaS, 1, 1e-13);
  for (int i = 1; i <= 11; ++i) EXPECT_NEAR((*ReparamVals)[i], 0.2 * (i - 1), 1e-12) << i;
  EXPECT_EQ((*ReparamVals)[1], 0.0);
  EXPECT_EQ((*ReparamVals)[11], 2.0);
  // The fine samples: 44 points, the last holding the total.
  EXPECT_EQ((*LengthArray)[1], 0.0);
  EXPECT_NEAR((*LengthArray)[44], 10, 1e-12);
}

TEST(ArcLength, ParabolaAgainstItsArcLengthFunction) {
  // (t, t^2) on [0, 1]: s(t) = (t sqrt(1 + 4t^2))/2 + asinh(2t)/4.
  auto s = [](double t) { return t * std::sqrt(1 + 4 * t * t) / 2 + std::asinh(2 * t) / 4; };
  auto parabola = [](double t) { return Point2D{t, t * t}; };
  const int16_t n = 50;
  double deltaS = 0, length = 0;
  ReparametrizeThePlaneCurveByArcLength(parabola, n, 0, 1, deltaS, length);
  EXPECT_NEAR(length, s(1), 1e-5);
  const CurveParametricArray& t = *ReparamVals;
  EXPECT_EQ(t[1], 0.0);
  EXPECT_EQ(t[n], 1.0);
  for (int i = 2; i <= n - 1; ++i) {
    EXPECT_NEAR(s(t[i]), (i - 1) * deltaS, 1e-5) << i;
    // The speed sqrt(1 + 4t^2) grows, so the parameter steps shrink.
    EXPECT_LT(t[i + 1] - t[i], t[i] - t[i - 1]) << i;
  }
}

TEST(ArcLength, ResolutionsOutsideTheArraysAreRefused) {
  auto line = [](double t) { return Point2D{t, 0}; };
  double deltaS = 0, length = 0;
  ReparametrizeThePlaneCurveByArcLength(line, 5, 0, 1, deltaS, length);
  const double kept = (*ReparamVals)[3];
  for (int16_t res : {1, 0, -4, 3073}) {
    double ds = -7, len = -8;
    int calls = 0;
    ReparametrizeThePlaneCurveByArcLength([&calls](double t) { ++calls; return Point2D{t, t}; }, res, 0, 1, ds, len);
    EXPECT_EQ(calls, 0) << res;
    EXPECT_EQ(ds, -7) << res;
    EXPECT_EQ(len, -8) << res;
    EXPECT_EQ((*ReparamVals)[3], kept) << res;
  }
  // The largest resolution fills the whole length array.
  ReparametrizeThePlaneCurveByArcLength(line, 3072, 0, 1, deltaS, length);
  EXPECT_NEAR((*LengthArray)[12288], 1, 1e-9);
  EXPECT_EQ((*ReparamVals)[3072], 1.0);
}

TEST(ArcLength, DegenerateCurvesStayInsideTheArrays) {
  double deltaS = 1, length = 1;
  // A curve that does not move has length 0: no interpolation is possible.
  ReparametrizeThePlaneCurveByArcLength([](double) { return Point2D{2, 3}; }, 6, -1, 1, deltaS, length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(deltaS, 0);
  EXPECT_EQ((*ReparamVals)[1], -1.0);
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(std::isfinite((*ReparamVals)[i])) << i;
  EXPECT_EQ((*ReparamVals)[6], 1.0);
  // A curve that stops before the end: the last chords have length 0.
  auto stopping = [](double t) { return Point2D{t < 0.5 ? t : 0.5, 0}; };
  ReparametrizeThePlaneCurveByArcLength(stopping, 20, 0, 1, deltaS, length);
  EXPECT_NEAR(length, 0.5, 0.02);
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(std::isfinite((*ReparamVals)[i])) << i;
}

}  // namespace
