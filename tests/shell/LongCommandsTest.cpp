// The abort, freeze and pause polls of long commands on the running program:
// keys sent through the X server into the graphics window's queue, the
// pointer warped over the toolbar's Pause field and the slider, the mouse
// button through the modifier seam. Every test runs on an X server of its
// own, so moving the pointer disturbs no other test.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

namespace {

std::uint32_t gButtons = 0;
int gModifierReads = 0;
// Called back on every read of the modifier state; may move the pointer.
void (*gOnModifierRead)() = nullptr;
std::uint32_t FakeModifiers() {
  ++gModifierReads;
  if (gOnModifierRead != nullptr) gOnModifierRead();
  return gButtons;
}

// A clock that moves on by a fixed step at every reading: the waits below
// are measured in its time, so no result depends on how busy the machine is.
std::uint64_t gSteppedNow = 0;
std::uint64_t gClockStep = 1000;
std::uint64_t SteppingClock() { return gSteppedNow += gClockStep; }

// Microseconds of the stepping clock that f takes.
template <class F>
std::uint64_t SteppedMicrosOf(F&& f) {
  SetMicrosecondClockForTesting(&SteppingClock);
  RereadPolledInput();
  const std::uint64_t start = gSteppedNow;
  f();
  const std::uint64_t elapsed = gSteppedNow - start;
  SetMicrosecondClockForTesting(nullptr);
  RereadPolledInput();
  return elapsed;
}

// The GDK window the program draws into (below the menu bar).
GdkWindow* GraphicsGdkWindow() { return GDK_WINDOW(gui::GraphicsWindowDrawable()); }

// Puts the pointer at (h, v) of the graphics window.
void WarpTo(int h, int v) {
  int ox = 0, oy = 0;
  gdk_window_get_origin(GraphicsGdkWindow(), &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + h, oy + v);
  gdk_display_sync(gdk_display_get_default());
}

class LongCommands : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    gButtons = 0;
    gModifierReads = 0;
    gOnModifierRead = nullptr;
    SetModifierSourceForTesting(&FakeModifiers);
    FastAbortWanted = false;
    Drain();
    WarpTo(ScreenWidth / 2, ScreenHeight / 2);
    RereadPolledInput();
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;  // skipped without a display
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    gOnModifierRead = nullptr;
    FastAbortWanted = false;
    Drain();
    RereadPolledInput();
  }
  static void Drain() {
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
  static void SendKey(guint keyval, unsigned state = 0) {
    ASSERT_TRUE(SendKeyPressForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), keyval, state));
    RereadPolledInput();
  }
  static bool HeadKeyIs(guint keyval) {
    unsigned k = 0, state = 0;
    return EventQueueHeadKey(k, state) && k == keyval;
  }
};

TEST_F(LongCommands, NothingPendingNoAbort) {
  EXPECT_FALSE(UserWantsAbort());
  EXPECT_FALSE(UserWantsFastAbort());
  EXPECT_FALSE(UserWantsSlowAbort());
  EXPECT_FALSE(UserWantsMouseAbort());
  FastAbortWanted = true;
  EXPECT_FALSE(UserWantsAbort()) << "the program's request needs a pending key";
}

TEST_F(LongCommands, KeysThatAbortAndKeysThatDoNot) {
  struct Case {
    guint keyval;
    unsigned state;
    bool fastAbortWanted;
    bool aborts;
    const char* what;
  };
  const Case cases[] = {
      {GDK_Escape, 0, false, true, "Escape"},
      {GDK_period, GDK_CONTROL_MASK, false, true, "Ctrl+."},
      {GDK_period, GDK_MOD1_MASK, false, true, "Alt+."},
      {GDK_period, 0, false, false, "a plain ."},
      {GDK_a, GDK_CONTROL_MASK, false, false, "Ctrl+a"},
      {GDK_a, 0, true, true, "any key with FastAbortWanted"},
      {GDK_space, 0, false, false, "Space"},
  };
  for (const Case& c : cases) {
    Drain();
    FastAbortWanted = c.fastAbortWanted;
    SendKey(c.keyval, c.state);
    EXPECT_EQ(UserWantsAbort(), c.aborts) << c.what;
    EXPECT_EQ(UserWantsFastAbort(), c.aborts) << c.what;
    EXPECT_TRUE(HeadKeyIs(c.keyval)) << c.what << ": the key is still queued afterwards";
  }
}

