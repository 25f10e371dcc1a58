// Period closing of the Twisted Scherk surface and the Lidinoid, and the theta
// series of the Fujimori-Weber surface.
#include "minimalsurfaces/WeierstrassPeriods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;
using StdC = std::complex<double>;
StdC S(complex z) { return StdC(z.Re, z.Im); }

std::vector<std::string>& Told() {
  static std::vector<std::string> messages;
  return messages;
}
void Collect(const Str255& m) { Told().push_back(m.ToStdString()); }

// Keeps the globals the period routines read and write.
class Periods : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {AA, CC, EE, RDihed, RR2, SurfaceSizer, AssociateFamilyParameter};
    savedSurface_ = TheSurface;
    savedDatum_ = MyWeierstrassDatum;
    savedSink_ = GetTellUserSink();
    SetTellUserSink(Collect);
    Told().clear();
    savedRes_ = {UResolution, VResolution};
    savedGrid_ = MyComplex3DGrid;
  }
  void TearDown() override {
    AA = saved_[0], CC = saved_[1], EE = saved_[2], RDihed = saved_[3], RR2 = saved_[4];
    SurfaceSizer = saved_[5], AssociateFamilyParameter = saved_[6];
    TheSurface = savedSurface_;
    MyWeierstrassDatum = savedDatum_;
    SetTellUserSink(savedSink_);
    UResolution = savedRes_[0], VResolution = savedRes_[1];
    MyComplex3DGrid = savedGrid_;
  }
  // The Twisted Scherk surface with ee ends and twist aa, as the
  // re-evaluation leaves it.
  void TwistedScherk(double ee, double aa, WeierstrassDatum& datum) {
    MyWeierstrassDatum = &datum;
    datum.ItsGenus = 0;
    TheSurface = ::TwistedScherk;
    EE = ee;
    AA = aa;
    CC = 1.0;
    SurfaceSizer = CC * EE / 2.0;
    RDihed = 1.0;
  }
  // A 7 x 5 grid the test owns, for the Lidinoid's searches.
  void UseASmallGrid() {
    grid_ = std::make_unique<Complex3DGrid>();
    MyComplex3DGrid = grid_.get();
    UResolution = 7;
    VResolution = 5;
  }
  std::unique_ptr<Complex3DGrid> grid_;
  std::vector<double> saved_;
  std::vector<std::int32_t> savedRes_;
  std::int16_t savedSurface_ = 0;
  WeierstrassDatum* savedDatum_ = nullptr;
  TellUserSinkProc savedSink_ = nullptr;
  Complex3DGridPtr savedGrid_ = nullptr;
};

TEST_F(Periods, ThetaSeriesTermsOrderAndQuasiPeriod) {
  const double tau = 0.8;
  const complex z{0.3, -0.2};
  // NA = 0 (and any NA < 1) is the n = 0 term alone.
  const StdC z0 = S(z) - 0.5;
  const StdC term0 = std::exp(-kPi * tau / 4.0 + StdC(0, 1) * kPi * z0);
  for (std::int32_t na : {0, -3}) {
    EXPECT_NEAR(std::abs(S(ThetaFW(z, tau, na)) - term0), 0.0, 1e-13) << na;
  }
  // NA = 2 against the series written out.
  StdC sum = 0;
  for (int n = -2; n <= 2; ++n)
    sum += std::exp(-kPi * tau * (n + 0.5) * (n + 0.5) + 2.0 * kPi * StdC(0, 1) * (n + 0.5) * z0);
  EXPECT_NEAR(std::abs(S(ThetaFW(z, tau, 2)) - sum), 0.0, 1e-13);
  // Every term changes sign under z -> z + 1.
  EXPECT_NEAR(std::abs(S(ThetaFW(complex{z.Re + 1, z.Im}, tau, 8)) + S(ThetaFW(z, tau, 8))), 0.0, 1e-12);
}

