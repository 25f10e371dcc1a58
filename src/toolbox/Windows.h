// Windows, cursors and message dialogs.
//
// TellUser is the modal message box through which every subsystem reports to
// the user (one OK button, the text shown literally). Its message sink is a
// seam: tests install their own with SetTellUserSink and get the real dialog
// back by installing nullptr.
//
// xCursor is a window's (or a control's) pointer shape with a hide count;
// xWindow is a graph port that owns a top-level GTK+ window with its child
// controls.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"
#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

struct _GtkWidget;
struct _GtkWindow;

// ---- Message dialogs --------------------------------------------------------

// Receives what TellUser would show (the message's Mac Roman bytes).
using TellUserSinkProc = void (*)(const Str255& message);
// nullptr restores the real modal dialog.
void SetTellUserSink(TellUserSinkProc sink);
TellUserSinkProc GetTellUserSink();

// Shows the message in a modal message box with one OK button and returns
// when it is dismissed. The text is data: a '%' shows as '%'.
void TellUser(const Str255& message);
// TellUser of "Error #" followed by the number in decimal.
void TellErr(int32_t error);

// ---- Cursors ------------------------------------------------------------------

// GDK cursor types.
inline constexpr int32_t rMBArrowCursor = 2;
inline constexpr int32_t rMBIBeamCursor = 152;
inline constexpr int32_t rMBCrossCursor = 34;
inline constexpr int32_t rMBPlusCursor = 30;
inline constexpr int32_t rMBWatchCursor = 150;
inline constexpr int32_t rMBHandCursor = 60;
inline constexpr int32_t rMBPointingHandCursor = 58;
inline constexpr int32_t rMBFistCursor = 0;
inline constexpr int32_t rMBTranslateCursor = 52;
inline constexpr int32_t rMBRotateCursor = 50;
inline constexpr int32_t rMBDollyCursor = 42;
inline constexpr int32_t kMBBlankCursor = -2;  // GDK_BLANK_CURSOR: hides the pointer

struct xCursor {
  int32_t fwCursorID = rMBArrowCursor;    // the GDK cursor type shown
  _GtkWidget* fwWidgetRef = nullptr;      // whose GDK window shows it
  int32_t fwCursorLevel = 0;              // 0 visible, negative: outstanding hides
  int32_t fwVisibleCursorID = 0;          // shown again when the level returns to 0
};

// Type 2 (arrow), the widget, level 0, nothing remembered. Shows nothing.
void XCursorInit(xCursor& cursor, _GtkWidget* widget);
void XCursorSetWidget(xCursor& cursor, _GtkWidget* widget);
// While hidden only remembers the type; otherwise shows it.
void XCursorSetCursor(xCursor& cursor, int32_t cursorID);
void XCursorUseCursor(xCursor& cursor, int32_t cursorID);
void XCursorSetArrowCursor(xCursor& cursor);
void XCursorSpinCursor(xCursor& cursor);
// Level 0, nothing remembered, then the arrow.
void XCursorInitCursor(xCursor& cursor);
// At level 0 remembers the shown type and blanks the pointer; the level falls by one.
void XCursorHideCursor(xCursor& cursor);
// Undoes one hide; at level 0 the remembered type shows again.
void XCursorShowCursor(xCursor& cursor);
void XCursorObscureCursor(xCursor& cursor);
// Shows the cursor type on the widget's GDK window, when it has one.
void XCursorSetGdkCursor(_GtkWidget* widget, int32_t cursorID);

// ---- Window rectangles --------------------------------------------------------

// The rectangle of the last automatically placed window.
inline Rect gLastWindowRect{};

// A default window rectangle: three quarters of the screen, each new one 15
// pixels right of and below the last while it fits.
void GetWindowRect(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom);
// The GTK window's position and size as a screen rectangle (the requested
// size before the window is realised).
void XWindowGetContentRect(_GtkWindow* window, Rect& rect);
// (0, 0) to that size.
void XWindowGetPortBounds(_GtkWindow* window, Rect& rect);
bool XMouseIsInDrag();
