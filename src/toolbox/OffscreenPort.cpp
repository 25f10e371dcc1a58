// Off-screen ports over GDK pixmaps.
#include "toolbox/OffscreenPort.h"

#include <gtk/gtk.h>

#include "toolbox/XErrors.h"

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
  const int width = rect.Right - rect.Left;
  const int height = rect.Bottom - rect.Top;
  GdkDrawable* model = likePort != nullptr ? GDK_DRAWABLE(likePort->GetGraphPortRef()) : nullptr;
  // Making the port again replaces the pixmap it had. A pixmap that already
  // has the size and kind asked for is kept, since the X server then has
  // nothing to free and allocate again; the port is made afresh either way.
  DoneGraphPort();
  if (foPixmap != nullptr && !SamePixmapKind(width, height, model)) ReleasePixmap();
  if (foPixmap != nullptr) {
    InitGraphPort(GDK_DRAWABLE(foPixmap));
    return true;
  }
  // GDK refuses an empty pixmap, and a pixmap without a model needs a screen.
  if (width > 0 && height > 0 && (model != nullptr || gdk_screen_get_default() != nullptr)) {
    // A server short of memory refuses the pixmap (or the port's context) with
    // an error that arrives later: the trap waits for the server's answer, and
    // a refused pixmap leaves the port without one, as if none had been asked for.
    XErrorTrap trap;
    foPixmap = gdk_pixmap_new(model, width, height, model != nullptr ? -1 : 24);
    InitGraphPort(foPixmap != nullptr ? GDK_DRAWABLE(foPixmap) : nullptr);
    if (foPixmap != nullptr && trap.Failed()) {
      DoneGraphPort();
      ReleasePixmap();
    }
  }
  if (foPixmap == nullptr) InitGraphPort(nullptr);
  return foPixmap != nullptr;
}

bool xOffscreenPort::SamePixmapKind(int width, int height, _GdkDrawable* model) const {
  GdkDrawable* pixmap = GDK_DRAWABLE(foPixmap);
  gint w = 0, h = 0;
  gdk_drawable_get_size(pixmap, &w, &h);
  if (w != width || h != height) return false;
  if (model == nullptr) return gdk_drawable_get_depth(pixmap) == 24;
  return gdk_drawable_get_depth(pixmap) == gdk_drawable_get_depth(model) &&
         gdk_drawable_get_screen(pixmap) == gdk_drawable_get_screen(model);
}

void xOffscreenPort::XUpdate(const Rect&) {}

void xOffscreenPort::Free() {
  ReleasePixmap();
  xGraphPort::Free();
}
