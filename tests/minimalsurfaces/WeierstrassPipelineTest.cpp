// The Weierstrass pipeline in the running program under the virtual X server:
// Costa's surface, set up in code as its menu item sets it, is integrated
// into the complex surface grid with its grid lines drawn in the window, the
// off-screen pass for animation frames leaves the window alone, the two
// off-screen styles copy in opposite directions, a failed allocation draws
// nothing, and the View menu's patch display paints the surface.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "minimalsurfaces/CostaInCode.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "formula/ExpBindings.h"
#include "minimalsurfaces/WeierstrassPeriods.h"
#include "minimalsurfaces/WeierstrassPreimageGrid.h"
#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Memory.h"
#include "toolbox/Windows.h"

namespace {

class WeierstrassPipeline : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    Messages().clear();
    SetCostaInCode();
  }
  void TearDown() override {
    AnimationInProgress = false;
    DoingFastRenderedDrawing = false;
    WantsGridPointCloudRendering = false;
    MenuChoiceTest::TearDown();
  }


 public:
  static std::vector<ComplexVector> UsedNodes() {
    std::vector<ComplexVector> nodes;
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) nodes.push_back((*MyComplex3DGrid)(i, j));
    return nodes;
  }

 protected:
  static bool SameBits(const std::vector<ComplexVector>& a, const std::vector<ComplexVector>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ComplexVector)) == 0;
  }
  // The pane pixel (x, y) where the surface point of node (i, j) is drawn.
  // The lines are drawn while the grid is integrated, before it is moved
  // by the centre ItsComplexCG (AsIntegrated); the painter draws the centred
  // grid.
  static void NodePixel(std::int32_t i, std::int32_t j, int& x, int& y, bool AsIntegrated = true) {
    const ComplexVector& c = (*MyComplex3DGrid)(i, j);
    const ComplexVector cg = AsIntegrated ? MyWeierstrassDatum->ItsComplexCG : ComplexVector{};
    const Point2D p = ImagePlaneCoordOf(vector{c.X.Re + cg.X.Re, c.Y.Re + cg.Y.Re, c.Z.Re + cg.Z.Re});
    x = R(p.X);
    y = D(p.Y);
  }
  // Whether some pixel within one of (x, y) differs from the background.
  static bool InkNear(const gui::Snapshot& s, int x, int y, gui::Colour background) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && py >= 0 && px < s.Width() && py < s.Height() && s.At(px, py) != background) return true;
      }
    return false;
  }
};

TEST_F(WeierstrassPipeline, CostaIsIntegratedWithItsGridLinesDrawnAtTheNodes) {
  CurrentDisplayedFrame = 7;
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(TheSurfaceType, WeierstrassType);
  EXPECT_EQ(TheOriginalSurfaceType, WeierstrassType);
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  // The grid the renderer reads: 46 by 25 finite nodes starting at the origin
  // (the readjusted partition of Costa's u range keeps 15 x 3 + 1 lines).
  EXPECT_EQ(MyWeierstrassDatum->ItsComplexSurfaceGrid, MyComplex3DGrid);
  EXPECT_EQ(VResolution, 25);
  for (const ComplexVector& c : UsedNodes()) {
    ASSERT_TRUE(std::isfinite(c.X.Re) && std::isfinite(c.Y.Re) && std::isfinite(c.Z.Re));
    ASSERT_TRUE(std::isfinite(c.X.Im) && std::isfinite(c.Y.Im) && std::isfinite(c.Z.Im));
  }
  // The integration starts at the origin; centring then moves the grid by
  // its centre, whose height is that of node [nu, 1].
  EXPECT_EQ((*MyComplex3DGrid)(1, 1).X.Re, -MyWeierstrassDatum->ItsComplexCG.X.Re);
  EXPECT_EQ((*MyComplex3DGrid)(UResolution, 1).Z.Re, 0.0);

  // Every node's point lies on a drawn line, and the update buffer holds the
  // window's picture.
  const gui::Snapshot window = WindowPane();
  const gui::Colour background = CornerColour(window);
  int missing = 0, outside = 0;
  for (std::int32_t i = 1; i <= UResolution; ++i) {
    for (std::int32_t j = 1; j <= VResolution; ++j) {
      int x = 0, y = 0;
      NodePixel(i, j, x, y);
      if (x < 1 || y < 1 || x >= window.Width() - 1 || y >= window.Height() - 1) {
        ++outside;
        continue;
      }
      if (!InkNear(window, x, y, background)) ++missing;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(missing, 0);
  const gui::PixelBox box = window.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), window.Width() / 6);
  // Lines, not a painted area.
  EXPECT_LT(window.CountDifferent(background, box), long(box.Width()) * box.Height() / 2);
  EXPECT_EQ(CountDiffering(window, BufferPane()), 0);

  // A second pass computes the same grid to the bit.
  const std::vector<ComplexVector> first = UsedNodes();
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  EXPECT_TRUE(SameBits(first, UsedNodes()));
}

