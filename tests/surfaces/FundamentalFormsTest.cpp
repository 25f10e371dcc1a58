// The fundamental-forms class and the surface integrated from its frame
// equations: the forms of each kind, the initial frames, and grids that give
// back known surfaces (plane, cylinder, sphere, graph).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "surfaces/FundamentalForms.h"
#include "surfaces/SurfaceFromFundamentalForms.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;

// Each test works on its own instance as the program's one instance.
class FundamentalFormsKinds : public ::testing::Test {
 protected:
  // InitializeMyFundamentalForms fills the instance that MyFundamentalForms points to, so the
  // pointer has to lead to forms_ before a test reads the initial vectors. GoogleTest constructs a
  // new fixture for each test, which makes forms_ fresh, but the parameters, ranges and
  // resolutions are globals and would carry over from the test before.
  void SetUp() override {
    saved_ = MyFundamentalForms;
    MyFundamentalForms = &forms_;
    AA = BB = CC = DD = II = 0;
    UMin = 0, UMax = 1, VMin = 0, VMax = 1;
    UResolution = VResolution = 11;
  }
  // The pointer must go back before the fixture is destroyed, since forms_ dies with it and the
  // program would be left pointing at a dead object.
  void TearDown() override { MyFundamentalForms = saved_; }
  FundamentalForms forms_;
  FundamentalForms* saved_ = nullptr;
};

TEST_F(FundamentalFormsKinds, TheSphereAsASurfaceOfRevolution) {
  // Profile (cos u, sin u): the second form is minus the first.
  forms_.ItsType = SurfaceOfRevolutionType;
  // With the profile (cos u, sin u) the first form is diag(1, cos^2 u). At u = 0.7 that gives G =
  // 0.585 and N = -0.585. The mixed entries must be exactly zero, while L, which needs second
  // derivatives of the profile, has the widest tolerance.
  for (double u : {-1.2, -0.3, 0.0, 0.7, 1.4}) {
    SCOPED_TRACE(u);
    const RealMatrix2D I = forms_.FFF(u, 0.4), II2 = forms_.SFF(u, 0.4);
    const double c2 = std::cos(u) * std::cos(u);
    EXPECT_NEAR(I(1, 1), 1, 1e-8);
    EXPECT_EQ(I(1, 2), 0);
    EXPECT_EQ(I(2, 1), 0);
    EXPECT_NEAR(I(2, 2), c2, 1e-12);
    EXPECT_NEAR(II2(1, 1), -1, 1e-5);
    EXPECT_EQ(II2(1, 2), 0);
    EXPECT_NEAR(II2(2, 2), -c2, 1e-8);
    // With E = 1 and F = 0 the determinant E G - F^2 comes down to G.
    EXPECT_NEAR(forms_.DetFFF(u, 0.4), c2, 1e-8);
  }
}

