// Clocks and input polling for code that runs while a command is busy.
//
// The program never returns to the GTK+ main loop while a command runs, so a
// long computation learns about the user's wishes here: is the button down,
// is a key waiting, which modifiers are held. Modifier and button state come
// from the pointer state; pending events are looked at in GDK's event queue
// without taking them: the mouse polls at its first input event, the key
// polls at a stop key wherever it lies, else at the first key press, button
// press or scroll (key and button releases and lone modifier presses passed
// over), and MBPollQueue also at the first press of mouse button 1 wherever
// it lies. Only MBMouseClicked, MBMouseIsClickedNext, MBWaitMouseUp,
// MBTakeQueuedClick, MBWaitAndTrashEvent and MBTakeKeyDown remove an input
// event (key, button or scroll); every other poll leaves the input events
// queued, in their order, so the main loop still handles them after the
// command. Every poll that
// looks at the queue frees the pointer motion events that a later motion
// event supersedes (toolbox/EventQueue.h): a run of moves while a command
// runs leaves its last event queued.
//
// Clocks: a 60 Hz tick count and a microsecond count, both from GLib's
// monotonic clock. Tests can replace the clock and the modifier state.
#pragma once

#include <cstdint>

// Modifier bits: GDK's own state word.
constexpr std::uint32_t kMBNoModifiers = 0;
constexpr std::uint32_t kMBShiftModifier = 1;     // Shift
constexpr std::uint32_t kMBShiftLockModifier = 2; // Caps Lock
constexpr std::uint32_t kMBCommandModifier = 4;   // Ctrl
constexpr std::uint32_t kMBOptionModifier = 8;    // Alt
constexpr std::uint32_t kMBControlModifier = 16;  // what the X server maps to Mod2
constexpr std::uint32_t kMBButtonModifier = 256;  // mouse button 1
constexpr std::uint32_t kMBModifiersMask = 13;    // Shift, Command and Option

// Characters of pending key presses (Mac Roman).
constexpr unsigned char kHomeKey = 1;
constexpr unsigned char kEnterKey = 3;
constexpr unsigned char kEndKey = 4;
constexpr unsigned char kBackspaceKey = 8;
constexpr unsigned char kHorizontalTabKey = 9;
// kLineFeed (10) is with the program's named constants (math/MyConstants.h).
constexpr unsigned char kVerticalTabKey = 11;
constexpr unsigned char kPgUpKey = 11;
constexpr unsigned char kFormFeed = 12;
constexpr unsigned char kPgDnKey = 12;
constexpr unsigned char kReturnKey = 13;
constexpr unsigned char kCtrlZ = 26;
constexpr unsigned char kEscKey = 27;
constexpr unsigned char kLeftArrowKey = 28;
constexpr unsigned char kRightArrowKey = 29;
constexpr unsigned char kUpArrowKey = 30;
constexpr unsigned char kDownArrowKey = 31;
constexpr unsigned char kDash = 45;
constexpr unsigned char kBackslash = 92;
constexpr unsigned char kDeleteKey = 127;

// Event masks of toolbox-style call sites; accepted and ignored.
constexpr std::uint32_t kMBMouseDownMask = 256;
constexpr std::uint32_t kMBMouseUpMask = 512;
constexpr std::uint32_t kMBKeyDownMask = 1024;
constexpr std::uint32_t kMBEveryEventMask = 4194302;

