// The keys that stop a running drawing, for the tables that check a drawing
// ends alike whichever of them the user presses: Escape, "." with Control
// or with Shift (the key ">" then), and the keypad's decimal point with
// Control (and, in kEveryStopKey, "." with Alt). Each is queued on the graphics pane as a user's typing arrives.
#pragma once

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"

namespace gui {

struct StopKey {
  const char* what;
  guint keyval;
  unsigned state;
};

inline constexpr StopKey kStopKeys[] = {{"Escape", GDK_Escape, 0},
                                        {"Control-period", GDK_period, GDK_CONTROL_MASK},
                                        {"Shift-period", GDK_period, GDK_SHIFT_MASK},
                                        {"Control and the keypad's decimal point", GDK_KP_Decimal, GDK_CONTROL_MASK}};

// The same with "." and Alt (the Option key) held, which stops a drawing
// too: the tables generated from the menus take every one of them in turn.
inline constexpr StopKey kEveryStopKey[] = {kStopKeys[0], kStopKeys[1], kStopKeys[2], kStopKeys[3],
                                            {"Alt-period", GDK_period, GDK_MOD1_MASK}};

// Queues the key's press on the graphics pane and has the polls read it.
inline bool QueueStopKey(const StopKey& key) {
  const bool sent = SendKeyPressForTesting(GraphicsWindowDrawable(), key.keyval, key.state);
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  return sent;
}

}  // namespace gui
