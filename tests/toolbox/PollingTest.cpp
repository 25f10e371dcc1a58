// Clocks with an injected microsecond clock, the modifier predicates over an
// injected modifier word, and the mouse polls on GDK's real event queue: a
// peek never removes an event, only the taking routines do.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <utility>
#include <vector>

#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::uint64_t gFakeMicroseconds = 0;
std::uint64_t gFakeStep = 0;  // added after every read
std::uint64_t FakeClock() {
  const std::uint64_t now = gFakeMicroseconds;
  gFakeMicroseconds += gFakeStep;
  return now;
}

class FakeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gFakeMicroseconds = 0;
    gFakeStep = 0;
    SetMicrosecondClockForTesting(&FakeClock);
  }
  void TearDown() override { SetMicrosecondClockForTesting(nullptr); }
};

TEST_F(FakeClockTest, TickCountIsSixtyPerSecondAndWrapsAt32Bits) {
  struct Case {
    std::uint64_t micros;
    std::uint32_t ticks;
  };
  const Case cases[] = {
      {0, 0},
      {16666, 0},            // just under one tick
      {16667, 1},            // 16667 * 3 / 50000 = 1.00002
      {1000000, 60},
      {3600000000ULL, 216000},
      // 2^32 ticks take 71582788266667 microseconds; one tick later it reads 1.
      {71582788266667ULL + 16667, 1},
  };
  for (const Case& c : cases) {
    gFakeMicroseconds = c.micros;
    EXPECT_EQ(MBTickCount(), c.ticks) << c.micros << " us";
  }
  gFakeMicroseconds = 123456789;
  EXPECT_EQ(MBMicroseconds(), 123456789u);
}

TEST_F(FakeClockTest, SleepTicksWaitsForTheCountToAdvance) {
  gFakeMicroseconds = 1000000;
  gFakeStep = 16667;  // one tick per read
  MBSleepTicks(3);
  // Start read plus one read per tick.
  EXPECT_EQ(MBTickCount(), 60u + 4u);

  const std::uint64_t before = gFakeMicroseconds;
  MBSleepTicks(0);
  MBSleepTicks(-5);
  EXPECT_EQ(gFakeMicroseconds, before) << "zero or negative sleeps read no clock";
}

TEST_F(FakeClockTest, SleepTicksAcrossTheWrapOfTheCount) {
  // Two ticks before the 32-bit count wraps; sleeping 4 ticks must end two
  // ticks after the wrap, not at once and not after 2^32 ticks.
  gFakeMicroseconds = 71582788266667ULL - 2 * 16667;
  gFakeStep = 16667;
  MBSleepTicks(4);
  const std::uint32_t after = MBTickCount();
  EXPECT_LE(after, 4u);
}

TEST_F(FakeClockTest, RealClockIsMonotonicWithoutTheSeam) {
  SetMicrosecondClockForTesting(nullptr);
  const std::uint64_t a = MBMicroseconds();
  const std::uint32_t ta = MBTickCount();
  MBSleepTicks(2);
  const std::uint64_t b = MBMicroseconds();
  // Two tick boundaries were crossed; started late in a tick, that is just
  // over one tick's worth of microseconds.
  EXPECT_GE(b - a, 16666u);
  EXPECT_GE(MBTickCount() - ta, 2u);
}

std::uint32_t gFakeModifiers = 0;
std::uint32_t FakeModifiers() { return gFakeModifiers; }

TEST(Modifiers, PredicatesReadTheirBits) {
  SetModifierSourceForTesting(&FakeModifiers);
  struct Case {
    std::uint32_t mask;
    bool button, shift, lock, command, option, optionNotCommand, control;
  };
  const Case cases[] = {
      {0, false, false, false, false, false, false, false},
      {1, false, true, false, false, false, false, false},
      {2, false, false, true, false, false, false, false},
      {4, false, false, false, true, false, false, false},
      {8, false, false, false, false, true, true, false},
      {8 | 4, false, false, false, true, true, false, false},
      {16, false, false, false, false, false, false, true},
      {256, true, false, false, false, false, false, false},
      {1 | 8 | 256, true, true, false, false, true, true, false},
      {512, false, false, false, false, false, false, false},  // button 2 is not the button
  };
  for (const Case& c : cases) {
    gFakeModifiers = c.mask;
    EXPECT_EQ(MBButton(), c.button) << c.mask;
    EXPECT_EQ(ShiftIsPressed(), c.shift) << c.mask;
    EXPECT_EQ(ShiftIsLocked(), c.lock) << c.mask;
    EXPECT_EQ(CommandIsPressed(), c.command) << c.mask;
    EXPECT_EQ(OptionIsPressed(), c.option) << c.mask;
    EXPECT_EQ(OptionButNotCommandIsPressed(), c.optionNotCommand) << c.mask;
    EXPECT_EQ(ControlIsPressed(), c.control) << c.mask;
  }
  SetModifierSourceForTesting(nullptr);
}

