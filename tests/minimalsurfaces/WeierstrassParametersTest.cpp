// Re-evaluation of the minimal-surface parameters: clamps and roundings
// written back, the closing values of cc, the tile count, the cubic roots of
// the Schoen surfaces in order, the Fujimori-Weber symmetry table and view,
// the resolution snapping, and a second call changing nothing.
#include "minimalsurfaces/WeierstrassParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/AnalyticContinuation.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsAnimation.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsOptions.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyGlobalsView.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

// Everything the re-evaluation reads or writes, to compare two calls and to
// restore the globals afterwards.
std::vector<double> Snapshot() {
  return {AA,        BB,        CC,        DD,       EE,       FF,       EEC,      UMin,     UMax,         VMin,
          VMax,      RR1,       RR2,       RR3,      QQ1.Re,   QQ1.Im,   QQ2.Re,   QQ2.Im,   QQ3.Re,       QQ3.Im,
          QQ4.Re,    QQ4.Im,    Mark1.Re,  Mark1.Im, Mark2.Re, Mark2.Im, Mark3.Re, Mark3.Im, SurfaceSizer, PreVal,
          Cos2Alpha, Sin2Alpha, Cos2Beta,  Sin2Beta, double(Nominal_UResolution), double(Nominal_VResolution),
          double(NumberOfTiles), double(GridPoint1.U), double(GridPoint1.V)};
}

class Reevaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Snapshot();
    savedSurface_ = TheSurface;
    savedRes_[0] = UResolution, savedRes_[1] = VResolution;
    savedReflections_ = WantsReflections;
    savedAnimation_ = AnimationInProgress;
    savedDatum_ = MyWeierstrassDatum;
    MyWeierstrassDatum = &datum_;
    AnimationInProgress = false;
    WantsReflections = false;
    FujimoriWeberViewFF = -1;
    UResolution = 25, VResolution = 25;
    UMin = -1.0, UMax = 1.0, VMin = -1.0, VMax = 1.0;
  }
  void TearDown() override {
    const auto& s = saved_;
    AA = s[0], BB = s[1], CC = s[2], DD = s[3], EE = s[4], FF = s[5], EEC = s[6];
    UMin = s[7], UMax = s[8], VMin = s[9], VMax = s[10];
    RR1 = s[11], RR2 = s[12], RR3 = s[13];
    QQ1 = {s[14], s[15]}, QQ2 = {s[16], s[17]}, QQ3 = {s[18], s[19]}, QQ4 = {s[20], s[21]};
    SurfaceSizer = s[28], PreVal = s[29];
    Nominal_UResolution = int(s[34]), Nominal_VResolution = int(s[35]), NumberOfTiles = int(s[36]);
    TheSurface = savedSurface_;
    UResolution = savedRes_[0], VResolution = savedRes_[1];
    WantsReflections = savedReflections_;
    AnimationInProgress = savedAnimation_;
    MyWeierstrassDatum = savedDatum_;
  }
  void Run(int Surface, double a, double b, double c, double d, double e, double f) {
    TheSurface = static_cast<std::int16_t>(Surface);
    AA = a, BB = b, CC = c, DD = d, EE = e, FF = f;
    ReEvaluateWeierstrassParameters();
  }
  WeierstrassDatum datum_;

 private:
  std::vector<double> saved_;
  std::int16_t savedSurface_ = 0;
  std::int32_t savedRes_[2] = {0, 0};
  bool savedReflections_ = false, savedAnimation_ = false;
  WeierstrassDatum* savedDatum_ = nullptr;
};

