// Peeking and taking at the head of GDK's event queue.
#include "toolbox/EventQueue.h"

#include <gdk/gdk.h>

#include <vector>

namespace {

// A copy of the first queued event (free with gdk_event_free), or nullptr.
// gdk_display_peek_event sees only events GDK has already read; when its
// queue is empty, gdk_display_get_event reads the X connection. What it
// takes, and everything read behind it, is put back in the same order.
GdkEvent* PeekHead() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  GdkEvent* head = gdk_display_peek_event(display);
  if (head != nullptr) return head;
  GdkEvent* first = gdk_display_get_event(display);
  if (first == nullptr) return nullptr;
  std::vector<GdkEvent*> rest;
  while (GdkEvent* e = gdk_display_get_event(display)) rest.push_back(e);
  gdk_display_put_event(display, first);
  for (GdkEvent* e : rest) {
    gdk_display_put_event(display, e);
    gdk_event_free(e);
  }
  return first;  // put_event queued a copy; this one is the caller's
}

}  // namespace

int EventQueueHeadType() {
  GdkEvent* head = PeekHead();
  if (head == nullptr) return kNoQueuedEvent;
  const int type = head->type;
  gdk_event_free(head);
  return type;
}

int EventQueueTakeHead() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return kNoQueuedEvent;
  GdkEvent* e = gdk_display_get_event(display);
  if (e == nullptr) return kNoQueuedEvent;
  const int type = e->type;
  gdk_event_free(e);
  return type;
}

bool EventQueueHeadKey(unsigned& keyval, unsigned& state) {
  GdkEvent* head = PeekHead();
  if (head == nullptr) return false;
  const bool isKey = head->type == GDK_KEY_PRESS;
  if (isKey) {
    keyval = head->key.keyval;
    state = head->key.state;
  }
  gdk_event_free(head);
  return isKey;
}

// ---- Test seams ----

#include <gdk/gdkx.h>

bool SendKeyPressForTesting(_GdkDrawable* window, unsigned keyval, unsigned state) {
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  if (!gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count) || count == 0)
    return false;
  XKeyEvent xev{};
  xev.type = KeyPress;
  xev.display = GDK_WINDOW_XDISPLAY(window);
  xev.window = GDK_WINDOW_XID(window);
  xev.root = GDK_WINDOW_XID(gdk_get_default_root_window());
  xev.subwindow = 0;
  xev.time = CurrentTime;
  xev.x = xev.y = 1;
  xev.x_root = xev.y_root = 1;
  xev.state = state | (keys[0].level == 1 ? ShiftMask : 0);
  xev.keycode = keys[0].keycode;
  xev.same_screen = 1;
  g_free(keys);
  const Status sent = XSendEvent(xev.display, xev.window, 1, KeyPressMask, reinterpret_cast<XEvent*>(&xev));
  XSync(xev.display, 0);
  return sent != 0;
}

bool SendButtonForTesting(_GdkDrawable* window, bool press, unsigned button, unsigned state) {
  XButtonEvent xev{};
  xev.type = press ? ButtonPress : ButtonRelease;
  xev.display = GDK_WINDOW_XDISPLAY(window);
  xev.window = GDK_WINDOW_XID(window);
  xev.root = GDK_WINDOW_XID(gdk_get_default_root_window());
  xev.subwindow = 0;
  xev.time = CurrentTime;
  xev.x = xev.y = 1;
  xev.x_root = xev.y_root = 1;
  xev.state = state;
  xev.button = button;
  xev.same_screen = 1;
  const Status sent = XSendEvent(xev.display, xev.window, 1, press ? ButtonPressMask : ButtonReleaseMask,
                                 reinterpret_cast<XEvent*>(&xev));
  XSync(xev.display, 0);
  return sent != 0;
}
