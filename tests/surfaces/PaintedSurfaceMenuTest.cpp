// Surfaces chosen through the program's real GTK+ menu items are drawn
// painted: shaded patches inside the graphics pane, background around them,
// the window titled with the surface's name, the same picture on every choice.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/MenuBar.h"
#include "toolbox/Windows.h"

namespace {

class PaintedSurfaceMenu : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (!IsSkipped() && widthBefore_ > 0) SetPaneSize(widthBefore_, heightBefore_);
    MenuChoiceTest::TearDown();
  }

  // The pane as after the user resized the window to width x height; the
  // size from before comes back after the test.
  void SetPaneSize(int32_t width, int32_t height) {
    if (widthBefore_ == 0) {
      widthBefore_ = ScreenWidth;
      heightBefore_ = ScreenHeight;
    }
    XGraphicsWindow->SetWindowSize(static_cast<int16_t>(width), static_cast<int16_t>(height + 20));
    gui::PumpEvents();
    ASSERT_EQ(ScreenWidth, width);
    ASSERT_EQ(ScreenHeight, height);
  }

  // The graphics pane below the strip that the menu bar may cover.
  static gui::Snapshot Pane() {
    constexpr int kStrip = 32;
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }

 private:
  int32_t widthBefore_ = 0, heightBefore_ = 0;
};

struct SurfaceCase {
  int32_t id;
  const char* label;
};

TEST_F(PaintedSurfaceMenu, SurfacesArePaintedWithManyShadesAndTheSamePictureTwice) {
  // A smaller pane: the scale follows it, so each picture paints fewer pixels.
  SetPaneSize(480, 300);
  Choose(kCmdCategorySurfaces, "Surfaces");
  for (const SurfaceCase& c : {SurfaceCase{1514, "Torus"}, SurfaceCase{1504, "Hyperboloid-1 sheet"}}) {
    SCOPED_TRACE(c.label);
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.label);
    const gui::Snapshot first = Pane();
    const gui::Colour background = first.At(2, 2);
    EXPECT_EQ(first.At(first.Width() - 3, first.Height() - 3), background);
    const gui::PixelBox box = first.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    // A painted area, not a line drawing: most of the central part is ink.
    EXPECT_GT(box.Width(), first.Width() / 8);
    EXPECT_GT(box.Height(), first.Height() / 8);
    EXPECT_GT(first.CountDifferent(background, box), long(box.Width()) * box.Height() / 4);
    // Lit, not flat: many distinct shades.
    EXPECT_GT(first.DistinctColours(box), 100);
    // The same choice again gives the same pixels.
    Choose(c.id, c.label);
    const gui::Snapshot second = Pane();
    ASSERT_EQ(second.Width(), first.Width());
    long differing = 0;
    for (int y = 0; y < first.Height(); ++y)
      for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) != second.At(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// Every quadric and classical surface of the first group of the Surfaces menu
// that its defaults leave in the patch style is painted: a lit area of many
// shades inside the pane, under the surface's own title, without a message.
TEST_F(PaintedSurfaceMenu, EveryPaintedQuadricAndClassicalSurfaceDrawsALitPicture) {
  // A small pane: the scale follows the pane, so each surface is painted
  // over a ninth of the pixels of the usual 971 x 600.
  SetPaneSize(320, 200);
  Choose(kCmdCategorySurfaces, "Surfaces");
  struct LitCase {
    int32_t id;
    const char* label;
    int minShades;
  };
  // The norm-one surface of its default parameter is an octahedron: one
  // shade per flat face. The others are curved: many shades.
  const LitCase cases[] = {
      {1504, "Hyperboloid-1 sheet", 50}, {1505, "Hyperboloid-2 sheet", 50}, {1506, "Hyperbolic Paraboloid", 50},
      {1507, "Monkey-Saddle", 50},       {1508, "Lissajous Surface", 50},   {1509, "Whitney Umbrella", 50},
      {1510, "Right Conoid", 50},        {1511, "Snail Shell Surface", 50}, {1512, "Norm One Family", 6},
      {1547, "Projected Sphere", 50},
  };
  for (const LitCase& c : cases) {
    SCOPED_TRACE(c.label);
    Messages().clear();
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_EQ(DisplayStyle, PatchStyle);
    EXPECT_FALSE(WantsGridPointCloudRendering);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.label);
    const gui::Snapshot pane = Pane();
    const gui::Colour background = pane.At(2, 2);
    const gui::PixelBox box = pane.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    const long area = long(pane.Width()) * pane.Height();
    EXPECT_GT(pane.CountDifferent(background, box), area / 100);
    EXPECT_GT(pane.DistinctColours(box), c.minShades);
  }
}

// The other items of that group start in a style of their own (the
// plane-and-cone view, the anaglyph point cloud of the paraboloid, the
// wireframe ellipsoid, the constant width surface in patches). Choosing them
// runs their defaults completely: the surface, its title and its style are
// set, nothing is told, and a painted surface chosen next is drawn as usual.
TEST_F(PaintedSurfaceMenu, ItemsInOtherStylesSetTheirStateAndLeaveTheProgramDrawing) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  struct StyleCase {
    int32_t id;
    const char* label;
    int16_t style;
    bool pointCloud;
  };
  const StyleCase cases[] = {
      {1501, "Planes, Cones, and Spheres!", WireframeStyle, false},
      {1502, "Paraboloid", WireframeStyle, true},
      {1503, "Ellipsoid", WireframeStyle, false},
      {1545, "Constant Width Surfaces", PatchStyle, false},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.label);
    Messages().clear();
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_EQ(DisplayStyle, c.style);
    EXPECT_EQ(WantsGridPointCloudRendering, c.pointCloud);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.label);
  }
  Choose(1514, "Torus");
  const gui::Snapshot pane = Pane();
  EXPECT_GT(pane.DistinctColours(pane.BoundsOfDifferent(pane.At(2, 2))), 100);
}

}  // namespace
