// Peeking and taking at the head of GDK's event queue.
#include "toolbox/EventQueue.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <cstddef>
#include <vector>

// The polls answer questions about the user's input: keys and buttons. Window
// events (exposes, configures, focus changes, pointer motion, ...) that arrive
// while a command runs are left queued for the main loop and never hide a key
// or a click behind them; "the first event" of the polls is the first input
// event of the queue.
bool IsUserInputEventType(int type) {
  switch (static_cast<GdkEventType>(type)) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_SCROLL:
      return true;
    default:
      return false;
  }
}

namespace {

// Drops each pointer motion event that a later one of the same window
// supersedes before any key, button or scroll event comes between them. The
// window's motion events are hints: whoever handles one asks where the
// pointer is now, so the last of a run tells all the others do. Without
// this, every move of the mouse while a command runs (a film strip's speed
// ruler dragged, say) would stay queued, and every later poll, which empties
// and refills the queue, would pay for all of them again.
void CompressMotion(std::vector<GdkEvent*>& events) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < events.size(); ++k) {
    GdkEvent* e = events[k];
    bool superseded = false;
    if (e->type == GDK_MOTION_NOTIFY) {
      for (std::size_t j = k + 1; j < events.size(); ++j) {
        const GdkEvent* later = events[j];
        if (later->type == GDK_MOTION_NOTIFY && later->motion.window == e->motion.window) {
          superseded = true;
          break;
        }
        if (IsUserInputEventType(later->type)) break;
      }
    }
    if (superseded)
      gdk_event_free(e);
    else
      events[kept++] = e;
  }
  events.resize(kept);
}

// Moves every event into a list, in order: those GDK has queued already and
// whatever the X server has sent since (runs of pointer motion compressed).
std::vector<GdkEvent*> DrainQueue(GdkDisplay* display) {
  std::vector<GdkEvent*> events;
  while (GdkEvent* e = gdk_display_get_event(display)) events.push_back(e);
  CompressMotion(events);
  return events;
}

// Puts the events back in their order, except the one at index skip, and
// frees the list's copies.
void RefillQueue(GdkDisplay* display, std::vector<GdkEvent*>& events, std::size_t skip) {
  for (std::size_t k = 0; k < events.size(); ++k) {
    if (k != skip) gdk_display_put_event(display, events[k]);
    gdk_event_free(events[k]);
  }
  events.clear();
}

std::size_t FirstInput(const std::vector<GdkEvent*>& events) {
  for (std::size_t k = 0; k < events.size(); ++k)
    if (IsUserInputEventType(events[k]->type)) return k;
  return events.size();
}

// A key press of Shift, Control, Alt, the logo keys, Caps Lock or a group or
// level shift alone: a modifier that goes with the next key, not a key itself.
bool IsModifierKeyPress(const GdkEvent* e) {
  if (e->type != GDK_KEY_PRESS) return false;
  if (e->key.is_modifier) return true;
  const unsigned v = e->key.keyval;
  return (v >= GDK_Shift_L && v <= GDK_Hyper_R) || (v >= GDK_ISO_Lock && v <= GDK_ISO_Last_Group_Lock) ||
         v == GDK_Mode_switch || v == GDK_Num_Lock;
}

// Whether the key polls answer from this input event: key releases, button
// releases and presses of modifier keys alone are passed over (a key
// equivalent leaves its releases queued while its command runs, a press in a
// window leaves its release queued while the drag it started runs on, and
// Ctrl goes down before "."), so the first real key press, button press or
// scroll decides.
bool IsKeyPollInput(const GdkEvent* e) {
  return IsUserInputEventType(e->type) && e->type != GDK_KEY_RELEASE && e->type != GDK_BUTTON_RELEASE &&
         !IsModifierKeyPress(e);
}

