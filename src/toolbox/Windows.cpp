// Windows, cursors and message dialogs over GTK+ 2.
#include "toolbox/Windows.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "toolbox/Controls.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/WindowFocus.h"

// ---- Message dialogs --------------------------------------------------------

namespace {

TellUserSinkProc gTellUserSink = nullptr;

void ShowMessageDialog(const Str255& message) {
  // The text goes in as a "%s" argument, never as the format itself, and in
  // UTF-8 (plain ASCII stays byte for byte the same).
  const std::string text = message.ToUTF8();
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  XRunModalDialog(GTK_DIALOG(dialog));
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

namespace {
CursorObserverProc gCursorObserver = nullptr;
}  // namespace

void SetCursorObserverForTesting(CursorObserverProc observer) { gCursorObserver = observer; }

void XCursorSetGdkCursor(_GtkWidget* widget, int32_t cursorID) {
  // A widget without a GDK window of its own (a frame, a button) borrows its
  // parent's: a cursor set there would change the whole window's pointer.
  if (widget == nullptr || widget->window == nullptr || !gtk_widget_get_has_window(widget)) return;
  if (gCursorObserver != nullptr) gCursorObserver(widget, cursorID);
  // One cursor of each type for the program's life: a cursor made anew for
  // every change would be a new cursor for the X server too, which then draws
  // the pointer again also where its shape stays the same (a film strip sets
  // the arrow at every pass).
  static std::map<int32_t, GdkCursor*> made;
  GdkCursor*& cursor = made[cursorID];
  if (cursor == nullptr) cursor = gdk_cursor_new(static_cast<GdkCursorType>(cursorID));
  // The window takes its own reference; the one it showed before is released.
  gdk_window_set_cursor(widget->window, cursor);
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
// A window with a content area below its menu bar measures that area.
void WindowSize(GtkWindow* window, int& width, int& height) {
  width = 0;
  height = 0;
  if (window == nullptr) return;
  GtkWidget* widget = GTK_WIDGET(window);
  xWindow* owner = nullptr;
  if (NativeToXWindow(window, owner) && owner->fxContentArea != nullptr) {
    if (owner->fxContentArea->window != nullptr) {
      gdk_drawable_get_size(GDK_DRAWABLE(owner->fxContentArea->window), &width, &height);
    } else {
      width = owner->fxRequestedSize.H;
      height = owner->fxRequestedSize.V;
    }
    return;
  }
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

Str255 XStr255FromGtkText(const char* utf8) {
  Str255 result;
  if (utf8 == nullptr || !g_utf8_validate(utf8, -1, nullptr)) return result;
  for (const gchar* p = utf8; *p != 0 && result.Length() < Str255::kMaxLength; p = g_utf8_next_char(p)) {
    Str255 one;
    if (Str255::FromUTF8(std::string_view(p, g_utf8_next_char(p) - p), one) == noErr)
      result.Append(one);
    else
      result.AppendChar('?');
  }
  return result;
}

// ---- Port settings ------------------------------------------------------------

void XSavePortSettings(xGraphPort& port, XPortSettings& settings) {
  port.XGetForeColor(settings.Fore);
  port.XGetBackColor(settings.Back);
  port.XGetPenState(settings.Pen);
  settings.Font = port.XGetTextFontStr();
  settings.Size = port.XGetTextSize();
  settings.Face = port.XGetTextFace();
  settings.Mode = port.XGetTextMode();
  settings.Clip = nullptr;
  port.XGetNewClipRgn(settings.Clip);
}

void XRestorePortSettings(xGraphPort& port, XPortSettings& settings) {
  port.XSetForeColor(settings.Fore);
  port.XSetBackColor(settings.Back);
  port.XSetPenState(settings.Pen);
  port.XSetTextFontStr(settings.Font);
  port.XSetTextSize(settings.Size);
  port.XSetTextFace(settings.Face);
  port.XSetTextMode(settings.Mode);
  if (settings.Clip != nullptr) {
    port.XSetClipRgn(settings.Clip);
    XDisposeRgn(settings.Clip);
  }
}

// ---- Windows ----------------------------------------------------------------------

namespace {

// A modal window of the program's own shows or goes (unmapped or destroyed).
void ModalWindowShows(GtkWidget* widget, gpointer);
void ModalWindowGoes(GtkWidget* widget, gpointer);

bool HasFeature(windowFeatureSet set, windowFeatures f) { return (set & WindowFeature(f)) != 0; }

GtkWindow* GtkWindowOf(const xWindow* w) {
  return w->fxWindowRef != nullptr ? GTK_WINDOW(w->fxWindowRef) : nullptr;
}

// The menu bar's key equivalents, once the bar is built.
GtkAccelGroup* gKeyEquivalents = nullptr;

// A window that is not modal answers the key equivalents (once).
void AnswerKeyEquivalents(const xWindow* w) {
  GtkWindow* window = GtkWindowOf(w);
  if (gKeyEquivalents == nullptr || window == nullptr || HasFeature(w->fxFeatures, IsModal)) return;
  if (g_slist_find(gtk_accel_groups_from_object(G_OBJECT(window)), gKeyEquivalents) != nullptr) return;
  gtk_window_add_accel_group(window, gKeyEquivalents);
}

// Repaints the decorations (or the pane) in the exposed area; returns false
// so that GTK+ goes on to draw the window's child widgets.
gboolean XWindowEventCallback(GtkWidget* widget, GdkEvent* event, gpointer data) {
  if (event != nullptr && event->type == GDK_EXPOSE) {
    // A window's own painting (its pane, its decorations) uncovered while a
    // command draws is done when the command ends, from the update buffer
    // its drawing has reached by then; GTK+ still draws the child widgets
    // (the menu bar) at once. (A server that keeps the covered pixels once
    // a command has shown a dialog, KeepCoveredPixels, reports nothing of
    // them uncovered: the pane shows what the command draws all the while.)
    if (MBRepaintingUncovered() && event->expose.window != nullptr) {
      gdk_window_invalidate_region(event->expose.window, event->expose.region, FALSE);
      return GTK_IS_DRAWING_AREA(widget) ? TRUE : FALSE;
    }
    Rect area;
    XGdkRectangleToRect(event->expose.area, area);
    static_cast<xWindow*>(data)->DoRedraw(area);
  }
  return FALSE;
}

// GTK+ never destroys a window by itself: a window with a close box closes
// through its DoClose, any other ignores the window manager's close button.
gboolean XWindowCloseCallback(GtkWidget*, GdkEvent*, gpointer data) {
  auto* window = static_cast<xWindow*>(data);
  if (HasFeature(window->fxFeatures, HasCloseBox)) window->DoClose();
  return TRUE;
}

// The menu bar packed into a top-level window (the first child of the box
// that the menu bar puts into it); nil when there is none.
GtkWidget* MenuBarOf(GtkWidget* toplevel) {
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(toplevel));
  if (child == nullptr || !GTK_IS_BOX(child)) return nullptr;
  GtkWidget* bar = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(child));
  for (GList* l = children; l != nullptr && bar == nullptr; l = l->next)
    if (GTK_IS_MENU_BAR(l->data)) bar = GTK_WIDGET(l->data);
  g_list_free(children);
  return bar;
}

// Height of the window's menu bar (0 without a content area below one).
int MenuBarHeight(const xWindow& w) {
  if (w.fxContentArea == nullptr || w.fxWindowRef == nullptr) return 0;
  GtkWidget* bar = MenuBarOf(w.fxWindowRef);
  if (bar == nullptr) return 0;
  GtkRequisition req{0, 0};
  gtk_widget_size_request(bar, &req);
  return req.height;
}

// Gives the content area the size (width, height): the top-level window is
// asked for that plus the menu bar, and resized to it. The toolkit lays the
// window out only when the main loop next runs, so the realised windows take
// the size at once as well: what the program draws before then lands in a
// window of the new size.
void ApplyContentSize(xWindow& w, int width, int height) {
  const int barHeight = MenuBarHeight(w);
  gtk_widget_set_size_request(w.fxWindowRef, width, height + barHeight);
  gtk_window_resize(GTK_WINDOW(w.fxWindowRef), width, height + barHeight);
  GtkWidget* area = w.fxContentArea;
  if (width > 0 && height > 0 && area != nullptr && gtk_widget_get_realized(area) && w.fxWindowRef->window != nullptr &&
      area->window != w.fxWindowRef->window) {
    gdk_window_resize(w.fxWindowRef->window, width, height + barHeight);
    gdk_window_move_resize(area->window, 0, barHeight, width, height);
  }
}

FrameAllowanceProc gFrameAllowanceSource = nullptr;

// What a window manager's frame adds to a shown window's width and height
// (nothing for a window it does not frame, or one not shown).
Point FrameAllowance(const xWindow& w) {
  if (gFrameAllowanceSource != nullptr) return gFrameAllowanceSource();
  GdkWindow* gdkWindow = w.fxWindowRef != nullptr ? w.fxWindowRef->window : nullptr;
  if (gdkWindow == nullptr || !gdk_window_is_visible(gdkWindow)) return Point{0, 0};
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  int width = 0, height = 0;
  gdk_drawable_get_size(GDK_DRAWABLE(gdkWindow), &width, &height);
  return Point{static_cast<int16_t>(std::max(0, frame.height - height)),
               static_cast<int16_t>(std::max(0, frame.width - width))};
}

// A window that its new size (width x height with its menu bar, and the
// frame measured before the resize) would carry past the screen's bottom or
// right edge moves up or left until all of it shows; never above or left of
// the screen's corner.
void KeepWindowOnScreen(xWindow& w, int width, int height, Point frame) {
  const Rect screen = XScreenBounds();
  if (screen.Right <= 0 || screen.Bottom <= 0) return;
  GtkWindow* window = GTK_WINDOW(w.fxWindowRef);
  int x = 0, y = 0;
  gtk_window_get_position(window, &x, &y);
  const int left = std::max(0, std::min(x, screen.Right - width - frame.H));
  const int top = std::max(0, std::min(y, screen.Bottom - height - frame.V));
  if (left != x || top != y) gtk_window_move(window, left, top);
}

// A new size of the content area. The size last asked for by the program is
// only recorded; any other size comes from the user, and the window lays
// itself out again for it.
gboolean XWindowConfigureCallback(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  auto* window = static_cast<xWindow*>(data);
  if (event == nullptr || window->fxContentArea == nullptr) return FALSE;
  if (event->width == window->fxRequestedSize.H && event->height == window->fxRequestedSize.V) return FALSE;
  window->SetWindowSize(static_cast<int16_t>(event->width), static_cast<int16_t>(event->height));
  window->DoGrow();
  return FALSE;
}

// A press of button 1 on the content area while no command runs, not one
// left over from a command (but on a control of the window's that acts after
// the command it ended), goes to the window's DoContentClick, which runs as a
// command of its own.
gboolean XContentPressCallback(GtkWidget*, GdkEventButton* event, gpointer data) {
  if (event == nullptr || event->type != GDK_BUTTON_PRESS || event->button != 1) return FALSE;
  auto* window = static_cast<xWindow*>(data);
  const Point where = XGdkXYToPoint(static_cast<int32_t>(event->x), static_cast<int32_t>(event->y));
  if (XPressBelongsToACommand(event->time, event->window, event->x, event->y) &&
      !window->ContentPressActsAfterACommand(where))
    return FALSE;
  XCommandBegins();
  window->DoContentClick(where, static_cast<int16_t>(event->state & 0x7FFF));
  XCommandEnds();
  return TRUE;
}

// The pointer entered or moved in the content area: the window chooses its
// cursor, unless a command runs (it sets the cursors it wants). Motion comes
// as hints, one until the pointer is read again.
gboolean XContentPointerCallback(GtkWidget*, GdkEvent* event, gpointer data) {
  if (!XCommandRuns()) static_cast<xWindow*>(data)->AdjustInContentCursor();
  if (event != nullptr && event->type == GDK_MOTION_NOTIFY) gdk_event_request_motions(&event->motion);
  return FALSE;
}

// Puts a drawing area below the menu bar packed into the window, once.
void MakeContentArea(xWindow& w) {
  if (w.fxContentArea != nullptr || w.fxWindowRef == nullptr) return;
  GtkWidget* bar = MenuBarOf(w.fxWindowRef);
  if (bar == nullptr) return;
  int width = 0, height = 0;
  gtk_widget_get_size_request(w.fxWindowRef, &width, &height);
  if (w.fxRequestedSize.H <= 0 || w.fxRequestedSize.V <= 0)
    w.fxRequestedSize = Point{static_cast<int16_t>(std::max(height, 0)), static_cast<int16_t>(std::max(width, 0))};

  GtkWidget* area = gtk_drawing_area_new();
  // The program paints the whole area itself, straight into its window.
  gtk_widget_set_app_paintable(area, TRUE);
  gtk_widget_set_double_buffered(area, FALSE);
  // Presses and releases on the area are queued for the polls of a running
  // command (a drawing area alone asks for neither, and X then drops them).
  // Pointer motion (as hints) and entry let the window choose its cursor.
  gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                  GDK_POINTER_MOTION_HINT_MASK | GDK_ENTER_NOTIFY_MASK);
  gtk_box_pack_start(GTK_BOX(gtk_widget_get_parent(bar)), area, TRUE, TRUE, 0);
  g_signal_connect(area, "expose_event", G_CALLBACK(XWindowEventCallback), &w);
  g_signal_connect(area, "configure_event", G_CALLBACK(XWindowConfigureCallback), &w);
  g_signal_connect(area, "button-press-event", G_CALLBACK(XContentPressCallback), &w);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(XContentPointerCallback), &w);
  g_signal_connect(area, "enter-notify-event", G_CALLBACK(XContentPointerCallback), &w);
  w.fxContentArea = area;
  ApplyContentSize(w, w.fxRequestedSize.H, w.fxRequestedSize.V);
  gtk_widget_show(area);
  if (gtk_widget_get_realized(w.fxWindowRef)) {
    gtk_widget_realize(area);
    // The area gets its size now, so that the port bound to it has it.
    GtkAllocation box = w.fxWindowRef->allocation;
    GtkAllocation place{0, MenuBarHeight(w), w.fxRequestedSize.H, w.fxRequestedSize.V};
    if (box.width > 0 && box.height > 0) gtk_widget_size_allocate(area, &place);
  }
}

}  // namespace

