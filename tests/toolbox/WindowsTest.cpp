// Message boxes, cursors and the placement of windows, under the X server.
#include "toolbox/Windows.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "support/GuiFixture.h"

namespace {

// ---- TellUser through the real dialog ------------------------------------------

struct SeenDialog {
  // At most 1 for each timer, because ReadAndPressOk stops after the first box it reads. 0 means
  // that TellUser returned without a box being seen.
  int found = 0;
  std::string text;
  int buttons = 0;
  bool modal = false;
  // Starts as a type the test does not expect, so GTK_MESSAGE_INFO can only come from the dialog.
  GtkMessageType type = GTK_MESSAGE_OTHER;
};

// Searches all toplevels of the program, since TellUser does not hand out its dialog. Only a
// visible box counts, so a null result after OK means that none is left on the screen.
GtkWidget* FindMessageDialog() {
  GtkWidget* result = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* l = toplevels; l != nullptr; l = l->next)
    if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      result = GTK_WIDGET(l->data);
  // The list belongs to the caller, the widgets in it do not. Only the list is freed.
  g_list_free(toplevels);
  return result;
}

// Runs inside gtk_dialog_run's loop: reads the box and clicks its OK button.
gboolean ReadAndPressOk(gpointer data) {
  auto* seen = static_cast<SeenDialog*>(data);
  GtkWidget* dialog = FindMessageDialog();
  if (dialog == nullptr) return TRUE;  // not up yet: try again
  ++seen->found;
  gchar* text = nullptr;
  // The text comes back as a copy to be freed, while the type is written straight into the struct.
  // The closing nullptr ends the property list.
  g_object_get(dialog, "text", &text, "message-type", &seen->type, nullptr);
  // The property can be null, and a std::string must not be made from a null pointer.
  seen->text = text != nullptr ? text : "";
  g_free(text);
  seen->modal = gtk_window_get_modal(GTK_WINDOW(dialog));
  GList* buttons = gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_action_area(GTK_DIALOG(dialog))));
  seen->buttons = static_cast<int>(g_list_length(buttons));
  // The click comes after all the reading, because it ends the dialog's loop and TellUser may then
  // take the box down. The list of buttons is a separate copy and can still be freed afterwards.
  if (buttons != nullptr) gtk_button_clicked(GTK_BUTTON(buttons->data));
  g_list_free(buttons);
  // Returning FALSE removes the timer, so no second box could be clicked away by the same source.
  return FALSE;
}

class TellUserDialogTest : public GuiTest {};

TEST_F(TellUserDialogTest, ShowsTextLiterallyWithOneOkButtonAndClosesOnOk) {
  // With a sink set, the message would go there and no box would come up.
  SetTellUserSink(nullptr);
  const struct { Str255 message; const char* shown; } cases[] = {
      {Str255("100% done: %s %d %n"), "100% done: %s %d %n"},
      {Str255("Out of Memory!"), "Out of Memory!"},
      {Str255("Lima\x8D" "on"), "Lima\xC3\xA7on"},  // Mac Roman c-cedilla shows as UTF-8
  };
  for (const auto& c : cases) {
    SeenDialog seen;
    // Started before TellUser, which blocks until the box is gone. The timer fires inside the
    // dialog's own loop, every 20 milliseconds, until it finds the box.
    const guint source = g_timeout_add(20, ReadAndPressOk, &seen);
    TellUser(c.message);  // returns only when the box was dismissed
    // Normally the timer has already removed itself and this finds nothing. If no box came up it
    // is still running, and it would later write into seen, which ends with this pass of the loop.
    // It is looked up by its data because the id may no longer exist.
    g_source_remove_by_user_data(&seen);
    (void)source;
    EXPECT_EQ(seen.found, 1);
    EXPECT_EQ(seen.text, c.shown);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.type, GTK_MESSAGE_INFO);
    // Lets GTK+ finish taking the box down before the next check looks for it.
    gui::PumpEvents();
    EXPECT_EQ(FindMessageDialog(), nullptr) << "the box is still up after OK";
  }
}