// ---- Clocks ----
// Ticks of 1/60 s: (microseconds * 3) div 50000, low 32 bits (wraps).
std::uint32_t MBTickCount();
// Microseconds of the monotonic clock.
std::uint64_t MBMicroseconds();
// The clock that tells the age of a reading of the X server's state
// (pointer, keys): microseconds of the monotonic clock at the kernel's tick
// resolution (a few milliseconds). It is not the clock behind MBMicroseconds,
// so a test or benchmark that makes the program's clock run fast to skip
// pauses does not make every poll read the X server anew: the user's input
// arrives in real time. It is cheap enough to ask at every poll, where the
// precise clock would cost more than the poll. It has a test seam of its own.
std::uint64_t MBPollMicroseconds();
// Sleeps until the tick count has advanced by ticks; returns at once for ticks <= 0.
void MBSleepTicks(std::int32_t ticks);
// Sleeps for that many microseconds (every pause of the program sleeps
// through this, so that a test's clock can stand in for the waiting too).
// A sleep first sends the X server the requests the connection still holds,
// so that what was drawn shows while the program sleeps.
void MBSleepMicroseconds(std::uint64_t microseconds);

// ---- Modifier and button state (pointer state, never the queue) ----
// GDK's modifier word of the pointer, read on the window under the pointer.
std::uint32_t GetGdkModifierMask();
bool MBButton();
bool ShiftIsPressed();
bool ShiftIsLocked();
bool CommandIsPressed();
bool OptionIsPressed();
bool OptionButNotCommandIsPressed();
bool ControlIsPressed();
// Keys taken as held beside those the pointer state reports (0: none), in
// every reading above: the open of a settings file draws its object with
// the keys its saved drawing was made with, where the file's lines show
// them, and gives them up after that drawing.
void SetModifiersTakenAsHeld(std::uint32_t keys);
std::uint32_t ModifiersTakenAsHeld();

// ---- Mouse events in the queue ----
bool MBStillDown();            // peeks
bool MBWaitMouseUp();          // takes a button release at the head
bool MBMouseClicked();         // takes a button press at the head
bool MBMouseIsClickedNext();   // takes the head, whatever it is
bool MBMouseDownPending();     // peeks
bool MBMouseUpPending();       // peeks
// A button press waits in the queue with nothing but button releases (and
// key releases or lone modifier presses) ahead of it, and no stop key queued
// anywhere: a click that came while a command ran, also when the release of
// the press that started the command is still queued. Peeks.
bool MBClickQueued();
// Whether a press of mouse button 1 at that place (root window coordinates)
// is passed over by the polls (a press on a pause field, which answers the
// pointer's place and is no click).
using MBPressPassedOver = bool (*)(int rootX, int rootY);
// Takes the first press of mouse button 1 queued that passOver does not pass
// over (the one the polls see, MBPollQueue), whatever is queued ahead of it
// (a key typed before the click, a press of another button, a press passed
// over), with the double-click events GDK added to it and the later presses
// of its burst (a double or triple click is one click); every other event
// stays queued, the releases too. False when no such press is queued.
bool MBTakeQueuedClick(MBPressPassedOver passOver = nullptr);
void MBWaitAndTrashEvent(std::uint32_t eventMask);  // takes the head, if any
void MBFlushEvents(std::uint32_t eventMask);        // does nothing
bool MBHighLevelEventPending();                     // always false

// ---- Keys in the queue (never taken, except by MBTakeKeyDown) ----
// The key polls look at a stop key press (Escape, or "." with Shift, Command
// or Option held) wherever it lies in the queue: the keys and clicks queued
// before it stay queued, and none of them hides it, so Escape ends a running
// drawing whatever was pressed before it. Without a stop key queued they look
// at the first key press, button press or scroll of the queue, passing over
// key releases, button releases and presses of modifier keys alone: the
// release of a drag still queued hides no key behind it.
// Converts a GDK keyval (as 16 bits) to a Mac Roman character; false when the
// key's character has no Mac Roman equivalent (then key is '?').
bool GtkKeyvalToMacRomanKey(std::uint16_t keyval, unsigned char& key);
// Sets key and modifiers to 0, then peeks: when the head of the queue is a key
// press, modifiers gets its GDK state word and key its converted character;
// the result is the conversion's success. False for any other head event.
bool MBKeyDownPending(unsigned char& key, std::uint32_t& modifiers);
// The first press of mouse button 1 queued that passOver does not pass over,
// anywhere in the queue (a press of its own; GDK's double-click events are
// not counted), in root window coordinates.
struct MBQueuedPress {
  bool Queued = false;
  int RootX = 0, RootY = 0;
};
// MBKeyDownPending and the first queued press, from one look at the queue;
// stopKey tells whether the key press seen is a stop key (Escape, or "." with
// Shift, Command or Option held, also where Shift makes the key's character
// another one).
bool MBPollQueue(unsigned char& key, std::uint32_t& modifiers, bool& stopKey, MBQueuedPress& press,
                 MBPressPassedOver passOver = nullptr);
