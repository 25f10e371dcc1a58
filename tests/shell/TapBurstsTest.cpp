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
#include <cstdint>
#include <ostream>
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
#include "support/VirtualTime.h"
#include "toolbox/Files.h"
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

// Keys and taps around a window of the program's that appears: Control-S's
// file chooser, or the box About This Object shows when its text cannot be
// opened (the desktop's opener fails here). The user types the key, taps the
// Category menu's title and, once the window shows, types Escape, all
// through the X server as a hand gives them (XTEST). However the tap falls,
// the window shows once, the Escape closes it, and then the tap opens the
// menu: a tap given as the window appears (after the key's command began,
// before the window maps) used to go to the window's grab and be lost.
// During a drawing, Control-O, Escape and the tap queued before the
// drawing's poll reads them, as a loaded machine delivers them: the Escape
// stops the drawing and then acts as typed, closing the box (it used to be
// taken as the stop alone, and the box stayed until a second Escape).
enum class TapMoment { WithTheKey, AsTheWindowAppears, WhileTheWindowShows };

struct AppearingWindowRow {
  const char* name;
  guint key;  // typed with Control: GDK_s (the chooser) or GDK_o (the box)
  TapMoment moment;
};

void PrintTo(const AppearingWindowRow& row, std::ostream* os) { *os << row.name; }

// The dialog of the program's (a file chooser, a message box) mapped now.
GtkWidget* ShownDialog() { return gui::MappedToplevelOfType(GTK_TYPE_DIALOG); }

// What the watch of the dialogs saw: the dialogs shown, whether one had to
// be closed by the watch itself (the user's Escape did not close it), and
// the tap it gave.
struct DialogWatch {
  int shown = 0;
  bool forcedClosed = false;
  bool tapped = false;
  GtkWidget* current = nullptr;
  int ticks = 0;
  TapMoment moment = TapMoment::WithTheKey;
  bool typeEscape = true;
};
DialogWatch gDialogs;

void TapTheCategoryTitle() {
  GtkWidget* title = CategoryTitle();
  if (title == nullptr) return;
  Tap(GTK_MENU_ITEM(title)->event_window, 5, 5);
  gDialogs.tapped = true;
}

// Runs every 20 ms in whatever main loop runs, the dialog's own included:
// moves the dialog off the bar and taps the title on its third turn when the
// row says so, types Escape on its fifth, and closes a dialog still there after 4 s itself.
gboolean WatchTheDialogs(gpointer) {
  GtkWidget* dialog = ShownDialog();
  if (dialog == nullptr) {
    gDialogs.current = nullptr;
    return TRUE;
  }
  if (dialog != gDialogs.current) {
    gDialogs.current = dialog;
    gDialogs.ticks = 0;
  }
  ++gDialogs.ticks;
  // The user moves the window off the menu bar, then taps the title.
  if (gDialogs.ticks == 1 && gDialogs.moment == TapMoment::WhileTheWindowShows)
    gtk_window_move(GTK_WINDOW(dialog), ScreenWidth / 2, ScreenHeight / 2);
  if (gDialogs.ticks == 3 && gDialogs.moment == TapMoment::WhileTheWindowShows && !gDialogs.tapped)
    TapTheCategoryTitle();
  if (gDialogs.ticks == 5 && gDialogs.typeEscape) {
    gui::KeyHeld(GDK_Escape, true);
    gui::KeyHeld(GDK_Escape, false);
  }
  if (gDialogs.ticks == 200) {
    gDialogs.forcedClosed = true;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  }
  return TRUE;
}

// Taps the title as a dialog is realised: its command has begun, and the
// window is not yet mapped.
gboolean TapAsADialogAppears(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = G_OBJECT(g_value_get_object(&values[0]));
  if (GTK_IS_DIALOG(object) && gDialogs.moment == TapMoment::AsTheWindowAppears && !gDialogs.tapped)
    TapTheCategoryTitle();
  return TRUE;
}

// Counts the dialogs mapped (a box an Escape closes at once shows too).
gboolean CountADialogShown(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  if (GTK_IS_DIALOG(g_value_get_object(&values[0]))) ++gDialogs.shown;
  return TRUE;
}

