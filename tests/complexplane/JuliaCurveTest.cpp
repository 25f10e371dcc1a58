// The Julia set of z^2 - c without a window: the binary starting curve, the
// backward steps and their thinning, the fixed points and cycles, the stop
// test, and the Mandelbrot scan's arithmetic. The curve arrays are those of a
// real set-up (InitializeJuliaSet); the tests then lay their own curves in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "toolbox/Memory.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

complex UnitPoint(double turns) { return complex{std::cos(kTwoPi * turns), std::sin(kTwoPi * turns)}; }

class JuliaCurve : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMyColors();
    CC = DD = 0.0;
    EE = 1.0;
    FF = 5000.0;
    GG = 30.0;
    Graphic_Scale = 100;
    OX = OY = 0;
    JuliaApproximationType = true;
    WantsToSeeFixedPointsAndPeriod2And3Points = true;
    ASSERT_TRUE(InitializeJuliaSet(true));
  }
  void TearDown() override {
    DestroyJuliaSet();
    SetTellUserSink(nullptr);
  }

  // c for the following steps (the fixed points with it).
  static void UseParameter(double cc, double dd) {
    CC = cc;
    DD = dd;
    CCC = complex{cc, dd};
    Forward1 = CCC * CCC - CCC;
    GetTheFixedPoints();
    GetPeriodTwoPoints();
  }
  // A closed circle of n points (the last equals the first) as the curve.
  static void LayCircle(std::int32_t n, double radius = 1.0) {
    for (std::int32_t k = 1; k <= n; ++k) (*JuliaSet)[k] = radius * UnitPoint(static_cast<double>(k - 1) / (n - 1));
    TResolution = n;
  }
  static std::vector<complex> CurvePoints() {
    std::vector<complex> v;
    for (std::int32_t k = 1; k <= TResolution; ++k) v.push_back((*JuliaSet)[k]);
    return v;
  }
  // Every point of the first half of the new curve is a preimage of the old
  // point with its number, and the second half is the first negated.
  static void ExpectPreimages(const std::vector<complex>& old, double eps) {
    const auto N = static_cast<std::int32_t>(old.size());
    ASSERT_EQ(TResolution, 2 * N - 1);
    const FractalCurve& J = *JuliaSet;
    for (std::int32_t k = 1; k <= N; ++k)
      ASSERT_LE(AbsComplex(J[k] * J[k] - CCC - old[k - 1]), eps) << "point " << k;
    for (std::int32_t k = 2; k < N; ++k) ASSERT_LE(AbsComplex(J[k + N - 1] + J[k]), eps) << "point " << k + N - 1;
  }
};

// ---------------------------------------------------------------- binary curve

TEST_F(JuliaCurve, TenSlowStepsFromTheFivePointCurveKeepTheFixedPointFirst) {
  UseParameter(0.1154, 0.6538);
  const complex p = FirstFixedPoint;
  FractalCurve& J = *JuliaSet;
  J[1] = p;
  J[3] = -p;
  J[2] = TheSquareRootNearer(complex{-p.Im, p.Re}, -p + CCC);
  J[4] = -J[2];
  J[5] = p;
  TResolution = 5;
  std::int32_t expected = 5;
  for (int step = 1; step <= 10; ++step) {
    const std::vector<complex> old = CurvePoints();
    SlowJuliaSetAlgorithm(false);
    expected = 2 * expected - 1;
    EXPECT_EQ(TResolution, expected) << "step " << step;
    EXPECT_LE(AbsComplex(J[1] - p), 1e-12) << "step " << step;
    EXPECT_EQ(J[TResolution].Re, J[1].Re);
    EXPECT_EQ(J[TResolution].Im, J[1].Im);
    // The last point is forced equal to the first, so check the others.
    for (std::int32_t k = 1; k < static_cast<std::int32_t>(old.size()); ++k)
      ASSERT_LE(AbsComplex(J[k] * J[k] - CCC - old[k - 1]), 1e-9) << "step " << step << " point " << k;
  }
  EXPECT_EQ(expected, 4097);
}

TEST_F(JuliaCurve, ForCZeroTheBinaryCurveIsTheUnitCircleInOrder) {
  // The set-up built it for c = 0: p = 1 and the 5-point curve 1, i, -1, -i, 1.
  EXPECT_EQ(BinaryTResolution, 4097);
  EXPECT_LE(AbsComplex(FirstFixedPoint - complex{1.0, 0.0}), 1e-15);
  for (std::int32_t k = 1; k <= 4097; ++k)
    ASSERT_LE(AbsComplex(PreImage[k] - UnitPoint((k - 1) / 4096.0)), 1e-12) << "point " << k;
}

