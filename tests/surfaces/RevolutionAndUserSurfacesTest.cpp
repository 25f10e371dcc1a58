// The tabulated surfaces of revolution and the spherical helicoid, and the
// user surface's six forms with the radius check of the form by arclength,
// through the dispatcher XYZ with parameters and formulas set here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SurfaceFixture.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SpecialArrays.h"
#include "surfaces/RevolutionProfiles.h"
#include "surfaces/SurfaceDispatcher.h"
#include "surfaces/UserSurfaces.h"
#include "toolbox/NumberText.h"

namespace {
// Sets globals and formulas by hand, has CreateSpecialArraysAndUseParameters build the lookup
// tables, and reads surface points back through XYZ. The build also clamps parameters and cuts
// ranges, so inputs are set before it and globals such as CC, UMin or VMax are read again
// afterwards. Expected heights come from a separate Simpson integral. Both fixtures share the
// NeedsToCreateSpecialArrays flag, which is raised before a build and found lowered after it.
constexpr double kHalfPi = 1.5707963267949;

// An independent fine Simpson integral.
template <typename F>
double Integral(F f, double a, double b, int n = 2000) {
  // h keeps its sign: for b < a the result of a positive integrand is negative, which the profile
  // test needs for points below its middle node. n must be even, or the weights 4, 2, ..., 4 no
  // longer fit Simpson's rule.
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int k = 1; k < n; ++k) s += (k % 2 ? 4.0 : 2.0) * f(a + k * h);
  return s * h / 3.0;
}

class TabulatedSurfaces : public SurfaceTest {
 protected:
  // Raises the flag by hand so that a repeated id is built again too. Set range, resolution and
  // parameters before the call, because the build may rewrite them.
  void Build(int id) {
    TheSurface = static_cast<std::int16_t>(id);
    NeedsToCreateSpecialArrays = true;
    CreateSpecialArraysAndUseParameters();
  }
};

TEST_F(TabulatedSurfaces, SphericalProfileRangeFollowsCc) {
  VResolution = 41;
  // AACopy holds the cc for which the range was last made. Starting at 0 it differs from 0.5, so
  // the range -0.3 to 0.3 is replaced, and afterwards it holds 0.5.
  AACopy = 0.0;
  CC = 0.5;
  VMin = -0.3, VMax = 0.3;
  Build(Curvature1SurfOfRev);
  EXPECT_FALSE(NeedsToCreateSpecialArrays);
  EXPECT_DOUBLE_EQ(VMax, kHalfPi - 1e-5);
  EXPECT_DOUBLE_EQ(VMin, -kHalfPi + 1e-5);
  EXPECT_DOUBLE_EQ(AACopy, 0.5);

  // Above cc = 1 the slope cc * sin(v) would reach 1 before pi/2, so the range stops at asin(1 /
  // cc) = asin(0.5) = 0.5236, less 1e-5 at each end.
  CC = 2.0;
  Build(Curvature1SurfOfRev);
  EXPECT_NEAR(VMax, std::asin(0.5) - 1e-5, 1e-12);
  EXPECT_NEAR(VMin, -std::asin(0.5) + 1e-5, 1e-12);

  // A user's narrower range survives a tiny change of cc, not a real one.
  CC = 0.5;
  Build(Curvature1SurfOfRev);
  VMin = -0.4, VMax = 0.4;
  CC = 0.5 + 1e-6;
  Build(Curvature1SurfOfRev);
  EXPECT_DOUBLE_EQ(VMin, -0.4);
  EXPECT_DOUBLE_EQ(VMax, 0.4);
  CC = 0.51;
  Build(Curvature1SurfOfRev);
  EXPECT_DOUBLE_EQ(VMax, kHalfPi - 1e-5);
}

