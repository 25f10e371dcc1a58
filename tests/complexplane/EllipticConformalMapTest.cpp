// The elliptic-function conformal maps: through the real Conformal Maps menu
// under the virtual X server (domain tiling with its green lattice, image
// tiles), and the tile routines with the grids made in code.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "complexplane/ConformalGridState.h"
#include "dialogs/SettingsDialogs.h"
#include "formula/ParameterTexts.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/ConformalMapServices.h"
#include "complexplane/EllipticConformalMaps.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

constexpr gui::Colour kGreen = 0x00FF00;

// The maps' pauses between their pictures pass on a virtual clock that also
// moves 100 ms at every reading, so that a pause takes a few polls of the
// input instead of one every millisecond: the tests check the pictures, not
// how long the program shows them.
constexpr std::uint64_t kStepPerReading = 100000;

class EllipticMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    time_.emplace(kStepPerReading);
    Choose(kCmdCategoryConformalMaps, "Conformal Maps");
    ASSERT_EQ(TheCategory, ConformalMapCategory);
  }
  void TearDown() override {
    WantsImageOnRiemannSphere = WantsPreImageOnly = WantsInverseEllipticFunctions = false;
    AnimationInProgress = false;
    TheBackground = WhiteBackground;
    time_.reset();
    MenuChoiceTest::TearDown();
  }
  static gui::Colour Paper() { return TheBackground == BlackBackground ? gui::kBlack : gui::kWhite; }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static long CountColour(const gui::Snapshot& s, gui::Colour c) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
    return n;
  }
  static bool InkNear(const gui::Snapshot& s, complex z, int r) {
    if (!std::isfinite(z.Re) || !std::isfinite(z.Im) || std::fabs(z.Re) > 50 || std::fabs(z.Im) > 50) return false;
    const int h = OX + MyRound(Graphic_Scale * z.Re), v = OY - MyRound(Graphic_Scale * z.Im);
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != Paper()) return true;
    return false;
  }
  // Share of the drawn nodes (every third line and node) on the pane with ink.
  static double InkedShare(const gui::Snapshot& s, ComplexGridPtr grid, int URes, int VRes) {
    int sampled = 0, inked = 0;
    for (int i = 1; i <= URes; i += 3)
      for (int j = 1; j <= VRes; j += 3) {
        const complex z = (*grid)(i, j);
        if (!std::isfinite(z.Re) || std::fabs(z.Re) > 2 || std::fabs(z.Im) > 2) continue;
        ++sampled;
        inked += InkNear(s, z, 1);
      }
    return sampled == 0 ? 0.0 : static_cast<double>(inked) / sampled;
  }
  static std::vector<complex> Nodes(ComplexGridPtr g, int URes, int VRes) {
    std::vector<complex> v;
    for (int i = 1; i <= URes; ++i)
      for (int j = 1; j <= VRes; ++j) v.push_back((*g)(i, j));
    return v;
  }

 private:
  std::optional<gui::VirtualTime> time_;
};