class TapsAroundAWindowThatAppears : public TapBursts {
 protected:
  void SetUp() override {
    TapBursts::SetUp();
    if (IsSkipped()) return;
    gDialogs = DialogWatch{};
    // The real chooser and box; the desktop's opener fails, so that About
    // This Object tells its text is not written in a box.
    SetTellUserSink(nullptr);
    SetFileChooserProc(nullptr);
    SetDesktopOpenerProc([](const std::string&) -> std::int32_t { return -43; });
    watch_ = g_timeout_add(20, &WatchTheDialogs, nullptr);
    realize_ = g_signal_lookup("realize", GTK_TYPE_WIDGET);
    hook_ = g_signal_add_emission_hook(realize_, 0, &TapAsADialogAppears, nullptr, nullptr);
    map_ = g_signal_lookup("map", GTK_TYPE_WIDGET);
    mapHook_ = g_signal_add_emission_hook(map_, 0, &CountADialogShown, nullptr, nullptr);
  }
  void TearDown() override {
    if (hook_ != 0) g_signal_remove_emission_hook(realize_, hook_);
    if (mapHook_ != 0) g_signal_remove_emission_hook(map_, mapHook_);
    if (watch_ != 0) g_source_remove(watch_);
    if (GtkWidget* title = CategoryTitle()) {
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
      gui::PumpEvents();
    }
    SetDesktopOpenerProc(nullptr);
    TapBursts::TearDown();
  }
  // The dialog shown once and closed by the user's Escape, then the
  // Category menu open.
  static void ExpectTheWindowClosedThenTheMenu() {
    GtkWidget* title = CategoryTitle();
    ASSERT_NE(title, nullptr);
    GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
    for (int turns = 0; turns < 50 && !GTK_WIDGET_VISIBLE(menu); ++turns) {
      gui::PumpEvents();
      g_usleep(5000);
    }
    EXPECT_TRUE(gDialogs.tapped) << "the tap was not given";
    EXPECT_EQ(gDialogs.shown, 1) << "the window did not show once";
    EXPECT_FALSE(gDialogs.forcedClosed) << "the Escape did not close the window";
    EXPECT_EQ(ShownDialog(), nullptr) << "the window stayed";
    EXPECT_TRUE(GTK_WIDGET_VISIBLE(menu)) << "the tap did not open the Category menu after the window closed";
  }

 private:
  guint watch_ = 0, realize_ = 0, map_ = 0;
  gulong hook_ = 0, mapHook_ = 0;
};

class TapsAroundAWindowThatAppearsRows : public TapsAroundAWindowThatAppears,
                                          public ::testing::WithParamInterface<AppearingWindowRow> {};

TEST_P(TapsAroundAWindowThatAppearsRows, WithNothingDrawingTheWindowClosesThenTheMenuOpens) {
  const AppearingWindowRow& row = GetParam();
  gDialogs.moment = row.moment;
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  gui::PumpEvents();
  gui::DropQueuedInput();
  GtkWidget* title = CategoryTitle();
  ASSERT_NE(title, nullptr);
  gui::PointerTo(GTK_MENU_ITEM(title)->event_window, 5, 5);
  gui::KeyHeld(GDK_Control_L, true);
  gui::KeyHeld(row.key, true);
  gui::KeyHeld(row.key, false);
  gui::KeyHeld(GDK_Control_L, false);
  if (row.moment == TapMoment::WithTheKey) TapTheCategoryTitle();
  // The main loop takes the key; the window's own loop runs the watch.
  for (int turns = 0; turns < 100 && (gDialogs.shown == 0 || ShownDialog() != nullptr); ++turns) {
    gui::PumpEvents();
    g_usleep(10000);
  }
  ExpectTheWindowClosedThenTheMenu();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TapsAroundAWindowThatAppearsRows,
    ::testing::Values(AppearingWindowRow{"ChooserTapWithTheKey", GDK_s, TapMoment::WithTheKey},
                      AppearingWindowRow{"ChooserTapAsItAppears", GDK_s, TapMoment::AsTheWindowAppears},
                      AppearingWindowRow{"ChooserTapWhileItShows", GDK_s, TapMoment::WhileTheWindowShows},
                      AppearingWindowRow{"BoxTapAsItAppears", GDK_o, TapMoment::AsTheWindowAppears},
                      AppearingWindowRow{"BoxTapWhileItShows", GDK_o, TapMoment::WhileTheWindowShows}),
    [](const ::testing::TestParamInfo<AppearingWindowRow>& info) { return std::string(info.param.name); });