// ---- TellUser through the sink ------------------------------------------------------

std::vector<std::string> gMessages;
// Keeps the bytes as they arrive. The sink gets Mac Roman, whereas the dialog shows UTF-8.
void RecordMessage(const Str255& message) { gMessages.emplace_back(message.View()); }

TEST(TellUserSink, ReceivesTheBytesAndTellErrFormatsTheNumber) {
  gMessages.clear();
  SetTellUserSink(RecordMessage);
  EXPECT_EQ(GetTellUserSink(), &RecordMessage);
  TellUser(Str255("Lima\x8D" "on 50%"));
  TellErr(-50);
  TellErr(0);
  // The smallest int32_t, written as a difference because 2147483648 does not fit an int. Its sign
  // and all its digits must appear in the message.
  TellErr(-2147483647 - 1);
  // The sink is global and would otherwise stay in place for the tests that follow.
  SetTellUserSink(nullptr);
  const std::vector<std::string> expected = {"Lima\x8Don 50%", "Error #-50", "Error #0", "Error #-2147483648"};
  EXPECT_EQ(gMessages, expected);
}

}  // namespace

// ---- Windows ---------------------------------------------------------------------------

#include "toolbox/Controls.h"

namespace {

// Opens without showing itself, so a test can look at the size and position asked for, or at the
// state before there is a port, and call Show when it needs to.
class HiddenWindow : public xWindow {
 public:
  void SetDefaults() override {
    // The base class goes first because it sets up the features. The flag is then added to them
    // and the other defaults stay.
    xWindow::SetDefaults();
    fxFeatures |= WindowFeature(OpensHidden);
  }
};

class NoCloseBoxWindow : public xWindow {
 public:
  // Counts calls of DoClose, which lets a test tell a close that was refused from one that was
  // carried out.
  int closes = 0;
  void SetDefaults() override {
    xWindow::SetDefaults();
    // Clears this one bit and keeps the other default features.
    fxFeatures &= ~WindowFeature(HasCloseBox);
  }
  void DoClose() override {
    ++closes;
    xWindow::DoClose();
  }
};

// A decoration without a widget that counts its redraws and tells when it is deleted.
class CountingDecoration : public xWindowDecoration {
 public:
  // The pointer may be null when a test does not care about deletion. Otherwise the bool must
  // outlive the decoration, because the destructor writes to it.
  explicit CountingDecoration(bool* deleted = nullptr) : deleted_(deleted) {}
  ~CountingDecoration() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }
  void DoDraw() override { ++draws; }
  int draws = 0;

 private:
  bool* deleted_;
};

class WindowTest : public GuiTest {
 protected:
  // GetWindowRect steps on from gLastWindowRect, a global. Clearing it lets the next test start
  // its placement afresh, whatever windows this one opened.
  void TearDown() override {
    gui::PumpEvents();
    gLastWindowRect = Rect{};
  }
};

TEST_F(WindowTest, EmptyRectangleOpensOnTheScreenLessMargins) {
  HiddenWindow w;
  // Four zeros stand for "as large as the screen allows". On a screen of 1024 by 768 the checks
  // below ask for a window of 1014 by 720 at (5, 43).
  w.OpenInRect(Str255("Full"), 0, 0, 0, 0);
  const Rect screen = XScreenBounds();
  int width = 0, height = 0, x = 0, y = 0;
  // The window is still hidden, so the requested size is read, not the size of a window on the
  // screen.
  gtk_widget_get_size_request(w.fxWindowRef, &width, &height);
  gtk_window_get_position(GTK_WINDOW(w.fxWindowRef), &x, &y);
  EXPECT_EQ(width, screen.Right - 10);
  EXPECT_EQ(height, screen.Bottom - 10 - 38);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5 + 38);
  // Before realisation the port's bounds are the requested size.
  Rect bounds;
  w.XGetPortBounds(bounds);
  // A Rect lists top, left, bottom, right, which is why height stands before width.
  EXPECT_EQ(bounds, (Rect{0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)}));
  w.Free();
}

