// The graphics window's reactions on the running program: the pointer shape
// by category, object and modifiers; the plane categories' origin after a
// re-layout; the counting bar graph drawn above the pane's bottom.
#include <gtest/gtest.h>

#include <array>

#include "math/MyGlobals.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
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

}  // namespace