// The general kind has the forms of a unit cylinder (L = 1, the rest of the second form zero) and
// the planar kind those of a plane. The isothermal and sine-Gordon kinds report zero forms
// although their frame matrices are not zero, so zero forms do not mean that a kind has nothing to
// integrate.
TEST_F(FundamentalFormsKinds, FormsOfTheKindsWithoutCurvedData) {
  struct Case {
    std::int16_t kind;
    double E, F, G, L, M, N;
  } cases[] = {
      {GeneralSurfaceType, 1, 0, 1, 1, 0, 0},
      {PlanarType, 1, 0, 1, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},
      {LineOfCurvatureCoordType, 0, 0, 0, 0, 0, 0},
      {IsothermalCoordType, 0, 0, 0, 0, 0, 0},
      {SineGordonSolutionType, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    forms_.ItsType = c.kind;
    const RealMatrix2D I = forms_.FFF(0.3, -0.2), II2 = forms_.SFF(0.3, -0.2);
    EXPECT_EQ(I(1, 1), c.E);
    EXPECT_EQ(I(1, 2), c.F);
    EXPECT_EQ(I(2, 2), c.G);
    EXPECT_EQ(II2(1, 1), c.L);
    EXPECT_EQ(II2(1, 2), c.M);
    EXPECT_EQ(II2(2, 2), c.N);
  }
}

// Q1 and Q2 hold the derivatives in u and v of the point and frame, expressed in the frame. Column
// 0 belongs to the point and columns 1 to 3 to the frame vectors. For the plane the point moves
// along e1 in u and along e2 in v, and the frame does not turn, so one entry of each matrix is 1.
TEST_F(FundamentalFormsKinds, CoefficientMatricesOfThePlaneAndTheEmptyKinds) {
  forms_.ItsType = PlanarType;
  const Matrix4D q1 = forms_.Q1(0.2, 0.3), q2 = forms_.Q2(0.2, 0.3);
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) {
      EXPECT_EQ(q1(i, j), (i == 1 && j == 0) ? 1.0 : 0.0) << i << "," << j;
      EXPECT_EQ(q2(i, j), (i == 2 && j == 0) ? 1.0 : 0.0) << i << "," << j;
    }
  // The literal 9 must give the same zero matrices as kind 0: a value without equations of its own
  // leaves point and frame where they are.
  for (std::int16_t kind : {std::int16_t{0}, LineOfCurvatureCoordType, std::int16_t{9}}) {
    forms_.ItsType = kind;
    const Matrix4D a = forms_.Q1(0.2, 0.3), b = forms_.Q2(0.2, 0.3);
    for (long i = 0; i <= 3; ++i)
      for (long j = 0; j <= 3; ++j) EXPECT_TRUE(a(i, j) == 0 && b(i, j) == 0) << kind;
  }
}

TEST_F(FundamentalFormsKinds, TheGraphsFormsAndConnectionsMatchTheHeightFunction) {
  forms_.ItsType = GraphSurfaceType;
  const double u = 0.3, v = 0.15;
  // These are the derivatives of sin(pi u) sin(pi v), written out by hand. At (0.3, 0.15) they
  // give pu = 0.838 and pv = 2.265, so W = sqrt(1 + 0.703 + 5.128) = 2.614.
  const double pu = kPi * std::cos(kPi * u) * std::sin(kPi * v), pv = kPi * std::sin(kPi * u) * std::cos(kPi * v);
  const double puu = -kPi * kPi * std::sin(kPi * u) * std::sin(kPi * v);
  const double puv = kPi * kPi * std::cos(kPi * u) * std::cos(kPi * v);
  const double W = std::sqrt(1 + pu * pu + pv * pv);
  EXPECT_NEAR(forms_.Phi_U(u, v), pu, 1e-7);
  EXPECT_NEAR(forms_.Phi_V(u, v), pv, 1e-7);
  // The derivatives are taken from values of Phi. A second difference loses many more digits than
  // a first one, hence 1e-3 here against 1e-7 above.
  EXPECT_NEAR(forms_.Phi_UU(u, v), puu, 1e-3);
  EXPECT_NEAR(forms_.Phi_UV(u, v), puv, 1e-3);
  const RealMatrix2D I = forms_.FFF(u, v), II2 = forms_.SFF(u, v);
  EXPECT_NEAR(I(1, 1), 1 + pu * pu, 1e-6);
  EXPECT_NEAR(I(1, 2), pu * pv, 1e-6);
  EXPECT_NEAR(II2(1, 1), puu / W, 1e-3);
  EXPECT_NEAR(II2(1, 2), puv / W, 1e-3);
  // FFFInv is the inverse of FFF, and P1 = GInv A1.
  const RealMatrix2D inv = forms_.FFFInv(u, v);
  const RealMatrix2D one = RealMatrix2DProd(I, inv);
  EXPECT_NEAR(one(1, 1), 1, 1e-12);
  EXPECT_NEAR(one(1, 2), 0, 1e-12);
  EXPECT_NEAR(one(2, 2), 1, 1e-12);
  const Matrix p1 = forms_.P1(u, v), gi = forms_.GInv(u, v), a1 = forms_.A1(u, v);
  // P1 is checked by multiplying back, G P1 = A1, which needs no second inversion and would show a
  // wrong order of the factors.
  const Matrix back = MatrixProd(forms_.G(u, v), p1);
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) EXPECT_NEAR(back(i, j), a1(i, j), 1e-9) << i << j;
  EXPECT_EQ(gi(3, 3), 1.0);
  // Row 3 of A1 carries the second form and column 3 its negative. The comparison is exact, so A1
  // has to take these entries from SFF at the same point without altering them.
  EXPECT_EQ(a1(3, 1), II2(1, 1));
  EXPECT_EQ(a1(1, 3), -II2(1, 1));
}

