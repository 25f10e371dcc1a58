// The conformal maps from the parameter grid to the Weierstrass domain: where
// each map sends the ends and edges of the parameter strip.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsOptions.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"

namespace {

constexpr double kPi = 3.1415926535898;

double Dist(complex a, complex b) { return std::hypot(a.Re - b.Re, a.Im - b.Im); }

class GridMap : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSurface_ = TheSurface;
    saved_[0] = AA, saved_[1] = CC, saved_[2] = EE, saved_[3] = RR1, saved_[4] = RR2, saved_[5] = RDihed;
    savedQ_ = QQ1;
    savedGridType_ = UserWeierstrassGridType;
    savedRange_[0] = UMin, savedRange_[1] = UMax, savedRange_[2] = VMin, savedRange_[3] = VMax;
    savedNominalV_ = Nominal_VResolution;
  }
  void TearDown() override {
    TheSurface = savedSurface_;
    AA = saved_[0], CC = saved_[1], EE = saved_[2], RR1 = saved_[3], RR2 = saved_[4], RDihed = saved_[5];
    QQ1 = savedQ_;
    UserWeierstrassGridType = savedGridType_;
    UMin = savedRange_[0], UMax = savedRange_[1], VMin = savedRange_[2], VMax = savedRange_[3];
    Nominal_VResolution = savedNominalV_;
  }
  WeierstrassDatum datum_;

 private:
  std::int16_t savedSurface_ = 0;
  double saved_[6] = {};
  complex savedQ_{};
  std::int16_t savedGridType_ = 0;
  double savedRange_[4] = {};
  std::int32_t savedNominalV_ = 0;
};

TEST_F(GridMap, ExponentialSurfacesAndIdentity) {
  const complex z{0.5, 1.0};
  const complex ez{std::exp(0.5) * std::cos(1.0), std::exp(0.5) * std::sin(1.0)};
  for (int s : {Enneper_Weier, Cat_Enneper, Planar_Enneper, DoubleEnneper, DoublyPeriodicJE, Riemann, CatenoidField}) {
    TheSurface = static_cast<std::int16_t>(s);
    EXPECT_LT(Dist(datum_.ItsGridMap(z), ez), 1e-12) << s;
  }
  for (int s : {Schwarz_PD_Family, SchoenSSFamily, 528}) {
    TheSurface = static_cast<std::int16_t>(s);
    EXPECT_LT(Dist(datum_.ItsGridMap(z), z), 1e-15) << s;
  }
  // Polar coordinates for surface 918: radius u, angle v.
  TheSurface = DoublyPeriodicJD;
  EXPECT_LT(Dist(datum_.ItsGridMap(complex{2.0, kPi / 2}), complex{0.0, 2.0}), 1e-12);
}

TEST_F(GridMap, UserGridTypes) {
  TheSurface = User_Defined_Weier;
  const complex z{-2.0, 0.5};
  struct Case {
    std::int16_t Type;
    complex Expected;
  };
  for (const Case& k : {Case{1, complex{std::exp(-2.0) * std::cos(0.5), std::exp(-2.0) * std::sin(0.5)}},
                        Case{2, complex{2.0 * std::cos(0.5), 2.0 * std::sin(0.5)}}, Case{3, z}, Case{0, z}}) {
    UserWeierstrassGridType = k.Type;
    EXPECT_LT(Dist(datum_.ItsGridMap(z), k.Expected), 1e-12) << k.Type;
  }
}