xWindow::~xWindow() {
  if (fxWindowRef != nullptr || fxDecorations != nullptr) xWindow::DoClose();
}

void xWindow::Init() {
  xGraphPort::Init();
  fxWindowRef = nullptr;
  fxContainer = nullptr;
  fxNextWindow = nullptr;
  fxUserRef = nullptr;
  fxFeatures = 0;
  fxMinSize = Point{};
  fxMaxSize = Point{};
  fxDecorations = nullptr;
  XCursorInit(fxCursor, nullptr);
}

void xWindow::Free() {
  DoClose();
  xGraphPort::Free();
}

void xWindow::XGetPortBounds(Rect& bounds) {
  if (poPortRef != nullptr)
    xGraphPort::XGetPortBounds(bounds);
  else
    XWindowGetPortBounds(GtkWindowOf(this), bounds);
}

void xWindow::OpenInRect(const Str255& title, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  SetDefaults();
  DoBasicOpen(title, left, top, right, bottom);
}

void xWindow::Open(const Str255& title) {
  int16_t left, top, right, bottom;
  GetWindowRect(left, top, right, bottom);
  OpenInRect(title, left, top, right, bottom);
}

void xWindow::SetDefaults() {
  fxFeatures = WindowFeature(HasCloseBox) | WindowFeature(HasGrow) | WindowFeature(HasZoom);
  fxMinSize = Point{50, 50};
  fxMaxSize = Point{32767, 32767};
}

