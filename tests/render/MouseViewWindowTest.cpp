// The mouse view control as a user reaches it: button 1 pressed in the
// graphics window (through the X server's test extension) while no command
// runs, the pointer dragged and let go at moments of the program's own time,
// and the window's pixels read back during and after the drag.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/ScaleArithmetic.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/MouseViewControl.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointerInput.h"
#include "support/SettingsThroughMenu.h"
#include "support/VirtualTime.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using Steps = std::vector<std::function<void()>>;

GdkWindow* Area() { return GDK_WINDOW(gui::GraphicsWindowDrawable()); }

class MouseViewInWindow : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(Torus, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    gui::DropQueuedInput();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr && gui::PointerInputAvailable()) {
      gui::HoldButton(false);
      for (unsigned key : {GDK_Shift_L, GDK_Control_L, GDK_Alt_L}) gui::KeyHeld(key, false);
      gui::PointerTo(Area(), 300, 260);
      gui::PumpEvents();
      gui::DropQueuedInput();
    }
    MenuChoiceTest::TearDown();
  }
  static Point Px(int h, int v) { return Point{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)}; }

  // Holds key (0: none), presses button 1 at the path's first point and lets
  // the main loop hand the press to the window: the pointer visits the other
  // points one script step apart, rests a step, and the button comes up.
  // during, when given, is the pane read while the button was still held,
  // one step after the pointer reached the last point. False when the press
  // started nothing that read the program's clock (the button is then let
  // go afterwards).
  static bool Drag(unsigned key, const std::vector<Point>& path, gui::Snapshot* during = nullptr) {
    if (key != 0) gui::KeyHeld(key, true);
    gui::PointerTo(Area(), path[0].H, path[0].V);
    gui::HoldButton(true);
    Steps steps{nullptr};
    for (std::size_t k = 1; k < path.size(); ++k) {
      const Point p = path[k];
      steps.push_back([p] { gui::PointerTo(Area(), p.H, p.V); });
    }
    steps.push_back(nullptr);
    steps.push_back([during] {
      if (during != nullptr) *during = PaneBelowMenuStrip();
    });
    steps.push_back(nullptr);
    steps.push_back([] { gui::HoldButton(false); });
    const std::size_t count = steps.size();
    bool started = false;
    {
      // Steps a little over a tick apart: the control sleeps a tick between
      // its steps, so that each script step is seen by at least one of them.
      const gui::InputScript script(std::move(steps), 20000);
      gui::PumpEvents();
      started = gui::InputScript::Ran() == count;
    }
    gui::HoldButton(false);
    if (key != 0) gui::KeyHeld(key, false);
    // Off the toolbar: over its Pause field every drawing would freeze.
    gui::PointerTo(Area(), 300, 260);
    gui::PumpEvents();
    return started;
  }
};

