// GTK+ start, main loop and window set-ups for start-up.
#include "toolbox/ToolkitStart.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include "toolbox/Windows.h"
#include "toolbox/XErrors.h"

// Brings GTK+ up and wraps the few calls start-up makes on it. XInitToolkit must succeed before
// windows are realised or the main loop runs; a missing or empty DISPLAY fails before GTK+ is
// touched.
bool XInitToolkit(int& argc, char**& argv) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  if (!gtk_init_check(&argc, &argv)) return false;
  gtk_set_locale();
  XInstallErrorHandler();
  return true;
}

bool XToolkitIsStarted() { return gdk_display_get_default() != nullptr; }

const char* XDisplayNameForMessage() {
  const char* display = std::getenv("DISPLAY");
  return (display == nullptr || *display == '\0') ? "(DISPLAY is not set)" : display;
}

void XRunMainLoop() { gtk_main(); }
void XQuitMainLoop() { gtk_main_quit(); }

// Realising comes first because XCheckWindowPort binds the port only to a GDK window that exists.
void XRealizeWindow(xWindow& window) {
  if (window.fxWindowRef == nullptr) return;
  gtk_widget_realize(window.fxWindowRef);
  window.XCheckWindowPort();
}

void XSetAppPaintable(xWindow& window) {
  if (window.fxWindowRef != nullptr) gtk_widget_set_app_paintable(window.fxWindowRef, TRUE);
}

int XWindowChromeHeight() {
  // Room for a window manager's title bar and frame.
  constexpr int kTitleBarAllowance = 30;
  // Negative means not measured yet. A call before GTK+ starts returns the bare allowance of 30
  // and leaves this unset, so a later call still measures; a 25-pixel bar then gives 55.
  static int barHeight = -1;
  if (barHeight < 0) {
    if (!XToolkitIsStarted()) return kTitleBarAllowance;
    GtkWidget* bar = gtk_menu_bar_new();
    // Takes over the floating reference, so the parentless bar has an owner until the unref below.
    g_object_ref_sink(bar);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("File"));
    gtk_widget_show_all(bar);  // only shown items count in the bar's height
    GtkRequisition size{0, 0};
    gtk_widget_size_request(bar, &size);
    gtk_widget_destroy(bar);
    g_object_unref(bar);
    barHeight = size.height;
  }
  return barHeight + kTitleBarAllowance;
}
