// Clocks, modifier state and the mouse polls over GDK's event queue.
#include "toolbox/Polling.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <time.h>
#include <unistd.h>

#include "toolbox/CharSets.h"
#include "toolbox/EventQueue.h"

namespace {
MBMicrosecondClock gClock = nullptr;
MBMicrosecondClock gPollClock = nullptr;
MBSleeper gSleeper = nullptr;
MBModifierSource gModifierSource = nullptr;
MBKeyHeldSource gSpaceBarHeldSource = nullptr;
std::uint32_t gTakenAsHeld = 0;

constexpr GdkEventType kButtonPress = GDK_BUTTON_PRESS;    // 4
constexpr GdkEventType kButtonRelease = GDK_BUTTON_RELEASE;  // 7
}  // namespace

void SetMicrosecondClockForTesting(MBMicrosecondClock clock) { gClock = clock; }
void SetPollClockForTesting(MBMicrosecondClock clock) { gPollClock = clock; }
void SetSleeperForTesting(MBSleeper sleeper) { gSleeper = sleeper; }
void SetModifierSourceForTesting(MBModifierSource source) { gModifierSource = source; }
void SetSpaceBarHeldSourceForTesting(MBKeyHeldSource source) { gSpaceBarHeldSource = source; }
bool ModifierSourceIsReplaced() { return gModifierSource != nullptr; }

// ---- Clocks ----

std::uint64_t MBMicroseconds() {
  if (gClock != nullptr) return gClock();
  return static_cast<std::uint64_t>(g_get_monotonic_time());
}

std::uint64_t MBPollMicroseconds() {
  if (gPollClock != nullptr) return gPollClock();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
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
    MBSleepMicroseconds(16666);
    const std::uint32_t t = MBTickCount();
    now = t >= start ? static_cast<std::uint64_t>(t) : static_cast<std::uint64_t>(t) + (std::uint64_t(1) << 32);
  }
}

void MBSleepMicroseconds(std::uint64_t microseconds) {
  // What was drawn before the sleep shows during it: the requests the
  // connection still holds go to the X server before the program sleeps, not
  // with whatever next asks the server something.
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
  if (gSleeper != nullptr) {
    gSleeper(microseconds);
    return;
  }
  usleep(static_cast<useconds_t>(microseconds));
}

// ---- Modifier and button state ----

void SetModifiersTakenAsHeld(std::uint32_t keys) { gTakenAsHeld = keys; }
std::uint32_t ModifiersTakenAsHeld() { return gTakenAsHeld; }

