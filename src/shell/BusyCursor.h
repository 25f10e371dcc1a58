// The busy cursor of commands that can take more than a second (file reads
// and writes of large data): the graphics window shows it from the moment a
// BusyCursor is made until the last one ends. A command does not return to
// the main loop while it works, so the cursor is sent to the X server at once.
#pragma once

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Test seam: told when the busy cursor starts to show (true) and when the
// arrow comes back (false).
using BusyCursorObserver = void (*)(bool busy);
void SetBusyCursorObserverForTesting(BusyCursorObserver observer);