void xWindow::DoRedraw(const Rect& rect) {
  for (xWindowDecoration* d = fxDecorations; d != nullptr; d = d->fdNextDecoration) {
    Rect common;
    if (d->fdVisible && XSectRect(d->fdDrawRect, rect, common)) d->DoDraw();
  }
}

void XShareKeyEquivalents(GtkAccelGroup* group) {
  if (group == nullptr) return;
  gKeyEquivalents = group;
  for (const xWindow* w = gFirstWindow; w != nullptr; w = w->fxNextWindow) AnswerKeyEquivalents(w);
}

void xWindow::DoKey(char, int16_t) {}
void xWindow::DoContentClick(Point, int16_t) {}
bool xWindow::ContentPressActsAfterACommand(Point) { return false; }
void xWindow::Idle() {}
void xWindow::DoEvent(_GdkEvent*) {}

void xWindow::UnlinkFromWindowList() {
  for (xWindow** link = &gFirstWindow; *link != nullptr; link = &(*link)->fxNextWindow) {
    if (*link == this) {
      *link = fxNextWindow;
      break;
    }
  }
  fxNextWindow = nullptr;
}

void xWindow::DoClose() {
  fxLayoutHeld = true;
  while (fxDecorations != nullptr) fxDecorations->Free();  // Free unlinks and deletes it
  fxLayoutHeld = false;
  UnlinkFromWindowList();
  if (fxWindowRef != nullptr) {
    GtkWidget* widget = fxWindowRef;
    fxWindowRef = nullptr;
    fxContainer = nullptr;
    fxContentArea = nullptr;
    XCursorSetWidget(fxCursor, nullptr);
    // The port must not keep drawing into the GDK window that goes away.
    DoneGraphPort();
    gtk_widget_destroy(widget);
  }
}

