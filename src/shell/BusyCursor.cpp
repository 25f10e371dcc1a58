// The busy cursor of long commands.
#include "shell/BusyCursor.h"

#include "shell/GraphicsWindow.h"
#include "toolbox/Windows.h"

namespace {
// Counts the live BusyCursor objects: only the step from 0 to 1 shows the busy cursor and only the
// step from 1 to 0 restores the arrow.
int gDepth = 0;
BusyCursorObserver gObserver = nullptr;
}  // namespace

BusyCursor::BusyCursor() {
  // Counted before the window test, so the destructor's decrement matches.
  if (gDepth++ > 0 || XGraphicsWindow == nullptr) return;
  XGraphicsWindow->XSpinCursor();
  XGraphicsWindow->XFlushPortBuffer();
  if (gObserver != nullptr) gObserver(true);
}

BusyCursor::~BusyCursor() {
  if (--gDepth > 0 || XGraphicsWindow == nullptr) return;
  if (gObserver != nullptr) gObserver(false);
  XGraphicsWindow->XInitCursor();
  XGraphicsWindow->XFlushPortBuffer();
}

void SetBusyCursorObserverForTesting(BusyCursorObserver observer) { gObserver = observer; }