TEST_F(Periods, ThetaQuotientIsOneWithoutShiftAndARatioWithIt) {
  RR2 = 0.0;
  for (complex z : {complex{0.1, 0.2}, complex{-0.7, 0.05}, complex{2.3, -0.4}}) {
    const complex q = ThetaQuotient(z, 0.6, 8);
    EXPECT_NEAR(q.Re, 1.0, 1e-15);
    EXPECT_NEAR(q.Im, 0.0, 1e-15);
  }
  RR2 = 0.15;
  const complex z{0.2, 0.1};
  const StdC expected = S(ThetaFW(complex{0.05, 0.1}, 0.6, 8)) / S(ThetaFW(complex{0.35, 0.1}, 0.6, 8));
  EXPECT_NEAR(std::abs(S(ThetaQuotient(z, 0.6, 8)) - expected), 0.0, 1e-13);
}

TEST_F(Periods, ComputePeriodRestoresRDihedAndMarksThePath) {
  WeierstrassDatum datum;
  TwistedScherk(4.0, 0.1, datum);
  RDihed = 0.77;
  const double a = ComputePeriod(0.9);
  const double b = ComputePeriod(1.1);
  EXPECT_EQ(RDihed, 0.77);
  EXPECT_TRUE(std::isfinite(a));
  EXPECT_NE(a, b);  // the trial value is used, not the saved one
  const StdC zeta = std::exp(StdC(0, 1.5707963267949 / 4));
  EXPECT_NEAR(std::abs(S(Mark1) - 0.1), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(S(Mark2) - 0.5 * zeta), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(S(Mark3) - zeta), 0.0, 1e-14);
}

TEST_F(Periods, ComputePeriodKeepsItsPathWithinThirtyPointsForAnyEe) {
  WeierstrassDatum datum;
  for (double ee : {40.0, 13.0, -5.0}) {
    TwistedScherk(ee, 0.0, datum);
    const double v = ComputePeriod(1.0);
    (void)v;  // the run itself is the test: no index beyond the path arrays
    const int m = ee < 2 ? 2 : 12;
    const StdC zeta = std::exp(StdC(0, 1.5707963267949 / m));
    EXPECT_NEAR(std::abs(S(Mark3) - zeta), 0.0, 1e-15) << ee;
  }
}

TEST_F(Periods, CloseTwistedScherkClosesThePeriod) {
  WeierstrassDatum datum;
  struct Case {
    double ee, aa;
  };
  for (const Case c : {Case{4.0, 0.0}, Case{3.0, 0.1}, Case{5.0, -0.08}, Case{2.0, 0.2}}) {
    TwistedScherk(c.ee, c.aa, datum);
    const double rd = CloseTwistedScherk(AA);
    EXPECT_TRUE(Told().empty()) << c.ee << " " << c.aa;
    EXPECT_LE(std::fabs(ComputePeriod(rd)), 0.0001) << c.ee << " " << c.aa;
    EXPECT_GT(rd, 0.0);
  }
}

// A datum whose period never closes: every segment adds the same y step.
class OpenDatum : public WeierstrassDatum {
 public:
  void IntegrateAlongSegment(complex&, complex, complex, ComplexVector InitialValue, std::int16_t,
                             ComplexVector& FinalValue) override {
    FinalValue = InitialValue;
    FinalValue.Y.Re += 1.0;
  }
};

TEST_F(Periods, CloseTwistedScherkFailingTellsTheUserAndReturnsTheFittedGuess) {
  struct Row {
    double ee, c1, c2;
  };
  const Row rows[] = {{2, -1.3762, 0.5917}, {3, -2.4378, 1.7583}, {4, -3.4277, 3.0667}, {5, -4.3707, 4.2667},
                      {6, -5.2732, 5.1417}, {7, -6.1228, 5.2583}, {8, -6.8925, 3.875},  {10, -6.8925, 3.875}};
  OpenDatum datum;
  for (const Row& r : rows) {
    for (double tw : {0.0, 0.05, -0.04}) {
      TwistedScherk(r.ee, tw, datum);
      Told().clear();
      const double rd = CloseTwistedScherk(tw);
      EXPECT_DOUBLE_EQ(rd, 1.0 + r.c1 * tw + r.c2 * tw * tw) << r.ee << " " << tw;
      ASSERT_EQ(Told().size(), 1u);
      EXPECT_EQ(Told()[0],
                "Our root finder cannot close the period for the chosen parameter values. "
                "A non-embedded surface will be computed.");
    }
  }
}

