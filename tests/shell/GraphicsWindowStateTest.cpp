// The graphics window's reactions on the running program: the pointer shape
// by category, object and modifiers; the plane categories' origin after a
// re-layout; the counting bar graph drawn above the pane's bottom; the
// window a side-by-side mode gives back after a resize in the mode.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"

namespace {

std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

class GraphicsWindowState : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    saved_ = {TheCategory, ThePlaneCurve, TheFractal, TheConformalMap, TheMotionMode};
    savedExists_ = AnObjectExists;
    SetModifierSourceForTesting(&FakeModifiers);
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    SetModifierSourceForTesting(nullptr);
    TheCategory = saved_[0];
    ThePlaneCurve = saved_[1];
    TheFractal = saved_[2];
    TheConformalMap = saved_[3];
    TheMotionMode = saved_[4];
    AnObjectExists = savedExists_;
    RearrangePanesInChangedWindow();
    XGraphicsWindow->XInitCursor();
  }
  std::array<std::int16_t, 5> saved_{};
  bool savedExists_ = false;
};

TEST_F(GraphicsWindowState, CursorInTheContent) {
  constexpr std::uint32_t kCmd = kMBCommandModifier, kOpt = kMBOptionModifier;
  struct Case {
    bool exists;
    std::int16_t category, motion, planeCurve;
    std::uint32_t modifiers;
    std::int32_t cursor;
  };
  // The motion mode the last drag took (3 dolly, 2 translate) does not
  // choose the cursor of the pane at rest.
  const Case cases[] = {
      {false, 2403, 0, 0, 0, rMBArrowCursor},     {true, 2409, 0, 0, 0, rMBArrowCursor},
      {true, 38, 3, 0, 0, rMBArrowCursor},        {true, 2403, 3, 0, 0, 50},
      {true, 2405, 2, 0, 0, 50},                  {true, 2401, 3, 2502, 0, 52},
      {true, 2401, 2, 0, 0, 52},                  {true, 2402, 0, 0, 0, 50},
      {true, 2405, 0, 0, kCmd, 50},               {true, 2401, 0, 2506, 0, rMBArrowCursor},
      {true, 2401, 0, 2502, kCmd, 34},            {true, 2401, 0, 2502, 0, 52},
      {true, 2404, 0, 0, kCmd | kOpt, rMBArrowCursor}, {true, 2404, 0, 0, kCmd, 34},
      {true, 2404, 0, 0, kOpt, 52},
  };
  for (const Case& c : cases) {
    AnObjectExists = c.exists;
    TheCategory = c.category;
    TheMotionMode = c.motion;
    ThePlaneCurve = c.planeCurve;
    gModifiers = c.modifiers;
    XGraphicsWindow->XSetCursor(rMBWatchCursor);
    XGraphicsWindow->AdjustInContentCursor();
    EXPECT_EQ(XGraphicsWindow->fxCursor.fwCursorID, c.cursor)
        << c.category << " motion " << c.motion << " curve " << c.planeCurve << " modifiers " << c.modifiers;
  }
}

TEST_F(GraphicsWindowState, PlaneCategoriesRecentreTheirOriginAfterARelayout) {
  struct Case {
    std::int16_t category, planeCurve, fractal, conformalMap;
    std::int32_t ox, oy;
  };
  const std::int32_t w = ScreenWidth, h = ScreenHeight;
  const Case cases[] = {
      {2401, 2502, 0, 0, w / 2, h / 2},      {2401, 2509, 0, 0, w / 6, h / 2},
      {2409, 0, 4807, 0, w / 4, h / 2},      {2404, 0, 0, 2916, w / 2, (2 * h) / 3},
      {2404, 2509, 4807, 0, w / 6, h / 2},  // the object tests read every object global
      // The Feigenbaum trees are drawn about the pane's middle, whatever
      // other objects' globals say.
      {2409, 0, 4809, 0, w / 2, h / 2},     {2409, 2509, 4810, 2916, w / 2, h / 2},
  };
  for (const Case& c : cases) {
    TheCategory = c.category;
    ThePlaneCurve = c.planeCurve;
    TheFractal = c.fractal;
    TheConformalMap = c.conformalMap;
    OX = OY = 1;
    RearrangePanesInChangedWindow();
    EXPECT_EQ(OX, c.ox) << c.category;
    EXPECT_EQ(OY, c.oy) << c.category;
    EXPECT_EQ(ScreenWidth, w);
    EXPECT_EQ(ScreenHeight, h);
    EXPECT_TRUE(UpdateGWorldExists && OffscreenGW1_Exists);
  }
  // The other fractals beyond 4807 keep the origin of their ranges.
  TheCategory = 2409;
  TheFractal = 4808;
  ThePlaneCurve = 0;
  OX = OY = 1;
  RearrangePanesInChangedWindow();
  EXPECT_NE(OX, w / 2);
}

