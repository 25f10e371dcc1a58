// Bursts of taps in the graphics pane, given by the X server's XTEST
// extension as a hand on the mouse gives them, during a wait for a point, a
// spin and a running drawing, and after the command they ended: the first
// tap ends the command, the later presses of its burst (in the same window,
// within the display's double-click time and distance of the press before)
// go with it, taps of their own after the command do what a click does when
// the program is still, and then one tap on a menu title opens its menu at
// once, as it does when no burst came before it.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/CommandDispatch.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointerInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

#include "PictureKeeper.h"

namespace {

// The Category menu's title in the menu bar.
GtkWidget* CategoryTitle() {
  GtkWidget* item = gui::MenuItemWidget(kCmdCategorySurfaces);
  if (item == nullptr || !GTK_IS_MENU(gtk_widget_get_parent(item))) return nullptr;
  return gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(item)));
}

// A tap: button 1 pressed and let go at (x, y) of the window.
void Tap(GdkWindow* window, int x, int y) {
  gui::PointerTo(window, x, y);
  gui::HoldButton(true);
  gui::HoldButton(false);
}

// The place of the taps in the pane.
constexpr int kTapH = 300, kTapV = 200;

// Counts the presses of button 1 on the pane that the main loop hands to the
// pane and that the pane passes over as a command's (its handler lets them
// go on to the next one, connected here).
class PassedOverPresses {
 public:
  PassedOverPresses() {
    gdk_window_get_user_data(GDK_WINDOW(gui::GraphicsWindowDrawable()), &area_);
    if (area_ != nullptr) handler_ = g_signal_connect(area_, "button-press-event", G_CALLBACK(&Note), &count_);
  }
  ~PassedOverPresses() {
    if (area_ != nullptr) g_signal_handler_disconnect(area_, handler_);
  }
  PassedOverPresses(const PassedOverPresses&) = delete;
  PassedOverPresses& operator=(const PassedOverPresses&) = delete;
  int Count() const { return count_; }

 private:
  static gboolean Note(GtkWidget*, GdkEventButton* event, gpointer count) {
    if (event->type == GDK_BUTTON_PRESS && event->button == 1) ++*static_cast<int*>(count);
    return FALSE;
  }
  gpointer area_ = nullptr;
  unsigned long handler_ = 0;
  int count_ = 0;
};

// How the taps of a burst lie: all in one place at once (one burst), each
// beyond the double-click distance of the one before (each a click of its
// own), or in one place, each beyond the double-click time of the one before.
enum class Spread { None, InPlace, InTime };

// The display's double-click time for the rows: long for the taps in one
// place, so that a slow machine keeps them one burst; short for the taps
// spread in time, which wait a little longer between them.
constexpr guint kLongDoubleClickTime = 20000;
constexpr guint kShortDoubleClickTime = 30;
constexpr useconds_t kBeyondShortTime = 45000;

class TapBursts : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
    keeper_ = std::make_unique<PictureKeeper>();
    GdkDisplay* display = gdk_display_get_default();
    doubleClickTime_ = display->double_click_time;
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      gdk_display_set_double_click_time(gdk_display_get_default(), doubleClickTime_);
      gui::DropQueuedInput();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }

  // n taps at the pane's tap place, laid out by spread (the k-th of the row).
  // After a command the main loop handles each tap as it comes, as it does
  // with the program still.
  static void Taps(Spread spread, int first, int n, bool handled) {
    GdkWindow* pane = GDK_WINDOW(gui::GraphicsWindowDrawable());
    for (int k = first; k < first + n; ++k) {
      if (spread == Spread::InTime) usleep(kBeyondShortTime);
      Tap(pane, kTapH + (spread == Spread::InPlace ? 12 * k : 0), kTapV);
      if (handled) gui::PumpEvents();
    }
  }

  // Taps the Category title once, with the program still, and turns the main
  // loop until its menu is open (at most 100 turns): the presses of a button
  // or a key the main loop handled until it opened (a tap's own press, 1, when
  // the tap opens it), or -1 when it did not open. The menu is closed again.
  static int PressesUntilTheMenuOpens() {
    GtkWidget* title = CategoryTitle();
    EXPECT_NE(title, nullptr);
    if (title == nullptr) return -1;
    GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
    gui::PumpEvents();
    gPresses = 0;
    gdk_event_handler_set(&CountingHandler, nullptr, nullptr);
    Tap(GTK_MENU_ITEM(title)->event_window, 5, 5);
    for (int turns = 0; !GTK_WIDGET_VISIBLE(menu) && turns < 100; ++turns) {
      gdk_display_sync(gdk_display_get_default());
      gtk_main_iteration_do(FALSE);
    }
    gdk_event_handler_set(&MainLoopHandler, nullptr, nullptr);
    const bool open = GTK_WIDGET_VISIBLE(menu);
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
    gui::PumpEvents();
    return open ? gPresses : -1;
  }


 private:
  // The presses the main loop handles while CountingHandler is its handler.
  static inline int gPresses = 0;
  static void CountingHandler(GdkEvent* event, gpointer) {
    if (event->type == GDK_BUTTON_PRESS || event->type == GDK_KEY_PRESS) ++gPresses;
    gtk_main_do_event(event);
  }
  // The main loop's own handler, as GTK+ sets it.
  static void MainLoopHandler(GdkEvent* event, gpointer) { gtk_main_do_event(event); }
  std::unique_ptr<PictureKeeper> keeper_;
  guint doubleClickTime_ = 0;
};

