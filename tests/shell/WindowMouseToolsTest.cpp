// Mouse tools driven by a scripted pointer position and button state (the
// pointer and modifier seams): the rubber band, the caustics ruler and the
// derivative display. The figures are drawn into an off-screen port made the
// current port, whose pixels are read back (a window's pixels are not
// reliable while other test processes open windows over it).
//
// These tests run the program's start-up in the test process; the file sorts
// after the start-up tests, which need a process where start-up has not run.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/PointWaitInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// ---- Driven by a scripted pointer ----------------------------------------

// The tools poll the button, the pointer and the clock as often as their
// loops and pauses need. A fake clock runs 1 ms per read, and the script is a
// list of frames of 50 ms each: every frame holds the pointer position and
// the button state that all polls within it see, and may run an action when
// it begins (before any poll sees it), such as looking at the screen.
struct Frame {
  int h, v;
  bool button;
  std::function<void()> onEnter;
};
std::vector<Frame> Script;
uint64_t FakeNow = 0;
size_t EnteredFrames = 0;
constexpr uint64_t kFrameMicros = 50000;

uint64_t FakeClock() { return FakeNow += 1000; }

// The frame of the current time; past the script the button is up and the
// pointer stays where the last frame put it.
const Frame* CurrentFrame() {
  if (Script.empty()) return nullptr;
  const size_t k = std::min<size_t>(FakeNow / kFrameMicros, Script.size());
  while (EnteredFrames <= k && EnteredFrames < Script.size()) {
    const Frame& f = Script[EnteredFrames++];
    if (f.onEnter) f.onEnter();
  }
  return k < Script.size() ? &Script[k] : nullptr;
}

uint32_t ScriptedModifiers() {
  const Frame* f = CurrentFrame();
  return f != nullptr && f->button ? kMBButtonModifier : 0;
}

void ScriptedPointer(Point& where) {
  const Frame* f = CurrentFrame();
  if (f == nullptr) f = Script.empty() ? nullptr : &Script.back();
  where = f == nullptr ? Point{} : Point{static_cast<int16_t>(f->v), static_cast<int16_t>(f->h)};
}

void RunScript(std::vector<Frame> frames) {
  Script = std::move(frames);
  FakeNow = 0;
  EnteredFrames = 0;
}

GdkWindow* GraphicsGdkWindow() { return GDK_WINDOW(gui::GraphicsWindowDrawable()); }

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
    RunScript({});
    Told.clear();
    SetModifierSourceForTesting(ScriptedModifiers);
    SetPointerSourceForTesting(ScriptedPointer);
    SetMicrosecondClockForTesting(FakeClock);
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
  const gui::Snapshot before = Screen();
  gui::Snapshot during;
  RunScript({{100, 100, true, nullptr},
             {101, 100, true, nullptr},  // one pixel: not a move
             {101, 100, true, [&during, this] { during = Screen(); }},
             {101, 100, false, nullptr}});
  Point final{-1, -1};
  bool complete = true;
  FollowMouse(Point{100, 100}, kGeomLine, final, complete);
  EXPECT_FALSE(complete);
  EXPECT_EQ(final, (Point{-1, -1}));
  EXPECT_GE(EnteredFrames, 3u);
  EXPECT_EQ(Changed(before, during), 0);
  EXPECT_EQ(Changed(before, Screen()), 0);
}

TEST_F(MouseToolsTest, RubberBandLineFollowsAndIsRemoved) {
  const gui::Snapshot before = Screen();
  gui::Snapshot first, second;
  RunScript({{150, 60, true, nullptr},
             {150, 160, true, [&first, this] { first = Screen(); }},
             {150, 160, true, [&second, this] { second = Screen(); }},
             {150, 160, false, nullptr}});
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
  const gui::Snapshot before = Screen();
  gui::Snapshot during;
  RunScript({{230, 190, true, nullptr},  // 30 right, 40 down: radius 50
             {230, 190, true, [&during, this] { during = Screen(); }},
             {230, 190, false, nullptr}});
  Point final{};
  bool complete = false;
  FollowMouse(Point{150, 200}, kGeomCircle, final, complete);  // v 150, h 200
  EXPECT_TRUE(complete);
  EXPECT_EQ(before.At(250, 150 - kTop), gui::kBlack);
  const gui::PixelBox ink = during.BoundsOfDifferent(gui::kBlack);
  EXPECT_NEAR(ink.Left, 150, 1);
  EXPECT_NEAR(ink.Right, 250, 2);
  EXPECT_NEAR(ink.Top, 100 - kTop, 1);
  EXPECT_NEAR(ink.Bottom, 200 - kTop, 2);
  EXPECT_EQ(during.At(200, 100 - kTop), gui::kWhite);  // on the circle
  EXPECT_EQ(during.At(200, 150 - kTop), gui::kBlack);  // the inside stays
  EXPECT_EQ(Changed(before, Screen()), 0);
}

