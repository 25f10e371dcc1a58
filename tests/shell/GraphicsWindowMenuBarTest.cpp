// The graphics window with its menu bar, as a person sees it on the screen:
// the panes lie below the bar (nothing drawn is hidden under it), the content
// keeps the size the program asks for, and a resize by the user lays the
// panes and buffers out anew and draws the picture again.
#include <gtest/gtest.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"

namespace {

class GraphicsWindowMenuBar : public ProgramTest {
 protected:
  static GtkWidget* Toplevel() { return XGraphicsWindow->fxWindowRef; }
  // Where the port's (0, 0) lies on the screen.
  static void PortOrigin(int& x, int& y) {
    gdk_window_get_origin(GDK_WINDOW(gui::GraphicsWindowDrawable()), &x, &y);
  }
  // The screen as a person sees it, at (x, y) of the screen.
  static gui::Colour ScreenAt(int x, int y) {
    return gui::ColourAt(GDK_DRAWABLE(gdk_get_default_root_window()), x, y);
  }
  static GtkWidget* MenuBar() {
    GtkWidget* box = gtk_bin_get_child(GTK_BIN(Toplevel()));
    if (box == nullptr || !GTK_IS_CONTAINER(box)) return nullptr;
    GtkWidget* bar = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(box));
    for (GList* l = children; l != nullptr; l = l->next)
      if (GTK_IS_MENU_BAR(l->data)) bar = GTK_WIDGET(l->data);
    g_list_free(children);
    return bar;
  }
};

TEST_F(GraphicsWindowMenuBar, TheGraphicsPaneStartsBelowTheMenuBar) {
  GtkWidget* bar = MenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->window, nullptr);
  int barX = 0, barY = 0;
  gdk_window_get_origin(bar->window, &barX, &barY);
  const int barBottom = barY + bar->allocation.y + bar->allocation.height;
  int ox = 0, oy = 0;
  PortOrigin(ox, oy);
  EXPECT_GE(oy, barBottom) << "the pane's top row lies below the bar";

  // A red band over the pane's top rows shows on the screen at the pane's
  // own coordinates, beside the bar, not under it.
  SetGWorldOnScreenWorld();
  XGraphicsWindow->DrawInGraphicsPaneOnly();
  RGBColor red{65535, 0, 0};
  XGraphicsWindow->XSetForeColor(red);
  XGraphicsWindow->XSetPenSize(1, 1);
  Rect band;
  XSetRect(band, 0, 0, static_cast<int16_t>(ScreenWidth), 6);
  XGraphicsWindow->XPaintRect(band);
  gui::PumpEvents();
  for (int x : {2, ScreenWidth / 2, ScreenWidth - 3})
    for (int y : {0, 5}) EXPECT_EQ(ScreenAt(ox + x, oy + y), 0xFF0000u) << x << "," << y;
  EXPECT_NE(ScreenAt(ox + ScreenWidth / 2, oy - 2), 0xFF0000u) << "the bar is left alone";
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  XGraphicsWindow->EraseGraphicsPane();
}

TEST_F(GraphicsWindowMenuBar, TheContentIsTheSizeAskedForAndTheToolbarIsAtItsBottom) {
  int w = 0, h = 0;
  gui::DrawableSize(gui::GraphicsWindowDrawable(), w, h);
  EXPECT_EQ(w, ScreenWidth);
  EXPECT_EQ(h, ScreenHeight + 20);
  Rect bounds;
  XGraphicsWindow->XGetPortBounds(bounds);
  EXPECT_EQ(bounds.Bottom - bounds.Top, ScreenHeight + 20);
  // The toolbar's white strip lies in the last 20 rows and is visible.
  XGraphicsWindow->CreateToolbarPseudoButtons();
  gui::PumpEvents();
  int ox = 0, oy = 0;
  PortOrigin(ox, oy);
  EXPECT_EQ(ScreenAt(ox + ScreenWidth / 2, oy + ScreenHeight + 10), gui::kWhite);
}

TEST_F(GraphicsWindowMenuBar, AnExposedToolbarIsDrawnAgainAndThePortKeepsItsSettings) {
  XGraphicsWindow->CreateToolbarPseudoButtons();
  gui::PumpEvents();
  GdkWindow* area = GDK_WINDOW(gui::GraphicsWindowDrawable());
  // Something covered the toolbar and left red behind.
  GdkGC* gc = gdk_gc_new(area);
  GdkColor red{0, 65535, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &red);
  gdk_draw_rectangle(area, gc, TRUE, 0, ScreenHeight, ScreenWidth, 20);
  g_object_unref(gc);
  ASSERT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth / 2, ScreenHeight + 10), 0xFF0000u);
  // A command is between drawing steps with its own pen colour and clip.
  RGBColor green{0, 65535, 0};
  XGraphicsWindow->XSetForeColor(green);
  Rect small;
  XSetRect(small, 10, 10, 50, 50);
  XGraphicsWindow->XClipRect(small);
  gui::CoverAndUncover(area, 0, ScreenHeight, ScreenWidth, 20);
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), ScreenWidth / 2, ScreenHeight + 10), gui::kWhite);
  RGBColor fore{};
  XGraphicsWindow->XGetForeColor(fore);
  EXPECT_EQ(fore.Green, 65535);
  EXPECT_EQ(fore.Red, 0);
  // The clip is still the small square: painting the pane marks only it.
  Rect pane = GraphicsScreen;
  XGraphicsWindow->XPaintRect(pane);
  gui::PumpEvents();
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 30, 30), 0x00FF00u);
  EXPECT_NE(gui::ColourAt(gui::GraphicsWindowDrawable(), 100, 100), 0x00FF00u);
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  XGraphicsWindow->DrawInGraphicsPaneOnly();
  XGraphicsWindow->EraseGraphicsPane();
}