TEST_F(Reevaluation, CommonStepsOnlyForASurfaceWithoutEntry) {
  RR1 = 7.0, RR2 = 8.0, RR3 = 9.0;
  QQ2 = {2.0, 0.0}, QQ3 = {3.0, 0.0}, QQ4 = {4.0, 0.0};
  Mark1 = {5.0, 5.0};
  Run(User_Defined_Weier, 2.0, 0.5, 0, 0, 0, 0);
  EXPECT_NEAR(QQ1.Re, 0.0, 1e-12);
  EXPECT_NEAR(QQ1.Im, 2.0, 1e-12);
  EXPECT_EQ(RR1, 7.0);
  EXPECT_EQ(RR2, 8.0);
  EXPECT_EQ(RR3, 9.0);
  EXPECT_EQ(QQ2.Re, 2.0);
  EXPECT_EQ(QQ3.Re, 3.0);
  EXPECT_EQ(QQ4.Re, 4.0);
  EXPECT_EQ(Mark1.Re, 0.0);
  EXPECT_EQ(Mark2.Re, 1.0);
  EXPECT_EQ(Mark3.Im, 1.0);
  EXPECT_EQ(GridPoint1.U, 1);
  EXPECT_EQ(GridPoint2.U, 25);
  EXPECT_EQ(GridPoint2.V, 25);
  EXPECT_EQ(SurfaceSizer, 1.0);
}

TEST_F(Reevaluation, ClosingValuesOfCcByRoundedDd) {
  struct Case {
    int Surface;
    double Dd, Closing;
    bool Inverted;
  };
  for (const Case& k : {Case{ChenGackstatter, 7.4, 0.7507, true}, Case{Costa_Hoffman_Meeks, 7.4, 1.1051, false},
                        Case{ChenGackstatter, 1.2, 0.8541, true}, Case{Costa_Hoffman_Meeks, -13.0, 1.072, false}}) {
    SCOPED_TRACE(k.Surface);
    Run(k.Surface, 1.0, 0.0, 0.5, k.Dd, 0, 0);
    const double Expected = k.Inverted ? 1.0 / k.Closing : k.Closing;
    EXPECT_DOUBLE_EQ(CC, Expected);
    EXPECT_DOUBLE_EQ(QQ1.Re, Expected);
    EXPECT_DOUBLE_EQ(Mark2.Re, Expected);
    EXPECT_EQ(VMin, -0.9995);
    EXPECT_EQ(VMax, 0.9995);
  }
  EXPECT_EQ(DD, 10.0);
}

TEST_F(Reevaluation, ChenGackstatterTilesAndAnimationKeepsCc) {
  WantsReflections = true;
  NumberOfTiles = 1;
  Run(ChenGackstatter, 1.0, 0.0, 0.5, 3.0, 0, 0);
  EXPECT_EQ(NumberOfTiles, 6);
  // While an animation runs (Shift not held) cc is not replaced by the table
  // value, only inverted: two calls give back the start value.
  AnimationInProgress = true;
  Run(ChenGackstatter, 1.0, 0.0, 0.5, 3.0, 0, 0);
  EXPECT_DOUBLE_EQ(CC, 2.0);
  ReEvaluateWeierstrassParameters();
  EXPECT_DOUBLE_EQ(CC, 0.5);
}

TEST_F(Reevaluation, Symmetric4noidRangeCentredOrSnapped) {
  UMin = -1.0, UMax = 3.0;
  Run(Symmetric4noid, 0.5, 0, 0, 0, 5.0, 0);
  EXPECT_DOUBLE_EQ(UMin, -2.0);
  EXPECT_DOUBLE_EQ(UMax, 2.0);
  EXPECT_EQ(datum_.K, 4);
  EXPECT_EQ(datum_.L, 4);
  // Even ee: the ends snap to multiples of six grid steps of the old range.
  UMin = -1.0, UMax = 3.0;
  Run(Symmetric4noid, 0.5, 0, 0, 0, 4.0, 0);
  const double d = 6.0 * 4.0 / 24.0;
  EXPECT_DOUBLE_EQ(UMin, -1.0 * d);
  EXPECT_DOUBLE_EQ(UMax, 3.0 * d);
  EXPECT_EQ(datum_.K, 1);
  EXPECT_DOUBLE_EQ(QQ1.Re, 0.25);
  EXPECT_DOUBLE_EQ(QQ2.Re, 4.25);
  EXPECT_EQ(SurfaceSizer, 2.5);
}