TEST_F(MouseToolsTest, CausticsRulerSetsTheRayAngle) {
  WantsCaustics = false;
  UMax = 0.7;
  RunScript({{0, 0, true, nullptr}});
  MoveMouseRuler1();
  EXPECT_EQ(UMax, 0.7);  // without caustics nothing happens
  EXPECT_EQ(FakeNow, 0u);

  WantsCaustics = true;
  const int h0 = ScreenWidth - 100, h1 = ScreenWidth - 50, v = ScreenHeight - 10;
  RunScript({{h0, v, false, nullptr},   // the ruler's first update: button up
             {h1, v, false, nullptr},   // moved inside the ruler's field
             {h1, v, true, nullptr}});  // a click ends it
  MoveMouseRuler1();
  EXPECT_NEAR(UMax, 0.25 * 150 / 191, 1e-15);
  EXPECT_EQ(UMax0, UMax);
  EXPECT_EQ(UMax1, UMax);
  // A move outside the field changes nothing.
  RunScript({{h1, v, false, nullptr}, {h1, v - 40, false, nullptr}, {h1 - 30, v - 40, true, nullptr}});
  MoveMouseRuler1();
  EXPECT_NEAR(UMax, 0.25 * 150 / 191, 1e-15);
  WantsCaustics = false;
}

// The grids of a conformal map the derivative display reads, 31 x 31 at
// the resolution factor 2, handed to the program for one test and taken
// back at its end (also when the test ends early).
struct DerivativeGrids {
  std::unique_ptr<ComplexGrid> pre = std::make_unique<ComplexGrid>();
  std::unique_ptr<ComplexGrid> deco = std::make_unique<ComplexGrid>();
  DerivativeGrids() {
    PreImageConformalComplexGrid1 = pre.get();
    DecorationConformalComplexGrid = deco.get();
    UResolution = VResolution = 31;
    ResolutionFactor = 2;
  }
  ~DerivativeGrids() {
    PreImageConformalComplexGrid1 = nullptr;
    DecorationConformalComplexGrid = nullptr;
  }
};

TEST_F(MouseToolsTest, DerivativeDisplayTimesOutWithItsMessage) {
  const DerivativeGrids grids;
  ComplexGrid* const deco = grids.deco.get();
  const Str255 title = XGraphicsWindow->GetTitle();
  // Nobody clicks: a clock running 12 ticks per read lets the 500 ticks pass at once.
  SetMicrosecondClockForTesting([] { return FakeNow += 200000; });
  EXPECT_FALSE(ShowDerivativeAtMousePoint());
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0],
            "After Choosing \"Show Derivative at Mouse Point\" click and move the mouse to see the changing derivative.");
  EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
  SetMicrosecondClockForTesting(FakeClock);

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
  UResolution = VResolution = 0;
  ResolutionFactor = 0;
}

// Escape, Delete or Control-period ends the wait for the click with no
// message and no display; a click whose press and release came before the
// wait, behind the releases of two keys, starts the display.
TEST_F(MouseToolsTest, AStopKeyEndsTheDerivativeWaitAndAClickOfAnyLengthStartsIt) {
  const DerivativeGrids grids;
  ComplexGrid* const deco = grids.deco.get();
  const Str255 title = XGraphicsWindow->GetTitle();
  gui::PumpEvents();
  // A clock running 12 ticks per reading: a wait that misses its key or
  // click gives up after a few readings, with its message.
  SetMicrosecondClockForTesting([] { return FakeNow += 200000; });
  GdkDrawable* pane = GDK_DRAWABLE(GraphicsGdkWindow());
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    Told.clear();
    (*deco)(7, 7) = complex{5, 5};
    ASSERT_TRUE(gui::QueuePointWaitInput(pane, row));
    RereadPolledInput();
    const bool shown = ShowDerivativeAtMousePoint();
    EXPECT_TRUE(Told.empty()) << Told.front();
    EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
    if (gui::PointWaitInputStops(row)) {
      if (row.onMenuBar) {
        EXPECT_TRUE(gui::ClickPressQueued()) << "the click is not the point: it stays for the menu bar";
      }
      EXPECT_FALSE(shown);
      EXPECT_EQ((*deco)(7, 7), (complex{5, 5})) << "no display";
    } else {
      EXPECT_TRUE(shown);
      EXPECT_EQ((*deco)(7, 7), (complex{0, 0})) << "the display ran and cleared its grid";
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
  SetMicrosecondClockForTesting(FakeClock);
  UResolution = VResolution = 0;
  ResolutionFactor = 0;
}

TEST_F(MouseToolsTest, ARealClickOnThePaneStartsTheDerivativeDisplay) {
  const DerivativeGrids grids;
  gui::PumpEvents();
  // The button pressed and let go over the graphics pane by the X server, as
  // a hand on the mouse does; the press waits in the queue for the tool.
  if (!gui::ClickAt(GraphicsGdkWindow(), 300, 200)) GTEST_SKIP() << "the X server has no XTEST extension";
  // A clock running 12 ticks per reading: the tool gives up after a few
  // readings (its 500 ticks, 8.3 s), so only a click seen at once counts.
  SetMicrosecondClockForTesting([] { return FakeNow += 200000; });
  EXPECT_TRUE(ShowDerivativeAtMousePoint());
  EXPECT_TRUE(Told.empty()) << Told.front();
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  UResolution = VResolution = 0;
  ResolutionFactor = 0;
}

}  // namespace
