// The whole Costa surface in the running program under the virtual X server,
// set up in code as its menu item sets it: its tiles meet edge to edge, the
// painter paints every tile where the orbits put it, the wireframe style
// draws the lines of all tiles and the thick boundary of the piece, and the
// fast redraw of a mouse step draws the wireframe or the painted grid.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "minimalsurfaces/CostaInCode.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "minimalsurfaces/WeierstrassWireframe.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

class WholeSurface : public MenuChoiceTest {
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
    Rotate_Translate_Dolly_Mode = false;
    WantsThickBoundary = false;
    WantsReflections = true;
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    SetGWorldOnScreenWorld();
    MenuChoiceTest::TearDown();
  }

  // Costa as its menu item sets it, drawn smaller and with no thick
  // boundary, contour segments or fast rendered drawing left on.
  static void SetCostaInCode() {
    ::SetCostaInCode(0.2);
    WantsThickBoundary = false;
    WantsContourSegments = false;
    WantsFastRenderedDrawing = false;
  }

  // The pane pixel of a real point.
  static void PixelOf(const vector& p, int& x, int& y) {
    const Point2D q = ImagePlaneCoordOf(p);
    x = R(q.X);
    y = D(q.Y);
  }
  static bool InkNear(const gui::Snapshot& s, int x, int y, gui::Colour background, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && py >= 0 && px < s.Width() && py < s.Height() && s.At(px, py) != background) return true;
      }
    return false;
  }
  static bool Inside(const gui::Snapshot& s, int x, int y) {
    return x >= 2 && y >= 2 && x < s.Width() - 2 && y < s.Height() - 2;
  }
  // Tile m of node (i, j) as the renderer decodes it.
  static vector TilePoint(std::int32_t m, std::int32_t i, std::int32_t j) {
    GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), MyComplexVectorOrbit);
    return GetOrbitPoint(m, i, j);
  }
  static void Integrate() {
    ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
    gui::PumpEvents();
  }
};

// Each tile of Costa shares a boundary line with another tile: the tile maps
// carry boundary nodes of the piece onto boundary nodes of a neighbour.
TEST_F(WholeSurface, CostasTilesMeetEdgeToEdge) {
  Integrate();
  GetNumberOfTilesAndTMatrixForWeierstrassSurface();
  ASSERT_EQ(NumberOfTiles, 4);
  const std::int32_t U = UResolution, V = VResolution;
  std::vector<vector> boundary;
  double size = 0.0;
  for (std::int32_t i = 1; i <= U; ++i)
    for (std::int32_t j = 1; j <= V; ++j) {
      const ComplexVector& c = (*MyComplex3DGrid)(i, j);
      const vector p{c.X.Re, c.Y.Re, c.Z.Re};
      size = std::max(size, std::hypot(p.X, p.Y, p.Z));
      if (i == 1 || j == 1 || i == U || j == V) boundary.push_back(p);
    }
  const double tol = 1e-6 * size;
  for (std::int16_t m = 1; m <= 4; ++m) {
    int shared = 0;
    for (const vector& b : boundary) {
      const vector img = ApplyAffineTMatrixTo(b, m);
      bool found = false;
      for (std::int16_t n = 1; n <= 4 && !found; ++n) {
        if (n == m) continue;
        for (const vector& c : boundary) {
          const vector other = ApplyAffineTMatrixTo(c, n);
          if (std::hypot(img.X - other.X, img.Y - other.Y, img.Z - other.Z) < tol) {
            found = true;
            break;
          }
        }
      }
      shared += found;
    }
    // At least one whole boundary line of the piece.
    EXPECT_GE(shared, std::min(U, V)) << "tile " << m;
  }
}