// Key presses and releases in the order a user's hands make them; each
// arrives through the X server with the modifier state X gives it.
struct KeyStroke {
  bool press;
  guint keyval;
  unsigned state;
};

TEST_F(LongCommands, KeyReleasesAndLoneModifiersDoNotHideTheNextKey) {
  const unsigned ctrl = GDK_CONTROL_MASK;
  struct Case {
    std::vector<KeyStroke> strokes;
    bool fastAbortWanted;
    bool aborts;
    int pendingKey;  // the key the polls see, -1 for none
    const char* what;
  };
  const Case cases[] = {
      {{{true, GDK_Control_L, 0}, {true, GDK_period, ctrl}, {false, GDK_period, ctrl}, {false, GDK_Control_L, ctrl}},
       false, true, '.', "Ctrl down, . down and up, Ctrl up"},
      {{{false, GDK_p, ctrl}, {false, GDK_Control_L, ctrl}, {true, GDK_Escape, 0}},
       false, true, kEscKey, "Escape after the releases of Ctrl+P"},
      {{{true, GDK_Shift_L, 0}, {true, GDK_Alt_L, GDK_SHIFT_MASK}, {true, GDK_Escape, GDK_SHIFT_MASK | GDK_MOD1_MASK}},
       false, true, kEscKey, "Escape behind Shift and Alt held down"},
      {{{false, GDK_1, ctrl}, {false, GDK_Control_L, ctrl}, {true, GDK_Delete, 0}},
       false, false, kDeleteKey, "Delete after Ctrl+1"},
      {{{false, GDK_6, ctrl}, {false, GDK_Control_L, ctrl}, {true, GDK_Right, 0}},
       false, false, kRightArrowKey, "an arrow after Ctrl+6"},
      {{{false, GDK_0, ctrl}, {true, GDK_Return, 0}}, false, false, kReturnKey, "Return after Ctrl+0"},
      {{{false, GDK_p, ctrl}, {false, GDK_Control_L, ctrl}, {true, GDK_a, 0}},
       true, true, 'a', "any key with FastAbortWanted"},
      {{{true, GDK_Control_L, 0}, {false, GDK_Control_L, ctrl}}, true, false, -1, "Ctrl alone is no key"},
      {{{false, GDK_p, ctrl}, {false, GDK_Control_L, ctrl}}, true, false, -1, "releases alone are no key"},
  };
  for (const Case& c : cases) {
    Drain();
    FastAbortWanted = c.fastAbortWanted;
    for (const KeyStroke& k : c.strokes)
      ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), k.press, k.keyval, k.state)) << c.what;
    RereadPolledInput();
    EXPECT_EQ(UserWantsAbort(), c.aborts) << c.what;
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    const bool pending = MBKeyDownPending(key, modifiers);
    EXPECT_EQ(pending ? int(key) : -1, c.pendingKey) << c.what;
    // Nothing was taken: every press and release is still queued, in order.
    std::vector<int> left, sent;
    for (const KeyStroke& k : c.strokes) sent.push_back(k.press ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    for (int t; (t = EventQueueTakeHead()) != kNoQueuedEvent;) left.push_back(t);
    EXPECT_EQ(left, sent) << c.what;
  }
  // A click queued ahead of a key still comes first; a stop key behind it is
  // seen all the same.
  Drain();
  ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), false, GDK_p, ctrl));
  ASSERT_TRUE(SendButtonForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), true, 1, 0));
  SendKey(GDK_Return);
  EXPECT_FALSE(ReturnIsPressed());
  SendKey(GDK_Escape);
  EXPECT_TRUE(EscapeIsPressed());
}

TEST_F(LongCommands, MouseButtonAborts) {
  gButtons = kMBButtonModifier;
  RereadPolledInput();
  EXPECT_TRUE(UserWantsSlowAbort());
  EXPECT_TRUE(UserWantsAbort());
  EXPECT_FALSE(UserWantsFastAbort());
  // The mouse abort waits for the release: released at once here.
  gOnModifierRead = [] {
    if (gModifierReads > 3) gButtons = 0;
  };
  EXPECT_TRUE(UserWantsMouseAbort());
  EXPECT_EQ(gButtons, 0u);
}

