// Windows, cursors and message dialogs over GTK+ 2.
#include "toolbox/Windows.h"

#include <gtk/gtk.h>

#include <string>

// ---- Message dialogs --------------------------------------------------------

namespace {

TellUserSinkProc gTellUserSink = nullptr;

void ShowMessageDialog(const Str255& message) {
  // The text goes in as a "%s" argument, never as the format itself, and in
  // UTF-8 (plain ASCII stays byte for byte the same).
  const std::string text = message.ToUTF8();
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace

void SetTellUserSink(TellUserSinkProc sink) { gTellUserSink = sink; }
TellUserSinkProc GetTellUserSink() { return gTellUserSink; }

void TellUser(const Str255& message) {
  if (gTellUserSink != nullptr)
    gTellUserSink(message);
  else
    ShowMessageDialog(message);
}

void TellErr(int32_t error) {
  OSErr err = noErr;
  TellUser(MakeStr255("Error #" + std::to_string(error), err));
}

// ---- Cursors ------------------------------------------------------------------

void XCursorSetGdkCursor(_GtkWidget* widget, int32_t cursorID) {
  if (widget == nullptr || widget->window == nullptr) return;
  GdkCursor* cursor = gdk_cursor_new(static_cast<GdkCursorType>(cursorID));
  // The window takes its own reference; the one it showed before is released.
  gdk_window_set_cursor(widget->window, cursor);
  gdk_cursor_unref(cursor);
}

void XCursorInit(xCursor& cursor, _GtkWidget* widget) {
  cursor.fwCursorID = rMBArrowCursor;
  cursor.fwWidgetRef = widget;
  cursor.fwCursorLevel = 0;
  cursor.fwVisibleCursorID = 0;
}

void XCursorSetWidget(xCursor& cursor, _GtkWidget* widget) { cursor.fwWidgetRef = widget; }

void XCursorSetCursor(xCursor& cursor, int32_t cursorID) {
  if (cursor.fwCursorLevel < 0) {
    cursor.fwVisibleCursorID = cursorID;
    return;
  }
  cursor.fwCursorID = cursorID;
  XCursorSetGdkCursor(cursor.fwWidgetRef, cursorID);
}

void XCursorUseCursor(xCursor& cursor, int32_t cursorID) { XCursorSetCursor(cursor, cursorID); }
void XCursorSetArrowCursor(xCursor& cursor) { XCursorSetCursor(cursor, rMBArrowCursor); }
void XCursorSpinCursor(xCursor& cursor) { XCursorSetCursor(cursor, rMBWatchCursor); }

void XCursorInitCursor(xCursor& cursor) {
  cursor.fwCursorLevel = 0;
  cursor.fwVisibleCursorID = 0;
  XCursorSetCursor(cursor, rMBArrowCursor);
}

void XCursorHideCursor(xCursor& cursor) {
  if (cursor.fwCursorLevel == 0) {
    cursor.fwVisibleCursorID = cursor.fwCursorID;
    cursor.fwCursorID = kMBBlankCursor;
    XCursorSetGdkCursor(cursor.fwWidgetRef, kMBBlankCursor);
  }
  --cursor.fwCursorLevel;
}

void XCursorShowCursor(xCursor& cursor) {
  if (cursor.fwCursorLevel >= 0) return;
  ++cursor.fwCursorLevel;
  if (cursor.fwCursorLevel == 0) {
    cursor.fwCursorID = cursor.fwVisibleCursorID;
    cursor.fwVisibleCursorID = 0;
    XCursorSetGdkCursor(cursor.fwWidgetRef, cursor.fwCursorID);
  }
}

void XCursorObscureCursor(xCursor&) {}

// ---- Window rectangles --------------------------------------------------------

void GetWindowRect(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) {
  Rect screen = XScreenBounds();
  screen.Top = static_cast<int16_t>(screen.Top + 38);
  const int w = (screen.Right - screen.Left) * 3 / 4;
  int h = (screen.Bottom - screen.Top) * 3 / 4;
  if (w * 2 / 3 < h) h = w * 2 / 3;

  Rect& last = gLastWindowRect;
  if (XPtInRect(last.TopLeft(), screen) && last.Right - last.Left == w && last.Bottom - last.Top == h) {
    XOffsetRect(last, 15, 15);
    if (last.Right > screen.Right - 2) {
      last.Left = static_cast<int16_t>(screen.Left + 4);
      last.Right = static_cast<int16_t>(last.Left + w);
      if (last.Bottom > screen.Bottom - 2) {
        last.Top = static_cast<int16_t>(screen.Top + 11);
        last.Bottom = static_cast<int16_t>(last.Top + h);
      }
    } else if (last.Bottom > screen.Bottom - 2) {
      last.Top = static_cast<int16_t>(screen.Top + 4);
      last.Bottom = static_cast<int16_t>(last.Top + h);
    }
  } else {
    XSetRect(last, static_cast<int16_t>(screen.Left + 4), static_cast<int16_t>(screen.Top + 4),
             static_cast<int16_t>(screen.Left + 4 + w), static_cast<int16_t>(screen.Top + 4 + h));
  }
  left = last.Left;
  top = last.Top;
  right = last.Right;
  bottom = last.Bottom;
}

namespace {

// The window's size: its GDK window's once realised, the requested one before.
void WindowSize(GtkWindow* window, int& width, int& height) {
  width = 0;
  height = 0;
  if (window == nullptr) return;
  GtkWidget* widget = GTK_WIDGET(window);
  if (widget->window != nullptr) {
    gdk_drawable_get_size(GDK_DRAWABLE(widget->window), &width, &height);
  } else {
    gtk_widget_get_size_request(widget, &width, &height);
    if (width < 0) width = 0;
    if (height < 0) height = 0;
  }
}

}  // namespace

void XWindowGetContentRect(_GtkWindow* window, Rect& rect) {
  XInitRect(rect);
  if (window == nullptr) return;
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(window, &x, &y);
  WindowSize(window, width, height);
  const XGdkRect box{x, y, width, height};
  XGdkRectangleToRect(box, rect);
}

void XWindowGetPortBounds(_GtkWindow* window, Rect& rect) {
  XInitRect(rect);
  if (window == nullptr) return;
  int width = 0, height = 0;
  WindowSize(window, width, height);
  const XGdkRect box{0, 0, width, height};
  XGdkRectangleToRect(box, rect);
}

bool XMouseIsInDrag() { return false; }
