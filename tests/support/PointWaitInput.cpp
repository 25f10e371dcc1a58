#include "support/PointWaitInput.h"

#include <gtk/gtk.h>

#include "toolbox/EventQueue.h"

namespace gui {

namespace {

GtkWidget* FindMenuBar(GtkWidget* widget) {
  if (GTK_IS_MENU_BAR(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
    found = FindMenuBar(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

// The menu bar's window in the pane's top-level window, or nullptr.
GdkDrawable* MenuBarOf(GdkDrawable* pane) {
  gpointer data = nullptr;
  gdk_window_get_user_data(gdk_window_get_toplevel(GDK_WINDOW(pane)), &data);
  if (data == nullptr) return nullptr;
  GtkWidget* bar = FindMenuBar(GTK_WIDGET(data));
  return bar != nullptr && bar->window != nullptr ? GDK_DRAWABLE(bar->window) : nullptr;
}

}  // namespace

bool QueuePointWaitInput(GdkDrawable* pane, const PointWaitInput& input) {
  bool sent = true;
  if (input.keyval != 0) {
    sent = SendKeyPressForTesting(pane, input.keyval, input.state);
  } else {
    GdkDrawable* target = input.onMenuBar ? MenuBarOf(pane) : pane;
    sent = target != nullptr && SendKeyForTesting(pane, false, GDK_Return, 0) &&
           SendKeyForTesting(pane, false, GDK_a, 0) && SendButtonForTesting(target, true, 1, 0) &&
           SendButtonForTesting(target, false, 1, GDK_BUTTON1_MASK);
  }
  gdk_display_sync(gdk_display_get_default());
  return sent;
}

}  // namespace gui