TEST_F(LongCommands, PauseFieldBoundsAreStrict) {
  const int sh = ScreenHeight;
  struct Case {
    int h, v;
    bool in;
  };
  const Case cases[] = {{1, sh + 1, true},    {49, sh + 10, true},  {25, sh + 19, true}, {25, sh + 79, true},
                        {0, sh + 10, false},  {50, sh + 10, false}, {25, sh, false},     {25, sh - 1, false},
                        {25, sh + 80, false}, {60, sh + 10, false}};
  for (const Case& c : cases) {
    WarpTo(c.h, c.v);
    RereadPolledInput();
    EXPECT_EQ(MouseIsInToolbarPause(), c.in) << "(" << c.h << ", " << c.v << ")";
  }
}

TEST_F(LongCommands, SliderFieldBoundsAreStrict) {
  const int sw = ScreenWidth, sh = ScreenHeight;
  struct Case {
    int h, v;
    bool in;
  };
  const Case cases[] = {{sw - 199, sh - 19, true}, {sw - 11, sh - 1, true},  {sw - 200, sh - 10, false},
                        {sw - 10, sh - 10, false}, {sw - 100, sh - 20, false}, {sw - 100, sh, false}};
  for (const Case& c : cases) {
    WarpTo(c.h, c.v);
    RereadPolledInput();
    EXPECT_EQ(MouseIsInSliderField(), c.in) << "(" << c.h << ", " << c.v << ")";
  }
}

TEST_F(LongCommands, NeverAbortsOnThePauseField) {
  WarpTo(25, ScreenHeight + 10);
  gButtons = kMBButtonModifier;
  SendKey(GDK_Escape);
  EXPECT_FALSE(UserWantsAbort()) << "button down and Escape pending, but on the Pause field";
  EXPECT_FALSE(UserWantsSlowAbort());
  EXPECT_FALSE(UserWantsMouseAbort());
  EXPECT_TRUE(HeadKeyIs(GDK_Escape));
  // Just off the field the same state aborts.
  WarpTo(50, ScreenHeight + 10);
  RereadPolledInput();
  EXPECT_TRUE(UserWantsAbort());
}

// The button held on the Pause field is the freeze's in a wait for a point
// too: the wait goes on, where it used to end as stopped. Just off the field
// the held button is a click outside the pane, which stops the wait.
TEST_F(LongCommands, AWaitForAPointGoesOnWhileTheButtonIsHeldOnThePauseField) {
  WarpTo(25, ScreenHeight + 10);
  gButtons = kMBButtonModifier;
  RereadPolledInput();
  EXPECT_EQ(PollPointWait(), PointWaitEnd::Waiting) << "the button held on the Pause field ended the wait";
  WarpTo(50, ScreenHeight + 10);
  EXPECT_EQ(PollPointWait(), PointWaitEnd::Stopped);
}

// The polls' own clock, set by hand.
std::uint64_t gPollNow = 0;
std::uint64_t HandSetPollClock() { return gPollNow; }

TEST_F(LongCommands, ThePollReadsTheInputAtMostOncePerInterval) {
  gPollNow = 5'000'000;
  SetPollClockForTesting(&HandSetPollClock);
  // The program's clock runs 1 ms per reading, as when a benchmark skips the
  // pauses: the pauses between the polls pass, but the reading does not age.
  SetMicrosecondClockForTesting(&SteppingClock);
  RereadPolledInput();
  EXPECT_FALSE(UserWantsAbort());
  const int reads = gModifierReads;
  for (int i = 0; i < 100; ++i) {
    UserWantsAbort();
    MicroPause(2000);
  }
  EXPECT_EQ(gModifierReads, reads) << "answered from the last reading";
  // A key arrives: seen once the interval has passed on the polls' clock.
  ASSERT_TRUE(SendKeyPressForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), GDK_Escape, 0));
  gdk_display_sync(gdk_display_get_default());
  gPollNow += kInputPollInterval - 1;
  EXPECT_FALSE(UserWantsAbort());
  gPollNow += 1;
  EXPECT_TRUE(UserWantsAbort());
  EXPECT_EQ(gModifierReads, reads + 1);
  // A clock that went back (another clock put in) reads anew too.
  gPollNow -= 10;
  UserWantsAbort();
  EXPECT_EQ(gModifierReads, reads + 2);
  SetMicrosecondClockForTesting(nullptr);
  SetPollClockForTesting(nullptr);
}

