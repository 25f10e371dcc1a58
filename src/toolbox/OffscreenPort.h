// Off-screen ports: graph ports that draw into a GDK pixmap of their own. The
// screen buffers and the frames of a film strip are off-screen ports; the
// program draws into them as into a window and copies between ports with
// XCopyBits.
#pragma once

#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

struct _GdkDrawable;  // GdkPixmap is a GdkDrawable

class xOffscreenPort : public xGraphPort {
 public:
  xOffscreenPort() = default;
  ~xOffscreenPort() override;

  // Makes a pixmap of the rectangle's size (its position is not used: the
  // pixmap's coordinates start at (0, 0)) and binds the port to it. With a like
  // port the pixmap takes that port's depth, otherwise 24 bits. True when a
  // pixmap was made; without one the port draws nothing. Making a port again
  // starts it afresh; its pixmap is kept (with its pixels) when it already has
  // that size and depth.
  virtual bool XCreate(const Rect& rect, xGraphPort* likePort);
  virtual void XUpdate(const Rect& rect);
  bool XPixelsAreLocked() override { return true; }
  // Releases the pixmap, then the port.
  void Free() override;

  _GdkDrawable* foPixmap = nullptr;  // the GdkPixmap it owns

 private:
  void ReleasePixmap();
  bool SamePixmapKind(int width, int height, _GdkDrawable* model) const;
};
