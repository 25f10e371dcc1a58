// The sine-Gordon solutions: every solution solves its equation, the stated
// closed forms, analytic derivatives against differences, the guarded
// trigonometry, the breather normalisation and the admissibility rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "SurfaceFixture.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SineGordonSolutions.h"

namespace {
constexpr double kPi = 3.1415926535898;

class SineGordonSolutions : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    TheSurfaceType = TheOriginalSurfaceType = SineGordonType;
    TheCoordinatesType = CurvatureCoordinates;
    TheSurface = 0;
    AA = BB = CC = DD = HH = 0;
    Nominal_UResolution = Nominal_VResolution = 10;
    ResolutionFactor = 1;
  }
  void TearDown() override {
    TheCategory = SurfaceCategory;
    SurfaceTest::TearDown();
  }
  static void Use(int code, double aa, double bb, double cc, double dd, int surface = 0) {
    TheSineGordonSolutionName = static_cast<std::int16_t>(code);
    TheSurface = static_cast<std::int16_t>(surface);
    AA = aa, BB = bb, CC = cc, DD = dd;
    SetParameterConstants();
  }
};

// q_uu - q_vv - sin q in curvature coordinates, q_uv - sin q in asymptotic ones.
double Residual(double u, double v) {
  const double h = 1e-3;
  const double q = SineGordonSolution(u, v);
  if (TheCoordinatesType == AsymptoticCoordinates) {
    const double quv = (SineGordonSolution(u + h, v + h) - SineGordonSolution(u + h, v - h) -
                        SineGordonSolution(u - h, v + h) + SineGordonSolution(u - h, v - h)) /
                       (4 * h * h);
    return quv - std::sin(q);
  }
  const double quu = (SineGordonSolution(u + h, v) - 2 * q + SineGordonSolution(u - h, v)) / (h * h);
  const double qvv = (SineGordonSolution(u, v + h) - 2 * q + SineGordonSolution(u, v - h)) / (h * h);
  return quu - qvv - std::sin(q);
}

struct SolutionCase {
  const char* name;
  int code, coordinates;
  double aa, bb, cc, dd, hh, tolerance;
};

TEST_F(SineGordonSolutions, EverySolutionSolvesTheSineGordonEquation) {
  const SolutionCase cases[] = {
      {"pseudosphere", SGPseudosphereSolution, 10, 0, 0, 0, 0, 0, 1e-4},
      {"pseudosphere asymptotic", SGPseudosphereSolution, 20, 0, 0, 0, 0, 0, 1e-4},
      {"one-soliton", SG1SolitonSolution, 10, 0.3, 0, 0, 0, 0, 1e-4},
      {"one-soliton asymptotic", SG1SolitonSolution, 20, 0.7, 0, 0, 0, 0, 1e-4},
      {"two-soliton", SG2SolitonSolution, 10, 0.3, 0.65, 0, 0, 0, 1e-4},
      {"two-soliton limit", SG2SolitonSolution, 10, 0.35, 0.35, 0, 0, 0, 1e-4},
      {"three-soliton", SG3SolitonSolution, 10, 0.3, 0.55, 0.8, 0, 0, 1e-4},
      {"four-soliton", SG4SolitonSolution, 10, 0.3, 0.45, 0.6, 0.85, 0, 2e-4},
      {"breather", SGBreatherSolution, 10, 0.6, 0, 0, 0, 0, 1e-4},
      {"breather aa 1", SGBreatherSolution, 10, 1, 0, 0, 0, 0, 1e-4},
      {"breather moving", SGBreatherSolution, 10, 0.5, 0, 0.4, 0, 0, 1e-4},
      {"breather asymptotic", SGBreatherSolution, 20, 0.6, 0, 0, 0, 0, 1e-4},
      {"double breather", SGDoubleBreatherSolution, 10, 0.6, 0.8, 0.8, 0.6, 0, 2e-4},
      {"kink-breather", SGDoubleBreatherSolution, 10, 0.6, 0, 0.8, 0.6, 0, 2e-4},
      {"single breather", SGDoubleBreatherSolution, 10, 0.6, 0.8, 0.8, 0, 0, 1e-4},
  };
  for (const SolutionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TheCoordinatesType = static_cast<std::int16_t>(c.coordinates);
    HH = c.hh;
    Use(c.code, c.aa, c.bb, c.cc, c.dd);
    for (auto [u, v] : {std::pair{0.3, 0.2}, {-0.7, 1.1}, {1.2, -0.4}}) {
      const double q = SineGordonSolution(u, v);
      ASSERT_TRUE(std::isfinite(q)) << u << " " << v;
      EXPECT_NEAR(Residual(u, v), 0.0, c.tolerance) << u << " " << v;
    }
  }
}