TEST_F(EllipticMenu, WeierstrassItemDrawsTheLatticeAndItsImageTilesAndARedrawUsesTheStoredGrids) {
  Choose(EllipticFcnMap, "Elliptic Function");
  const int ures = UResolution, wide = std::min(2 * ures - 1, 100);
  Choose(kCmdConformalMapsWP, "     WP");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Elliptic Function-WP");
  EXPECT_EQ(The_EllipticFcn, PE_G);
  EXPECT_TRUE(PreImageHasBeenDrawn);
  EXPECT_TRUE(EllipticFcnGridsExist);
  // The tiles leave UMax, UResolution and the first period as they were.
  EXPECT_EQ(UMax, 1.0);
  EXPECT_EQ(UResolution, ures);
  const complex p1 = EFcn_Period1;
  EFcn_Initialize(Exponential(DDD));
  EXPECT_EQ(p1.Re, EFcn_Period1.Re);
  EXPECT_EQ(p1.Im, EFcn_Period1.Im);

  // The domain picture was kept in buffer 1: the green lattice and the grid.
  ASSERT_TRUE(OffscreenGW1_Exists);
  const gui::Snapshot domain = gui::Grab(GDK_DRAWABLE(OffscreenGW1->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_GT(CountColour(domain, kGreen), 300) << "lattice lines";
  EXPECT_GE(domain.DistinctColours(), 6) << "lattice, grid colours and paper";
  // The lattice lines u = 2 and v = 2 are green wherever they cross the pane
  // beyond the grids (|t| > 2).
  int onPane = 0, green = 0;
  for (int k = -115; k <= 115; ++k) {
    if (std::abs(k) < 25) continue;
    const double t = k / 10.0;
    const complex z = k % 2 == 0 ? 2.0 * EFcn_Period1 + t * EFcn_Period2 : t * EFcn_Period1 + 2.0 * EFcn_Period2;
    const int h = OX + MyRound(Graphic_Scale * z.Re), v = OY - MyRound(Graphic_Scale * z.Im);
    if (h < 2 || v < 2 || h >= domain.Width() - 2 || v >= domain.Height() - 2) continue;
    ++onPane;
    bool g = false;
    for (int y = v - 1; y <= v + 1; ++y)
      for (int x = h - 1; x <= h + 1; ++x) g = g || domain.At(x, y) == kGreen;
    green += g;
  }
  ASSERT_GT(onPane, 3);
  EXPECT_EQ(green, onPane);

  // The pane shows the image tiles: the first image grid is inked.
  const gui::Snapshot image = Pane();
  EXPECT_LT(image.CountDifferent(Paper(), {0, 0, image.Width(), image.Height()}), image.Width() * image.Height() / 2);
  EXPECT_GT(InkedShare(image, ImageConformalComplexGrid1, wide, VResolution), 0.8);
  EXPECT_GT(Differing(image, domain), 2000) << "the domain was cleared";

  // The same item again: identical pixels.
  Choose(kCmdConformalMapsWP, "     WP");
  EXPECT_EQ(Differing(Pane(), image), 0);

  // A redraw with the grids stored does not integrate: with the branch value
  // changed the stored image grid stays as it was and so does the image.
  const std::vector<complex> before = Nodes(ImageConformalComplexGrid1, wide, VResolution);
  const complex savedD = DDD;
  DDD = complex{0.3, 0.5};
  ASSERT_TRUE(EllipticFcnGridsExist);
  ShowImageGrid();
  const std::vector<complex> after = Nodes(ImageConformalComplexGrid1, wide, VResolution);
  EXPECT_EQ(std::memcmp(before.data(), after.data(), before.size() * sizeof(complex)), 0);
  EXPECT_EQ(Differing(Pane(), image), 0);
  DDD = savedD;

  // "     JE": only the function and the title change.
  const double scale = Graphic_Scale;
  Choose(kCmdConformalMapsJE, "     JE");
  EXPECT_EQ(The_EllipticFcn, J_E);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Elliptic Function-JE");
  EXPECT_EQ(Graphic_Scale, scale);
  EXPECT_EQ(UResolution, ures);
  EXPECT_GT(Differing(Pane(), image), 500) << "another function, another picture";
}

// The tiles with grids made in code: four tiles for J_D, the period sign
// restored, and each tile the image of its reflected domain.
TEST_F(EllipticMenu, TilesCoverTheFourReflectionsAndTheValuesFollowTheFunction) {
  Choose(EllipticFcnMap, "Elliptic Function");
  ASSERT_EQ(The_EllipticFcn, J_D);
  SetGWorldOnScreenWorld();
  EllipticFcnGridsExist = false;
  const complex p1 = EFcn_Period1;
  CreateEllipticFcnImageTiles();
  EXPECT_EQ(EFcn_Period1.Re, p1.Re);
  EXPECT_EQ(EFcn_Period1.Im, p1.Im);
  const int n = UResolution, m = VResolution;
  // Tile k at node (i, j) is the value at s_u u_i P1 + s_v v_j P2; the
  // function is odd, so tile 3 (both reflected) is minus tile 1; tiles 2 and
  // 4 are the function at -u P1 + v P2 and at u P1 - v P2 = -(that): also
  // negatives of each other.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) {
      const complex a = (*ImageConformalComplexGrid1)(i, j), c = (*ImageConformalComplexGrid3)(i, j);
      const complex b = (*ImageConformalComplexGrid2)(i, j), d = (*ImageConformalComplexGrid4)(i, j);
      if (AbsComplex(a) > 20 || AbsComplex(b) > 20) continue;
      EXPECT_NEAR(a.Re, -c.Re, 1e-3) << i << "," << j;
      EXPECT_NEAR(a.Im, -c.Im, 1e-3) << i << "," << j;
      EXPECT_NEAR(b.Re, -d.Re, 1e-3) << i << "," << j;
      EXPECT_NEAR(b.Im, -d.Im, 1e-3) << i << "," << j;
    }
  // The first row starts at 0 with the derivative at 0: a small step is
  // close to the derivative times the step.
  const complex z2 = (*PreImageConformalComplexGrid1)(2, 1);  // last tile's domain: u P1 - v P2 at v = 0
  EXPECT_NEAR(AbsComplex((*ImageConformalComplexGrid4)(2, 1)), AbsComplex(EFcn_InitialDerivative_D * z2), 0.05);
}

}  // namespace

