/*
 * Sends synthetic key and button events to the graphics pane or its menu bar, and tells what
 * became of them. The bar is found by climbing from the pane to its top-level window and searching
 * that window's widgets. Senders chain their events with &&, so the first failure ends the
 * sequence, but events already sent stay queued.
 */
#include "support/PointWaitInput.h"

#include <gtk/gtk.h>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/EventQueue.h"

namespace gui {

namespace {

GtkWidget* FindMenuBar(GtkWidget* widget) {
  if (GTK_IS_MENU_BAR(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  // The search is depth first and ends at the first bar; only the list is freed, since the
  // container keeps its children.
  for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
    found = FindMenuBar(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

// The menu bar of the pane's top-level window, or nullptr.
GtkWidget* MenuBarWidgetOf(GdkDrawable* pane) {
  gpointer data = nullptr;
  gdk_window_get_user_data(gdk_window_get_toplevel(GDK_WINDOW(pane)), &data);
  return data == nullptr ? nullptr : FindMenuBar(GTK_WIDGET(data));
}

// The menu bar's window in the pane's top-level window, or nullptr.
GdkDrawable* MenuBarOf(GdkDrawable* pane) {
  GtkWidget* bar = MenuBarWidgetOf(pane);
  return bar != nullptr && bar->window != nullptr ? GDK_DRAWABLE(bar->window) : nullptr;
}

// The toolbar's Pause field of the graphics window, in its coordinates.
constexpr int kPauseH = PauseRight / 2;
int PauseV() { return ScreenHeight + 10; }

// Takes root coordinates and converts them to the window's own. All bounds are exclusive:
// PauseV(), at ScreenHeight + 10, lies inside the accepted rows ScreenHeight + 1 to ScreenHeight +
// 79.
bool OnPauseField(int rootX, int rootY) {
  if (XGraphicsWindow == nullptr) return false;
  const Point p = XGraphicsWindow->XRootToLocal(rootX, rootY);
  return p.H > 0 && p.H < PauseRight && p.V > ScreenHeight && p.V < ScreenHeight + 80;
}

// Returning FALSE lets the press go on to the bar's own handling, so counting does not swallow it.
gboolean CountPress(GtkWidget*, GdkEventButton*, gpointer count) {
  ++*static_cast<int*>(count);
  return FALSE;
}

}  // namespace

bool QueuePointWaitInput(GdkDrawable* pane, const PointWaitInput& input, int h, int v) {
  bool sent = true;
  // A nonzero keyval wins: the click options and h, v are then ignored.
  if (input.keyval != 0) {
    sent = SendKeyPressForTesting(pane, input.keyval, input.state);
  } else {
    GdkDrawable* target = input.onMenuBar ? MenuBarOf(pane) : pane;
    sent = target != nullptr && SendKeyForTesting(pane, false, GDK_Return, 0) &&
           SendKeyForTesting(pane, false, GDK_a, 0);
    if (sent && input.pauseTapFirst) sent = QueuePauseTap(pane);
    if (sent && input.rightClickFirst)
      sent = SendButtonForTesting(pane, true, 3, 0) && SendButtonForTesting(pane, false, 3, GDK_BUTTON3_MASK);
    // The caller's h, v are meant for the pane, so a click on the bar uses a point just inside its
    // corner.
    if (input.onMenuBar) h = v = 1;
    sent = sent && SendButtonAtForTesting(target, true, 1, 0, h, v) &&
           SendButtonAtForTesting(target, false, 1, GDK_BUTTON1_MASK, h, v);
  }
  gdk_display_sync(gdk_display_get_default());
  return sent;
}

// Does not sync the display itself, unlike QueueMenuBarClick; QueuePointWaitInput syncs after
// calling it.
bool QueuePauseTap(GdkDrawable* pane) {
  return SendButtonAtForTesting(pane, true, 1, 0, kPauseH, PauseV()) &&
         SendButtonAtForTesting(pane, false, 1, GDK_BUTTON1_MASK, kPauseH, PauseV());
}

bool QueueMenuBarClick(GdkDrawable* pane) {
  GdkDrawable* bar = MenuBarOf(pane);
  const bool sent = bar != nullptr && SendButtonForTesting(bar, true, 1, 0) &&
                    SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK);
  gdk_display_sync(gdk_display_get_default());
  return sent;
}

// The handler writes to count_ through its address, so it must be disconnected before this object
// goes. Without a bar nothing is connected.
MenuBarPresses::MenuBarPresses(GdkDrawable* pane) : bar_(MenuBarWidgetOf(pane)) {
  if (bar_ != nullptr)
    handler_ = g_signal_connect(bar_, "button-press-event", G_CALLBACK(&CountPress), &count_);
}

MenuBarPresses::~MenuBarPresses() {
  if (bar_ == nullptr) return;
  g_signal_handler_disconnect(bar_, handler_);
  // A press on the bar makes it take the pointer: without this, the next
  // test's clicks would go to the bar.
  gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar_));
  while (gtk_events_pending()) gtk_main_iteration();
}

bool ClickPressQueued() {
  unsigned keyval = 0, state = 0;
  bool key = false, stop = false;
  QueuedPress press;
  return EventQueueHeadKeyAndPress(keyval, state, key, stop, press, &OnPauseField) && press.Queued;
}

}  // namespace gui