// sqrt(1 + exp(w1)): the centre of the strip goes to 0 at v = 1, the edge
// v = +-1 to the imaginary axis, the line v = 0 to the reals beyond 1.
TEST_F(GridMap, StretchedStripOfTheCostaTypeSurfaces) {
  for (int s : {ChenGackstatter, Costa, Costa_Hoffman_Meeks, NoLopezRoss2}) {
    SCOPED_TRACE(s);
    TheSurface = static_cast<std::int16_t>(s);
    EE = 1.5;
    const double f = s == NoLopezRoss2 ? 1.5 : 1.0;
    EXPECT_LT(Dist(datum_.ItsGridMap(complex{0.0, 1.0}), complex{0.0, 0.0}), 1e-6);
    EXPECT_NEAR(datum_.ItsGridMap(complex{0.0, 0.0}).Re, f * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(datum_.ItsGridMap(complex{1.2, 1.0}).Re, 0.0, 1e-6);
    EXPECT_NEAR(datum_.ItsGridMap(complex{-1.2, 0.0}).Im, 0.0, 1e-12);
    EXPECT_NEAR(datum_.ItsGridMap(complex{-1.2, 0.0}).Re, f * std::sqrt(1.0 + std::exp(-1.44)), 1e-12);
  }
}

// The Scherk map sends the far left end to R and e^z = -1 to e; the
// imaginary axis goes to the line Re = e.
TEST_F(GridMap, TwistedScherkEnds) {
  TheSurface = TwistedScherk;
  RDihed = 1.7;
  const double e = (1.7 - 1.0 / 1.7) / 2.0;
  EXPECT_LT(Dist(datum_.ItsGridMap(complex{-40.0, 0.3}), complex{1.7, 0.0}), 1e-12);
  EXPECT_LT(Dist(datum_.ItsGridMap(complex{0.0, kPi}), complex{e, 0.0}), 1e-9);
  EXPECT_NEAR(datum_.ItsGridMap(complex{0.0, 0.7}).Re, e, 1e-12);
}

// The catenoid fence map runs round the circle about aa of radius RR1 e^p(u),
// p being flat with value +-RR2 at u = +-1.
TEST_F(GridMap, CatenoidFenceCircles) {
  TheSurface = CatenoidFence;
  AA = 0.7;
  ReEvaluateWeierstrassParameters();
  for (double u : {-1.0, 1.0}) {
    const complex w = datum_.ItsGridMap(complex{u, 0.3});
    EXPECT_NEAR(std::hypot(w.Re - AA, w.Im), RR1 * std::exp(u * RR2), 1e-12) << u;
  }
  // Flat at u = 1: a small step changes the radius only to second order.
  const double r0 = Dist(datum_.ItsGridMap(complex{1.0, 0.0}), complex{AA, 0.0});
  const double r1 = Dist(datum_.ItsGridMap(complex{1.0 - 1e-3, 0.0}), complex{AA, 0.0});
  EXPECT_LT(std::abs(r1 - r0), 1e-5);
  // v = 1 lies on the real axis left of the centre.
  const complex w = datum_.ItsGridMap(complex{0.2, 1.0});
  EXPECT_NEAR(w.Im, 0.0, 1e-12);
  EXPECT_LT(w.Re, AA);
}

TEST_F(GridMap, CatenoidChainAndPlanarEnds) {
  TheSurface = CatenoidChain;
  for (double v : {0.5, 2.0}) {
    const complex w = datum_.ItsGridMap(complex{0.0, v});
    EXPECT_NEAR(w.Re, kPi / 2, 1e-9) << v;
    EXPECT_NEAR(w.Im, std::log(std::tan(v / 2)), 1e-9) << v;
  }
  // 940: u = v = 0 goes to the root c of w - 1/w = c - 1/c.
  TheSurface = Planar2Cat2;
  CC = 0.4;
  AA = 1.0;
  ReEvaluateWeierstrassParameters();
  EXPECT_LT(Dist(datum_.ItsGridMap(complex{0.0, 0.0}), complex{0.4, 0.0}), 1e-12);
}

// The detours of surface 916 sit on the line u = 0 at both v ends; other
// surfaces keep their arrays.
TEST_F(GridMap, DetoursOfTheSymmetricFournoid) {
  const std::int32_t savedRes[2] = {UResolution, VResolution};
  UResolution = 25, VResolution = 17;
  UMin = -1.0, UMax = 2.0;
  TheSurface = Skew4noid;
  datum_.ItsUDetourIndexArray[1] = 99;
  datum_.CreateItsDetourArrayAndSizes();
  EXPECT_EQ(datum_.ItsUDetourIndexArray[1], 99);
  TheSurface = Symmetric4noid;
  datum_.CreateItsDetourArrayAndSizes();
  const int i = datum_.ItsUDetourIndexArray[1];
  EXPECT_EQ(i, 9);
  EXPECT_NEAR(UMin + (i - 1) * (UMax - UMin) / 24.0, 0.0, 1e-12);
  EXPECT_EQ(datum_.ItsUDetourIndexArray[2], i);
  EXPECT_EQ(datum_.ItsVDetourIndexArray[1], 17);
  EXPECT_EQ(datum_.ItsVDetourIndexArray[2], 1);
  EXPECT_DOUBLE_EQ(datum_.ItsDetourSize[1], 3.0 / 25000.0);
  EXPECT_DOUBLE_EQ(datum_.ItsDetourSize[2], 3.0 / 20000.0);
  UResolution = savedRes[0], VResolution = savedRes[1];
}

}  // namespace