TEST_F(SineGordonSolutions, PeriodicSolutionFollowsThePendulum) {
  // y'' = -cc sin(aa y)/aa with aa 1, cc -1 is y'' = sin y; t mixes u and v so
  // that q_uu - q_vv = y''(t).
  HH = 1;
  Use(SGPeriodicSolution, 1, 0, -1, 0.8, Periodic_K_1Surface);
  for (auto [u, v] : {std::pair{0.3, 0.2}, {-0.7, 1.1}}) EXPECT_NEAR(Residual(u, v), 0.0, 5e-3);
  EXPECT_NEAR(SineGordonSolution(0, 0), 1.0, 1e-9);  // t = 0: the initial value hh
  // Its core, used by no formula of q, is the exponential of its table row.
  EXPECT_NEAR(Core(0.3, 0.2), std::exp((1 - 0.25) * 0.2 + (1 + 0.25) * 0.3), 1e-14);
  TheCoordinatesType = AsymptoticCoordinates;
  EXPECT_NEAR(Core(0.3, 0.2), std::exp(0.2 / 2 + 2 * 0.3), 1e-14);
}

TEST_F(SineGordonSolutions, StatedClosedForms) {
  Use(SG1SolitonSolution, 0.5, 0, 0, 0);
  for (double u : {-2.0, 0.0, 1.5})
    for (double v : {-3.0, 0.0, 4.0}) EXPECT_NEAR(SineGordonSolution(u, v), 4 * std::atan(std::exp(u)), 1e-13);
  Use(SGBreatherSolution, 1, 0, 0, 0, BreatherSurface);
  for (auto [u, v] : {std::pair{0.3, 0.2}, {-1.7, 2.5}})
    EXPECT_NEAR(SineGordonSolution(u, v), 4 * std::atan(v / std::cosh(u)), 1e-14);
  Use(SGPseudosphereSolution, 0, 0, 0, 0);
  TheCoordinatesType = AsymptoticCoordinates;
  EXPECT_NEAR(SineGordonSolution(0.2, 0.3), 4 * std::atan(std::exp(0.5)), 1e-14);
  // Coordinates other than 10 and 20 give a zero core where the table
  // distinguishes them; the two-soliton does not.
  TheCoordinatesType = 0;
  EXPECT_EQ(SineGordonSolution(0.2, 0.3), 0.0);
  Use(SG2SolitonSolution, 0.3, 0.65, 0, 0);
  TheCoordinatesType = 10;
  const double q = SineGordonSolution(0.2, 0.3);
  TheCoordinatesType = 0;
  EXPECT_EQ(SineGordonSolution(0.2, 0.3), q);
  EXPECT_NE(q, 0.0);
}

TEST_F(SineGordonSolutions, AnalyticDerivativesMatchDifferences) {
  const SolutionCase cases[] = {
      {"pseudosphere", SGPseudosphereSolution, 10, 0, 0, 0, 0, 0, 0},
      {"pseudosphere asymptotic", SGPseudosphereSolution, 20, 0, 0, 0, 0, 0, 0},
      {"one-soliton", SG1SolitonSolution, 10, 0.3, 0, 0, 0, 0, 0},
      {"one-soliton asymptotic", SG1SolitonSolution, 20, 0.7, 0, 0, 0, 0, 0},
      {"two-soliton", SG2SolitonSolution, 10, 0.3, 0.65, 0, 0, 0, 0},
      {"breather moving", SGBreatherSolution, 10, 0.5, 0, 0.4, 0, 0, 0},
      {"breather", SGBreatherSolution, 10, 0.6, 0, 0, 0, 0, 0},
      {"breather aa 1", SGBreatherSolution, 10, 1, 0, 0, 0, 0, 0},
      {"breather asymptotic", SGBreatherSolution, 20, 0.6, 0, 0, 0, 0, 0},
  };
  const double h = 1.0 / 524288;  // 2^-19 either side: independent of the 2^-20 step
  for (const SolutionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TheCoordinatesType = static_cast<std::int16_t>(c.coordinates);
    Use(c.code, c.aa, c.bb, c.cc, c.dd);
    for (auto [u, v] : {std::pair{0.3, 0.2}, {-0.7, 1.1}}) {
      EXPECT_NEAR(SineGordonSolution_U(u, v),
                  (SineGordonSolution(u + h, v) - SineGordonSolution(u - h, v)) / (2 * h), 1e-7);
      EXPECT_NEAR(SineGordonSolution_V(u, v),
                  (SineGordonSolution(u, v + h) - SineGordonSolution(u, v - h)) / (2 * h), 1e-7);
    }
  }
  // The companions of the superposition functions.
  const double u = 0.4, v = -0.3;
  EXPECT_NEAR(FcnQ1_U(0.3, u, v), (FcnQ1(0.3, u + h, v) - FcnQ1(0.3, u - h, v)) / (2 * h), 1e-7);
  EXPECT_NEAR(FcnQ1_V(0.3, u, v), (FcnQ1(0.3, u, v + h) - FcnQ1(0.3, u, v - h)) / (2 * h), 1e-7);
  EXPECT_NEAR(FcnQ12_U(0.3, 0.65, u, v), (FcnQ12(0.3, 0.65, u + h, v) - FcnQ12(0.3, 0.65, u - h, v)) / (2 * h),
              1e-7);
  EXPECT_NEAR(FcnQ12_V(0.3, 0.65, u, v), (FcnQ12(0.3, 0.65, u, v + h) - FcnQ12(0.3, 0.65, u, v - h)) / (2 * h),
              1e-7);
}