TEST_F(TabulatedSurfaces, BuildersClampTheirParameters) {
  VResolution = UResolution = 31;
  VMin = -10, VMax = 10;
  // The sign is dropped and a size under 0.01 is raised to it, so -0.004 becomes 0.01 and, further
  // down, -2 becomes 2. The range is cut to asinh(1 / cc), 5.298 and 0.481 here, less 0.0001.
  CC = -0.004;
  Build(HyperbolicCurvatureMinus1SurfOfRev);
  EXPECT_DOUBLE_EQ(CC, 0.01);
  EXPECT_NEAR(VMax, std::asinh(100.0) - 0.0001, 1e-12);
  CC = -2.0;
  VMin = -5, VMax = 5;
  Build(HyperbolicCurvatureMinus1SurfOfRev);
  EXPECT_DOUBLE_EQ(CC, 2.0);
  EXPECT_NEAR(VMin, -std::asinh(0.5) + 0.0001, 1e-12);

  // At cc = 1 the conic range asinh(sqrt(1 - cc^2) / cc) would shrink to 0. The cap of 0.98 leaves
  // about 0.2017 on either side.
  CC = 1.5;
  VMin = -5, VMax = 5;
  Build(ConicCurvatureMinus1SurfOfRev);
  EXPECT_DOUBLE_EQ(CC, 0.98);
  const double a = std::asinh(std::sqrt(1 - 0.98 * 0.98) / 0.98);
  EXPECT_NEAR(VMax, a - 0.0001, 1e-12);
  EXPECT_NEAR(VMin, -a + 0.0001, 1e-12);

  AA = -0.8, BB = -1.0, CC = 0.9;
  UMin = 0.0, UMax = 5.0;
  Build(SphericalHelicoidSurface);
  EXPECT_DOUBLE_EQ(AA, 0.8);
  EXPECT_DOUBLE_EQ(BB, 1.0);
  EXPECT_DOUBLE_EQ(CC, 0.5);
  // With the clamped values p is aa^2 + cc^2 - bb^2 = -0.11, and 4 * 0.16 is 4 * aa^2 * cc^2. The
  // lower end becomes about 0.5906, so the asked range 0 to 5 is cut on both sides.
  const double p = 0.64 + 0.25 - 1.0;
  EXPECT_NEAR(UMin, std::sqrt(p + std::sqrt(4 * 0.16 + p * p)) / std::sqrt(2.0) + 1e-5, 1e-12);
  EXPECT_NEAR(UMax, 0.8 - 1e-5, 1e-12);
}

// The profile of each surface of revolution is parametrised by arclength and
// its height is 0 at the middle node; between nodes the look-up adds the
// integral from the node.
TEST_F(TabulatedSurfaces, ProfilesAreArclengthIntegralsFromTheMiddleNode) {
  struct Case {
    int id;
    double cc;
    // Derivative of the radius along the profile. As v is arclength, the height grows at sqrt(1 -
    // slope^2), the integrand used below.
    double (*radiusSlope)(double cc, double t);
  };
  const Case cases[] = {
      {Curvature1SurfOfRev, 0.7, [](double c, double t) { return -c * std::sin(t); }},
      {HyperbolicCurvatureMinus1SurfOfRev, 0.6, [](double c, double t) { return c * std::sinh(t); }},
      {ConicCurvatureMinus1SurfOfRev, 0.4, [](double c, double t) { return c * std::cosh(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CC = c.cc;
    AACopy = 0.0;
    VMin = -1.0, VMax = 1.0;
    VResolution = 21;
    Build(c.id);
    const double vMid = VMin + (VResolution / 2) * (VMax - VMin) / (VResolution - 1);
    EXPECT_NEAR(XYZ(0.0, vMid).Z, 0.0, 1e-12);
    const double cc = CC;
    for (double v : {VMin, -0.537, 0.0123, 0.31, VMax}) {
      const double expected =
          Integral([&](double t) { return std::sqrt(1 - std::pow(c.radiusSlope(cc, t), 2)); }, vMid, v);
      EXPECT_NEAR(XYZ(0.3, v).Z, expected, 1e-7) << v;
    }
    const vector p = XYZ(0.5, 0.2);
    EXPECT_NEAR(std::hypot(p.X, p.Y),
                c.id == Curvature1SurfOfRev ? cc * std::cos(0.2)
                : c.id == HyperbolicCurvatureMinus1SurfOfRev ? cc * std::cosh(0.2)
                                                             : std::fabs(cc * std::sinh(0.2)),
                1e-12);
  }
}

TEST_F(TabulatedSurfaces, HelicoidTakesTheNearestNodeAlone) {
  AA = 0.9, BB = 1.0, CC = 0.1, DD = 0.25;
  UMin = 0.0, UMax = 2.0;
  UResolution = 11;
  Build(SphericalHelicoidSurface);
  const double h = (UMax - UMin) / (UResolution - 1);
  // 0.3 of a step to either side still rounds to node 3, while 0.7 rounds to node 4. Nothing is
  // added between nodes, so the height is a staircase, unlike in the profiles above.
  const double u3 = UMin + 3 * h;
  const double z3 = XYZ(u3, 0.0).Z;
  EXPECT_DOUBLE_EQ(XYZ(u3 + 0.3 * h, 0.0).Z, z3);
  EXPECT_DOUBLE_EQ(XYZ(u3 - 0.3 * h, 0.0).Z, z3);
  EXPECT_NE(XYZ(u3 + 0.7 * h, 0.0).Z, z3);
  EXPECT_DOUBLE_EQ(XYZ(UMin, 0.0).Z, DD);  // node 1 holds 0
  EXPECT_NEAR(XYZ(u3, 1.0).Z - z3, CC, 1e-12);
  const double expected = Integral(SphericalHelicoidIntegrand, UMin, u3, 3000);
  EXPECT_NEAR(z3 - DD, expected, 2e-3);
}

// Arguments off the grid (difference quotients, steppers) and an empty range
// take a node inside the table.
TEST_F(TabulatedSurfaces, LookUpsOffTheGridStayInTheTable) {
  VResolution = UResolution = 241;
  CC = 0.5;
  VMin = -1, VMax = 1;
  Build(HyperbolicCurvatureMinus1SurfOfRev);
  for (double v : {-50.0, 50.0, std::nan("")}) (void)XYZ(0.0, v);
  EXPECT_TRUE(std::isfinite(XYZ(0.0, VMax + 1e-3).Z));
  // An empty range gives node 0, arguments outside are held at the ends 0 and 240, and the middle
  // gives 0.5 * 240 = 120.
  EXPECT_EQ(NearestTableNode(7.0, 1.0, 1.0, 241), 0);
  EXPECT_EQ(NearestTableNode(-3.0, 0.0, 1.0, 241), 0);
  EXPECT_EQ(NearestTableNode(3.0, 0.0, 1.0, 241), 240);
  EXPECT_EQ(NearestTableNode(0.5, 0.0, 1.0, 241), 120);
  AA = 0.9, BB = 1.0, CC = 0.1;
  UMin = UMax = 0.5;
  Build(SphericalHelicoidSurface);
  EXPECT_TRUE(std::isfinite(XYZ(0.5, 0.0).Z));
}

class UserSurfaces : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    InitializeExpressionEvaluation();
    TheSurface = UserSurface;
  }
  // A position of -1 after parsing means success. ASSERT leaves only this function, so the calling
  // test runs on, already marked as failed.
  static void Compile(const char* f1, const char* f2, const char* f3) {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, f1, position, message);
    ASSERT_EQ(position, -1) << f1;
    CreateRealExpTreeFromString(gExpRealUser2, f2, position, message);
    ASSERT_EQ(position, -1) << f2;
    CreateRealExpTreeFromString(gExpRealUser3, f3, position, message);
    ASSERT_EQ(position, -1) << f3;
  }
  // The second formula is the radius. The range goes in before the build because the slope check
  // may cut it there.
  static void Arclength(const char* radius, double umin, double umax) {
    Compile("1", radius, "u");
    UserSurfaceType = RotationUserSurfaceType2;
    UMin = umin, UMax = umax;
    UResolution = 41;
    NeedsToCreateSpecialArrays = true;
    CreateSpecialArraysAndUseParameters();
  }
};

