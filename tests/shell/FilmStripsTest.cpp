// Film strips on the running program: three frames recorded from the window
// and played back into it in order, forward and forward-and-back; the limits
// of the strip's length and indices; a disposed strip plays nothing; the
// speed ruler's pace; Playback chosen by its key or with the mouse.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <string>
#include <utility>
#include <vector>

#include "files/Animation.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// The colours of the three frames and where they are sampled.
const RGBColor kFrameColours[] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
const gui::Colour kFramePixels[] = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr int kSampleH = 300, kSampleV = 250;

// The frames the window showed, in order (a change of CurrentDisplayedFrame
// is one more frame), and when Shift is to be reported held.
std::vector<std::int32_t> gShown;
std::size_t gStopAfter = 0;
std::uint32_t WatchingModifiers() {
  if (CurrentDisplayedFrame > 0 && (gShown.empty() || gShown.back() != CurrentDisplayedFrame))
    gShown.push_back(CurrentDisplayedFrame);
  return gShown.size() >= gStopAfter ? kMBShiftModifier : 0;
}

// An animation's recording: each frame drawn into the window and copied
// into its slot.
void RecordThreeFrames() {
  SetStripLength(3);
  InitializeMyFilmStrip(StripLength);
  ASSERT_EQ(StripLength, 3);
  ASSERT_TRUE(FilmStripCreated);
  for (int i = 1; i <= 3; ++i) {
    XGraphicsWindow->XSetForeColor(kFrameColours[i - 1]);
    XGraphicsWindow->XPaintRect(GraphicsScreen);
    CopyScreenToFrame((*MyFilmStrip)[i]);
  }
  LastIndexPlayed = 3;
  XGraphicsWindow->XEraseRect(GraphicsScreen);
  CurrentDisplayedFrame = -2;
}

class FilmStrips : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    gShown.clear();
    // The pointer away from the slider and the Pause field.
    int ox = 0, oy = 0;
    gdk_window_get_origin(GDK_WINDOW(gui::GraphicsWindowDrawable()), &ox, &oy);
    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + ScreenWidth / 2,
                             oy + ScreenHeight / 2);
    RereadPolledInput();
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    SetModifierSourceForTesting(nullptr);
    gui::DropQueuedInput();
    SetMicrosecondClockForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    Oscillate = false;
    DisposeMyFilmStrip4New();
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGraphicsWindow);
  }
};

TEST_F(FilmStrips, ThreeFramesRecordedArePlayedBackInOrder) {
  RecordThreeFrames();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(gui::ColourAt(GDK_DRAWABLE((*MyFilmStrip)[i]->foPixmap), kSampleH, kSampleV), kFramePixels[i - 1]);

  // Shift is held once the third frame shows: the pass ends, the next pass
  // starts with Shift down and stops after its first frame.
  gStopAfter = 3;
  SetModifierSourceForTesting(&WatchingModifiers);
  Oscillate = false;
  const bool stopped = PlayFilmStrip(false, MyFilmStrip);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2, 3, 1}));
  EXPECT_EQ(NumberOfTimesThruFilmStrip, 2);
  EXPECT_TRUE(PlayingFilmStrip);
  EXPECT_FALSE(AnimationInProgress);
  EXPECT_EQ(SliderParam, 400.0) << "every playback starts at the same speed";
  EXPECT_EQ(CurrentDisplayedFrame, 1);
  EXPECT_EQ(LastFramePlayed, 1);
  // The last frame shown is in the window and in the update buffer.
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSampleH, kSampleV), kFramePixels[0]);
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), kSampleH, kSampleV), kFramePixels[0]);
  // An expose shows it again.
  CurrentDisplayedFrame = -2;
  XGraphicsWindow->XEraseRect(GraphicsScreen);
  gui::CoverAndUncover(GDK_WINDOW(gui::GraphicsWindowDrawable()), 200, 150, 300, 300);
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSampleH, kSampleV), kFramePixels[0]);
}