// A descendant's height function changes every derivative of it.
class ParaboloidForms : public FundamentalForms {
 public:
  // At (0.5, 1) the derivatives are 2u + 3v = 4 in u, 3u = 1.5 in v, 2 in uu and 3 in uv.
  double Phi(double u, double v) override { return u * u + 3 * u * v; }
};

TEST(FundamentalFormsOverride, DerivativesCallTheOverriddenFunction) {
  ParaboloidForms p;
  EXPECT_NEAR(p.Phi_U(0.5, 1), 2 * 0.5 + 3, 1e-8);
  EXPECT_NEAR(p.Phi_V(0.5, 1), 1.5, 1e-8);
  EXPECT_NEAR(p.Phi_UU(0.5, 1), 2, 1e-4);
  EXPECT_NEAR(p.Phi_UV(0.5, 1), 3, 1e-4);
  p.ItsType = GraphSurfaceType;
  // E = 1 + Phi_U^2 = 1 + 16 = 17, so the override has to reach the first form through Phi_U as
  // well.
  EXPECT_NEAR(p.FFF(0.5, 1)(1, 1), 1 + 16, 1e-6);
}

// II is a double that selects the number of solitons. The table fixes its handling: 0 counts as 1,
// 3.4 as 3 and 9 as 4, so the count is held between 1 and 4. Each expected value calls the
// matching function directly, which is why the comparison can be exact.
TEST_F(FundamentalFormsKinds, SolitonFunctionsAndTheirCount) {
  AA = 0.6, BB = 1.7, CC = -0.9, DD = 2.3;
  const double u = 0.4, v = -0.3;
  struct Case {
    double ii, expected;
  } cases[] = {
      {0, ATSGE1(0.6, u, v)},           {1, ATSGE1(0.6, u, v)},
      {2, ATSGE2(0.6, 1.7, u, v)},      {3.4, ATSGE3(0.6, 1.7, -0.9, u, v)},
      {9, ATSGE4(0.6, 1.7, -0.9, 2.3, u, v)},
  };
  for (const Case& c : cases) {
    II = c.ii;
    EXPECT_EQ(forms_.ATSGE(u, v), c.expected) << c.ii;
  }
  // The one-soliton is exp(A s + d / A); the two-soliton's denominator is
  // 1 + Ex(A) Ex(B).
  const double s = (u + v) / 2, d = (u - v) / 2;
  // For u = 0.4 and v = -0.3, s = 0.05 and d = 0.35, so the exponent is 0.03 + 0.5833 and the
  // value about 1.847.
  EXPECT_NEAR(ATSGE1(0.6, u, v), std::exp(0.6 * s + d / 0.6), 1e-15);
  const double ea = ATSGE1(0.6, u, v), eb = ATSGE1(1.7, u, v);
  // The factor 2.3 / -1.1 is (A + B) / (A - B) for A = 0.6 and B = 1.7. Equal parameters would
  // make its divisor zero.
  EXPECT_NEAR(ATSGE2(0.6, 1.7, u, v), (2.3 / -1.1) * (ea - eb) / (1 + ea * eb), 1e-14);
}

