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

// The current port while a missing buffer is selected: no drawable, so it
// accepts every drawing call and draws nothing.
xGraphPort& NowherePort() {
  static xGraphPort nowhere;
  return nowhere;
}

// The port of a frame when it holds a pixmap, else nullptr.
xGraphPort* Existing(xOffscreenPort* frame) {
  return (frame != nullptr && frame->foPixmap != nullptr) ? frame : nullptr;
}

xGraphPort* Window() { return XGraphicsWindow; }
xGraphPort* UpdateBuffer() { return UpdateGWorldExists ? UpdateGW : nullptr; }

// Replaces the target's pixels in rect with the source's, even when the
// target's pen draws in another transfer mode (an overlay's XOR, say).
void Copy(xGraphPort* source, xGraphPort* target, const Rect& rect) {
  if (source == nullptr || target == nullptr) return;
  target->XGraphPortCheckMode(kGdkFunctionCopy);
  XCopyBits(source, target, rect, srcCopy, nullptr);
}

void FreeBuffer(xOffscreenPort*& port, bool& exists) {
  if (exists && port != nullptr) {
    port->Free();
    delete port;
  }
  port = nullptr;
  exists = false;
}

// Makes the buffer again for rect like the graphics window. An existing
// buffer keeps its port object, and its pixmap when that has the size already
// (the X server then allocates nothing); a buffer that cannot be made is freed.
void RemakeBuffer(xOffscreenPort*& port, bool& exists, const Rect& rect) {
  if (!exists || port == nullptr) {
    port = MakeBuffer(rect);
    exists = port != nullptr;
  } else if (!port->XCreate(rect, XGraphicsWindow)) {
    FreeBuffer(port, exists);
  }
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
  RemakeBuffer(UpdateGW, UpdateGWorldExists, UpdateRect);
  if (!UpdateGWorldExists) {
    // The program cannot repaint its window without the update buffer. This
    // is a failure, so the exit status says so.
    LowMemoryWarning(kUpdateBufferFailureMessage);
    std::fprintf(stderr, "%s\n", kUpdateBufferFailureMessage);
    std::exit(kUpdateBufferFailureExitStatus);
  }
  // A new pixmap holds whatever the X server left there; an expose or a copy
  // back before the next picture is saved shows the background instead. A new
  // port's own back colour is not the window's: take the chosen background's.
  SetAppropriateForeAndBackColors(UpdateGW);
  UpdateGW->XEraseRect(UpdateRect);

  RemakeBuffer(OffscreenGW1, OffscreenGW1_Exists, GraphicsScreen);
  if (OffscreenGW1_Exists) {
    XGPort = OffscreenGW1;
    SetAppropriateForeAndBackColors(XGPort);
    XGPort->XEraseRect(GraphicsScreen);
    XGPort = XGraphicsWindow;
  }
  RemakeBuffer(OffscreenGW2, OffscreenGW2_Exists, GraphicsScreen);
  RemakeBuffer(OffscreenGW3, OffscreenGW3_Exists, GraphicsScreen);
}

void SetGWorldOnScreenWorld() { XGPort = XGraphicsWindow; }
void SetGWorldFirstOffscreenWorld() {
  XGPort = OffscreenGW1_Exists ? static_cast<xGraphPort*>(OffscreenGW1) : &NowherePort();
}
void SetGWorldSecondOffscreenWorld() {
  XGPort = OffscreenGW2_Exists ? static_cast<xGraphPort*>(OffscreenGW2) : &NowherePort();
}
void SetGWorldUpdateWorld() { XGPort = UpdateGWorldExists ? static_cast<xGraphPort*>(UpdateGW) : &NowherePort(); }

void LockCurrentPixels() {
  if (XGPort != nullptr) XGPort->XLockPixels();
}
void UnlockCurrentPixels() {
  if (XGPort != nullptr) XGPort->XUnlockPixels();
}

void ClearGraphicsScreen() {
  if (XGPort != nullptr) XGPort->XEraseRect(GraphicsScreen);
}

void CopyScreenToUpdateBits() {
  if (XGraphicsWindow == nullptr || !UpdateGWorldExists) return;
  UpdateGW->XClipRect(UpdateRect);
  UpdateGW->XEraseRect(UpdateRect);
  Copy(XGraphicsWindow, UpdateGW, UpdateRect);
}