// The pass of an animation frame computes the same grid and leaves every
// window pixel as it was.
TEST_F(WeierstrassPipeline, TheOffscreenPassOfAnAnimationFrameGivesTheSameGridAndLeavesTheWindow) {
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  const std::vector<ComplexVector> onScreen = UsedNodes();
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) (*MyComplex3DGrid)(i, j) = ComplexVector{};
  gui::PumpEvents();
  const gui::Snapshot before = WindowPane();
  CurrentDisplayedFrame = 5;
  AnimationInProgress = true;
  SetGWorldUpdateWorld();
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
  SetGWorldOnScreenWorld();
  AnimationInProgress = false;
  gui::PumpEvents();
  EXPECT_TRUE(SameBits(onScreen, UsedNodes()));
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(CurrentDisplayedFrame, 5);
  EXPECT_EQ(CountDiffering(before, WindowPane()), 0);
}

// In the fast-rendered style the lines are drawn into the update buffer and
// copied to the window; in the point-cloud style the window is copied into
// the update buffer instead, so the lines drawn there do not survive.
TEST_F(WeierstrassPipeline, TheTwoOffscreenStylesCopyInOppositeDirections) {
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  gui::PumpEvents();
  const gui::Snapshot blank = WindowPane();
  const gui::Colour background = CornerColour(blank);

  DoingFastRenderedDrawing = true;
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  DoingFastRenderedDrawing = false;
  gui::PumpEvents();
  const gui::Snapshot fast = WindowPane();
  EXPECT_FALSE(fast.BoundsOfDifferent(background).Empty());
  EXPECT_EQ(CountDiffering(fast, BufferPane()), 0);

  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  gui::PumpEvents();
  const gui::Snapshot cleared = WindowPane();
  WantsGridPointCloudRendering = true;
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  WantsGridPointCloudRendering = false;
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(cleared, WindowPane()), 0);
  EXPECT_EQ(CountDiffering(cleared, BufferPane()), 0);
}

TEST_F(WeierstrassPipeline, AFailedAllocationIsToldAndDrawsNothing) {
  DisposeMemoryForComplexGrids();
  UserGivenLowMemoryWarning = false;
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  gui::PumpEvents();
  const gui::Snapshot before = WindowPane();
  for (bool valid : {false, true}) {
    MySurfaceIsValid = valid;
    MBFailAllocationsAfterForTesting(0);
    const bool ok = MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3);
    MBFailAllocationsAfterForTesting(-1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(MySurfaceIsValid, valid);
    MBFailAllocationsAfterForTesting(0);
    EXPECT_FALSE(MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
    MBFailAllocationsAfterForTesting(-1);
    EXPECT_EQ(MySurfaceIsValid, valid);
  }
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(before, WindowPane()), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front(), "Insufficient memory available to create minimal surfaces from Weierstrass data.");
  EXPECT_FALSE(MemoryForMyComplexGridsExists);
}

// The View menu's patch display redraws the current surface: Costa's grid is
// integrated through the surface driver and painted with many shades.
TEST_F(WeierstrassPipeline, PatchDisplayFromTheViewMenuPaintsCosta) {
  DisplayStyle = WireframeStyle;
  Choose(kCmdViewPatchDisplay, "Patch Display");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DisplayStyle, PatchStyle);
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(TheSurfaceType, WeierstrassType);
  const gui::Snapshot window = WindowPane();
  const gui::Colour background = CornerColour(window);
  const gui::PixelBox box = window.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), window.Width() / 6);
  EXPECT_GT(box.Height(), window.Height() / 6);
  // A painted area of many shades, not the grid lines of the integration.
  EXPECT_GT(window.CountDifferent(background, box), long(box.Width()) * box.Height() / 4);
  EXPECT_GT(window.DistinctColours(box), 50);
  // The middle node of the grid is covered by paint.
  int x = 0, y = 0;
  NodePixel((UResolution + 1) / 2, (VResolution + 1) / 2, x, y, false);
  EXPECT_NE(window.At(x, y), background);
  EXPECT_EQ(CountDiffering(window, BufferPane()), 0);
}