struct Context {
  const char* what;
  std::function<void()> prepare;  // brings the program to the command's start
  std::function<void()> run;      // runs the command as a menu command runs
};

TEST_F(TapBursts, AfterABurstTheFirstTapOnAMenuTitleOpensItsMenu) {
  const Context contexts[] = {
      {"the Mandelbrot recentre wait",
       [] {
         Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
         // Delete makes the first drawing of the set quick.
         ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
         gdk_display_sync(gdk_display_get_default());
         RereadPolledInput();
         Choose(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
       },
       [] { Choose(kCmdActionRecenterScreenAtMousePoint, "Recenter Screen at Mouse Point"); }},
      {"a spin",
       [] {
         Choose(kCmdCategorySurfaces, "Surfaces");
         Choose(Torus, "Torus");
       },
       [] {
         // No menu item carries the spin: it goes straight to the dispatcher.
         XCommandBegins();
         DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
         XCommandEnds();
         gui::PumpEvents();
       }},
      {"the Feigenbaum tree's drawing",
       [] { Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos"); },
       [] { Choose(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree"); }}};
  const struct {
    Spread spread;
    const char* what;
  } spreads[] = {{Spread::None, "in one place"},
                 {Spread::InPlace, "each beyond the double-click distance"},
                 {Spread::InTime, "each beyond the double-click time"}};
  ASSERT_EQ(PressesUntilTheMenuOpens(), 1) << "a tap on the Category title did not open its menu";
  GdkDisplay* display = gdk_display_get_default();
  for (const Context& c : contexts) {
    for (const auto& s : spreads) {
      SCOPED_TRACE(std::string(c.what) + ", taps " + s.what);
      c.prepare();
      gui::PumpEvents();
      gui::DropQueuedInput();
      gdk_display_set_double_click_time(display,
                                        s.spread == Spread::InTime ? kShortDoubleClickTime : kLongDoubleClickTime);
      gui::PointerTo(GDK_WINDOW(gui::GraphicsWindowDrawable()), kTapH, kTapV);
      {
        // Ten taps as the command starts waiting, spinning or drawing; the
        // first ends it.
        const gui::InputScript script({nullptr, [&s] { Taps(s.spread, 0, 10, false); }}, 20000);
        c.run();
        ASSERT_GE(gui::InputScript::Ran(), 2u) << "the command ended before the taps";
      }
      // Three more once the command has ended.
      const PassedOverPresses passedOver;
      Taps(s.spread, 10, 3, true);
      EXPECT_EQ(passedOver.Count(), s.spread == Spread::None ? 3 : 0)
          << (s.spread == Spread::None ? "a later press of the burst was taken as a click of its own"
                                       : "a tap of its own after the command was passed over");
      EXPECT_EQ(PressesUntilTheMenuOpens(), 1) << "the first tap on the Category title did not open its menu";
    }
  }
}

// Presses given within one millisecond (XTEST's, as fast as the server takes
// them) carry one server time. A command ended in the millisecond of its last
// press: a press of that time still queued then is the command's, a press of
// that time given after it is a click of its own. Presses sent here all carry
// the server's time at the start.
TEST_F(TapBursts, APressOfTheCommandsLastMillisecondIsItsOnlyWhenQueuedDuringIt) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  gui::PumpEvents();
  gui::DropQueuedInput();
  _GdkDrawable* pane = gui::GraphicsWindowDrawable();
  const unsigned now = ServerTimeForTesting(pane);
  const auto press = [pane, now](int h) {
    ASSERT_TRUE(SendButtonAtForTesting(pane, true, 1, 0, h, kTapV, now));
    ASSERT_TRUE(SendButtonAtForTesting(pane, false, 1, GDK_BUTTON1_MASK, h, kTapV, now));
  };
  XCommandBegins();
  press(kTapH);
  ASSERT_TRUE(EventQueueTakeButtonPress()) << "the command's click was not queued";
  press(kTapH + 40);
  XCommandEnds();
  {
    const PassedOverPresses passedOver;
    gui::PumpEvents();
    EXPECT_EQ(passedOver.Count(), 1) << "a press queued during the command was taken as a click of its own";
  }
  for (const int h : {kTapH + 80, kTapH + 120}) {
    SCOPED_TRACE("a click after the command at " + std::to_string(h));
    const PassedOverPresses passedOver;
    press(h);
    gui::PumpEvents();
    EXPECT_EQ(passedOver.Count(), 0) << "a click after the command, in its last millisecond, was passed over";
  }
}

}  // namespace