// The key "." (or the keypad's decimal point): the keyval itself, or the one
// the key gives without Shift, since Shift with "." gives ">" on most
// keyboards.
bool IsPeriodKey(const GdkEvent* e) {
  const auto isPeriod = [](unsigned v) { return v == GDK_period || v == GDK_KP_Decimal; };
  if (isPeriod(e->key.keyval)) return true;
  if ((e->key.state & GDK_SHIFT_MASK) == 0) return false;
  guint unshifted = 0;
  return gdk_keymap_translate_keyboard_state(gdk_keymap_get_default(),
                                             e->key.hardware_keycode,
                                             static_cast<GdkModifierType>(e->key.state & ~GDK_SHIFT_MASK),
                                             e->key.group, &unshifted, nullptr, nullptr, nullptr) &&
         isPeriod(unshifted);
}

// A stop key press: Escape, or "." with Shift, Control or Alt held (the
// keypad's decimal point as well). It ends whatever command runs.
bool IsStopKeyPress(const GdkEvent* e) {
  if (e->type != GDK_KEY_PRESS) return false;
  if (e->key.keyval == GDK_Escape) return true;
  return (e->key.state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0 && IsPeriodKey(e);
}

// A press of mouse button 1 of its own: not the double- or triple-click
// event GDK adds behind a second or third press, which belongs to that press.
bool IsButton1Press(const GdkEvent* e) { return e->type == GDK_BUTTON_PRESS && e->button.button == 1; }

// The stop key presses at the front of the queue's stop keys that a still
// picture passes over (EventQueueSpendQueuedStopKeys).
std::size_t gSpentStops = 0;

// The key polls' head: the first stop key press anywhere in the queue but
// the spent ones, so that no key pressed before it hides it; otherwise the
// first input the key polls answer from (IsKeyPollInput), a spent stop key
// passed over as if it were not queued.
std::size_t KeyPollHead(const std::vector<GdkEvent*>& events) {
  std::size_t stops = 0, first = events.size();
  for (std::size_t k = 0; k < events.size(); ++k) {
    const GdkEvent* e = events[k];
    if (IsStopKeyPress(e)) {
      if (stops++ < gSpentStops) continue;
      return k;
    }
    if (first == events.size() && IsKeyPollInput(e)) first = k;
  }
  return first;
}

// The last press of button 1 that EventQueueTakeButtonPress took.
bool gPressTaken = false;
ButtonPressMark gLastTakenPress;

// A copy of the event that pick chooses among the queued ones (free with
// gdk_event_free), or nullptr. No input event is removed.
GdkEvent* PeekHead(std::size_t (*pick)(const std::vector<GdkEvent*>&)) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  std::vector<GdkEvent*> events = DrainQueue(display);
  const std::size_t first = pick(events);
  GdkEvent* head = first < events.size() ? gdk_event_copy(events[first]) : nullptr;
  RefillQueue(display, events, events.size());
  return head;
}

// The type of the event that pick chooses, or kNoQueuedEvent.
int PeekHeadType(std::size_t (*pick)(const std::vector<GdkEvent*>&)) {
  GdkEvent* head = PeekHead(pick);
  if (head == nullptr) return kNoQueuedEvent;
  const int type = head->type;
  gdk_event_free(head);
  return type;
}

}  // namespace

int EventQueueHeadType() { return PeekHeadType(FirstInput); }

int EventQueueTakeHead() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return kNoQueuedEvent;
  std::vector<GdkEvent*> events = DrainQueue(display);
  const std::size_t first = FirstInput(events);
  const int type = first < events.size() ? static_cast<int>(events[first]->type) : kNoQueuedEvent;
  // The first stop key queued is the first of the spent ones.
  if (first < events.size() && IsStopKeyPress(events[first]) && gSpentStops > 0) --gSpentStops;
  RefillQueue(display, events, first);
  return type;
}