// Surfaces of every kind of data, each with the grid, datum and parameters
// its defaults give: the pass of an animation frame integrates every node to
// a finite point, the same grid twice (the Chen-Gackstatter surface excepted,
// whose animation alternates cc).
TEST_F(WeierstrassPipeline, SurfacesOfEveryKindIntegrateToFiniteGrids) {
  struct Case {
    std::int16_t surface;
    std::int16_t genus, eq, k, l;
    double aa, bb, cc, dd, ee, ff;
    double umin, umax, vmin, vmax;
    std::int32_t nu, nv;
  };
  const double pi = 3.1415926535898;
  const Case cases[] = {
      {Enneper_Weier, 0, 0, 1, 1, 0.25, 0, 0, 0, 3, 9, -2, 0.1, 0, 6.283, 6, 18},
      {SaddleTower, 0, 0, 1, 1, 0, 0.25, 0, 0, 2, 0, -5, -0.0001, -1.57, 1.57, 10, 8},
      {Riemann, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, -3.7, 3.7, 0.0016, pi - 0.0016, 15, 6},
      {ChenGackstatter, 1, 0, 1, 1, 0, 0, 1.165, 3, 0, 0, -3.1415, 1.475, -0.999, 0.999, 14, 10},
      {Costa, 1, 0, 1, 1, 0, 0, 1.48, 0, 0, 0, -2, 2.2, -0.999, 0.999, 15, 8},
      {Planar2Cat2, 0, 0, 2, 0, 0.25 - 4, 0, 0.25, 0, 0, 1, -3.6, 0, 0, 2 * pi, 18, 25},
      {Gyroid, 3, 10, 1, 1, 0, 0, 0, 0, 2, 0.5777, 0.01, 0.999, -pi / 2, pi / 2, 6, 6},
      {Schwarz_H_Family, 3, 0, 1, 1, 0.5361, 0, 0, 0, 2, 0, 0.005, 1, 0, 1, 8, 8},
      {Neovius, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0.001, 0.9999, 0.16667666666666667, 0.49999, 7, 6},
      {SchoenSSFamily, 3, 0, 1, 1, 0.7, 0.001, 0, 0, 0, 0, 0.02, 1, 0.001, 0.999, 12, 10},
      {SchoenHT, 3, 0, 1, 1, 0.7, 0.002, 0, 0, 0, 0, 0.02, 1, 0, 1, 8, 6},
      {SchoenTW, 3, 0, 1, 1, 0, 0, 0.6, 0, 0, 0, 0.005, 0.9999, -1, 1, 5, 9},
      // The symmetric kNoid at its lowest u resolution: 4 u lines, fewer
      // than its range's snap to 6-line steps needs.
      {Symmetric4noid, 0, 0, 1, 1, 0.5, 0, 0, 0, 4, 0, -2.25, 2.25, -pi, 0, 1, 10},
  };
  AnimationInProgress = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "surface " << c.surface);
    TheSurface = c.surface;
    MyWeierstrassDatum->ItsGenus = c.genus, MyWeierstrassDatum->ItsEqNr = c.eq;
    MyWeierstrassDatum->K = c.k, MyWeierstrassDatum->L = c.l;
    AA = c.aa, BB = c.bb, CC = c.cc, DD = c.dd, EE = c.ee, FF = c.ff;
    UMin = c.umin, UMax = c.umax, VMin = c.vmin, VMax = c.vmax;
    ResolutionFactor = 3;
    Nominal_UResolution = c.nu, Nominal_VResolution = c.nv;
    SetUAndVResolutions();
    ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
    EXPECT_EQ(BasicPieceNr, 1);
    long notFinite = 0;
    const std::vector<ComplexVector> first = UsedNodes();
    for (const ComplexVector& n : first)
      notFinite += !(std::isfinite(n.X.Re) && std::isfinite(n.Y.Re) && std::isfinite(n.Z.Re) &&
                     std::isfinite(n.X.Im) && std::isfinite(n.Y.Im) && std::isfinite(n.Z.Im));
    EXPECT_EQ(notFinite, 0);
    // Not a degenerate grid: the surface spans some space.
    double spread = 0.0;
    for (const ComplexVector& n : first) spread = std::max(spread, std::fabs(n.X.Re) + std::fabs(n.Y.Re) + std::fabs(n.Z.Re));
    EXPECT_GT(spread, 0.1);
    // The Chen-Gackstatter surface inverts cc at every pass of an animation.
    if (c.surface == ChenGackstatter) continue;
    ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
    EXPECT_TRUE(SameBits(first, UsedNodes()));
  }
  AnimationInProgress = false;
}