namespace {

// The torus net and its image, with the grids and resolutions set in code.
class TorusNet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetMemoryForConformalComplexGrids());
    saved_ = {ResolutionFactor, SavedGLNominal_UResolution, SavedGLNominal_VResolution};
    ResolutionFactor = 1;
    SavedGLNominal_UResolution = 10;
    SavedGLNominal_VResolution = 10;
  }
  void TearDown() override {
    ResolutionFactor = static_cast<std::int16_t>(saved_[0]);
    SavedGLNominal_UResolution = saved_[1];
    SavedGLNominal_VResolution = saved_[2];
    RestoreParametersIfInverseElliptic();
  }
  std::int16_t i1 = 0, i2 = 0;

 private:
  std::vector<std::int32_t> saved_;
};

TEST_F(TorusNet, ResolutionsFollowTheFunctionAndAreClamped) {
  struct Case {
    EllipticFcn f;
    std::int32_t nomU, nomV, U, V, nominalV;
  } cases[] = {
      {J_E, 60, 10, 121, 21, 20},  {J_E, 150, 10, 241, 21, 20}, {J_F, 60, 130, 121, 241, 260},
      {PE_G, 10, 15, 11, 57, 56},  {PE_G, 10, 16, 11, 65, 64},  {J_D, 10, 20, 11, 81, 80},
  };
  EFcn_Initialize(Exponential(complex{0.3, 0.7}));
  for (const Case& c : cases) {
    SavedGLNominal_UResolution = c.nomU;
    SavedGLNominal_VResolution = c.nomV;
    for (int twice = 0; twice < 2; ++twice) {
      CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, c.f, i1, i2);
      EXPECT_EQ(UResolution, c.U) << c.f << " " << c.nomU;
      EXPECT_EQ(VResolution, c.V) << c.f << " " << c.nomV;
      EXPECT_EQ(Nominal_VResolution, c.nominalV) << c.f;
    }
    RestoreParametersIfInverseElliptic();
    EXPECT_EQ(UResolution, c.nomU + 1);
    EXPECT_EQ(VResolution, std::min(c.nomV + 1, 241));
  }
}

