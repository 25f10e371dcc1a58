// The current graph port and the screen buffers of the graphics window.
//
// The program never returns to the main loop while it draws, so the window's
// expose handler answers from the update buffer UpdateGW, which always holds
// the last finished picture. Three work buffers of the graphics pane's size
// are optional. The routines here switch the current port, clear the
// graphics pane, move pictures between window and buffers and push pending
// drawing to the display at a limited rate.
#pragma once

#include <cstdint>

#include "toolbox/Rects.h"

class xGraphPort;
class xOffscreenPort;

// The update buffer: graphics pane plus ODE pane; mandatory.
inline xOffscreenPort* UpdateGW = nullptr;
inline bool UpdateGWorldExists = false;
// The work buffers, each as large as the graphics pane; optional.
inline xOffscreenPort* OffscreenGW1 = nullptr;
inline xOffscreenPort* OffscreenGW2 = nullptr;
inline xOffscreenPort* OffscreenGW3 = nullptr;
inline bool OffscreenGW1_Exists = false, OffscreenGW2_Exists = false, OffscreenGW3_Exists = false;
// The window rectangle the update buffer covers (set by the graphics window).
inline Rect UpdateRect{};
// Tick of the last display flush.
inline std::uint32_t GLastFlushTick = 0;

// The message shown, and the exit status used, when the update buffer cannot
// be made. A failure to make it ends the program.
inline constexpr const char* kUpdateBufferFailureMessage = "Insufficient Memory Available to initialize Orlanvis.";
inline constexpr int kUpdateBufferFailureExitStatus = 1;

// XGPort := the graphics window. Called once at start-up after the window exists.
void InitializeOnscreenWorld();
// Nothing further to release.
void DisposeOnscreenWorld();
// Makes the update buffer for UpdateRect and the work buffers for
// GraphicsScreen again, each like the graphics window, with fresh ports (a
// pixmap that has the size already is kept); erases the update buffer and
// work buffer 1. Without an update buffer the program stops after the message.
void ReInitOffscreenGWorldObjects();
void DisposeOffscreenGWorldObjects();
// Shows the message with TellUser once per run.
void LowMemoryWarning(const char* theMessage);

// Set the current port. A buffer that does not exist is not made current:
// XGPort then becomes a port without a drawable, which accepts every drawing
// call and draws nothing.
void SetGWorldOnScreenWorld();
void SetGWorldFirstOffscreenWorld();
void SetGWorldSecondOffscreenWorld();
void SetGWorldUpdateWorld();

// The current port's XLockPixels and XUnlockPixels.
void LockCurrentPixels();
void UnlockCurrentPixels();

// The current port erases GraphicsScreen with its background colour.
void ClearGraphicsScreen();

// The port's pen and background colours from TheBackground: 0 black on white,
// 1 white on black, 3 the complement of CustomBackgroundRGB on it; any other
// value leaves them unchanged.
void SetAppropriateForeAndBackColors(xGraphPort* ThePort);

// Window to update buffer over UpdateRect (the buffer is clipped to UpdateRect
// and erased there first). Nothing without the window or the buffer.
void CopyScreenToUpdateBits();
// Window to update buffer over UpdateRect, only the part inside TheClipRect;
// the update buffer's clip is kept.
void CopyRectScreenToUpdateBits(const Rect& TheClipRect);
// Update buffer to window over UpdateRect, the window's clip kept. The repaint
// of the expose handler, and the way to remove overlays drawn on the screen.
void CopyUpdateBitsToScreen();
// The copies below move the graphics pane (GraphicsScreen); a copy to the
// screen goes to the graphics window. Every copy replaces the target's pixels
// whatever transfer mode the target's pen has. Routines that name a work
// buffer, or take a frame, do nothing when it does not exist.

// Window to TheFrame, after erasing UpdateRect in TheFrame.
void CopyScreenToFrame(xOffscreenPort* TheFrame);
void CopyScreenToFirstOffscreenWorld();
void CopyScreenToSecondOffscreenWorld();
void CopyScreenToThirdOffscreenWorld();
// TheFrame to window and to the update buffer: the picture shown is also
// the one restored on expose.
void CopyFrameToScreen(xOffscreenPort* TheFrame);
// TheFrame to window only; the update buffer keeps the older picture.
void CopyFrameToScreen_NoUpdate(xOffscreenPort* TheFrame);
// The frame into the update buffer only.
void CopyFrameToUpdateBits(xOffscreenPort* TheFrame);
void CopyFirstOffscreenWorldToScreen();
void CopySecondOffscreenWorldToScreen();
void CopyThirdOffscreenWorldToScreen();
// Work buffer 1 to window, without the update buffer.
void CopyOffscreenToScreen();
void CopyFrameToFrame(xOffscreenPort* TheSourceFrame, xOffscreenPort* TheDestinationFrame);
void CopyUpdateBitsToFirstOffscreen();
void CopyFirstOffscreenWorldToUpdateBits();
void CopySecondOffscreenWorldToUpdateBits();
// Buffer 3's graphics pane into the update buffer moved by (dh, dv) pixels.
void CopyThirdOffscreenWorldToUpdateBitsMoved(std::int32_t dh, std::int32_t dv);
// Buffer 3's graphics pane into the update buffer scaled by ratio, its pixel
// (fromH, fromV) landing on (toH, toV); the part it does not cover is kept.
void CopyThirdOffscreenWorldToUpdateBitsScaled(std::int32_t fromH, std::int32_t fromV, std::int32_t toH,
                                               std::int32_t toV, double ratio);
void CopyUpdateOffscreenWorldToFrame(xOffscreenPort* TheFrame);

// Flushes the display when more than 10 ticks passed since the last flush.
void FlushGraphicsWindowBuffer();

// MaxPossibleFrames := 200.
void ComputeMaxPossibleFrames();