// Records the basic piece of every pass and the grid the first pass left.
class PieceRecordingDatum : public WeierstrassDatum {
 public:
  std::vector<std::int16_t> pieces;
  std::vector<ComplexVector> afterFirstPass;
  void CreateItsIntegrationGrid() override {
    pieces.push_back(BasicPieceNr);
    if (BasicPieceNr == 2) afterFirstPass = WeierstrassPipeline::UsedNodes();
    WeierstrassDatum::CreateItsIntegrationGrid();
  }
};

// The surface with two planar and two catenoid ends is integrated in two
// passes; the first piece is kept in the second grid.
TEST_F(WeierstrassPipeline, TwoBasicPiecesAreIntegratedAndTheFirstIsKept) {
  PieceRecordingDatum d;
  d.ItsGenus = 0, d.K = 2, d.L = 0;
  TheSurface = Planar2Cat2;
  CC = 0.25, AA = 0.25 - 4.0, BB = 0.0, FF = 1.0;
  UMin = -3.6, UMax = 0.0, VMin = 0.0, VMax = 6.2831853071796;
  Nominal_UResolution = 18, Nominal_VResolution = 25;
  SetUAndVResolutions();
  ASSERT_TRUE(SetMemoryForComplexGrids());
  d.DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  EXPECT_EQ(d.pieces, (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(BasicPieceNr, 1);
  ASSERT_FALSE(d.afterFirstPass.empty());
  std::vector<ComplexVector> kept;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) kept.push_back((*MyComplex3DGrid0)(i, j));
  EXPECT_TRUE(SameBits(d.afterFirstPass, kept));
  EXPECT_FALSE(SameBits(kept, UsedNodes()));

  // Any other surface: one pass.
  d.pieces.clear();
  SetCostaInCode();
  d.ItsGenus = 1, d.K = 1, d.L = 1;
  d.DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  EXPECT_EQ(d.pieces, (std::vector<std::int16_t>{1}));
}

// Without graphics the pass draws and erases nothing in the window; the
// Fujimori-Weber surface names its ff and symmetry numbers in the title.
TEST_F(WeierstrassPipeline, APassWithoutGraphicsLeavesTheWindowAndTheFujimoriWeberTitleNamesItsSymmetry) {
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  gui::PumpEvents();
  const gui::Snapshot before = WindowPane();
  ASSERT_FALSE(before.BoundsOfDifferent(CornerColour(before)).Empty());
  MyWeierstrassDatum->DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(before, WindowPane()), 0);

  struct TitleCase {
    double ff;
    const char* digit;
  };
  GraphicsWindowTitle = "Fujimori-Weber Choose ff";
  TheSurface = FujimoriWeber;
  MyWeierstrassDatum->ItsGenus = 3, MyWeierstrassDatum->ItsEqNr = 0;
  MyWeierstrassDatum->K = 1, MyWeierstrassDatum->L = 1;
  CC = 0.5;
  Nominal_UResolution = 4, Nominal_VResolution = 4;
  SetUAndVResolutions();
  for (const TitleCase& c : {TitleCase{3.0, "3"}, TitleCase{0.2, "10"}, TitleCase{12.6, "10"}, TitleCase{9.0, "9"}}) {
    SCOPED_TRACE(c.ff);
    FF = c.ff;
    MyWeierstrassDatum->DrawUAndVCurves(ComplexVectorOrigin, 3, false);
    gui::PumpEvents();
    const std::string want = std::string("Fujimori-Weber Choose ff =") + c.digit + ".  Symmetry: (" +
                             char('0' + RFW) + "," + char('0' + SFW) + "," + char('0' + TFW) + ")";
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), want.c_str());
    EXPECT_EQ(1.0 / RFW + 1.0 / SFW + 1.0 / TFW, 1.0);
  }
}