TEST(KeyConversion, KeyvalsToMacRomanCharacters) {
  struct Case {
    unsigned keyval;
    unsigned char key;
    bool success;
  };
  const Case cases[] = {
      {GDK_Left, kLeftArrowKey, true},   {GDK_Right, kRightArrowKey, true},
      {GDK_Up, kUpArrowKey, true},       {GDK_Down, kDownArrowKey, true},
      {GDK_Escape, kEscKey, true},       {GDK_Tab, kHorizontalTabKey, true},
      {GDK_Return, kReturnKey, true},    {GDK_Delete, kDeleteKey, true},
      {GDK_space, ' ', true},            {GDK_7, '7', true},
      {GDK_period, '.', true},           {GDK_a, 'a', true},
      {GDK_KP_Enter, kReturnKey, true},  {GDK_KP_7, '7', true},
      {GDK_F5, 0, true},                 // no Unicode value: character 0
      {GDK_eacute, 0x8E, true},          // U+00E9 is 0x8E in Mac Roman
      {GDK_Cyrillic_a, '?', false},      // U+0430 has no Mac Roman form
  };
  for (const Case& c : cases) {
    unsigned char key = 0xFF;
    EXPECT_EQ(GtkKeyvalToMacRomanKey(static_cast<std::uint16_t>(c.keyval), key), c.success) << std::hex << c.keyval;
    EXPECT_EQ(key, c.key) << std::hex << c.keyval;
  }
}

// ---- The event queue ----

class QueuePolls : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    window_ = std::make_unique<gui::TestWindow>(100, 100);
    // GDK hands button events to the window under the pointer: the pointer is
    // put in the window, at the screen's bottom right corner where other test
    // processes on the same X server do not place their windows.
    gtk_window_move(GTK_WINDOW(window_->Widget()), gdk_screen_width() - 110, gdk_screen_height() - 110);
    gui::PumpEvents();
    int ox = 0, oy = 0;
    gdk_window_get_origin(window_->Window(), &ox, &oy);
    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + 50, oy + 50);
    gui::PumpEvents();
    // Only keys and buttons: other test processes sharing the X server may
    // cover the window or move the pointer, and their exposes and crossings
    // must not reach the queue under test.
    gdk_window_set_events(window_->Window(), static_cast<GdkEventMask>(GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                                                       GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK));
    // Simulated events all carry time 0: without this, two presses would
    // make GDK add a double-click event.
    gdk_display_set_double_click_time(gdk_display_get_default(), 0);
    gui::PumpEvents();  // start from an empty queue
    SetModifierSourceForTesting(&FakeModifiers);
    gFakeModifiers = 0;
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    gui::PumpEvents();
    window_.reset();
  }

  // Sent through the X server, as a real click would arrive.
  void SendButton(GdkEventType type) {
    ASSERT_TRUE(SendButtonForTesting(window_->Window(), type == GDK_BUTTON_PRESS, 1, 0));
  }
  void SendKey(guint keyval, unsigned state = 0) {
    ASSERT_TRUE(SendKeyPressForTesting(window_->Window(), keyval, state));
  }
  // The polls' look at the queue finds a press of mouse button 1.
  static bool PressPolled() {
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    bool stop = false;
    MBQueuedPress press;
    MBPollQueue(key, modifiers, stop, press);
    return press.Queued;
  }
  // Takes every queued event and returns their types in order.
  std::vector<int> DrainTypes() {
    std::vector<int> types;
    for (int t; (t = EventQueueTakeHead()) != kNoQueuedEvent;) types.push_back(t);
    return types;
  }

  std::unique_ptr<gui::TestWindow> window_;
};