// ---------------------------------------------------------------- backward steps

TEST_F(JuliaCurve, FastStepGivesThePreimageCurveAndKeepsItConnected) {
  UseParameter(0.1154, 0.6538);
  BeginJuliaSetApproximation(true);
  for (int step = 0; step < 2; ++step) {
    const std::vector<complex> old = CurvePoints();
    IterateJuliaSetAlgorithm(false);
    ExpectPreimages(old, 1e-9);
  }
  // The chosen roots follow one another: no jump to the other branch.
  double largest = 0.0;
  for (std::int32_t k = 2; k <= TResolution; ++k)
    largest = std::max(largest, AbsComplex((*JuliaSet)[k] - (*JuliaSet)[k - 1]));
  EXPECT_LT(largest, 0.1);
}

TEST_F(JuliaCurve, AFirstNewPointAtTheCriticalPointRestartsFromPointOne) {
  // The old curve starts at -c, so the first new point is exactly 0 and the
  // second has no point two places back.
  UseParameter(0.0, 0.0);
  FractalCurve& J = *JuliaSet;
  for (int pass = 0; pass < 2; ++pass) {
    LayCircle(9, 0.5);
    J[1] = complex{0.0, 0.0};
    const std::vector<complex> old = CurvePoints();
    if (pass == 0)
      SlowJuliaSetAlgorithm(false);
    else
      IterateJuliaSetAlgorithm(false);
    EXPECT_EQ(TResolution, 17);
    for (std::int32_t k = 2; k < 9; ++k)
      EXPECT_LE(AbsComplex(J[k] * J[k] - old[k - 1]), 1e-9) << (pass == 0 ? "slow" : "fast") << " point " << k;
  }
}

TEST_F(JuliaCurve, PruningStartsAt8125PointsAndAlwaysDropsRepeatedEvenPoints) {
  UseParameter(0.0, 0.0);
  Tolerance = 0.0;  // only equal neighbours count as close
  struct Case {
    std::int32_t points, after;
  };
  // Pairs of equal points: with 8,125 points the even points 4, 6, ..., 4062
  // of the first half go (2,030 of 4,062), and the half is mirrored.
  for (const Case c : {Case{8124, 8124}, Case{8125, 2 * (4062 - 2030) + 1}}) {
    for (std::int32_t k = 1; k <= c.points; ++k) (*JuliaSet)[k] = UnitPoint(((k + 1) / 2) / 9000.0);
    TResolution = c.points;
    PruneJuliaSet(2.0, 2);
    EXPECT_EQ(TResolution, c.after) << c.points << " points";
  }
  const std::int32_t half = (TResolution - 1) / 2;
  for (std::int32_t k = 1; k <= half; ++k)
    ASSERT_EQ(AbsComplex((*JuliaSet)[half + k] + (*JuliaSet)[k]), 0.0) << "the second half mirrors the first";
}

TEST_F(JuliaCurve, AboveThirtyTwoThousandFiveHundredPointsTheMarkingToleranceIsTenPercentLarger) {
  UseParameter(0.0, 0.0);
  // Neighbours whose squared gap lies between 2 and 2.2 times the marking
  // bound of a unit-circle point: close only with the larger factor.
  for (const std::int32_t n : {32500, 32501}) {
    LayCircle(n);
    const double gap = AbsSquare((*JuliaSet)[4] - (*JuliaSet)[3]);
    Tolerance = gap / (2.1 * (4.0 + 0.0078125));
    PruneJuliaSet(2.0, 2);
    if (n == 32500)
      EXPECT_EQ(TResolution, 32499) << "nothing marked";
    else
      EXPECT_LT(TResolution, 20000) << "even points marked and removed";
  }
}

TEST_F(JuliaCurve, CurvesOfMoreThan30498PointsAreThinnedBeforeAStep) {
  UseParameter(0.0, 0.0);
  Tolerance = 1e-6;
  LayCircle(30498);
  IterateJuliaSetAlgorithm(false);
  EXPECT_EQ(TResolution, 60995) << "30,498 points are doubled as they are";
  LayCircle(30499);
  Tolerance = 1e-6;
  IterateJuliaSetAlgorithm(false);
  EXPECT_LT(TResolution, 60995) << "30,499 points are thinned first";
  EXPECT_EQ(TResolution % 2, 1);
}

