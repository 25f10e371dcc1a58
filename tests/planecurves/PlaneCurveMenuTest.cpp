// The typical request end to end: Category > Plane Curves, then "Ellipse",
// chosen through the program's real GTK+ menu items; the window title names
// the curve and the window shows the ellipse where its defaults put it, with
// its foci.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "planecurves/Conics.h"
#include "shell/LongCommands.h"
#include "shell/MenuLayer.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/MenuBar.h"
#include "toolbox/Windows.h"

namespace {

using PlaneCurveMenu = MenuChoiceTest;

bool InkNear(const gui::Snapshot& s, int h, int v, int r, gui::Colour colour) {
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == colour) return true;
  return false;
}

TEST_F(PlaneCurveMenu, ChoosingEllipseDrawsItWithItsFociAndNamesTheWindow) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  EXPECT_EQ(TheCategory, PlaneCurveCategory);
  // The reflecting rays run until stopped: Escape ends them after one frame.
  gui::QueueEscape();
  Choose(2502, "Ellipse");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ThePlaneCurve, 2502);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Ellipse");

  // The graphics pane: half axes AA = 3 and BB = 2 at 40 pixels per unit about (OX, OY).
  const gui::Snapshot s =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  const gui::Colour background = s.At(ScreenWidth - 3, ScreenHeight - 3);
  const gui::Colour ink = (background == gui::kWhite) ? gui::kBlack : gui::kWhite;
  const int r = 1 + DotSize;
  for (double t : {0.4, 1.0, 1.9, 2.7, 3.5, 4.3, 5.0, 5.8}) {
    const int h = OX + MyRound(120 * std::cos(t)), v = OY - MyRound(80 * std::sin(t));
    EXPECT_TRUE(InkNear(s, h, v, r, ink)) << "curve at t = " << t;
  }
  // Outside the ellipse and off the axes and the circle about the focus: background.
  EXPECT_EQ(s.At(OX + 150, OY - 100), background);
  EXPECT_EQ(s.At(OX + 60, OY - 45), background);
  // The foci (+-sqrt(5), 0) as red crosses.
  const int c = MyRound(40 * std::sqrt(5.0));
  EXPECT_EQ(s.At(OX + c, OY), 0xFF0000u);
  EXPECT_EQ(s.At(OX - c, OY), 0xFF0000u);
  EXPECT_TRUE(InkNear(s, OX + c, OY - 4, 1, 0xFF0000));
  EXPECT_TRUE(InkNear(s, OX - c, OY + 4, 1, 0xFF0000));
  EXPECT_FALSE(InkNear(s, OX, OY - 3, 2, 0xFF0000));
}

}  // namespace

namespace {

bool AnyInkNear(const gui::Snapshot& s, int h, int v, int r, gui::Colour background) {
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != background) return true;
  return false;
}

// Rows of the pane below the menu bar, which is packed over the top of the window.
constexpr int kFirstPaneRow = 32;

long InkCount(const gui::Snapshot& s, gui::Colour background) {
  return s.CountDifferent(background, {0, kFirstPaneRow, s.Width(), s.Height()});
}

gui::Colour PaneBackground() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }

// Every built-in parametric curve of the menu draws through its menu item:
// no message, ink in the pane where the curve's samples are, and the update
// buffer holding the same picture.
TEST_F(PlaneCurveMenu, EveryBuiltInParametricCurveDrawsThroughItsItem) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  const int ids[] = {2501, 2502, 2503, 2504, 2508, 2509, 2510, 2512, 2513, 2514, 2515, 2516, 2518, 2519,
                     2522, 2523, 2524, 2525, 2526, 2527, 2528, 2529, 2531, 2532, 2533, 2536, 2537, 2550};
  for (int id : ids) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    const bool demonstrated = id == 2501 || (id >= 2502 && id <= 2504) || id == 2509 || (id >= 2512 && id <= 2516) ||
                              (id >= 2522 && id <= 2528) || id == 2531 || id == 2532 || id == 2533;
    if (demonstrated) {
      // Their demonstrations and moving constructions run for seconds or
      // until stopped: Escape ends them after the first frame.
      ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff1b /* Escape */, 0));
      gdk_display_sync(gdk_display_get_default());
      RereadPolledInput();
    }
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    EXPECT_TRUE(Messages().empty()) << id << ": " << (Messages().empty() ? "" : Messages().front());
    Messages().clear();
    EXPECT_EQ(ThePlaneCurve, id);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), gui::MenuItemLabel(item).c_str());
    const gui::Snapshot s =
        gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
    const gui::Colour background = PaneBackground();
    const long ink = InkCount(s, background);
    EXPECT_GT(ink, 400) << id;
    EXPECT_LT(ink, ScreenWidth * (ScreenHeight - kFirstPaneRow) / 4) << id << ": the pane is not cleared";
    long differing = 0;
    for (int y = kFirstPaneRow; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) differing += s.At(x, y) != saved.At(x, y);
    EXPECT_EQ(differing, 0) << id;
    // The ink lies on the curve: the samples that fall inside the pane, at
    // Graphic_Scale pixels per unit about (OX, OY), have ink at or next to them.
    const PlaneCurve& curve = *MyPlaneCurve;
    int inside = 0, inked = 0;
    for (int k = 1; k <= TResolution; k += 7) {
      const double x = OX + Graphic_Scale * curve[k].X, y = OY - Graphic_Scale * curve[k].Y;
      if (!(x > 4 && x < ScreenWidth - 4 && y > kFirstPaneRow + 4 && y < ScreenHeight - 4)) continue;
      ++inside;
      inked += AnyInkNear(s, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), 1 + DotSize,
                          background);
    }
    EXPECT_GT(inside, 5) << id;
    EXPECT_GE(inked, inside * 9 / 10) << id << ": " << inked << " of " << inside << " samples inked";
  }
}

// "Kepler Orbits" through its menu item: the pane is redrawn on the black
// background its defaults choose (the orbit on it comes from the Kepler
// animation and the dotted orbit).
TEST_F(PlaneCurveMenu, KeplerOrbitsIsDrawnOnABlackPane) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  gui::QueueEscape();
  Choose(2502, "Ellipse");
  gui::DropQueuedInput();
  Choose(2506, "Kepler Orbits");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ThePlaneCurve, 2506);
  const gui::Snapshot s =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  for (const auto& [h, v] : {std::pair{3, kFirstPaneRow + 3}, std::pair{ScreenWidth - 3, ScreenHeight - 3},
                             std::pair{ScreenWidth / 2 + 200, kFirstPaneRow + 10}})
    EXPECT_EQ(s.At(h, v), gui::kBlack) << h << " " << v;
  EXPECT_LT(InkCount(s, gui::kBlack), ScreenWidth * (ScreenHeight - kFirstPaneRow) / 4);
  TheBackground = WhiteBackground;
}

// The logarithmic spiral repeats its demonstration until the user stops it.
TEST_F(PlaneCurveMenu, LogarithmicSpiralRunsUntilTheUserStopsIt) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff1b /* Escape */, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  Choose(2520, "Logarithmic Spiral");
  EXPECT_EQ(ThePlaneCurve, 2520);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  const gui::Snapshot s =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  // r = exp(0.08 t) at 30 pixels per unit: the point at t = 4 pi.
  const double t = 4 * 3.1415926535898, r = std::exp(0.08 * t);
  EXPECT_TRUE(InkNear(s, OX + MyRound(30 * r * std::cos(t)), OY - MyRound(30 * r * std::sin(t)), 1 + DotSize,
                      gui::kBlack));
}

}  // namespace