TEST_F(QueuePolls, EmptyQueueGivesFalseEverywhere) {
  EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent);
  EXPECT_FALSE(MBMouseDownPending());
  EXPECT_FALSE(MBMouseUpPending());
  EXPECT_FALSE(MBMouseClicked());
  EXPECT_FALSE(MBMouseIsClickedNext());
  EXPECT_FALSE(MBStillDown()) << "button up";
  gFakeModifiers = kMBButtonModifier;
  EXPECT_TRUE(MBStillDown()) << "button down, nothing queued";
  EXPECT_TRUE(MBWaitMouseUp());
  EXPECT_FALSE(MBHighLevelEventPending());
}

TEST_F(QueuePolls, KeyFromTheServerIsSeenByPeeksAndStaysQueued) {
  SendKey(GDK_Escape);
  unsigned keyval = 0, state = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(EventQueueHeadKey(keyval, state)) << "peek " << i << ", head type " << EventQueueHeadType();
    EXPECT_EQ(keyval, unsigned(GDK_Escape));
  }
  EXPECT_FALSE(MBMouseDownPending());
  EXPECT_FALSE(MBMouseClicked()) << "a key at the head is not a click";
  MBFlushEvents(kMBEveryEventMask);
  EXPECT_EQ(DrainTypes(), std::vector<int>{GDK_KEY_PRESS}) << "the key is still queued, once";
}

TEST_F(QueuePolls, WindowEventsAheadOfTheKeyNeitherHideItNorGetTaken) {
  // A configure event queued before the key (as when the window is first
  // brought to the front during a drawing) must not hide the Escape from the
  // abort poll, and the polls must leave it for the main loop.
  GdkEvent* configure = gdk_event_new(GDK_CONFIGURE);
  configure->configure.window = GDK_WINDOW(g_object_ref(window_->Window()));
  configure->configure.width = 10;
  configure->configure.height = 10;
  gdk_event_put(configure);
  gdk_event_free(configure);
  SendKey(GDK_Escape);
  SendButton(GDK_BUTTON_PRESS);
  EXPECT_TRUE(EscapeIsPressed());
  EXPECT_FALSE(MBMouseClicked()) << "the key comes first among the input events";
  EXPECT_EQ(EventQueueTakeHead(), GDK_KEY_PRESS);
  EXPECT_TRUE(MBMouseClicked()) << "the click is next and is taken";
  EXPECT_EQ(EventQueueTakeHead(), kNoQueuedEvent) << "no input left";
  GdkEvent* left = gdk_event_get();
  ASSERT_NE(left, nullptr) << "the configure event is still queued";
  EXPECT_EQ(left->type, GDK_CONFIGURE);
  gdk_event_free(left);
}

TEST_F(QueuePolls, EscapeStaysPendingAcrossRepeatedPolls) {
  SendKey(GDK_Escape);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(EscapeIsPressed()) << "poll " << i;
  EXPECT_FALSE(SpaceBarIsPressed());
  EXPECT_FALSE(IsPressedSomeArrowKey());
  std::int16_t digit = -1;
  EXPECT_FALSE(SomeNumberKeyIsPressed(digit));
  EXPECT_EQ(digit, -1);
  EXPECT_EQ(DrainTypes(), std::vector<int>{GDK_KEY_PRESS});
  EXPECT_FALSE(EscapeIsPressed()) << "empty queue";
}

TEST_F(QueuePolls, KeyPollsReportCharacterAndModifiers) {
  SendKey(GDK_period, kMBCommandModifier);
  unsigned char key = 0;
  std::uint32_t modifiers = 0;
  ASSERT_TRUE(MBKeyDownPending(key, modifiers));
  EXPECT_EQ(key, '.');
  EXPECT_NE(modifiers & kMBCommandModifier, 0u);
  DrainTypes();

  SendKey(GDK_7);
  std::int16_t digit = -1;
  EXPECT_TRUE(SomeNumberKeyIsPressed(digit));
  EXPECT_EQ(digit, 7);
  DrainTypes();

  SendKey(GDK_Up);
  EXPECT_TRUE(UpArrowIsPressed());
  EXPECT_TRUE(IsPressedSomeArrowKey());
  EXPECT_FALSE(DownArrowIsPressed());
  DrainTypes();

  // A function key: pending with character 0, and no single-key poll matches.
  SendKey(GDK_F5);
  key = 0xFF;
  EXPECT_TRUE(MBKeyDownPending(key, modifiers));
  EXPECT_EQ(key, 0);
  EXPECT_FALSE(EscapeIsPressed() || TabIsPressed() || ReturnIsPressed() || DeleteIsPressed() ||
               SpaceBarIsPressed() || IsPressedSomeArrowKey());
  EXPECT_EQ(DrainTypes(), std::vector<int>{GDK_KEY_PRESS});

  // A click at the head hides the key behind it (but a stop key).
  SendButton(GDK_BUTTON_PRESS);
  SendKey(GDK_Tab);
  EXPECT_FALSE(MBKeyDownPending(key, modifiers));
  EXPECT_EQ(key, 0);
  EXPECT_EQ(modifiers, 0u);
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_BUTTON_PRESS, GDK_KEY_PRESS}));
}