// A skew 3 by 3 block only rotates the frame, so lengths and right angles survive the integration.
// The exact test q(i, j) = -q(j, i) also forces the diagonal to zero. Column 0 is left out because
// it holds the motion of the point, not of the frame.
TEST_F(FundamentalFormsKinds, SineGordonAndIsothermalFrameBlocksAreSkew) {
  AA = 0.8, BB = 1.5, II = 2;
  for (std::int16_t kind : {IsothermalCoordType, SineGordonSolutionType}) {
    forms_.ItsType = kind;
    for (const Matrix4D& q : {forms_.Q1(0.3, -0.4), forms_.Q2(0.3, -0.4)}) {
      for (long j = 0; j <= 3; ++j) EXPECT_EQ(q(0, j), 0.0) << kind;
      for (long i = 1; i <= 3; ++i)
        for (long j = 1; j <= 3; ++j) EXPECT_EQ(q(i, j), -q(j, i)) << kind << " " << i << j;
    }
  }
  // Kind 7: the point moves along cos(theta/2) e1 in u and sin(theta/2) e2 in v.
  forms_.ItsType = SineGordonSolutionType;
  const Matrix4D q1 = forms_.Q1(0.3, -0.4), q2 = forms_.Q2(0.3, -0.4);
  // The two speeds are cos(theta/2) and sin(theta/2), so their squares add up to 1 whatever theta
  // the soliton functions give.
  EXPECT_NEAR(q1(1, 0) * q1(1, 0) + q2(2, 0) * q2(2, 0), 1, 1e-14);
  EXPECT_EQ(q2(2, 3), q1(1, 0));
}

