// The head of GDK's event queue, seen without taking it: the polls of the
// toolbox look here while a command runs outside the main loop. The head is
// the first input event (key, button or scroll); window events queued before
// it (exposes, configures, focus, motion) stay queued for the main loop and
// never hide a key or a click behind them.
//
// GDK only looks at events that it has already read from the X connection; the
// peek first moves whatever the X server has sent into GDK's queue, keeping
// the order, so that a key pressed during a computation is seen at once.
//
// Every look at the queue, a peek as much as a take, also frees each pointer
// motion event that a later motion event of the same window supersedes with
// no input event between them: a motion event is a hint that the pointer
// moved, and the last of a run tells what the others would. Only that goes;
// "removes no input event" below means every key, button and scroll event
// and every other window event stays queued, in its order.
#pragma once

#include <cstddef>
#include <vector>

// Result of EventQueueHeadType/EventQueueTakeHead on an empty queue (or when
// no display is open).
constexpr int kNoQueuedEvent = -100;

// GDK event type code of the first queued event (button press 4, button
// release 7, key press 8, ...), or kNoQueuedEvent. Removes no input event.
int EventQueueHeadType();

// Removes the first queued input event and returns its type code, or
// kNoQueuedEvent; every other event stays queued (but superseded motion).
int EventQueueTakeHead();

// For a key press at the head: its keyval and GDK state word. False when the
// head is not a key press. Here the head is the key polls' own: a stop key
// press (Escape, or "." with Shift, Control or Alt held: the key that gives
// "." without Shift, or the keypad's decimal point) anywhere in the
// queue comes first, ahead of every event queued before it, so that no key
// or click pressed earlier hides it; without one the head passes over key
// releases, button releases and presses of modifier keys alone, which stay
// queued, and the first real key press, button press or scroll decides.
// Removes no input event, and the queue keeps its order.
bool EventQueueHeadKey(unsigned& keyval, unsigned& state);

// The type code of that head of the key polls (a key press, a button press
// or a scroll), or kNoQueuedEvent. Removes no input event.
int EventQueueHeadKeyInputType();

// Removes the key press that heads the key polls' view (EventQueueHeadKey, a
// stop key first);
// every other event stays queued (but superseded motion). False, with no
// input event removed, when that head is not a key press.
bool EventQueueTakeHeadKey();

// Whether a GDK event type (a GdkEventType) is the user's input: a key, a
// button or a scroll, as opposed to a window event.
bool IsUserInputEventType(int type);

// Tells whether a press of mouse button 1 at that place (root window
// coordinates) is passed over, as if it were not queued: a press on a field
// that answers the pointer's place rather than a click (a pause field).
using PressPassedOver = bool (*)(int rootX, int rootY);

// Removes the first press of mouse button 1 queued (a press of its own, see
// below) that passOver does not pass over, with the double- and triple-click
// events GDK put right behind it and the later presses of its burst (each
// press GDK marks, by a double- or triple-click event behind it, as coming
// soon after the one before, with that event), passing over every other
// event, keys and other buttons' presses included, which all stay queued,
// the releases too. False, with nothing removed, when no such press is
// queued.
bool EventQueueTakeButtonPress(PressPassedOver passOver = nullptr);

// The first press of mouse button 1 queued (a press of its own, not the
// double- or triple-click event GDK adds behind one) that passOver does not
// pass over, wherever it lies in the queue: its place in root window
// coordinates.
struct QueuedPress {
  bool Queued = false;
  int RootX = 0, RootY = 0;
};
// EventQueueHeadKey and that first queued press from one look at the queue
// (key is EventQueueHeadKey's answer; stop tells whether that key press is a
// stop key). False, with nothing found, when no display is open. Removes no
// input event.
bool EventQueueHeadKeyAndPress(unsigned& keyval, unsigned& state, bool& key, bool& stop, QueuedPress& press,
                               PressPassedOver passOver = nullptr);