// The drawings of the rows: the category item and the object, chosen by
// their labels.
struct QueuedBeforeThePollRow {
  const char* name;
  std::int32_t category;
  std::int32_t object;
  guint key;  // typed with Control before the Escape and the tap
};

void PrintTo(const QueuedBeforeThePollRow& row, std::ostream* os) { *os << row.name; }

// The polls of the drawing, counted; the button reads as held from the
// 4000th on, so that a drawing the keys do not stop ends on the count.
long gDrawingPolls = 0;
std::uint32_t CountedPolls() {
  ++gDrawingPolls;
  return gDrawingPolls >= 4000 ? kMBButtonModifier : 0;
}
std::uint64_t gSteppedNow = 0;
std::uint64_t SteppedPollClock() { return gSteppedNow += kInputPollInterval; }

class KeysQueuedBeforeTheDrawingsPoll : public TapsAroundAWindowThatAppears,
                                        public ::testing::WithParamInterface<QueuedBeforeThePollRow> {};

TEST_P(KeysQueuedBeforeTheDrawingsPoll, TheEscapeStopsTheDrawingThenClosesTheWindowThenTheTapOpensTheMenu) {
  const QueuedBeforeThePollRow& row = GetParam();
  // The keys are all queued already: nothing is typed into the window.
  gDialogs.typeEscape = false;
  Choose(kCmdCategorySurfaces, "Surfaces");
  gui::QueueEscape();
  GtkWidget* categoryItem = gui::MenuItemWidget(row.category);
  ASSERT_NE(categoryItem, nullptr);
  gtk_menu_item_activate(GTK_MENU_ITEM(categoryItem));
  gui::PumpEvents();
  gui::DropQueuedInput();
  GtkWidget* title = CategoryTitle();
  ASSERT_NE(title, nullptr);
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  // Control and the key, Escape, then the tap on the title, pressed and let
  // go in turn, all queued before the drawing begins.
  ASSERT_TRUE(SendKeyForTesting(pane, true, GDK_Control_L, 0));
  ASSERT_TRUE(SendKeyForTesting(pane, true, row.key, GDK_CONTROL_MASK));
  ASSERT_TRUE(SendKeyForTesting(pane, false, row.key, GDK_CONTROL_MASK));
  ASSERT_TRUE(SendKeyForTesting(pane, false, GDK_Control_L, GDK_CONTROL_MASK));
  ASSERT_TRUE(SendKeyForTesting(pane, true, GDK_Escape, 0));
  ASSERT_TRUE(SendKeyForTesting(pane, false, GDK_Escape, 0));
  GdkDrawable* bar = GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window);
  ASSERT_TRUE(SendButtonForTesting(bar, true, 1, 0));
  ASSERT_TRUE(SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK));
  gdk_display_sync(gdk_display_get_default());
  gDialogs.tapped = true;
  GtkWidget* item = gui::MenuItemWidget(row.object);
  ASSERT_NE(item, nullptr);
  {
    gui::VirtualTime time(1000);
    gDrawingPolls = 0;
    SetPollClockForTesting(&SteppedPollClock);
    SetModifierSourceForTesting(&CountedPolls);
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
  }
  EXPECT_GT(gDrawingPolls, 0) << "no poll of the drawing was counted";
  EXPECT_LT(gDrawingPolls, 1000) << "the Escape did not stop the drawing";
  ExpectTheWindowClosedThenTheMenu();
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, KeysQueuedBeforeTheDrawingsPoll,
    ::testing::Values(
        QueuedBeforeThePollRow{"SineGordonBreatherBox", kCmdCategoryWaves, SineGordonBreather, GDK_o},
        QueuedBeforeThePollRow{"SineGordonBreatherChooser", kCmdCategoryWaves, SineGordonBreather, GDK_s},
        QueuedBeforeThePollRow{"JuliaSetBox", kCmdCategoryFractalsAndChaos, kCmdFractalsJuliaSetOfZ2_C, GDK_o},
        QueuedBeforeThePollRow{"FermiPastaUlamBox", kCmdODELatticeModels, FermiPastaUlamLatticeType, GDK_o},
        QueuedBeforeThePollRow{"ToroidalBox", kCmdODE3D_2ndOrder, ToroidalMagneticField, GDK_o}),
    [](const ::testing::TestParamInfo<QueuedBeforeThePollRow>& info) { return std::string(info.param.name); });

}  // namespace