TEST_F(LongCommands, FreezeHoldsWhileThePointerIsOnThePauseField) {
  // The freeze itself and the per-step pause of drawings without slow motion
  // or a pending key.
  WantsSlowMotionRendering = false;
  AnimationInProgress = false;
  const std::pair<const char*, void (*)()> freezes[] = {
      {"freeze", [] { IfSpaceBarIsPressedThenFreezeAction(); }},
      {"per-step pause", [] { CheckForSlowMotionRendering(0); }},
  };
  for (const auto& [what, freeze] : freezes) {
    // The pointer leaves the Pause field after a few readings of the input.
    gModifierReads = 0;
    WarpTo(25, ScreenHeight + 10);
    RereadPolledInput();
    gOnModifierRead = [] {
      if (gModifierReads == 6) WarpTo(ScreenWidth / 2, ScreenHeight / 2);
    };
    freeze();
    EXPECT_GE(gModifierReads, 6) << what << ": held until the pointer left the field";
    // Off the field nothing freezes.
    const int reads = gModifierReads;
    freeze();
    EXPECT_LE(gModifierReads, reads + 1) << what;
  }
}

int gHeldReads = 0;
int gHeldFor = 0;  // readings of the key map that find Space down
bool SpaceHeldForAWhile() { return ++gHeldReads <= gHeldFor; }

TEST_F(LongCommands, SpaceFreezesWhileHeldAndALetGoKeyInTheQueueDoesNot) {
  SendKey(GDK_space);
  SetSpaceBarHeldSourceForTesting(&SpaceHeldForAWhile);
  // Held for five readings: frozen, then the drawing goes on
  // although the press is still at the head of the queue.
  gHeldReads = 0;
  gHeldFor = 5;
  IfSpaceBarIsPressedThenFreezeAction();
  EXPECT_EQ(gHeldReads, 6) << "frozen while held, then on";
  EXPECT_TRUE(HeadKeyIs(GDK_space));
  // Let go before the poll: no freeze at all.
  gHeldReads = 0;
  gHeldFor = 0;
  MarkTime();
  IfSpaceBarIsPressedThenFreezeAction();
  EXPECT_EQ(gHeldReads, 2);
  SetSpaceBarHeldSourceForTesting(nullptr);
  // Without a key map that says otherwise, a sent press is not held.
  RereadPolledInput();
  IfSpaceBarIsPressedThenFreezeAction();
  EXPECT_FALSE(SpaceBarIsHeld());
}

TEST_F(LongCommands, SpaceBehindTheReleasesOfAKeyEquivalentFreezes) {
  ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), false, GDK_p, GDK_CONTROL_MASK));
  ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(GraphicsGdkWindow()), false, GDK_Control_L, GDK_CONTROL_MASK));
  SendKey(GDK_space);
  SetSpaceBarHeldSourceForTesting(&SpaceHeldForAWhile);
  gHeldReads = 0;
  gHeldFor = 3;
  IfSpaceBarIsPressedThenFreezeAction();
  SetSpaceBarHeldSourceForTesting(nullptr);
  EXPECT_EQ(gHeldReads, 4) << "frozen while Space was held";
}

