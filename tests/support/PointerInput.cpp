/*
 * Loads XTEST at run time and sends button and key events through it; each input call then syncs
 * with the X server and has the polled input read again. InputScript works through globals:
 * ScriptClock and ScriptSleeper advance gNow, and RunDue runs the steps that have come due inside
 * that clock reading or sleep. Since that state is shared, only one script can be installed at a
 * time.
 */
#include "support/PointerInput.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <gdk/gdkx.h>

#include <utility>

#include "shell/LongCommands.h"
#include "toolbox/Polling.h"

namespace gui {

namespace {

using FakeButtonEvent = int (*)(Display*, unsigned int, int, unsigned long);
using FakeKeyEvent = int (*)(Display*, unsigned int, int, unsigned long);
using QueryExtension = int (*)(Display*, int*, int*, int*, int*);

struct XTest {
  FakeButtonEvent button = nullptr;
  FakeKeyEvent key = nullptr;
  bool available = false;
};

const XTest& Extension() {
  // Worked out once and kept, so the display must be open before the first call;
  // PointerInputAvailable tests the display first for this reason.
  static const XTest x = [] {
    XTest t;
    void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return t;
    t.button = reinterpret_cast<FakeButtonEvent>(dlsym(library, "XTestFakeButtonEvent"));
    t.key = reinterpret_cast<FakeKeyEvent>(dlsym(library, "XTestFakeKeyEvent"));
    auto query = reinterpret_cast<QueryExtension>(dlsym(library, "XTestQueryExtension"));
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    t.available = t.button != nullptr && t.key != nullptr && query != nullptr &&
                  query(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), &eventBase, &errorBase, &major, &minor) != 0;
    return t;
  }();
  return x;
}

Display* XDisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

std::vector<std::function<void()>> gSteps;
std::size_t gRan = 0;
std::uint64_t gNow = 0;
std::uint64_t gStep = 100000;

// With gStep 100000, a sleep that takes gNow from 50000 to 250000 runs steps 1 and 2 in one call,
// in order.
void RunDue() {
  while (gRan < gSteps.size() && gNow >= gRan * gStep) {
    // Counted first: a step may itself read the clock.
    auto& step = gSteps[gRan++];
    if (step) step();
  }
}

std::uint64_t ScriptClock() {
  // Each reading costs 1 ms of virtual time, so a loop that reads the clock without sleeping still
  // reaches the next step.
  gNow += 1000;
  RunDue();
  return gNow;
}

bool gInASleep = false;

void ScriptSleeper(std::uint64_t microseconds) {
  gNow += microseconds;
  gInASleep = true;
  RunDue();
  gInASleep = false;
}

}  // namespace

bool PointerInputAvailable() { return gdk_display_get_default() != nullptr && Extension().available; }

void PointerTo(GdkWindow* window, int x, int y) {
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + x, oy + y);
  XSync(XDisplay(), False);
  RereadPolledInput();
}

void HoldButton(bool down) {
  if (!PointerInputAvailable()) return;
  Extension().button(XDisplay(), 1, down ? True : False, 0);
  XSync(XDisplay(), False);
  RereadPolledInput();
}

void KeyHeld(unsigned keysym, bool down) {
  if (!PointerInputAvailable()) return;
  const KeyCode code = XKeysymToKeycode(XDisplay(), keysym);
  // The keyboard mapping has no key for this keysym, so nothing is sent.
  if (code == 0) return;
  Extension().key(XDisplay(), code, down ? True : False, 0);
  XSync(XDisplay(), False);
  RereadPolledInput();
}

InputScript::InputScript(std::vector<std::function<void()>> steps, std::uint64_t stepMicroseconds) {
  gSteps = std::move(steps);
  gStep = stepMicroseconds;
  // Reset before the clock is installed, as any reading of it may run steps.
  gRan = 0;
  gNow = 0;
  SetMicrosecondClockForTesting(&ScriptClock);
  SetPollClockForTesting(&ScriptClock);
  SetSleeperForTesting(&ScriptSleeper);
  RereadPolledInput();
}

InputScript::~InputScript() {
  SetMicrosecondClockForTesting(nullptr);
  SetPollClockForTesting(nullptr);
  SetSleeperForTesting(nullptr);
  // gRan is left alone, so Ran() still gives the count after the script has ended.
  gSteps.clear();
  RereadPolledInput();
}

std::size_t InputScript::Ran() { return gRan; }

bool InputScript::InASleep() { return gInASleep; }

}  // namespace gui