// The painter with reflections paints all four tiles, each where its orbit
// points project; the same picture again on a redraw.
TEST_F(WholeSurface, ThePainterPaintsEveryTileWhereItsOrbitPointsLie) {
  WantsReflections = false;
  Choose(kCmdViewPatchDisplay, "Patch Display");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot piece = WindowPane();
  const gui::Colour background = CornerColour(piece);
  const long pieceInk = piece.CountDifferent(background, {0, 0, piece.Width(), piece.Height()});
  ASSERT_GT(pieceInk, 500);

  WantsReflections = true;
  Choose(kCmdViewPatchDisplay, "Patch Display");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot whole = WindowPane();
  const long wholeInk = whole.CountDifferent(background, {0, 0, whole.Width(), whole.Height()});
  EXPECT_GT(wholeInk, 2 * pieceInk);
  EXPECT_GT(whole.DistinctColours(), 50);
  EXPECT_EQ(CountDiffering(whole, BufferPane()), 0);

  // Interior nodes of every tile are painted, also where the piece alone
  // left the background.
  int outsidePiece = 0;
  for (std::int32_t m = 1; m <= 4; ++m) {
    int painted = 0, seen = 0;
    for (std::int32_t i = 3; i <= UResolution - 2; i += 4)
      for (std::int32_t j = 3; j <= VResolution - 2; j += 4) {
        int x = 0, y = 0;
        PixelOf(TilePoint(m, i, j), x, y);
        if (!Inside(whole, x, y)) continue;
        ++seen;
        painted += InkNear(whole, x, y, background, 0);
        if (m >= 2 && !InkNear(piece, x, y, background, 2)) ++outsidePiece;
      }
    EXPECT_GT(seen, 10) << "tile " << m;
    EXPECT_EQ(painted, seen) << "tile " << m;
  }
  EXPECT_GT(outsidePiece, 20);

  Choose(kCmdViewPatchDisplay, "Patch Display");
  EXPECT_EQ(CountDiffering(WindowPane(), whole), 0);
}

// The wireframe style: every tile's grid lines; without reflections the
// piece alone and, when wanted, its boundary with the wider pen.
TEST_F(WholeSurface, TheWireframeDrawsAllTilesAndTheThickBoundaryOfThePiece) {
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot lines = WindowPane();
  const gui::Colour background = CornerColour(lines);
  const gui::PixelBox box = lines.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_LT(lines.CountDifferent(background, box), long(box.Width()) * box.Height() / 3);
  // Nodes on drawn lines (the first and last u lines) of every tile.
  for (std::int32_t m = 1; m <= 4; ++m) {
    int inked = 0, seen = 0;
    for (std::int32_t i : {1, UResolution})
      for (std::int32_t j = 1; j <= VResolution; j += 3) {
        int x = 0, y = 0;
        PixelOf(TilePoint(m, i, j), x, y);
        if (!Inside(lines, x, y)) continue;
        ++seen;
        inked += InkNear(lines, x, y, background);
      }
    EXPECT_GT(seen, 6) << "tile " << m;
    EXPECT_EQ(inked, seen) << "tile " << m;
  }

  WantsReflections = false;
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  const gui::Snapshot thin = WindowPane();
  const long thinInk = thin.CountDifferent(background, {0, 0, thin.Width(), thin.Height()});
  EXPECT_LT(thinInk, lines.CountDifferent(background, box));
  WantsThickBoundary = true;
  const std::int32_t dot = DotSize;
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  EXPECT_EQ(DotSize, dot);
  const gui::Snapshot thick = WindowPane();
  const long thickInk = thick.CountDifferent(background, {0, 0, thick.Width(), thick.Height()});
  EXPECT_GT(thickInk, thinInk + 200);
  // The extra ink lies along the boundary of the piece.
  int x = 0, y = 0;
  const ComplexVector& corner = (*MyComplex3DGrid)(UResolution / 2, 1);
  PixelOf(vector{corner.X.Re, corner.Y.Re, corner.Z.Re}, x, y);
  EXPECT_TRUE(InkNear(thick, x, y, background, 0));

  // With an associate-family angle between 0 and 1 no boundary is drawn.
  AssociateFamilyParameter = 0.5;
  WantsThickBoundary = false;
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  const gui::Snapshot mixedThin = WindowPane();
  WantsThickBoundary = true;
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  EXPECT_EQ(CountDiffering(WindowPane(), mixedThin), 0);
}