bool EventQueueHeadKey(unsigned& keyval, unsigned& state) {
  GdkEvent* head = PeekHead(KeyPollHead);
  if (head == nullptr) return false;
  const bool isKey = head->type == GDK_KEY_PRESS;
  if (isKey) {
    keyval = head->key.keyval;
    state = head->key.state;
  }
  gdk_event_free(head);
  return isKey;
}

int EventQueueHeadKeyInputType() { return PeekHeadType(KeyPollHead); }

bool EventQueueTakeHeadKey() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return false;
  std::vector<GdkEvent*> events = DrainQueue(display);
  const std::size_t first = KeyPollHead(events);
  const bool isKey = first < events.size() && events[first]->type == GDK_KEY_PRESS;
  RefillQueue(display, events, isKey ? first : events.size());
  return isKey;
}

namespace {

// The place of a button event in root window coordinates.
void RootPlace(const GdkEvent* e, int& x, int& y) {
  gint ox = 0, oy = 0;
  if (e->button.window != nullptr) gdk_window_get_origin(e->button.window, &ox, &oy);
  x = ox + static_cast<int>(e->button.x);
  y = oy + static_cast<int>(e->button.y);
}

// The index of the first press of button 1 that passOver does not pass over.
std::size_t FirstCountedPress(const std::vector<GdkEvent*>& events, PressPassedOver passOver) {
  for (std::size_t k = 0; k < events.size(); ++k) {
    if (!IsButton1Press(events[k])) continue;
    if (passOver != nullptr) {
      int x = 0, y = 0;
      RootPlace(events[k], x, y);
      if (passOver(x, y)) continue;
    }
    return k;
  }
  return events.size();
}

ButtonPressMark MarkOf(const GdkEvent* e) {
  return ButtonPressMark{e->button.time, e->button.window, e->button.x, e->button.y};
}

bool IsClickEvent(GdkEventType type) { return type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS; }

}  // namespace

bool EventQueueSameBurst(const ButtonPressMark& a, const ButtonPressMark& b) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || a.Window != b.Window) return false;
  if (static_cast<int>(b.Time - a.Time) > static_cast<int>(display->double_click_time)) return false;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double d = static_cast<double>(display->double_click_distance);
  return dx * dx + dy * dy <= d * d;
}

bool EventQueueTakeButtonPress(PressPassedOver passOver) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return false;
  std::vector<GdkEvent*> events = DrainQueue(display);
  const std::size_t press = FirstCountedPress(events, passOver);
  const bool found = press < events.size();
  std::vector<bool> take(events.size(), false);
  if (found) {
    // The press, the double- and triple-click events GDK adds right behind a
    // press (they are that press's), and the later presses of its burst with
    // theirs: a double or triple click is one click.
    const GdkEvent* last = events[press];
    take[press] = true;
    for (std::size_t k = press + 1; k < events.size(); ++k) {
      const GdkEvent* e = events[k];
      if (IsClickEvent(e->type) && e->button.button == 1 && take[k - 1]) {
        take[k] = true;
      } else if (IsButton1Press(e) && EventQueueSameBurst(MarkOf(last), MarkOf(e))) {
        take[k] = true;
        last = e;
      }
    }
    gPressTaken = true;
    gLastTakenPress = MarkOf(last);
  }
  for (std::size_t k = 0; k < events.size(); ++k) {
    if (!take[k]) gdk_display_put_event(display, events[k]);
    gdk_event_free(events[k]);
  }
  return found;
}

bool EventQueueHeadKeyAndPress(unsigned& keyval, unsigned& state, bool& key, bool& stop, QueuedPress& press,
                               PressPassedOver passOver) {
  key = false;
  stop = false;
  press = QueuedPress{};
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return false;
  std::vector<GdkEvent*> events = DrainQueue(display);
  const std::size_t head = KeyPollHead(events);
  if (head < events.size() && events[head]->type == GDK_KEY_PRESS) {
    key = true;
    stop = IsStopKeyPress(events[head]);
    keyval = events[head]->key.keyval;
    state = events[head]->key.state;
  }
  // Only a press of its own: the double- and triple-click events GDK adds
  // behind a second press belong to that press, which may be the one that
  // started the command.
  const std::size_t first = FirstCountedPress(events, passOver);
  if (first < events.size()) {
    press.Queued = true;
    RootPlace(events[first], press.RootX, press.RootY);
  }
  RefillQueue(display, events, events.size());
  return true;
}