void xWindow::AdjustToNewSize() {
  for (xWindowDecoration* d = fxDecorations; d != nullptr; d = d->fdNextDecoration) d->AdjustSize();
  if (fxWindowRef != nullptr && fxWindowRef->window != nullptr)
    gdk_window_invalidate_rect(fxWindowRef->window, nullptr, TRUE);
}

void xWindow::DoActivate(bool active) {
  for (xWindowDecoration* d = fxDecorations; d != nullptr; d = d->fdNextDecoration) d->DoActivate(active);
}

void xWindow::SetTitle(const Str255& title) {
  if (fxWindowRef != nullptr) gtk_window_set_title(GtkWindowOf(this), title.ToUTF8().c_str());
}

Str255 xWindow::GetTitle() {
  Str255 result;
  if (fxWindowRef == nullptr) return result;
  return XStr255FromGtkText(gtk_window_get_title(GtkWindowOf(this)));
}

void xWindow::SetUserRef(void* ref) { fxUserRef = ref; }
void* xWindow::GetUserRef() { return fxUserRef; }

void xWindow::Hide() {
  if (fxWindowRef == nullptr) return;
  // While a new size the window asked the X server for is on its way, GTK+
  // holds back the window's drawing until the server's answer arrives.
  // Unmapping forgets the request but not the hold, so a window put away
  // before the answer would show every later opening blank, controls and
  // all. The hold goes with the request.
  GtkWindow* window = GTK_WINDOW(fxWindowRef);
  if (fxWindowRef->window != nullptr) {
    for (; window->configure_request_count > 0; --window->configure_request_count)
      gdk_window_thaw_toplevel_updates_libgtk_only(fxWindowRef->window);
  }
  gtk_widget_hide(fxWindowRef);
}

void xWindow::Show() {
  if (fxWindowRef == nullptr) return;
  XCheckWindowPort();
  gtk_widget_show_all(fxWindowRef);
  // Showing everything must not bring back controls that were hidden.
  for (xWindowDecoration* d = fxDecorations; d != nullptr; d = d->fdNextDecoration) {
    auto* control = dynamic_cast<xControlDecoration*>(d);
    if (control != nullptr && !control->fdVisible && control->fcdControlRef != nullptr)
      gtk_widget_hide(control->fcdControlRef);
  }
  // A window that opened hidden is realised only now: bind the port to it.
  XCheckWindowPort();
}