// Every ResolutionFactor-th line from the first, and the last: factor 3 on
// ten lines draws u lines 1, 4, 7 and 10.
TEST_F(WholeSurface, TheWireframeThinsTheLinesByTheResolutionFactor) {
  Integrate();
  // A flat grid facing the viewer, filled in code.
  LookTowardsOriginFrom(0.0, 0.0, 40.0);
  SetNewImagePlaneYDirection(vector{0.0, 1.0, 0.0});
  UResolution = 10;
  VResolution = 10;
  ResolutionFactor = 3;
  WantsReflections = false;
  for (std::int32_t i = 1; i <= 10; ++i)
    for (std::int32_t j = 1; j <= 10; ++j)
      (*MyComplex3DGrid)(i, j) = ComplexVector{complex{1.2 * (i - 5.5), 0.0}, complex{1.2 * (j - 5.5), 0.0}, {}};
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  NewDisplayCompleteWireframeWeierstrassMinimalSurface();
  XGPort->XFlushPortBuffer();
  gui::PumpEvents();
  const gui::Snapshot s = WindowPane();
  const gui::Colour background = CornerColour(s);
  auto midpoint = [&](double i, double j) {
    int x = 0, y = 0;
    PixelOf(vector{1.2 * (i - 5.5), 1.2 * (j - 5.5), 0.0}, x, y);
    return InkNear(s, x, y, background, 0);
  };
  for (int i = 1; i <= 10; ++i) {
    const bool drawn = i == 1 || i == 4 || i == 7 || i == 10;
    EXPECT_EQ(midpoint(i, 2.5), drawn) << "u line " << i;  // between v lines 2 and 3
    EXPECT_EQ(midpoint(2.5, i), drawn) << "v line " << i;
  }
}

// The fast redraw of a mouse step: the complete wireframe with reflections,
// the painted grid of the piece without.
TEST_F(WholeSurface, TheFastRedrawOfAMouseStep) {
  Choose(kCmdViewPatchDisplay, "Patch Display");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  Rotate_Translate_Dolly_Mode = true;
  EXPECT_EQ(PlanFastSurfaceDrawing().Drawing, FastSurfaceDrawing::MinimalSurface);
  const bool phong = WantsRefinedPhongShading;

  VSFastDrawTheObject();
  EXPECT_EQ(WantsRefinedPhongShading, phong);
  const gui::Snapshot wire = BufferPane();
  const gui::Colour background = CornerColour(wire);
  const gui::PixelBox box = wire.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_LT(wire.DistinctColours(box), 20);
  // Lines of the fourth tile are there.
  int inked = 0;
  for (std::int32_t j = 1; j <= VResolution; j += 3) {
    int x = 0, y = 0;
    PixelOf(TilePoint(4, 1, j), x, y);
    inked += InkNear(wire, x, y, background);
  }
  EXPECT_GT(inked, 3);

  WantsReflections = false;
  VSFastDrawTheObject();
  const gui::Snapshot painted = BufferPane();
  EXPECT_GT(painted.DistinctColours(), 50);
  EXPECT_EQ(WantsRefinedPhongShading, phong);
}

// A datum that counts its period closings and integrates nothing.
class CountingDatum : public WeierstrassDatum {
 public:
  int closings = 0;
  bool CloseLidinoid() override {
    ++closings;
    return true;
  }
  void DrawUAndVCurves(const ComplexVector&, std::int16_t, bool) override {}
};

// The picture on screen closes the Lidinoid's period before integrating; an
// animation frame never does.
TEST_F(WholeSurface, OnlyTheOnScreenPassClosesTheLidinoidPeriod) {
  CountingDatum counting;
  WeierstrassDatum* const saved = MyWeierstrassDatum;
  MyWeierstrassDatum = &counting;
  TheSurface = Lidinoid;
  EXPECT_TRUE(counting.CreateItsComplex3DGridOffscreen(ComplexVectorOrigin, 3));
  EXPECT_EQ(counting.closings, 0);
  EXPECT_TRUE(counting.CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  EXPECT_EQ(counting.closings, 1);
  TheSurface = Costa;
  EXPECT_TRUE(counting.CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  EXPECT_EQ(counting.closings, 1);
  MyWeierstrassDatum = saved;
}

}  // namespace
