// Clocks, modifier state and the mouse polls over GDK's event queue.
#include "toolbox/Polling.h"

#include <gdk/gdk.h>
#include <unistd.h>

#include "toolbox/EventQueue.h"

namespace {
MBMicrosecondClock gClock = nullptr;
MBModifierSource gModifierSource = nullptr;

constexpr GdkEventType kButtonPress = GDK_BUTTON_PRESS;    // 4
constexpr GdkEventType kButtonRelease = GDK_BUTTON_RELEASE;  // 7
}  // namespace

void SetMicrosecondClockForTesting(MBMicrosecondClock clock) { gClock = clock; }
void SetModifierSourceForTesting(MBModifierSource source) { gModifierSource = source; }

// ---- Clocks ----

std::uint64_t MBMicroseconds() {
  if (gClock != nullptr) return gClock();
  return static_cast<std::uint64_t>(g_get_monotonic_time());
}

std::uint32_t MBTickCount() {
  // 60 ticks per million microseconds; the 64-bit count is cut to 32 bits.
  return static_cast<std::uint32_t>((MBMicroseconds() * 3) / 50000);
}

void MBSleepTicks(std::int32_t ticks) {
  if (ticks <= 0) return;
  // Compared in 64 bits; a count read after the 32-bit count wrapped is lifted
  // above the start, so the wrap neither ends the wait early nor stretches it.
  const std::uint32_t start = MBTickCount();
  const std::uint64_t target = static_cast<std::uint64_t>(start) + static_cast<std::uint64_t>(ticks);
  std::uint64_t now = start;
  while (now < target) {
    usleep(16666);
    const std::uint32_t t = MBTickCount();
    now = t >= start ? static_cast<std::uint64_t>(t) : static_cast<std::uint64_t>(t) + (std::uint64_t(1) << 32);
  }
}

// ---- Modifier and button state ----

std::uint32_t GetGdkModifierMask() {
  if (gModifierSource != nullptr) return gModifierSource();
  if (gdk_display_get_default() == nullptr) return 0;
  gint x = 0, y = 0;
  GdkWindow* under = gdk_window_at_pointer(&x, &y);
  // Outside the program's windows the root window still reports the state.
  if (under == nullptr) under = gdk_get_default_root_window();
  GdkModifierType mask = static_cast<GdkModifierType>(0);
  gdk_window_get_pointer(under, &x, &y, &mask);
  return static_cast<std::uint32_t>(mask);
}

bool MBButton() { return (GetGdkModifierMask() & kMBButtonModifier) != 0; }
bool ShiftIsPressed() { return (GetGdkModifierMask() & kMBShiftModifier) != 0; }
bool ShiftIsLocked() { return (GetGdkModifierMask() & kMBShiftLockModifier) != 0; }
bool CommandIsPressed() { return (GetGdkModifierMask() & kMBCommandModifier) != 0; }
bool OptionIsPressed() { return (GetGdkModifierMask() & kMBOptionModifier) != 0; }
bool OptionButNotCommandIsPressed() {
  const std::uint32_t m = GetGdkModifierMask();
  return (m & kMBOptionModifier) != 0 && (m & kMBCommandModifier) == 0;
}
bool ControlIsPressed() { return (GetGdkModifierMask() & kMBControlModifier) != 0; }

// ---- Mouse events in the queue ----

bool MBStillDown() {
  if (!MBButton()) return false;
  const int head = EventQueueHeadType();
  return head == kNoQueuedEvent || (head != kButtonPress && head != kButtonRelease);
}

bool MBWaitMouseUp() {
  if (!MBButton()) return false;
  const int head = EventQueueHeadType();
  if (head == kButtonRelease) {
    EventQueueTakeHead();
    return false;
  }
  return head == kNoQueuedEvent || head != kButtonPress;
}

bool MBMouseClicked() {
  if (EventQueueHeadType() != kButtonPress) return false;
  EventQueueTakeHead();
  return true;
}

bool MBMouseIsClickedNext() { return EventQueueTakeHead() == kButtonPress; }

bool MBMouseDownPending() { return EventQueueHeadType() == kButtonPress; }
bool MBMouseUpPending() { return EventQueueHeadType() == kButtonRelease; }

void MBWaitAndTrashEvent(std::uint32_t) { EventQueueTakeHead(); }
void MBFlushEvents(std::uint32_t) {}
bool MBHighLevelEventPending() { return false; }

void MBBeep() {
  if (gdk_display_get_default() != nullptr) gdk_beep();
}
