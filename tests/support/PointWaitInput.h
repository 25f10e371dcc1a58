// The inputs that end a wait for a point, for the tables of such waits: a
// stop key (Escape, Delete, Control-period) pressed before the wait reads
// the input, a click shorter than one poll, whose press and release both
// wait in the queue, behind the releases of two keys, when the wait first
// looks, the same behind a click of the right button, which is neither the
// point nor a stop, or such a click on the menu bar, outside the pane, which
// ends the wait as a stop key does and stays queued for the bar, or the
// quick click behind a tap on the toolbar's Pause field (a press there is the
// freeze's, and the wait looks past it to the click).
#pragma once

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

namespace gui {

struct PointWaitInput {
  const char* what;
  guint keyval;  // 0: a quick click
  unsigned state;
  bool onMenuBar = false;  // the quick click on the menu bar, not in the pane
  bool rightClickFirst = false;  // a click of the right button in the pane before it
  bool pauseTapFirst = false;  // a tap on the toolbar's Pause field before it
};

inline constexpr PointWaitInput kPointWaitInputs[] = {{"Escape", GDK_Escape, 0},
                                                      {"Delete", GDK_Delete, 0},
                                                      {"Control-period", GDK_period, GDK_CONTROL_MASK},
                                                      {"a click shorter than one poll", 0, 0},
                                                      {"a right-button click, then a quick click", 0, 0, false, true},
                                                      {"a quick click on the menu bar", 0, 0, true},
                                                      {"a tap on Pause, then a quick click", 0, 0, false, false, true}};

// The input ends the wait as a stop does, with nothing taken as the point:
// a key, or a click outside the pane.
inline bool PointWaitInputStops(const PointWaitInput& input) { return input.keyval != 0 || input.onMenuBar; }

// Queues the input on the pane (or on the menu bar of the pane's window) and
// waits until the X server has handed it to the program; a quick click in the
// pane is made at (h, v) of it. False when an event could not be sent.
bool QueuePointWaitInput(GdkDrawable* pane, const PointWaitInput& input, int h = 1, int v = 1);

// Queues a tap (press and release) of button 1 on the toolbar's Pause field
// of the graphics window whose content area is pane. False when an event
// could not be sent.
bool QueuePauseTap(GdkDrawable* pane);

// Queues a quick click (press and release) of button 1 on the menu bar of the
// pane's window with nothing queued before it, so that it heads the queue.
// False when an event could not be sent.
bool QueueMenuBarClick(GdkDrawable* pane);

// A press of mouse button 1 waits in the queue, wherever it lies, but on the
// toolbar's Pause field (a tap there stays queued, and is no click): after a
// quick click in the pane, false when the wait took it as its point; after
// the click on the menu bar, true (it stays for the bar).
bool ClickPressQueued();

// Counts the button presses that the main loop hands to the menu bar of the
// pane's window while it lives: a click on the bar that a command left
// queued reaches it once the command has returned. At its end it closes
// whatever such a press opened on the bar.
class MenuBarPresses {
 public:
  explicit MenuBarPresses(GdkDrawable* pane);
  ~MenuBarPresses();
  MenuBarPresses(const MenuBarPresses&) = delete;
  MenuBarPresses& operator=(const MenuBarPresses&) = delete;
  int Count() const { return count_; }

 private:
  void* bar_ = nullptr;
  unsigned long handler_ = 0;
  int count_ = 0;
};

}  // namespace gui