// The starting point depends on the kind: the profile point at UMin for a surface of revolution,
// (AA, BB, CC) for the plane, the origin for the others in the table. For the surface of
// revolution E2 has length cos(0.5) = 0.878, not 1, as it is the tangent in v and not a normalised
// vector.
TEST_F(FundamentalFormsKinds, InitialPointAndFrameByKind) {
  UMin = 0.5, VMin = 0.25;
  AA = 1, BB = 2, CC = 3;
  struct Case {
    std::int16_t kind;
    vector E0, E1, E2, E3;
  } cases[] = {
      {0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {SurfaceOfRevolutionType,
       {std::cos(0.5), 0, std::sin(0.5)},
       {-std::sin(0.5), 0, std::cos(0.5)},
       {0, -std::cos(0.5), 0},
       {std::cos(0.5), 0, std::sin(0.5)}},
      {GeneralSurfaceType, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {IsothermalCoordType, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {PlanarType, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {SineGordonSolutionType, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Assigning a new object clears what the previous case left in the vectors but keeps the
    // address of forms_, so MyFundamentalForms still points to it.
    forms_ = FundamentalForms();
    forms_.ItsType = c.kind;
    InitializeMyFundamentalForms();
    const vector got[4] = {forms_.E0Initial, forms_.E1Initial, forms_.E2Initial, forms_.E3Initial};
    const vector want[4] = {c.E0, c.E1, c.E2, c.E3};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(got[k].X, want[k].X, 1e-8) << k;
      EXPECT_NEAR(got[k].Y, want[k].Y, 1e-8) << k;
      EXPECT_NEAR(got[k].Z, want[k].Z, 1e-8) << k;
    }
  }
  // The graph's frame is tangent to the height function at (UMin, VMin).
  forms_.ItsType = GraphSurfaceType;
  InitializeMyFundamentalForms();
  EXPECT_EQ(forms_.E1Initial.Z, forms_.Phi_U(0.5, 0.25));
  EXPECT_EQ(forms_.E2Initial.Z, forms_.Phi_V(0.5, 0.25));
  // The normal is normalised, while E1 and E2 keep the slopes of the height function as their Z
  // parts and are in general longer than 1.
  EXPECT_NEAR(Norm(forms_.E3Initial), 1, 1e-15);
}

TEST_F(FundamentalFormsKinds, SingularityCheckTrimsThePoleOfTheSphere) {
  // G = cos^2 u vanishes at u = pi/2, the top of the range: the new end lies
  // below it, the lower end stays.
  forms_.ItsType = SurfaceOfRevolutionType;
  UMin = -1.0, UMax = kPi / 2, VMin = 0, VMax = 1;
  UResolution = VResolution = 11;
  // The check works on the global range and changes UMax in place. The step here is (1.571 + 1) /
  // 10 = 0.257, so the bound 1.0 below leaves room for a cut of about two steps without fixing its
  // exact size.
  forms_.SingularityCheck();
  EXPECT_EQ(UMin, -1.0);
  EXPECT_LT(UMax, kPi / 2);
  EXPECT_GT(UMax, 1.0);
}

// ---- The grid builder -----------------------------------------------------------

class FundamentalFormsGrid : public ProgramTest {
 protected:
  // A skip in the base SetUp returns only from the base, so it has to be asked for again here.
  // Unlike the fixture above, these tests use the program's own instance and must save its kind. A
  // title still kept in TheSavedWindowTitle would be put on the window by the next build, so it is
  // emptied first.
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    savedKind_ = MyFundamentalForms->ItsType;
    AA = BB = CC = DD = II = 0;
    UMin = 0, UMax = 1, VMin = 0, VMax = 1;
    UResolution = VResolution = 11;
    TheSurfaceType = TheOriginalSurfaceType = FromFundamentalFormsType;
    SurfaceFromFundForms::TheSavedWindowTitle = Str255();
    SetGWorldOnScreenWorld();
  }
  // savedKind_ holds the program's value only if SetUp got past the skip. The modifier source is
  // removed before the input is read again; otherwise a button held by the abort test would still
  // count as down in the next test.
  void TearDown() override {
    if (!IsSkipped()) MyFundamentalForms->ItsType = savedKind_;
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
    SurfaceFromFundForms::TheSavedWindowTitle = Str255();
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MySurfaceIsValid = false;
  }
  // n nodes bound n - 1 intervals, so -2 to 3 with 7 nodes gives 5/6. n must be at least 2.
  static double Spacing(double lo, double hi, std::int32_t n) { return (hi - lo) / (n - 1); }
  std::int16_t savedKind_ = 0;
};

// The initial point is (AA, BB, CC), here the origin, so a node's position depends on its index
// and the spacing and not on UMin or VMin. In the last case the spacings are 1000 / 4 = 250 and
// 730 / 2 = 365, which puts node (5, 3) at (1000, 730, 0).
TEST_F(FundamentalFormsGrid, ThePlaneIsSpannedByTheSpacingsWhateverTheRangeStarts) {
  struct Case {
    double umin, umax, vmin, vmax;
    std::int32_t nu, nv;
  } cases[] = {
      {0, 1, 0, 1, 11, 11},
      {-2, 3, 5, 6, 7, 13},
      // Spacings above 50 take several substeps per interval.
      {0, 1000, 0, 730, 5, 3},
  };
  MyFundamentalForms->ItsType = PlanarType;
  for (const Case& c : cases) {
    UMin = c.umin, UMax = c.umax, VMin = c.vmin, VMax = c.vmax;
    UResolution = c.nu, VResolution = c.nv;
    ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
    EXPECT_TRUE(MySurfaceIsValid);
    // A build turns the current type into ArrayType and leaves the original type alone. From the
    // second case on, the build therefore starts with ArrayType already set and must work all the
    // same.
    EXPECT_EQ(TheSurfaceType, ArrayType);
    EXPECT_EQ(TheOriginalSurfaceType, FromFundamentalFormsType);
    const double us = Spacing(c.umin, c.umax, c.nu), vs = Spacing(c.vmin, c.vmax, c.nv);
    for (std::int16_t i = 1; i <= c.nu; ++i)
      for (std::int16_t j = 1; j <= c.nv; ++j) {
        const vector p = (*MySurface)(i, j);
        ASSERT_NEAR(p.X, (i - 1) * us, 1e-9 * (1 + c.umax)) << i << "," << j;
        ASSERT_NEAR(p.Y, (j - 1) * vs, 1e-9 * (1 + c.vmax)) << i << "," << j;
        ASSERT_EQ(p.Z, 0.0);
      }
  }
}

TEST_F(FundamentalFormsGrid, TheGeneralKindLiesOnTheUnitCylinder) {
  MyFundamentalForms->ItsType = GeneralSurfaceType;
  UMin = 0, UMax = 5, VMin = -1, VMax = 2;
  UResolution = 31, VResolution = 9;
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  // The u-curves are unit circles about the axis through (0, 0, 1) along y,
  // the v-curves straight lines along y.
  for (std::int16_t i = 1; i <= 31; ++i)
    for (std::int16_t j = 1; j <= 9; ++j) {
      const vector p = (*MySurface)(i, j);
      // The curves start at the origin with tangent (1, 0, 0) and normal (0, 0, 1), so a curve of
      // curvature 1 runs through (sin u, 0, 1 - cos u).
      const double u = (i - 1) * Spacing(0, 5, 31);
      EXPECT_NEAR(std::hypot(p.X, p.Z - 1), 1, 1e-5) << i << "," << j;
      EXPECT_NEAR(p.X, std::sin(u), 1e-5);
      EXPECT_NEAR(p.Y, (j - 1) * Spacing(-1, 2, 9), 1e-9);
    }
}

TEST_F(FundamentalFormsGrid, TheFormsOfTheSphereGiveBackTheUnitSphere) {
  MyFundamentalForms->ItsType = SurfaceOfRevolutionType;
  // The range stops short of the poles at plus and minus pi/2, where G = cos^2 u vanishes and the
  // first form has no inverse.
  UMin = -1.2, UMax = 1.2, VMin = 0, VMax = 6;
  UResolution = 25, VResolution = 41;
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  for (std::int16_t i = 1; i <= 25; ++i)
    for (std::int16_t j = 1; j <= 41; ++j) {
      const vector p = (*MySurface)(i, j);
      // Here u counts from UMin, because the starting point of this kind lies on the profile at
      // UMin instead of at the origin.
      const double u = UMin + (i - 1) * Spacing(UMin, UMax, 25), v = (j - 1) * Spacing(0, 6, 41);
      EXPECT_NEAR(Norm(p), 1, 1e-5) << i << "," << j;
      EXPECT_NEAR(p.Z, std::sin(u), 1e-5) << i << "," << j;
      EXPECT_NEAR(p.X, std::cos(u) * std::cos(v), 1e-5) << i << "," << j;
    }
}

TEST_F(FundamentalFormsGrid, TheGraphKindGivesBackItsHeightFunction) {
  MyFundamentalForms->ItsType = GraphSurfaceType;
  UMin = 0.1, UMax = 0.9, VMin = -0.3, VMax = 0.5;
  UResolution = 17, VResolution = 17;
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  // The integration starts at the origin, so the grid is the graph shifted by (UMin, VMin, phi0).
  // The spacing is 0.8 / 16 = 0.05 in both directions, and node (17, 17) has X = Y = 0.8.
  const double phi0 = MyFundamentalForms->Phi(UMin, VMin);
  for (std::int16_t i = 1; i <= 17; ++i)
    for (std::int16_t j = 1; j <= 17; ++j) {
      const vector p = (*MySurface)(i, j);
      const double u = UMin + (i - 1) * 0.05, v = VMin + (j - 1) * 0.05;
      EXPECT_NEAR(p.X, u - UMin, 1e-4) << i << "," << j;
      EXPECT_NEAR(p.Y, v - VMin, 1e-4) << i << "," << j;
      EXPECT_NEAR(p.Z, MyFundamentalForms->Phi(u, v) - phi0, 1e-4) << i << "," << j;
    }
}

TEST_F(FundamentalFormsGrid, TheSineGordonFrameStaysOrthonormalAlongARow) {
  MyFundamentalForms->ItsType = SineGordonSolutionType;
  AA = 0.7, BB = 1.6, II = 2;
  // The kind and the parameters must be set before this call, since the initial point and frame
  // are computed from them.
  InitializeMyFundamentalForms();
  const FundamentalForms& f = *MyFundamentalForms;
  Matrix4D M{};
  GetMatrix4DFromPointAndFrame(f.E0Initial, f.E1Initial, f.E2Initial, f.E3Initial, M);
  double u = -1;
  for (int k = 0; k < 200; ++k, u += 0.01) {
    // M is both input and output, so a step must not overwrite entries it still has to read. The
    // 200 steps of 0.01 carry u from -1 to 1, and the tolerance of 1e-9 leaves almost no room for
    // drift to add up.
    GetTheNextPointAndFrameMatrix4DAlongVEqualConstant(M, M, u, 0.3, 0.01);
    vector e0, e1, e2, e3;
    GetPointAndFrameFromMatrix4D(M, e0, e1, e2, e3);
    ASSERT_NEAR(DotProd(e1, e1), 1, 1e-9) << k;
    ASSERT_NEAR(DotProd(e2, e2), 1, 1e-9) << k;
    ASSERT_NEAR(DotProd(e3, e3), 1, 1e-9) << k;
    ASSERT_NEAR(DotProd(e1, e2), 0, 1e-9) << k;
    ASSERT_NEAR(DotProd(e1, e3), 0, 1e-9) << k;
    ASSERT_NEAR(DotProd(e2, e3), 0, 1e-9) << k;
  }
  // The coordinates lie in rows 1 to 3, with the point in column 0 and the frame in the others.
  // Row 0 has to stay exactly zero.
  for (long j = 0; j <= 3; ++j) EXPECT_EQ(M(0, j), 0.0);
}

TEST_F(FundamentalFormsGrid, NoKindLeavesEveryNodeAtTheOrigin) {
  MyFundamentalForms->ItsType = 0;
  UMin = -3, UMax = 4, VMin = 1, VMax = 2;
  // The grid is filled with sevens first, so the zeros found afterwards must have been written by
  // the build.
  for (std::int16_t i = 1; i <= 11; ++i)
    for (std::int16_t j = 1; j <= 11; ++j) (*MySurface)(i, j) = vector{7, 7, 7};
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  for (std::int16_t i = 1; i <= 11; ++i)
    for (std::int16_t j = 1; j <= 11; ++j) {
      const vector p = (*MySurface)(i, j);
      ASSERT_TRUE(p.X == 0 && p.Y == 0 && p.Z == 0) << i << "," << j;
    }
}

std::uint32_t ButtonDown() { return kMBButtonModifier; }

// The state is set up so that each effect of the abort can be seen: the kept title differs from
// the one on the window, the curvature flag is on, and node (1, 2) holds a value that a finished
// v-curve would replace.
TEST_F(FundamentalFormsGrid, AnAbortDuringTheVCurvesLeavesTheGridInvalid) {
  MyFundamentalForms->ItsType = PlanarType;
  XGraphicsWindow->SetTitle(Str255("before"));
  SurfaceFromFundForms::TheSavedWindowTitle = Str255("kept title");
  CurvatureArraysAreCreated = true;
  (*MySurface)(1, 2) = vector{9, 9, 9};
  SetModifierSourceForTesting(&ButtonDown);
  // The input state is polled, so a new source takes effect only once it has been read again.
  RereadPolledInput();
  EXPECT_FALSE(CreateSurfaceArrayFromFundamentalForms());
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_FALSE(CurvatureArraysAreCreated);
  EXPECT_EQ(TheSurfaceType, FromFundamentalFormsType);
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "kept title");
  // The first u-curve was carried to its end before the first poll; the
  // first v-curve stopped at its first node.
  EXPECT_NEAR(GetE0FromMatrix4D((*ArrayOfInitialPointsAndFrames)(11)).X, 1, 1e-12);
  EXPECT_EQ((*MySurface)(1, 2).X, 9);
}

TEST_F(FundamentalFormsGrid, RangesWithoutFiniteSpacingBuildNothing) {
  MyFundamentalForms->ItsType = PlanarType;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double umin, umax, vmin, vmax;
  } cases[] = {{0, inf, 0, 1}, {0, 1, -inf, 1}, {std::nan(""), 1, 0, 1}};
  for (const Case& c : cases) {
    UMin = c.umin, UMax = c.umax, VMin = c.vmin, VMax = c.vmax;
    (*MySurface)(2, 2) = vector{5, 5, 5};
    MySurfaceIsValid = true;
    EXPECT_FALSE(CreateSurfaceArrayFromFundamentalForms());
    EXPECT_FALSE(MySurfaceIsValid);
    EXPECT_EQ((*MySurface)(2, 2).X, 5);
  }
}

TEST_F(FundamentalFormsGrid, ResolutionsAreHeldToTheGridWithoutBeingWrittenBack) {
  MyFundamentalForms->ItsType = PlanarType;
  // The build works with 2 and MaxRes nodes in place of 1 and 400. With two nodes in u the spacing
  // is 1 / (2 - 1), so the second one already lies at X = 1.
  UResolution = 1, VResolution = 400;
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  EXPECT_EQ(UResolution, 1);
  EXPECT_EQ(VResolution, 400);
  // Two columns of 241 nodes over the unit square.
  EXPECT_NEAR((*MySurface)(2, MaxRes).X, 1, 1e-12);
  EXPECT_NEAR((*MySurface)(2, MaxRes).Y, 1, 1e-12);
}

TEST_F(FundamentalFormsGrid, TheTitleComesBackOnlyWhenACheckKeptOne) {
  MyFundamentalForms->ItsType = SurfaceOfRevolutionType;
  UMin = -1, UMax = 1, VMin = 0, VMax = 6;
  XGraphicsWindow->SetTitle(Str255("Sphere from its forms"));
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Sphere from its forms");

  // The integrability check of consistent forms reports a small error.
  MyFundamentalForms->GaussCodazziCheck();
  const std::string report = XGraphicsWindow->GetTitle().ToStdString();
  ASSERT_EQ(report.rfind("Gauss-Codazzi Error: Average = ", 0), 0u) << report;
  const std::size_t maxAt = report.find("  Max = ");
  ASSERT_NE(maxAt, std::string::npos) << report;
  // The prefix is 31 characters long and "  Max = " is 8, so the two substrings begin at the
  // numbers.
  const double average = std::stod(report.substr(31, maxAt - 31)), maximum = std::stod(report.substr(maxAt + 8));
  EXPECT_LT(average, 1e-3) << report;
  EXPECT_LE(average, maximum);
  EXPECT_LT(maximum, 1e-2) << report;
  EXPECT_EQ(SurfaceFromFundForms::TheSavedWindowTitle.ToStdString(), "Sphere from its forms");
  ASSERT_TRUE(CreateSurfaceArrayFromFundamentalForms());
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Sphere from its forms");
}

TEST_F(FundamentalFormsGrid, TheGaussCodazziCheckSeesFormsThatDoNotFit) {
  // The cylinder's first form with a second form of a sphere is no surface.
  class Mismatched : public FundamentalForms {
   public:
    // The first form of the cylinder is flat, so the Gauss equation asks for L N - M^2 = 0, while
    // this second form gives 1. The check has to call SFF virtually to see the override.
    RealMatrix2D SFF(double, double) override {
      RealMatrix2D m{};
      m(1, 1) = m(2, 2) = 1;
      return m;
    }
  } mismatched;
  mismatched.ItsType = GeneralSurfaceType;
  mismatched.GaussCodazziCheck();
  const std::string report = XGraphicsWindow->GetTitle().ToStdString();
  ASSERT_EQ(report.rfind("Gauss-Codazzi Error: Average = ", 0), 0u) << report;
  EXPECT_GT(std::stod(report.substr(report.find("  Max = ") + 8)), 0.5) << report;
}

}  // namespace