TEST_F(FilmStrips, OscillatingPlaybackTurnsAtBothEnds) {
  RecordThreeFrames();
  // Shift is held once the backward pass reaches frame 1: the next forward
  // pass shows frame 1, then the backward pass shows frame 3 once.
  gStopAfter = 5;
  SetModifierSourceForTesting(&WatchingModifiers);
  Oscillate = true;
  EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2, 3, 2, 1, 3}));
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSampleH, kSampleV), kFramePixels[2]);
}

TEST_F(FilmStrips, OnlyFramesThatExistArePlayed) {
  RecordThreeFrames();
  TruncateMyFilmStripTo(2);
  EXPECT_EQ(StripLength, 2);
  EXPECT_EQ((*MyFilmStrip)[3], nullptr);
  // The caller still asks for three frames, and for more than a strip holds.
  LastIndexPlayed = 3;
  gStopAfter = 2;
  SetModifierSourceForTesting(&WatchingModifiers);
  // Shift comes with frame 2; the missing frame 3 ends the pass unseen.
  EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(CurrentDisplayedFrame, 2);
  LastIndexPlayed = 500;
  gShown.clear();
  CurrentDisplayedFrame = -2;
  EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2}));

  // A disposed strip has nothing to play.
  DisposeMyFilmStrip4New();
  EXPECT_FALSE(FilmStripCreated);
  const std::int32_t shown = CurrentDisplayedFrame;
  EXPECT_FALSE(PlayFilmStrip(false, MyFilmStrip));
  EXPECT_EQ(CurrentDisplayedFrame, shown);
}

void WarpInWindow(int h, int v) {
  int ox = 0, oy = 0;
  gdk_window_get_origin(GDK_WINDOW(gui::GraphicsWindowDrawable()), &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + h, oy + v);
  gdk_display_sync(gdk_display_get_default());
}

// A clock that advances 1 ms at every reading, so that how long a frame is
// held is counted in the player's own polls, however loaded the machine is.
std::uint64_t gSteppedMicroseconds = 0;
std::uint64_t SteppingClock() { return gSteppedMicroseconds += 1000; }

// The polls' clock moves only while the player sleeps, and both clocks move
// by the time slept (no real sleep): a reading of the input ages with the
// sleep that ends each pass of the speed ruler (5 ms, more than the polls'
// interval) and never in between, so the modifier state is read once per
// pass of the ruler (and once by the first frame's stop check).
std::uint64_t gPollMicroseconds = 0;
std::uint64_t SleepingPollClock() { return gPollMicroseconds; }
void ClocksSleeper(std::uint64_t microseconds) {
  gSteppedMicroseconds += microseconds;
  gPollMicroseconds += microseconds;
}

// The player's clocks for a test, put back at its end.
struct PlayerClocks {
  PlayerClocks() {
    gPollMicroseconds = 1'000'000;
    SetMicrosecondClockForTesting(&SteppingClock);
    SetPollClockForTesting(&SleepingPollClock);
    SetSleeperForTesting(&ClocksSleeper);
    RereadPolledInput();
  }
  ~PlayerClocks() {
    SetMicrosecondClockForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    RereadPolledInput();
  }
};

// The user drags the pointer into the slider at its slow end once frame 1
// shows, and on to its fast end after this many more readings.
int gReads = 0;
int gMoveAfter = 0;
std::vector<std::int32_t> gShownWhenMoved;
std::uint32_t SliderScript() {
  if (CurrentDisplayedFrame == 1 && gReads == 0) WarpInWindow(ScreenWidth - 199, ScreenHeight - 10);
  if (gReads > 0 || CurrentDisplayedFrame == 1) ++gReads;
  if (gReads == gMoveAfter) {
    WarpInWindow(ScreenWidth - 11, ScreenHeight - 10);
    gShownWhenMoved = gShown;
  }
  return WatchingModifiers();
}

