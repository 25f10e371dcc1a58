// A drag in the graphics pane as a user makes one: keys held, button 1
// pressed where the path begins, the pointer moved through the path at
// moments of the program's own time and let go, the main loop handing the
// press to the window in between.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gui {

struct PanePoint {
  int x = 0, y = 0;
};

// Holds keys (keysyms, such as GDK_Shift_L), presses button 1 at path[0] of
// the graphics window and lets the main loop hand the press to the window:
// the pointer visits the other points stepMicroseconds of program time
// apart, rests 0.3 s of program time (longer than a redraw, so that the drag
// ends still and is no throw), the button comes up and, a step later, the
// keys are let go. during, when given, runs one step after the pointer
// reached the last point, with the button still held. False when the press started nothing that read the
// program's clock.
// The view control took the last drag for a throw: its spin went on long
// after the release, until an Escape the drag sent to end it.
bool LastDragWasThrown();

bool DragInGraphicsPane(const std::vector<unsigned>& keys, const std::vector<PanePoint>& path,
                        const std::function<void()>& during = nullptr, std::uint64_t stepMicroseconds = 20000);

}  // namespace gui
