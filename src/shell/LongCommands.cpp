// Abort, freeze, pause and timing services of long commands.
#include "shell/LongCommands.h"

#include <unistd.h>

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/SpentStops.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Rects.h"
#include "toolbox/Windows.h"

namespace {

// One reading of what the polls look at.
struct PolledInput {
  bool KeyPending = false;       // a key press heads the queue (converted)
  unsigned char Key = 0;         // its Mac Roman character
  std::uint32_t KeyModifiers = 0;
  bool StopKey = false;          // that key press is a stop key
  Point Mouse{};                 // pointer in the graphics window's coordinates
  std::uint32_t Modifiers = 0;   // pointer state: modifiers and buttons
  bool PressQueued = false;      // a press of button 1 waits in the queue
  Point Press{};                 // where, in the graphics window's coordinates
};

PolledInput gInput;
std::uint64_t gInputReadAt = 0;
bool gInputValid = false;
// Where the click that last ended a wait for a point as Clicked was made.
Point gPointWaitClick{};
// A StopSpent lives: the press of button 1 queued at gSpentPress is passed over.
bool gSpentPressNoted = false;
Point gSpentPress{};

bool OnPauseField(const Point& p) {
  return p.H > 0 && p.H < PauseRight && p.V > ScreenHeight && p.V < ScreenHeight + 80;
}

// A press on the Pause field is the freeze's, not a click: the polls pass
// over it to the first press behind it, which may end the command.
bool PressOnPauseField(int rootX, int rootY) {
  return XGraphicsWindow != nullptr && OnPauseField(XGraphicsWindow->XRootToLocal(rootX, rootY));
}

// The reading's age is real time: input arrives in real time, also while a
// test or benchmark makes the program's clock run fast to skip pauses.
const PolledInput& CurrentInput() {
  const std::uint64_t now = MBPollMicroseconds();
  if (!gInputValid || now < gInputReadAt || now - gInputReadAt >= kInputPollInterval) {
    // The pointer first: its query sends the drawing made so far and waits
    // for the X server's answer, which comes after every event the server
    // sent before it; the look at the queue then finds those events read
    // already and has nothing to send, so a reading wakes the server once.
    gInput.Mouse = Point{};
    if (XGraphicsWindow != nullptr)
      XGraphicsWindow->XGetMouseAndModifiers(gInput.Mouse, gInput.Modifiers);
    else
      gInput.Modifiers = GetGdkModifierMask();
    MBQueuedPress press;
    gInput.KeyPending = MBPollQueue(gInput.Key, gInput.KeyModifiers, gInput.StopKey, press, &PressOnPauseField);
    gInput.PressQueued = press.Queued;
    gInput.Press = Point{};
    if (press.Queued && XGraphicsWindow != nullptr) gInput.Press = XGraphicsWindow->XRootToLocal(press.RootX, press.RootY);
    // The click that stopped an animation, spent once it is over.
    if (gSpentPressNoted && gInput.PressQueued && gInput.Press == gSpentPress) gInput.PressQueued = false;
    gInputReadAt = now;
    gInputValid = true;
  }
  return gInput;
}

bool KeyIs(unsigned char key) {
  const PolledInput& in = CurrentInput();
  return in.KeyPending && in.Key == key;
}

bool InPane(const Point& p) {
  return p.H >= GraphicsScreen.Left && p.H < GraphicsScreen.Right && p.V >= GraphicsScreen.Top &&
         p.V < GraphicsScreen.Bottom;
}

// A stop key press queued: the key polls see it ahead of every other key.
bool StopKeyIn(const PolledInput& in) { return in.KeyPending && in.StopKey; }

bool ButtonHeld(const PolledInput& in) { return (in.Modifiers & kMBButtonModifier) != 0; }

// A press of button 1 queued, anywhere but on the Pause field (a click there
// is the freeze's, and the reading holds the first press behind such ones):
// a click, however short, that came while the command ran.
bool ClickQueued(const PolledInput& in) { return in.PressQueued && !OnPauseField(in.Press); }

// The click part of WhatEndsTheCommand. The button held on the Pause field
// is the freeze's, as a press there is: no click.
CommandEnd ClickEnd(const PolledInput& in) {
  if (ButtonHeld(in) && !OnPauseField(in.Mouse))
    return InPane(in.Mouse) ? CommandEnd::ButtonInPane : CommandEnd::ButtonElsewhere;
  if (ClickQueued(in)) return InPane(in.Press) ? CommandEnd::ClickInPane : CommandEnd::ClickElsewhere;
  return CommandEnd::Nothing;
}

// Mouse button 1 down, outside the Pause field and any drag.
bool ButtonCounts() {
  const PolledInput& in = CurrentInput();
  return ButtonHeld(in) && !OnPauseField(in.Mouse) && !XMouseIsInDrag();
}

// Takes the first press of button 1 queued off the Pause field, with the
// later presses of its burst: the press of the click that ended a wait or a
// loop that takes it.
void TakeTheEndingPress() {
  if (MBTakeQueuedClick(&PressOnPauseField)) RereadPolledInput();
}

// Space held or the pointer on the Pause field. A Space press stays at the
// head of the queue until the command returns, also after the key was let
// go; the key map tells whether it is still down, so that letting go ends
// the freeze instead of freezing the program for good.
bool FreezeWanted() {
  const PolledInput& in = CurrentInput();
  return (in.KeyPending && in.Key == ' ' && SpaceBarIsHeld()) || OnPauseField(in.Mouse);
}

}  // namespace