// Takes the key press that MBKeyDownPending sees, leaving every other event
// queued; false when there is none.
bool MBTakeKeyDown();
bool EscapeIsPressed();
bool TabIsPressed();
bool ReturnIsPressed();
bool DeleteIsPressed();
bool SpaceBarIsPressed();
// The space bar is held down on the keyboard now (the X server's key map, not
// the queue): a queued Space press stays at the head of the queue after the
// key is released, so a freeze on Space asks this as well.
bool SpaceBarIsHeld();
// The Delete key (or Backspace) held down on the keyboard now, the same way.
bool DeleteKeyIsHeld();
bool LeftArrowIsPressed();
bool RightArrowIsPressed();
bool UpArrowIsPressed();
bool DownArrowIsPressed();
bool IsPressedSomeArrowKey();
// Key '0'..'9' pending: true, with its value stored in digit.
bool SomeNumberKeyIsPressed(std::int16_t& digit);

void MBBeep();

// Repaints what the X server has reported uncovered of the program's windows
// since the last repaint (a menu closed, a file chooser gone, another window
// moved away), as the main loop would: the windows' expose handlers run at
// once, the menu bar's and the toolbar's. A pane's area is marked again
// and left to the end of the command, whose drawing reaches the pane's
// update buffer only as it goes: repainted from it now, the pane would lose
// what the command has drawn so far. The program never
// returns to the main loop while a command runs, so the polls (MBPollQueue,
// MBKeyDownPending) call it after each look at the queue, which reads what
// the X server has sent: the window stays drawn while a drawing runs. Does
// nothing when nothing was uncovered; the first call begins the watch.
void MBRepaintUncovered();
// True while MBRepaintUncovered runs the windows' expose handlers.
bool MBRepaintingUncovered();

// Waits until the X server has carried out every request sent so far, the
// drawing included: one round trip, as XSync does (nothing without a display).
void MBWaitForServer();

// ---- Test seams ----
// Replaces the microsecond clock behind MBMicroseconds, MBTickCount and
// MBSleepTicks; nullptr restores the monotonic clock.
using MBMicrosecondClock = std::uint64_t (*)();
void SetMicrosecondClockForTesting(MBMicrosecondClock clock);
// Replaces the clock behind MBPollMicroseconds, which ages the polls'
// readings of the input; nullptr restores the kernel's tick clock.
void SetPollClockForTesting(MBMicrosecondClock clock);
// Replaces the sleeping behind MBSleepMicroseconds (and so behind
// MBSleepTicks and the pauses); a test clock's sleeper advances the clock
// instead of waiting. nullptr restores sleeping.
using MBSleeper = void (*)(std::uint64_t microseconds);
void SetSleeperForTesting(MBSleeper sleeper);
// Replaces the pointer's modifier word behind GetGdkModifierMask and the
// predicates above; nullptr restores reading the pointer state.
using MBModifierSource = std::uint32_t (*)();
void SetModifierSourceForTesting(MBModifierSource source);
// True while a modifier source replaces the pointer state.
bool ModifierSourceIsReplaced();
// Replaces the key map behind SpaceBarIsHeld; nullptr restores reading it.
using MBKeyHeldSource = bool (*)();
void SetSpaceBarHeldSourceForTesting(MBKeyHeldSource source);
