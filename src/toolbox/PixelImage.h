// Pixel image: a client-side copy of a block of a port's pixels, for pictures
// computed pixel by pixel on several threads. Any thread may set distinct
// pixels to their colours; the thread that owns the window puts a part of the
// block to the port, where the pixels come out exactly as XSetCPixel of each
// of them would set them (copy mode, inside the clip region, pen and colours
// untouched). Pixels never set leave the port's pixels as they are.
//
// On a pixmap of a true-colour visual of 24 or 32 bits the image holds the
// pixmap's own pixel values, and a part goes out as image requests: one per
// run of set pixels in a row, neighbouring rows set across the whole part
// sharing one. Where the X server shares memory with the program, the image
// lies in a shared segment and a request sends no pixels, only where to copy
// them from; the pixels put are then read by the server later, so a pixel put
// is set again only after the next AttachToPort (which waits for the server
// to have read them). Any other port (a window, another visual, a port
// without a drawable) gets one XSetCPixel per set pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

struct _GdkImage;

// Whether pixel images may use memory shared with the X server (they do by
// default where the server offers it); images attached afterwards follow.
void AllowSharedPixelImages(bool allowed);

class xPixelImage {
 public:
  xPixelImage() = default;
  ~xPixelImage();
  xPixelImage(const xPixelImage&) = delete;
  xPixelImage& operator=(const xPixelImage&) = delete;

  // Covers the port's drawable (its bounds) and forgets every pixel. Only the
  // thread that owns the window calls it, and not while pixels are set. Waits
  // for the X server to have read the pixels put from shared memory before.
  void AttachToPort(xGraphPort& port);

  // Sets pixel (h, v) of the port to the colour when the port is drawn to; a
  // pixel outside the drawable is dropped, as drawing would clip it. Threads
  // may call it at once for different pixels.
  void Set(int h, int v, const RGBColor& color) {
    if (h < 0 || v < 0 || h >= width_ || v >= height_) return;
    const std::size_t k = static_cast<std::size_t>(v) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(h);
    if (direct_)
      pixels_[k] = PixelValue(color);
    else
      colors_[k] = color;
    set_[k] = 1;
  }

  // Puts the pixels set in the part (port coordinates, cut to the drawable)
  // to the port and forgets them. The port's queued drawing goes first.
  void Put(const Rect& part);
  // Forgets the pixels set in the part without putting them.
  void Forget(const Rect& part);

  // The pixels' way to the port: image requests (true) or XSetCPixel.
  bool PutsImages() const { return direct_; }
  // The image requests copy from memory shared with the X server.
  bool SharesMemory() const { return shared_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::uint32_t PixelValue(const RGBColor& c) const {
    return (static_cast<std::uint32_t>(c.Red >> (16 - redPrec_)) << redShift_) |
           (static_cast<std::uint32_t>(c.Green >> (16 - greenPrec_)) << greenShift_) |
           (static_cast<std::uint32_t>(c.Blue >> (16 - bluePrec_)) << blueShift_);
  }
  // The part cut to the drawable; false when nothing is left.
  bool Cut(const Rect& part, int& left, int& top, int& right, int& bottom) const;
  void PutImageRuns(int left, int top, int right, int bottom);
  // The pixel values in a shared image of the port's display, or in memory
  // of the program's own.
  void PlacePixels(std::size_t n, void* visual);
  void ReleaseShared();

  xGraphPort* port_ = nullptr;
  int width_ = 0, height_ = 0;
  bool direct_ = false;
  int redShift_ = 0, greenShift_ = 0, blueShift_ = 0;
  int redPrec_ = 0, greenPrec_ = 0, bluePrec_ = 0;
  std::uint32_t* pixels_ = nullptr;    // direct: the pixel values, row by row
  std::vector<std::uint32_t> own_;     // where they lie outside shared memory
  _GdkImage* shared_ = nullptr;        // the shared image they lie in
  bool sharedPutsPending_ = false;     // put from shared memory, perhaps not yet read by the server
  unsigned long sharedPutSerial_ = 0;  // the request of the last of these puts
  std::size_t unflushed_ = 0;          // pixels of shared puts not yet sent to the server
  std::vector<RGBColor> colors_;       // otherwise: the colours
  std::vector<std::uint8_t> set_;      // 1 where a pixel waits to be put
};
