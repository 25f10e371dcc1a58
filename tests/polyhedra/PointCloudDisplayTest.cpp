// The point-cloud display of a surface through the real menus: the torus
// chosen from the Surfaces menu and shown with View > Point Cloud Display,
// read back as pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Projection.h"
#include "render/ObjectDispatcher.h"
#include "surfaces/ClebschLines.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/GraphPort.h"
#include "files/Animation.h"
#include "shell/AnimateMenu.h"
#include "shell/FilmStrips.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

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

// The one-step cloud of a grid surface: built from the grid whether or not
// the point-cloud style is on (and the grid made when it is not valid),
// drawn where the painted torus was, the same dots every time.
TEST_F(PointCloudDisplay, OneStepGridCloudOfTheTorusIsDottedTheSameEveryTime) {
  Choose(1514, "Torus");
  const gui::Snapshot painted = PaneBelowMenuStrip();
  const gui::Colour background = painted.At(2, 2);
  const gui::PixelBox paintedBox = painted.BoundsOfDifferent(background);
  ASSERT_FALSE(paintedBox.Empty());
  ASSERT_FALSE(WantsGridPointCloudRendering);
  SurfaceColorationOption = 2;
  SpinningWanted = true;
  CreateAndRenderGridBasedSurfacePointCloud();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_GT(CurrentNumberOfPointsInCloud, 1000);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, std::min(NumPointsInCloud, kMaxPointsInCloud));
  EXPECT_EQ(SurfaceColorationOption, 4);
  EXPECT_FALSE(SpinningWanted);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot dots = PaneBelowMenuStrip();
  const gui::PixelBox box = dots.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_NEAR(box.Left, paintedBox.Left, 6);
  EXPECT_NEAR(box.Right, paintedBox.Right, 6);
  EXPECT_NEAR(box.Top, paintedBox.Top, 6);
  EXPECT_NEAR(box.Bottom, paintedBox.Bottom, 6);
  const long ink = dots.CountDifferent(background, box);
  EXPECT_GT(ink, 1000);
  EXPECT_LT(ink, painted.CountDifferent(background, paintedBox) * 9 / 10);
  EXPECT_EQ(CountDiffering(dots, gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip)),
            0);
  // Again with the grid to be made first: the same seeded dots.
  MySurfaceIsValid = false;
  CreateAndRenderGridBasedSurfacePointCloud();
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(CountDiffering(PaneBelowMenuStrip(), dots), 0);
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

TEST_F(PointCloudDisplay, ImplicitPointCloudDisplayAgainShowsTheSameCloud) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_EQ(ImplicitSurfaceRenderStyle, 2);
  const std::int32_t n = CurrentNumberOfPointsInCloud;
  ASSERT_GT(n, 100);
  const vector first = (*ThePointCloud)[1], last = (*ThePointCloud)[n];
  const gui::Snapshot dots = PaneBelowMenuStrip();

  // The second request finds the cloud built and shows it again: the same
  // points on the ellipsoid, the same pixels.
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(CurrentNumberOfPointsInCloud, n);
  EXPECT_EQ((*ThePointCloud)[1], first);
  EXPECT_EQ((*ThePointCloud)[n], last);
  EXPECT_EQ(CountDiffering(dots, PaneBelowMenuStrip()), 0);

  // So does the fast redraw of a turned view.
  FastDrawTheSurface();
  gui::PumpEvents();
  EXPECT_EQ(CurrentNumberOfPointsInCloud, n);
  EXPECT_EQ((*ThePointCloud)[n], last);
}

TEST_F(PointCloudDisplay, ClebschLinesAreRedOverTheShadedCloud) {
  Choose(ClebschCubic_Implicit, "Clebsch Cubic");
  ASSERT_EQ(TheSurface, ClebschCubic_Implicit);
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  WantsToSee27Lines = true;
  ImplicitSurfaceRenderStyle = PatchRayRenderStyle;
  DrawSelectedObject();
  gui::PumpEvents();
  WantsToSee27Lines = false;
  ASSERT_GT(CurrentNumberOfPointsInCloud, 1000);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::Colour background = pane.At(2, 2);
  auto red = [](gui::Colour c) { return (c >> 16) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; };
  // Points along every chord, where the wheels lie too: red, because the
  // chords come after the cloud.
  int sampled = 0, onRed = 0, overWheels = 0;
  for (std::int16_t L = 1; L <= 27; ++L) {
    double t1 = 0, t2 = 0;
    if (!GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(L, t1, t2)) continue;
    for (int s = 1; s < 20; ++s) {
      const vector p = ClebschLine(L, t1 + (t2 - t1) * s / 20.0);
      if (!InFrontOfClipPlane(p)) continue;
      const Point2D c = ImagePlaneCoordOf(p);
      const int x = R(c.X), y = D(c.Y) - kStrip;
      if (x < 3 || y < 3 || x >= pane.Width() - 3 || y >= pane.Height() - 3) continue;
      ++sampled;
      bool found = false, wheels = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) found = found || red(pane.At(x + dx, y + dy));
      for (int d : {-3, 3}) wheels = wheels || (pane.At(x + d, y) != background && !red(pane.At(x + d, y)));
      onRed += found;
      overWheels += found && wheels;
    }
  }
  ASSERT_GT(sampled, 100);
  EXPECT_GT(onRed, sampled * 9 / 10);
  EXPECT_GT(overWheels, 50);
}

