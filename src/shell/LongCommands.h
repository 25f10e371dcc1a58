// How a long computation listens to the user while it runs inside a command.
//
// Commands never return to the main loop while they compute, so every loop
// that draws step by step asks UserWantsAbort whether to stop, calls
// IfSpaceBarIsPressedThenFreezeAction so that Space or the toolbar's Pause
// field freezes the picture, and paces itself with the pause routines, which
// the arrow keys, Return and Delete slow down, stretch or cut short.
//
// All of them poll: they look at GDK's event queue and read the pointer.
// What ends a command is said in one place, WhatEndsTheCommand, for every
// poll and every wait: a stop key (Escape, or "." with Shift, Command or
// Option held) queued anywhere, behind whatever keys were pressed before it,
// or a click of mouse button 1 wherever it lies, held now or queued as a
// press (a click shorter than a poll), in the graphics pane or outside it
// (the menu bar, the toolbar, the status bar). Only button 1 counts: a press
// of another button neither ends anything nor is taken.
//
// The abort and pause polls never take a key or a click (only pointer motion
// that a later move supersedes goes, as at every look at the queue), so a key
// or a click that stops a drawing is still queued when the command returns:
// a click on a menu title opens its menu then, one on the toolbar's + or -
// zooms then. A stop key stops the command and then acts as typed, in its
// place among the keys and clicks queued: Escape closes the box that a
// Control-O typed before it opens once the command is over. The
// keys a drawing acts on (Delete, Space, Return, the arrows, the digits) are
// read at the head of the queue, and keep their effect there. A click in the pane that ends a wait
// for a point (PollPointWait, WaitForAPoint, WaitUntilButtonPressed,
// TakeHeldPointPress) or a loop that takes its click (ClickEndsAndIsTaken:
// a spin) is taken: the first queued press of button 1 off the Pause field,
// the one that ended it, with the later presses of its burst (a double or
// triple click is one click); a click outside the pane ends them too and stays queued for the bar it
// was meant for. The abort polls run once per drawn element;
// they read the queue, the pointer and the modifier state at most once per
// kInputPollInterval microseconds of real time,
// measured by the polls' own clock (MBPollMicroseconds, the kernel's tick
// clock: in practice once per tick of a few milliseconds; the program's clock,
// which tests and benchmarks make run fast, does not age a reading), and
// answer from that reading in between.
#pragma once

#include <cstdint>
#include <functional>

#include "toolbox/Rects.h"

class xWindow;

// FastAbortWanted (program-wide state) is set by program code (toolbar, ODE
// controls) to ask for an abort; it stops a drawing only together with a
// pending key press.

// Age in microseconds after which the polls read the input state again.
inline constexpr std::uint64_t kInputPollInterval = 1000;
// Makes the next poll read the queue, the pointer and the modifiers anew
// (after a sleep, or when a caller must see input that just arrived).
void RereadPolledInput();

// What in the user's input ends a command, from the polls' reading, in this
// order: a stop key press queued anywhere (or FastAbortWanted while some key
// press is pending); mouse button 1 down, in the graphics pane or elsewhere
// (the menu bar, the toolbar), but not on the Pause field, where it is the
// freeze's; a press of button 1 queued (the first one not
// on the Pause field, wherever it lies behind presses there), in the graphics
// pane or elsewhere. A running drawing
// stops on each of them (but on the button while the pointer lies on the
// Pause field or during a drag); a wait for a point stops on the key and on a
// click outside the pane, and takes a click in the pane as its point.
enum class CommandEnd { Nothing, StopKey, ButtonInPane, ButtonElsewhere, ClickInPane, ClickElsewhere };
CommandEnd WhatEndsTheCommand();