TEST_F(TorusNet, CirclesAndRaysPassThroughTheBranchValues) {
  EFcn_Initialize(Exponential(complex{0.3, 0.7}));
  // J_E: rows i1 and i2 are the circles |w| = |B| and 1/|B|, their ends
  // turned 0.01 radian inwards.
  CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, J_E, i1, i2);
  const double b = AbsComplex(EFcn_BranchValue_E);
  ASSERT_GE(i1, 3);
  EXPECT_DOUBLE_EQ(AbsComplex((*PreImageConformalComplexGrid2)(i1, 5)), b);
  EXPECT_DOUBLE_EQ(AbsComplex((*PreImageConformalComplexGrid2)(i2, 5)), 1 / b);
  // J_D: column i1 is the ray through B, i2 the opposite ray.
  CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, J_D, i1, i2);
  const complex B = EFcn_BranchValue_D;
  const complex onRay = (*PreImageConformalComplexGrid2)(3, i1);
  EXPECT_NEAR(onRay.Im * B.Re - onRay.Re * B.Im, 0, 1e-12);
  EXPECT_GT(onRay.Re * B.Re + onRay.Im * B.Im, 0);
  const complex opposite = (*PreImageConformalComplexGrid2)(3, i2);
  EXPECT_NEAR(opposite.Re, -onRay.Re, 1e-12);
  EXPECT_NEAR(opposite.Im, -onRay.Im, 1e-12);
  EXPECT_EQ(i2, i1 - 1 + (VResolution + 1) / 2);
}

TEST_F(TorusNet, EdgeCasesOfTheNet) {
  // J_E with three rows: no search, both circles are row 2, which ends with
  // radius 1/|B|.
  EFcn_Initialize(Exponential(complex{0.3, 0.7}));
  SavedGLNominal_UResolution = 1;
  CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, J_E, i1, i2);
  ASSERT_EQ(UResolution, 3);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 2);
  EXPECT_DOUBLE_EQ(AbsComplex((*PreImageConformalComplexGrid2)(2, 4)), 1 / AbsComplex(EFcn_BranchValue_E));

  // J_D with the branch value on the negative real axis: column 1 starts on
  // the positive real axis.
  SavedGLNominal_UResolution = 10;
  EFcn_Initialize(complex{-2, 0});
  CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, J_D, i1, i2);
  const complex first = (*PreImageConformalComplexGrid2)(1, 1);
  EXPECT_GT(first.Re, 0);
  EXPECT_NEAR(first.Im, 0, 1e-12);

  // J_D with |B| = 1: both groups of exact values apply, five points of the
  // last row are replaced.
  EFcn_Initialize(complex{std::cos(0.6), std::sin(0.6)});
  ASSERT_NEAR(AbsComplex(EFcn_BranchValue_D), 1, 1e-12);
  CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, J_D, i1, i2);
  CreateInverseEllipticImageGrid(InverseImageComplexGrid, J_D, i1, i2);
  const ComplexGrid& G = *InverseImageComplexGrid;
  const int U = UResolution, V = VResolution, m = (V + 1) / 2;
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  struct Exact {
    int j;
    complex z;
  } exact[] = {{1, P1 - P2}, {m, P2 - P1}, {V, P1 - P2}, {i1, P1 + P2}, {i2, -1.0 * P1 - P2}};
  for (const Exact& e : exact) {
    EXPECT_EQ(G(U, e.j).Re, e.z.Re) << e.j;
    EXPECT_EQ(G(U, e.j).Im, e.z.Im) << e.j;
  }
  // Every point is finite and the next-to-last row lies near the exact ones.
  for (int i = 1; i <= U; ++i)
    for (int j = 1; j <= V; ++j) ASSERT_TRUE(std::isfinite(G(i, j).Re) && std::isfinite(G(i, j).Im)) << i << "," << j;
  EXPECT_LT(AbsComplex(G(U - 1, i1) - (P1 + P2)), 0.5 * AbsComplex(P1));
}

}  // namespace