TEST_F(LongCommands, MicroPauseEndsOnDeleteOrEscapeButNoDelDoesNot) {
  // Times are those of the stepping clock (1 ms per reading).
  SendKey(GDK_Delete);
  EXPECT_LT(SteppedMicrosOf([] { MicroPause(2'000'000); }), 100'000u) << "Delete ends it";
  Drain();
  SendKey(GDK_Escape);
  EXPECT_LT(SteppedMicrosOf([] { MicroPauseUntil(MBMicroseconds() + 2'000'000); }), 100'000u) << "Escape ends it";
  const std::uint64_t noDel = SteppedMicrosOf([] { MicroPauseNoDel(150'000); });
  EXPECT_GE(noDel, 150'000u) << "keys cannot end it";
  EXPECT_LT(noDel, 160'000u);
  EXPECT_TRUE(HeadKeyIs(GDK_Escape));
  Drain();
  const std::uint64_t plain = SteppedMicrosOf([] { MicroPause(60'000); });
  EXPECT_GE(plain, 60'000u);
  EXPECT_LT(plain, 70'000u);
}

// The waits of the drawings with the longest delays a settings file can
// bring. Each wait is measured by the readings of the program's clock it
// takes (one millisecond each); the polls read the input anew at every look,
// and the sleeper lets no time pass but, at a wait's first sleep, changes the
// mouse button to its second state: a click that comes during the wait. A
// wait that has slept a thousand times gets a press, so that one that does
// not end on its key fails on its count instead of holding the test.
std::uint32_t gButtonsAfterFirstSleep = 0;
int gSleeps = 0;
void SleeperThatClicks(std::uint64_t) {
  gButtons = ++gSleeps < 1000 ? gButtonsAfterFirstSleep : kMBButtonModifier;
}
std::uint64_t gFreshPollNow = 0;
std::uint64_t FreshPollClock() { return gFreshPollNow += kInputPollInterval; }

// "Archimedes Angle Trisection" of the Action menu: the ruler stands until a
// click, a key of the waits or 6 seconds; its frames follow. The readings
// counted are those up to the first frame: from there the clock moves 10 ms
// at a reading, so that the frames' pauses pass at once.
std::uint64_t gLaterNow = 0;
std::uint64_t TenMillisecondClock() { return gLaterNow += 10'000; }
void CountNoMoreAtTheFirstFrame(ConstructionStep step, std::int32_t) {
  if (step == ConstructionStep::TrisectionFrame) SetMicrosecondClockForTesting(&TenMillisecondClock);
}
void AngleTrisection() {
  SetConstructionObserverForTesting(&CountNoMoreAtTheFirstFrame);
  DoPlaneCurveActionMenuItems(kCmdActionArchimedesAngleTrisection);
  SetConstructionObserverForTesting(nullptr);
}

TEST_F(LongCommands, EveryWaitOnADelayEndsOnAKeyOrAClick) {
  WantsSlowMotionRendering = true;
  AnimationInProgress = false;
  // The readings each may take: a couple; the wait for a click looks once a
  // tick (17 readings of a millisecond), the trisection's ruler after each
  // tick it sleeps.
  struct Wait {
    const char* name;
    void (*wait)();
    std::uint64_t readings;
  };
  const Wait waits[] = {
      {"MicroPause", [] { MicroPause(2'000'000'000); }, 3},
      {"MicroPauseUntil", [] { MicroPauseUntil(MBMicroseconds() + 2'000'000'000); }, 3},
      {"slow-motion step", [] { CheckForSlowMotionRendering(2'000'000'000); }, 3},
      {"Pause", [] { Pause(2'000'000'000); }, 3},
      {"PauseDelete", [] { PauseDelete(32767); }, 3},
      {"waiting for a click", [] { WaitUntilButtonPressed(); }, 17},
      {"Archimedes Angle Trisection", &AngleTrisection, 20},
  };
  struct Stop {
    const char* what;
    guint keyval;
    unsigned state;
    std::uint32_t buttonsBefore, buttonsAfter;
  };
  const Stop stops[] = {
      {"Escape", GDK_Escape, 0, 0, 0},
      {"Control-period", GDK_period, GDK_CONTROL_MASK, 0, 0},
      {"Delete", GDK_Delete, 0, 0, 0},
      {"a press of the button", 0, 0, 0, kMBButtonModifier},
      {"the release of a button held as the wait began", 0, 0, kMBButtonModifier, 0},
  };
  SetSleeperForTesting(&SleeperThatClicks);
  SetPollClockForTesting(&FreshPollClock);
  for (const Wait& w : waits)
    for (const Stop& s : stops) {
      SCOPED_TRACE(std::string(w.name) + ", " + s.what);
      Drain();
      if (s.keyval != 0) SendKey(s.keyval, s.state);
      gButtons = s.buttonsBefore;
      gButtonsAfterFirstSleep = s.buttonsAfter;
      RereadPolledInput();
      gSleeps = 0;
      gui::gCountingClockReadings = 0;
      SetMicrosecondClockForTesting(&gui::CountingClock);
      w.wait();
      SetMicrosecondClockForTesting(nullptr);
      EXPECT_LE(gui::gCountingClockReadings, w.readings);
      if (s.keyval != 0) { EXPECT_TRUE(HeadKeyIs(s.keyval)) << "the key stays for the command"; }
    }
  // A button held all through a short wait (a drag pacing itself) lets it
  // run its time.
  Drain();
  gButtons = gButtonsAfterFirstSleep = kMBButtonModifier;
  RereadPolledInput();
  gSleeps = 0;
  gui::gCountingClockReadings = 0;
  SetMicrosecondClockForTesting(&gui::CountingClock);
  MicroPause(60'000);
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_GE(gui::gCountingClockReadings, 60u);
  gButtons = gButtonsAfterFirstSleep = 0;
  SetSleeperForTesting(nullptr);
  SetPollClockForTesting(nullptr);
  WantsSlowMotionRendering = false;
}

// A wait for a point with a time-out and nothing pressed ends as Waiting
// when its ticks have passed. The button goes down only after many more
// polls than the time-out allows: a wait that ignores its time-out ends as
// Clicked then.
void ButtonDownAfterManyReads() {
  if (gModifierReads > 400) gButtons = kMBButtonModifier;
}
TEST_F(LongCommands, AWaitForAPointEndsAtItsTimeOut) {
  gClockStep = 1000;
  SetMicrosecondClockForTesting(&SteppingClock);
  SetSleeperForTesting([](std::uint64_t) {});
  gOnModifierRead = &ButtonDownAfterManyReads;
  RereadPolledInput();
  int passes = 0;
  EXPECT_EQ(WaitForAPoint(20, [&] { ++passes; }), PointWaitEnd::Waiting);
  EXPECT_EQ(gButtons, 0u) << "the wait ran on past its time-out";
  EXPECT_GT(passes, 0);
  EXPECT_EQ(WaitForAPoint(20), PointWaitEnd::Waiting);
  EXPECT_EQ(gButtons, 0u) << "the wait ran on past its time-out";
}

TEST_F(LongCommands, PauseWaitsItsTicksAndPauseDeleteSkips) {
  // Six ticks are 100 ms. The pause counts tick boundaries, so it starts
  // right at one (the clock's first reading is the start): otherwise the
  // part of the first tick that earlier tests left gone would shorten it.
  gClockStep = 1000;
  gSteppedNow = (gSteppedNow / 50'000 + 1) * 50'000 - gClockStep;
  const std::uint64_t six = SteppedMicrosOf([] { Pause(6); });
  EXPECT_GE(six, 95'000u);
  EXPECT_LT(six, 120'000u);
  SendKey(GDK_Delete);
  EXPECT_LT(SteppedMicrosOf([] { PauseDelete(60); }), 100'000u) << "a queued Delete skips the pause";
  Drain();
  AnimationInProgress = true;
  EXPECT_LT(SteppedMicrosOf([] { PauseDelete(60); }), 100'000u) << "never during an animation";
  AnimationInProgress = false;
  EXPECT_GE(SteppedMicrosOf([] { PauseDelete(60); }), 995'000u) << "otherwise it waits its ticks";
}

// The real clock, counting how often the pause reads it.
int gClockReads = 0;
std::uint64_t CountingRealClock() {
  ++gClockReads;
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

TEST_F(LongCommands, PauseSleepsBetweenItsPolls) {
  // Six ticks are 100 ms. Sleeping about 1 ms per poll reads the clock a few
  // hundred times at most; a loop that spins reads it tens of thousands of
  // times. The bound is far from both.
  gClockReads = 0;
  SetMicrosecondClockForTesting(&CountingRealClock);
  RereadPolledInput();
  Pause(6);
  SetMicrosecondClockForTesting(nullptr);
  RereadPolledInput();
  EXPECT_GT(gClockReads, 0);
  EXPECT_LT(gClockReads, 3000) << "the pause keeps a processor busy";
}

// The colour of a window pixel as the X server has it, read without sending
// anything a port still holds.
std::uint32_t ServerColourAt(GdkDrawable* drawable, int x, int y) {
  gdk_display_sync(gdk_display_get_default());
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, gdk_drawable_get_colormap(drawable), x, y, 0,
                                                   0, 1, 1);
  const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
  const std::uint32_t c = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  g_object_unref(pixbuf);
  return c;
}

// A clock that moves only by what the program sleeps, and a sleeper that
// looks at a pixel of the window each time the program sleeps.
GdkDrawable* gWatched = nullptr;
std::vector<std::uint32_t> gSeenWhileSleeping;
std::uint64_t gWatchNow = 0;
std::uint64_t WatchClock() { return gWatchNow; }
void WatchingSleeper(std::uint64_t microseconds) {
  gSeenWhileSleeping.push_back(ServerColourAt(gWatched, 20, 20));
  gWatchNow += microseconds;
}

TEST_F(LongCommands, DotsDrawnBeforeAPauseShowDuringIt) {
  gWatched = gui::GraphicsWindowDrawable();
  const std::function<void()> pauses[] = {[] { MicroPause(5000); }, [] { Pause(1); }, [] { BeAGoodCitizen(1); }};
  for (const auto& pause : pauses) {
    XGraphicsWindow->XSetForeColor(kRGBWhite);
    XGraphicsWindow->XPaintRect(Rect{10, 10, 30, 30});
    XGraphicsWindow->XSetForeColor(kRGBRed);
    XGraphicsWindow->XMoveTo(20, 20);
    XGraphicsWindow->XLineTo(20, 20);
    gSeenWhileSleeping.clear();
    SetMicrosecondClockForTesting(&WatchClock);
    SetSleeperForTesting(&WatchingSleeper);
    RereadPolledInput();
    pause();
    SetSleeperForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    RereadPolledInput();
    ASSERT_FALSE(gSeenWhileSleeping.empty()) << "the pause sleeps";
    EXPECT_EQ(gSeenWhileSleeping.front(), 0xFF0000u) << "the dot shows from the first sleep on";
  }
}

TEST_F(LongCommands, ArrowKeysChangeTheDrawingDelaysWithinBounds) {
  const std::int16_t savedCategory = TheCategory;
  DrawingMicrosecondDelay = DecorationMicrosecondDelay = 60'000;
  SendKey(GDK_Left);
  for (int i = 0; i < 10; ++i) CheckForChangeOfDrawingSpeed();
  EXPECT_EQ(DrawingMicrosecondDelay, 50'000);
  EXPECT_EQ(DecorationMicrosecondDelay, 50'000);
  Drain();
  SendKey(GDK_Right);
  for (int i = 0; i < 100; ++i) CheckForChangeOfDrawingSpeed();
  EXPECT_EQ(DrawingMicrosecondDelay, 300'000);
  // From the ends of the 32-bit range, where a settings file may put them.
  DrawingMicrosecondDelay = DecorationMicrosecondDelay = std::numeric_limits<std::int32_t>::max();
  CheckForChangeOfDrawingSpeed();
  EXPECT_EQ(DrawingMicrosecondDelay, 300'000);
  EXPECT_EQ(DecorationMicrosecondDelay, 300'000);
  Drain();
  SendKey(GDK_Left);
  DrawingMicrosecondDelay = DecorationMicrosecondDelay = std::numeric_limits<std::int32_t>::min();
  CheckForChangeOfDrawingSpeed();
  EXPECT_EQ(DrawingMicrosecondDelay, 50'000);
  EXPECT_EQ(DecorationMicrosecondDelay, 50'000);
  Drain();
  SendKey(GDK_Right);
  // The charged-particle fields step by 5 between 100 and 4000.
  TheCategory = 52;
  TheODE = 3802;
  DrawingMicrosecondDelay = DecorationMicrosecondDelay = 3'990;
  CheckForChangeOfDrawingSpeed();
  CheckForChangeOfDrawingSpeed();
  CheckForChangeOfDrawingSpeed();
  EXPECT_EQ(DrawingMicrosecondDelay, 4'000);
  TheCategory = savedCategory;
  TheODE = 0;
}

TEST_F(LongCommands, SlowMotionPausesOnlyWhenWanted) {
  WantsSlowMotionRendering = true;
  DrawingMicrosecondDelay = DecorationMicrosecondDelay = 100'000;
  EXPECT_GE(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 400'000u);
  AnimationInProgress = true;
  EXPECT_LT(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 100'000u) << "never during an animation";
  AnimationInProgress = false;
  {
    // The still picture after a stopped animation (an orbit drawn again in
    // slow motion after a morph) is drawn at once: no pause holds the user
    // after the stop, the slow motion's nor any other.
    const StopSpent spent;
    EXPECT_LT(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 100'000u) << "after a stop";
    EXPECT_LT(SteppedMicrosOf([] { MicroPause(400'000); }), 100'000u) << "after a stop";
    EXPECT_LT(SteppedMicrosOf([] { Pause(60); }), 100'000u) << "after a stop";
  }
  EXPECT_GE(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 400'000u) << "once the picture is drawn";
  WantsSlowMotionRendering = false;
  EXPECT_LT(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 100'000u);
  SendKey(GDK_Return);
  EXPECT_GE(SteppedMicrosOf([] { CheckForSlowMotionRendering(400'000); }), 400'000u) << "Return held slows it down";
}

}  // namespace