void RereadPolledInput() { gInputValid = false; }

CommandEnd WhatEndsTheCommand() {
  const PolledInput& in = CurrentInput();
  if (StopKeyIn(in) || (in.KeyPending && FastAbortWanted)) return CommandEnd::StopKey;
  return ClickEnd(in);
}

WaitEnd::WaitEnd() : buttonAtStart_(ButtonCounts()) {}

bool WaitEnd::Wanted() const {
  const PolledInput& in = CurrentInput();
  if (in.KeyPending && (in.Key == kDeleteKey || UserWantsFastAbort())) return true;
  if (MBHighLevelEventPending() || ButtonCounts() != buttonAtStart_) return true;
  // A click shorter than a poll, which the button's state never shows.
  return !buttonAtStart_ && ClickQueued(in) && !XMouseIsInDrag();
}

bool MouseIsInToolbarPause() { return OnPauseField(CurrentInput().Mouse); }

bool PtIsInSliderField(const Point& p) {
  return p.H > ScreenWidth - 200 && p.H < ScreenWidth - 10 && p.V > ScreenHeight - 20 && p.V < ScreenHeight;
}

bool MouseIsInSliderField() { return PtIsInSliderField(CurrentInput().Mouse); }

Point PolledMouse() { return CurrentInput().Mouse; }

std::uint32_t PolledModifiers() { return CurrentInput().Modifiers; }

bool PolledKeyIs(unsigned char key) { return KeyIs(key); }

bool UserWantsFastAbort() { return WhatEndsTheCommand() == CommandEnd::StopKey; }

bool StopKeyPending() { return StopKeyIn(CurrentInput()); }

bool UserWantsSlowAbort() {
  if (XMouseIsInDrag() || MouseIsInToolbarPause()) return false;
  return ClickEnd(CurrentInput()) != CommandEnd::Nothing;
}

bool UserWantsAbort() {
  if (XMouseIsInDrag() || MouseIsInToolbarPause()) return false;
  return UserWantsFastAbort() || UserWantsSlowAbort() || MBHighLevelEventPending();
}

bool UserWantsMouseAbort() {
  // A click that came and went between two polls counts as the held button.
  if (UserWantsSlowAbort() || MBHighLevelEventPending()) {
    WaitWhileButtonStillDown();
    return true;
  }
  return false;
}

void IfSpaceBarIsPressedThenFreezeAction() {
  while (FreezeWanted()) {
    XFlushAllPendingDrawing();
    MBSleepMicroseconds(10000);
    RereadPolledInput();
  }
}

void MarkTime() {
  while (FreezeWanted()) {
    BeAGoodCitizen(1);
    RereadPolledInput();
  }
}