TEST_F(FilmStrips, PointerOnTheSliderSetsTheFilmSpeed) {
  RecordThreeFrames();
  gReads = 0;
  // 100 ruler passes of at least 5 ms each: far longer than the 0.16 s that
  // the start speed holds a frame.
  gMoveAfter = 100;
  gStopAfter = 3;
  gShownWhenMoved.clear();
  SetModifierSourceForTesting(&SliderScript);
  {
    PlayerClocks clocks;
    EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
  }
  // The pointer at the slow end set the speed value 995 and held frame 1 for
  // as long as it stayed there; at the fast end the value is 10 and the
  // frames follow at once.
  EXPECT_EQ(gShownWhenMoved, (std::vector<std::int32_t>{1})) << "held on frame 1 at the slow end";
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2, 3, 1}));
  EXPECT_EQ(SliderParam, 10.0);
  // The ruler's marker moved with the speed: at the fast end (speed value 10,
  // column ScreenWidth - 11), no longer at the start speed's 400 or the slow
  // end's 995.
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth - 11, ScreenHeight - 10), gui::kBlack);
  EXPECT_NE(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth - 85, ScreenHeight - 10), gui::kBlack);
  EXPECT_NE(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth - 199, ScreenHeight - 10), gui::kBlack);
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSampleH, kSampleV), kFramePixels[0]);
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), kSampleH, kSampleV), kFramePixels[0]);
}

// Shift held all along; the readings of the modifier state while frame 1 is
// on screen are the ruler's passes.
int gRulerPasses = 0;
std::uint32_t ShiftHeldCountingPasses() {
  if (CurrentDisplayedFrame == 1) ++gRulerPasses;
  return WatchingModifiers();
}

TEST_F(FilmStrips, HeldShiftLetsTheRulerSleepOnEveryPass) {
  RecordThreeFrames();
  gStopAfter = 0;  // Shift from the start: frame 1 with its pause, then the end
  gRulerPasses = 0;
  SetModifierSourceForTesting(&ShiftHeldCountingPasses);
  {
    PlayerClocks clocks;
    EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
  }
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1}));
  // The start speed 400 holds a frame 0.16 s; every ruler pass sleeps 5 ms of
  // the clock, so there are at most 0.16 s / 5 ms + 1 = 33 passes. A ruler
  // that does not sleep reads the input once (its polls' clock stands still)
  // and one that asks for a fresh reading more than once a pass reads it more
  // often.
  EXPECT_LE(gRulerPasses, 33);
  EXPECT_GE(gRulerPasses, 10);
}

// What another client of the X server sees of the pane while the ruler
// sleeps, once for each frame shown: the frame that is on screen, sent
// before the sleep began, not later with the next question to the server.
std::vector<std::pair<std::int32_t, gui::Colour>> gSeenWhileAsleep;
void LookingSleeper(std::uint64_t microseconds) {
  ClocksSleeper(microseconds);
  const std::int32_t frame = CurrentDisplayedFrame;
  if (frame < 1 || frame > 3 || (!gSeenWhileAsleep.empty() && gSeenWhileAsleep.back().first == frame)) return;
  gSeenWhileAsleep.emplace_back(frame, gui::ColourSeenByAnotherClient(GDK_WINDOW(gui::GraphicsWindowDrawable()),
                                                                      kSampleH, kSampleV, kFramePixels[frame - 1]));
}

// Three frames recorded and played until Shift after the third, the sleeper
// looking at the pane during each of the ruler's sleeps.
void PlayThreeFramesLookingWhileAsleep(MBSleeper sleeper) {
  RecordThreeFrames();
  gStopAfter = 3;
  SetModifierSourceForTesting(&WatchingModifiers);
  PlayerClocks clocks;
  SetSleeperForTesting(sleeper);
  EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip));
}

TEST_F(FilmStrips, EachFrameIsOnScreenWhileTheRulerSleeps) {
  gSeenWhileAsleep.clear();
  PlayThreeFramesLookingWhileAsleep(&LookingSleeper);
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2, 3, 1}));
  ASSERT_EQ(gSeenWhileAsleep.size(), 4u);
  for (const auto& [frame, colour] : gSeenWhileAsleep)
    EXPECT_EQ(colour, kFramePixels[frame - 1]) << "another client saw frame " << frame << " as " << std::hex << colour;
}