TEST_F(SineGordonSolutions, ThreeAndFourSolitonCompanionsMatchDifferences) {
  // Each companion against central differences of the function it
  // differentiates, at points where the solitons overlap.
  const double a = 0.3, b = 0.55, c = 0.8, d = 0.65;
  using Field = std::function<double(double, double)>;
  struct Case {
    const char* name;
    Field f, fu, fv;
  };
  const Case cases[] = {
      {"H", [=](double u, double v) { return FcnH(a, b, c, u, v); },
       [=](double u, double v) { return FcnH_U(a, b, c, u, v); },
       [=](double u, double v) { return FcnH_V(a, b, c, u, v); }},
      {"Q123", [=](double u, double v) { return FcnQ123(a, b, c, u, v); },
       [=](double u, double v) { return FcnQ123_U(a, b, c, u, v); },
       [=](double u, double v) { return FcnQ123_V(a, b, c, u, v); }},
      {"K", [=](double u, double v) { return FcnK(a, b, c, d, u, v); },
       [=](double u, double v) { return FcnK_U(a, b, c, d, u, v); },
       [=](double u, double v) { return FcnK_V(a, b, c, d, u, v); }},
      {"Q1234", [=](double u, double v) { return FcnQ1234(a, b, c, d, u, v); },
       [=](double u, double v) { return FcnQ1234_U(a, b, c, d, u, v); },
       [=](double u, double v) { return FcnQ1234_V(a, b, c, d, u, v); }},
  };
  const double h = 1e-5;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (auto [u, v] : {std::pair{0.4, -0.3}, {-0.9, 0.6}, {1.3, 1.1}}) {
      const double du = (k.f(u + h, v) - k.f(u - h, v)) / (2 * h);
      const double dv = (k.f(u, v + h) - k.f(u, v - h)) / (2 * h);
      EXPECT_NEAR(k.fu(u, v), du, 1e-6 * (1 + std::fabs(du)));
      EXPECT_NEAR(k.fv(u, v), dv, 1e-6 * (1 + std::fabs(dv)));
    }
  }
  // The solution's own (numerical) derivatives of the four-soliton agree.
  const double u = 0.4, v = -0.3;
  Use(SG4SolitonSolution, a, b, c, d);
  EXPECT_NEAR(SineGordonSolution_U(u, v), FcnQ1234_U(a, b, c, d, u, v), 1e-6);
  EXPECT_NEAR(SineGordonSolution_V(u, v), FcnQ1234_V(a, b, c, d, u, v), 1e-6);
}

