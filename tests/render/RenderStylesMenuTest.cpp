// The surface render styles through the program's real menus, read back as
// pixels: the wireframe sketch of the ellipsoid and of the torus, the axes,
// Phong against flat shading, and a two-tile surface read from a data file.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/SurfaceDataFile.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Files.h"
#include "toolbox/GraphPort.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStrip = 32;  // the top strip the menu bar may cover

class RenderStylesMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    if (VisibleAxes) Choose(kCmdViewShowAxes, "Hide Axes");
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  static long Ink(const gui::Snapshot& s) { return s.CountDifferent(s.At(2, 2), {0, 0, s.Width(), s.Height()}); }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  // The pane pixel of an object point.
  static void PixelOf(const vector& p, int& x, int& y) {
    const Point2D c = ImagePlaneCoordOf(p);
    x = R(c.X);
    y = D(c.Y) - kStrip;
  }
};

TEST_F(RenderStylesMenu, EllipsoidIsSketchedAsLinesTheSameTwice) {
  Choose(1514, "Torus");
  const long torusInk = Ink(Pane());
  Choose(1503, "Ellipsoid");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DisplayStyle, WireframeStyle);
  const gui::Snapshot first = Pane();
  const gui::PixelBox box = first.BoundsOfDifferent(first.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 8);
  EXPECT_GT(box.Height(), first.Height() / 8);
  const long withRays = Ink(first);
  Choose(1503, "Ellipsoid");
  EXPECT_EQ(Differing(first, Pane()), 0);
  // The ellipsoid's defaults add its focal rays; without them the sketch is
  // lines on the background: far less ink than the painted torus, and most
  // of the sketch's box still background.
  ASSERT_TRUE(WantsToSeeFocalRays);
  WantsToSeeFocalRays = false;
  DrawSelectedObject();
  const long ink = Ink(Pane());
  EXPECT_GT(ink, 500);
  EXPECT_LT(ink, withRays);
  EXPECT_LT(ink, torusInk / 3);
  EXPECT_LT(ink, long(box.Width()) * box.Height() / 2);
}

TEST_F(RenderStylesMenu, TorusToWireframeAndBackToPatches) {
  Choose(1514, "Torus");
  const gui::Snapshot painted = Pane();
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  EXPECT_EQ(DisplayStyle, WireframeStyle);
  const gui::Snapshot wire = Pane();
  EXPECT_GT(Ink(wire), 500);
  EXPECT_LT(Ink(wire), Ink(painted) / 2);
  EXPECT_LT(wire.DistinctColours(), 20);
  Choose(kCmdViewPatchDisplay, "Patch Display");
  EXPECT_EQ(DisplayStyle, PatchStyle);
  EXPECT_EQ(Differing(painted, Pane()), 0);
}

TEST_F(RenderStylesMenu, ShowAxesInksTheProjectedAxisEnds) {
  Choose(1514, "Torus");
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  const gui::Snapshot before = Pane();
  Choose(kCmdViewShowAxes, "Show Axes");
  ASSERT_TRUE(VisibleAxes);
  const gui::Snapshot after = Pane();
  // Near the far end of every axis (where its label stands) new ink appears.
  for (const vector& end : {XUnit, YUnit, ZUnit}) {
    int x = 0, y = 0;
    PixelOf(end, x, y);
    ASSERT_GT(x, 10);
    ASSERT_LT(x, after.Width() - 10);
    ASSERT_GT(y, 10);
    ASSERT_LT(y, after.Height() - 10);
    long changed = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) changed += before.At(x + dx, y + dy) != after.At(x + dx, y + dy);
    EXPECT_GT(changed, 0) << end.X << end.Y << end.Z;
  }
  Choose(kCmdViewShowAxes, "Hide Axes");
  Choose(kCmdViewPatchDisplay, "Patch Display");
}

TEST_F(RenderStylesMenu, AxesOnlyClearsTheWindowAndKeepsThePortAndClip) {
  Choose(1514, "Torus");
  VisibleAxes = true;
  xGraphPort* const port = XGPort;
  CurrentDisplayedFrame = 3;
  DrawAxesOnly();
  EXPECT_EQ(XGPort, port);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot pane = Pane();
  // The torus is gone: a few lines and letters remain.
  const long ink = Ink(pane);
  EXPECT_GT(ink, 20);
  EXPECT_LT(ink, 3000);
  // The update buffer holds the same picture.
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
  EXPECT_EQ(Ink(saved), ink);
  VisibleAxes = false;
}