TEST_F(WindowTest, TinyWindowsOpenAtLeastThirtyPixels) {
  HiddenWindow w;
  // Asks for 10 by 5 pixels. Both sides are raised to 30.
  w.OpenInRect(Str255("Tiny"), 100, 100, 110, 105);
  int width = 0, height = 0;
  gtk_widget_get_size_request(w.fxWindowRef, &width, &height);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 30);
  EXPECT_EQ(w.fxMinSize.H, 50);  // the defaults' minimum is kept
  w.Free();
}

TEST_F(WindowTest, DefaultRectanglesStepBy15AndRestartAtTheEdges) {
  const Rect screen = XScreenBounds();
  int16_t l1, t1, r1, b1, l2, t2, r2, b2;
  GetWindowRect(l1, t1, r1, b1);
  GetWindowRect(l2, t2, r2, b2);
  EXPECT_EQ(l1, screen.Left + 4);
  EXPECT_EQ(t1, screen.Top + 38 + 4);
  // On a screen 1024 wide, w is 768, and the height may be at most two thirds of that, 512.
  const int w = screen.Right * 3 / 4;
  EXPECT_EQ(r1 - l1, w);
  EXPECT_LE((b1 - t1), w * 2 / 3);
  EXPECT_EQ(l2 - l1, 15);
  EXPECT_EQ(t2 - t1, 15);
  EXPECT_EQ(r2 - l2, r1 - l1);
  EXPECT_EQ(b2 - t2, b1 - t1);

  // Pushed past the right edge: the next one restarts at the left.
  const int h = b1 - t1;
  // The last right edge lies 10 pixels inside the screen, so a step of 15 would end 5 pixels
  // outside. Only the left side restarts; the top goes on by its 15.
  XSetRect(gLastWindowRect, static_cast<int16_t>(screen.Right - w - 10), t1, static_cast<int16_t>(screen.Right - 10),
           static_cast<int16_t>(t1 + h));
  int16_t l, t, r, b;
  GetWindowRect(l, t, r, b);
  EXPECT_EQ(l, screen.Left + 4);
  EXPECT_EQ(r, l + w);
  EXPECT_EQ(t, t1 + 15);

  // Pushed past the bottom only: the top restarts at the screen's top + 4.
  XSetRect(gLastWindowRect, 100, static_cast<int16_t>(screen.Bottom - h - 10), static_cast<int16_t>(100 + w),
           static_cast<int16_t>(screen.Bottom - 10));
  GetWindowRect(l, t, r, b);
  // The horizontal step is unaffected when only the bottom is passed: 100 + 15.
  EXPECT_EQ(l, 115);
  EXPECT_EQ(t, screen.Top + 38 + 4);
  EXPECT_EQ(b, t + h);

  // Past both: left + 4 and top + 11.
  XSetRect(gLastWindowRect, static_cast<int16_t>(screen.Right - w - 10), static_cast<int16_t>(screen.Bottom - h - 10),
           static_cast<int16_t>(screen.Right - 10), static_cast<int16_t>(screen.Bottom - 10));
  GetWindowRect(l, t, r, b);
  EXPECT_EQ(l, screen.Left + 4);
  // 11 here, not the 4 used when only the bottom is passed. With 4 the rectangle would fall
  // exactly on the very first one.
  EXPECT_EQ(t, screen.Top + 38 + 11);
}