TEST_F(SineGordonSolutions, NumericalDerivativesForTheSuperpositions) {
  // The codes without a core differentiate q with the 2^-20 step.
  Use(SG3SolitonSolution, 0.3, 0.55, 0.8, 0);
  const double h = 9.5367431640625e-7;
  EXPECT_EQ(SineGordonSolution_U(0.2, 0.1), (SineGordonSolution(0.2 + h, 0.1) - SineGordonSolution(0.2 - h, 0.1)) * 524288);
  EXPECT_EQ(SineGordonSolution_V(0.2, 0.1), (SineGordonSolution(0.2, 0.1 + h) - SineGordonSolution(0.2, 0.1 - h)) * 524288);
  // The two-soliton with aa = bb is the limit of aa != bb.
  Use(SG2SolitonSolution, 0.35, 0.35, 0, 0);
  const double limit = SineGordonSolution(0.4, -0.2);
  Use(SG2SolitonSolution, 0.35, 0.35 + 1e-7, 0, 0);
  EXPECT_NEAR(SineGordonSolution(0.4, -0.2), limit, 1e-5);
}

TEST_F(SineGordonSolutions, DoubleBreatherFormsInsideAndOutsideWaves) {
  const double u = 0.4, v = -0.9, x = (u + v) / 2, t = (u - v) / 2;
  Use(SGDoubleBreatherSolution, 0.6, 0.8, 0.8, 0, DoubleBreatherSurface);
  const complex z{0.6, 0.8}, w{0.8, 0};
  EXPECT_EQ(SineGordonSolution(u, v), AFcnQ12Re(z, x, t));
  EXPECT_TRUE(std::isfinite(SineGordonSolution(u, v)));
  // In the Waves the double formula is used whatever dd is: with a real ww
  // its superposition divides by zero.
  TheCategory = WaveCategory;
  EXPECT_FALSE(std::isfinite(SineGordonSolution(u, v)));
  Use(SGDoubleBreatherSolution, 0.6, 0.8, 0.8, 0.6, DoubleBreatherSurface);
  EXPECT_EQ(SineGordonSolution(u, v), AFcnQ1234Re(z, complex{0.8, 0.6}, x, t));
  (void)w;
  TheCategory = SurfaceCategory;
  Use(SGDoubleBreatherSolution, 0.6, 0, 0.8, 0.6, DoubleBreatherSurface);
  EXPECT_EQ(SineGordonSolution(u, v), AFcnQ123Re(complex{0.6, 0}, complex{0.8, 0.6}, x, t));
  // bb = dd = 0 divides by zero: no number, no crash.
  Use(SGDoubleBreatherSolution, 0.6, 0, 0.8, 0);
  TheCategory = WaveCategory;
  EXPECT_FALSE(std::isfinite(SineGordonSolution(u, v)));
}

TEST_F(SineGordonSolutions, GuardedCotangentAndCosecant) {
  EXPECT_EQ(Cotan(0), 0.0);
  EXPECT_EQ(Cosec(0), 0.0);
  EXPECT_EQ(Cosec(1e-21), 1e20);
  EXPECT_EQ(Cosec(-1e-21), -1e20);
  EXPECT_EQ(Cotan(1e-21), 1e20);
  EXPECT_NEAR(Cosec(kPi / 6), 2.0, 1e-13);
  EXPECT_NEAR(Cotan(kPi / 4), 1.0, 1e-13);
  Use(SG1SolitonSolution, 0.5, 0, 0, 0);
  EXPECT_NEAR(CosecPiAA, 1.0, 1e-15);
  EXPECT_NEAR(CotanPiAA, 0.0, 1e-13);
}

TEST_F(SineGordonSolutions, BreatherNormalisationOverwritesTheUsersChoices) {
  UMin = -1, UMax = 1, VMin = 0, VMax = 1;
  Nominal_VResolution = 10;
  Use(SGBreatherSolution, 0.3, 3, 0, 0, BreatherSurface);
  EXPECT_DOUBLE_EQ(AA, 0.8);
  EXPECT_EQ(BB, 3);
  EXPECT_EQ(VMin, 0);
  EXPECT_DOUBLE_EQ(VMax, 5 * kPi);
  EXPECT_EQ(UMin, -7.5);
  EXPECT_EQ(UMax, 7.5);
  EXPECT_EQ(Nominal_VResolution, 18);
  EXPECT_EQ(Nominal_UResolution, MyRound(15.0 * 18 / (5 * kPi)));
  EXPECT_EQ(UResolution, Nominal_UResolution + 1);
  EXPECT_EQ(VResolution, 19);
  EXPECT_DOUBLE_EQ(PInitial.X, -5.5 * std::pow(3.0, 0.25));
  EXPECT_EQ(ZZ.Re, 0.3);
  EXPECT_EQ(ZZ.Im, 3);
  EXPECT_FALSE(InvalidFlag);
  // bb 1 keeps the limit breather aa = 1 on a v range centred at 0; bb below
  // 2 otherwise becomes 2.
  Use(SGBreatherSolution, 0.3, 1, 0, 0, BreatherSurface);
  EXPECT_EQ(AA, 1);
  EXPECT_DOUBLE_EQ(VMin, -1.5 * kPi);
  EXPECT_DOUBLE_EQ(VMax, 1.5 * kPi);
  Use(SGBreatherSolution, 0.3, 1.4, 0, 0, BreatherSurface);
  EXPECT_EQ(BB, 2);
  EXPECT_DOUBLE_EQ(AA, std::sqrt(0.75));
  // With cc != 0 or bb = 0 nothing is normalised.
  Use(SGBreatherSolution, 0.3, 3, 0.2, 0, BreatherSurface);
  EXPECT_EQ(AA, 0.3);
  EXPECT_EQ(BB, 3);
}