// The snap's step follows the range it snaps: a snapped range stays as it
// is on the next redraw (and after an open), a changed one snaps again.
TEST_F(Reevaluation, Symmetric4noidSnappedRangeStaysOnRedraw) {
  UResolution = 43;
  UMin = -2.25, UMax = 2.25;
  Run(Symmetric4noid, 0.5, 0, 0, 0, 4.0, 0);
  EXPECT_NEAR(UMin, -27.0 / 14.0, 1e-12);
  EXPECT_NEAR(UMax, 27.0 / 14.0, 1e-12);
  const double snappedMin = UMin, snappedMax = UMax;
  ReEvaluateWeierstrassParameters();
  EXPECT_EQ(UMin, snappedMin);
  EXPECT_EQ(UMax, snappedMax);
  // The range as a settings file holds it.
  UMin = -1.9285714286, UMax = 1.9285714286;
  KeepURangeAsSnapped();
  ReEvaluateWeierstrassParameters();
  EXPECT_EQ(UMin, -1.9285714286);
  EXPECT_EQ(UMax, 1.9285714286);
  UMin = -2.25, UMax = 2.25;
  ReEvaluateWeierstrassParameters();
  EXPECT_NEAR(UMin, -27.0 / 14.0, 1e-12);
  UResolution = 25;
  UMin = -1.0, UMax = 2.0;
  ReEvaluateWeierstrassParameters();
  EXPECT_DOUBLE_EQ(UMin, -0.75);
  EXPECT_DOUBLE_EQ(UMax, 2.25);
}

// The cc the surface finds for itself keeps the 10 decimals of its settings
// line, so the range derived from it is the same after an open.
TEST_F(Reevaluation, NoLopezRossFoundCcKeepsTenDecimals) {
  Run(NoLopezRoss2, 0, 0, 0, 0, 1.08, 0);
  const double r = 1.0 / std::sqrt(-1.0 - (2.0 - 3.0 * 1.08 * 1.08) * 1.08 * 1.08);
  EXPECT_NEAR(CC, r, 5e-11);
  EXPECT_EQ(CC, std::round(CC * 1e10) / 1e10);
  EXPECT_DOUBLE_EQ(UMin, -1.65 - CC / 10.0);
  EXPECT_DOUBLE_EQ(UMax, 2.6 - CC / 4.0);
}

TEST_F(Reevaluation, SchoenSSRootsAscendAndSolveTheCubic) {
  for (double a : {0.01, 0.3, 0.7, 0.98}) {
    SCOPED_TRACE(a);
    Run(SchoenSSFamily, a, 0.5, 0, 0, 0, 0);
    EXPECT_LE(RR1, RR2);
    EXPECT_LE(RR2, RR3);
    // x^3 + x + 1/QQ1 = 0 has one real root x1 < 0; the complex pair has real
    // part -x1/2, so the sorted values are 1/|x1|, 2/|x1|, 2/|x1|.
    const double x1 = -1.0 / RR1;
    EXPECT_NEAR(x1 * x1 * x1 + x1 + 1.0 / QQ1.Re, 0.0, 1e-9);
    EXPECT_NEAR(RR2, 2.0 * RR1, 1e-9 * RR2);
    EXPECT_NEAR(RR3, 2.0 * RR1, 1e-9 * RR3);
    EXPECT_DOUBLE_EQ(SurfaceSizer, 1.0 / AA);
    EXPECT_EQ(datum_.ItsSheetValue.Re, 1.0);
  }
  EXPECT_EQ(AA, 0.98);
  EXPECT_EQ(BB, 0.01);
}

TEST_F(Reevaluation, SchoenHTValuesOrderedBySize) {
  Run(SchoenHT, 0.5, 0.0, 0, 0, 0, 0);
  EXPECT_LE(std::abs(RR1), std::abs(RR2));
  EXPECT_LE(std::abs(RR2), std::abs(RR3));
  // r = 1/|Re x| back from (1 - r)/(1 + r); here r > 1 for all three roots,
  // and the smallest r, the real root's, gives the value smallest in size.
  const double r = (1.0 - RR1) / (1.0 + RR1);
  EXPECT_NEAR((1.0 - RR2) / (1.0 + RR2), 2.0 * r, 1e-9 * r);
  const double x1 = -1.0 / r;
  EXPECT_NEAR(x1 * x1 * x1 + x1 + 1.0 / QQ1.Re, 0.0, 1e-9);
  EXPECT_EQ(BB, 1e-6);
}

