// The implicit equations of the Surfaces category, their gradient and normal,
// the search radius, the side-by-side stereo shift, and the 27 lines on the
// Clebsch cubic with their chords and unhidden pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/ImplicitEquation.h"
#include "surfaces/ImplicitSurfaceRendering.h"

namespace {

class ImplicitEquationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheOriginalCategory = SurfaceCategory;
    TheSpaceCurve = 0;
    TheSurfaceType = ImplicitType;
    WantsCrossEyedStereo = WantsParallelViewStereo = WantsAnaglyphStereo = false;
    PreRenderingTranslation = vector{0, 0, 0};
    ImagePlaneXDirection = vector{1, 0, 0};
    ImagePlaneYDirection = vector{0, 1, 0};
    ViewDirection = vector{0, 0, -1};
    AA = BB = CC = 1.0;
    DD = EE = FF = FF0 = GG = HH = MM = 0.0;
    InitializeClebschArray();
  }
  void TearDown() override {
    WantsCrossEyedStereo = WantsParallelViewStereo = WantsAnaglyphStereo = false;
    PreRenderingTranslation = vector{0, 0, 0};
    TheOriginalCategory = 0;
  }
};

TEST_F(ImplicitEquationTest, EllipsoidValuesAndTheLevelFF) {
  TheSurface = Ellipsoid_Implicit;
  AA = 1.0;
  BB = 1.5;
  CC = 2.0;
  EXPECT_DOUBLE_EQ(ImplicitEquation(0, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(ImplicitEquation(1, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(ImplicitEquation(2, 0, 0), -3.0);
  EXPECT_DOUBLE_EQ(ImplicitEquation(0, 1.5, 0), 0.0);
  EXPECT_DOUBLE_EQ(ImplicitEquation(0, 0, 2), 0.0);
  // The parametric ellipsoid evaluates the same formula.
  TheSurface = Ellipsoid;
  EXPECT_DOUBLE_EQ(ImplicitEquation(2, 0, 0), -3.0);
  // The level is subtracted and ff is left as it was.
  FF = 0.25;
  EXPECT_DOUBLE_EQ(ImplicitEquation(0, 0, 0), 0.75);
  EXPECT_EQ(FF, 0.25);
}

// Points known to lie on each surface give 0, and a point off it does not.
TEST_F(ImplicitEquationTest, KnownPointsLieOnTheirSurfaces) {
  struct Case {
    int id;
    double aa, bb, cc, dd;
    vector on, off;
  };
  const double s = std::sqrt(2.0);
  const Case cases[] = {
      {Hyperboloid_1_Sheet_Implicit, 2, 1, 1, 0, {2, 0, 0}, {0, 0, 0}},
      {Hyperboloid1, 2, 1, 1, 0, {0, s, 1}, {0, 0, 0}},
      {Hyperboloid_2_Sheet_Implicit, 1, 1, 0.5, 0, {0, 0, 0.5}, {0, 0, 0}},
      {Paraboloid_Implicit, 1, 1, 0.5, 2, {0, 0, -2}, {0, 0, 0}},
      {Paraboloid, 1, 1, 1, 0, {1, 0, 1}, {0, 0, 1}},
      {Cone_Implicit, 2, 1, 1, 0, {1, 2, 0}, {1, 0, 0}},
      // Centre radius 2, tube radius 0.5 (cc = bb): the outer equator.
      {Torus_Implicit, 2, 0.5, 0.5, 0, {2.5, 0, 0}, {2, 0, 0}},
      {Torus_Implicit, 2, 0.5, 0.5, 0, {0, 2, 0.5}, {0, 0, 0}},
      {CrossCap_Implicit, 1, 1, 0, 0, {0, 0, 0}, {1, 1, 1}},
      {WhitneyUmbrella_Implicit, 1, 1, 1, 0, {1, 4, 2}, {1, 4, 1}},
      {CayleyCubic_Implicit, 1, 1, 1, 0, {0.5, 0, 0}, {0, 0, 0}},
      {Orrin_Fennick_Implicit, 1, 1, 1, 0, {1, 1, 0}, {1, 0, 0}},
      {SteinerRoman_Implicit, 1, 1, 1, 0, {1, 0, 0}, {1, 1, 1}},
      {Drossel_Implicit, 0, 1, 1, 0, {0, 0, 0}, {1, 0, 0}},
      {Catenoid_Implicit, 1, 1, 1, 0, {1, 0, 0}, {0, 0, 0}},
      {Helicoid_Implicit, 1, 1, 1, 0, {0, 0, 0}, {1, 0, 0}},
      {ScherkSingly_Implicit, 1, 1, 1, 0, {0, 0, 0}, {0, 0, 1}},
      {ScherkDoubly_Implicit, 1, 1, 1, 0, {0, 0, 0}, {1, 0, 0}},
      {DecoCube_Implicit, 1, 1, 1, 0, {1, 0, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TheSurface = static_cast<std::int16_t>(c.id);
    AA = c.aa;
    BB = c.bb;
    CC = c.cc;
    DD = c.dd;
    EXPECT_NEAR(ImplicitEquation(c.on.X, c.on.Y, c.on.Z), 0.0, 1e-12);
    EXPECT_GT(std::fabs(ImplicitEquation(c.off.X, c.off.Y, c.off.Z)), 1e-3);
  }
}

TEST_F(ImplicitEquationTest, FormulasThatAreEasyToGetWrong) {
  // Only x of the one-sheet hyperboloid is scaled.
  TheSurface = Hyperboloid_1_Sheet_Implicit;
  AA = 2;
  BB = 5;
  CC = 7;
  EXPECT_DOUBLE_EQ(ImplicitEquation(1, 1, 1), 1 + 1 - 0.25 - 1);
  // OrthoCircles divides the squares by aa.
  TheSurface = OrthoCircles_Implicit;
  AA = 2;
  // (4/2 - 1)^2, (0 - 1)^2 + 4, (0 + 4 - 1)^2.
  EXPECT_DOUBLE_EQ(ImplicitEquation(2, 0, 0), 4.0 * 1 * 5 * 9);
  // The Barth sextic's literal constants.
  TheSurface = BarthSextic_Implicit;
  AA = 1;
  EXPECT_DOUBLE_EQ(ImplicitEquation(0, 0, 0), 4.236);
  // The cube-octahedron's max of the two norms.
  TheSurface = CubeOktaeder_Implicit;
  AA = 0.5;
  BB = 1;
  EXPECT_DOUBLE_EQ(ImplicitEquation(1, 1, 0), 2.0);
  EXPECT_DOUBLE_EQ(ImplicitEquation(1, -3, 0.5), 6.0);
}

TEST_F(ImplicitEquationTest, DecoTetrahedronLevelIsFF0PlusTheFourthPower) {
  TheSurface = DecoTetra_Implicit;
  AA = 1;
  BB = CC = 0.8;
  FF0 = 0.3;
  FF = FF0;
  const double base = ImplicitEquation(0.2, 0.1, 0.4) + FF0;  // F itself
  struct Case {
    double ff, level;
  };
  for (const Case& c : {Case{0.3, 0.3}, Case{1.3, 1.3}, Case{2.3, 16.3}}) {
    FF = c.ff;
    EXPECT_NEAR(ImplicitEquation(0.2, 0.1, 0.4), base - c.level, 1e-12) << c.ff;
  }
}

TEST_F(ImplicitEquationTest, ClebschCubicVanishesOnAllTwentySevenLines) {
  TheSurface = ClebschCubic_Implicit;
  for (double aa : {1.0, 0.5, -2.0}) {
    AA = aa;
    for (std::int16_t L = 1; L <= 27; L++) {
      for (double t : {-2.0, -0.7, 0.0, 0.3, 1.5}) {
        const vector p = ClebschLine(L, t);
        EXPECT_NEAR(ImplicitEquation(p.X, p.Y, p.Z), 0.0, 1e-9) << "aa " << aa << " line " << L << " t " << t;
      }
    }
  }
  // The table starts from the exact values.
  EXPECT_DOUBLE_EQ(ClebschArray[19][2][1], (7 + 3 * std::sqrt(5.0)) / 6);
  EXPECT_DOUBLE_EQ(ClebschArray[24][3][1], -1.0 / 3);
}

TEST_F(ImplicitEquationTest, GradientAndUnitNormal) {
  TheSurface = Ellipsoid_Implicit;
  const vector g = ImplicitEquationGradient(1, 0, 0);
  EXPECT_NEAR(g.X, -2.0, 1e-6);
  EXPECT_NEAR(g.Y, 0.0, 1e-9);
  EXPECT_NEAR(g.Z, 0.0, 1e-9);
  const vector n = UnitNormalToImplicitSurfaceAt(1, 0, 0);
  EXPECT_NEAR(n.X, -1.0, 1e-12);
  // A zero gradient (the ellipsoid's centre) gives (1, 0, 0).
  const vector z = UnitNormalToImplicitSurfaceAt(0, 0, 0);
  EXPECT_EQ(z.X, 1.0);
  EXPECT_EQ(z.Y, 0.0);
  EXPECT_EQ(z.Z, 0.0);
}

TEST_F(ImplicitEquationTest, SideBySideStereoMovesTheZeroSetByMinusD) {
  TheSurface = Ellipsoid_Implicit;
  PreRenderingTranslation = vector{0.5, 0.25, 1.0};
  // D = 0.5 X + 0.25 Y - 1.0 (0, 0, -1) = (0.5, 0.25, 1).
  const vector d{0.5, 0.25, 1.0};
  struct Case {
    bool cross, parallel, anaglyph, shifted;
  };
  for (const Case& c : {Case{false, false, false, false}, Case{false, false, true, false},
                        Case{true, false, false, true}, Case{false, true, false, true}}) {
    WantsCrossEyedStereo = c.cross;
    WantsParallelViewStereo = c.parallel;
    WantsAnaglyphStereo = c.anaglyph;
    const vector p = c.shifted ? vector{1 + d.X, d.Y, d.Z} : vector{1, 0, 0};
    EXPECT_NEAR(ImplicitEquation(p.X, p.Y, p.Z), 0.0, 1e-12) << c.cross << c.parallel << c.anaglyph;
  }
  vector v{1, 1, 1};
  AddThePreRenderingTranslationToVector(v);
  EXPECT_DOUBLE_EQ(v.Z, 2.0);
  SubtractThePreRenderingTranslationFromVector(v);
  EXPECT_DOUBLE_EQ(v.X, 1.0);
  EXPECT_DOUBLE_EQ(v.Y, 1.0);
  EXPECT_DOUBLE_EQ(v.Z, 1.0);
}

TEST_F(ImplicitEquationTest, SecondSpaceCurveSurfaceDoesNotDependOnFF) {
  TheOriginalCategory = SpaceCurveCategory;
  TheSpaceCurve = ConstCurvatureOnTorus;
  // The torus of the curve of constant curvature: aa scaled by mm.
  TheSurface = 0;
  AA = 2;
  BB = CC = 0.5;
  MM = 1;
  TheSpaceCurveSurface = FirstSpaceCurveSurface;
  EXPECT_NEAR(ImplicitEquation(2.5, 0, 0), 0.0, 1e-12);
  MM = 2;
  AA = 1;
  EXPECT_NEAR(ImplicitEquation(2.5, 0, 0), 0.0, 1e-12);
  // Any other value selects the second surface: f2 - gg, whatever ff is.
  TheSpaceCurve = Genus2Knot + 1;
  TheSpaceCurveSurface = FirstSpaceCurveSurface + 1;
  GG = 0.5;
  FF = 0.0;
  const double a = ImplicitEquation(0.3, 0.2, 0.1);
  FF = 3.0;
  EXPECT_NEAR(ImplicitEquation(0.3, 0.2, 0.1), a, 1e-12);
}

TEST_F(ImplicitEquationTest, UserFormulaWritesOnlyTheFormulaCells) {
  InitializeRealExpressionEvaluator();
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser1, "x*x + y*y + z*z - 1", position, message);
  ASSERT_EQ(position, -1) << message.ToStdString();
  TheSurface = UserDefined_Implicit;
  FF = 0.5;
  EXPR_X = EXPR_Y = EXPR_Z = 9;
  EXPECT_DOUBLE_EQ(ImplicitEquation(1, 2, 0), 4.0 - 0.5);
  // The cells hold the point; ff is unchanged.
  EXPECT_EQ(EXPR_X, 1);
  EXPECT_EQ(EXPR_Y, 2);
  EXPECT_EQ(EXPR_Z, 0);
  EXPECT_EQ(FF, 0.5);
  // A text that does not compile leaves an empty tree: its value comes back,
  // nothing fails.
  CreateRealExpTreeFromString(gExpRealUser1, "x +* ", position, message);
  EXPECT_NE(position, -1);
  const double v = ImplicitEquation(1, 2, 0);
  EXPECT_EQ(v, GetExpRealValue(gExpRealUser1) - 0.5);
  ExpTreeClear(gExpRealUser1);
}

TEST_F(ImplicitEquationTest, IdsOutsideTheTableAndZeroParametersGiveNoHang) {
  TheSurface = ImportedPointCloud;
  EXPECT_EQ(ImplicitEquation(0, 0, 0), 1.0);
  TheOriginalCategory = 0;
  TheSurface = Ellipsoid_Implicit;
  EXPECT_EQ(ImplicitEquation(0, 0, 0), 1.0);
  // aa typed as 0: the division gives an infinity or NaN, returned as it is.
  TheOriginalCategory = SurfaceCategory;
  AA = 0;
  EXPECT_FALSE(std::isfinite(ImplicitEquation(1, 0, 0)));
}

TEST_F(ImplicitEquationTest, ResetOrbFollowsCCForTheDecoSurfaces) {
  struct Case {
    int id;
    SurfaceType type;
    double cc, orb;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {DecoCube_Implicit, ImplicitType, 1.2, 2.4}, {DecoCube_Implicit, ImplicitType, 0.5, 2.0},
      {DecoCube_Implicit, ImplicitType, 1.4, 2.8}, {DecoCube_Implicit, ImplicitType, 1.5, 5.0},
      {DecoTetra_Implicit, ImplicitType, -1.2, 2.4}, {DecoTetra_Implicit, ImplicitType, nan, 5.0},
      {Ellipsoid_Implicit, ImplicitType, 1.2, 9.0},  {Ellipsoid_Implicit, VoxelsType, 1.2, 9.0},
      {Torus_Implicit, VoxelsType, 1.2, 2.0},        {Torus_Implicit, ImplicitType, 1.2, 9.0},
  };
  for (const Case& c : cases) {
    TheSurface = static_cast<std::int16_t>(c.id);
    TheSurfaceType = c.type;
    CC = c.cc;
    ORB = 9.0;
    ResetOrb();
    EXPECT_DOUBLE_EQ(ORB, c.orb) << c.id << " cc " << c.cc;
  }
}

TEST_F(ImplicitEquationTest, ChordOfALineInTheSearchSphere) {
  AA = 1;
  ORB = 1.5;
  // Line 24: (0, 0, -1/3) + t (-1, 1, 0); |p|^2 = 1/9 + 2 t^2.
  double t1 = 7, t2 = 7;
  ASSERT_TRUE(GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(24, t1, t2));
  const double t = std::sqrt((2.25 - 1.0 / 9) / 2);
  EXPECT_NEAR(t1, -t, 1e-12);
  EXPECT_NEAR(t2, t, 1e-12);
  // Too small a sphere: false, T1 and T2 unchanged.
  ORB = 0.2;
  t1 = t2 = 7;
  EXPECT_FALSE(GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(24, t1, t2));
  EXPECT_EQ(t1, 7);
  EXPECT_EQ(t2, 7);
  // The pre-rendering translation is subtracted in every view.
  ORB = 1.0;
  PreRenderingTranslation = vector{0, 0, 1.0 / 3};  // D = (0, 0, 1/3)
  ASSERT_TRUE(GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(24, t1, t2));
  EXPECT_NEAR(t2, std::sqrt((1 - 4.0 / 9) / 2), 1e-12);
}

// The render entry with recording stand-ins for the passes: a preview of
// blocks of n is recorded as n when stoppable, as 10 n when run to its end.
// The user's stop arrives as the preview of blocks of gStopArrivesIn begins;
// the first stoppable pass from there on is stopped.
std::vector<int> gPasses;
int gStopArrivesIn = 0;
bool gStopPending = false;
bool SuperPass(std::int16_t n, bool stoppable) {
  gPasses.push_back(stoppable ? n : 10 * n);
  if (n == gStopArrivesIn) gStopPending = true;
  if (!stoppable || !gStopPending) return true;
  gStopPending = false;
  return false;
}
bool FullPass() {
  gPasses.push_back(1);
  return true;
}
void BuildCloud() { gPasses.push_back(-1); }
void RenderCloud() { gPasses.push_back(-2); }

TEST_F(ImplicitEquationTest, RenderEntryRunsThePassesOfTheStyle) {
  const ImplicitSurfaceRenderSteps saved = TheImplicitSurfaceRenderSteps;
  TheImplicitSurfaceRenderSteps = {SuperPass, FullPass, BuildCloud, RenderCloud};
  struct Case {
    std::int16_t style;
    bool anaglyph;
    int surface;
    std::vector<int> passes;
    bool validAfter;
    int stopArrivesIn = 0;  // the preview the user's stop arrives in
  };
  const Case cases[] = {
      {RayTraceRenderStyle, false, ClebschCubic_Implicit, {50, 3, 1}, true},
      {RayTraceRenderStyle, true, ClebschCubic_Implicit, {1}, true},
      {PatchRayRenderStyle, false, ClebschCubic_Implicit, {-1, -2}, false},
      {PatchRayRenderStyle, false, ImportedPointCloud, {-2}, false},
      // The first preview runs to its end, a whole picture, whenever the
      // stop comes; the stop ends the trace in the next preview, no finer
      // pass after it.
      {RayTraceRenderStyle, false, ClebschCubic_Implicit, {50, 3}, true, 5},
      {RayTraceRenderStyle, false, ClebschCubic_Implicit, {50, 3}, true, 3},
  };
  for (const Case& c : cases) {
    gPasses.clear();
    gStopArrivesIn = c.stopArrivesIn;
    gStopPending = false;
    ImplicitSurfaceRenderStyle = c.style;
    WantsAnaglyphStereo = c.anaglyph;
    TheSurface = static_cast<std::int16_t>(c.surface);
    VisibleAxes = false;
    MySurfaceIsValid = true;
    RayTraceImplicitSurface();
    EXPECT_EQ(gPasses, c.passes) << c.style << " " << c.anaglyph << " " << c.surface << " stop in " << c.stopArrivesIn;
    EXPECT_EQ(MySurfaceIsValid, c.validAfter);
  }
  TheImplicitSurfaceRenderSteps = saved;
}

}  // namespace
