// Off-screen ports over GDK pixmaps.
#include "toolbox/OffscreenPort.h"

#include <gtk/gtk.h>

xOffscreenPort::~xOffscreenPort() {
  // The port lets go of its context before the pixmap goes.
  xGraphPort::DoneGraphPort();
  ReleasePixmap();
}

void xOffscreenPort::ReleasePixmap() {
  if (foPixmap != nullptr) {
    g_object_unref(foPixmap);
    foPixmap = nullptr;
  }
}

bool xOffscreenPort::XCreate(const Rect& rect, xGraphPort* likePort) {
  // Making the port again replaces the pixmap it had.
  DoneGraphPort();
  ReleasePixmap();
  const int width = rect.Right - rect.Left;
  const int height = rect.Bottom - rect.Top;
  GdkDrawable* model = likePort != nullptr ? GDK_DRAWABLE(likePort->GetGraphPortRef()) : nullptr;
  // GDK refuses an empty pixmap, and a pixmap without a model needs a screen.
  if (width > 0 && height > 0 && (model != nullptr || gdk_screen_get_default() != nullptr))
    foPixmap = gdk_pixmap_new(model, width, height, model != nullptr ? -1 : 24);
  InitGraphPort(foPixmap != nullptr ? GDK_DRAWABLE(foPixmap) : nullptr);
  return foPixmap != nullptr;
}

void xOffscreenPort::XUpdate(const Rect&) {}

void xOffscreenPort::Free() {
  ReleasePixmap();
  xGraphPort::Free();
}