TEST_F(Reevaluation, FujimoriWeberSymmetryTableAndView) {
  for (std::int32_t f = 0; f <= 10; ++f) {
    std::int32_t R = 0, S = 0, T = 0;
    FindFWSymmetry(f, R, S, T);
    EXPECT_NEAR(1.0 / R + 1.0 / S + 1.0 / T, 1.0, 1e-12) << f;
  }
  std::int32_t R = -1, S = -1, T = -1;
  FindFWSymmetry(11, R, S, T);
  EXPECT_EQ(R, -1);
  EXPECT_EQ(T, -1);

  Run(FujimoriWeber, 0, 0, 2.0, 0, 0, 12.6);
  EXPECT_EQ(FF, 10.0);
  EXPECT_EQ(CC, 0.95);
  EXPECT_EQ(RFW, 6);
  EXPECT_EQ(SFW, 3);
  EXPECT_EQ(TFW, 2);
  EXPECT_EQ(NFW, 8);
  EXPECT_EQ(SurfaceSizer, 2.4);
  EXPECT_DOUBLE_EQ(RR1, 5.0 / 6.0);
  EXPECT_DOUBLE_EQ(RR2, 9.0 / 30.0);
  EXPECT_DOUBLE_EQ(Mark2.Re, 1.0 - 9.0 / 30.0);
  const double n = std::sqrt(40.0 * 40.0 + 10.0 * 10.0 + 32.0 * 32.0);
  EXPECT_NEAR(ViewPoint.X / n, 40.0 / n, 1e-9);
  EXPECT_NEAR(ViewPoint.Y / n, -10.0 / n, 1e-9);
  // The up direction leans the way asked for.
  EXPECT_GT(ImagePlaneYDirection.Z, 0.5);
  EXPECT_LT(ImagePlaneYDirection.X, 0.0);

  // A view set since stays over the integrations of the same ff; another
  // ff gives its own view.
  ViewPoint = vector{1.0, 2.0, 3.0};
  Run(FujimoriWeber, 0, 0, 2.0, 0, 0, 12.6);
  EXPECT_EQ(ViewPoint.X, 1.0);
  EXPECT_EQ(ViewPoint.Z, 3.0);
  Run(FujimoriWeber, 0, 0, 0.5, 0, 0, 6.0);
  EXPECT_EQ(RFW, 3);
  EXPECT_EQ(SurfaceSizer, 1.7);
  const double m = std::sqrt(23.0 * 23.0 + 10.0 * 10.0 + 30.0 * 30.0);
  EXPECT_NEAR(ViewPoint.X / m, 23.0 / m, 1e-9);
  EXPECT_NEAR(ViewPoint.Z / m, 30.0 / m, 1e-9);
}

TEST_F(Reevaluation, HFamilyResolutionsMoveTowardsTwenty) {
  struct Case {
    int U, V, NewU, NewV;
  };
  const std::int16_t savedFactor = ResolutionFactor;
  ResolutionFactor = 1;
  for (const Case& k : {Case{23, 23, 22, 20}, Case{17, 17, 18, 20}, Case{20, 20, 20, 20}, Case{31, 26, 30, 24}}) {
    Nominal_UResolution = k.U, Nominal_VResolution = k.V;
    Run(Schwarz_H_Family, 0.5, 0, 0, 0, 0, 0);
    EXPECT_EQ(Nominal_UResolution, k.NewU) << k.U;
    EXPECT_EQ(Nominal_VResolution, k.NewV) << k.V;
    EXPECT_EQ(UResolution, k.NewU + 1);
    EXPECT_EQ(VResolution, k.NewV + 1);
  }
  ResolutionFactor = savedFactor;
}