std::uint32_t GetGdkModifierMask() {
  if (gModifierSource != nullptr) return gModifierSource() | gTakenAsHeld;
  if (gdk_display_get_default() == nullptr) return gTakenAsHeld;
  gint x = 0, y = 0;
  GdkWindow* under = gdk_window_at_pointer(&x, &y);
  // Outside the program's windows the root window still reports the state.
  if (under == nullptr) under = gdk_get_default_root_window();
  GdkModifierType mask = static_cast<GdkModifierType>(0);
  gdk_window_get_pointer(under, &x, &y, &mask);
  return static_cast<std::uint32_t>(mask) | gTakenAsHeld;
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

bool MBClickQueued() {
  const int head = EventQueueHeadKeyInputType();
  return head == kButtonPress || head == GDK_2BUTTON_PRESS || head == GDK_3BUTTON_PRESS;
}

bool MBTakeQueuedClick(MBPressPassedOver passOver) { return EventQueueTakeButtonPress(passOver); }

void MBWaitAndTrashEvent(std::uint32_t) { EventQueueTakeHead(); }
void MBFlushEvents(std::uint32_t) {}
bool MBHighLevelEventPending() { return false; }

void MBBeep() {
  if (gdk_display_get_default() != nullptr) gdk_beep();
}

namespace {
// The X server has reported a part of a window uncovered since the last
// repaint (an expose read from the connection). Only a window another one
// left counts: the GraphicsExpose of the program's own copies stays with
// the command, whose drawing has not yet reached the update buffer.
bool gUncovered = false;
// MBRepaintUncovered is running the expose handlers.
bool gRepainting = false;

GdkFilterReturn NoteUncovered(GdkXEvent* xevent, GdkEvent*, gpointer) {
  const int type = static_cast<XEvent*>(xevent)->type;
  if (type == Expose) gUncovered = true;
  return GDK_FILTER_CONTINUE;
}
}  // namespace

void MBRepaintUncovered() {
  static bool watching = false;
  if (!watching) {
    if (gdk_display_get_default() == nullptr) return;
    gdk_window_add_filter(nullptr, &NoteUncovered, nullptr);
    watching = true;
  }
  if (!gUncovered) return;
  gUncovered = false;
  gRepainting = true;
  gdk_window_process_all_updates();
  gRepainting = false;
}

bool MBRepaintingUncovered() { return gRepainting; }

void MBWaitForServer() {
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
}

// ---- Keys in the queue ----

namespace {
// gdk_keyval_to_unicode of this GTK+ gives 0 for the control keys (Escape,
// Tab, Return, BackSpace, Delete) and the keypad, so Escape would never be
// seen as 27; their character codes are mapped here first.
std::uint32_t KeyvalToUnicode(std::uint16_t keyval) {
  switch (keyval) {
    case GDK_BackSpace: return 8;
    case GDK_Tab: case GDK_KP_Tab: return 9;
    case GDK_Linefeed: return 10;
    case GDK_Clear: return 11;
    case GDK_Return: case GDK_KP_Enter: return 13;
    case GDK_Escape: return 27;
    case GDK_Delete: return 127;
    case GDK_KP_Space: return ' ';
    case GDK_KP_Multiply: return '*';
    case GDK_KP_Add: return '+';
    case GDK_KP_Separator: return ',';
    case GDK_KP_Subtract: return '-';
    case GDK_KP_Decimal: return '.';
    case GDK_KP_Divide: return '/';
    case GDK_KP_Equal: return '=';
    default: break;
  }
  if (keyval >= GDK_KP_0 && keyval <= GDK_KP_9) return '0' + (keyval - GDK_KP_0);
  return gdk_keyval_to_unicode(keyval);
}
}  // namespace

bool GtkKeyvalToMacRomanKey(std::uint16_t keyval, unsigned char& key) {
  switch (keyval) {
    case GDK_Left: key = kLeftArrowKey; return true;
    case GDK_Right: key = kRightArrowKey; return true;
    case GDK_Up: key = kUpArrowKey; return true;
    case GDK_Down: key = kDownArrowKey; return true;
    default: break;
  }
  const std::uint32_t code = KeyvalToUnicode(keyval);
  if (code < 128) {  // a key without a Unicode value gives 0
    key = static_cast<unsigned char>(code);
    return true;
  }
  char ch = '?';
  bool success = false;
  UCS4ToMacRoman(code, '?', ch, success);
  key = static_cast<unsigned char>(ch);
  return success;
}

bool MBKeyDownPending(unsigned char& key, std::uint32_t& modifiers) {
  key = 0;
  modifiers = 0;
  unsigned keyval = 0, state = 0;
  const bool pending = EventQueueHeadKey(keyval, state);
  MBRepaintUncovered();
  if (!pending) return false;
  modifiers = state;
  return GtkKeyvalToMacRomanKey(static_cast<std::uint16_t>(keyval), key);
}

bool MBPollQueue(unsigned char& key, std::uint32_t& modifiers, bool& stopKey, MBQueuedPress& press,
                 MBPressPassedOver passOver) {
  key = 0;
  modifiers = 0;
  stopKey = false;
  press = MBQueuedPress{};
  unsigned keyval = 0, state = 0;
  bool isKey = false;
  QueuedPress queued;
  const bool read = EventQueueHeadKeyAndPress(keyval, state, isKey, stopKey, queued, passOver);
  MBRepaintUncovered();
  if (!read) return false;
  press.Queued = queued.Queued;
  press.RootX = queued.RootX;
  press.RootY = queued.RootY;
  if (!isKey) return false;
  modifiers = state;
  return GtkKeyvalToMacRomanKey(static_cast<std::uint16_t>(keyval), key);
}

namespace {
// The pending key when MBKeyDownPending succeeds; -1 otherwise.
int PendingKey() {
  unsigned char key = 0;
  std::uint32_t modifiers = 0;
  return MBKeyDownPending(key, modifiers) ? key : -1;
}
}  // namespace

bool MBTakeKeyDown() { return EventQueueTakeHeadKey(); }

bool EscapeIsPressed() { return PendingKey() == kEscKey; }
bool TabIsPressed() { return PendingKey() == kHorizontalTabKey; }
bool ReturnIsPressed() { return PendingKey() == kReturnKey; }
bool DeleteIsPressed() { return PendingKey() == kDeleteKey; }
bool SpaceBarIsPressed() { return PendingKey() == ' '; }
namespace {
bool KeysymIsHeld(KeySym keysym) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return false;
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  const KeyCode code = XKeysymToKeycode(xdisplay, keysym);
  if (code == 0) return false;
  char keys[32] = {};
  XQueryKeymap(xdisplay, keys);
  return (keys[code / 8] & (1 << (code % 8))) != 0;
}
}  // namespace
bool SpaceBarIsHeld() {
  if (gSpaceBarHeldSource != nullptr) return gSpaceBarHeldSource();
  return KeysymIsHeld(XK_space);
}
bool DeleteKeyIsHeld() { return KeysymIsHeld(XK_Delete) || KeysymIsHeld(XK_BackSpace); }
bool LeftArrowIsPressed() { return PendingKey() == kLeftArrowKey; }
bool RightArrowIsPressed() { return PendingKey() == kRightArrowKey; }
bool UpArrowIsPressed() { return PendingKey() == kUpArrowKey; }
bool DownArrowIsPressed() { return PendingKey() == kDownArrowKey; }
bool IsPressedSomeArrowKey() {
  const int key = PendingKey();
  return key >= kLeftArrowKey && key <= kDownArrowKey;
}
bool SomeNumberKeyIsPressed(std::int16_t& digit) {
  const int key = PendingKey();
  if (key < '0' || key > '9') return false;
  digit = static_cast<std::int16_t>(key - '0');
  return true;
}