TEST_F(SineGordonSolutions, AdmissibilityByTheSurface) {
  struct Admission {
    int surface;
    double aa, bb, cc, dd;
    bool invalid;
  };
  const Admission cases[] = {
      {PseudosphereSurface, 1, 0.5, 0.25, 0, false},  // integer aa allowed
      {Periodic_K_1Surface, 2, 0.5, 0.25, 0, false},
      {OneSolitonSurface, 1, 0.5, 0.25, 0, true},
      {OneSolitonSurface, 0.3, 0.5, 0.25, 0, false},
      {TwoSolitonSurface, 0.3, 2, 0.25, 0, true},
      {TwoSolitonSurface, 2, 0.3, 0.25, 0, true},
      {TwoSolitonSurface, 0.3, 0.3, 0.25, 0, false},  // equal allowed
      {ThreeSolitonSurface, 0.3, 0.3, 0.25, 0, true},
      {ThreeSolitonSurface, 0.3, 0.5, 0.5, 0, true},
      {ThreeSolitonSurface, 0.3, 0.5, 1, 0, true},
      {ThreeSolitonSurface, 0.3, 0.5, 0.7, 0, false},
      {FourSolitonSurface, 0.3, 0.5, 0.7, 0.3, true},
      {FourSolitonSurface, 0.3, 0.5, 0.7, 2, true},
      {FourSolitonSurface, 0.3, 0.5, 0.7, 0.9, false},
      {BreatherSurface, 1.2, 0, 0.2, 0, true},
      {BreatherSurface, -1.2, 0, 0, 0, true},
      {BreatherSurface, 1, 0, 0, 0, false},  // integer aa 1 always admissible
      {BreatherSurface, 0.4, 0, 0.3, 0, false},
      {DoubleBreatherSurface, 0, 0, 0.5, 0.5, true},
      {DoubleBreatherSurface, 0.5, 0.3, 0.5, 0.3, true},
      {DoubleBreatherSurface, 1, 2, 3, 4, false},  // integers are fine here
  };
  for (const Admission& c : cases) {
    Use(0, c.aa, c.bb, c.cc, c.dd, c.surface);
    EXPECT_EQ(InvalidFlag, c.invalid) << c.surface << " " << c.aa << " " << c.bb << " " << c.cc << " " << c.dd;
  }
}

TEST_F(SineGordonSolutions, UnusableNumbersNeitherHangNorOverflowTheResolutions) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double bb : {nan, inf, -inf, 1e300}) {
    Use(SGBreatherSolution, 0.5, bb, 0, 0, BreatherSurface);
    EXPECT_GE(UResolution, 2) << bb;
    EXPECT_LE(UResolution, 241) << bb;
    EXPECT_LE(VResolution, 241) << bb;
  }
  for (double aa : {nan, inf}) {
    Use(SG2SolitonSolution, aa, 0.3, 0, 0, TwoSolitonSurface);
    EXPECT_TRUE(std::isnan(SineGordonSolution(0.1, 0.2))) << aa;
  }
}

TEST_F(SineGordonSolutions, MultivaluedArcTangentIsContinuousAlongACurve) {
  double previous = 0;
  std::int16_t branch = 5;
  bool initialised = false;
  for (int k = 0; k <= 60; ++k) {
    const double t = k * 0.15;  // 0 .. 9, past several branches of tan
    const double a = ArcTangent_MV(std::tan(t), previous, branch, initialised);
    EXPECT_NEAR(a, t, 1e-9) << t;
  }
  EXPECT_TRUE(initialised);
  EXPECT_EQ(branch, 3);
}

}  // namespace
