// Mouse tools driven by a scripted pointer position and button state (the
// pointer and modifier seams): the rubber band, the caustics ruler and the
// derivative display. The figures are drawn into an off-screen port made the
// current port, whose pixels are read back (a window's pixels are not
// reliable while other test processes open windows over it).
//
// These tests run the program's start-up in the test process; the file sorts
// after the start-up tests, which need a process where start-up has not run.
#include <gdk/gdk.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// ---- Driven by a scripted pointer ----------------------------------------

// Each read of the modifier state (once per pass of the tools' polling loops)
// runs the next step of the script: the step may move the pointer or look at
// the screen, and says whether the button is down.
std::vector<std::function<bool()>> Script;
size_t ScriptStep = 0;
uint32_t ScriptedModifiers() {
  if (ScriptStep >= Script.size()) return 0;
  return Script[ScriptStep++]() ? kMBButtonModifier : 0;
}

GdkWindow* GraphicsGdkWindow() { return GDK_WINDOW(gui::GraphicsWindowDrawable()); }

// The pointer the tools read, in window coordinates.
Point Pointer{};
void ScriptedPointer(Point& where) { where = Pointer; }
void WarpTo(int h, int v) { Pointer = Point{static_cast<int16_t>(v), static_cast<int16_t>(h)}; }

// Pixels of the window's graphics pane (below the menu bar) that differ.
long Changed(const gui::Snapshot& a, const gui::Snapshot& b) {
  long n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

std::vector<std::string> Told;
void RecordMessage(const Str255& message) { Told.push_back(message.ToStdString()); }

// Snapshots are taken of the off-screen port from row kTop.
constexpr int kTop = 40;

class MouseToolsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    Script.clear();
    ScriptStep = 0;
    Told.clear();
    SetModifierSourceForTesting(ScriptedModifiers);
    SetPointerSourceForTesting(ScriptedPointer);
    SetTellUserSink(RecordMessage);
    TheBackground = 0;
    port = std::make_unique<xOffscreenPort>();
    ASSERT_TRUE(port->XCreate(Rect{0, 0, 300, 400}, XGraphicsWindow));
    XGPort = port.get();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    gui::PumpEvents();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetTellUserSink(nullptr);
    TheBackground = 0;
    SetGWorldOnScreenWorld();
    if (port) {
      port->Free();
      port.reset();
    }
  }
  gui::Snapshot Screen() {
    gdk_flush();
    return gui::Grab(GDK_DRAWABLE(port->foPixmap), 0, kTop, 400, 300 - kTop);
  }
  std::unique_ptr<xOffscreenPort> port;
};

TEST_F(MouseToolsTest, PressAndReleaseWithoutMotionDrawsNothing) {
  WarpTo(100, 100);
  const gui::Snapshot before = Screen();
  gui::Snapshot during;
  Script = {[] { return true; }, [] { WarpTo(101, 100); return true; },  // one pixel: not a move
            [&during, this] { during = Screen(); return true; }, [] { return false; }};
  Point final{-1, -1};
  bool complete = true;
  FollowMouse(Point{100, 100}, kGeomLine, final, complete);
  EXPECT_FALSE(complete);
  EXPECT_EQ(final, (Point{-1, -1}));
  EXPECT_EQ(Changed(before, during), 0);
  EXPECT_EQ(Changed(before, Screen()), 0);
}

TEST_F(MouseToolsTest, RubberBandLineFollowsAndIsRemoved) {
  WarpTo(50, 60);
  const gui::Snapshot before = Screen();
  gui::Snapshot first, second;
  Script = {[] { WarpTo(150, 60); return true; },
            [&first, this] { first = Screen(); WarpTo(150, 160); return true; },
            [&second, this] { second = Screen(); return true; },
            [] { return false; }};
  Point final{};
  bool complete = false;
  FollowMouse(Point{60, 50}, kGeomLine, final, complete);  // v 60, h 50
  EXPECT_TRUE(complete);
  EXPECT_EQ(final, (Point{160, 150}));
  // The horizontal band was drawn in black on the white pane ...
  EXPECT_EQ(first.At(100, 60 - kTop), gui::kBlack);
  EXPECT_EQ(first.At(100, 110 - kTop), gui::kWhite);
  // ... and replaced by the diagonal one when the pointer moved.
  EXPECT_EQ(second.At(100, 60 - kTop), gui::kWhite);
  EXPECT_EQ(second.At(100, 110 - kTop), gui::kBlack);
  EXPECT_EQ(second.At(140, 150 - kTop), gui::kBlack);
  // Nothing stays after the release.
  EXPECT_EQ(Changed(before, Screen()), 0);
}