TEST_F(GraphicsWindowState, CountingBarsRiseFromThePaneBottom) {
  static CountingArray counts;
  for (int i = 1; i <= 5; ++i) counts[i] = 10 * i;
  SetGWorldOnScreenWorld();
  XGraphicsWindow->XEraseRect(GraphicsScreen);
  XGraphicsWindow->XSetForeColor(kRGBBlack);
  XGraphicsWindow->XSetPenSize(1, 1);
  GraphCountingArray(&counts, 100, 5);
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable(), 0, ScreenHeight - 10, 200, 10);
  for (int i = 1; i <= 5; ++i) {
    const int row = 10 - i;  // i pixels above the bottom of the pane
    EXPECT_EQ(s.At(100, row), gui::kBlack) << i;
    EXPECT_EQ(s.At(100 + 10 * i - 1, row), gui::kBlack) << i;
    EXPECT_EQ(s.At(100 + 10 * i + 1, row), gui::kWhite) << i;
    EXPECT_EQ(s.At(99, row), gui::kWhite) << i;
  }
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, 200, 4}), 0) << "nothing above the fifth row";
  CopyScreenToUpdateBits();
}

// The window in a side-by-side mode resized by the user, then the mode left
// by Monocular Vision or by the next object's choice: the pane out of the
// mode is the resized one over the mode's factors, capped to the screen as
// any resized window is, so that the whole window (menu bar, pane, toolbar)
// stays on the screen and the size a save writes is the one an open gives
// back.
class SideBySideResized : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    widthBefore_ = ScreenWidth;
    heightBefore_ = ScreenHeight;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      if (WantsCrossEyedStereo || WantsParallelViewStereo) Choose(kCmdViewMonocularVision, "Monocular Vision");
      SetPaneSize(widthBefore_, heightBefore_);
    }
    MenuChoiceTest::TearDown();
  }
  // The pane's size as after the user resized the window to it.
  static void SetPaneSize(std::int32_t width, std::int32_t height) {
    XGraphicsWindow->SetWindowSize(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height + 20));
    gui::PumpEvents();
  }
  std::int32_t widthBefore_ = 0, heightBefore_ = 0;
};

TEST_F(SideBySideResized, LeavingTheModeKeepsTheWindowOnTheScreen) {
  constexpr std::int32_t kTorus = 1514;
  // The tallest pane the program makes on the test server's screen.
  const std::int32_t tallest = Max_ScreenHeight - 40;
  ASSERT_LT(tallest, 1077);
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* modeLabel;
    std::int32_t width, height;  // the pane resized to in the mode
    std::int32_t leave;          // Monocular Vision, or the torus chosen again
    std::int32_t outWidth, outHeight;
  } const cases[] = {
      // 600 / 0.55 = 1091 and 700 / 0.65 = 1077 rows: capped.
      {"parallel view, monocular", kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", 960, 600,
       kCmdViewMonocularVision, 873, tallest},
      {"parallel view, the next object", kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", 960, 600,
       kTorus, 873, tallest},
      {"cross-eyed, monocular", kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", 960, 700,
       kCmdViewMonocularVision, 738, tallest},
      {"cross-eyed, the next object", kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", 960, 700, kTorus,
       738, tallest},
      // 500 / 0.55 = 909 rows fit.
      {"parallel view, a pane that fits", kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", 960, 500,
       kCmdViewMonocularVision, 873, 909},
  };
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_EQ(gdk_screen_get_height(screen), 1080);
  // Each row starts from the torus at a quarter of its scale: it is painted
  // over few pixels at each of the many redraws.
  Choose(kTorus, "Torus");
  SetScaling(CurrentScaleFactor / 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.mode, c.modeLabel);
    SetPaneSize(c.width, c.height);
    ASSERT_EQ(ScreenWidth, c.width);
    ASSERT_EQ(ScreenHeight, c.height);
    ASSERT_TRUE(WantsCrossEyedStereo || WantsParallelViewStereo);
    if (c.leave == kTorus) {
      Choose(kTorus, "Torus");
      SetScaling(CurrentScaleFactor / 4);
    } else {
      Choose(kCmdViewMonocularVision, "Monocular Vision");
    }
    EXPECT_FALSE(WantsCrossEyedStereo || WantsParallelViewStereo);
    EXPECT_EQ(ScreenWidth, c.outWidth);
    EXPECT_EQ(ScreenHeight, c.outHeight);
    // The window's content as the toolkit laid it out: the pane and the
    // toolbar strip below it, all of the window on the screen.
    int width = 0, height = 0;
    gui::DrawableSize(gui::GraphicsWindowDrawable(), width, height);
    EXPECT_EQ(width, c.outWidth);
    EXPECT_EQ(height, c.outHeight + 20);
    GdkRectangle frame;
    gdk_window_get_frame_extents(XGraphicsWindow->fxWindowRef->window, &frame);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.y + frame.height, gdk_screen_get_height(screen)) << "the window is taller than the screen";
  }
}

}  // namespace