TEST_F(WindowTest, WindowListFollowsOpeningAndClosing) {
  xWindow a, b;
  a.Open(Str255("A"));
  b.Open(Str255("B"));
  // New windows go to the front of the list, so the one opened last is the first and links to the
  // one before it.
  EXPECT_EQ(gFirstWindow, &b);
  EXPECT_EQ(b.fxNextWindow, &a);
  xWindow* found = nullptr;
  EXPECT_TRUE(NativeToXWindow(GTK_WINDOW(a.fxWindowRef), found));
  EXPECT_EQ(found, &a);
  GtkWidget* stranger = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  EXPECT_FALSE(NativeToXWindow(GTK_WINDOW(stranger), found));
  // A failed search also clears found, which still pointed to a from the search before. Callers
  // cannot go on with an old window by mistake.
  EXPECT_EQ(found, nullptr);
  gtk_widget_destroy(stranger);

  // Closing takes the window off the list and drops its widget, but the xWindow object itself
  // lives on and can be examined.
  b.DoClose();
  EXPECT_EQ(gFirstWindow, &a);
  EXPECT_EQ(b.fxWindowRef, nullptr);
  EXPECT_EQ(b.GetGraphPortRef(), nullptr) << "a closed window's port still points at its GDK window";
  a.Free();
  // Holds only if the tests run before this one have left no window open.
  EXPECT_EQ(gFirstWindow, nullptr);
}

TEST_F(WindowTest, HiddenWindowGetsItsPortWhenShownAndDrawsIntoIt) {
  HiddenWindow w;
  w.OpenInRect(Str255("Hidden"), 50, 60, 250, 210);
  EXPECT_FALSE(w.IsVisible());
  // A window that was never shown has no GDK window to draw into, so its port is empty until Show.
  EXPECT_EQ(w.GetGraphPortRef(), nullptr);
  w.Show();
  gui::PumpEvents();
  ASSERT_NE(w.GetGraphPortRef(), nullptr);
  Rect bounds;
  w.XGetPortBounds(bounds);
  EXPECT_EQ(bounds, (Rect{0, 0, 150, 200}));
  w.XSetForeColor(kRGBRed);
  // Top 10, left 20, bottom 30, right 60. The point (25, 15) lies inside, and (65, 15) is 5 pixels
  // beyond the right edge.
  w.XPaintRect(Rect{10, 20, 30, 60});
  // Waits until the X server has carried out the drawing, so that the pixels read next are the
  // finished ones.
  gdk_display_sync(gdk_display_get_default());
  EXPECT_EQ(gui::ColourAt(GDK_DRAWABLE(w.fxWindowRef->window), 25, 15), 0xFF0000u);
  EXPECT_NE(gui::ColourAt(GDK_DRAWABLE(w.fxWindowRef->window), 65, 15), 0xFF0000u);
  w.Hide();
  EXPECT_FALSE(w.IsVisible());
  w.Free();
}

// A window moved while hidden opens at its new place: it must not show
// first at the old one (over whatever lies there) and move only later. The
// window goes to a place it held before, which GTK+ alone applies only after
// the window is mapped.
TEST_F(WindowTest, AWindowMovedWhileHiddenOpensAtItsNewPlace) {
  HiddenWindow w;
  w.OpenInRect(Str255("Moved"), 20, 40, 220, 190);
  // First round: the window is shown at (400, 300), moved to (20, 40) while visible and hidden
  // again. The move back to (400, 300) then names a place it has already held.
  w.MoveWindowTo(400, 300);
  w.Show();
  gui::PumpEvents();
  w.MoveWindowTo(20, 40);
  gui::PumpEvents();
  w.Hide();
  gui::PumpEvents();
  w.MoveWindowTo(400, 300);
  w.Show();
  // Only a sync, without running events: those would give a late move time to arrive, and the
  // check could pass although the window first showed at the old place.
  gdk_display_sync(gdk_display_get_default());
  int x = -1, y = -1;
  gdk_window_get_origin(w.fxWindowRef->window, &x, &y);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
  w.Free();
}