TEST_F(QueuePolls, ClickAtTheHeadIsTakenOnlyByTheTakingRoutines) {
  SendButton(GDK_BUTTON_PRESS);
  SendKey(GDK_a);
  EXPECT_TRUE(MBMouseDownPending());
  EXPECT_TRUE(MBMouseDownPending());
  EXPECT_FALSE(MBMouseUpPending());
  EXPECT_TRUE(MBMouseClicked()) << "takes the press";
  EXPECT_FALSE(MBMouseClicked()) << "the key is now at the head";
  EXPECT_EQ(DrainTypes(), std::vector<int>{GDK_KEY_PRESS});
}

TEST_F(QueuePolls, KeyBeforeClickKeepsBoth) {
  SendKey(GDK_a);
  SendButton(GDK_BUTTON_PRESS);
  EXPECT_FALSE(MBMouseClicked());
  EXPECT_FALSE(MBMouseDownPending());
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_KEY_PRESS, GDK_BUTTON_PRESS}));
}

TEST_F(QueuePolls, ReleaseWhileButtonHeld) {
  gFakeModifiers = kMBButtonModifier;
  SendButton(GDK_BUTTON_RELEASE);
  EXPECT_FALSE(MBStillDown());
  EXPECT_TRUE(MBMouseUpPending()) << "MBStillDown leaves the release queued";
  EXPECT_FALSE(MBWaitMouseUp());
  EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent) << "MBWaitMouseUp took the release";

  SendButton(GDK_BUTTON_PRESS);
  EXPECT_FALSE(MBStillDown()) << "a new press at the head also ends the drag";
  EXPECT_FALSE(MBWaitMouseUp());
  EXPECT_TRUE(MBMouseDownPending()) << "but is not taken";
  DrainTypes();
}

// A drag's release stays queued while the command the press started runs on:
// the key or click behind it is still seen, and only the key is taken.
TEST_F(QueuePolls, AReleaseAtTheHeadHidesNoKeyOrClickBehindIt) {
  SendButton(GDK_BUTTON_RELEASE);
  SendKey(GDK_Escape);
  EXPECT_TRUE(MBMouseUpPending());
  EXPECT_TRUE(EscapeIsPressed());
  EXPECT_FALSE(MBClickQueued()) << "a key comes first";
  EXPECT_TRUE(MBTakeKeyDown());
  EXPECT_FALSE(EscapeIsPressed()) << "the key was taken";
  SendButton(GDK_BUTTON_PRESS);
  SendKey(GDK_Delete);
  EXPECT_TRUE(MBClickQueued());
  EXPECT_FALSE(DeleteIsPressed()) << "the click comes first";
  EXPECT_FALSE(MBTakeKeyDown()) << "a click is not taken as a key";
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_BUTTON_RELEASE, GDK_BUTTON_PRESS, GDK_KEY_PRESS}));
}