TEST_F(GraphicsWindowMenuBar, AUserResizeLaysOutPanesAndBuffersForTheNewSize) {
  const int oldWidth = ScreenWidth, oldHeight = ScreenHeight;
  int barHeight = Toplevel()->allocation.height - (oldHeight + 20);
  ASSERT_GT(barHeight, 0);
  // The user drags the window larger: the window manager gives the top-level
  // window its new size.
  const int newWidth = oldWidth + 64, newHeight = oldHeight + 40;
  gtk_window_resize(GTK_WINDOW(Toplevel()), newWidth, newHeight + 20 + barHeight);
  for (int i = 0; i < 20 && ScreenWidth != newWidth; ++i) {
    gui::PumpEvents();
    g_usleep(20000);
  }
  EXPECT_EQ(ScreenWidth, newWidth);
  EXPECT_EQ(ScreenHeight, newHeight);
  EXPECT_EQ(GraphicsScreen.Right, newWidth);
  EXPECT_EQ(GraphicsScreen.Bottom, newHeight);
  EXPECT_EQ(ToolbarPane.Top, newHeight);
  int w = 0, h = 0;
  gui::DrawableSize(gui::UpdateBufferDrawable(), w, h);
  EXPECT_EQ(w, newWidth) << "the update buffer was rebuilt";
  EXPECT_EQ(h, newHeight);
  gui::DrawableSize(gui::GraphicsWindowDrawable(), w, h);
  EXPECT_EQ(w, newWidth);
  EXPECT_EQ(h, newHeight + 20);
  // The toolbar was drawn at the new bottom.
  gui::PumpEvents();
  int ox = 0, oy = 0;
  PortOrigin(ox, oy);
  EXPECT_EQ(ScreenAt(ox + newWidth / 2, oy + newHeight + 10), gui::kWhite);
  // A size asked for by the program is kept and not taken for a user's.
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(oldWidth), static_cast<int16_t>(oldHeight + 20));
  for (int i = 0; i < 10; ++i) {
    gui::PumpEvents();
    g_usleep(20000);
  }
  EXPECT_EQ(ScreenWidth, oldWidth);
  EXPECT_EQ(ScreenHeight, oldHeight);
  gui::DrawableSize(gui::GraphicsWindowDrawable(), w, h);
  EXPECT_EQ(w, oldWidth);
  EXPECT_EQ(h, oldHeight + 20);
}

TEST_F(GraphicsWindowMenuBar, AResizeWithNothingDrawnKeepsThePaneInTheBackgroundColour) {
  const int oldWidth = ScreenWidth, oldHeight = ScreenHeight;
  const int barHeight = Toplevel()->allocation.height - (oldHeight + 20);
  const bool savedObject = AnObjectExists;
  const std::int32_t savedFrame = CurrentDisplayedFrame;
  struct Case {
    std::int16_t background;
    gui::Colour pixel;
  } cases[] = {{WhiteBackground, gui::kWhite}, {CustomBackground, 0x306090}};
  CustomBackgroundRGB = RGBColor{0x3030, 0x6060, 0x9090};
  int grow = 32;
  for (const Case& c : cases) {
    // A category was switched to: no object, the pane erased, nothing saved.
    TheBackground = c.background;
    AnObjectExists = false;
    CurrentDisplayedFrame = -2;
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGraphicsWindow);
    XGraphicsWindow->DrawInGraphicsPaneOnly();
    XGraphicsWindow->EraseGraphicsPane();
    // The user drags the window larger; then part of it is covered and shown again.
    const int newWidth = oldWidth + grow, newHeight = oldHeight + grow;
    grow += 32;
    gtk_window_resize(GTK_WINDOW(Toplevel()), newWidth, newHeight + 20 + barHeight);
    for (int i = 0; i < 20 && ScreenWidth != newWidth; ++i) {
      gui::PumpEvents();
      g_usleep(20000);
    }
    ASSERT_EQ(ScreenWidth, newWidth);
    const int offsetY = XGraphicsWindow->poGOffsY;
    gui::CoverAndUncover(GDK_WINDOW(gui::GraphicsWindowDrawable()), 0, offsetY, ScreenWidth, ScreenHeight);
    const gui::Snapshot pane = gui::Grab(gui::GraphicsWindowDrawable(), 0, offsetY, ScreenWidth, ScreenHeight - 12);
    EXPECT_EQ(pane.CountDifferent(c.pixel, {0, 0, pane.Width(), pane.Height()}), 0) << c.background;
    const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
    EXPECT_EQ(saved.CountDifferent(c.pixel, {0, 0, saved.Width(), saved.Height()}), 0) << c.background;
  }
  TheBackground = WhiteBackground;
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  AnObjectExists = savedObject;
  CurrentDisplayedFrame = savedFrame;
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(oldWidth), static_cast<int16_t>(oldHeight + 20));
  for (int i = 0; i < 10 && ScreenWidth != oldWidth; ++i) {
    gui::PumpEvents();
    g_usleep(20000);
  }
}

}  // namespace