TEST_F(JuliaCurve, ACurveThatCannotBeThinnedIsCutSoTheStepStillFits) {
  UseParameter(0.0, 0.0);
  Tolerance = 0.0;  // no pair is ever close
  LayCircle(40001);
  IterateJuliaSetAlgorithm(false);
  EXPECT_EQ(TResolution, 2 * 30498 - 1);
}

// ---------------------------------------------------------------- fixed points and cycles

TEST_F(JuliaCurve, FixedPointsAndTwoCyclesAreClassified) {
  struct Case {
    double cc;
    complex q;
    bool neutral, attracting, repelling, twoCycleNeutral;
    RGBColor colour;
  };
  const Case cases[] = {
      {-0.25, {0.5, 0.0}, true, false, false, false, MyGreen},
      {0.75, {-0.5, 0.0}, true, false, false, true, MyGreen},
      {0.0, {0.0, 0.0}, false, true, false, false, MyRed},
      {2.0, {-1.0, 0.0}, false, false, true, false, MyYellow},
  };
  for (const Case& c : cases) {
    UseParameter(c.cc, 0.0);
    EXPECT_LE(AbsComplex(SecondFixedPoint - c.q), 1e-12) << c.cc;
    EXPECT_LE(AbsComplex(FirstFixedPoint * FirstFixedPoint - CCC - FirstFixedPoint), 1e-12) << c.cc;
    EXPECT_EQ(SecondFixedPointIsNeutral, c.neutral) << c.cc;
    EXPECT_EQ(SecondFixedPointIsAttracting, c.attracting) << c.cc;
    EXPECT_EQ(SecondFixedPointIsRepelling, c.repelling) << c.cc;
    EXPECT_EQ(PeriodTwoOrbitIsNeutral, c.twoCycleNeutral) << c.cc;
    EXPECT_EQ(ColorOfSecondFixedPoint, c.colour) << c.cc;
    EXPECT_EQ(ColorOfFirstFixedPoint, MyYellow) << c.cc;
    EXPECT_EQ(ANeutralFixedPointExists, c.neutral || c.twoCycleNeutral) << c.cc;
  }
  // c = 3/4: the 2-cycle collapses onto q, and the neutral point is its first point.
  UseParameter(0.75, 0.0);
  EXPECT_LE(AbsComplex(ANeutralFixedPoint - complex{-0.5, 0.0}), 1e-12);
  EXPECT_LE(AbsComplex(FirstPeriodTwoPoint - SecondPeriodTwoPoint), 1e-12);
  // c = 0: p = 1 repelling.
  UseParameter(0.0, 0.0);
  EXPECT_LE(AbsComplex(FirstFixedPoint - complex{1.0, 0.0}), 1e-15);
}