// A stop key (Escape, "." with Ctrl) is seen wherever it lies in the queue:
// the keys and the click pressed before it hide it from no poll, the polls
// take nothing, and the queue keeps its order. Without a stop key the head
// still decides, so the key a drawing acts on is read as before.
TEST_F(QueuePolls, AStopKeyBehindOtherKeysAndAClickIsSeenAndTheQueueKeepsItsOrder) {
  const struct {
    guint keyval;
    unsigned state;
  } stops[] = {{GDK_Escape, 0}, {GDK_period, GDK_CONTROL_MASK}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.keyval);
    SendKey(GDK_Delete);
    EXPECT_TRUE(DeleteIsPressed()) << "alone, the key at the head is read";
    SendKey(GDK_a);
    SendButton(GDK_BUTTON_PRESS);
    SendKey(GDK_Right);
    SendKey(stop.keyval, stop.state);
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    EXPECT_TRUE(MBKeyDownPending(key, modifiers));
    EXPECT_EQ(key, stop.keyval == GDK_Escape ? kEscKey : '.');
    EXPECT_EQ(EscapeIsPressed(), stop.keyval == GDK_Escape);
    EXPECT_FALSE(DeleteIsPressed()) << "the stop key comes first";
    EXPECT_FALSE(MBClickQueued()) << "the stop key comes before the click";
    EXPECT_EQ(DrainTypes(),
              (std::vector<int>{GDK_KEY_PRESS, GDK_KEY_PRESS, GDK_BUTTON_PRESS, GDK_KEY_PRESS, GDK_KEY_PRESS}));
  }
}

// The pointer motion that piles up while a command runs (the speed ruler of
// a film strip dragged) is kept as the latest event of each run: every poll
// empties and refills the queue, and would pay for every move again. A key
// between two moves ends a run.
TEST_F(QueuePolls, APollKeepsTheLatestMotionOfEachRun) {
  const auto move = [this](double x) {
    GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
    motion->motion.window = GDK_WINDOW(g_object_ref(window_->Window()));
    motion->motion.x = x;
    gdk_event_put(motion);
    gdk_event_free(motion);
  };
  for (int k = 1; k <= 50; ++k) move(k);
  SendKey(GDK_Escape);
  EXPECT_TRUE(EscapeIsPressed());
  move(60);
  move(70);
  EXPECT_TRUE(EscapeIsPressed());
  std::vector<std::pair<int, double>> left;
  while (GdkEvent* e = gdk_event_get()) {
    left.emplace_back(e->type, e->type == GDK_MOTION_NOTIFY ? e->motion.x : 0.0);
    gdk_event_free(e);
  }
  EXPECT_EQ(left, (std::vector<std::pair<int, double>>{{GDK_MOTION_NOTIFY, 50}, {GDK_KEY_PRESS, 0}, {GDK_MOTION_NOTIFY, 70}}));
}

// GDK puts a double- or triple-click event right behind the second or third
// press of a quick run of clicks: it belongs to that press, which may be the
// one that started a command. The polls count presses of their own only, and
// the taking routine takes a press together with the event behind it.
TEST_F(QueuePolls, ADoubleOrTripleClickEventGoesWithItsPress) {
  gdk_display_set_double_click_time(gdk_display_get_default(), 60000);
  // Two presses of the middle button first: GDK's count of the clicks
  // before this test cannot make the next press of button 1 a double one.
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(SendButtonForTesting(window_->Window(), true, 2, 0));
  DrainTypes();
  const auto click = [this] {
    SendButton(GDK_BUTTON_PRESS);
    SendButton(GDK_BUTTON_RELEASE);
  };
  click();
  click();
  // The main loop has handled the first click and the second press.
  ASSERT_EQ(EventQueueTakeHead(), GDK_BUTTON_PRESS);
  ASSERT_EQ(EventQueueTakeHead(), GDK_BUTTON_RELEASE);
  ASSERT_EQ(EventQueueTakeHead(), GDK_BUTTON_PRESS);
  ASSERT_EQ(EventQueueHeadType(), GDK_2BUTTON_PRESS);
  EXPECT_FALSE(PressPolled()) << "the double-click event is no press of its own";
  EXPECT_FALSE(MBTakeQueuedClick());
  click();  // the third click, with its triple-click event
  EXPECT_TRUE(MBTakeQueuedClick());
  EXPECT_FALSE(MBTakeQueuedClick());
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_2BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_BUTTON_RELEASE}));
}

// A press of another button is no click of the polls: they see the press of
// button 1 behind it, and the taking routine takes that one.
TEST_F(QueuePolls, OnlyAPressOfButtonOneIsSeenAndTaken) {
  ASSERT_TRUE(SendButtonForTesting(window_->Window(), true, 3, 0));
  ASSERT_TRUE(SendButtonForTesting(window_->Window(), false, 3, GDK_BUTTON3_MASK));
  EXPECT_FALSE(PressPolled()) << "a right-button press";
  EXPECT_FALSE(MBTakeQueuedClick());
  SendButton(GDK_BUTTON_PRESS);
  EXPECT_TRUE(PressPolled());
  EXPECT_TRUE(MBTakeQueuedClick());
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}));
}