void CopyRectScreenToUpdateBits(const Rect& TheClipRect) {
  if (XGraphicsWindow == nullptr || !UpdateGWorldExists) return;
  _GdkRegion* saved = nullptr;
  UpdateGW->XGetNewClipRgn(saved);
  UpdateGW->XClipRect(TheClipRect);
  Copy(XGraphicsWindow, UpdateGW, UpdateRect);
  UpdateGW->XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void CopyUpdateBitsToScreen() {
  if (XGraphicsWindow == nullptr || !UpdateGWorldExists) return;
  _GdkRegion* saved = nullptr;
  XGraphicsWindow->XGetNewClipRgn(saved);
  XGraphicsWindow->XClipRect(UpdateRect);
  Copy(UpdateGW, XGraphicsWindow, UpdateRect);
  XGraphicsWindow->XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void CopyScreenToFrame(xOffscreenPort* TheFrame) {
  xGraphPort* frame = Existing(TheFrame);
  if (frame == nullptr || Window() == nullptr) return;
  frame->XEraseRect(UpdateRect);
  Copy(Window(), frame, GraphicsScreen);
}

void CopyScreenToFirstOffscreenWorld() {
  if (OffscreenGW1_Exists) CopyScreenToFrame(OffscreenGW1);
}
void CopyScreenToSecondOffscreenWorld() {
  if (OffscreenGW2_Exists) CopyScreenToFrame(OffscreenGW2);
}
void CopyScreenToThirdOffscreenWorld() {
  if (OffscreenGW3_Exists) CopyScreenToFrame(OffscreenGW3);
}

void CopyFrameToScreen(xOffscreenPort* TheFrame) {
  xGraphPort* frame = Existing(TheFrame);
  Copy(frame, Window(), GraphicsScreen);
  Copy(frame, UpdateBuffer(), GraphicsScreen);
}

void CopyFrameToScreen_NoUpdate(xOffscreenPort* TheFrame) { Copy(Existing(TheFrame), Window(), GraphicsScreen); }

void CopyFrameToUpdateBits(xOffscreenPort* TheFrame) { Copy(Existing(TheFrame), UpdateBuffer(), GraphicsScreen); }

void CopyFirstOffscreenWorldToScreen() {
  if (OffscreenGW1_Exists) CopyFrameToScreen(OffscreenGW1);
}
void CopySecondOffscreenWorldToScreen() {
  if (OffscreenGW2_Exists) CopyFrameToScreen(OffscreenGW2);
}
void CopyThirdOffscreenWorldToScreen() {
  if (OffscreenGW3_Exists) CopyFrameToScreen(OffscreenGW3);
}

void CopyOffscreenToScreen() {
  if (OffscreenGW1_Exists) Copy(OffscreenGW1, Window(), GraphicsScreen);
}

void CopyFrameToFrame(xOffscreenPort* TheSourceFrame, xOffscreenPort* TheDestinationFrame) {
  Copy(Existing(TheSourceFrame), Existing(TheDestinationFrame), GraphicsScreen);
}

void CopyUpdateBitsToFirstOffscreen() {
  if (OffscreenGW1_Exists) Copy(UpdateBuffer(), OffscreenGW1, GraphicsScreen);
}

void CopyFirstOffscreenWorldToUpdateBits() {
  if (OffscreenGW1_Exists) Copy(OffscreenGW1, UpdateBuffer(), GraphicsScreen);
}
void CopySecondOffscreenWorldToUpdateBits() {
  if (OffscreenGW2_Exists) Copy(OffscreenGW2, UpdateBuffer(), GraphicsScreen);
}
void CopyThirdOffscreenWorldToUpdateBitsMoved(std::int32_t dh, std::int32_t dv) {
  xGraphPort* target = UpdateBuffer();
  if (!OffscreenGW3_Exists || target == nullptr) return;
  target->XGraphPortCheckMode(kGdkFunctionCopy);
  XCopyBitsMoved(OffscreenGW3, target, GraphicsScreen, dh, dv);
}

void CopyThirdOffscreenWorldToUpdateBitsScaled(std::int32_t fromH, std::int32_t fromV, std::int32_t toH,
                                               std::int32_t toV, double ratio) {
  xGraphPort* target = UpdateBuffer();
  if (!OffscreenGW3_Exists || target == nullptr) return;
  target->XGraphPortCheckMode(kGdkFunctionCopy);
  XCopyBitsScaled(OffscreenGW3, target, GraphicsScreen, fromH, fromV, toH, toV, ratio);
}

void CopyUpdateOffscreenWorldToFrame(xOffscreenPort* TheFrame) {
  Copy(UpdateBuffer(), Existing(TheFrame), GraphicsScreen);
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