// A plain drag turns the camera by the trackball's rotation of its two rays,
// Ctrl moves the object and Shift changes the scale; a drag that comes back
// to its start changes nothing. Every change shows in the window.
TEST_F(MouseViewInWindow, ADragTurnsMovesOrScalesTheTorus) {
  struct Case {
    const char* what;
    unsigned key;
    std::vector<Point> path;
  };
  const Case cases[] = {
      {"rotate", 0, {Px(300, 260), Px(380, 220)}},
      {"translate", GDK_Control_L, {Px(300, 260), Px(360, 300)}},
      {"dolly", GDK_Shift_L, {Px(300, 260), Px(300, 290)}},
      {"there and back", 0, {Px(300, 260), Px(380, 220), Px(300, 260)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(Torus, "Torus");
    const gui::Snapshot before = PaneBelowMenuStrip();
    const vector view = ViewDirection, x = ImagePlaneXDirection, translation = PreRenderingTranslation;
    const std::int32_t scale = Graphic_Scale;
    // The rotation of the drag's two rays, worked out in the camera before it.
    GetRadiusOfVirtualSphere();
    vector first{}, last{};
    ConvertMousePoint2Ray(c.path.front(), first);
    ConvertMousePoint2Ray(c.path.back(), last);
    const vector turned = Transvection(last, first, view);

    ASSERT_TRUE(Drag(c.key, c.path)) << "the press did not start a drag";
    const gui::Snapshot after = PaneBelowMenuStrip();
    const int dh = c.path.back().H - c.path.front().H, dv = c.path.back().V - c.path.front().V;
    const std::string what = c.what;
    if (what == "rotate") {
      EXPECT_GT(Distance3D(turned, view), 0.1);
      EXPECT_NEAR(Distance3D(ViewDirection, turned), 0.0, 1e-9);
      EXPECT_NEAR(DotProd(ViewDirection, ImagePlaneXDirection), 0.0, 1e-9);
    } else {
      EXPECT_NEAR(Distance3D(ViewDirection, view), 0.0, 1e-9);
      EXPECT_NEAR(Distance3D(ImagePlaneXDirection, x), 0.0, 1e-9);
    }
    if (what == "translate") {
      // Each step's translation is held to the 10 decimals of its file line.
      EXPECT_NEAR(PreRenderingTranslation.X, translation.X + static_cast<double>(dh) / scale, 1e-10);
      EXPECT_NEAR(PreRenderingTranslation.Y, translation.Y - static_cast<double>(dv) / scale, 1e-10);
      for (double t : {PreRenderingTranslation.X, PreRenderingTranslation.Y})
        EXPECT_EQ(std::round(t * 1e10) / 1e10, t) << "not held to 10 decimals";
    } else {
      EXPECT_EQ(Distance3D(PreRenderingTranslation, translation), 0.0);
    }
    if (what == "dolly") {
      // Dragging down zooms in, by at least one step of scale / 15 + 1.
      EXPECT_GE(Graphic_Scale, scale + scale / 15 + 1);
      EXPECT_DOUBLE_EQ(MinStep, 1.0 / Graphic_Scale);
    } else {
      EXPECT_EQ(Graphic_Scale, scale);
    }
    if (what == "there and back") {
      EXPECT_EQ(CountDiffering(before, after), 0);
    } else {
      EXPECT_GT(CountDiffering(before, after), 1000);
    }
    // The window shows what a draw with the new camera draws.
    if (what == "rotate" || what == "translate") {
      DrawSelectedObject();
      EXPECT_EQ(CountDiffering(after, PaneBelowMenuStrip()), 0);
    }
  }
}

// The quick preview of every step reaches the window while the button is
// still held, with the trackball's marks over it.
TEST_F(MouseViewInWindow, ThePreviewShowsDuringTheDrag) {
  const gui::Snapshot before = PaneBelowMenuStrip();
  gui::Snapshot during;
  ASSERT_TRUE(Drag(0, {Px(300, 260), Px(380, 220)}, &during));
  ASSERT_EQ(during.Width(), before.Width());
  EXPECT_GT(CountDiffering(before, during), 1000);
  // Not yet the finished picture: the equator and the tangent square.
  EXPECT_GT(CountDiffering(during, PaneBelowMenuStrip()), 50);
}

// Button 1 held on the toolbar's + field zooms in step by step, on the -
// field out; the Pause field and the labels start nothing.
TEST_F(MouseViewInWindow, TheToolbarScalingFieldsDollyWhileHeld) {
  struct Case {
    const char* what;
    int h;
    int change;  // the sign of the scale's change
  };
  const Case cases[] = {
      {"+", (PlusLeft + PlusMinus) / 2, 1},
      {"-", (PlusMinus + MinusRight) / 2, -1},
      {"Pause", PauseRight / 2, 0},
      {"Scale:", (PauseRight + PlusLeft) / 2, 0},
  };
  // A curve: its quick redraw costs little at any scale.
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(TrefoilKnot, "Trefoil Knot");
    const std::int32_t scale = Graphic_Scale;
    const gui::Snapshot before = PaneBelowMenuStrip();
    EXPECT_EQ(Drag(0, {Px(c.h, ScreenHeight + 10)}), c.change != 0);
    EXPECT_FALSE(ScalingButtonPlusPressed || ScalingButtonMinusPressed);
    if (c.change > 0) { EXPECT_GT(Graphic_Scale, scale); }
    if (c.change < 0) { EXPECT_LT(Graphic_Scale, scale); }
    if (c.change == 0) {
      EXPECT_EQ(Graphic_Scale, scale);
      EXPECT_EQ(CountDiffering(before, PaneBelowMenuStrip()), 0);
    } else {
      EXPECT_GT(CountDiffering(before, PaneBelowMenuStrip()), 1000);
      EXPECT_DOUBLE_EQ(CurrentScaleFactor, static_cast<double>(Graphic_Scale) / NormalScale());
    }
  }
}

// A throw (the button let go while the pointer still moves) leaves the torus
// turning. A click, Escape or Delete ends the spin: the view turns no further
// once the key or click has come, and the pane shows the picture of the view
// it stopped at. A press held long after it, and Escape after that, are the
// fallbacks that end a spin the key or click did not (Escape also one that
// looks for a press only at the head of the queue, where the throw's own
// release hides every later press): the case then fails on its count of
// steps.
TEST_F(MouseViewInWindow, AClickOrAnAbortKeyEndsTheSpinOfAThrow) {
  const auto tap = [](unsigned key) {
    gui::KeyHeld(key, true);
    gui::KeyHeld(key, false);
  };
  struct Case {
    const char* what;
    std::function<void()> stop;
  };
  const Case cases[] = {
      {"Escape", [tap] { tap(GDK_Escape); }},
      {"Delete", [tap] { tap(GDK_Delete); }},
      // Pressed and let go between two readings of the button.
      {"click",
       [] {
         gui::HoldButton(true);
         gui::HoldButton(false);
       }},
  };
  // Steps of 8 ms: the pointer moves 12 px a step, the button comes up
  // after the last move, while the control still follows the motion.
  constexpr std::size_t kMoves = 10, kStopStep = 40, kHeldPressStep = 160, kEscapeStep = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(Torus, "Torus");
    gui::DropQueuedInput();
    // The view at every step from the release to the stop: it changes by
    // one frame's turn at a time, the same turn each frame.
    std::vector<vector> views;
    vector atStop{};
    Steps steps{nullptr};
    for (std::size_t k = 1; k <= kMoves; ++k)
      steps.push_back([k] { gui::PointerTo(Area(), 300 + 12 * static_cast<int>(k), 260); });
    steps.push_back([] { gui::HoldButton(false); });
    while (steps.size() < kStopStep) steps.push_back([&views] { views.push_back(ViewDirection); });
    steps.push_back([&c, &atStop] {
      atStop = ViewDirection;
      c.stop();
    });
    steps.resize(kHeldPressStep);
    steps.push_back([] { gui::HoldButton(true); });
    steps.resize(kHeldPressStep + 4);
    steps.push_back([] { gui::HoldButton(false); });
    steps.resize(kEscapeStep);
    steps.push_back([tap] { tap(GDK_Escape); });
    std::size_t ran = 0;
    gui::PointerTo(Area(), 300, 260);
    gui::HoldButton(true);
    {
      const gui::InputScript script(std::move(steps), 8000);
      gui::PumpEvents();
      ran = gui::InputScript::Ran();
    }
    gui::HoldButton(false);
    gui::PointerTo(Area(), 300, 260);
    gui::PumpEvents();
    ASSERT_GT(ran, kStopStep) << "the throw's spin ended before the " << c.what;
    double frameTurn = 0.0;
    for (std::size_t k = 1; k < views.size(); ++k) frameTurn = std::max(frameTurn, Distance3D(views[k], views[k - 1]));
    EXPECT_GT(Distance3D(views.back(), views.front()), 2 * frameTurn) << "the torus turned on after the throw";
    EXPECT_LT(ran, kHeldPressStep) << "the spin went on after the " << c.what;
    // At most the frame under way when the key came.
    EXPECT_LE(Distance3D(ViewDirection, atStop), frameTurn * (1 + 1e-9)) << "the view turned on after the " << c.what;
    EXPECT_FALSE(Rotate_Translate_Dolly_Mode);
    const gui::Snapshot after = PaneBelowMenuStrip();
    DrawSelectedObject();
    EXPECT_EQ(CountDiffering(after, PaneBelowMenuStrip()), 0) << "the pane is not the picture of the view";
  }
}