TEST_F(QueuePolls, TakeNextAndTrashTakeWhateverIsFirst) {
  SendKey(GDK_b);
  SendButton(GDK_BUTTON_PRESS);
  SendButton(GDK_BUTTON_RELEASE);
  EXPECT_FALSE(MBMouseIsClickedNext()) << "took the key";
  EXPECT_TRUE(MBMouseIsClickedNext()) << "took the press";
  MBWaitAndTrashEvent(kMBEveryEventMask);  // the release
  EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent);
  MBWaitAndTrashEvent(kMBEveryEventMask);  // empty: nothing happens
}

// The input held aside comes back ahead of what was queued since, each event
// once, in the order it was given.
TEST_F(QueuePolls, InputHeldAsideComesBackAheadOfWhatCameSince) {
  EXPECT_FALSE(EventQueueReleaseHeldInput()) << "nothing held";
  SendKey(GDK_a);
  SendButton(GDK_BUTTON_PRESS);
  EventQueueHoldInput();
  EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent) << "the held input is still queued";
  SendKey(GDK_b);
  EXPECT_TRUE(EventQueueReleaseHeldInput());
  unsigned keyval = 0, state = 0;
  ASSERT_TRUE(EventQueueHeadKey(keyval, state));
  EXPECT_EQ(keyval, unsigned(GDK_a)) << "the key given later comes first";
  EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_KEY_PRESS, GDK_BUTTON_PRESS, GDK_KEY_PRESS}));
  EXPECT_FALSE(EventQueueReleaseHeldInput()) << "handed back twice";
}

// A key and a click queued as a modal dialog shows were given to the window
// behind it: the dialog does not swallow them. They come back once the
// dialog is answered when no command runs, and only once the command ends
// when one showed it. An Escape queued with them is the stop of the command
// that shows the dialog: the dialog takes it as its cancel (it closes with
// the delete response), the key and the click still come back. Without a
// stop the dialog is answered by a timer in its own loop.
TEST_F(QueuePolls, AModalDialogLeavesTheInputQueuedBeforeItForAfterItsCommand) {
  const struct {
    const char* what;
    bool inCommand;
    bool escapeFirst;
    int response;
  } cases[] = {{"outside a command", false, false, GTK_RESPONSE_CANCEL},
               {"inside a command", true, false, GTK_RESPONSE_CANCEL},
               {"an Escape before them, outside a command", false, true, GTK_RESPONSE_DELETE_EVENT},
               {"an Escape before them, inside a command", true, true, GTK_RESPONSE_DELETE_EVENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.escapeFirst) SendKey(GDK_Escape);
    SendKey(GDK_a);
    SendButton(GDK_BUTTON_PRESS);
    GtkWidget* dialog = gtk_dialog_new();
    gtk_widget_show(dialog);
    const guint answer = g_timeout_add(
        1000,
        +[](gpointer d) -> gboolean {
          gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
          return TRUE;
        },
        dialog);
    if (c.inCommand) XCommandBegins();
    EXPECT_EQ(XRunModalDialog(GTK_DIALOG(dialog)), c.response) << "the dialog ended another way (Escape: delete)";
    g_source_remove(answer);
    gtk_widget_destroy(dialog);
    if (c.inCommand) {
      EXPECT_EQ(EventQueueHeadType(), kNoQueuedEvent) << "handed back while the command runs";
      XCommandEnds();
    }
    EXPECT_EQ(DrainTypes(), (std::vector<int>{GDK_KEY_PRESS, GDK_BUTTON_PRESS}))
        << "the input given before the dialog is not back, once each, in order";
  }
}

TEST_F(QueuePolls, PeekedEventsAreStillDispatchedByTheMainLoop) {
  int presses = 0;
  g_signal_connect(window_->Widget(), "key_press_event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventKey*, gpointer n) -> gboolean {
                     ++*static_cast<int*>(n);
                     return TRUE;
                   }),
                   &presses);
  SendKey(GDK_x);
  unsigned keyval = 0, state = 0;
  ASSERT_TRUE(EventQueueHeadKey(keyval, state));
  EXPECT_EQ(presses, 0);
  gui::PumpEvents();
  EXPECT_EQ(presses, 1);
}

}  // namespace