TEST_F(RenderStylesMenu, PhongShadingSmoothsTheStepsAtPatchEdges) {
  Choose(1514, "Torus");
  Choose(kCmdViewUseFlatShading, "Use Flat Shading");
  const gui::Snapshot flat = Pane();
  Choose(kCmdViewUsePhongShading, "Use Phong Shading");
  ASSERT_TRUE(WantsRefinedPhongShading);
  const gui::Snapshot phong = Pane();
  Choose(kCmdViewUseFlatShading, "Use Flat Shading");
  // Along rows through the middle of the picture, away from the background
  // and the black grid lines: flat patches keep one colour and change it in
  // a step at every patch edge; Phong pixels change a little at almost every
  // pixel. The squared steps add up to far less under Phong.
  const gui::Colour bg = flat.At(2, 2);
  const gui::PixelBox box = flat.BoundsOfDifferent(bg);
  ASSERT_FALSE(box.Empty());
  auto channelSum = [](gui::Colour c) { return int((c >> 16) & 255) + int((c >> 8) & 255) + int(c & 255); };
  auto squaredSteps = [&](const gui::Snapshot& s) {
    long sum = 0;
    for (int y = box.Top + box.Height() / 4; y < box.Bottom - box.Height() / 4; y += 7)
      for (int x = box.Left; x + 1 < box.Right; ++x) {
        const gui::Colour a = s.At(x, y), b = s.At(x + 1, y);
        if (a == bg || b == bg || channelSum(a) < 120 || channelSum(b) < 120) continue;
        int d = 0;
        for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        if (d < 120) sum += long(d) * d;
      }
    return sum;
  };
  EXPECT_GT(Ink(phong), Ink(flat) / 2);
  EXPECT_LT(squaredSteps(phong), squaredSteps(flat) / 2);
  EXPECT_GT(phong.DistinctColours(box), flat.DistinctColours(box));
}

std::string gChosenPath;
int32_t ChooseTheFile(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosenPath;
  return 0;
}

TEST_F(RenderStylesMenu, TwoTileSurfaceFileDrawsTileTwoAtTheImageOfTileOne) {
  // A flat 5 x 5 grid on the square -1 .. 0 in x and y at z = 0, and a second
  // tile moved by (1.5, 0, 0) and turned about the z axis by a half turn.
  Choose(1514, "Torus");
  UResolution = VResolution = 5;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) (*MySurface)(i, j) = vector{-1 + (i - 1) * 0.25, -1 + (j - 1) * 0.25, 0};
  NumberOfTiles = 2;
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 3; ++b) {
      TMatrix(a, b)[1] = a == b ? 1 : 0;
      TMatrix(a, b)[2] = a == b ? (a == 3 ? 1 : -1) : 0;
    }
  TMatrix(4, 1)[2] = 1.5;
  NormalCorrectors[1] = NormalCorrectors[2] = 1;
  LookTowardsOriginFrom(0.3, -1, 8);
  const fs::path file = fs::temp_directory_path() / ("orlanvis-tiles-" + std::to_string(getpid()) + ".surf");
  {
    std::ofstream out(file);
    ASSERT_TRUE(SaveSurfaceToDisk(out));
  }
  gChosenPath = file.string();
  SetFileChooserProc(ChooseTheFile);
  Choose(kCmdFileReadSurfaceData, "Read Surface Data...");
  SetFileChooserProc(nullptr);
  fs::remove(file);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSurface, ImportedSurface);
  ASSERT_EQ(NumberOfTiles, 2);
  const gui::Snapshot pane = Pane();
  const gui::Colour bg = pane.At(2, 2);
  // The centre of tile 1 is (-0.5, -0.5, 0); its image (2, 0.5, 0) lies in
  // tile 2. Both are painted; the gap between them, at (0.25, 0, 0), is not.
  int x = 0, y = 0;
  for (const vector& p : {vector{-0.5, -0.5, 0}, vector{2, 0.5, 0}, vector{-0.9, -0.1, 0}, vector{1.6, 0.1, 0}}) {
    PixelOf(p, x, y);
    EXPECT_NE(pane.At(x, y), bg) << p.X << " " << p.Y;
  }
  PixelOf(vector{0.25, 0, 0}, x, y);
  EXPECT_EQ(pane.At(x, y), bg);
  PixelOf(vector{-0.5, 0.5, 0}, x, y);  // not tile 2 unturned
  EXPECT_EQ(pane.At(x, y), bg);
}

}  // namespace