void WaitWhileButtonStillDown() {
  while (MBStillDown()) BeAGoodCitizen(1);
  RereadPolledInput();
}

namespace {
// The StopSpent objects alive.
int gStopsSpent = 0;
}  // namespace

bool AStopIsSpent() { return gStopsSpent > 0; }

StopSpent::StopSpent() {
  ++gStopsSpent;
  EventQueueSpendQueuedStopKeys();
  gSpentPressNoted = false;
  RereadPolledInput();
  const PolledInput& in = CurrentInput();
  gSpentPressNoted = in.PressQueued;
  gSpentPress = in.Press;
  RereadPolledInput();
}

StopSpent::~StopSpent() {
  --gStopsSpent;
  gSpentPressNoted = false;
  RereadPolledInput();
}

PointWaitEnd WaitUntilButtonPressed() {
  const PointWaitEnd end = WaitForAPoint(0);
  if (end == PointWaitEnd::Clicked) TakeHeldPointPress();
  return end;
}

bool ClickEndsAndIsTaken() {
  if (!UserWantsSlowAbort()) return false;
  // A click outside the pane stays queued for the bar it was meant for.
  const CommandEnd end = ClickEnd(CurrentInput());
  if (end == CommandEnd::ButtonInPane || end == CommandEnd::ClickInPane) TakeTheEndingPress();
  return true;
}

PointWaitEnd PollPointWait() {
  RereadPolledInput();
  const PolledInput& in = CurrentInput();
  if (in.KeyPending && in.Key == kDeleteKey) return PointWaitEnd::Stopped;
  switch (WhatEndsTheCommand()) {
    case CommandEnd::Nothing:
      return PointWaitEnd::Waiting;
    case CommandEnd::StopKey:
    case CommandEnd::ButtonElsewhere:
    case CommandEnd::ClickElsewhere:
      return PointWaitEnd::Stopped;
    case CommandEnd::ButtonInPane:
      // The press of the held button, when still queued, tells where the
      // click was made; the pointer may have moved on since.
      gPointWaitClick = in.PressQueued && InPane(in.Press) ? in.Press : in.Mouse;
      return PointWaitEnd::Clicked;
    case CommandEnd::ClickInPane:
      gPointWaitClick = in.Press;
      TakeTheEndingPress();
      return PointWaitEnd::Clicked;
  }
  return PointWaitEnd::Waiting;
}

Point PointWaitClickPlace() { return gPointWaitClick; }

void TakeHeldPointPress() {
  if (ButtonHeld(CurrentInput())) TakeTheEndingPress();
}

PointWaitEnd WaitForAPoint(std::uint32_t timeoutTicks, const std::function<void()>& eachPass) {
  const std::uint32_t start = MBTickCount();
  PointWaitEnd end = PointWaitEnd::Waiting;
  while ((end = PollPointWait()) == PointWaitEnd::Waiting) {
    // The elapsed ticks as a difference: right across a wrap of the count.
    if (timeoutTicks > 0 && MBTickCount() - start >= timeoutTicks) break;
    if (eachPass)
      eachPass();
    else
      BeAGoodCitizen(1);
  }
  return end;
}

void BeAGoodCitizen(std::int32_t TheTicksToSleep) {
  XFlushAllPendingDrawing();
  MBSleepTicks(TheTicksToSleep);
}

void MyDoNothing() { BeAGoodCitizen(1); }

bool SuspendEventInQueue() { return false; }

bool Pause(std::int32_t PauseTimeInTicks) {
  if (PauseTimeInTicks <= 0 || AStopIsSpent()) return false;
  const WaitEnd ended;
  const std::uint32_t t0 = MBTickCount();
  // The elapsed ticks are counted as a difference, which stays right when
  // the 32-bit count wraps during the pause.
  while (MBTickCount() - t0 < static_cast<std::uint32_t>(PauseTimeInTicks)) {
    if (ended.Wanted()) return true;
    IfSpaceBarIsPressedThenFreezeAction();
    // A short sleep per poll: the pause stays as exact as the tick clock
    // without keeping a processor core busy.
    XFlushAllPendingDrawing();
    MBSleepMicroseconds(1000);
  }
  return false;
}