// f'(z) = 2z at the fixed points, and f itself at a point. The fixed points
// of each c are worked out by hand: p, q solve z^2 - z - c = 0 with p + q = 1
// and p q = -c.
TEST(JuliaFixedPointDerivatives, AreTwiceTheFixedPointsAndTheirAbsoluteValues) {
  const double savedCC = CC, savedDD = DD;
  struct Case {
    double cc, dd;
    complex p, q;
  };
  const Case cases[] = {
      {0.0, 0.0, {1.0, 0.0}, {0.0, 0.0}},
      {2.0, 0.0, {2.0, 0.0}, {-1.0, 0.0}},
      {-0.25, 0.0, {0.5, 0.0}, {0.5, 0.0}},
      {0.75, 0.0, {1.5, 0.0}, {-0.5, 0.0}},
      {-1.0, 1.0, {1.0, 1.0}, {0.0, -1.0}},  // 1 + 4c = -3 + 4i = (1 + 2i)^2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cc) + " + i " + std::to_string(c.dd));
    CC = c.cc;
    DD = c.dd;
    const complex d1 = DerivativeAtFixedPoint1(), d2 = DerivativeAtFixedPoint2();
    EXPECT_NEAR(d1.Re, 2.0 * c.p.Re, 1e-14);
    EXPECT_NEAR(d1.Im, 2.0 * c.p.Im, 1e-14);
    EXPECT_NEAR(d2.Re, 2.0 * c.q.Re, 1e-14);
    EXPECT_NEAR(d2.Im, 2.0 * c.q.Im, 1e-14);
    EXPECT_NEAR(AbsoluteDerivativeAtFixedPoint1(), 2.0 * std::hypot(c.p.Re, c.p.Im), 1e-14);
    EXPECT_NEAR(AbsoluteDerivativeAtFixedPoint2(), 2.0 * std::hypot(c.q.Re, c.q.Im), 1e-14);
    // The fixed points are fixed by f.
    const complex fp = ZSquaredMinusC(Point2D{c.p.Re, c.p.Im});
    EXPECT_NEAR(fp.Re, c.p.Re, 1e-14);
    EXPECT_NEAR(fp.Im, c.p.Im, 1e-14);
  }
  // f at points that are not fixed: (1 + 2i)^2 - (0.5 - 0.25i) = -3.5 + 4.25i,
  // i^2 - (-1) = 0, (-2)^2 - (0.5 - 0.25i) = 3.5 + 0.25i.
  CC = 0.5;
  DD = -0.25;
  const complex a = ZSquaredMinusC(Point2D{1.0, 2.0});
  EXPECT_DOUBLE_EQ(a.Re, -3.5);
  EXPECT_DOUBLE_EQ(a.Im, 4.25);
  const complex b = ZSquaredMinusC(Point2D{-2.0, 0.0});
  EXPECT_DOUBLE_EQ(b.Re, 3.5);
  EXPECT_DOUBLE_EQ(b.Im, 0.25);
  CC = -1.0;
  DD = 0.0;
  const complex z = ZSquaredMinusC(Point2D{0.0, 1.0});
  EXPECT_DOUBLE_EQ(z.Re, 0.0);
  EXPECT_DOUBLE_EQ(z.Im, 0.0);
  CC = savedCC;
  DD = savedDD;
}

TEST_F(JuliaCurve, ForCZeroTheCyclesLieAtTheirBinaryAngles) {
  // Set up for c = 0 in the ordered mode.
  EXPECT_LE(AbsComplex(Period2OrbitOnJulia1 - UnitPoint(1.0 / 3.0)), 1e-3);
  EXPECT_LE(AbsComplex(Period2OrbitOnJulia2 - UnitPoint(2.0 / 3.0)), 1e-3);
  const int first3[3] = {1, 4, 2}, second3[3] = {6, 3, 5};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_LE(AbsComplex(FirstPeriod3OrbitOnJulia[k] - UnitPoint(first3[k - 1] / 7.0)), 1e-3) << k;
    EXPECT_LE(AbsComplex(SecondPeriod3OrbitOnJulia[k] - UnitPoint(second3[k - 1] / 7.0)), 1e-3) << k;
  }
  const int p4[3][4] = {{8, 4, 2, 1}, {9, 12, 6, 3}, {7, 11, 13, 14}};
  for (int o = 1; o <= 3; ++o)
    for (int k = 1; k <= 4; ++k)
      EXPECT_LE(AbsComplex(Period4OrbitsOnJulia[o][k] - UnitPoint(p4[o - 1][k - 1] / 15.0)), 1e-3) << o << "," << k;
  const int p5[6][5] = {{16, 8, 4, 2, 1},    {17, 24, 12, 6, 3},  {18, 9, 20, 10, 5},
                        {13, 22, 11, 21, 26}, {14, 7, 19, 25, 28}, {15, 23, 27, 29, 30}};
  for (int o = 1; o <= 6; ++o)
    for (int k = 1; k <= 5; ++k)
      EXPECT_LE(AbsComplex(Period5OrbitsOnJulia[o][k] - UnitPoint(p5[o - 1][k - 1] / 31.0)), 1e-3) << o << "," << k;
}

TEST_F(JuliaCurve, OrderedModeInsertsEveryApproachPathIntoTheBinaryCurve) {
  UseParameter(0.1154, 0.6538);
  DestroyJuliaSet();
  ASSERT_TRUE(InitializeJuliaSet(true));
  std::int32_t four = 0, five = 0;
  for (int o = 1; o <= 3; ++o) four += OrbitL4[o];
  for (int o = 1; o <= 6; ++o) five += OrbitL5[o];
  EXPECT_GT(Orb2, 0);
  EXPECT_GT(Orb3_1 + Orb3_2, 0);
  EXPECT_EQ(TResolution, 4096 + 2 * Orb2 + 3 * (Orb3_1 + Orb3_2) + 4 * four + 5 * five);
  // Each cycle point itself is on the curve.
  auto onCurve = [](complex z) {
    for (std::int32_t k = 1; k <= TResolution; ++k)
      if (AbsComplex((*JuliaSet)[k] - z) < 1e-12) return true;
    return false;
  };
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(onCurve(FirstPeriod3OrbitOnJulia[k])) << k;
  for (int o = 1; o <= 6; ++o)
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(onCurve(Period5OrbitsOnJulia[o][k])) << o << "," << k;
}