// The abort poll of long computations: false while a drag is in progress or
// the pointer lies on the Pause field; otherwise a keyboard or programmatic
// abort, or a click of mouse button 1 (UserWantsSlowAbort).
bool UserWantsAbort();
// A "." press with a modifier held or an Escape press queued anywhere, or
// FastAbortWanted while some key press is pending (WhatEndsTheCommand's
// StopKey).
bool UserWantsFastAbort();
// A stop key press queued anywhere: Escape, or "." with a modifier held
// (UserWantsFastAbort without FastAbortWanted).
bool StopKeyPending();
// Mouse button 1 down, or a press of it queued, anywhere (WhatEndsTheCommand),
// except during a drag or with the pointer on the Pause field.
bool UserWantsSlowAbort();
// As UserWantsSlowAbort, but waits for a held button's release before it
// answers true; a quick click's press stays queued, as a stop key does, so
// that the rest of the command stops too.
bool UserWantsMouseAbort();
// The pointer inside the toolbar's Pause field: 0 < h < 50 and
// ScreenHeight < v < ScreenHeight + 80 (window coordinates).
bool MouseIsInToolbarPause();
// The pointer inside the film-speed slider: ScreenWidth - 200 < h <
// ScreenWidth - 10 and ScreenHeight - 20 < v < ScreenHeight.
bool MouseIsInSliderField();
// The same bounds for a point already read.
bool PtIsInSliderField(const Point& where);
// The pointer in the graphics window's coordinates, from the polls' reading
// (after RereadPolledInput, a fresh one).
Point PolledMouse();
// The pointer's modifier and button word (GetGdkModifierMask) from the same
// reading.
std::uint32_t PolledModifiers();
// The key press the key polls see (a stop key queued anywhere, else the head
// of the queue) is key, from the same reading.
bool PolledKeyIs(unsigned char key);

// What ends a wait early: a pending Delete, Escape or other fast-abort key
// press (UserWantsFastAbort), a high-level event, or a click: mouse button 1
// going down or a press of it queued anywhere (WhatEndsTheCommand), or, for a wait
// that began with it held (a drag that paces itself), going up; the button is
// not counted on the Pause field or during a drag. The keys and the click
// stay queued, so that the command that waited sees them too.
// However long a delay (a settings file may bring one of days), the user ends
// it this way.
class WaitEnd {
 public:
  // Notes the button as the wait begins.
  WaitEnd();
  bool Wanted() const;

 private:
  bool buttonAtStart_;
};

// A wait for the user to pick a point with the mouse (the pointer's read-out
// follows it until a click), or to give up: each Poll reads the input anew
// and tells what ends the wait (WhatEndsTheCommand). A stop key queued
// anywhere, or a Delete press at the head of the queue, ends it as Stopped;
// the key stays queued, as for the other waits. So does a click outside the
// graphics pane (on the menu bar or the toolbar), held or queued: it is not
// the point, and it stays queued for the menu bar. Mouse button 1 down in the
// pane ends it as Clicked, and so does a press of it queued in the pane, also
// behind keys and other buttons' presses that do not stop the wait: a click
// so short that its press and release both fell between two polls. Such a
// press is taken from the queue (it is the wait's, and would stop the drawing
// that follows), and only it: a right-button press before it stays; a press
// still held stays for TakeHeldPointPress. A stop key decides before a click.
enum class PointWaitEnd { Waiting, Clicked, Stopped };
PointWaitEnd PollPointWait();
// Where the click that last ended a wait for a point as Clicked was made, in
// the graphics window's coordinates: the place of its press (a quick click's,
// or a held one's still queued), not where the pointer has gone since; the
// pointer's place when the press was no longer queued.
Point PointWaitClickPlace();
// After a Clicked with the button still held: takes the click's press (the
// first press of button 1) from the queue (a key release may lie
// ahead of it there), so that the drag that
// follows sees the release next. Does nothing when the button is up.
void TakeHeldPointPress();
// The whole wait for a point: polls (PollPointWait) until the wait ends,
// calling eachPass between two polls (the read-out that follows the
// pointer), or sleeping a tick when there is none. With timeoutTicks above 0
// it ends as Waiting once that many ticks have passed. A quick click's press
// is taken (PollPointWait); the press of a click still held is the caller's
// to take with TakeHeldPointPress once it has read where the click is.
PointWaitEnd WaitForAPoint(std::uint32_t timeoutTicks, const std::function<void()>& eachPass = {});
// The ticks a wait for a point that gives advice afterwards leaves the user.
inline constexpr std::uint32_t kPointWaitTicks = 500;