void PauseDelete(std::int16_t N) {
  if (AnimationInProgress) return;
  Pause(N);
}

void MicroPauseOrKeysUntil(std::uint64_t TheEndTime, bool TheCheckDelEscKeyFlag) {
  // The still picture after a stop is drawn at once: the pacing of its
  // drawing (an orbit in slow motion, a run along a curve) would hold the
  // user for seconds after the stop.
  if (AStopIsSpent()) return;
  const WaitEnd ended;
  for (;;) {
    if (TheCheckDelEscKeyFlag && ended.Wanted()) return;
    IfSpaceBarIsPressedThenFreezeAction();
    const std::uint64_t now = MBMicroseconds();
    if (now >= TheEndTime) return;
    // What was drawn before the pause shows during it.
    XFlushAllPendingDrawing();
    MBSleepMicroseconds(std::min<std::uint64_t>(TheEndTime - now, 10000));
  }
}

void MicroPauseOrKeys(std::uint64_t ThePauseMicroseconds, bool TheCheckDelEscKeyFlag) {
  MicroPauseOrKeysUntil(MBMicroseconds() + ThePauseMicroseconds, TheCheckDelEscKeyFlag);
}

void MicroPause(std::uint64_t ThePauseMicroseconds) { MicroPauseOrKeys(ThePauseMicroseconds, true); }

void MicroPauseNoDel(std::uint64_t ThePauseMicroseconds) { MicroPauseOrKeys(ThePauseMicroseconds, false); }

void MicroPauseUntil(std::uint64_t TheEndMicroseconds) { MicroPauseOrKeysUntil(TheEndMicroseconds, true); }

void CheckForChangeOfDrawingSpeed() {
  std::int32_t step = 4000, lowerBound = 50000, upperBound = 300000;
  if (TheCategory == 52 && (TheODE == 3801 || TheODE == 3802 || TheODE == 3804 || TheODE == 3806)) {
    step = 5;
    lowerBound = 100;
    upperBound = 4000;
  }
  // In 64 bits: a delay from a settings file may lie next to the ends of
  // the 32-bit range.
  const auto up = [&](std::int32_t d) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{d} + step, upperBound));
  };
  const auto down = [&](std::int32_t d) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{d} - step, lowerBound));
  };
  if (KeyIs(kRightArrowKey)) {
    DrawingMicrosecondDelay = up(DrawingMicrosecondDelay);
    DecorationMicrosecondDelay = up(DecorationMicrosecondDelay);
  } else if (KeyIs(kLeftArrowKey)) {
    DrawingMicrosecondDelay = down(DrawingMicrosecondDelay);
    DecorationMicrosecondDelay = down(DecorationMicrosecondDelay);
  }
}

void CheckForSlowMotionRendering(std::int32_t TheMicroseconds) {
  // Without slow motion, a pending key or the pointer on the Pause field
  // every path below ends in a pause of 0 that finds nothing to freeze for:
  // one look at the reading answers for all of them, as a drawing calls this
  // at every step.
  const PolledInput& in = CurrentInput();
  if (!WantsSlowMotionRendering && !in.KeyPending && !OnPauseField(in.Mouse)) return;
  if (KeyIs(kDeleteKey) || AnimationInProgress) {
    MicroPause(0);
    return;
  }
  CheckForChangeOfDrawingSpeed();
  if (KeyIs(kReturnKey) || WantsSlowMotionRendering)
    MicroPause(static_cast<std::uint64_t>(std::max(TheMicroseconds, 0)));
  else
    MicroPause(0);
}

void BlinkWindowTitleBar(xWindow* TheWindow, std::int16_t N) {
  if (TheWindow == nullptr) return;
  for (std::int16_t i = 0; i < N; ++i) TheWindow->FlashTitleBar();
}

void BlinkFrontWindowTitleBar(std::int16_t N) { BlinkWindowTitleBar(FrontXWindow(), N); }