// The twisted Scherk surface closes its period first, centres its u range,
// and integrates over the roots of a continuous logarithm of its map.
TEST_F(WeierstrassPipeline, TwistedScherkClosesItsPeriodAndIntegratesOverAContinuousLogarithm) {
  const double savedRDihed = RDihed;
  for (double gg : {1.0, 0.0}) {
    SCOPED_TRACE(gg);
    TheSurface = TwistedScherk;
    MyWeierstrassDatum->ItsGenus = 0, MyWeierstrassDatum->ItsEqNr = 0;
    MyWeierstrassDatum->K = 1, MyWeierstrassDatum->L = 1;
    AA = 0.1, EE = 3.0, CC = 1.0, GG = gg;
    UMin = -4.5, UMax = 4.5, VMin = 1.5707963267949, VMax = 3.1415926535898;
    ResolutionFactor = 3;
    Nominal_UResolution = 12, Nominal_VResolution = 5;
    SetUAndVResolutions();
    AnimationInProgress = true;
    ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
    AnimationInProgress = false;
    EXPECT_TRUE(Messages().empty());
    const double R = RDihed;
    EXPECT_EQ(R, CloseTwistedScherk(0.1));
    EXPECT_NE(R, savedRDihed);
    const double m = std::log((R * R + 1.0) / (1.0 / R + R));
    EXPECT_NEAR(UMin, m - 4.5, 1e-12);
    EXPECT_NEAR(UMax, m + 4.5, 1e-12);
    const std::int32_t nu = UResolution, nv = VResolution;
    if (gg == 0.0) {
      EXPECT_NEAR(UCoordinates[MyWeierstrassDatum->ItsUDetourIndexArray[2]], 2.0 * std::log(R), 1e-12);
    }
    // The pre-image grid now holds a continuous logarithm of the mapped
    // parameter points, and the integration grid its ee-th root.
    const ComplexGrid& P = *PreImageComplexGrid;
    const ComplexGrid& I = *ImageComplexGrid;
    std::int32_t nudged = 0;
    for (std::int32_t i = 1; i <= nu; ++i) {
      for (std::int32_t j = 1; j <= nv; ++j) {
        const complex mapped = MyWeierstrassDatum->ItsGridMap(complex{UCoordinates[i], VCoordinates[j]});
        const complex e = Exponential(P(i, j));
        if (AbsComplex(e - mapped) > 1e-9 * (1.0 + AbsComplex(mapped))) {
          ++nudged;
          EXPECT_EQ(j, nv) << i;
        }
        if (j > 1) {
          EXPECT_LT(std::fabs(P(i, j).Im - P(i, j - 1).Im), PI) << i << "," << j;
        } else if (i > 1) {
          EXPECT_LT(std::fabs(P(i, 1).Im - P(i - 1, 1).Im), PI) << i;
        }
        if (j < nv) {
          const complex root = Exponential(P(i, j) / 3.0);
          EXPECT_NEAR(AbsComplex(I(i, j) - root), 0.0, 1e-12) << i << "," << j;
        }
      }
    }
    EXPECT_EQ(nudged, 1);
    long tiny = 0;
    for (std::int32_t i = 1; i <= nu; ++i) tiny += AbsComplex(I(i, nv)) < 1e-4;
    EXPECT_EQ(tiny, 1);
    for (const ComplexVector& n : UsedNodes()) {
      ASSERT_TRUE(std::isfinite(n.X.Re) && std::isfinite(n.Y.Re) && std::isfinite(n.Z.Re));
    }
  }
}

// Records the order in which the pipeline calls the period closing and the
// integration.
class CallRecordingDatum : public WeierstrassDatum {
 public:
  std::string calls;
  bool CloseLidinoid() override {
    calls += "close ";
    return true;
  }
  void DrawUAndVCurves(const ComplexVector& v, std::int16_t n, bool withGraphic) override {
    calls += withGraphic ? "draw " : "quiet ";
    WeierstrassDatum::DrawUAndVCurves(v, n, withGraphic);
  }
};