TEST_F(EllipticMenu, TorusPicturesKeepTheirResolutionsAndTheNextPictureGetsTheOldOnesBack) {
  Choose(EllipticFcnMap, "Elliptic Function");
  const int u0 = UResolution, v0 = VResolution;
  WantsInverseEllipticFunctions = true;
  DrawConformalMap();
  const int u1 = UResolution, v1 = VResolution;
  EXPECT_EQ(v1, std::min(241, ResolutionFactor * 4 * ((v0 - 1) / ResolutionFactor) + 1));
  const gui::Snapshot torus = Pane();
  EXPECT_GT(torus.CountDifferent(Paper(), {0, 0, torus.Width(), torus.Height()}), 1000);
  DrawConformalMap();
  EXPECT_EQ(UResolution, u1);
  EXPECT_EQ(VResolution, v1);
  EXPECT_EQ(Differing(Pane(), torus), 0);
  WantsInverseEllipticFunctions = false;
  DrawConformalMap();
  EXPECT_EQ(UResolution, u0);
  EXPECT_EQ(VResolution, v0);
}

namespace {

// The mouse curves with the curve chosen in code, over 1/z and the
// elliptic map.
class MouseCurves : public EllipticMenu {
 protected:
  void SetUp() override {
    EllipticMenu::SetUp();
    if (IsSkipped()) return;
    saved_ = {TheComplexCurve, static_cast<std::int16_t>(TResolution)};
    scale_ = Graphic_Scale;
  }
  void TearDown() override {
    if (!IsSkipped()) {
      TheComplexCurve = saved_[0];
      TResolution = saved_[1];
      Graphic_Scale = scale_;
      MinStep = 1.0 / Graphic_Scale;
      WantsRealTimeAnimation = false;
      VisibleAxes = false;
    }
    EllipticMenu::TearDown();
  }
  static void Blank() {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    XGPort->XSetPenSize(1, 1);
  }
  static bool InkAtPixel(const gui::Snapshot& s, int h, int v, int r) {
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != Paper()) return true;
    return false;
  }
  std::vector<std::int16_t> saved_;
  std::int32_t scale_ = 0;
};

TEST_F(MouseCurves, UnderInversionACircleOfRadiusHalfBecomesTheCircleOfRadiusTwo) {
  Choose(ZInverse, "z --> 1/z");
  VisibleAxes = false;
  Blank();
  TheComplexCurve = 15;
  TResolution = 200;
  TMin = 0, TMax = 1;
  DrawImageCurve(0, 0, 0.5, complex{0, 0});
  const gui::Snapshot s = Pane();
  for (int k = 0; k < 16; ++k) {
    const complex z = 2.0 * complex{std::cos(k * 0.3927), std::sin(k * 0.3927)};
    EXPECT_TRUE(InkNear(s, z, 1)) << k;
    EXPECT_FALSE(InkNear(s, 0.5 * z, 2)) << k << ": nothing on the preimage circle";
  }
  // The preimage curve itself lies on the circle of radius 0.5.
  Blank();
  DrawPreimageCurve(0, 0, 0.5, complex{0, 0});
  const gui::Snapshot p = Pane();
  EXPECT_TRUE(InkNear(p, complex{0.5, 0}, 1));
  EXPECT_TRUE(InkNear(p, complex{0, -0.5}, 1));
  EXPECT_FALSE(InkNear(p, complex{2, 0}, 2));
}

TEST_F(MouseCurves, FarImagePointsAreBridgedInThePlaneAndLeftOpenOffScreen) {
  Choose(ZInverse, "z --> 1/z");
  VisibleAxes = false;
  Graphic_Scale = 100;  // the image misses |w| < 100 / 600 units: 16 pixels about 0
  MinStep = 0.01;
  TheComplexCurve = 14;
  TResolution = 301;
  TMin = 0, TMax = 1;
  const double angle = 0.5;
  const complex dir{std::cos(-angle), std::sin(-angle)};
  Blank();
  DrawImageCurve(0, 0, angle, complex{0, 0});
  const gui::Snapshot bridged = Pane();
  // Some image points lie beyond 10000 pixels.
  int far = 0;
  for (int i = 1; i <= TResolution; ++i)
    far += !(std::fabs((*ImageCurve)[i].Re) * 100 < 10000 && std::fabs((*ImageCurve)[i].Im) * 100 < 10000);
  EXPECT_GT(far, 0);
  EXPECT_TRUE(InkNear(bridged, complex{0, 0}, 1)) << "the bridge crosses the gap";
  EXPECT_TRUE(InkNear(bridged, 2.0 * dir, 1));
  EXPECT_TRUE(InkNear(bridged, -2.0 * dir, 1));

  Blank();
  AnimationInProgress = WantsRealTimeAnimation = true;
  DrawImageCurve(0, 0, angle, complex{0, 0});
  AnimationInProgress = WantsRealTimeAnimation = false;
  const gui::Snapshot open = Pane();
  EXPECT_FALSE(InkNear(open, complex{0, 0}, 4)) << "the gap stays open";
  EXPECT_TRUE(InkNear(open, 2.0 * dir, 1));
  EXPECT_TRUE(InkNear(open, -2.0 * dir, 1));
}