// Long plain drags pan a plane curve: its origin moves by the drags until it
// reaches an end of its range and stops there; an origin beyond the end (an
// earlier build's settings file may hold one) is carried no further out, but
// comes back by a pan the other way. The pane is the picture of the view
// reached, and that view saves and opens as itself.
TEST_F(MouseViewInWindow, APanStopsAtTheEndOfTheOriginsRange) {
  // The curve's drawing pauses between its steps: on the program's own
  // clock, which passes them at once.
  const auto atOnce = [](const std::function<void()>& f) {
    const gui::VirtualTime time(1000);
    f();
  };
  atOnce([] { Choose(kCmdCategoryPlaneCurves, "Plane Curves"); });
  const int across = ScreenWidth - 20;
  const std::vector<Point> right = {Px(10, 260), Px(ScreenWidth - 10, 260)};
  const std::vector<Point> left = {Px(ScreenWidth - 10, 260), Px(10, 260)};
  const std::vector<Point> up = {Px(300, 400), Px(300, 40)};
  struct Case {
    const char* what;
    std::int16_t ox, oy;
    std::vector<Point> path;
    int pans;
    std::int16_t wantOX, wantOY;
  };
  const Case cases[] = {
      {"right to the end", static_cast<std::int16_t>(kLargestOrigin - across - 100), 250, right, 3, kLargestOrigin,
       250},
      {"up to the end", 300, static_cast<std::int16_t>(kSmallestOrigin + 100), up, 2, 300, kSmallestOrigin},
      {"on from beyond the end", 30880, 250, right, 3, 30880, 250},
      {"back from beyond the end", 30880, 250, left, 1, static_cast<std::int16_t>(30880 - across), 250},
  };
  gui::SettingsThroughMenu settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    atOnce([&c] {
      Choose(Circle, "Circle");
      OX = c.ox;
      OY = c.oy;
      DrawSelectedObject();
    });
    for (int k = 0; k < c.pans; ++k) ASSERT_TRUE(Drag(0, c.path)) << "the press did not start a drag";
    EXPECT_EQ(OX, c.wantOX);
    EXPECT_EQ(OY, c.wantOY);
    const gui::Snapshot after = PaneBelowMenuStrip();
    atOnce([] { DrawSelectedObject(); });
    EXPECT_EQ(CountDiffering(after, PaneBelowMenuStrip()), 0) << "the pane is not the picture of the view";

    const std::string saved = settings.Save("panned.stng");
    ASSERT_FALSE(saved.empty());
    atOnce([&settings] { settings.Open("panned.stng"); });
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(OX, c.wantOX);
    EXPECT_EQ(OY, c.wantOY);
    EXPECT_EQ(settings.Save("again.stng"), saved);
    Messages().clear();
  }
}