// A press of mouse button 1 as a burst's presses are told apart: its X
// server time, its window (a GdkWindow) and its place in that window.
struct ButtonPressMark {
  unsigned Time = 0;
  const void* Window = nullptr;
  double X = 0, Y = 0;
};
// Whether press b follows press a as a double click's later press does: in
// the same window, within the display's double-click time and distance.
bool EventQueueSameBurst(const ButtonPressMark& a, const ButtonPressMark& b);

// The last press of mouse button 1 that EventQueueTakeButtonPress removed
// since EventQueueForgetTakenPress (the last of the burst it took); false
// when none.
bool EventQueueLastTakenPress(ButtonPressMark& press);
void EventQueueForgetTakenPress();

// A stop key press is the stop of whatever command runs when the polls see
// it: the command's loops all end on it. It is never taken: once the command
// is over, the main loop hands it on in its place among the keys and clicks
// queued, and it acts as typed (Escape closes the box that a Control-O typed
// before it opened, or the menu that a tap before it opened; behind nothing,
// in the graphics window, it does nothing). A still picture that a command
// draws after its stop has done its work passes over the stop: the stop key
// presses queued when EventQueueSpendQueuedStopKeys is called are passed
// over by every look of the key polls (as if they were not queued) until
// EventQueueForgetSpentStopKeys, and stay queued, in their order.
void EventQueueSpendQueuedStopKeys();
void EventQueueForgetSpentStopKeys();

// The keys and clicks queued as a modal dialog shows were given to the
// program behind it before the dialog came (during a drawing, behind the key
// equivalent that opened it); the dialog's grab would swallow them.
// EventQueueHoldInput takes every input event queued now (after the X server
// has sent everything it holds) and keeps it aside, in its order, behind any
// held already; window events stay queued, and so do stop key presses, which
// end the command that shows the dialog, the dialog included (Escape cancels
// it). EventQueueReleaseHeldInput puts
// the held events back ahead of everything queued since, in their order;
// false when none were held. With keepFirstRelease the first button release
// queued stays queued too: the release of a press being handled now (a tap
// on the menu bar that opens a menu, which the menu takes as its own).
void EventQueueHoldInput(bool keepFirstRelease = false);
bool EventQueueReleaseHeldInput();
// Holds a copy of that input event behind those held already: a click given
// while a modal window shows, on a window that the window's grab shuts off,
// acts once the modal window has gone, as a click queued before it came does.
union _GdkEvent;
void EventQueueHoldEvent(const _GdkEvent* event);
// The number of input events held now. EventQueueReleaseHeldInputAfter puts
// back, as EventQueueReleaseHeldInput does, only the events held after the
// first `kept` ones, which stay held: what a later dialog held goes back when
// it is answered, while what an earlier window still showing held waits for
// that window. False when no event was put back.
std::size_t EventQueueHeldInputCount();
bool EventQueueReleaseHeldInputAfter(std::size_t kept);

// The X server time of the latest button press or release queued now
// (after the X server has sent everything it holds); false when none is
// queued. Removes no input event.
bool EventQueueLatestButtonTime(unsigned& time);
// The presses of mouse button 1 of their own (not double- or triple-click
// events) queued now, the same way, in the order of the queue.
std::vector<ButtonPressMark> EventQueueQueuedPresses();

// Test seams: send a key press or a button press/release to a GDK window
// through the X server, as the user's input would arrive, without moving the
// pointer (so no crossing or focus events join the queue). True when sent.
struct _GdkDrawable;
bool SendKeyPressForTesting(_GdkDrawable* window, unsigned keyval, unsigned state);
// A key press or release; state is the modifier state the event carries.
bool SendKeyForTesting(_GdkDrawable* window, bool press, unsigned keyval, unsigned state);
bool SendButtonForTesting(_GdkDrawable* window, bool press, unsigned button, unsigned state);
// The same at the place (x, y) of the window; time is the X server time the
// event carries (0, the default, stands for none).
bool SendButtonAtForTesting(_GdkDrawable* window, bool press, unsigned button, unsigned state, int x, int y,
                            unsigned time = 0);
// The X server's time now (a round trip to the server).
unsigned ServerTimeForTesting(_GdkDrawable* window);
