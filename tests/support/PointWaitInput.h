// The inputs that end a wait for a point, for the tables of such waits: a
// stop key (Escape, Delete, Control-period) pressed before the wait reads
// the input, or a click shorter than one poll, whose press and release both
// wait in the queue, behind the releases of two keys, when the wait first
// looks.
#pragma once

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

namespace gui {

struct PointWaitInput {
  const char* what;
  guint keyval;  // 0: the quick click
  unsigned state;
};

inline constexpr PointWaitInput kPointWaitInputs[] = {{"Escape", GDK_Escape, 0},
                                                      {"Delete", GDK_Delete, 0},
                                                      {"Control-period", GDK_period, GDK_CONTROL_MASK},
                                                      {"a click shorter than one poll", 0, 0}};

// Queues the input on the pane and waits until the X server has handed it
// to the program. False when an event could not be sent.
bool QueuePointWaitInput(GdkDrawable* pane, const PointWaitInput& input);

}  // namespace gui