// The lidinoid's period is closed before the on-screen pass integrates and
// never in the pass of an animation frame; the Schoen S-S surface moves to
// its good centre only while reflections are shown.
TEST_F(WeierstrassPipeline, PeriodClosingAndGoodCentreFollowTheSurfaceAndThePass) {
  CallRecordingDatum d;
  struct Restore {
    WeierstrassDatum* saved = MyWeierstrassDatum;
    ~Restore() { MyWeierstrassDatum = saved; }
  } restore;
  MyWeierstrassDatum = &d;
  d.ItsGenus = 3, d.ItsEqNr = 0, d.K = 1, d.L = 1;
  TheSurface = Lidinoid;
  AA = 0.53612643, EE = 2.0, FF = 0.71341824;
  UMin = 0.005, UMax = 1.0, VMin = 0.0, VMax = 1.0;
  Nominal_UResolution = 8, Nominal_VResolution = 8;
  SetUAndVResolutions();
  EXPECT_TRUE(d.CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  EXPECT_EQ(d.calls, "close draw ");
  d.calls.clear();
  EXPECT_TRUE(d.CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
  EXPECT_EQ(d.calls, "draw ");
  d.calls.clear();
  SetCostaInCode();
  d.ItsGenus = 1, d.ItsEqNr = 0, d.K = 1, d.L = 1;
  EXPECT_TRUE(d.CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  EXPECT_EQ(d.calls, "draw ");

  TheSurface = SchoenSSFamily;
  d.ItsGenus = 3;
  AA = 0.7, BB = 0.001;
  UMin = 0.02, UMax = 1.0, VMin = 0.001, VMax = 0.999;
  Nominal_UResolution = 12, Nominal_VResolution = 10;
  SetUAndVResolutions();
  WantsReflections = false;
  WasMoved = true;
  EXPECT_TRUE(d.CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
  EXPECT_FALSE(WasMoved);
  WantsReflections = true;
  EXPECT_TRUE(d.CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
  EXPECT_TRUE(WasMoved);
}

// The user-defined surface takes its data from the user's formulas: with
// the first formula z and the third 1/2 its data are Enneper's (g = z,
// dh = z dz), and the pass over the exponential grid gives the closed form.
// A formula another dialog compiled last into the shared trees (a morph's
// end value) is not the surface's.
TEST_F(WeierstrassPipeline, UserFormulasGiveTheirSurface) {
  const Str255 savedG = UserXString, savedF = UserZString;
  UserXString = "z";
  UserZString = "1/2";
  std::int16_t position = 0;
  Str255 message;
  CreateComplexExpTreeFromString(gExpComplexUser1, "0.9", position, message);
  ASSERT_EQ(position, -1);
  CreateComplexExpTreeFromString(gExpComplexUser3, "0.9", position, message);
  ASSERT_EQ(position, -1);
  TheSurface = User_Defined_Weier;
  UserWeierstrassGridType = 1;  // z = exp(u + iv)
  MyWeierstrassDatum->ItsGenus = 0, MyWeierstrassDatum->K = 0, MyWeierstrassDatum->L = 0;
  UMin = -1.0, UMax = 0.3, VMin = 0.0, VMax = 3.0;
  ResolutionFactor = 1;
  Nominal_UResolution = 9, Nominal_VResolution = 11;
  SetUAndVResolutions();
  ASSERT_TRUE(SetMemoryForComplexGrids());
  MyWeierstrassDatum->DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  const ComplexGrid& I = *ImageComplexGrid;
  const complex z0 = I(1, 1);
  EXPECT_NEAR(AbsComplex(z0 - Exponential(complex{-1.0, 0.0})), 0.0, 1e-14);
  for (std::int32_t i = 1; i <= UResolution; ++i) {
    for (std::int32_t j = 1; j <= VResolution; ++j) {
      const complex z = I(i, j);
      const complex A = (ZCube(z) - ZCube(z0)) / 3.0, B = z - z0, C = (ZSquare(z) - ZSquare(z0)) / 2.0;
      const ComplexVector want{(B - A) / 2.0, I_Times(A + B) / 2.0, C};
      const ComplexVector& got = (*MyComplex3DGrid)(i, j);
      ASSERT_LT(AbsComplex(got.X - want.X) + AbsComplex(got.Y - want.Y) + AbsComplex(got.Z - want.Z), 1e-12)
          << i << "," << j;
    }
  }
  ExpTreeClear(gExpComplexUser1);
  ExpTreeClear(gExpComplexUser3);
  UserXString = savedG;
  UserZString = savedF;
}

}  // namespace