// A Control drag of a stereo picture moves the eyes' pictures apart or
// together; long drags stop at the end of the separation's range instead of
// wrapping round, and the separation reached saves and opens as itself.
TEST_F(MouseViewInWindow, AStereoSeparationStopsAtTheEndOfItsRange) {
  const auto atOnce = [](const std::function<void()>& f) {
    const gui::VirtualTime time(1000);
    f();
  };
  const std::vector<Point> right = {Px(10, 260), Px(ScreenWidth - 10, 260)};
  struct Case {
    const char* what;
    std::int32_t item;
    const char* label;
    std::int16_t* separation;
    std::int16_t from, want;
  };
  const Case cases[] = {
      {"cross-eyed, to the end", kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision",
       &CrossEyedStereoImageSeparationAdjustment, static_cast<std::int16_t>(kLargestOrigin - 300), kLargestOrigin},
      {"cross-eyed, on from beyond the end", kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision",
       &CrossEyedStereoImageSeparationAdjustment, 32700, 32700},
      {"parallel, to the end", kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision",
       &ParallelStereoImageSeparationAdjustment, static_cast<std::int16_t>(kLargestOrigin - 300), kLargestOrigin},
  };
  gui::SettingsThroughMenu settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    atOnce([&c] {
      Choose(kCmdCategorySurfaces, "Surfaces");
      Choose(Torus, "Torus");
      Choose(c.item, c.label);
      *c.separation = c.from;
      DrawSelectedObject();
    });
    ASSERT_TRUE(c.item == kCmdViewCrossEyedStereoVision ? WantsCrossEyedStereo : WantsParallelViewStereo);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(Drag(GDK_Control_L, right)) << "the press did not start a drag";
    EXPECT_EQ(*c.separation, c.want);
    const std::string saved = settings.Save("apart.stng");
    ASSERT_FALSE(saved.empty());
    atOnce([&settings] { settings.Open("apart.stng"); });
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(*c.separation, c.want);
    EXPECT_EQ(settings.Save("again.stng"), saved);
    Messages().clear();
  }
}

// "Spin" in the Animate menu turns a knot until a click. The click that
// halts it, still held when the command has ended, is the command's own: it
// reaches the window afterwards and starts no drag there.
TEST_F(MouseViewInWindow, SpinTurnsUntilAClickThatStartsNoDrag) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(TrefoilKnot, "Trefoil Knot");
  const gui::Snapshot before = PaneBelowMenuStrip();
  const vector view = ViewDirection;
  gui::Snapshot during;
  gui::PointerTo(Area(), 300, 260);
  GtkWidget* spin = gui::MenuItemWidget(kCmdAnimateSpin);
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(gui::MenuItemLabel(spin), "Spin");
  ASSERT_TRUE(GTK_WIDGET_SENSITIVE(spin));
  {
    // Steps of a millisecond: the spin reads the clock a few times a frame.
    Steps steps(42);
    steps[40] = [&during] { during = PaneBelowMenuStrip(); };
    steps[41] = [] { gui::HoldButton(true); };
    const gui::InputScript script(std::move(steps), 1000);
    gtk_menu_item_activate(GTK_MENU_ITEM(spin));
  }
  const vector spun = ViewDirection;
  EXPECT_GT(CountDiffering(before, during), 300) << "the knot turns";
  EXPECT_GT(Distance3D(spun, view), 0.05);
  {
    // The halting press now reaches the main loop with the button still
    // down. A drag it started would read the clock and turn the view.
    const gui::InputScript script({nullptr, [] { gui::PointerTo(Area(), 420, 200); }, nullptr,
                                   [] { gui::HoldButton(false); }},
                                  20000);
    gui::PumpEvents();
    EXPECT_EQ(gui::InputScript::Ran(), 0u) << "the halting press started a drag";
  }
  gui::HoldButton(false);
  gui::PumpEvents();
  EXPECT_EQ(Distance3D(ViewDirection, spun), 0.0);
  EXPECT_FALSE(Rotate_Translate_Dolly_Mode);
}

}  // namespace