TEST_F(JuliaCurve, CurveModeStartsFromTheCircleAndSkipsInsertionsBeyondIt) {
  UseParameter(0.1154, 0.6538);
  JuliaApproximationType = false;
  for (const double ff : {3.0, 100.0, 20000.0}) {
    FF = ff;
    DestroyJuliaSet();
    ASSERT_TRUE(InitializeJuliaSet(true));
    const std::int32_t circle = ff < 10 ? 10 : ff > 15000 ? 15000 : static_cast<std::int32_t>(ff);
    EXPECT_EQ(InitialTResolution, circle);
    std::int32_t allPaths = 0;
    for (int o = 1; o <= 3; ++o) allPaths += 4 * OrbitL4[o];
    for (int o = 1; o <= 6; ++o) allPaths += 5 * OrbitL5[o];
    EXPECT_GE(TResolution, circle);
    if (circle < 200) {
      EXPECT_LT(TResolution, circle + allPaths) << "insertion points beyond a short circle are skipped";
    }
    if (circle == 15000) {
      EXPECT_EQ(TResolution, circle + allPaths) << "a long circle takes every path";
    }
    // Every point is on the circle or an orbit approximation inside it.
    for (std::int32_t k = 1; k <= TResolution; ++k) {
      const double r = AbsComplex((*JuliaSet)[k]);
      ASSERT_TRUE(std::isfinite(r));
      ASSERT_LE(r, JuliaRadius + 1e-9) << "point " << k;
    }
    EXPECT_LE(AbsComplex((*JuliaSet)[1] - complex{JuliaRadius, 0.0}), 1e-12);
  }
}

TEST_F(JuliaCurve, WithoutMemoryNothingStaysAllocatedAndTheUserIsToldOnce) {
  static std::vector<std::string> messages;
  messages.clear();
  SetTellUserSink([](const Str255& m) { messages.emplace_back(m.View()); });
  DestroyJuliaSet();
  MBFailAllocationsAfterForTesting(1);
  EXPECT_FALSE(InitializeJuliaSet(true));
  MBFailAllocationsAfterForTesting(-1);
  EXPECT_EQ(JuliaSet, nullptr);
  EXPECT_EQ(NextIterationOfJuliaSet, nullptr);
  EXPECT_EQ(IsClose, nullptr);
  EXPECT_EQ(MyFractalCurve, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kFractalMemoryMessage);
}

TEST_F(JuliaCurve, DestroyingTheCurveLeavesNoCurrentCurveBehind) {
  EXPECT_EQ(MyFractalCurve, JuliaSet);
  DestroyJuliaSet();
  EXPECT_EQ(MyFractalCurve, nullptr);
  DestroyJuliaSet();  // nothing left to free
  EXPECT_EQ(JuliaSet, nullptr);
}

TEST_F(JuliaCurve, AParameterThatIsNotAFiniteNumberBuildsNoCurve) {
  for (const double bad : {std::nan(""), HUGE_VAL, 1e200}) {
    ASSERT_TRUE(InitializeJuliaSet(true));
    CC = bad;
    DD = 0.0;
    ShowJuliaSetConstruction(false);
    EXPECT_EQ(JuliaSet, nullptr) << bad;
    EXPECT_EQ(MyFractalCurve, nullptr) << bad;
    EXPECT_FALSE(SpinningWanted);
  }
}

// ---------------------------------------------------------------- stop test

TEST_F(JuliaCurve, ZonesAreFiveDegreeSectorsOfTheRightHalfPlane) {
  struct Case {
    Point2D p;
    std::int16_t zone;
  };
  const Case cases[] = {
      {{0.0, 1.0}, 1},    {{0.0, -1.0}, 1}, {{1.0, 100.0}, 1}, {{1.0, 1.0}, 10},
      {{1.0, 0.0}, 19},   {{1.0, -1.0}, 28}, {{1.0, -100.0}, 36},
  };
  for (const Case& c : cases) EXPECT_EQ(GetZone(c.p), c.zone) << c.p.X << "," << c.p.Y;
}