// Once the clamped values are written back, a further call changes nothing
// (the surfaces whose entries move a parameter on every call are left out;
// the first call may still change QQ1, which is taken from aa before its clamp).
TEST_F(Reevaluation, SecondCallChangesNothing) {
  Nominal_UResolution = 20, Nominal_VResolution = 28;
  for (int Surface : {NoLopezRoss2, Enneper_Weier, Cat_Enneper, Planar_Enneper, DoubleEnneper, SaddleTower,
                      TwistedScherk, Symmetric4noid, Skew4noid, DoublyPeriodicJD, DoublyPeriodicJE, Riemann,
                      ChenGackstatter, Costa, Costa_Hoffman_Meeks, CatenoidFence, Scherk_Handle,
                      Schwarz_PD_Family, Gyroid, Schwarz_H_Family, Lidinoid, Neovius, SchoenSSFamily, SchoenHT,
                      CatenoidField, FujimoriWeber, CatenoidChain, Planar2Cat2}) {
    SCOPED_TRACE(Surface);
    UMin = -1.3, UMax = 2.2, VMin = -0.7, VMax = 1.9;
    Run(Surface, 3.7, 0.3, 2.5, 4.4, 5.0, 3.3);
    if (Surface == ChenGackstatter) {
      // cc is stored inverted; the next call would read the inverse, so
      // the table value is what must come back.
      ReEvaluateWeierstrassParameters();
      EXPECT_DOUBLE_EQ(CC, 1.0 / 0.7823);
      continue;
    }
    ReEvaluateWeierstrassParameters();
    const std::vector<double> First = Snapshot();
    ReEvaluateWeierstrassParameters();
    const std::vector<double> Second = Snapshot();
    for (std::size_t i = 0; i < First.size(); ++i) {
      if (std::isnan(First[i])) {
        EXPECT_TRUE(std::isnan(Second[i])) << i;
      } else {
        EXPECT_NEAR(First[i], Second[i], 1e-9 * (1.0 + std::abs(First[i]))) << i;
      }
    }
  }
}

// The handle's b is derived from aa and kept beside it: aa stays the user's,
// and every redraw gives the same surface.
TEST_F(Reevaluation, SchoenHandleKeepsAaAndDerivesItsB) {
  Run(NoSchoenHandle, 3.0, 0, 0, 0.5, 0, 0);
  EXPECT_EQ(AA, 3.0);
  EXPECT_DOUBLE_EQ(QQ1.Re, 6.25 / 8.0 + 0.5);
  EXPECT_EQ(DD, 1.0);
  const double uMax = UMax;
  for (int i = 0; i < 3; ++i) {
    ReEvaluateWeierstrassParameters();
    EXPECT_EQ(AA, 3.0);
    EXPECT_DOUBLE_EQ(QQ1.Re, 6.25 / 8.0 + 0.5);
    EXPECT_EQ(UMax, uMax);
  }
  EXPECT_DOUBLE_EQ(UMin, -UMax);
}

TEST_F(Reevaluation, SchoenTWFindsTheRootsOfTheRealRightSide) {
  Run(SchoenTW, 0, 0, 0.6, 0, 0, 0);
  // Back from the angle (2/pi) arg-quotient of (x - i)/(x + i) to x: the
  // first root, in [0.05, 1], is where the real right side is -1, the second,
  // beyond it, where it is +1 (x > 1 lies on the other branch of the tangent).
  const double x1 = std::tan(3.1415926535898 * RR1 / 4.0);
  EXPECT_GE(x1, 0.05);
  EXPECT_LE(x1, 1.0);
  EXPECT_NEAR(RightSide(complex{x1, 0.0}).Re, -1.0, 1e-5);
  double x2 = std::tan(3.1415926535898 * RR2 / 4.0);
  if (std::abs(RightSide(complex{x2, 0.0}).Re - 1.0) > 1e-5) x2 = std::tan(3.1415926535898 * RR2 / 4.0 + 1.5707963267949);
  EXPECT_NEAR(RightSide(complex{x2, 0.0}).Re, 1.0, 1e-5);
  EXPECT_GT(x2, x1);
  EXPECT_TRUE(std::isfinite(RR3));
  EXPECT_EQ(SurfaceSizer, 0.3);
  EXPECT_EQ(PreVal, 1.0);
}

}  // namespace