// The pane while the ruler sleeps, once for each frame shown: the frame's
// colour in the middle, left of the ruler's field and above it; the field's
// colour inside it and the marker of the start speed 400 (column
// ScreenWidth - 85).
struct PaneWithRuler {
  std::int32_t frame;
  gui::Colour middle, leftOfField, aboveField, field, marker;
};
std::vector<PaneWithRuler> gPanesWhileAsleep;
void RulerWatchingSleeper(std::uint64_t microseconds) {
  ClocksSleeper(microseconds);
  const std::int32_t frame = CurrentDisplayedFrame;
  if (frame < 1 || (!gPanesWhileAsleep.empty() && gPanesWhileAsleep.back().frame == frame)) return;
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  gPanesWhileAsleep.push_back({frame, gui::ColourAt(pane, kSampleH, kSampleV),
                               gui::ColourAt(pane, ScreenWidth - 202, ScreenHeight - 10),
                               gui::ColourAt(pane, ScreenWidth - 150, ScreenHeight - 22),
                               gui::ColourAt(pane, ScreenWidth - 150, ScreenHeight - 10),
                               gui::ColourAt(pane, ScreenWidth - 85, ScreenHeight - 10)});
}

TEST_F(FilmStrips, TheRulerStaysOnScreenOverEveryFrame) {
  const RGBColor green = MyGreen;
  MyGreen = RGBColor{0, 40000, 0};
  TheBackground = 0;
  gPanesWhileAsleep.clear();
  PlayThreeFramesLookingWhileAsleep(&RulerWatchingSleeper);
  MyGreen = green;
  EXPECT_EQ(gShown, (std::vector<std::int32_t>{1, 2, 3, 1}));
  ASSERT_EQ(gPanesWhileAsleep.size(), 4u);
  const gui::Colour field = gPanesWhileAsleep[0].field;
  EXPECT_EQ(field & 0xFF00FF, 0u) << "the field is green: " << std::hex << field;
  EXPECT_NE(field, gui::kBlack);
  for (const PaneWithRuler& p : gPanesWhileAsleep) {
    const gui::Colour colour = kFramePixels[p.frame - 1];
    EXPECT_EQ(p.middle, colour) << "frame " << p.frame;
    EXPECT_EQ(p.leftOfField, colour) << "frame " << p.frame;
    EXPECT_EQ(p.aboveField, colour) << "frame " << p.frame;
    EXPECT_EQ(p.field, field) << "the ruler's field over frame " << p.frame;
    EXPECT_EQ(p.marker, gui::kBlack) << "the ruler's marker over frame " << p.frame;
  }
}

TEST_F(FilmStrips, LengthsAndIndicesStayWithinTheStrip) {
  SetStripLength(500);
  EXPECT_EQ(StripLength, 200);
  SetStripLength(7);
  EXPECT_EQ(StripLength, 7);
  EXPECT_FALSE(CreateNextFrame(0));
  EXPECT_FALSE(CreateNextFrame(201));
  EXPECT_FALSE(CreateNextFrame(-3));
  ASSERT_TRUE(CreateNextFrame(200));
  int w = 0, h = 0;
  gui::DrawableSize(GDK_DRAWABLE((*MyFilmStrip)[200]->foPixmap), w, h);
  EXPECT_EQ(w, GraphicsScreen.Right - GraphicsScreen.Left);
  EXPECT_EQ(h, GraphicsScreen.Bottom - GraphicsScreen.Top);

  TruncateMyFilmStripTo(0);
  EXPECT_EQ(StripLength, 0);
  EXPECT_NE((*MyFilmStrip)[200], nullptr) << "a length of 0 frees nothing";
  TruncateMyFilmStripTo(-4);
  EXPECT_EQ(StripLength, 0);
  TruncateMyFilmStripTo(999);
  EXPECT_EQ(StripLength, 200);
  EXPECT_NE((*MyFilmStrip)[200], nullptr);
  TruncateMyFilmStripTo(199);
  EXPECT_EQ((*MyFilmStrip)[200], nullptr);

  // The stale-strip call frees nothing; making a new strip frees the old one.
  ASSERT_TRUE(CreateNextFrame(150));
  DisposeMyFilmStrip();
  EXPECT_NE((*MyFilmStrip)[150], nullptr);
  InitializeMyFilmStrip(2);
  EXPECT_EQ((*MyFilmStrip)[150], nullptr);
  EXPECT_NE((*MyFilmStrip)[2], nullptr);
  EXPECT_EQ(StripLength, 2);
  InitializeMyFilmStrip(0);
  EXPECT_EQ((*MyFilmStrip)[1], nullptr);
  EXPECT_FALSE(FilmStripCreated);
}