void xWindow::ShowDialog() {
  GtkWidget* focus = fxWindowRef != nullptr ? gtk_window_get_focus(GtkWindowOf(this)) : nullptr;
  std::printf("gtk_window_get_focus = %lu\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(focus)));
  Show();
}

bool xWindow::IsVisible() const { return fxWindowRef != nullptr && gtk_widget_get_visible(fxWindowRef); }

namespace {
// The mark on the GtkWindow of a window kept from taking the focus when shown.
constexpr char kFocusKeptOff[] = "orlanvis-focus-kept-off";
}  // namespace

void XKeepFocusOffWhenShown(xWindow* w) {
  if (w == nullptr || w->fxWindowRef == nullptr) return;
  g_object_set_data(G_OBJECT(w->fxWindowRef), kFocusKeptOff, GINT_TO_POINTER(1));
  gtk_window_set_focus_on_map(GtkWindowOf(w), FALSE);
}

void xWindow::Select() {
  if (fxWindowRef != nullptr && g_object_get_data(G_OBJECT(fxWindowRef), kFocusKeptOff) != nullptr) {
    if (IsVisible() && fxWindowRef->window != nullptr) gdk_window_raise(fxWindowRef->window);
    return;
  }
  XSelectWithFocus(this);
}

void XSelectWithFocus(xWindow* w) {
  if (w == nullptr || !w->IsVisible()) return;
  GtkWindow* window = GtkWindowOf(w);
  // A window that has the focus already is only raised: presenting it again
  // would ask the X server to give it the focus it has, with the focus
  // events that brings, at every call (a film strip's playback makes one).
  if (gtk_window_is_active(window) && GTK_WIDGET(window)->window != nullptr)
    gdk_window_raise(GTK_WIDGET(window)->window);
  else
    gtk_window_present(window);
}

OSErr xWindow::XInvalWindowRect(const Rect& rect) {
  if (fxWindowRef != nullptr && fxWindowRef->window != nullptr) {
    GdkRectangle area;
    XRectToGdkRectangle(rect, area);
    gdk_window_invalidate_rect(fxWindowRef->window, &area, TRUE);
  }
  return noErr;
}

void xWindow::MoveWindowTo(int16_t left, int16_t top) {
  if (fxWindowRef == nullptr) return;
  gtk_window_move(GtkWindowOf(this), left, top);
  // GTK+ keeps the place of a hidden window for after its next mapping, so a
  // window that was shown before would appear at its old place first and
  // move only later. Its X window is moved now, so that it opens where asked.
  if (fxWindowRef->window != nullptr && !gtk_widget_get_mapped(fxWindowRef))
    gdk_window_move(fxWindowRef->window, left, top);
}

void xWindow::SetWindowSize(int16_t width, int16_t height) {
  if (fxWindowRef == nullptr) return;
  fxRequestedSize = Point{height, width};
  const Point frame = FrameAllowance(*this);
  fxProgramSize = Point{height, width};
  if (fxContentArea != nullptr)
    ApplyContentSize(*this, width, height);
  else
    gtk_widget_set_size_request(fxWindowRef, width, height);
  KeepWindowOnScreen(*this, width, height + MenuBarHeight(*this), frame);
  AdjustToNewSize();
  // The controls may need more than the new size.
  XLayOutDecorations(this);
}

void xWindow::SetFeatures(windowFeatureSet features) { fxFeatures = features; }
void xWindow::SetMinDragWidth(int16_t width) { fxMinSize.H = width; }
void xWindow::SetMaxDragWidth(int16_t width) { fxMaxSize.H = width; }
void xWindow::SetMinDragHeight(int16_t height) { fxMinSize.V = height; }
void xWindow::SetMaxDragHeight(int16_t height) { fxMaxSize.V = height; }

void xWindow::DoBasicOpen(const Str255& title, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (fxWindowRef != nullptr) return;  // a window opens once

  // Size check.
  if (fxMinSize.H < 11) {
    fxMinSize.H = 30;
    if (fxMaxSize.H <= fxMinSize.H) fxMaxSize.H = fxMinSize.H;
  }
  if (fxMinSize.V < 11) {
    fxMinSize.V = 30;
    if (fxMaxSize.V <= fxMinSize.V) fxMaxSize.V = fxMinSize.V;
  }
  Rect r;
  XSetRect(r, left, top, right, bottom);
  if (XIsEmptyRect(r)) {
    r = XScreenBounds();
    XInsetRect(r, 5, 5);
    r.Top = static_cast<int16_t>(r.Top + 38);
  }
  if (r.Bottom < r.Top + 30) r.Bottom = static_cast<int16_t>(r.Top + 30);
  if (r.Right < r.Left + 30) r.Right = static_cast<int16_t>(r.Left + 30);

  GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(widget);
  gtk_window_set_title(window, title.ToUTF8().c_str());
  gtk_widget_set_size_request(widget, r.Right - r.Left, r.Bottom - r.Top);
  fxProgramSize = Point{static_cast<int16_t>(r.Bottom - r.Top), static_cast<int16_t>(r.Right - r.Left)};
  gtk_window_move(window, r.Left, r.Top);
  gtk_window_set_modal(window, HasFeature(fxFeatures, IsModal));
  if (HasFeature(fxFeatures, IsModal)) {
    g_signal_connect(widget, "map", G_CALLBACK(ModalWindowShows), nullptr);
    g_signal_connect(widget, "unmap", G_CALLBACK(ModalWindowGoes), nullptr);
    g_signal_connect(widget, "destroy", G_CALLBACK(ModalWindowGoes), nullptr);
  }
  gtk_window_set_deletable(window, HasFeature(fxFeatures, HasCloseBox));
  gtk_window_set_resizable(window, HasFeature(fxFeatures, HasGrow));
  if (!HasFeature(fxFeatures, OpensHidden)) gtk_widget_show(widget);

  SetupGraphPort(widget->window != nullptr ? GDK_DRAWABLE(widget->window) : nullptr);

  fxWindowRef = widget;
  XCursorSetWidget(fxCursor, widget);
  fxDecorations = nullptr;
  fxNextWindow = gFirstWindow;
  gFirstWindow = this;
  AnswerKeyEquivalents(this);

  g_signal_connect(widget, "expose_event", G_CALLBACK(XWindowEventCallback), this);
  g_signal_connect(widget, "delete_event", G_CALLBACK(XWindowCloseCallback), this);
}

namespace {
PointerSourceProc gPointerSource = nullptr;

int gCommandDepth = 0;
// The X server time of the last button event queued when a command ended.
bool gCommandPressesSeen = false;
unsigned gLastCommandPressTime = 0;
// The presses of button 1 still queued when the last command ended: its own,
// handed on by the main loop. A press of the same millisecond as the last
// command's latest button event is one of them only if it was queued then
// (fast input, XTEST's, gives a release and the next click's press one time).
std::vector<ButtonPressMark> gQueuedCommandPresses;
// The last press of the burst (a double or triple click) that the last
// command's presses began, when they began one.
bool gBurstOpen = false;
ButtonPressMark gBurstPress;

bool SamePress(const ButtonPressMark& a, const ButtonPressMark& b) {
  return a.Time == b.Time && a.Window == b.Window && a.X == b.X && a.Y == b.Y;
}

// The program's own modal windows (a number-input dialog, the formula
// window) do not run a loop of their own: the command that shows one returns
// and the main loop runs with the window's grab on, which would take the keys
// and clicks queued as it showed (a tap on the menu bar and a key typed
// during the drawing behind the key equivalent that opened the window). They
// were given before the window came: held aside while it shows, they come
// back once it is answered. The first gModalHeld events held are the windows'.
int gModalWindowsShown = 0;
std::size_t gModalHeld = 0;
// The mark on a modal window that holds input while it shows.
constexpr char kHoldsInput[] = "orlanvis-holds-input";

// Hands back the held input that waits for nothing any more: nothing while a
// command runs (it may still poll for a stop), and while a modal window of
// the program's shows, only what was held after it came.
void HandBackHeldInput() {
  if (gCommandDepth > 0) return;
  if (gModalWindowsShown > 0)
    EventQueueReleaseHeldInputAfter(gModalHeld);
  else
    EventQueueReleaseHeldInput();
}

// A click given while a modal window appears or shows, on a window its grab
// shuts off (a title of the menu bar behind a file chooser, a box or a
// dialog of the program's own), would go to the modal window, which does
// nothing with it: it is held with the input queued as the window came, and
// acts once the window has gone, in its order. Only the pointer's buttons and
// the wheel are held: keys go to the modal window that shows, as typed
// (Escape closes it). A press, a release or a scroll inside the grab (the
// modal window, a popup of its own, a second modal window over it) and
// every event while a menu has the grab go on as the main loop gives them.
bool IsPointerInput(GdkEventType type) {
  return type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS ||
         type == GDK_BUTTON_RELEASE || type == GDK_SCROLL;
}

bool ShutOffByAModalWindow(GdkEvent* event) {
  GtkWidget* grab = gtk_grab_get_current();
  if (grab == nullptr) return false;
  GtkWidget* top = gtk_widget_get_toplevel(grab);
  if (!GTK_IS_WINDOW(top) || !gtk_window_get_modal(GTK_WINDOW(top))) return false;
  GtkWidget* target = gtk_get_event_widget(event);
  return target != nullptr && target != grab && !gtk_widget_is_ancestor(target, grab);
}

void HandleEventBesideModalWindows(GdkEvent* event, gpointer) {
  if (IsPointerInput(event->type) && ShutOffByAModalWindow(event)) {
    EventQueueHoldEvent(event);
    return;
  }
  gtk_main_do_event(event);
}

// The modal windows that show (or appear) now, each of which holds the
// clicks its grab shuts off while it shows.
int gModalGrabs = 0;

void ModalGrabBegins() {
  if (gModalGrabs++ == 0) gdk_event_handler_set(&HandleEventBesideModalWindows, nullptr, nullptr);
}

// The main loop's own handling, as GTK+ sets it up.
void HandleEvent(GdkEvent* event, gpointer) { gtk_main_do_event(event); }

void ModalGrabEnds() {
  if (gModalGrabs > 0 && --gModalGrabs == 0) gdk_event_handler_set(&HandleEvent, nullptr, nullptr);
}

void ModalWindowShows(GtkWidget* widget, gpointer) {
  if (g_object_get_data(G_OBJECT(widget), kHoldsInput) != nullptr) return;
  g_object_set_data(G_OBJECT(widget), kHoldsInput, GINT_TO_POINTER(1));
  EventQueueHoldInput();
  ++gModalWindowsShown;
  gModalHeld = EventQueueHeldInputCount();
  ModalGrabBegins();
}

void ModalWindowGoes(GtkWidget* widget, gpointer) {
  if (g_object_get_data(G_OBJECT(widget), kHoldsInput) == nullptr) return;
  g_object_set_data(G_OBJECT(widget), kHoldsInput, nullptr);
  if (gModalWindowsShown > 0) --gModalWindowsShown;
  ModalGrabEnds();
  HandBackHeldInput();
}
}  // namespace

namespace {
// From the moment a command shows a dialog or a file chooser of its own
// until it ends, the X server keeps the pixels of the program's windows where
// another window covers them (backing store, where the server offers it):
// what the command draws meanwhile (the object a chooser opened, which runs
// until it is stopped) goes into that copy, and the part the chooser, or any
// window after it, uncovers shows it at once, without an expose. The command
// does not return to the main loop, and the pane's own repaint (from the
// update buffer) waits for the command's end, the update buffer being behind
// what the command has drawn: kept by the server, the pane, the toolbar and
// the menu bar show what has been drawn so far all the while, and the
// picture at the command's end is the one it drew. Between commands, and in
// a command that shows no dialog, the windows repaint on the exposes as
// before (the pane from the update buffer, the last finished picture); a
// server without backing store keeps nothing, and its exposes are answered
// as the polls allow (MBRepaintUncovered).
bool gKeepingCoveredPixels = false;
void KeepCoveredPixels(bool keep) {
  if (keep == gKeepingCoveredPixels) return;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return;
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  if (XDoesBackingStore(gdk_x11_screen_get_xscreen(gdk_display_get_default_screen(display))) == NotUseful) return;
  gKeepingCoveredPixels = keep;
  XSetWindowAttributes attributes{};
  attributes.backing_store = keep ? WhenMapped : NotUseful;
  for (const xWindow* w = gFirstWindow; w != nullptr; w = w->fxNextWindow) {
    GdkWindow* window = w->fxWindowRef != nullptr ? w->fxWindowRef->window : nullptr;
    if (window != nullptr) XChangeWindowAttributes(xdisplay, GDK_WINDOW_XID(window), CWBackingStore, &attributes);
  }
}
}  // namespace

void XCommandBegins() {
  if (gCommandDepth++ > 0) return;
  // A stop key spent before, or a press taken before, belongs to no command
  // of this one.
  EventQueueForgetSpentStopKeys();
  EventQueueForgetTakenPress();
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return;
  // The exposes the X server has sent are read into GDK, which marks their
  // areas for repainting (a peek at the queue reads them); the repaint then
  // runs the windows' expose handlers at once.
  gdk_display_sync(display);
  EventQueueHeadType();
  gdk_window_process_all_updates();
  // From here on the polls repaint what is uncovered while the command runs.
  MBRepaintUncovered();
}

void XCommandEnds() {
  if (gCommandDepth > 0) --gCommandDepth;
  if (gCommandDepth > 0) return;
  KeepCoveredPixels(false);
  // The input a dialog of the command held aside comes back first, in its
  // order: it was given before what came since, and the command is over
  // (but what a modal window still showing holds). The stop key that ended
  // the command stays in its place: it has stopped the command, and now acts
  // as typed, after the keys and clicks given before it (Escape closing the
  // box of a Control-O typed before it during the drawing).
  HandBackHeldInput();
  EventQueueForgetSpentStopKeys();
  unsigned latest = 0;
  const auto note = [](unsigned time) {
    if (!gCommandPressesSeen || static_cast<int>(time - gLastCommandPressTime) > 0) gLastCommandPressTime = time;
    gCommandPressesSeen = true;
  };
  if (EventQueueLatestButtonTime(latest)) note(latest);
  // A double or triple click whose first press came during the command (one
  // still queued, or one a wait or a spin took) is the command's: the later
  // presses of its burst still to come are passed over too. The press that
  // began a command of the content's own (a drag) begins no such burst.
  gBurstOpen = false;
  const auto burst = [](const ButtonPressMark& press) {
    if (!gBurstOpen || static_cast<int>(press.Time - gBurstPress.Time) >= 0) gBurstPress = press;
    gBurstOpen = true;
  };
  gQueuedCommandPresses = EventQueueQueuedPresses();
  for (const ButtonPressMark& queued : gQueuedCommandPresses) burst(queued);
  ButtonPressMark press;
  if (EventQueueLastTakenPress(press)) {
    note(press.Time);
    burst(press);
  }
}

bool XCommandRuns() { return gCommandDepth > 0; }

int XRunModalDialog(_GtkDialog* dialog) {
  if (gCommandDepth > 0) KeepCoveredPixels(true);
  EventQueueHoldInput();
  ModalGrabBegins();
  const int response = gtk_dialog_run(dialog);
  ModalGrabEnds();
  HandBackHeldInput();
  return response;
}

bool XPressBelongsToACommand(unsigned time, const void* window, double x, double y) {
  if (gCommandDepth > 0) return true;
  if (!gCommandPressesSeen) return false;
  const ButtonPressMark press{time, window, x, y};
  if (static_cast<int>(time - gLastCommandPressTime) < 0) return true;
  if (std::any_of(gQueuedCommandPresses.begin(), gQueuedCommandPresses.end(),
                  [&press](const ButtonPressMark& queued) { return SamePress(queued, press); }))
    return true;
  // A later press of a double or triple click whose first press was a
  // command's: in the same window, within the double-click time and distance
  // of the press before it. A press farther away is a click of its own.
  if (!gBurstOpen || !EventQueueSameBurst(gBurstPress, press)) return false;
  gBurstPress = press;
  return true;
}

void SetPointerSourceForTesting(PointerSourceProc source) { gPointerSource = source; }
void SetFrameAllowanceForTesting(FrameAllowanceProc source) { gFrameAllowanceSource = source; }

void xWindow::XGetMouse(Point& where) {
  where = Point{};
  if (gPointerSource != nullptr) {
    gPointerSource(where);
    return;
  }
  GtkWidget* surface = fxContentArea != nullptr ? fxContentArea : fxWindowRef;
  if (surface == nullptr || surface->window == nullptr) return;
  gint x = 0, y = 0;
  gdk_window_get_pointer(surface->window, &x, &y, nullptr);
  where = XGdkXYToPoint(x, y);
}

void xWindow::XGetMouseAndModifiers(Point& where, uint32_t& modifiers) {
  GtkWidget* surface = fxContentArea != nullptr ? fxContentArea : fxWindowRef;
  if (gPointerSource != nullptr || ModifierSourceIsReplaced() || surface == nullptr || surface->window == nullptr) {
    XGetMouse(where);
    modifiers = GetGdkModifierMask();
    return;
  }
  // The key and button state of a pointer query is the same on every window
  // of the screen, so the content area's query answers both.
  gint x = 0, y = 0;
  GdkModifierType mask = static_cast<GdkModifierType>(0);
  gdk_window_get_pointer(surface->window, &x, &y, &mask);
  where = XGdkXYToPoint(x, y);
  modifiers = static_cast<uint32_t>(mask);
}

Point xWindow::XRootToLocal(int32_t x, int32_t y) {
  GtkWidget* surface = fxContentArea != nullptr ? fxContentArea : fxWindowRef;
  gint ox = 0, oy = 0;
  if (surface != nullptr && surface->window != nullptr) gdk_window_get_origin(surface->window, &ox, &oy);
  return XGdkXYToPoint(x - ox, y - oy);
}

bool xWindow::PtIsInContent(Point where) {
  Rect content;
  XWindowGetContentRect(GtkWindowOf(this), content);
  return fxWindowRef != nullptr && XPtInRect(where, content);
}

void xWindow::XUseCursor(int32_t cursorID) { XCursorUseCursor(fxCursor, cursorID); }
void xWindow::XSetCursor(int32_t cursorID) { XCursorSetCursor(fxCursor, cursorID); }
void xWindow::XSetArrowCursor() { XCursorSetArrowCursor(fxCursor); }
void xWindow::XSpinCursor() { XCursorSpinCursor(fxCursor); }
void xWindow::XInitCursor() { XCursorInitCursor(fxCursor); }
void xWindow::XHideCursor() { XCursorHideCursor(fxCursor); }
void xWindow::XShowCursor() { XCursorShowCursor(fxCursor); }
void xWindow::XObscureCursor() { XCursorObscureCursor(fxCursor); }

void xWindow::XCheckWindowPort() {
  if (fxWindowRef == nullptr) return;
  MakeContentArea(*this);
  if (fxContentArea == nullptr) {
    if (fxWindowRef->window != nullptr) CheckGraphPort(GDK_DRAWABLE(fxWindowRef->window));
    return;
  }
  if (fxContentArea->window == nullptr) return;
  // A port that drew into the window itself moves to the area below the bar.
  _GdkDrawable* area = GDK_DRAWABLE(fxContentArea->window);
  if (poPortRef == nullptr) {
    SetupGraphPort(area);
  } else if (poPortRef != area && fxWindowRef->window != nullptr && poPortRef == GDK_DRAWABLE(fxWindowRef->window)) {
    // The port keeps its colours, pen, text and clip on the new surface.
    XPortSettings settings;
    XSavePortSettings(*this, settings);
    SetupGraphPort(area);
    XRestorePortSettings(*this, settings);
  }
}

namespace {

// Handles the window events queued (configures, exposes, maps, pointer
// motion) as the main loop would, and leaves the user's input queued in its
// order: a wait inside a command must neither eat the Escape that stops the
// command nor run a key equivalent or a click as a command of its own.
void HandleTheWindowEventsOnly() {
  std::vector<GdkEvent*> input;
  for (GdkEvent* e = gdk_event_get(); e != nullptr; e = gdk_event_get()) {
    if (IsUserInputEventType(e->type)) {
      input.push_back(e);
      continue;
    }
    gtk_main_do_event(e);
    gdk_event_free(e);
  }
  for (GdkEvent* e : input) {
    gdk_event_put(e);
    gdk_event_free(e);
  }
}

}  // namespace

bool xWindow::XWaitForContentSize() {
  if (fxWindowRef == nullptr || fxContentArea == nullptr) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    gdk_display_sync(gdk_display_get_default());
    HandleTheWindowEventsOnly();
    GdkWindow* area = fxContentArea->window;
    GdkWindow* top = fxWindowRef->window;
    int width = 0, height = 0, topWidth = 0, topHeight = 0;
    if (area != nullptr) gdk_drawable_get_size(GDK_DRAWABLE(area), &width, &height);
    if (top != nullptr) gdk_drawable_get_size(GDK_DRAWABLE(top), &topWidth, &topHeight);
    // The area's window shows only as far as the top-level window reaches.
    const bool areaSized = width == fxRequestedSize.H && height == fxRequestedSize.V;
    const bool topSized = topWidth >= width && topHeight >= fxContentArea->allocation.y + height;
    if (areaSized && topSized) return true;
    g_usleep(10000);
  }
  return false;
}

xWindow* FrontXWindow() {
  xWindow* front = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* l = toplevels; l != nullptr && front == nullptr; l = l->next) {
    GtkWindow* window = GTK_WINDOW(l->data);
    if (gtk_window_is_active(window)) NativeToXWindow(window, front);
  }
  g_list_free(toplevels);
  return front;
}

bool NativeToXWindow(_GtkWindow* window, xWindow*& found) {
  found = nullptr;
  for (xWindow* w = gFirstWindow; w != nullptr; w = w->fxNextWindow) {
    if (window != nullptr && w->fxWindowRef == GTK_WIDGET(window)) {
      found = w;
      return true;
    }
  }
  return false;
}