TEST_F(MouseCurves, TheEllipticMapIsContinuedAlongAClosedCurveWithoutJumps) {
  Choose(EllipticFcnMap, "Elliptic Function");
  EFcn_Initialize(Exponential(DDD));
  TheComplexCurve = 15;
  TResolution = 240;
  TMin = 0, TMax = 1;
  // A circle about a quarter period: the values go round and come back.
  const complex centre = 0.5 * EFcn_Period1;
  const double radius = 0.3 * AbsComplex(EFcn_Period1);
  Blank();
  DrawImageCurve(0, 0, radius, centre);
  const ComplexCurve& w = *ImageCurve;
  const ComplexCurve& z = *PreimageCurve;
  double biggest = 0, longest = 0;
  for (int i = 1; i < TResolution; ++i) {
    ASSERT_TRUE(std::isfinite(w[i].Re) && std::isfinite(w[i].Im)) << i;
    biggest = std::max(biggest, AbsComplex(w[i]));
    longest = std::max(longest, AbsComplex(w[i + 1] - w[i]) / AbsComplex(z[i + 1] - z[i]));
  }
  // The steps are bounded by the derivative on the curve: no sheet changes.
  const double lipschitz = std::sqrt(std::pow(biggest, 4) + AbsComplex(EFcn_TorusModulus_D) * biggest * biggest + 1);
  EXPECT_LT(longest, 1.5 * lipschitz);
  EXPECT_NEAR(w[TResolution].Re, w[1].Re, 1e-3);
  EXPECT_NEAR(w[TResolution].Im, w[1].Im, 1e-3);
  // Continued from 0 along the straight path to the first point: the same
  // value as the image grid gives there (J_D is odd: w(-z) = -w(z)).
  complex fw, fdw;
  EFcn_PropogateValueAndVelocity(complex{0, 0}, -1.0 * z[1], complex{0, 0}, EFcn_InitialDerivative_D, fw, fdw,
                                 StepSize, J_D);
  EXPECT_NEAR(w[1].Re, -fw.Re, 1e-3);
  EXPECT_NEAR(w[1].Im, -fw.Im, 1e-3);
}

TEST_F(MouseCurves, TheSphereDrawingLeavesTheScaleAsFoundUpToRounding) {
  Choose(ZInverse, "z --> 1/z");
  TheComplexCurve = 16;
  TResolution = 50;
  TMin = 0, TMax = 1;
  for (const std::int32_t s : {10, 37, 101, 150}) {
    Graphic_Scale = s;
    MinStep = 1.0 / s;
    Blank();
    DrawImageCurveOnRiemannSphere(1, 1, 0, complex{-1, 0.5});
    EXPECT_EQ(Graphic_Scale, MyRound(MyRound(2.25 * s) / 2.25)) << s;
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / Graphic_Scale);
  }
  EXPECT_GT(Pane().CountDifferent(Paper(), {0, 0, ScreenWidth, ScreenHeight}), 20) << "the image on the sphere";
}

}  // namespace

