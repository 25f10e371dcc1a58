// GTK+ start, main loop and window set-ups for start-up.
#include "toolbox/ToolkitStart.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include "toolbox/Windows.h"
#include "toolbox/XErrors.h"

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

void XRealizeWindow(xWindow& window) {
  if (window.fxWindowRef == nullptr) return;
  gtk_widget_realize(window.fxWindowRef);
  window.XCheckWindowPort();
}

void XSetAppPaintable(xWindow& window) {
  if (window.fxWindowRef != nullptr) gtk_widget_set_app_paintable(window.fxWindowRef, TRUE);
}
