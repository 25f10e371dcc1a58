// The point-cloud display of a surface through the real menus: the torus
// chosen from the Surfaces menu and shown with View > Point Cloud Display,
// read back as pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/PointClouds.h"
#include "render/Projection.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/GraphPort.h"

namespace {

constexpr int kStrip = 32;  // the top strip the menu bar may cover

class PointCloudDisplay : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    if (!IsSkipped() && WantsGridPointCloudRendering) Choose(kCmdViewPatchDisplay, "Patch Display");
    MenuChoiceTest::TearDown();
  }
};

TEST_F(PointCloudDisplay, TorusBecomesDotsOnTheBackgroundTheSameTwice) {
  Choose(1514, "Torus");
  const gui::Snapshot painted = PaneBelowMenuStrip();
  const gui::Colour background = painted.At(2, 2);
  const gui::PixelBox paintedBox = painted.BoundsOfDifferent(background);
  ASSERT_FALSE(paintedBox.Empty());
  const long paintedInk = painted.CountDifferent(background, paintedBox);

  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(WantsGridPointCloudRendering);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, std::min(NumPointsInCloud, kMaxPointsInCloud));
  const gui::Snapshot dots = PaneBelowMenuStrip();
  EXPECT_EQ(dots.At(2, 2), background);
  const gui::PixelBox box = dots.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  // The dots fill the torus's place on the screen, and only that.
  EXPECT_NEAR(box.Left, paintedBox.Left, 6);
  EXPECT_NEAR(box.Right, paintedBox.Right, 6);
  EXPECT_NEAR(box.Top, paintedBox.Top, 6);
  EXPECT_NEAR(box.Bottom, paintedBox.Bottom, 6);
  // Separate dots: inked, but with background between them.
  const long ink = dots.CountDifferent(background, box);
  EXPECT_GT(ink, 1000);
  EXPECT_LT(ink, paintedInk * 9 / 10);
  // Every stored point in view lands on an inked pixel.
  int checked = 0;
  for (std::int32_t k = 1; k <= CurrentNumberOfPointsInCloud; k += 97) {
    const vector& p = (*ThePointCloud)[k];
    if (!InFrontOfClipPlane(p)) continue;
    const Point2D c = ImagePlaneCoordOf(p);
    const int x = R(c.X), y = D(c.Y) - kStrip;
    if (x < 1 || y < 1 || x >= dots.Width() - 1 || y >= dots.Height() - 1) continue;
    bool inked = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) inked = inked || dots.At(x + dx, y + dy) != background;
    EXPECT_TRUE(inked) << "point " << k << " at " << x << "," << y;
    ++checked;
  }
  EXPECT_GT(checked, 20);

  // The same request again gives the same seeded dots.
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  EXPECT_EQ(CountDiffering(dots, PaneBelowMenuStrip()), 0);
}

TEST_F(PointCloudDisplay, ImplicitEllipsoidInPointCloudStyleIsDottedTheSameTwice) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  ASSERT_EQ(TheSurface, Ellipsoid_Implicit);
  const gui::Snapshot traced = PaneBelowMenuStrip();
  const gui::Colour background = traced.At(2, 2);
  const gui::PixelBox tracedBox = traced.BoundsOfDifferent(background);
  ASSERT_FALSE(tracedBox.Empty());

  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ImplicitSurfaceRenderStyle, 2);
  ASSERT_GT(CurrentNumberOfPointsInCloud, 100);
  EXPECT_EQ(NumberOfSampledLines, MyRound(GG));
  // Every point lies on the ellipsoid.
  for (std::int32_t k = 1; k <= CurrentNumberOfPointsInCloud; k += 11) {
    const vector& p = (*ThePointCloud)[k];
    ASSERT_NEAR(p.X * p.X / (AA * AA) + p.Y * p.Y / (BB * BB) + p.Z * p.Z / (CC * CC), 1.0, 1e-6) << k;
  }
  const gui::Snapshot dots = PaneBelowMenuStrip();
  const gui::Colour dotsBackground = dots.At(2, 2);
  const gui::PixelBox box = dots.BoundsOfDifferent(dotsBackground);
  ASSERT_FALSE(box.Empty());
  // Dots inside the ellipsoid's outline, background between them.
  EXPECT_GE(box.Left, tracedBox.Left - 6);
  EXPECT_LE(box.Right, tracedBox.Right + 6);
  EXPECT_GE(box.Top, tracedBox.Top - 6);
  EXPECT_LE(box.Bottom, tracedBox.Bottom + 6);
  const long ink = dots.CountDifferent(dotsBackground, box);
  EXPECT_GT(ink, 100);
  EXPECT_LT(ink, long(box.Width()) * box.Height() * 9 / 10);

  // Seeded lines: building and drawing again gives the same picture.
  CreateAndRenderImplicitSurfacePointCloud();
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(dots, PaneBelowMenuStrip()), 0);
}

TEST_F(PointCloudDisplay, EllipsoidInRayColouredWheelsIsShadedAndSolid) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  const gui::Snapshot dots = PaneBelowMenuStrip();
  const gui::Colour background = dots.At(2, 2);
  const long dotInk = dots.CountDifferent(background, {0, 0, dots.Width(), dots.Height()});
  const std::int16_t savedStyle = ImplicitSurfaceRenderStyle;
  ImplicitSurfaceRenderStyle = PatchRayRenderStyle;
  DrawSelectedObject();
  gui::PumpEvents();
  ImplicitSurfaceRenderStyle = savedStyle;
  const gui::Snapshot wheels = PaneBelowMenuStrip();
  const gui::PixelBox box = wheels.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  // Wheels close the surface: far more ink than the dots, in many shades.
  EXPECT_GT(wheels.CountDifferent(background, box), 2 * dotInk);
  EXPECT_GT(wheels.DistinctColours(box), 10);
}

TEST(WheelGrey, FacingAndEdgeOnValues) {
  EXPECT_NEAR(GreyOfWheel(1.0), 1.0 - 0.999 * std::sqrt(0.001), 1e-12);
  EXPECT_EQ(GreyOfWheel(0.0), 0.005);
  EXPECT_LT(GreyOfWheel(0.3), GreyOfWheel(0.7));
}

}  // namespace