// A Lidinoid stand-in: the integration writes a grid whose period depends on
// aa in a known way, so the closing values can be checked.
class LidinoidDatum : public WeierstrassDatum {
 public:
  int passes = 0;
  double root = 0.4;
  // A period that never closes: the x part stays away from zero and the z
  // part moves with aa, so that each trial gives its own angle.
  bool neverCloses = false;
  // The angle as each pass begins: the one the pass before it left.
  std::vector<double> anglesBefore;
  void DrawUAndVCurves(const ComplexVector&, std::int16_t, bool) override {
    ++passes;
    anglesBefore.push_back(AssociateFamilyParameter);
    Complex3DGrid& G = *MyComplex3DGrid;
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) G(i, j) = ComplexZeroVector;
    // D = G[1, 1] carries the period: its x part grows with aa - root, its
    // z part is fixed so that the vertical period closes at one angle.
    if (neverCloses)
      G(1, 1) = ComplexVector{complex{1.0, 0.0}, complex{0.0, 0.0}, complex{0.3 + AA, 0.3}};
    else
      G(1, 1) = ComplexVector{complex{AA - root, 0.0}, complex{0.0, 0.0}, complex{0.3, 0.3}};
  }
  // The made-up grid has no symmetry lines to snap to.
  void AdjustSpecialPoints() override {}
};

TEST_F(Periods, CloseLidinoidFindsAaAndAlwaysReports) {
  UseASmallGrid();
  LidinoidDatum datum;
  MyWeierstrassDatum = &datum;
  TheSurface = Lidinoid;
  AA = 0.41;
  EXPECT_TRUE(datum.CloseLidinoid());
  EXPECT_NEAR(AA, 0.4, 1e-6);
  EXPECT_GT(datum.passes, 2);
  // The angle makes the vertical component of D1 - E vanish.
  EXPECT_TRUE(std::isfinite(AssociateFamilyParameter));
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].rfind("period = ", 0), 0u) << Told()[0];
  EXPECT_NE(Told()[0].find("    and aa = 0.40000"), std::string::npos) << Told()[0];
  EXPECT_NE(Told()[0].find("    and AFP = "), std::string::npos) << Told()[0];

  // No root within aa +- 0.02: the root finder's message and the summary.
  Told().clear();
  AA = 0.9;
  EXPECT_TRUE(datum.CloseLidinoid());
  ASSERT_GE(Told().size(), 1u);
  EXPECT_EQ(Told().back().rfind("period = ", 0), 0u);
}

// A search that finds no root leaves aa where it began and the angle it
// gave there, not the last trial's: the surface drawn, and the file saved
// with it, hold the aa the search began from, from which the open's search
// fails the same way.
TEST_F(Periods, CloseLidinoidWithoutARootKeepsAaAndItsAngle) {
  UseASmallGrid();
  LidinoidDatum datum;
  datum.neverCloses = true;
  MyWeierstrassDatum = &datum;
  TheSurface = Lidinoid;
  for (const double start : {0.53612643, 0.9, 0.2}) {
    datum.anglesBefore.clear();
    AA = start;
    AssociateFamilyParameter = 7.0;
    EXPECT_TRUE(datum.CloseLidinoid());
    EXPECT_EQ(AA, start);
    // The search tried more than aa itself, at angles of their own.
    ASSERT_GE(datum.anglesBefore.size(), 3u) << start;
    const double angleAtStart = datum.anglesBefore[1];
    EXPECT_NE(angleAtStart, datum.anglesBefore.back()) << start;
    EXPECT_EQ(AssociateFamilyParameter, angleAtStart) << start;
  }
}

}  // namespace