TEST_F(MouseToolsTest, RubberBandCircleOnABlackBackground) {
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  WarpTo(200, 150);
  const gui::Snapshot before = Screen();
  gui::Snapshot during;
  Script = {[] { WarpTo(230, 190); return true; },  // 30 right, 40 down: radius 50
            [&during, this] { during = Screen(); return true; }, [] { return false; }};
  Point final{};
  bool complete = false;
  FollowMouse(Point{150, 200}, kGeomCircle, final, complete);  // v 150, h 200
  EXPECT_TRUE(complete);
  const gui::PixelBox ink = during.BoundsOfDifferent(gui::kBlack);
  EXPECT_EQ(before.At(250, 150 - kTop), gui::kBlack);
  EXPECT_NEAR(ink.Left, 150, 1);
  EXPECT_NEAR(ink.Right, 250, 2);
  EXPECT_NEAR(ink.Top, 100 - kTop, 1);
  EXPECT_NEAR(ink.Bottom, 200 - kTop, 2);
  EXPECT_EQ(during.At(200, 150 - kTop), gui::kBlack);  // the inside stays
  EXPECT_EQ(Changed(before, Screen()), 0);
  TheBackground = 0;
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
}

TEST_F(MouseToolsTest, CausticsRulerSetsTheRayAngle) {
  WantsCaustics = false;
  UMax = 0.7;
  MoveMouseRuler1();
  EXPECT_EQ(UMax, 0.7);  // without caustics nothing happens
  EXPECT_EQ(ScriptStep, 0u);

  WantsCaustics = true;
  const int h0 = ScreenWidth - 100, h1 = ScreenWidth - 50, v = ScreenHeight - 10;
  WarpTo(h0, v);
  Script = {[] { return false; },                       // the ruler's first update: button up
            [&] { WarpTo(h1, v); return false; },       // moved inside the ruler's field
            [] { return false; }, [] { return true; }};  // then a click ends it
  MoveMouseRuler1();
  EXPECT_NEAR(UMax, 0.25 * 150 / 191, 1e-15);
  EXPECT_EQ(UMax0, UMax);
  EXPECT_EQ(UMax1, UMax);
  WantsCaustics = false;
}

TEST_F(MouseToolsTest, DerivativeDisplayTimesOutWithItsMessage) {
  auto pre = std::make_unique<ComplexGrid>();
  auto deco = std::make_unique<ComplexGrid>();
  PreImageConformalComplexGrid1 = pre.get();
  DecorationConformalComplexGrid = deco.get();
  UResolution = VResolution = 31;
  ResolutionFactor = 2;
  const Str255 title = XGraphicsWindow->GetTitle();
  // A clock that runs ten ticks per read: the 500 ticks pass at once.
  static uint64_t now = 0;
  SetMicrosecondClockForTesting([] { return now += 166667; });
  EXPECT_FALSE(ShowDerivativeAtMousePoint());
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0],
            "After Choosing \"Show Derivative at Mouse Point\" click and move the mouse to see the changing derivative.");
  EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
  SetMicrosecondClockForTesting(nullptr);

  // On the Riemann sphere, or with a grid too large for the domain, nothing happens.
  Told.clear();
  WantsImageOnRiemannSphere = true;
  EXPECT_FALSE(ShowDerivativeAtMousePoint());
  WantsImageOnRiemannSphere = false;
  ResolutionFactor = 20;
  EXPECT_FALSE(ShowDerivativeAtMousePoint());
  EXPECT_TRUE(Told.empty());

  // A click in time runs the display and clears the grid afterwards. The
  // press is the next event of the queue.
  ResolutionFactor = 2;
  (*deco)(7, 7) = complex{5, 5};
  GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
  press->button.window = GDK_WINDOW(g_object_ref(GraphicsGdkWindow()));
  press->button.button = 1;
  press->button.x = 120;
  press->button.y = 80;
  gui::PumpEvents();
  gdk_event_put(press);
  gdk_event_free(press);
  EXPECT_TRUE(ShowDerivativeAtMousePoint());
  EXPECT_EQ((*deco)(7, 7), (complex{0, 0}));
  EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
  EXPECT_TRUE(Told.empty());
  PreImageConformalComplexGrid1 = nullptr;
  DecorationConformalComplexGrid = nullptr;
  UResolution = VResolution = 0;
  ResolutionFactor = 0;
}

}  // namespace