bool EventQueueLastTakenPress(ButtonPressMark& press) {
  if (gPressTaken) press = gLastTakenPress;
  return gPressTaken;
}

void EventQueueForgetTakenPress() { gPressTaken = false; }

void EventQueueSpendQueuedStopKeys() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return;
  std::vector<GdkEvent*> events = DrainQueue(display);
  gSpentStops = 0;
  for (const GdkEvent* e : events)
    if (IsStopKeyPress(e)) ++gSpentStops;
  RefillQueue(display, events, events.size());
}

void EventQueueForgetSpentStopKeys() { gSpentStops = 0; }

namespace {
// The input held aside while a modal dialog runs, in its order.
std::vector<GdkEvent*> gHeldInput;
}  // namespace

void EventQueueHoldInput(bool keepFirstRelease) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return;
  gdk_display_sync(display);
  std::vector<GdkEvent*> events = DrainQueue(display);
  bool releaseKept = !keepFirstRelease;
  for (GdkEvent* e : events) {
    const bool keptRelease = !releaseKept && e->type == GDK_BUTTON_RELEASE;
    releaseKept = releaseKept || keptRelease;
    // A stop key press stays: it ends the command that shows the dialog,
    // the dialog included, which it cancels.
    if (IsUserInputEventType(e->type) && !IsStopKeyPress(e) && !keptRelease) {
      gHeldInput.push_back(e);
    } else {
      gdk_display_put_event(display, e);
      gdk_event_free(e);
    }
  }
}

void EventQueueHoldEvent(const GdkEvent* event) {
  if (event != nullptr) gHeldInput.push_back(gdk_event_copy(event));
}

bool EventQueueReleaseHeldInput() { return EventQueueReleaseHeldInputAfter(0); }

std::size_t EventQueueHeldInputCount() { return gHeldInput.size(); }

bool EventQueueReleaseHeldInputAfter(std::size_t kept) {
  if (gHeldInput.size() <= kept) return false;
  std::vector<GdkEvent*> held(gHeldInput.begin() + static_cast<std::ptrdiff_t>(kept), gHeldInput.end());
  gHeldInput.resize(kept);
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) {
    for (GdkEvent* e : held) gdk_event_free(e);
    return false;
  }
  std::vector<GdkEvent*> later = DrainQueue(display);
  RefillQueue(display, held, held.size());
  RefillQueue(display, later, later.size());
  return true;
}

namespace {

// The latest of the queued events that counts (after the X server has sent
// everything it holds), or nullptr; no input event is removed.
GdkEvent* LatestQueued(bool (*counts)(const GdkEvent*)) {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  gdk_display_sync(display);
  std::vector<GdkEvent*> events = DrainQueue(display);
  const GdkEvent* latest = nullptr;
  for (const GdkEvent* e : events) {
    if (!counts(e)) continue;
    // Server times grow, wrapping after 49 days: the later of two is the one
    // a signed difference puts ahead.
    if (latest == nullptr || static_cast<int>(e->button.time - latest->button.time) > 0) latest = e;
  }
  GdkEvent* copy = latest != nullptr ? gdk_event_copy(latest) : nullptr;
  RefillQueue(display, events, events.size());
  return copy;
}

}  // namespace