// The still picture an animation leaves once its recording or its playback
// has been stopped is drawn whole: the stop has done its work. While a
// StopSpent lives, the polls pass over the press of button 1 that was queued
// when it began (it stays queued for what it was meant for: a click on the
// menu bar opens its menu once the command is over), and so do they pass
// over the stop keys queued when it began, for the rest of the command (they
// stay queued, and act as typed once the command is over). A stop given after
// it began, and the button still held, end a drawing as always.
class StopSpent {
 public:
  StopSpent();
  ~StopSpent();
  StopSpent(const StopSpent&) = delete;
  StopSpent& operator=(const StopSpent&) = delete;
};

// Freezes while Space is held (a press pending and the key still down) or
// the pointer is on the Pause field, sleeping 10 ms at a time.
void IfSpaceBarIsPressedThenFreezeAction();
// The same freeze, sleeping one tick at a time.
void MarkTime();
void WaitWhileButtonStillDown();
// The wait of a walk over a surface or of a grid shown until a click: a wait
// for a point with no time-out (WaitForAPoint), whose held click's press is
// taken at once (TakeHeldPointPress). Stopped on a stop key, Delete or a
// click outside the pane, which stay queued.
PointWaitEnd WaitUntilButtonPressed();
// The end of a loop that a click halts and that takes the click (a spin):
// true on a click of UserWantsSlowAbort, held or queued, anywhere; the press
// of a click in the graphics pane is taken, one outside it stays queued for
// the menu bar, toolbar or status bar it was meant for.
bool ClickEndsAndIsTaken();
// Sleeps that many ticks of 1/60 s.
void BeAGoodCitizen(std::int32_t TheTicksToSleep);
// Sleeps one tick.
void MyDoNothing();
// Always false.
bool SuspendEventInQueue();

// Pauses for that many ticks, freezing on Space or the Pause field; sleeps
// about 1 ms between polls. A key or click of WaitEnd ends it early: the
// result tells whether one did.
bool Pause(std::int32_t PauseTimeInTicks);
// Returns at once when an animation runs; otherwise Pause(N) (which returns
// at once when a Delete or Escape press is pending).
void PauseDelete(std::int16_t N);
// Pauses until the microsecond clock reaches TheEndTime; with the flag set a
// key or click of WaitEnd ends it early. Sleeps at most 10 ms per pass and
// polls the freeze every pass (once even for an end time already past).
void MicroPauseOrKeysUntil(std::uint64_t TheEndTime, bool TheCheckDelEscKeyFlag);
void MicroPauseOrKeys(std::uint64_t ThePauseMicroseconds, bool TheCheckDelEscKeyFlag);
// Delete, Escape, the other abort keys or a click end it.
void MicroPause(std::uint64_t ThePauseMicroseconds);
// Keys cannot end it.
void MicroPauseNoDel(std::uint64_t ThePauseMicroseconds);
void MicroPauseUntil(std::uint64_t TheEndMicroseconds);

// The per-step pause of slow-motion drawing: none during an animation or
// with Delete pending; TheMicroseconds while Return is pending or slow motion
// is wanted; the arrow keys change the drawing delays first.
void CheckForSlowMotionRendering(std::int32_t TheMicroseconds);
// A pending right arrow raises DrawingMicrosecondDelay and
// DecorationMicrosecondDelay by one step up to the upper bound, a pending
// left arrow lowers them down to the lower bound.
void CheckForChangeOfDrawingSpeed();

// Flashes the window's title bar N times (nothing for a nil window).
void BlinkWindowTitleBar(xWindow* TheWindow, std::int16_t N);
void BlinkFrontWindowTitleBar(std::int16_t N);
