// The elliptic-function conformal maps: through the real Conformal Maps menu
// under the virtual X server (domain tiling with its green lattice, image
// tiles), and the tile routines with the grids made in code.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/ConformalMapServices.h"
#include "complexplane/EllipticConformalMaps.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

constexpr gui::Colour kGreen = 0x00FF00;

class EllipticMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryConformalMaps, "Conformal Maps");
    ASSERT_EQ(TheCategory, ConformalMapCategory);
  }
  void TearDown() override {
    WantsImageOnRiemannSphere = WantsPreImageOnly = false;
    AnimationInProgress = false;
    MenuChoiceTest::TearDown();
  }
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
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != gui::kWhite) return true;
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