TEST_F(UserSurfaces, FormsPlaceTheFormulasAsCoordinates) {
  // The forms are set here without their menu items: the form and the
  // symmetries are given back at the end, so that a later choice of a form
  // from its menu is not taken as the same form chosen again.
  struct Restore {
    std::int16_t type = UserSurfaceType;
    bool upDown = WantsUpDownSymmetry, dihedral = WantsDihedralSymmetry, cyclic = WantsCyclicSymmetry;
    ~Restore() {
      UserSurfaceType = type;
      WantsUpDownSymmetry = upDown, WantsDihedralSymmetry = dihedral, WantsCyclicSymmetry = cyclic;
    }
  } const restore;
  Compile("u + aa", "v*bb", "u*v");
  // aa and bb get their values after compiling, so the formulas must read them at evaluation. At u
  // = 0.7 and v = 0.4 they give R = 1.2, t = 0.8 and f = 0.28.
  AA = 0.5, BB = 2.0;
  struct Case {
    int form;
    vector expected;
  };
  const double u = 0.7, v = 0.4;
  const double R = u + 0.5, t = v * 2.0, f = u * v;
  const Case cases[] = {
      {CartesianUserSurfaceType, {R, t, f}},
      {PolarUserSurfaceType, {R * std::sin(f) * std::cos(t), R * std::sin(f) * std::sin(t), R * std::cos(f)}},
      {CylindricalUserSurfaceType, {R * std::cos(t), R * std::sin(t), f}},
      {RotationUserSurfaceType, {R, t * std::cos(v), t * std::sin(v)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    UserSurfaceType = static_cast<std::int16_t>(c.form);
    const vector p = XYZ(u, v);
    EXPECT_NEAR(p.X, c.expected.X, 1e-12);
    EXPECT_NEAR(p.Y, c.expected.Y, 1e-12);
    EXPECT_NEAR(p.Z, c.expected.Z, 1e-12);
  }
  Compile("u", "1", "0");
  UserSurfaceType = RotationUserSurfaceType;
  for (double uu : {-1.0, 0.0, 2.5})
    for (double vv : {0.0, 1.0, 4.0}) {
      const vector p = XYZ(uu, vv);
      EXPECT_DOUBLE_EQ(p.X, uu);
      EXPECT_NEAR(p.Y * p.Y + p.Z * p.Z, 1.0, 1e-15);
    }
  // The column form reads the third formula as its radius.
  Compile("0", "0", "2 + u");
  UserSurfaceType = ColumnUserSurfaceType;
  WantsUpDownSymmetry = WantsDihedralSymmetry = WantsCyclicSymmetry = false;
  const vector p = XYZ(1.0, 0.5);
  EXPECT_NEAR(p.X, 3 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(p.Z, 1.0, 1e-15);
}

TEST_F(UserSurfaces, GentleRadiusKeepsTheRangeSilently) {
  // The slope is at most 0.5 in size, so 1 - slope^2 stays positive and nothing is cut. X counts
  // from 0 at UMin, unlike the tabulated profiles, whose zero lies at the middle node.
  Arclength("0.5*cos(u)", -kHalfPi, kHalfPi);
  EXPECT_TRUE(gSurfaceMessages.empty());
  EXPECT_DOUBLE_EQ(UMin, -kHalfPi);
  EXPECT_DOUBLE_EQ(UMax, kHalfPi);
  EXPECT_FALSE(NeedsToCreateSpecialArrays);
  for (double u : {-kHalfPi, -0.41, 0.0, 1.2}) {
    const vector p = XYZ(u, 0.3);
    const double expected = Integral([](double t) { return std::sqrt(1 - 0.25 * std::sin(t) * std::sin(t)); },
                                     -kHalfPi, u);
    EXPECT_NEAR(p.X, expected, 1e-6) << u;
    EXPECT_NEAR(std::hypot(p.Y, p.Z), 0.5 * std::cos(u), 1e-12);
  }
}

TEST_F(UserSurfaces, SteepEndIsCutWithAMessage) {
  // The slope of u^2 is 2u and reaches 1 at u = 0.5. Beyond it 1 - 4u^2 is negative, so UMax drops
  // from 2 to 0.5 or a little less.
  Arclength("u^2", 0.0, 2.0);
  EXPECT_LE(UMax, 0.5);
  EXPECT_NEAR(UMax, 0.5, 1e-4);
  EXPECT_DOUBLE_EQ(UMin, 0.0);
  ASSERT_EQ(gSurfaceMessages.size(), 1u);
  EXPECT_EQ(gSurfaceMessages[0], "resetted umax =" + StrOf(UMax));
  EXPECT_TRUE(std::isfinite(XYZ(UMax, 0.0).X));

  // A steep start moves UMin up, and the rest then passes.
  gSurfaceMessages.clear();
  Arclength("u^2", -2.0, 0.3);
  EXPECT_NEAR(UMin, -0.5, 1e-4);
  EXPECT_GE(UMin, -0.5);
  EXPECT_DOUBLE_EQ(UMax, 0.3);
  ASSERT_EQ(gSurfaceMessages.size(), 1u);
  EXPECT_EQ(gSurfaceMessages[0], "resetted umin =" + StrOf(UMin));

  // Not while an animation runs.
  gSurfaceMessages.clear();
  // The cut is still made; the flag only silences the message.
  AnimationInProgress = true;
  Arclength("u^2", 0.0, 2.0);
  AnimationInProgress = false;
  EXPECT_NEAR(UMax, 0.5, 1e-4);
  EXPECT_TRUE(gSurfaceMessages.empty());
}

TEST_F(UserSurfaces, RadiusTooSteepEverywhereIsRefusedWithoutATable) {
  // Leaves a good table behind for the refused radii to find. Their slopes, 2 and -1.5, exceed 1
  // in size over the whole range, so moving an end would not help.
  Arclength("0.5*cos(u)", 0.0, 1.0);
  ASSERT_TRUE(std::isfinite(XYZ(0.5, 0.0).X));
  for (const char* radius : {"2*u", "1 - 1.5*u"}) {
    SCOPED_TRACE(radius);
    gSurfaceMessages.clear();
    Arclength(radius, 0.0, 1.0);
    ASSERT_EQ(gSurfaceMessages.size(), 1u);
    EXPECT_EQ(gSurfaceMessages[0], kNoUsefulProfileMessage);
    EXPECT_DOUBLE_EQ(UMin, 0.0);
    EXPECT_DOUBLE_EQ(UMax, 1.0);
    // The flag goes down even without a table, so the next XYZ doesn't try the build again and
    // repeat the message.
    EXPECT_FALSE(NeedsToCreateSpecialArrays);
    EXPECT_TRUE(std::isnan(XYZ(0.5, 0.0).X));  // the old table is not used
    EXPECT_EQ(gSurfaceMessages.size(), 1u);    // and the message is not repeated
  }
}

}  // namespace