bool EventQueueLatestButtonTime(unsigned& time) {
  // The double- and triple-click events GDK queues behind a press are that
  // press's, which may be gone already (the one that began the command).
  GdkEvent* latest = LatestQueued([](const GdkEvent* e) {
    return e->type == GDK_BUTTON_PRESS || e->type == GDK_2BUTTON_PRESS || e->type == GDK_3BUTTON_PRESS ||
           e->type == GDK_BUTTON_RELEASE;
  });
  if (latest == nullptr) return false;
  time = latest->button.time;
  gdk_event_free(latest);
  return true;
}

std::vector<ButtonPressMark> EventQueueQueuedPresses() {
  std::vector<ButtonPressMark> presses;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return presses;
  gdk_display_sync(display);
  std::vector<GdkEvent*> events = DrainQueue(display);
  for (const GdkEvent* e : events)
    if (IsButton1Press(e)) presses.push_back(MarkOf(e));
  RefillQueue(display, events, events.size());
  return presses;
}

// ---- Test seams ----

#include <gdk/gdkx.h>

bool SendKeyPressForTesting(_GdkDrawable* window, unsigned keyval, unsigned state) {
  return SendKeyForTesting(window, true, keyval, state);
}

bool SendKeyForTesting(_GdkDrawable* window, bool press, unsigned keyval, unsigned state) {
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  if (!gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count) || count == 0)
    return false;
  XKeyEvent xev{};
  xev.type = press ? KeyPress : KeyRelease;
  xev.display = GDK_WINDOW_XDISPLAY(window);
  xev.window = GDK_WINDOW_XID(window);
  xev.root = GDK_WINDOW_XID(gdk_get_default_root_window());
  xev.subwindow = 0;
  xev.time = CurrentTime;
  xev.x = xev.y = 1;
  xev.x_root = xev.y_root = 1;
  // The key's second level comes with Shift, or on the keypad with Num Lock
  // (Mod2): the first state that gives the keyval.
  unsigned level = 0;
  for (unsigned extra : {0u, unsigned(ShiftMask), unsigned(Mod2Mask)}) {
    guint got = 0;
    if (gdk_keymap_translate_keyboard_state(gdk_keymap_get_default(), keys[0].keycode,
                                            static_cast<GdkModifierType>(state | extra), keys[0].group, &got,
                                            nullptr, nullptr, nullptr) &&
        got == keyval) {
      level = extra;
      break;
    }
  }
  xev.state = state | level;
  xev.keycode = keys[0].keycode;
  xev.same_screen = 1;
  g_free(keys);
  const Status sent = XSendEvent(xev.display, xev.window, 1, press ? KeyPressMask : KeyReleaseMask,
                                 reinterpret_cast<XEvent*>(&xev));
  XSync(xev.display, 0);
  return sent != 0;
}

bool SendButtonForTesting(_GdkDrawable* window, bool press, unsigned button, unsigned state) {
  return SendButtonAtForTesting(window, press, button, state, 1, 1);
}

unsigned ServerTimeForTesting(_GdkDrawable* window) {
  return static_cast<unsigned>(gdk_x11_get_server_time(GDK_WINDOW(window)));
}

bool SendButtonAtForTesting(_GdkDrawable* window, bool press, unsigned button, unsigned state, int x, int y,
                            unsigned time) {
  XButtonEvent xev{};
  xev.type = press ? ButtonPress : ButtonRelease;
  xev.display = GDK_WINDOW_XDISPLAY(window);
  xev.window = GDK_WINDOW_XID(window);
  xev.root = GDK_WINDOW_XID(gdk_get_default_root_window());
  xev.subwindow = 0;
  xev.time = time;
  xev.x = x;
  xev.y = y;
  xev.x_root = xev.y_root = 1;
  xev.state = state;
  xev.button = button;
  xev.same_screen = 1;
  const Status sent = XSendEvent(xev.display, xev.window, 1, press ? ButtonPressMask : ButtonReleaseMask,
                                 reinterpret_cast<XEvent*>(&xev));
  XSync(xev.display, 0);
  return sent != 0;
}
