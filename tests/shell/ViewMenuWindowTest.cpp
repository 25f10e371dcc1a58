// The View menu's modes in the running program, chosen through the real menu
// items and read back from the window: the window's size through the
// side-by-side modes and back, the standard defaults leaving cross-eyed
// stereo, anaglyph on the torus and back, the background the View menu
// returns to after anaglyph, and the largest pane's window on the screen.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "PictureKeeper.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/ViewMenu.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr int32_t kTorus = 1514;
constexpr int32_t kUserImplicit = 1132;

class ViewMenuWindow : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    widthBefore_ = ScreenWidth;
    heightBefore_ = ScreenHeight;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(kCmdViewWhiteBackground, "White Background");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      SetModifierSourceForTesting(nullptr);
      SetFrameAllowanceForTesting(nullptr);
      if (WantsAnaglyphStereo || WantsAnaglyphIntoRoom || WantsCrossEyedStereo || WantsParallelViewStereo)
        Choose(kCmdViewMonocularVision, "Monocular Vision");
      Choose(kCmdViewWhiteBackground, "White Background");
      SetPaneSize(widthBefore_, heightBefore_);
      keeper_.reset();
    }
    MenuChoiceTest::TearDown();
  }

  // The pane's size as after the user resized the window to it.
  static void SetPaneSize(int32_t width, int32_t height) {
    XGraphicsWindow->SetWindowSize(static_cast<int16_t>(width), static_cast<int16_t>(height + 20));
    gui::PumpEvents();
  }
  // The size GTK+ gave the window's content (graphics pane and toolbar).
  static void ContentSize(int& width, int& height) {
    gui::DrawableSize(gui::GraphicsWindowDrawable(), width, height);
    ASSERT_NE(XGraphicsWindow->fxContentArea, nullptr);
    const GtkAllocation& a = XGraphicsWindow->fxContentArea->allocation;
    EXPECT_EQ(a.width, width);
    EXPECT_EQ(a.height, height);
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
      for (int x = 0; x < std::min(a.Width(), b.Width()); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }

  int32_t widthBefore_ = 0, heightBefore_ = 0;

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

// Each mode on and off again from three pane sizes: the window follows the
// pane, and leaving the mode gives back exactly the size from before. The
// widest pane would be wider than the screen in either mode: it is capped
// to the screen (less 40, as any resized window), with the centre and the
// half-image shift taken from the width used.
TEST_F(ViewMenuWindow, SideBySideSizesRoundTrip) {
  Choose(kTorus, "Torus");
  // At a quarter of its scale the torus is painted over a sixteenth of the
  // pixels on each of the many switches; the modes scale it from there.
  SetScaling(CurrentScaleFactor / 4);
  const double scale = CurrentScaleFactor;
  const int32_t capWidth = Max_ScreenWidth - 40;
  ASSERT_EQ(capWidth, 1860);  // the test server's 1920-pixel screen
  struct Mode {
    int32_t id;
    const char* label;
    double f;
  } const modes[] = {{kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", kCrossEyedFactor},
                     {kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", kParallelViewFactor}};
  struct Case {
    int32_t width, height;
    int32_t crossWidth, crossHeight;        // in cross-eyed stereo
    int32_t parallelWidth, parallelHeight;  // in parallel view
  } const cases[] = {
      {960, 600, 1248, 390, 1056, 330},
      {1200, 700, 1560, 455, 1320, 385},
      {1700, 600, capWidth, 390, capWidth, 330},  // 2210 and 1870 wide by the factors
  };
  for (const Case& c : cases) {
    SetPaneSize(c.width, c.height);
    ASSERT_EQ(ScreenWidth, c.width);
    ASSERT_EQ(ScreenHeight, c.height);
    for (const Mode& m : modes) {
      SCOPED_TRACE(std::string(m.label) + " from " + std::to_string(c.width) + " x " + std::to_string(c.height));
      const bool parallel = m.id == kCmdViewParallelViewStereoVision;
      const int32_t w = parallel ? c.parallelWidth : c.crossWidth;
      const int32_t h = parallel ? c.parallelHeight : c.crossHeight;
      Choose(m.id, m.label);
      EXPECT_EQ(ScreenWidth, w);
      EXPECT_EQ(ScreenHeight, h);
      EXPECT_EQ(OX, w / 2);
      EXPECT_EQ(OY, h / 2);
      EXPECT_EQ(parallel ? ParallelViewStereoTranslation : CrossEyedStereoTranslation, w / 4);
      if (parallel) { EXPECT_EQ(ParallelStereoImageSeparationAdjustment, MyRound(w * 0.1)); }
      EXPECT_DOUBLE_EQ(CurrentScaleFactor, scale * m.f);
      int cw = 0, ch = 0;
      ContentSize(cw, ch);
      EXPECT_EQ(cw, w);
      EXPECT_EQ(ch, h + 20);
      // Both half images inside the window.
      const gui::Snapshot pair = Pane();
      EXPECT_GT(pair.CountDifferent(gui::kWhite, {0, 0, w / 2, h}), 1000);
      EXPECT_GT(pair.CountDifferent(gui::kWhite, {w / 2, 0, w, h}), 1000);

      Choose(kCmdViewMonocularVision, "Monocular Vision");
      EXPECT_EQ(ScreenWidth, c.width);
      EXPECT_EQ(ScreenHeight, c.height);
      EXPECT_NEAR(CurrentScaleFactor, scale, 1e-12);
      ContentSize(cw, ch);
      EXPECT_EQ(cw, c.width);
      EXPECT_EQ(ch, c.height + 20);
    }
  }

  // From cross-eyed straight into parallel view on the capped pane, and back.
  Choose(kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision");
  Choose(kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision");
  EXPECT_EQ(ScreenWidth, capWidth);
  EXPECT_EQ(ScreenHeight, 330);
  Choose(kCmdViewMonocularVision, "Monocular Vision");
  EXPECT_EQ(ScreenWidth, 1700);
  EXPECT_EQ(ScreenHeight, 600);
}

// The largest pane the program makes (the screen less 40 each way, as a
// resized window or a side-by-side mode is capped): the whole window (menu
// bar, pane and toolbar strip) shows on the 1920 x 1080 screen, with room
// above it for a title bar.
// The toolbar strip's pixels read from the screen are the window's own.
TEST_F(ViewMenuWindow, TheLargestPanesWindowStaysOnTheScreen) {
  Choose(kTorus, "Torus");
  SetPaneSize(Max_ScreenWidth - 40, Max_ScreenHeight - 40);
  EXPECT_EQ(ScreenWidth, Max_ScreenWidth - 40);
  EXPECT_EQ(ScreenHeight, Max_ScreenHeight - 40);
  GdkScreen* screen = gdk_screen_get_default();
  const int screenWidth = gdk_screen_get_width(screen), screenHeight = gdk_screen_get_height(screen);
  ASSERT_EQ(screenHeight, 1080);
  GdkWindow* window = XGraphicsWindow->fxWindowRef->window;
  GdkRectangle frame;
  gdk_window_get_frame_extents(window, &frame);
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.x + frame.width, screenWidth);
  EXPECT_GE(frame.y, 24) << "no room for a title bar above the window";
  EXPECT_LE(frame.y + frame.height, screenHeight);
  int contentX = 0, contentY = 0;
  gdk_window_get_origin(GDK_WINDOW(gui::GraphicsWindowDrawable()), &contentX, &contentY);
  const int toolbarTop = XGraphicsWindow->poGOffsY + ScreenHeight;
  EXPECT_LE(contentY + toolbarTop + 20, screenHeight);
  const int rows = std::max(0, std::min(20, screenHeight - (contentY + toolbarTop)));
  ASSERT_GT(rows, 0) << "the toolbar strip is below the screen";
  const gui::Snapshot own = gui::Grab(gui::GraphicsWindowDrawable(), 0, toolbarTop, 400, rows);
  const gui::Snapshot seen =
      gui::Grab(GDK_DRAWABLE(gdk_get_default_root_window()), contentX, contentY + toolbarTop, 400, rows);
  EXPECT_EQ(Differing(own, seen), 0);
}

// The same window framed by a window manager (the test's X server has none,
// so the frame stands in): a title bar and bottom edge 28 pixels high, side
// edges 4 pixels wide. A window placed lower, and further right, than its
// frame leaves room for moves up and left until all of the frame shows.
TEST_F(ViewMenuWindow, TheLargestPanesWindowFitsTheScreenWithItsFrame) {
  constexpr int kFrameHeight = 28, kFrameWidth = 8;
  GtkWindow* top = GTK_WINDOW(XGraphicsWindow->fxWindowRef);
  int x0 = 0, y0 = 0;
  gtk_window_get_position(top, &x0, &y0);
  Choose(kTorus, "Torus");
  GdkScreen* screen = gdk_screen_get_default();
  // Without its frame the widest window would end at the screen's edge.
  XGraphicsWindow->MoveWindowTo(static_cast<int16_t>(gdk_screen_get_width(screen) - (Max_ScreenWidth - 40)), 40);
  gui::PumpEvents();
  SetFrameAllowanceForTesting([] { return Point{kFrameHeight, kFrameWidth}; });
  SetPaneSize(Max_ScreenWidth - 40, Max_ScreenHeight - 40);
  SetFrameAllowanceForTesting(nullptr);
  GdkRectangle window;
  gdk_window_get_frame_extents(XGraphicsWindow->fxWindowRef->window, &window);
  EXPECT_EQ(ScreenHeight, Max_ScreenHeight - 40);
  EXPECT_GE(window.x, 0);
  EXPECT_GE(window.y, 0);
  EXPECT_LE(window.x + window.width + kFrameWidth, gdk_screen_get_width(screen));
  EXPECT_LE(window.y + window.height + kFrameHeight, gdk_screen_get_height(screen))
      << "the frame's bottom edge is below the screen";
  XGraphicsWindow->MoveWindowTo(static_cast<int16_t>(x0), static_cast<int16_t>(y0));
  gui::PumpEvents();
}

// With Ctrl held in a plane category a resized window takes its size from the
// plane ranges; the side-by-side sizes are the modes' own all the same.
TEST_F(ViewMenuWindow, CtrlHeldInAPlaneCategoryKeepsTheModesSizes) {
  SetPaneSize(960, 600);
  const int16_t category = TheCategory;
  TheCategory = PlaneCurveCategory;
  AnObjectExists = false;
  Graphic_Scale = 20;  // the ranges 11 x 6.5 would give 220 x 130
  SetModifierSourceForTesting([] { return std::uint32_t(kMBCommandModifier); });
  DoViewMenu2(kCmdViewCrossEyedStereoVision, Str255());
  EXPECT_EQ(ScreenWidth, 1248);
  EXPECT_EQ(ScreenHeight, 390);
  EXPECT_EQ(CrossEyedStereoTranslation, 312);
  DoViewMenu2(kCmdViewMonocularVision, Str255());
  EXPECT_EQ(ScreenWidth, 960);
  EXPECT_EQ(ScreenHeight, 600);
  SetModifierSourceForTesting(nullptr);
  gui::PumpEvents();
  int cw = 0, ch = 0;
  ContentSize(cw, ch);
  EXPECT_EQ(cw, 960);
  EXPECT_EQ(ch, 620);
  TheCategory = category;
}

// A surface chosen in cross-eyed stereo starts from the standard defaults,
// which leave the mode: the window is its old size again, the toolbar inside
// it, and the torus drawn whole as in the monocular picture.
TEST_F(ViewMenuWindow, StandardDefaultsLeavingCrossEyedResizeTheWindow) {
  SetPaneSize(960, 600);
  Choose(kTorus, "Torus");
  const gui::Snapshot monocular = Pane();
  const gui::PixelBox torus = monocular.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(torus.Empty());
  ASSERT_GT(torus.Bottom, 300);  // ink on the pane's lower half

  Choose(kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision");
  ASSERT_EQ(ScreenHeight, 390);
  Choose(kTorus, "Torus");
  EXPECT_FALSE(WantsCrossEyedStereo);
  EXPECT_EQ(ScreenWidth, 960);
  EXPECT_EQ(ScreenHeight, 600);
  int cw = 0, ch = 0;
  ContentSize(cw, ch);
  EXPECT_EQ(cw, 960);
  EXPECT_EQ(ch, 620);
  // The toolbar's strip below the pane shows its buttons.
  const gui::Snapshot toolbar = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 600, 950, 20);
  EXPECT_GT(toolbar.DistinctColours(), 1);
  EXPECT_GT(toolbar.CountDifferent(gui::kWhite, {0, 0, toolbar.Width(), toolbar.Height()}), 50);
  // The torus as before, down to its lowest row.
  const gui::Snapshot again = Pane();
  const gui::PixelBox box = again.BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Top, torus.Top);
  EXPECT_EQ(box.Bottom, torus.Bottom);
  EXPECT_EQ(box.Left, torus.Left);
  EXPECT_EQ(box.Right, torus.Right);
  EXPECT_EQ(Differing(monocular, again), 0);
}

// An object chosen in a side-by-side mode from its menu: the standard
// defaults end the mode, the window grows back to the pane of before, and
// the object is drawn. The whole pane shows it, the rows the window got back
// included, as the object chosen in the monocular view shows it.
struct SideBySideThenNext {
  const char* name;
  std::int32_t categoryItem;
  const char* category;
  std::int32_t first;
  const char* firstLabel;
  std::int32_t mode;
  const char* modeLabel;
  std::int32_t next;
  const char* nextLabel;
};

void PrintTo(const SideBySideThenNext& c, std::ostream* os) { *os << c.name; }

class SideBySideThenTheNextObject : public ViewMenuWindow,
                                    public ::testing::WithParamInterface<SideBySideThenNext> {
 protected:
  // Chosen as a click would, with an Escape that stops an orbit drawn until
  // stopped after its first frame.
  static void ChooseStopped(std::int32_t id, const char* label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
  }
};

TEST_P(SideBySideThenTheNextObject, TheNextObjectFillsTheWholePane) {
  const SideBySideThenNext& c = GetParam();
  SetPaneSize(800, 600);
  ChooseStopped(c.categoryItem, c.category);
  ChooseStopped(c.next, c.nextLabel);
  const gui::Snapshot monocular = Pane();

  ChooseStopped(c.categoryItem, c.category);
  ChooseStopped(c.first, c.firstLabel);
  ChooseStopped(c.mode, c.modeLabel);
  ASSERT_LT(ScreenHeight, 600);
  const int rowsInTheMode = ScreenHeight;
  ChooseStopped(c.next, c.nextLabel);
  ASSERT_EQ(ScreenWidth, 800);
  ASSERT_EQ(ScreenHeight, 600);
  const gui::Snapshot after = Pane();
  // The rows the window got back show the object's background at both
  // corners, not the window's unpainted grey.
  const gui::Colour background = after.At(2, 2);
  EXPECT_EQ(after.At(2, 597), background) << c.name << ": the pane's lower left corner";
  EXPECT_EQ(after.At(797, 597), background) << c.name << ": the pane's lower right corner";
  EXPECT_EQ(after.At(400, rowsInTheMode + 5), monocular.At(400, rowsInTheMode + 5))
      << c.name << ": the first rows the window got back";
  EXPECT_EQ(Differing(monocular, after), 0) << c.name << ": pixels unlike the object chosen in the monocular view";
}

INSTANTIATE_TEST_SUITE_P(
    SpaceCurvesAndEquations, SideBySideThenTheNextObject,
    ::testing::Values(
        SideBySideThenNext{"TorusKnotAfterTheHelixCrossEyed", kCmdCategorySpaceCurves, "Space Curves", Helix, "Helix",
                           kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", TorusKnot, "Torus Knot"},
        SideBySideThenNext{"TorusKnotAfterTheHelixInParallelView", kCmdCategorySpaceCurves, "Space Curves", Helix,
                           "Helix", kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", TorusKnot,
                           "Torus Knot"},
        SideBySideThenNext{"LorenzAfterTheLinearEquationCrossEyed", kCmdODE3D_1stOrder, "ODE(3D) 1st Order",
                           Linear3D, "Linear", kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", Lorenz,
                           "Lorenz"}),
    [](const ::testing::TestParamInfo<SideBySideThenNext>& info) { return std::string(info.param.name); });

// Anaglyph on the torus: black background, the two eyes' pictures in red and
// in green-blue; monocular vision gives the painted torus back on white.
TEST_F(ViewMenuWindow, AnaglyphTorusAndBack) {
  SetPaneSize(960, 600);
  Choose(kTorus, "Torus");
  const gui::Snapshot painted = Pane();
  Choose(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision");
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_FALSE(WantsColorView);
  const gui::Snapshot anaglyph = Pane();
  EXPECT_EQ(anaglyph.At(2, ScreenHeight - 3), gui::kBlack);
  long red = 0, cyan = 0;
  for (int y = 0; y < anaglyph.Height(); ++y)
    for (int x = 0; x < anaglyph.Width(); ++x) {
      const gui::Colour c = anaglyph.At(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      if (r > 60 && g < r / 3 && b < r / 3) ++red;           // the red fringe
      if (std::max(g, b) > 60 && r < std::max(g, b) / 3) ++cyan;  // the green-blue fringe
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(cyan, 100);

  Choose(kCmdViewMonocularVision, "Monocular Vision");
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, 0);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(Differing(painted, Pane()), 0);
}

// The user implicit surface keeps a black background of its own in the
// program-wide saved pair and turns anaglyph on; leaving anaglyph, the View
// menu goes back to the white background the user chose in it.
TEST_F(ViewMenuWindow, MonocularAfterTheUserImplicitSurfaceKeepsTheViewMenusBackground) {
  SetPaneSize(960, 600);
  Choose(kTorus, "Torus");
  Choose(kCmdViewWhiteBackground, "White Background");
  Choose(kUserImplicit, "User Defined (Implicit)...");
  ASSERT_TRUE(WantsAnaglyphStereo);
  ASSERT_EQ(SavedBackground, 1);
  Choose(kCmdViewMonocularVision, "Monocular Vision");
  EXPECT_EQ(TheBackground, 0);
  const gui::Snapshot pane = Pane();
  EXPECT_EQ(pane.At(2, 2), gui::kWhite);
  EXPECT_EQ(pane.At(ScreenWidth - 3, ScreenHeight - 3), gui::kWhite);
  Choose(kTorus, "Torus");
}

}  // namespace