TEST_F(JuliaCurve, TheStopTestEndsBelowFifteenPixelsOfMotion) {
  Graphic_Scale = 100;
  OX = OY = 0;
  for (const int pixels : {14, 15}) {
    ResetJuliaStopTest();
    (*JuliaSet)[1] = complex{1.0, 0.0};
    TResolution = 1;
    TimeToStopJuliaIteration();  // remembers the sector means
    (*JuliaSet)[1] = complex{1.0 + pixels / 100.0, 0.0};
    EXPECT_EQ(TimeToStopJuliaIteration(), pixels < 15) << pixels << " pixels";
  }
  // Points left of the imaginary axis are not measured.
  ResetJuliaStopTest();
  (*JuliaSet)[1] = complex{-3.0, 1.0};
  EXPECT_EQ(TotalCGMotionInPixels(), 0);
}

// ---------------------------------------------------------------- picked points

TEST(JuliaOrbit, TheEscapeTestIsStrict) {
  EXPECT_FALSE(JuliaOrbitEscapes(2.0, 0.0));
  EXPECT_FALSE(JuliaOrbitEscapes(0.0, -2.0));
  EXPECT_TRUE(JuliaOrbitEscapes(2.0000001, 0.0));
  EXPECT_TRUE(JuliaOrbitEscapes(1.5, 1.5));
}

// ---------------------------------------------------------------- Mandelbrot arithmetic

TEST(MandelbrotScan, IterationLimitGrowsTenPerLevelAndStaysIn16Bits) {
  struct Case {
    double ff;
    std::int32_t level, limit;
  };
  const Case cases[] = {
      {70.0, 1, 70},     {70.0, 5, 110},        {3.0, 1, 10},          {-50.0, 2, 20},
      {1e9, 1, 32767},   {1e9, 100, 32767},     {std::nan(""), 1, 10}, {150.0, 20, 340},
  };
  for (const Case& c : cases) EXPECT_EQ(MandelbrotIterationLimit(c.ff, c.level), c.limit) << c.ff << " " << c.level;
}

TEST(MandelbrotScan, InteriorPointsOfTheMirroredSetAreFoundWithoutIterating) {
  for (const double x : {-0.25, 0.0, 0.75, 1.0, 1.25}) EXPECT_TRUE(InsideCardioid(x, 0.0) || InsideDisk(x, 0.0)) << x;
  EXPECT_TRUE(InsideCardioid(-0.25, 0.0));
  EXPECT_TRUE(InsideCardioid(0.75, 0.0));
  EXPECT_TRUE(InsideDisk(1.25, 0.0));
  // The textbook set's points are outside here.
  for (const double x : {-0.5, -1.0, -1.25, 1.3}) EXPECT_FALSE(InsideCardioid(x, 0.0) || InsideDisk(x, 0.0)) << x;
}

TEST(MandelbrotScan, EscapeCountsOfTheFamilyZSquaredMinusC) {
  EXPECT_EQ(MandelbrotEscapeCount(-0.5, 0.0, 70), 4);
  EXPECT_EQ(MandelbrotEscapeCount(1.0, 0.0, 70), 70) << "inside the disc about 1";
  EXPECT_EQ(MandelbrotEscapeCount(2.0, 0.0, 70), 0) << "the scan stops at |z|^2 = 4";
  EXPECT_LT(MandelbrotEscapeCount(-1.0, 0.0, 70), 70) << "c = -1 escapes in this family";
  EXPECT_EQ(MandelbrotEscapeCount(3.0, 0.0, 70), 0);
}

TEST(MandelbrotScan, ColoursOfEscapeTimesAndTheScaleOfZoomLevels) {
  CreateMyColors();
  EXPECT_EQ(MandelbrotEscapeColor(70, 70, 0.667, 5.0), MyBlack);
  EXPECT_NE(MandelbrotEscapeColor(4, 70, 0.667, 5.0), MandelbrotEscapeColor(20, 70, 0.667, 5.0));
  MandelbrotGraphicsScale = 220;
  EXPECT_EQ(MandelbrotScaleAtLevel(1), 220);
  EXPECT_EQ(MandelbrotScaleAtLevel(3), 440);
  EXPECT_EQ(MandelbrotScaleAtLevel(2), 311);
}

}  // namespace