namespace {

void ExpectVector(const vector& v, double x, double y, double z, const char* what) {
  EXPECT_NEAR(v.X, x, 1e-12) << what;
  EXPECT_NEAR(v.Y, y, 1e-12) << what;
  EXPECT_NEAR(v.Z, z, 1e-12) << what;
}

TEST(StereographicScene, ThePointsOfTheConstruction) {
  const StereographicScenePoints p = ComputeStereographicScenePoints(2, 1);
  ExpectVector(p.A1, 16.0 / 17, 0, 64.0 / 17, "A'");
  ExpectVector(p.B1, 48.0 / 25, 0, 64.0 / 25, "B'");
  ExpectVector(p.M1, 32.0 / 21, 0, 64.0 / 21, "M'");
  EXPECT_NEAR(p.s, 16.0 / 21, 1e-12);
  EXPECT_NEAR(p.s * 1, 16.0 / 21, 1e-12) << "section radius s H";
  EXPECT_NEAR(Distance3D(p.A1, p.C), 2, 1e-12);
  EXPECT_NEAR(Distance3D(p.B1, p.C), 2, 1e-12);
  EXPECT_NEAR(Norm(p.d), 1, 1e-12);
  // A circle of radius 0: the chord has no direction; x is taken and every
  // point stays finite.
  const StereographicScenePoints q = ComputeStereographicScenePoints(1.5, 0);
  ExpectVector(q.d, 1, 0, 0, "d");
  for (const vector& v : {q.A1, q.B1, q.M1, q.E1, q.E2, q.P, q.P1})
    EXPECT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z));
}

TEST_F(EllipticMenu, TheStereographicSceneIsTheSameEveryTimeAndWritesItsText) {
  Choose(ZInverse, "z --> 1/z");
  const std::int16_t oy = OY;
  WantsStereographicProjection = true;
  SetGWorldOnScreenWorld();
  for (const bool anaglyph : {false, true}) {
    WantsAnaglyphStereo = anaglyph;
    ClearGraphicsScreen();
    DrawStereographicProjection();
    const gui::Snapshot first = Pane();
    EXPECT_EQ(OY, oy);
    EXPECT_EQ(MorphingStripLength, 24);
    EXPECT_EQ(XGPort->XGetTextSize(), 14);
    ClearGraphicsScreen();
    DrawStereographicProjection();
    EXPECT_EQ(Differing(Pane(), first), 0) << "anaglyph " << anaglyph;
    EXPECT_GT(first.CountDifferent(Paper(), {0, 0, first.Width(), first.Height()}), 5000);
    if (anaglyph) continue;
    // The text: the first line's glyphs end on the baseline at row 15 and
    // start at column 15; the second line sits one line height lower.
    const int lh = 2 * DotSize + 16;
    const gui::Snapshot strip = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, 14, 40);
    EXPECT_EQ(strip.CountDifferent(Paper(), {0, 0, 14, 40}), 0) << "nothing left of column 15";
    EXPECT_GT(first.CountDifferent(Paper(), {15, 0, 200, 16}), 20) << "line 1 above row 16";
    EXPECT_EQ(first.CountDifferent(Paper(), {15, 16 + 3, 200, 15 + lh - 12}), 0) << "between lines 1 and 2";
    EXPECT_GT(first.CountDifferent(Paper(), {15, 15 + lh - 8, 200, 15 + lh + 1}), 20) << "line 2";
  }
  WantsAnaglyphStereo = false;
  WantsStereographicProjection = false;
}

}  // namespace

TEST_F(EllipticMenu, SetParametersRebuildsTheStoredTiles) {
  Choose(EllipticFcnMap, "Elliptic Function");
  ASSERT_TRUE(EllipticFcnGridsExist);
  const complex before = (*ImageConformalComplexGrid1)(4, 4);
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(DDX_Str->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, "0.2+i*0.6", -1);
  gui::PumpEvents();
  gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_NEAR(DDD.Re, 0.2, 1e-12);
  EXPECT_TRUE(EllipticFcnGridsExist) << "the redraw built the tiles again";
  const complex after = (*ImageConformalComplexGrid1)(4, 4);
  EXPECT_GT(AbsComplex(after - before), 1e-6) << "new values for the new branch value";
  DD_String = "i*pi/4";
  AdjustParametersToExpressions();
}