TEST_F(WindowTest, TitlesAreMacRomanInsideAndUtf8ForGtk) {
  xWindow w;
  w.Open(Str255("Lima\x8D" "on"));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(w.fxWindowRef)), "Lima\xC3\xA7on");
  EXPECT_EQ(w.GetTitle(), Str255("Lima\x8D" "on"));
  w.SetTitle(Str255("Plain 100%"));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(w.fxWindowRef)), "Plain 100%");
  // A title set from outside with a character that Mac Roman lacks comes back as '?'.
  gtk_window_set_title(GTK_WINDOW(w.fxWindowRef), "A\xE4\xB8\xAD" "B");
  // The character's three bytes come back as one '?'. The literal above is split because B is a
  // hexadecimal digit and would otherwise be read as part of the escape before it.
  EXPECT_EQ(w.GetTitle(), Str255("A?B"));
  w.Free();
}

TEST_F(WindowTest, CloseButtonClosesOnlyWindowsWithACloseBox) {
  // On the heap so that the test can show who deletes it: closing ends the GTK+ window, the object
  // stays until the delete below.
  auto* plain = new xWindow;
  plain->Open(Str255("Closable"));
  NoCloseBoxWindow fixed;
  fixed.Open(Str255("Graphics"));
  gboolean handled = FALSE;
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  g_signal_emit_by_name(fixed.fxWindowRef, "delete-event", event, &handled);
  // TRUE in both cases, since a FALSE would let GTK+ go on to destroy the window by its default
  // handling, past the toolbox.
  EXPECT_TRUE(handled);
  EXPECT_EQ(fixed.closes, 0);
  EXPECT_NE(fixed.fxWindowRef, nullptr);

  g_signal_emit_by_name(plain->fxWindowRef, "delete-event", event, &handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(plain->fxWindowRef, nullptr);
  xWindow* found = nullptr;
  // Compares addresses only, to see that the closed window has left the list.
  for (xWindow* w = gFirstWindow; w != nullptr; w = w->fxNextWindow)
    if (w == plain) found = w;
  EXPECT_EQ(found, nullptr);
  gdk_event_free(event);
  delete plain;
  fixed.Free();
}

TEST_F(WindowTest, RedrawReachesVisibleDecorationsInTheArea) {
  xWindow w;
  w.OpenInRect(Str255("Redraw"), 100, 100, 400, 300);
  bool deleted = false;
  auto* inside = new CountingDecoration(&deleted);
  auto* outside = new CountingDecoration;
  auto* hidden = new CountingDecoration;
  // After the two pointers come left, top, width and height. inside and hidden both lie in the 100
  // by 100 area redrawn below, so only being hidden can keep the latter from drawing; outside
  // starts at (200, 150).
  inside->Install(&w, nullptr, 10, 10, 50, 20);
  outside->Install(&w, nullptr, 200, 150, 50, 20);
  hidden->Install(&w, nullptr, 10, 40, 50, 20);
  hidden->Hide();
  w.DoRedraw(Rect{0, 0, 100, 100});
  EXPECT_EQ(inside->draws, 1);
  EXPECT_EQ(outside->draws, 0);
  EXPECT_EQ(hidden->draws, 0);

  // A real expose from the X server goes the same way.
  gui::PumpEvents();
  // Running events may have caused further redraws, and the server may send more than one expose,
  // so the count is compared with this value and not with a fixed number.
  const int before = inside->draws;
  gui::CoverAndUncover(w.fxWindowRef->window, 0, 0, 80, 40);
  EXPECT_GT(inside->draws, before);

  // The window owns what was installed in it, so none of the three decorations is deleted by the
  // test.
  w.DoClose();
  EXPECT_TRUE(deleted) << "closing a window must free its decorations";
  EXPECT_EQ(w.fxDecorations, nullptr);
}

TEST_F(WindowTest, ContentRectAndMouse) {
  xWindow w;
  w.OpenInRect(Str255("Content"), 200, 150, 500, 350);
  gui::PumpEvents();
  Rect content;
  XWindowGetContentRect(GTK_WINDOW(w.fxWindowRef), content);
  EXPECT_EQ(content.Right - content.Left, 300);
  EXPECT_EQ(content.Bottom - content.Top, 200);
  // A Point takes the vertical value first, so the top goes with the first number and the left
  // with the second.
  EXPECT_TRUE(w.PtIsInContent(Point{static_cast<int16_t>(content.Top + 10), static_cast<int16_t>(content.Left + 10)}));
  EXPECT_TRUE(w.PtIsInContent(content.BotRight()));  // edges inclusive
  EXPECT_FALSE(w.PtIsInContent(Point{static_cast<int16_t>(content.Bottom + 1), content.Right}));
  w.Free();
  // Starts away from zero, to show that XGetMouse writes (0, 0) for a window that is not realised
  // and does not just leave the point alone.
  Point where{5, 5};
  HiddenWindow hidden;
  hidden.Open(Str255("Unrealised"));
  hidden.XGetMouse(where);
  EXPECT_EQ(where, (Point{0, 0}));
  hidden.Free();
}

TEST_F(WindowTest, ShowDialogReportsTheFocusWidgetAndShows) {
  HiddenWindow w;
  w.OpenInRect(Str255("Dialog"), 10, 10, 200, 100);
  testing::internal::CaptureStdout();
  w.ShowDialog();
  // The printed line may still be in stdio's buffer, whereas the capture reads what reached the
  // redirected output.
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  // The window holds no controls, so there is no focus widget and the line reports 0.
  EXPECT_EQ(out, "gtk_window_get_focus = 0\n");
  EXPECT_TRUE(w.IsVisible());
  w.Free();
}

// ---- Cursors -----------------------------------------------------------------------------

int32_t ShownCursor(GtkWidget* widget) {
  // Reads the cursor set on the widget's GDK window, so the widget must be realised. -100 stands
  // for no cursor at all and lies below the types GDK defines.
  GdkCursor* cursor = gdk_window_get_cursor(widget->window);
  return cursor != nullptr ? static_cast<int32_t>(gdk_cursor_get_cursor_type(cursor)) : -100;
}

TEST_F(WindowTest, CursorHidesNestAndShowTheRememberedCursor) {
  xWindow w;
  w.Open(Str255("Cursor"));
  gui::PumpEvents();
  w.XInitCursor();
  EXPECT_EQ(ShownCursor(w.fxWindowRef), rMBArrowCursor);
  w.XSetCursor(rMBCrossCursor);
  EXPECT_EQ(ShownCursor(w.fxWindowRef), rMBCrossCursor);

  w.XShowCursor();  // on a visible cursor: nothing
  // Level 0 means visible and each hide lowers it by one. A show must not raise it above 0, or the
  // next hide would have no effect.
  EXPECT_EQ(w.fxCursor.fwCursorLevel, 0);
  EXPECT_EQ(ShownCursor(w.fxWindowRef), rMBCrossCursor);

  w.XHideCursor();
  w.XHideCursor();
  EXPECT_EQ(ShownCursor(w.fxWindowRef), kMBBlankCursor);
  w.XShowCursor();
  // Two hides lead to -2 and one show to -1, still below 0, so the blank cursor stays.
  EXPECT_EQ(w.fxCursor.fwCursorLevel, -1);
  EXPECT_EQ(ShownCursor(w.fxWindowRef), kMBBlankCursor) << "one show after two hides must keep it hidden";
  w.XShowCursor();
  // Back at level 0, the cross chosen before the hides returns: hiding does not forget the cursor.
  EXPECT_EQ(ShownCursor(w.fxWindowRef), rMBCrossCursor);

  // Set while hidden: takes effect when shown again.
  w.XHideCursor();
  w.XSpinCursor();
  // The new cursor is only remembered for now. Changing it must not undo the hide.
  EXPECT_EQ(ShownCursor(w.fxWindowRef), kMBBlankCursor);
  w.XShowCursor();
  EXPECT_EQ(ShownCursor(w.fxWindowRef), rMBWatchCursor);
  EXPECT_EQ(w.fxCursor.fwVisibleCursorID, 0);
  w.Free();
}

}  // namespace
