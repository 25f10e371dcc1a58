// The user's hands on the virtual X server: the pointer, button 1 and keys
// moved through the XTEST extension, so that the program's own event
// handlers and polls see them as they see a person's input.
//
// A drag that the program follows inside one handler has to move while the
// program runs; InputScript runs the moves at moments of the program's own
// (virtual) time, read by its clock and advanced by its sleeps, so that a
// drag has the same steps on a busy machine as on an idle one.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace gui {

// False when the X server has no XTEST extension.
bool PointerInputAvailable();
// Moves the pointer to (x, y) of the window.
void PointerTo(GdkWindow* window, int x, int y);
// Presses or lets go of button 1 where the pointer is.
void HoldButton(bool down);
// Presses or lets go of the key of keysym (such as GDK_Shift_L).
void KeyHeld(unsigned keysym, bool down);

// Actions at steps of the program's time: step k runs when the program's
// clock first reaches k x stepMicroseconds. While it is installed the
// program's sleeps take no real time. Past the last step the clock runs on.
class InputScript {
 public:
  explicit InputScript(std::vector<std::function<void()>> steps, std::uint64_t stepMicroseconds = 100000);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;
  // Steps that have run.
  static std::size_t Ran();
  // The step running was reached by a sleep of the program, not by a
  // reading of its clock.
  static bool InASleep();
};

}  // namespace gui
