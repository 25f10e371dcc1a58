// Current port, screen buffers and the throttled display flush.
#include "shell/ScreenBuffers.h"

#include <cstdio>
#include <cstdlib>

#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Makes a buffer for rect like the graphics window; nullptr when its pixmap
// cannot be made (the port is freed again).
xOffscreenPort* MakeBuffer(const Rect& rect) {
  auto* port = new xOffscreenPort();
  if (!port->XCreate(rect, XGraphicsWindow)) {
    port->Free();
    delete port;
    return nullptr;
  }
  return port;
}

void FreeBuffer(xOffscreenPort*& port, bool& exists) {
  if (exists && port != nullptr) {
    port->Free();
    delete port;
  }
  port = nullptr;
  exists = false;
}

}  // namespace

void InitializeOnscreenWorld() { XGPort = XGraphicsWindow; }

void DisposeOnscreenWorld() {}

void DisposeOffscreenGWorldObjects() {
  FreeBuffer(UpdateGW, UpdateGWorldExists);
  FreeBuffer(OffscreenGW1, OffscreenGW1_Exists);
  FreeBuffer(OffscreenGW2, OffscreenGW2_Exists);
  FreeBuffer(OffscreenGW3, OffscreenGW3_Exists);
}

void LowMemoryWarning(const char* theMessage) {
  if (!UserGivenLowMemoryWarning) {
    OSErr err = noErr;
    TellUser(MakeStr255(theMessage, err));
  }
  UserGivenLowMemoryWarning = true;
}

void ReInitOffscreenGWorldObjects() {
  DisposeOffscreenGWorldObjects();

  UpdateGW = MakeBuffer(UpdateRect);
  UpdateGWorldExists = UpdateGW != nullptr;
  if (!UpdateGWorldExists) {
    // The program cannot repaint its window without the update buffer. This
    // is a failure, so the exit status says so.
    LowMemoryWarning(kUpdateBufferFailureMessage);
    std::fprintf(stderr, "%s\n", kUpdateBufferFailureMessage);
    std::exit(kUpdateBufferFailureExitStatus);
  }

  OffscreenGW1 = MakeBuffer(GraphicsScreen);
  OffscreenGW1_Exists = OffscreenGW1 != nullptr;
  if (OffscreenGW1_Exists) {
    XGPort = OffscreenGW1;
    XGPort->XEraseRect(GraphicsScreen);
    XGPort = XGraphicsWindow;
  }
  OffscreenGW2 = MakeBuffer(GraphicsScreen);
  OffscreenGW2_Exists = OffscreenGW2 != nullptr;
  OffscreenGW3 = MakeBuffer(GraphicsScreen);
  OffscreenGW3_Exists = OffscreenGW3 != nullptr;
}

void SetGWorldOnScreenWorld() { XGPort = XGraphicsWindow; }
void SetGWorldFirstOffscreenWorld() { XGPort = OffscreenGW1; }
void SetGWorldSecondOffscreenWorld() { XGPort = OffscreenGW2; }
void SetGWorldUpdateWorld() { XGPort = UpdateGW; }

void ClearGraphicsScreen() {
  if (XGPort != nullptr) XGPort->XEraseRect(GraphicsScreen);
}

void CopyScreenToUpdateBits() {
  if (XGraphicsWindow == nullptr || !UpdateGWorldExists) return;
  UpdateGW->XClipRect(UpdateRect);
  UpdateGW->XEraseRect(UpdateRect);
  XCopyBits(XGraphicsWindow, UpdateGW, UpdateRect, srcCopy, nullptr);
}

void CopyUpdateBitsToScreen() {
  if (XGraphicsWindow == nullptr || !UpdateGWorldExists) return;
  _GdkRegion* saved = nullptr;
  XGraphicsWindow->XGetNewClipRgn(saved);
  XGraphicsWindow->XClipRect(UpdateRect);
  XCopyBits(UpdateGW, XGraphicsWindow, UpdateRect, srcCopy, nullptr);
  XGraphicsWindow->XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void FlushGraphicsWindowBuffer() {
  const std::uint32_t now = MBTickCount();
  if (now > GLastFlushTick + 10) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XFlushPortBuffer();
    GLastFlushTick = now;
  }
}

void ComputeMaxPossibleFrames() { MaxPossibleFrames = 200; }

void SetAppropriateForeAndBackColors(xGraphPort* ThePort) {
  if (ThePort == nullptr) return;
  switch (TheBackground) {
    case 0:
      ThePort->XSetForeColor(kRGBBlack);
      ThePort->XSetBackColor(kRGBWhite);
      break;
    case 1:
      ThePort->XSetForeColor(kRGBWhite);
      ThePort->XSetBackColor(kRGBBlack);
      break;
    case 3:
      ThePort->XSetForeColor(ComplementRGBColor(CustomBackgroundRGB));
      ThePort->XSetBackColor(CustomBackgroundRGB);
      break;
    default:
      break;
  }
}

void CopyFirstOffscreenWorldToScreen() {
  if (!OffscreenGW1_Exists || OffscreenGW1 == nullptr) return;
  if (XGraphicsWindow != nullptr) XCopyBits(OffscreenGW1, XGraphicsWindow, GraphicsScreen, srcCopy, nullptr);
  if (UpdateGWorldExists) XCopyBits(OffscreenGW1, UpdateGW, GraphicsScreen, srcCopy, nullptr);
}

void CopyUpdateBitsToFirstOffscreen() {
  if (!OffscreenGW1_Exists || OffscreenGW1 == nullptr || !UpdateGWorldExists) return;
  XCopyBits(UpdateGW, OffscreenGW1, GraphicsScreen, srcCopy, nullptr);
}
