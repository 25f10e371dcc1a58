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
  friend bool operator==(const PanePoint&, const PanePoint&) = default;
};

// How a drag ends.
enum class DragEnd {
  // The pointer rests 0.3 s of program time at the last point (longer than
  // a redraw, so that the drag ends still and is no throw) before the button
  // comes up.
  kStill,
  // The pointer rests as long at the last point but one; then it goes the
  // last stretch and the button comes up at one reading of the program's
  // clock, inside the redraw of the step the view control is making: the
  // control's loop never reads the last point, and its step before saw the
  // pointer still, so that the drag is no throw.
  kLastStretchWithTheRelease,
  // The button comes up at the step after the last move, while the pointer
  // still moves: a throw, where the view control takes one (no point is
  // rested at, and during does not run).
  kThrow,
};

// Holds keys (keysyms, such as GDK_Shift_L), presses button 1 at path[0] of
// the graphics window and lets the main loop hand the press to the window:
// the pointer visits the other points stepMicroseconds of program time
// apart and ends as end says; after the button came up the keys are let
// go. during, when given, runs one step after the pointer reached the
// point it rests at, with the button still held. False when the press
// started nothing that read the program's clock. The program's Control is
// the X server's Mod2, Num Lock's modifier: GDK_Num_Lock among the keys is
// tapped once to turn the lock on before the press and once more after the
// keys come up, as a user holds it.
bool DragInGraphicsPane(const std::vector<unsigned>& keys, const std::vector<PanePoint>& path,
                        const std::function<void()>& during = nullptr, std::uint64_t stepMicroseconds = 20000,
                        DragEnd end = DragEnd::kStill);

// The view control took the last drag for a throw: its spin went on long
// after the release, until an Escape the drag sent to end it.
bool LastDragWasThrown();

// What the last drag's release started still read the program's clock a
// minute of program time after the release, as a drawing that runs until a
// key stops it does, until an Escape the drag sent ended it.
bool LastDragRanOn();

}  // namespace gui