// Two wheels on one line of sight: whatever their order in the cloud, the
// nearer (facing the eye, light grey) covers the farther (tilted, dark grey).
TEST_F(PointCloudDisplay, NearerWheelIsDrawnOverTheFartherOne) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  const bool savedColour = WantsColorView, savedRound = WantsCircularPatches;
  WantsColorView = WantsCircularPatches = false;
  const std::int16_t savedStyle = DisplayStyle;
  const double savedHH = HH;
  DisplayStyle = 1;
  HH = 0.04;
  vector u = VectorDiffFcn(vector{0, 0, 0}, ViewPoint);
  WhenPossibleNormalize(u);
  vector w = CrossFcn(u, vector{0, 0, 1});
  WhenPossibleNormalize(w);
  const vector nearP = ScalarTimesVector(-0.3, u), farP = ScalarTimesVector(0.3, u);
  const vector nearN = ScalarTimesVector(-1.0, u), farN = LinearCombination(-0.5, std::sqrt(0.75), u, w);
  const Point2D c = ImagePlaneCoordOf(vector{0, 0, 0});
  const int x = R(c.X), y = D(c.Y) - kStrip;
  const auto nearGrey = static_cast<int>(255 * GreyOfWheel(1.0)), farGrey = static_cast<int>(255 * GreyOfWheel(0.5));
  // Alone, the farther wheel covers the same pixel in its own grey.
  InitializePointCloudStructures();
  (*ThePointCloud)[1] = farP;
  (*ThePointCloudNormals)[1] = farN;
  NumPointsInCloud = CurrentNumberOfPointsInCloud = 1;
  RenderPointCloudInRayColor();
  gui::PumpEvents();
  EXPECT_NEAR(static_cast<int>(PaneBelowMenuStrip().At(x, y) >> 16), farGrey, 3);
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst);
    InitializePointCloudStructures();
    (*ThePointCloud)[nearFirst ? 1 : 2] = nearP;
    (*ThePointCloudNormals)[nearFirst ? 1 : 2] = nearN;
    (*ThePointCloud)[nearFirst ? 2 : 1] = farP;
    (*ThePointCloudNormals)[nearFirst ? 2 : 1] = farN;
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 2;
    RenderPointCloudInRayColor();
    gui::PumpEvents();
    const gui::Snapshot pane = PaneBelowMenuStrip();
    const int seen = static_cast<int>(pane.At(x, y) >> 16);
    EXPECT_NEAR(seen, nearGrey, 3);
    EXPECT_GT(std::abs(seen - farGrey), 100);
  }
  WantsColorView = savedColour;
  WantsCircularPatches = savedRound;
  DisplayStyle = savedStyle;
  HH = savedHH;
}

std::uint64_t gNow = 0;
// 20 ms per reading: the pauses between played frames end at once.
std::uint64_t FastClock() { return gNow += 20000; }

class PointCloudMorph : public PointCloudDisplay {
 protected:
  void SetUp() override {
    PointCloudDisplay::SetUp();
    if (IsSkipped()) return;
    SetMicrosecondClockForTesting(&FastClock);
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    PointCloudDisplay::TearDown();
  }
  static gui::Snapshot Frame(int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  }
};

// A morph whose ends are the torus as it stands: every frame rebuilds the
// seeded cloud, so the frames are the same dots.
TEST_F(PointCloudMorph, TorusFramesAreTheSameSeededDots) {
  Choose(1514, "Torus");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_TRUE(WantsGridPointCloudRendering);
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  MorphingStripLength = 3;
  AA0 = AA1 = AA;
  BB0 = BB1 = BB;
  CC0 = CC1 = CC;
  DD0 = DD1 = DD;
  EE0 = EE1 = EE;
  FF0 = FF1 = FF;
  GG0 = GG1 = GG;
  HH0 = HH1 = HH;
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), 3u);
  ASSERT_NE((*MyFilmStrip)[3], nullptr);
  const gui::Snapshot first = Frame(1);
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  const long ink = first.CountDifferent(background, box);
  EXPECT_GT(ink, 1000);
  EXPECT_LT(ink, long(box.Width()) * box.Height() * 9 / 10);
  for (int i = 2; i <= 3; ++i) EXPECT_EQ(CountDiffering(first, Frame(i)), 0) << "frame " << i;
}

// In anaglyph on a dark background each eye sees its own wheels, in its own
// colour: green for the right eye, red for the left, never blue. The two
// pictures are apart, so each colour shows somewhere on its own.
TEST_F(PointCloudDisplay, AnaglyphWheelsOnDarkAreRedAndGreenPerEye) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_GT(CurrentNumberOfPointsInCloud, 1000);
  const bool savedAnaglyph = WantsAnaglyphStereo;
  const std::int16_t savedBackground = TheBackground;
  WantsAnaglyphStereo = true;
  WantsCrossEyedStereo = WantsParallelViewStereo = false;
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  RenderPointCloudInRayColor();
  gui::PumpEvents();
  const gui::Snapshot pane = PaneBelowMenuStrip();
  WantsAnaglyphStereo = savedAnaglyph;
  TheBackground = savedBackground;
  SetAppropriateForeAndBackColors(XGPort);
  const gui::Colour background = pane.At(2, 2);
  EXPECT_EQ(background & 0xFF, 0u);
  long redOnly = 0, greenOnly = 0, blue = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) {
      const gui::Colour c = pane.At(x, y);
      if (c == background) continue;
      const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
      blue += b > 40;
      redOnly += r > 60 && g < 20;
      greenOnly += g > 60 && r < 20;
    }
  EXPECT_EQ(blue, 0);
  EXPECT_GT(redOnly, 100);
  EXPECT_GT(greenOnly, 100);
}

TEST(WheelGrey, FacingAndEdgeOnValues) {
  EXPECT_NEAR(GreyOfWheel(1.0), 1.0 - 0.999 * std::sqrt(0.001), 1e-12);
  EXPECT_EQ(GreyOfWheel(0.0), 0.005);
  EXPECT_LT(GreyOfWheel(0.3), GreyOfWheel(0.7));
}

}  // namespace