// A pane of which not even the first frame can be made (here an empty one):
// the strip is empty and the user is told so, not the length asked for.
TEST_F(FilmStrips, AStripWithoutItsFirstFrameIsEmptyAndSaysSo) {
  static std::vector<std::string> told;
  told.clear();
  const TellUserSinkProc previous = GetTellUserSink();
  SetTellUserSink([](const Str255& m) { told.emplace_back(m.View()); });
  const Rect pane = GraphicsScreen;
  GraphicsScreen.Bottom = GraphicsScreen.Top;
  SetStripLength(30);
  InitializeMyFilmStrip(StripLength);
  GraphicsScreen = pane;
  SetTellUserSink(previous);
  EXPECT_EQ(StripLength, 0);
  EXPECT_EQ((*MyFilmStrip)[1], nullptr);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "With this window size the maximum number of frames is   0");
}

TEST_F(FilmStrips, SpeedSliderMarksTheSpeedInItsField) {
  MyGreen = RGBColor{0, 40000, 0};
  PlayingFilmStrip = true;
  SliderParam = 1000;  // slowest: the marker at the left end
  TheBackground = 0;
  DrawSliderField(20, 200, false);
  gui::Snapshot shot = gui::Grab(gui::GraphicsWindowDrawable(), ScreenWidth - 200, ScreenHeight - 20, 191, 18);
  const gui::Colour green = shot.At(100, 10);
  EXPECT_EQ(green & 0xFF00FF, 0u) << std::hex << green;
  EXPECT_GT(green & 0x00FF00, 0u);
  EXPECT_EQ(shot.At(0, 10), gui::kBlack) << "the marker at the slow end";
  EXPECT_EQ(shot.At(100, 10), green);
  SliderParam = 0;
  DrawSliderField(20, 200, false);
  shot = gui::Grab(gui::GraphicsWindowDrawable(), ScreenWidth - 200, ScreenHeight - 20, 191, 18);
  EXPECT_EQ(shot.At(0, 10), green);
  EXPECT_EQ(shot.At(190, 10), gui::kBlack) << "the marker at the fast end";
  // Nothing while an animation records.
  XGraphicsWindow->XEraseRect(GraphicsScreen);
  AnimationInProgress = true;
  DrawSliderField(20, 200, false);
  AnimationInProgress = false;
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth - 100, ScreenHeight - 10), gui::kWhite);
}

// Playback chosen from the Animate menu, by its key equivalent Ctrl+P or with
// the mouse, on a three-frame strip with the pointer at the slider's slow end,
// where the film holds until Escape takes the frame on screen and ends the
// playback there.
int gPlaybackReads = 0;
// Keys the user's hands make once the command runs: sent at the first reading.
std::vector<std::pair<bool, guint>> gTypedDuringPlayback;
std::uint32_t ShiftAtTheThirdFrameOrAtLast() {
  if (gPlaybackReads++ == 0) {
    // The pointer moves onto the slider's slow end, and the keys come.
    WarpInWindow(ScreenWidth - 199, ScreenHeight - 10);
    for (const auto& [press, keyval] : gTypedDuringPlayback) {
      const unsigned state = (!press && keyval != GDK_Escape) ? GDK_CONTROL_MASK : 0;
      SendKeyForTesting(GDK_DRAWABLE(XGraphicsWindow->fxWindowRef->window), press, keyval, state);
    }
  }
  // Without Escape the film would hold on frame 1 for good: give up at last.
  if (gPlaybackReads > 4000) return kMBShiftModifier;
  return WatchingModifiers();
}

class PlaybackFromTheMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    // The ellipse's reflecting rays run until stopped.
    gui::QueueEscape();
    Choose(2502, "Ellipse");
    gui::DropQueuedInput();
    gShown.clear();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      DisposeMyFilmStrip4New();
      SetGWorldOnScreenWorld();
      SetAppropriateForeAndBackColors(XGraphicsWindow);
      RereadPolledInput();
    }
    MenuChoiceTest::TearDown();
  }
};

TEST_F(PlaybackFromTheMenu, EscapeTakesEffectAlsoWhenChosenByItsKey) {
  GdkWindow* top = XGraphicsWindow->fxWindowRef->window;
  for (bool byKey : {true, false}) {
    RecordThreeFrames();
    XUpdateAnimateMenu(false);
    ASSERT_TRUE(gtk_widget_is_sensitive(gui::MenuItemWidget(kCmdAnimatePlayback))) << "Playback enabled";
    WarpInWindow(ScreenWidth / 2, ScreenHeight / 2);
    gShown.clear();
    gStopAfter = 3;
    gPlaybackReads = 0;
    SetModifierSourceForTesting(&ShiftAtTheThirdFrameOrAtLast);
    SetMicrosecondClockForTesting(&SteppingClock);
    RereadPolledInput();
    if (byKey) {
      // Ctrl+P as typed: the command runs from the press of P; the keys are
      // let go and Escape is pressed while it runs.
      gTypedDuringPlayback = {{false, GDK_p}, {false, GDK_Control_L}, {true, GDK_Escape}};
      ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(top), true, GDK_Control_L, 0));
      ASSERT_TRUE(SendKeyForTesting(GDK_DRAWABLE(top), true, GDK_p, GDK_CONTROL_MASK));
      gui::PumpEvents();
    } else {
      // The mouse let go on the item before the command ran; Escape while it runs.
      gTypedDuringPlayback = {{true, GDK_Escape}};
      Choose(kCmdAnimatePlayback, "Playback");
    }
    ASSERT_GT(gPlaybackReads, 0) << (byKey ? "Ctrl+P" : "the mouse") << " started Playback";
    SetMicrosecondClockForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    EXPECT_EQ(gShown, (std::vector<std::int32_t>{1})) << (byKey ? "Ctrl+P" : "the mouse");
    EXPECT_EQ(LastFramePlayed, 1) << (byKey ? "Ctrl+P" : "the mouse");
    EXPECT_LE(gPlaybackReads, 4000) << (byKey ? "Ctrl+P" : "the mouse") << ": the film held on a frame";
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    WarpInWindow(ScreenWidth / 2, ScreenHeight / 2);
  }
}

// An abort key pending as the playback starts ends it on its first frame
// and stays queued for the command that played the strip. Shift after seven
// frames is the safety net.
TEST_F(FilmStrips, AnAbortKeyEndsThePlaybackOnTheFrameOnScreen) {
  RecordThreeFrames();
  SetModifierSourceForTesting(&WatchingModifiers);
  const struct {
    unsigned keyval, state;
    const char* name;
  } keys[] = {{GDK_Escape, 0, "Escape"}, {GDK_Delete, 0, "Delete"}, {GDK_period, GDK_CONTROL_MASK, "Ctrl+."}};
  for (const auto& k : keys) {
    gui::DropQueuedInput();
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), k.keyval, k.state)) << k.name;
    gdk_display_sync(gdk_display_get_default());
    gShown.clear();
    gStopAfter = 7;
    CurrentDisplayedFrame = -2;
    XGraphicsWindow->XEraseRect(GraphicsScreen);
    {
      PlayerClocks clocks;
      EXPECT_TRUE(PlayFilmStrip(false, MyFilmStrip)) << k.name;
    }
    EXPECT_EQ(CurrentDisplayedFrame, 1) << k.name;
    EXPECT_EQ(NumberOfTimesThruFilmStrip, 1) << k.name;
    EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSampleH, kSampleV), kFramePixels[0]) << k.name;
    EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), kSampleH, kSampleV), kFramePixels[0]) << k.name;
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    EXPECT_TRUE(MBKeyDownPending(key, modifiers)) << k.name << " was taken from the queue";
  }
}

}  // namespace
