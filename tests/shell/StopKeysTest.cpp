// Escape, Control-period and a quick click end every command that runs until
// the user stops it, whatever keys were pressed before them: one command or
// two of each kind (a wave, a lattice, an orbit that runs on, a morph, a
// film's playback, a fractal's construction, a ray trace), chosen through the real menus. Before the stop
// come a key the running drawing acts on and one it ignores, all queued on
// the graphics window through the X server as a user's typing arrives, the
// click as a press and a release that both come between two polls. The
// program's clock is virtual; the mouse button reads as held after many
// polls, so a stop that is missed fails on the count of polls instead of
// holding the test. A tap on the toolbar's Pause field before a click hides
// it from none of them. A stop key stops the command and then acts as typed:
// the main loop sees it once. After the stop the program answers a menu
// command.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/AnimateMenu.h"
#include "shell/ODEControls.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointerInput.h"
#include "support/StopKeys.h"
#include "support/PointWaitInput.h"
#include "support/ObjectChoiceFixture.h"
#include "support/ObjectChoiceRoutes.h"
#include "support/ObjectMenuCategories.h"
#include "support/SweepMode.h"
#include "support/VirtualTime.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

#include "PictureKeeper.h"
#include "support/SettingsRoundTrip.h"

// Last: X11's macros (None, Bool, ...) would stand for names of the program.
#include <gdk/gdkx.h>

namespace {

// A stopped command ends within this many polls of the input state (a few
// hundred at most); the Julia set's construction, left alone, takes about
// twice as many to end by itself.
constexpr long kStoppedWithin = 1000;
// Polls of the input state; from kFallbackPolls on the button goes down and
// up every 100 polls, clicks that every one of these commands takes as its
// end (and lets go of, for the commands that wait for the release).
constexpr long kFallbackPolls = 4000;
long gPolls = 0;
std::uint32_t CountedModifiers() {
  ++gPolls;
  return gPolls >= kFallbackPolls && (gPolls / 100) % 2 == 0 ? kMBButtonModifier : 0;
}
// The polls read the input anew every time they are asked.
std::uint64_t gPollNow = 0;
std::uint64_t SteppingPollClock() { return gPollNow += kInputPollInterval; }

// The polls from now on: read anew at each step of the stepping clock (each
// step is a whole poll interval, so no reading taken before is young enough
// to be kept), the button as `buttonSource` reports it, counted from 0.
void StartSteppedPolls(MBModifierSource buttonSource) {
  SetPollClockForTesting(&SteppingPollClock);
  SetModifierSourceForTesting(buttonSource);
  gPolls = 0;
}

// The stopped command read the input, every reading counted (a count of
// none would pass any bound), and ended within `within` readings.
void ExpectEndedWithin(long within, const char* failure) {
  EXPECT_GT(gPolls, 0) << "no reading of the input was counted";
  EXPECT_LT(gPolls, within) << failure;
}

// Chooses the orbit's item (by its label) with the input queued before it
// read anew at each poll of the program's stepping clock: the queued tap on
// a menu title must stop the orbit within kStoppedWithin polls.
void ChooseTheOrbitTheQueuedTapStops(std::int32_t itemId, const char* label) {
  {
    gui::VirtualTime time(1000);
    StartSteppedPolls(&CountedModifiers);
    GtkWidget* item = gui::MenuItemWidget(itemId);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(gui::MenuItemLabel(item), label);
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
  }
  ExpectEndedWithin(kStoppedWithin, "the tap did not stop the orbit");
}

struct Stop {
  const char* what;
  guint keyval;  // 0: a click shorter than one poll
  unsigned state;
  bool onMenuBar = false;  // the click on the Category menu's title
  bool pauseTapFirst = false;  // a tap on the toolbar's Pause field before the click
};
// Shift with "." gives the key ">" (the state says Shift); the keypad's
// decimal point comes with Shift from the keypad's second level.
constexpr Stop kStops[] = {{"Escape", GDK_Escape, 0},
                           {"Control-period", GDK_period, GDK_CONTROL_MASK},
                           {"Shift-period", GDK_period, GDK_SHIFT_MASK},
                           {"Control and the keypad's decimal point", GDK_KP_Decimal, GDK_CONTROL_MASK},
                           {"a quick click", 0, 0},
                           {"a quick click on the menu bar", 0, 0, true},
                           {"a tap on Pause, then a quick click", 0, 0, false, true},
                           {"a tap on Pause, then a quick click on the menu bar", 0, 0, true, true}};

// Counts the key presses, but of two keys, that the main loop hands to the
// graphics window while it lives.
class KeyPresses {
 public:
  KeyPresses(GdkDrawable* pane, guint notThis, guint norThis) : notThis_(notThis), norThis_(norThis) {
    gpointer data = nullptr;
    gdk_window_get_user_data(gdk_window_get_toplevel(GDK_WINDOW(pane)), &data);
    window_ = data;
    if (window_ != nullptr) handler_ = g_signal_connect(window_, "key-press-event", G_CALLBACK(&Count), this);
  }
  ~KeyPresses() {
    if (window_ != nullptr) g_signal_handler_disconnect(window_, handler_);
  }
  KeyPresses(const KeyPresses&) = delete;
  KeyPresses& operator=(const KeyPresses&) = delete;
  int Counted() const { return count_; }

 private:
  static gboolean Count(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto* me = static_cast<KeyPresses*>(self);
    if (event->keyval != me->notThis_ && event->keyval != me->norThis_) ++me->count_;
    return FALSE;
  }
  guint notThis_, norThis_;
  gpointer window_ = nullptr;
  unsigned long handler_ = 0;
  int count_ = 0;
};

// The Category menu's title in the menu bar.
GtkWidget* CategoryTitle() {
  GtkWidget* item = gui::MenuItemWidget(kCmdCategorySurfaces);
  if (item == nullptr || !GTK_IS_MENU(gtk_widget_get_parent(item))) return nullptr;
  return gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(item)));
}

struct Command {
  const char* name;
  // Brings the program to the state the command starts from.
  std::function<void()> prepare;
  // Chooses the command.
  std::function<void()> run;
  guint actedKey;    // a key the running command acts on
  guint ignoredKey;  // a key it does nothing with
  // Checks, when given, what the stopped command left on the screen.
  std::function<void()> stopped = nullptr;
  // The stops tried (indices into kStops), when not all of them: for a
  // command whose every run is slow.
  std::vector<std::size_t> onlyStops = {};
  // The polls within which the stopped command has ended.
  long stoppedWithin = kStoppedWithin;
};

class StopKeys : public MenuChoiceTest {
 protected:
  // Chooses a category whose item's label is not a plain text here.
  static void ChooseByItsLabel(std::int32_t cmdID) {
    GtkWidget* item = gui::MenuItemWidget(cmdID);
    ASSERT_NE(item, nullptr);
    Choose(cmdID, gui::MenuItemLabel(item));
  }
  // The category entered from the surfaces, its first object (which may
  // run long) ended by an Escape and nothing left queued.
  static void EnterTheCategoryFromTheSurfaces(std::int32_t category) {
    Choose(kCmdCategorySurfaces, "Surfaces");
    gui::QueueEscape();
    ChooseByItsLabel(category);
    gui::PumpEvents();
    gui::DropQueuedInput();
  }
  // The solid body chosen with a stop queued: its polhodes, which blink until
  // stopped, drawn whole in their first view.
  static void ChooseTheSolidBodyAtRest() {
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    {
      gui::VirtualTime time(1000);
      ChooseByItsLabel(SolidBody);
    }
    gui::DropQueuedInput();
  }
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
  }
  // A pane smaller than the start-up's, for the objects drawn whole after
  // every stop (the surfaces, the tubes, the cube fill): their shading and
  // every picture read back cost by the pixel. (The next test's set-up gives
  // the start-up's size back.)
  static void UseASmallerPane(int width = kSmallPaneWidth, int height = kSmallPaneHeight) {
    XGraphicsWindow->SetWindowSize(width, height + 20);
    gui::PumpEvents();
    ASSERT_EQ(ScreenWidth, width);
    ASSERT_EQ(ScreenHeight, height);
  }
  // The picture a stopped command left, read from the update buffer (which the
  // window shows and no menu a click on the bar opened covers), against the
  // object drawn again at rest on the program's own clock, which passes its
  // pauses at once: the same, and not empty.
  static void ExpectTheWholePictureAtRest() {
    const gui::Snapshot left = BufferPane();
    {
      gui::VirtualTime time(1000);
      DrawSelectedObject();
    }
    const gui::Snapshot atRest = BufferPane();
    EXPECT_GT(atRest.DistinctColours(), 1) << "nothing drawn at rest";
    EXPECT_EQ(CountDiffering(left, atRest), 0) << "not the whole picture at rest";
  }
  // Large enough for the throw's path, which lies above the toolbar.
  static constexpr int kSmallPaneWidth = 512, kSmallPaneHeight = 320;
  // The table of every long command after every Action item: a quarter of
  // the pixels above. Its pictures are compared whole against whole, and a
  // stop that leaves a drawing cut short leaves whole regions of it undrawn
  // (or drawn from another state) at this size as at any; the shading of its
  // many surfaces, drawn several times for each command, costs by the pixel.
  static constexpr int kTablePaneWidth = 256, kTablePaneHeight = 160;
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    if (XGraphicsWindow != nullptr) gui::DropQueuedInput();
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }

  // Queues the two keys and the stop on the pane, runs the command and
  // checks that the stop ended it long before the fallback, then that a
  // menu command is answered.
  void StopsEveryWay(const Command& c) {
    GdkDrawable* pane = gui::GraphicsWindowDrawable();
    for (std::size_t k = 0; k < std::size(kStops); ++k) {
      if (!c.onlyStops.empty() && std::find(c.onlyStops.begin(), c.onlyStops.end(), k) == c.onlyStops.end()) continue;
      const Stop& s = kStops[k];
      SCOPED_TRACE(std::string(c.name) + ", " + s.what);
      c.prepare();
      gui::DropQueuedInput();
      gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 2, ScreenHeight / 2);
      // A key the command acts on, pressed and let go; one it ignores; then the stop.
      ASSERT_TRUE(SendKeyForTesting(pane, true, c.actedKey, 0));
      ASSERT_TRUE(SendKeyForTesting(pane, false, c.actedKey, 0));
      ASSERT_TRUE(SendKeyForTesting(pane, true, c.ignoredKey, 0));
      GtkWidget* title = CategoryTitle();
      ASSERT_NE(title, nullptr);
      if (s.keyval != 0) {
        ASSERT_TRUE(SendKeyForTesting(pane, true, s.keyval, s.state));
      } else {
        if (s.pauseTapFirst) {
          ASSERT_TRUE(gui::QueuePauseTap(pane));
        }
        GdkDrawable* target = s.onMenuBar ? GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window) : pane;
        ASSERT_TRUE(SendButtonForTesting(target, true, 1, 0));
        ASSERT_TRUE(SendButtonForTesting(target, false, 1, GDK_BUTTON1_MASK));
      }
      gdk_display_sync(gdk_display_get_default());
      // The presses of keys other than the two the command was given.
      const KeyPresses stopKeys(pane, c.actedKey, c.ignoredKey);
      {
        gui::VirtualTime time(1000);
        StartSteppedPolls(&CountedModifiers);
        c.run();
        SetModifierSourceForTesting(nullptr);
        SetPollClockForTesting(nullptr);
      }
      ExpectEndedWithin(c.stoppedWithin, "the stop did not end the command");
      if (c.stopped) c.stopped();
      // The stop key stops the command, then acts as typed: the main loop,
      // which has handed on whatever the command left queued, sees it once.
      if (s.keyval != 0) {
        EXPECT_EQ(stopKeys.Counted(), 1) << "the stop key did not act once as typed after the stop";
      }
      if (s.onMenuBar) {
        // The click stayed queued for the bar: its menu opened once the
        // command returned.
        GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
        EXPECT_TRUE(GTK_WIDGET_VISIBLE(menu)) << "the Category menu did not open";
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
        gui::PumpEvents();
      }
      gui::DropQueuedInput();
      // The program answers the next menu command.
      Choose(kCmdCategorySurfaces, "Surfaces");
      EXPECT_EQ(TheCategory, SurfaceCategory);
      gui::DropQueuedInput();
    }
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(StopKeys, AKdVWaveEnds) {
  StopsEveryWay({"KDV Traveling Wave", [] { Choose(kCmdCategoryWaves, "Waves"); },
                 [] { Choose(KdV1Soliton, "KDV Traveling Wave"); }, GDK_Delete, GDK_a});
}

TEST_F(StopKeys, ATodaLatticeEnds) {
  StopsEveryWay({"Toda",
                 [] { ChooseByItsLabel(kCmdODELatticeModels); }, [] { Choose(kCmdLatticeModelsToda, "Toda"); }, GDK_space, GDK_Right});
}

TEST_F(StopKeys, AnOrbitThatRunsOnEnds) {
  StopsEveryWay({"Hooke's Law", [] { Choose(kCmdODECentralForce, "Central Force"); },
                 [] { Choose(Hookes, "Hooke's Law"); }, GDK_Delete, GDK_Return});
}

// An orbit of a system of equations, whose steps ask for the stop through
// the orbits' own speed and stop control.
TEST_F(StopKeys, ALorenzOrbitEnds) {
  StopsEveryWay({"Lorenz",
                 [] { ChooseByItsLabel(kCmdODE3D_1stOrder); }, [] { Choose(Lorenz, "Lorenz"); }, GDK_Right, GDK_b});
}

TEST_F(StopKeys, AMorphEnds) {
  StopsEveryWay({"Morph",
                 [] {
                   Choose(kCmdCategoryPlaneCurves, "Plane Curves");
                   // The ellipse's reflecting rays run until stopped.
                   ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
                   gdk_display_sync(gdk_display_get_default());
                   RereadPolledInput();
                   Choose(Ellipse, "Ellipse");
                   MorphingStripLength = 30;
                   AA0 = AA;
                   AA1 = AA / 2;
                   BB0 = BB1 = BB;
                 },
                 [] { Choose(kCmdAnimateMorph, "Morph"); }, GDK_space, GDK_b});
}

TEST_F(StopKeys, AFilmPlaybackEnds) {
  StopsEveryWay({"Playback",
                 [] {
                   Choose(kCmdCategoryPlaneCurves, "Plane Curves");
                   SetStripLength(3);
                   InitializeMyFilmStrip(StripLength);
                   ASSERT_TRUE(FilmStripCreated);
                   for (int i = 1; i <= 3; ++i) {
                     XGraphicsWindow->XSetForeColor(RGBColor{static_cast<std::uint16_t>(20000 * i), 0, 0});
                     XGraphicsWindow->XPaintRect(GraphicsScreen);
                     CopyScreenToFrame((*MyFilmStrip)[i]);
                   }
                   LastIndexPlayed = 3;
                   XUpdateAnimateMenu(false);
                 },
                 [] { Choose(kCmdAnimatePlayback, "Playback"); }, GDK_space, GDK_Left});
  DisposeMyFilmStrip4New();
}

TEST_F(StopKeys, AJuliaSetConstructionEnds) {
  StopsEveryWay({"Julia set", [] { Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos"); },
                 [] { Choose(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c"); }, GDK_Delete, GDK_c});
}

// The ray trace of an implicit surface, stopped as it begins: its first
// preview of blocks runs to its end and stays shown, a whole picture of the
// surface, the one the trace draws with Option held (a stop used to leave
// the point cloud the window showed before, and an open stopped alike a
// blank pane, another picture than the one saved). The trace acts on no key;
// a sparse cloud keeps the preparation quick.
TEST_F(StopKeys, AnImplicitSurfacesRayTraceEndsWithItsFirstPreviewWhole) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  static gui::Snapshot cloud;
  StopsEveryWay({"ray trace",
                 [] {
                   Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(Torus_Implicit, "Torus");
                   GG = 800;
                   // The previews run outside anaglyph stereo.
                   Choose(kCmdViewMonocularVision, "Monocular Vision");
                   cloud = WindowPane();
                 },
                 [] { Choose(kCmdActionUseRaytraceRendering, "Use Raytrace Rendering"); }, GDK_space, GDK_a,
                 [] {
                   EXPECT_EQ(ImplicitSurfaceRenderStyle, RayTraceRenderStyle);
                   // Read from the update buffer, which the window shows and
                   // an exposure copies back (a click on the bar has opened
                   // its menu over the pane's top).
                   auto shown = [] { return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight); };
                   const gui::Snapshot stopped = shown();
                   EXPECT_NE(CountDiffering(cloud, stopped), 0) << "the stop left the picture before the trace";
                   SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
                   RayTraceImplicitSurface();
                   SetModifierSourceForTesting(nullptr);
                   EXPECT_EQ(CountDiffering(shown(), stopped), 0) << "the stop left no whole preview";
                 }});
}

// A cyclic morph of the constant width surfaces, stopped as its first frame
// is drawn: the window shows the whole surface (a black wireframe with a
// patch of the painted surface used to stay, the surface's last drawing
// stopped by the same stop). The morph starts at the surface's own values,
// so that the still picture is the surface as chosen also where Escape keeps
// the first frame's values. The picture is read from the update buffer,
// which the window shows and no menu that a click on the bar opened covers.
TEST_F(StopKeys, ACyclicMorphEndsOnAWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  static gui::Snapshot chosen;
  StopsEveryWay({"cyclic morph",
                 [] {
                   // Each run ends in the Surfaces category.
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(ConstantWidth, "Constant Width Surfaces");
                   const double aa1 = AA1;
                   SetMorphParamToCurrentValues();
                   AA1 = aa1;
                   chosen = BufferPane();
                 },
                 [] { Choose(kCmdAnimateCyclicMorph, "Cyclic Morph"); }, GDK_space, GDK_b,
                 [] { EXPECT_EQ(CountDiffering(chosen, BufferPane()), 0) << "not the whole picture"; }});
}

// The constant-density surface of the voxels shown as its point cloud,
// morphed and stopped: the still picture is its cloud cast at the parameters
// given back, as its own drawing casts it (it used to be the voxels' own
// cloud, another picture). Compared with the object drawn at rest, read from
// the update buffer.
TEST_F(StopKeys, AStoppedMorphOfTheDensitySurfacesCloudEndsOnAWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  StopsEveryWay({"density surface's cloud morphed",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(ConstantDensityVoxels, "Constant Density Voxels");
                   ChooseByItsLabel(kCmdActionShowConstantDensitySurfaceAsPointCloud);
                 },
                 [] { Choose(kCmdAnimateMorph, "Morph"); }, GDK_space, GDK_b,
                 &ExpectTheWholePictureAtRest,
                 {0, 4, 5}});
}

// The Moebius strip's Range Morph, stopped: Escape keeps the ranges of the
// frame reached, the other stops go back to those from before it, and the
// still picture is the strip drawn whole at the ranges kept (after Escape,
// the ranges used to go back to those from before while the picture showed
// the frame's). Compared with the object drawn at rest, read from the update
// buffer.
TEST_F(StopKeys, AStoppedRangeMorphEndsOnTheWholePictureOfTheRangesKept) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  StopsEveryWay({"Moebius strip's range morph",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(Moebius, "Moebius Strip");
                 },
                 [] { Choose(1823, "Range Morph"); }, GDK_space, GDK_b,
                 &ExpectTheWholePictureAtRest,
                 {0, 4, 5}});
}

// The circle, whose drawing ends in its construction, morphed or played as a
// movie and stopped: the still picture is the circle with its construction
// at its end, as its own drawing leaves it (the morph's used to be the
// circle without it, the movie's the construction at the movie's strip
// length). Compared with the object drawn at rest, read from the update
// buffer.
TEST_F(StopKeys, AStoppedMorphOrMovieOfTheCircleEndsOnItsWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane(kTablePaneWidth, kTablePaneHeight));
  const auto prepare = [] {
    if (TheCategory != PlaneCurveCategory) Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    Choose(Circle, "Circle");
  };
  const auto wholeAtRest = &ExpectTheWholePictureAtRest;
  // Each of the circle's drawings runs its construction to its end: one stop
  // each, Escape (which keeps the morph's frame reached) and a quick click.
  StopsEveryWay({"circle's morph", prepare, [] { Choose(kCmdAnimateMorph, "Morph"); }, GDK_space, GDK_b,
                 wholeAtRest, {0}});
  StopsEveryWay({"circle's movie", prepare, [] { Choose(kCmdAnimatePlayDemoAsMovie, "Play Demo as Movie"); },
                 GDK_space, GDK_b, wholeAtRest, {4}});
}

// A sine-Gordon surface (the Two-Soliton) traces its grid line by line as it
// integrates it; its choice stopped after the first line leaves the lines
// traced so far, in the pane and for its exposes (the stop used to leave a
// blank pane). Read from the update buffer, which the window shows and no
// menu that a click on the bar opened covers.
TEST_F(StopKeys, AStoppedSineGordonSurfaceLeavesItsTrace) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  StopsEveryWay({"Two-Soliton's choice",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                 },
                 [] { Choose(TwoSolitonSurface, "Two-Soliton"); }, GDK_space, GDK_b,
                 [] { EXPECT_GT(BufferPane().DistinctColours(), 1) << "a blank pane"; },
                 {0, 4, 5}});
}

// The Three-Soliton's morph stopped by Escape keeps the parameters of the
// frame reached: the solution takes them, and the still picture is the
// surface drawn whole at them (cc's morph ends used to be 0, an integer cc
// the solution refuses, so every frame and the state Escape kept were a
// blank pane). Compared with the object drawn at rest, read from the update
// buffer.
TEST_F(StopKeys, AnEscapedSolitonMorphKeepsADrawableFrame) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  StopsEveryWay({"Three-Soliton's morph",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(ThreeSolitonSurface, "Three-Soliton");
                 },
                 [] { Choose(kCmdAnimateMorph, "Morph"); }, GDK_space, GDK_b,
                 [] {
                   const gui::Snapshot left = BufferPane();
                   EXPECT_GT(left.DistinctColours(), 1) << "a blank pane";
                   {
                     gui::VirtualTime time(1000);
                     DrawSelectedObject();
                   }
                   EXPECT_EQ(CountDiffering(left, BufferPane()), 0) << "not the whole picture at rest";
                 },
                 {0},
                 // The still picture drawn whole after the stop reads the
                 // input some two thousand times; a morph the stop did not
                 // end runs on to the fallback's clicks.
                 kFallbackPolls});
}

// A rotation stopped by Escape: its frames turn the view only, and the
// still picture is the object as chosen, read from the update buffer
// (Escape used to set the parameters to a frame of the morph, from which
// the Steiner Roman surface draws nothing: a blank pane).
TEST_F(StopKeys, AnEscapedRotationKeepsTheObjectAsChosen) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane(kTablePaneWidth, kTablePaneHeight));
  static gui::Snapshot chosen;
  StopsEveryWay({"Steiner Roman surface's rotation",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(SteinerRoman_Implicit, "Steiner Roman Surface");
                   chosen = BufferPane();
                 },
                 [] { Choose(1806, "Rotate"); }, GDK_space, GDK_b,
                 [] {
                   const gui::Snapshot left = BufferPane();
                   EXPECT_GT(left.DistinctColours(), 1) << "a blank pane";
                   EXPECT_EQ(CountDiffering(chosen, left), 0) << "not the object as chosen";
                 },
                 {0}});
}

// The Clifford torus's conformal inside-out morph draws its frames flat;
// stopped, it leaves the state it stopped in drawn with the torus's own
// refined shading, the picture a redraw gives (the still picture used to
// stay flat). Escape, which keeps the frame's turn; the other stops give the
// same picture of the parameters from before.
TEST_F(StopKeys, AStoppedInsideOutMorphLeavesItsStateShadedAsItsOwn) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane(kTablePaneWidth, kTablePaneHeight));
  StopsEveryWay({"Clifford torus's inside-out morph",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   ChooseByItsLabel(CliffordTorus);
                   ASSERT_TRUE(WantsRefinedPhongShading);
                 },
                 [] { Choose(1819, "Conformal Inside-Out Morph"); }, GDK_space, GDK_b,
                 &ExpectTheWholePictureAtRest, {0},
                 // The still picture drawn whole, shaded, after the stop
                 // reads the input some 2,600 times.
                 kFallbackPolls});
}

// The playback of a film strip over a painted surface, stopped at its first
// frame: the window shows the whole surface again (its redraw used to stop
// on the playback's stop and leave a black wireframe with a painted patch).
// The strip's frames are plain colours, so that a redraw that never came
// leaves a frame. Read from the update buffer, as for the cyclic morph.
TEST_F(StopKeys, AStoppedPlaybackEndsOnAWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  static gui::Snapshot chosen;
  StopsEveryWay({"surface's playback",
                 [] {
                   if (TheCategory != SurfaceCategory) Choose(kCmdCategorySurfaces, "Surfaces");
                   Choose(ConstantWidth, "Constant Width Surfaces");
                   chosen = BufferPane();
                   // A strip of the user's own frames, not an animation's:
                   // no animation's parameters to give back.
                   CurrentAnimationType = 0;
                   SetStripLength(3);
                   InitializeMyFilmStrip(StripLength);
                   ASSERT_TRUE(FilmStripCreated);
                   RGBColor fore{}, back{};
                   XGraphicsWindow->XGetForeAndBackColor(fore, back);
                   for (int i = 1; i <= 3; ++i) {
                     XGraphicsWindow->XSetForeColor(RGBColor{0, static_cast<std::uint16_t>(20000 * i), 0});
                     XGraphicsWindow->XPaintRect(GraphicsScreen);
                     CopyScreenToFrame((*MyFilmStrip)[i]);
                   }
                   XGraphicsWindow->XSetForeAndBackColor(fore, back);
                   LastIndexPlayed = 3;
                   XUpdateAnimateMenu(false);
                 },
                 [] { Choose(kCmdAnimatePlayback, "Playback"); }, GDK_space, GDK_Left,
                 [] { EXPECT_EQ(CountDiffering(chosen, BufferPane()), 0) << "not the whole picture"; }});
  DisposeMyFilmStrip4New();
}

// The solid body's movie (Action > "Click to run next Animation as Movie",
// then its moving frame), stopped by every key and click as it starts: the
// stop ends the movie and the still picture it leaves, the polhodes whole in
// their first view, as the solid body shows them at rest (its polhodes used
// to blink again until a second stop). The movie acts on Space (a pause).
TEST_F(StopKeys, TheSolidBodysMovieEndsOnAWholePicture) {
  static gui::Snapshot atRest;
  StopsEveryWay({"solid body's movie",
                 [] {
                   ChooseTheSolidBodyAtRest();
                   atRest = BufferPane();
                   ChooseByItsLabel(kCmdActionClickToRunNextAnimationAsMovie);
                 },
                 [] { ChooseByItsLabel(kCmdActionShowRepereMobileAndODE); }, GDK_space, GDK_b,
                 [] {
                   EXPECT_GT(atRest.DistinctColours(), 1) << "nothing drawn at rest";
                   EXPECT_EQ(CountDiffering(atRest, BufferPane()), 0) << "not the whole picture at rest";
                 },
                 {0, 1, 4, 5}});
}

// The solid body spun, stopped by every key and click: the spin's still
// picture is the polhodes whole in their first view at the view where the
// spin stopped, drawn at once (they used to blink again until a second
// stop). The picture at rest is drawn with a stop queued, which ends the
// blink of a plain drawing at its first view.
TEST_F(StopKeys, TheSolidBodysSpinEndsOnAWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  StopsEveryWay({"solid body's spin",
                 [] { ChooseTheSolidBodyAtRest(); },
                 [] { Choose(kCmdAnimateSpin, "Spin"); }, GDK_space, GDK_b,
                 [] {
                   const gui::Snapshot left = BufferPane();
                   ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
                   gdk_display_sync(gdk_display_get_default());
                   RereadPolledInput();
                   {
                     gui::VirtualTime time(1000);
                     DrawSelectedObject();
                   }
                   gui::DropQueuedInput();
                   const gui::Snapshot atRest = BufferPane();
                   EXPECT_GT(atRest.DistinctColours(), 1) << "nothing drawn at rest";
                   EXPECT_EQ(CountDiffering(left, atRest), 0) << "not the whole picture at rest";
                 },
                 {0, 1, 4, 5}});
}

// Animate > Spin, stopped by every key and click: the window shows the
// object's whole picture at the view where it stopped, in every category
// that spins (the spin's closing drawing used to stop on the same stop,
// leaving a painted surface as a black wireframe with a patch, an implicit
// surface as the spin's circle and notes, the cube as its outline). The spin
// acts on no key.
struct SpinRow {
  const char* name;
  std::int32_t category;
  const char* categoryLabel;
  std::int32_t item;
  const char* itemLabel;
  // The object's construction runs to its end at once with Delete pressed.
  bool withDelete = false;
  // Every stop, or (for a slow drawing) Escape, a quick click and one on
  // the menu bar.
  std::vector<std::size_t> onlyStops = {};
  // The polls within which the spin and its closing drawing end: the cube's
  // drawing of its stages polls a thousand times.
  long stoppedWithin = kStoppedWithin;
};

void PrintTo(const SpinRow& row, std::ostream* os) { *os << row.name; }

class StopKeysOfSpin : public StopKeys, public ::testing::WithParamInterface<SpinRow> {};

TEST_P(StopKeysOfSpin, EndOnAWholePicture) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  const SpinRow& row = GetParam();
  const auto choose = [&row] {
    Choose(row.category, row.categoryLabel);
    if (row.withDelete) {
      ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
      gdk_display_sync(gdk_display_get_default());
      RereadPolledInput();
    }
    Choose(row.item, row.itemLabel);
    gui::DropQueuedInput();
  };
  // The picture the stopped spin left against the one the object shows at
  // rest at the view where the spin stopped: the same, and not empty. Read
  // from the update buffer, which the window shows and no menu that a click
  // on the bar opened covers. The drawing at rest runs on the program's own
  // clock, which passes its pauses at once.
  const auto wholeAtRest = &ExpectTheWholePictureAtRest;
  StopsEveryWay({row.name, choose, [] { Choose(kCmdAnimateSpin, "Spin"); }, GDK_space, GDK_b, wholeAtRest,
                 row.onlyStops, row.stoppedWithin});
}

INSTANTIATE_TEST_SUITE_P(
    Spin, StopKeysOfSpin,
    ::testing::Values(SpinRow{"Torus", kCmdCategorySurfaces, "Surfaces", Torus, "Torus"},
                      SpinRow{"ConstantWidth", kCmdCategorySurfaces, "Surfaces", ConstantWidth,
                              "Constant Width Surfaces"},
                      SpinRow{"ImplicitEllipsoid", kCmdCategorySurfaces, "Surfaces", Ellipsoid_Implicit, "Ellipsoid",
                              false, {0, 4, 5}},
                      SpinRow{"HelixTube", kCmdCategorySpaceCurves, "Space Curves", Helix, "Helix"},
                      SpinRow{"HilbertCube", kCmdCategoryFractalsAndChaos, "Fractals & Chaos",
                              kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve", true, {}, 2000}),
    [](const ::testing::TestParamInfo<SpinRow>& info) { return std::string(info.param.name); });

// A torus thrown (the button let go while the pointer still moves) spins on
// until stopped: every stop key and a tap on the menu bar's Category title
// end the spin, and the window shows the torus whole at the view where it
// stopped (its closing drawing used to stop on the same stop and leave a
// black wireframe with a painted patch). The tap's menu opens once the
// throw is over. The pointer moves and the button through the X server at
// moments of the program's own time, a step every 8 ms; an Escape long
// after the stop is the fallback that ends a spin the stop did not (the case
// then fails on its count of steps).
TEST_F(StopKeys, AThrownSpinEndsOnAWholePicture) {
  if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane());
  GdkWindow* pane = GDK_WINDOW(gui::GraphicsWindowDrawable());
  struct ThrowStop {
    const char* what;
    const gui::StopKey* key;  // nullptr: a tap on the Category menu's title
  };
  std::vector<ThrowStop> stops;
  for (const gui::StopKey& key : gui::kStopKeys) stops.push_back({key.what, &key});
  stops.push_back({"a tap on the menu bar", nullptr});
  constexpr std::size_t kMoves = 10, kStopStep = 40, kEscapeStep = 200;
  Choose(kCmdCategorySurfaces, "Surfaces");
  for (const ThrowStop& stop : stops) {
    SCOPED_TRACE(stop.what);
    Choose(Torus, "Torus");
    gui::DropQueuedInput();
    GtkWidget* title = CategoryTitle();
    ASSERT_NE(title, nullptr);
    std::vector<std::function<void()>> steps{nullptr};
    for (std::size_t k = 1; k <= kMoves; ++k)
      steps.push_back([pane, k] { gui::PointerTo(pane, 300 + 12 * static_cast<int>(k), 260); });
    steps.push_back([] { gui::HoldButton(false); });
    steps.resize(kStopStep);
    steps.push_back([&stop, title] {
      if (stop.key != nullptr) {
        gui::QueueStopKey(*stop.key);
      } else {
        GdkDrawable* bar = GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window);
        SendButtonForTesting(bar, true, 1, 0);
        SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK);
        gdk_display_sync(gdk_display_get_default());
        RereadPolledInput();
      }
    });
    steps.resize(kEscapeStep);
    steps.push_back([] { gui::QueueStopKey(gui::kStopKeys[0]); });
    std::size_t ran = 0;
    gui::PointerTo(pane, 300, 260);
    gui::HoldButton(true);
    {
      const gui::InputScript script(std::move(steps), 8000);
      gui::PumpEvents();
      ran = gui::InputScript::Ran();
    }
    gui::HoldButton(false);
    gui::PumpEvents();
    ASSERT_GT(ran, kStopStep) << "the throw's spin ended before the stop";
    EXPECT_LT(ran, kEscapeStep) << "the spin went on after the stop";
    if (stop.key == nullptr) {
      GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
      EXPECT_TRUE(GTK_WIDGET_VISIBLE(menu)) << "the Category menu did not open";
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
      gui::PumpEvents();
    }
    const gui::Snapshot left = WindowPane();
    DrawSelectedObject();
    EXPECT_EQ(CountDiffering(left, WindowPane()), 0) << "not the whole torus at the view it stopped at";
    gui::PointerTo(pane, 300, 260);
    gui::PumpEvents();
    gui::DropQueuedInput();
  }
}

bool HasTheFocus(xWindow* w) { return w != nullptr && gtk_window_is_active(GTK_WINDOW(w->fxWindowRef)); }

// A charged particle's model shows the ODE controls window beside the
// graphics window, which keeps the keyboard focus (the controls window used
// to take it, and the menu keys typed then did nothing). A click on a button
// of the controls window gives it the focus, and the menu keys typed there
// (the real keys through the X server, to the window that has the focus)
// act as on the graphics window: Control-S asks where to save the settings,
// Control-O opens About This Object. The file chooser and the desktop's
// opener are the test's.
TEST_F(StopKeys, TheMenuKeysActFromTheODEControlsWindow) {
  if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
  static int saves, opens;
  SetFileChooserProc([](FileChooserAction action, const std::string&, const std::string&, std::string&) -> int32_t {
    if (action == FileChooserAction::Save) ++saves;
    return -128;
  });
  SetDesktopOpenerProc([](const std::string&) -> int32_t {
    ++opens;
    return 0;
  });
  struct MenuKey {
    const char* what;
    guint keyval;
    int* count;
  };
  const MenuKey keys[] = {{"Control-S (Save Settings...)", GDK_s, &saves},
                          {"Control-O (About This Object)", GDK_o, &opens}};
  for (const auto& [model, label] : {std::pair{ConstantMagneticField, "Constant Magnetic Field"},
                                     std::pair{MagneticDipole, "Magnetic Dipole"}}) {
    SCOPED_TRACE(label);
    Choose(kCmdCategorySurfaces, "Surfaces");
    ChooseByItsLabel(kCmdODE3D_2ndOrder);
    // The orbit runs long: Escape ends it as it begins.
    gui::QueueEscape();
    Choose(model, label);
    gui::PumpEvents();
    gui::DropQueuedInput();
    xODEControlsWindow* controls = XODEControlsAndValuesWindow;
    ASSERT_TRUE(controls != nullptr && controls->IsVisible());
    EXPECT_TRUE(HasTheFocus(XGraphicsWindow)) << "the graphics window lost the focus to the controls window";
    EXPECT_FALSE(HasTheFocus(controls));
    // The user clicks into the controls window: its buttons select it. A
    // user's click carries its time, at which the window asks the X server
    // for the focus; the click made here carries none, so the time of the
    // moment is given as the last input's, as the click would give it (the
    // last real input of this process may be an earlier test's, older than
    // the focus a new process of that test took since, and the server
    // refuses a focus asked for at a time before that).
    GdkWindow* controlsWindow = controls->fxWindowRef->window;
    gdk_x11_window_set_user_time(controlsWindow, gdk_x11_get_server_time(controlsWindow));
    gui::Click(controls->itsEraseButton);
    // The focus comes with the X server's focus events: waited for and read.
    gdk_display_sync(gdk_display_get_default());
    gui::PumpEvents();
    ASSERT_TRUE(HasTheFocus(controls)) << "a click into the controls window did not give it the focus";
    for (const MenuKey& key : keys) {
      SCOPED_TRACE(key.what);
      *key.count = 0;
      gui::KeyHeld(GDK_Control_L, true);
      gui::KeyHeld(key.keyval, true);
      gui::KeyHeld(key.keyval, false);
      gui::KeyHeld(GDK_Control_L, false);
      gdk_display_sync(gdk_display_get_default());
      gui::PumpEvents();
      EXPECT_EQ(*key.count, 1) << "the key did not reach its menu item";
    }
  }
  SetFileChooserProc(nullptr);
  SetDesktopOpenerProc(nullptr);
  Choose(kCmdCategorySurfaces, "Surfaces");
}

// Keys typed and a tap on the menu bar while a long orbit draws act once
// each, in the order given. The tap on the Category menu's title stops the
// orbit; then Control-S asks where to save the settings in the program's
// own file chooser, a modal dialog, which the user cancels with Escape; a
// Control-O typed between them opens About This Object after the chooser has
// closed; last the Category menu opens (the chooser's dialog used to swallow
// the tap and the Control-O queued behind its key, so the menu never opened
// and About This Object never came). The keys and the tap are queued on the
// graphics window through the X server before the orbit starts; its polls
// run on the test's clocks, so the orbit's length does not matter. The
// desktop's opener is the test's.
struct TypedKeysRow {
  const char* name;
  std::int32_t category;  // the object menu, chosen by its label
  std::int32_t item;
  const char* label;
  bool aboutBetween;  // Control-O typed between Control-S and the tap
};

void PrintTo(const TypedKeysRow& row, std::ostream* os) { *os << row.name; }

// What the chooser's watch saw: the Save choosers shown, whether one had to
// be closed by the watch itself (Escape did not), and the About This Object
// openings.
struct ChooserWatch {
  int saveChoosers = 0;
  bool forcedClosed = false;
  int opens = 0;
  GtkWidget* shown = nullptr;  // the chooser now shown
  int ticks = 0;
};
ChooserWatch gWatch;

// The program's file chooser dialog shown now, or nullptr.
GtkWidget* ShownFileChooser() { return gui::MappedToplevelOfType(GTK_TYPE_FILE_CHOOSER_DIALOG); }

// Runs every 20 ms in whatever main loop runs, the chooser's own included:
// types Escape into a chooser once it is shown, again every 0.4 s while it
// stays, and after 10 s closes it itself, so that no run waits for good.
gboolean WatchForTheChooser(gpointer) {
  GtkWidget* chooser = ShownFileChooser();
  if (chooser == nullptr) {
    gWatch.shown = nullptr;
    return TRUE;
  }
  if (chooser != gWatch.shown) {
    gWatch.shown = chooser;
    gWatch.ticks = 0;
    if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(chooser)) == GTK_FILE_CHOOSER_ACTION_SAVE)
      ++gWatch.saveChoosers;
  }
  if (gWatch.ticks == 500) {
    gWatch.forcedClosed = true;
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  } else if (gWatch.ticks % 20 == 0) {
    SendKeyForTesting(GDK_DRAWABLE(chooser->window), true, GDK_Escape, 0);
    SendKeyForTesting(GDK_DRAWABLE(chooser->window), false, GDK_Escape, 0);
  }
  ++gWatch.ticks;
  return TRUE;
}

class StopKeysOfTypedKeys : public StopKeys, public ::testing::WithParamInterface<TypedKeysRow> {};

TEST_P(StopKeysOfTypedKeys, ActOnceEachInOrderAfterTheTapStopsTheOrbit) {
  const TypedKeysRow& row = GetParam();
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  gWatch = ChooserWatch{};
  SetFileChooserProc(nullptr);
  SetDesktopOpenerProc([](const std::string&) -> int32_t {
    ++gWatch.opens;
    return 0;
  });
  EnterTheCategoryFromTheSurfaces(row.category);
  GtkWidget* title = CategoryTitle();
  ASSERT_NE(title, nullptr);
  GtkWidget* categoryMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
  ASSERT_NE(categoryMenu, nullptr);
  gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 2, ScreenHeight / 2);
  // Control-S, perhaps Control-O, then the tap: pressed and let go in turn.
  const auto typeWithControl = [pane](guint keyval) {
    ASSERT_TRUE(SendKeyForTesting(pane, true, GDK_Control_L, 0));
    ASSERT_TRUE(SendKeyForTesting(pane, true, keyval, GDK_CONTROL_MASK));
    ASSERT_TRUE(SendKeyForTesting(pane, false, keyval, GDK_CONTROL_MASK));
    ASSERT_TRUE(SendKeyForTesting(pane, false, GDK_Control_L, GDK_CONTROL_MASK));
  };
  typeWithControl(GDK_s);
  if (row.aboutBetween) typeWithControl(GDK_o);
  GdkDrawable* bar = GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window);
  ASSERT_TRUE(SendButtonForTesting(bar, true, 1, 0));
  ASSERT_TRUE(SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK));
  gdk_display_sync(gdk_display_get_default());
  const guint watch = g_timeout_add(20, &WatchForTheChooser, nullptr);
  ASSERT_NO_FATAL_FAILURE(ChooseTheOrbitTheQueuedTapStops(row.item, row.label));
  // What the orbit left queued goes to the main loop, in its order.
  gui::PumpEvents();
  g_source_remove(watch);
  EXPECT_EQ(gWatch.saveChoosers, 1) << "Control-S did not ask once where to save the settings";
  EXPECT_FALSE(gWatch.forcedClosed) << "Escape did not cancel the chooser";
  EXPECT_EQ(ShownFileChooser(), nullptr) << "the chooser stayed open";
  if (row.aboutBetween) {
    // Out of its order it would have gone to the chooser's dialog or to the
    // open menu, and done nothing.
    EXPECT_EQ(gWatch.opens, 1) << "Control-O did not open About This Object once";
  } else {
    EXPECT_EQ(gWatch.opens, 0);
  }
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(categoryMenu)) << "the Category menu did not open";
  gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
  gui::PumpEvents();
  gui::DropQueuedInput();
  SetDesktopOpenerProc(nullptr);
  Choose(kCmdCategorySurfaces, "Surfaces");
  EXPECT_EQ(TheCategory, SurfaceCategory);
}

INSTANTIATE_TEST_SUITE_P(
    Orbits, StopKeysOfTypedKeys,
    ::testing::Values(
        TypedKeysRow{"Toroidal", kCmdODE3D_2ndOrder, ToroidalMagneticField, "Toroidal", false},
        TypedKeysRow{"ToroidalWithAboutBetween", kCmdODE3D_2ndOrder, ToroidalMagneticField, "Toroidal", true},
        TypedKeysRow{"MagneticDipoleWithAboutBetween", kCmdODE3D_2ndOrder, MagneticDipole, "Magnetic Dipole", true},
        TypedKeysRow{"Coulomb", kCmdODECentralForce, Coulomb, "Coulomb", false},
        TypedKeysRow{"FermiPastaUlamWithAboutBetween", kCmdODELatticeModels, FermiPastaUlamLatticeType,
                     "Fermi-Pasta-Ulam", true}),
    [](const ::testing::TestParamInfo<TypedKeysRow>& info) { return std::string(info.param.name); });

// The same with a key equivalent that opens a dialog window of the program's
// own (a modal window that runs no loop of its own: the command that shows it
// returns and the main loop runs with the window's grab on): the key
// equivalent, the tap on the Category menu's title and then the key of
// About This Category are queued while the orbit draws. The tap stops the orbit; the dialog shows
// and holds the rest (the window's grab used to take the tap and the key,
// and neither ever acted); the user closes it with a click on its Cancel
// button (or OK), through the X server; then the Category menu opens, and once it
// is closed the later key opens About This Category, once. The key typed is the one the bar gives the
// item, one row for each kind of window (the number-input window, the
// formula window) and a few orbits. The menu's grab too would take the
// key queued behind the tap: it waits until the user closes the menu.
struct OwnDialogRow {
  const char* name;
  std::int32_t category;  // the object menu, chosen by its label
  std::int32_t item;      // the orbit
  const char* label;
  std::int32_t keyItem;   // the item whose key equivalent is typed
  bool numberWindow;      // it opens the number-input window, else the formula window
  bool closedWithOK = false;  // the user closes the dialog with OK, else with Cancel
};

void PrintTo(const OwnDialogRow& row, std::ostream* os) { *os << row.name; }

// The key equivalent the bar gives a menu item; false when it has none.
bool KeyEquivalentOf(GtkWidget* item, guint& key, GdkModifierType& modifiers) {
  bool found = false;
  GList* closures = gtk_widget_list_accel_closures(item);
  for (GList* l = closures; l != nullptr && !found; l = l->next) {
    auto* closure = static_cast<GClosure*>(l->data);
    GtkAccelGroup* group = gtk_accel_group_from_accel_closure(closure);
    if (group == nullptr) continue;
    const GtkAccelKey* k = gtk_accel_group_find(
        group, [](GtkAccelKey*, GClosure* c, gpointer data) -> gboolean { return c == data; }, closure);
    if (k == nullptr) continue;
    key = k->accel_key;
    modifiers = k->accel_mods;
    found = true;
  }
  g_list_free(closures);
  return found;
}

// The button of that kind (OKButton, CancelButton) of the dialog window
// shown, or nullptr.
template <class Button>
GtkWidget* ShownButton(xIWindow* window) {
  if (window == nullptr || !window->IsVisible()) return nullptr;
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* button = dynamic_cast<Button*>(d)) return button->fcdControlRef;
  return nullptr;
}

class StopKeysOfOwnDialogs : public StopKeys, public ::testing::WithParamInterface<OwnDialogRow> {};

TEST_P(StopKeysOfOwnDialogs, TheDialogShowsThenTheTapAndTheKeyActOnceEach) {
  const OwnDialogRow& row = GetParam();
  if (!gui::PointerInputAvailable()) GTEST_SKIP() << "no XTEST extension";
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  static int opens = 0;
  opens = 0;
  SetFileChooserProc(nullptr);
  SetDesktopOpenerProc([](const std::string&) -> int32_t {
    ++opens;
    return 0;
  });
  EnterTheCategoryFromTheSurfaces(row.category);
  // The orbit once, ended as it begins: the Action menu is its object's.
  gui::QueueEscape();
  ChooseByItsLabel(row.item);
  gui::PumpEvents();
  gui::DropQueuedInput();
  GtkWidget* title = CategoryTitle();
  ASSERT_NE(title, nullptr);
  GtkWidget* categoryMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
  ASSERT_NE(categoryMenu, nullptr);
  GtkWidget* keyItem = gui::MenuItemWidget(row.keyItem);
  ASSERT_NE(keyItem, nullptr);
  guint key = 0;
  GdkModifierType modifiers{};
  ASSERT_TRUE(KeyEquivalentOf(keyItem, key, modifiers)) << gui::MenuItemLabel(keyItem) << " has no key equivalent";
  ASSERT_TRUE((modifiers & GDK_CONTROL_MASK) != 0);
  // The later key: About This Category's, which every object offers.
  GtkWidget* laterItem = gui::MenuItemWidget(kCmdDocumentationAboutThisCategory);
  ASSERT_NE(laterItem, nullptr);
  guint laterKey = 0;
  GdkModifierType laterModifiers{};
  ASSERT_TRUE(KeyEquivalentOf(laterItem, laterKey, laterModifiers));
  xIWindow* const dialog = row.numberWindow ? XNumberInputDialogWindow : XExpressionWindow;
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(AnInputWindowShows);
  gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 2, ScreenHeight / 2);
  // Each key pressed and let go with its modifiers held.
  const auto type = [pane](guint keyval, unsigned mods) {
    unsigned held = 0;
    for (const auto& [mask, modifierKey] : {std::pair{GDK_CONTROL_MASK, GDK_Control_L}, std::pair{GDK_SHIFT_MASK, GDK_Shift_L}})
      if ((mods & mask) != 0) {
        ASSERT_TRUE(SendKeyForTesting(pane, true, modifierKey, held));
        held |= mask;
      }
    ASSERT_TRUE(SendKeyForTesting(pane, true, keyval, held));
    ASSERT_TRUE(SendKeyForTesting(pane, false, keyval, held));
    if ((mods & GDK_SHIFT_MASK) != 0) {
      ASSERT_TRUE(SendKeyForTesting(pane, false, GDK_Shift_L, held));
    }
    ASSERT_TRUE(SendKeyForTesting(pane, false, GDK_Control_L, held & ~GDK_SHIFT_MASK));
  };
  type(key, modifiers);
  GdkDrawable* bar = GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window);
  ASSERT_TRUE(SendButtonForTesting(bar, true, 1, 0));
  ASSERT_TRUE(SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK));
  type(laterKey, laterModifiers);
  gdk_display_sync(gdk_display_get_default());
  ASSERT_NO_FATAL_FAILURE(ChooseTheOrbitTheQueuedTapStops(row.item, row.label));
  // The key equivalent opens its dialog; the tap and the later key wait for it.
  gui::PumpEvents();
  GtkWidget* button = row.closedWithOK ? ShownButton<OKButton>(dialog) : ShownButton<CancelButton>(dialog);
  ASSERT_NE(button, nullptr) << gui::MenuItemLabel(keyItem) << " did not open its dialog";
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(categoryMenu)) << "the Category menu opened before the dialog was answered";
  EXPECT_EQ(opens, 0) << "the later key acted before the dialog was answered";
  // The user clicks Cancel or OK.
  ASSERT_TRUE(gui::ClickAt(button->window, button->allocation.x + button->allocation.width / 2,
                           button->allocation.y + button->allocation.height / 2));
  gui::PumpEvents();
  EXPECT_FALSE(dialog->IsVisible()) << "the click on the button did not close the dialog";
  EXPECT_FALSE(AnInputWindowShows);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(categoryMenu)) << "the Category menu did not open";
  // The later key waits for the menu, whose grab would take it.
  EXPECT_EQ(opens, 0) << "the later key acted while the menu was open";
  // The user closes the menu.
  gtk_menu_shell_deactivate(GTK_MENU_SHELL(gtk_widget_get_parent(title)));
  gui::PumpEvents();
  EXPECT_EQ(opens, 1) << "the later key did not open About This Category once";
  if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
  gui::DropQueuedInput();
  SetDesktopOpenerProc(nullptr);
  Choose(kCmdCategorySurfaces, "Surfaces");
  EXPECT_EQ(TheCategory, SurfaceCategory);
}

INSTANTIATE_TEST_SUITE_P(
    Orbits, StopKeysOfOwnDialogs,
    ::testing::Values(OwnDialogRow{"ToroidalUserODE", kCmdODE3D_2ndOrder, ToroidalMagneticField, "Toroidal",
                                   User3D2ndOrderODE, false},
                      OwnDialogRow{"CoulombUserCentralForce", kCmdODECentralForce, Coulomb, "Coulomb",
                                   UserCentralForce, false},
                      OwnDialogRow{"FermiPastaUlamLatticeParameters", kCmdODELatticeModels,
                                   FermiPastaUlamLatticeType, "Fermi-Pasta-Ulam", kCmdActionSetLatticeParameters,
                                   true},
                      OwnDialogRow{"FermiPastaUlamLatticeParametersOK", kCmdODELatticeModels,
                                   FermiPastaUlamLatticeType, "Fermi-Pasta-Ulam", kCmdActionSetLatticeParameters,
                                   true, true}),
    [](const ::testing::TestParamInfo<OwnDialogRow>& info) { return std::string(info.param.name); });

// The ruler of the caustics' ray angle, which follows the pointer until the
// user ends it: every stop ends it as a click does (the stop keys used to be
// taken from the queue as the ruler's events and left it running), leaving
// the circle with its caustics at the ruler's angle, the same picture
// whichever way it ended, in the window and in the update buffer (which
// held the picture before the ruler's). The ruler acts on no key.
TEST_F(StopKeys, TheCausticsRulerEnds) {
  static std::optional<gui::Snapshot> ended;
  ended.reset();
  StopsEveryWay({"caustics' ruler",
                 [] {
                   Choose(kCmdCategoryPlaneCurves, "Plane Curves");
                   // The plane curves' first object runs until stopped.
                   ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
                   gdk_display_sync(gdk_display_get_default());
                   RereadPolledInput();
                   Choose(Circle, "Circle");
                   gui::DropQueuedInput();
                   ASSERT_FALSE(WantsCaustics);
                 },
                 [] { Choose(kCmdActionAddCausticsFromRotatedNormals, "Add Caustics from Rotated Normals"); },
                 GDK_space, GDK_a,
                 [] {
                   EXPECT_TRUE(WantsCaustics);
                   EXPECT_EQ(UMax1, UMax);
                   // A click on the menu bar has opened its menu over the pane's top.
                   const gui::Snapshot pane = PaneBelowMenuStrip();
                   // The update buffer, which an expose (a menu closed over
                   // the pane) copies back, holds the picture shown.
                   const int strip = ScreenHeight - pane.Height();
                   EXPECT_EQ(CountDiffering(pane, gui::Grab(gui::UpdateBufferDrawable(), 0, strip, ScreenWidth,
                                                            ScreenHeight - strip)),
                             0)
                       << "the update buffer holds another picture than the window";
                   if (!ended) {
                     ended = pane;
                     long red = 0;
                     for (int y = 0; y < pane.Height(); ++y)
                       for (int x = 0; x < pane.Width(); ++x) red += pane.At(x, y) == 0xFF0000;
                     EXPECT_GT(red, 100) << "no caustics drawn";
                   } else {
                     EXPECT_EQ(CountDiffering(*ended, pane), 0) << "another picture than the first stop left";
                   }
                 }});
}

// A press of mouse button 1 on the pane at the X server time `time`, held
// (a press alone) or let go 30 ms later.
void PutPanePress(guint32 time, bool release) {
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    if (type == GDK_BUTTON_RELEASE && !release) break;
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(GDK_WINDOW(gui::GraphicsWindowDrawable())));
    e->button.button = 1;
    e->button.x = ScreenWidth / 2;
    e->button.y = ScreenHeight / 2;
    e->button.time = type == GDK_BUTTON_PRESS ? time : time + 30;
    gdk_event_put(e);
    gdk_event_free(e);
  }
}

// The button held for the first 50 polls after the count is reset: the later
// press of a double click, held a moment.
std::uint32_t HeldAMoment() { return ++gPolls <= 50 ? kMBButtonModifier : 0; }

// A double click that stops the Feigenbaum tree's drawing stops it, and
// nothing more: its second press, coming after the command has returned,
// is passed over as the first one's, where it used to start a drag of the
// tree that drew it anew from its first frame.
TEST_F(StopKeys, TheLaterPressOfADoubleClickThatStoppedADrawingStartsNothing) {
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  gui::DropQueuedInput();
  // Times of the X server from now on: a later test's presses come after them.
  const guint32 now = gdk_x11_get_server_time(GDK_WINDOW(gui::GraphicsWindowDrawable()));
  PutPanePress(now, true);
  {
    gui::VirtualTime time(1000);
    StartSteppedPolls(&CountedModifiers);
    Choose(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree");
    ExpectEndedWithin(kStoppedWithin, "the click did not stop the drawing");
    const gui::Snapshot stopped = WindowPane();
    // The second press, 120 ms after the first: within the double-click time.
    PutPanePress(now + 120, false);
    StartSteppedPolls(&HeldAMoment);
    gui::PumpEvents();
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    EXPECT_EQ(CountDiffering(stopped, WindowPane()), 0) << "the second press drew the tree anew";
  }
}

// The button held through the first 300 polls after the count is reset,
// then let go: a press held while the drawing stops and a while after.
std::uint32_t HeldLong() { return ++gPolls <= 300 ? kMBButtonModifier : 0; }

// A release of mouse button 1 on the pane at the X server time `time`.
void PutPaneRelease(guint32 time) {
  GdkEvent* e = gdk_event_new(GDK_BUTTON_RELEASE);
  e->button.window = GDK_WINDOW(g_object_ref(GDK_WINDOW(gui::GraphicsWindowDrawable())));
  e->button.button = 1;
  e->button.x = ScreenWidth / 2;
  e->button.y = ScreenHeight / 2;
  e->button.time = time;
  e->button.state = GDK_BUTTON1_MASK;
  gdk_event_put(e);
  gdk_event_free(e);
}

// A click held long that stops the Feigenbaum tree's drawing stops it, and
// nothing more: its press comes while the drawing runs and its release long
// after the drawing has ended (later than a double click's time), and the
// press is not taken again as a click of its own that starts a drag of the
// tree, which would draw it anew from its first frame.
TEST_F(StopKeys, AClickHeldLongThatStoppedADrawingActsOnce) {
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  gui::DropQueuedInput();
  const guint32 now = gdk_x11_get_server_time(GDK_WINDOW(gui::GraphicsWindowDrawable()));
  PutPanePress(now, false);
  {
    gui::VirtualTime time(1000);
    StartSteppedPolls(&HeldLong);
    // Chosen with nothing handed to the main loop yet.
    GtkWidget* item = gui::MenuItemWidget(kCmdFractalsFeigenbaumTree);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(gui::MenuItemLabel(item), "Feigenbaum Tree");
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    ExpectEndedWithin(kStoppedWithin, "the press did not stop the drawing");
    const gui::Snapshot stopped = WindowPane();
    // The main loop runs with the button still down a while; the release
    // comes 5 s after the press.
    StartSteppedPolls(&HeldAMoment);
    gui::PumpEvents();
    PutPaneRelease(now + 5000);
    gui::PumpEvents();
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    EXPECT_EQ(CountDiffering(stopped, WindowPane()), 0) << "the held press drew the tree anew";
  }
}


// ---- Every command that runs until stopped, after each Action item ----------------
//
// Generated from the running program's bar: on each object of a category's
// object menu, every enabled Action item (a dialog it shows confirmed with
// its OK as shown, a file chooser answered with Cancel) is taken with one
// stop queued, then each command that may run until stopped: every enabled
// leaf of the Animate menu that shows no dialog, and the object's own choice
// (the orbits, the waves, the lattices and the iterations run until stopped).
// Each is run on the program's stepping clock with one stop key queued
// before it (the keys taken in turn from the object's place in its menu, so
// that every pair of a command and an Action item meets a key and every key
// meets every category; ORLANVIS_STOP_KEYS=every gives each pair every
// key): it must
// end before the clicks that stand for a second stop begin (a command that
// needs one fails on the count of polls), the stop key must then act
// once as typed (reach the pane's window once, neither lost nor
// twice), and the pane it leaves must not be
// blank and must be the picture of the same state drawn whole: the object's
// own drawing run again, given no stop, to its end (drawn once for the
// state after an Action item, and again for a command whose stop left
// another picture than that one; where that drawing runs
// until stopped itself, as the ellipse's reflecting rays do, there is no
// whole picture to compare; this is learnt once for the object after each
// Action item). ORLANVIS_SWEEP=full walks every object of every category,
// an object a test, and compares the pictures; `make test` takes the plane
// curves' Ellipse, whose drawing runs until stopped (its reflecting rays),
// without them.

// The polls (1,200,000) after which the table's fallback clicks begin: a command the
// first stop did not end runs on until then. Far above the polls of any
// still picture the program draws after a stop (an orbit drawn whole reads
// the input at each of its thousands of steps: the Higgs orbit's, to its
// final time, some 960,000 times). The table's steps read the input once
// every kPollsPerTableReading polls (below): the bound counts readings.
constexpr long kPollsPerTableReading = 50;
constexpr long kSecondStopAt = 1200000 / kPollsPerTableReading;
std::uint32_t ClicksFromTheSecondStop() {
  ++gPolls;
  return gPolls >= kSecondStopAt && (gPolls / 100) % 2 == 0 ? kMBButtonModifier : 0;
}

// A clock for the polls of the table's steps: it steps a
// kPollsPerTableReading-th of the poll interval at each look, so that a
// reading of the input serves that many polls (each reading is a round trip
// to the X server; the Ellipse's curve polls at each of its decorations, a
// surface's morph thousands of times in its frame). The stop queued before a
// step is in its first reading (the program's poll clock stands far behind
// the last reading's time, which reads anew); the fallback clicks count
// readings.
static_assert(kInputPollInterval % kPollsPerTableReading == 0);
std::uint64_t SlowerSteppingPollClock() { return gPollNow += kInputPollInterval / kPollsPerTableReading; }

// The clock and button of the table's whole redraws, given no stop: a
// reading serves eight polls (a reading is a round trip to the X server, and
// a shaded surface polls thousands of times as it is drawn whole). A drawing
// still running after kRedrawFallbackPolls polls runs until stopped (the
// Ellipse's reflecting rays, its slow-motion drawing): the fallback clicks
// end it and there is no whole picture to compare. Far above the polls of a
// finite whole drawing: Boy's surface (Bryant-Kusner) polls some 6,100 times,
// the Ellipse's gear-wheel demo some 5,200 times.
constexpr long kRedrawPollsPerReading = 8;
constexpr long kRedrawFallbackPolls = 50000;
std::uint64_t RedrawPollClock() { return gPollNow += kInputPollInterval / kRedrawPollsPerReading; }
long RedrawPolls() { return gPolls * kRedrawPollsPerReading; }
std::uint32_t RedrawModifiers() {
  ++gPolls;
  return RedrawPolls() >= kRedrawFallbackPolls && (RedrawPolls() / 100) % 2 == 0 ? kMBButtonModifier : 0;
}

// A command run on stepped polls whose fallback clicks begin after
// kSecondStopAt readings of the input, and nothing of its input left
// afterwards.
void RunWithClicksFromTheSecondStop(const std::function<void()>& run) {
  {
    gui::VirtualTime time(1000);
    StartSteppedPolls(&ClicksFromTheSecondStop);
    SetPollClockForTesting(&SlowerSteppingPollClock);
    run();
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
  }
  gui::PumpEvents();
  gui::DropQueuedInput();
}

// The Escape that ends a picture running until stopped, queued for the next
// command.
void RunWithAStopQueued(const std::function<void()>& run) {
  gui::QueueEscape();
  RunWithClicksFromTheSecondStop(run);
}

// An item that shows the colour chooser, as a user takes it: the chooser
// confirmed as it shows, the stop typed as its OK is clicked, which the
// drawing after the chooser meets (a stop queued before the item is the
// chooser's own: it cancels the chooser, and the drawing after it runs on).
void RunWithTheColourChooserConfirmed(const std::function<void()>& run) {
  RunWithClicksFromTheSecondStop([&] {
    const roundtrip::ColourChooserAnswered answered(roundtrip::kDialogAsShown, true);
    run();
  });
}

// A number or formula dialog left showing by the item just chosen.
xIWindow* DialogShownNow() {
  for (xIWindow* w : {XNumberInputDialogWindow, XExpressionWindow})
    if (w != nullptr && w->IsVisible()) return w;
  return nullptr;
}

template <class Button>
Button* ButtonOfDialog(xIWindow* w) {
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* b = dynamic_cast<Button*>(d)) return b;
  return nullptr;
}

// The dialog an item showed confirmed as it stands (its OK, or its Create);
// a stop queued for a drawing the confirmation starts. Then whatever dialog
// is still up is put away.
void ConfirmTheDialogShown() {
  xIWindow* w = DialogShownNow();
  if (w == nullptr) return;
  xButton* press = ButtonOfDialog<OKButton>(w);
  if (press == nullptr) press = ButtonOfDialog<CreateButton>(w);
  if (press != nullptr) RunWithAStopQueued([press] { gui::Click(press); });
  if (DialogShownNow() != nullptr) gui::CancelOpenDialogs();
  gui::PumpEvents();
  gui::DropQueuedInput();
}

// The enabled leaves of one menu of the bar as walked now ("Animate", "Action").
std::vector<gui::BarEntry> OfferedLeaves(const std::string& menu) {
  std::vector<gui::BarEntry> leaves;
  for (const gui::BarEntry& e : gui::WalkBar())
    if (e.reachable && !e.opensMenu && e.cmdID != 0 && e.path.rfind(menu + " > ", 0) == 0) leaves.push_back(e);
  return leaves;
}

bool ShowsADialog(const gui::BarEntry& e) {
  return e.path.size() >= 3 && (e.path.compare(e.path.size() - 3, 3, "...") == 0 ||
                                e.path.compare(e.path.size() - 3, 3, "\u2026") == 0);
}

// Still pictures that are whole and yet another picture than the object's
// own drawing: after an animation of the plane curve shown as a graph, the
// program shows the frame TResolution div 3 + 1 of the run along the graph
// (the frame its animations draw), where the object's own drawing runs to
// the last sample; after an animation of a polyhedron whose anaglyph demo
// shows, the demo where the demo places it (its still picture is the object
// drawn as it stands, the demo's translation kept), where the object's
// drawing from the menu puts the anaglyph at its standard place. An entry
// names its Action item, or its object and command (0 and null: any). A
// difference an entry matches is printed, not failed; each object's test
// records how often its category's entries were needed, and the whole sweep
// fails an entry that no object of its category needed, so that one no
// longer needed leaves the list.
struct AnotherWholePicture {
  std::int32_t category;
  const char* actionPath;
  const char* why;
  std::int32_t object = 0;
  const char* commandPath = nullptr;
};
constexpr AnotherWholePicture kAnotherWholePicture[] = {
    {kCmdCategoryPlaneCurves, "Action > Show Planar Curve as Graph",
     "an animation's still picture is the run along the graph at a third"},
    {kCmdCategoryPolyhedra, "Action > Show Anaglyph Demo",
     "an animation's still picture is the anaglyph demo where the demo places it"}};

// Still pictures that are whole and yet one colour: the state the stop left
// draws nothing that shows, and its own drawing run again draws the same
// single colour. The Morin eversion's morph starts on the band u in
// [0.3, 0.4], whose 24 u-gridlines cover it whole in the pane; Escape keeps
// that start, and after "Distinguish Sides by Color" (whose black the
// following Action items keep as the user's background) the grid lines'
// black is drawn on black. An entry is taken only where the whole sweep
// compares the pane with the state drawn again, and counted as the list
// above is.
constexpr AnotherWholePicture kBlankWholePicture[] = {
    {kCmdCategorySurfaces, nullptr,
     "the morph's start kept by Escape is a band all in its black grid lines, on a black background",
     MorinEversionMidpoint, "Animate > Morph"},
    {kCmdCategorySurfaces, nullptr,
     "the morph's start kept by Escape is a band all in its black grid lines, on a black background",
     MorinEversionMidpoint, "Animate > Cyclic Morph"}};

// The table's name of an entry: its Action item, or its object and command.
std::string EntryName(const AnotherWholePicture& o) {
  if (o.actionPath != nullptr) return o.actionPath;
  return std::to_string(o.object) + ", " + o.commandPath;
}

// One object of a category's object menu: a test of its own, so that the
// whole table spreads over the sweep's jobs.
struct LongCommandsRow {
  gui::MenuCategory category;
  std::int32_t object;
  // Its place in the category's object menu: the stop keys' turn starts
  // there, so that the objects of a category begin on different keys.
  std::size_t place = 0;
  // The Action items taken: those whose place in the Action menu (the
  // object's own choice first, at 0) leaves `group` over `groups`.
  std::size_t group = 0, groups = 1;
};

std::string RowName(const LongCommandsRow& row) {
  std::string name = std::string(row.category.name) + "_" + std::to_string(row.object);
  if (row.groups > 1) name += "_" + std::to_string(row.group);
  return name;
}

void PrintTo(const LongCommandsRow& row, std::ostream* os) { *os << RowName(row); }

// ORLANVIS_STOP_KEYS=every gives every stop key to every command after
// every Action item (the whole product, five times the stops); otherwise
// each command after each Action item meets one key, the keys taken in
// turn, so that every key meets every category.
bool EveryStopKeyEverywhere() {
  const char* keys = std::getenv("ORLANVIS_STOP_KEYS");
  return keys != nullptr && std::string(keys) == "every";
}

class StopKeysOfLongCommands : public StopKeys, public ::testing::WithParamInterface<LongCommandsRow> {
 protected:
  static std::string LabelOf(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    return item == nullptr ? std::string("<absent>") : gui::MenuItemLabel(item);
  }
  // The object chosen from its menu, anything it runs stopped at once; a
  // dialog its choice shows (a user's object) confirmed, and said in
  // showedADialog.
  static bool ChooseTheObject(std::int32_t object, bool* showedADialog = nullptr) {
    GtkWidget* item = gui::MenuItemWidget(object);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return false;
    RunWithAStopQueued([item] { gtk_menu_item_activate(GTK_MENU_ITEM(item)); });
    if (showedADialog != nullptr) *showedADialog = DialogShownNow() != nullptr;
    ConfirmTheDialogShown();
    return true;
  }
};

TEST_P(StopKeysOfLongCommands, EndAtTheFirstStopAfterEveryActionItem) {
  ASSERT_NO_FATAL_FAILURE(UseASmallerPane(kTablePaneWidth, kTablePaneHeight));
  SetFileChooserProc(gui::CancelFileChooser);
  const LongCommandsRow& row = GetParam();
  const bool full = gui::FullSweep();
  const bool everyKey = EveryStopKeyEverywhere();
  ChooseByItsLabel(row.category.item);
  gui::DropQueuedInput();
  // An item the object menu shows greyed (a heading such as "Explicitly
  // Parametrized:") chooses no object: there is nothing to stop.
  if (GtkWidget* item = gui::MenuItemWidget(row.object); item != nullptr && !gtk_widget_is_sensitive(item))
    GTEST_SKIP() << LabelOf(row.object) << " is greyed in its object menu: no object to take";
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  std::size_t objectsTaken = 0, actionsTaken = 0, commandsRun = 0, stopsGiven = 0, compared = 0, endedUnread = 0;
  std::set<std::string> commandsSeen;
  std::map<std::string, std::size_t> keysGiven;
  std::map<const AnotherWholePicture*, int> otherPictures, blankPictures;
  for (std::int32_t object : {row.object}) {
    const std::string objectLabel = LabelOf(object);
    bool choiceShowsADialog = false;
    if (!ChooseTheObject(object, &choiceShowsADialog)) continue;
    ++objectsTaken;
    std::vector<gui::BarEntry> actions = OfferedLeaves("Action");
    // The object's own choice comes as an "Action item" of none first.
    actions.insert(actions.begin(), gui::BarEntry{});
    for (std::size_t a = 0; a < actions.size(); ++a) {
      if (a % row.groups != row.group) continue;
      const gui::BarEntry& action = actions[a];
      // The long commands offered after the action: listed on the object
      // as it stands after it, each run on a fresh choice of it.
      std::vector<gui::BarEntry> commands;
      const auto takeTheAction = [&]() -> bool {
        if (!ChooseTheObject(object)) return false;
        if (action.cmdID == 0) return true;
        GtkWidget* item = gui::MenuItemWidget(action.cmdID);
        if (item == nullptr || !gtk_widget_is_sensitive(item)) return false;
        gPolls = 0;
        if (roundtrip::OpensTheColourChooser(action.cmdID))
          RunWithTheColourChooserConfirmed([item] { gtk_menu_item_activate(GTK_MENU_ITEM(item)); });
        else
          RunWithAStopQueued([item] { gtk_menu_item_activate(GTK_MENU_ITEM(item)); });
        EXPECT_LT(gPolls, kSecondStopAt) << objectLabel << ", " << action.path << ": the stop did not end it";
        ConfirmTheDialogShown();
        return true;
      };
      if (!takeTheAction()) continue;
      if (action.cmdID != 0) ++actionsTaken;
      bool drawsUntilStopped = false;
      // The state's whole picture, drawn once for the commands after the
      // Action item: each of them starts from the same state (the object and
      // the item taken anew).
      std::optional<gui::Snapshot> wholeOfTheState;
      for (const gui::BarEntry& e : OfferedLeaves("Animate"))
        if (!ShowsADialog(e)) commands.push_back(e);
      // The object's own choice: a run until stopped for the orbits. (A
      // user's object, whose item shows its dialog, runs from the dialog's
      // Create, which its choice above confirmed: its choice is the dialog,
      // not a drawing to stop. Told by the dialog its choice showed, not by
      // its label alone: "User Defined2" and "User Defined (Rotation,
      // arclength)" show the formula dialog too, without the dots.)
      gui::BarEntry own;
      own.cmdID = object;
      own.path = "the object's choice";
      if (!choiceShowsADialog &&
          (objectLabel.size() < 3 || objectLabel.compare(objectLabel.size() - 3, 3, "...") != 0))
        commands.push_back(own);
      for (std::size_t c = 0; c < commands.size(); ++c) {
        const gui::BarEntry& command = commands[c];
        if (c > 0 && !takeTheAction()) break;
        GtkWidget* item = gui::MenuItemWidget(command.cmdID);
        if (item == nullptr || !gtk_widget_is_sensitive(item)) continue;
        commandsSeen.insert(command.path == "the object's choice" ? objectLabel : command.path);
        ++commandsRun;
        std::vector<const gui::StopKey*> keys;
        if (everyKey) {
          for (const gui::StopKey& k : gui::kEveryStopKey) keys.push_back(&k);
        } else {
          keys.push_back(
              &gui::kEveryStopKey[(row.place + row.group + stopsGiven) % std::size(gui::kEveryStopKey)]);
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
          if (k > 0 && !takeTheAction()) break;
          // The bar may be built anew by the object's choice.
          item = gui::MenuItemWidget(command.cmdID);
          if (item == nullptr || !gtk_widget_is_sensitive(item)) break;
          const gui::StopKey& key = *keys[k];
          SCOPED_TRACE(objectLabel + ", " + (action.cmdID == 0 ? std::string("no Action item") : action.path) +
                       ", then " + command.path + ", stopped by " + key.what);
          ++stopsGiven;
          ++keysGiven[key.what];
          gui::DropQueuedInput();
          gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 2, ScreenHeight / 2);
          ASSERT_TRUE(SendKeyForTesting(pane, true, key.keyval, key.state));
          gdk_display_sync(gdk_display_get_default());
          const KeyPresses handedOn(pane, 0, 0);
          {
            gui::VirtualTime time(1000);
            StartSteppedPolls(&ClicksFromTheSecondStop);
            SetPollClockForTesting(&SlowerSteppingPollClock);
            gtk_menu_item_activate(GTK_MENU_ITEM(item));
            SetModifierSourceForTesting(nullptr);
            SetPollClockForTesting(nullptr);
          }
          // A command that never read the input ended at once by itself: not
          // one that runs until stopped, and the key is the main loop's.
          if (gPolls == 0) {
            ++endedUnread;
            gui::PumpEvents();
            gui::DropQueuedInput();
            continue;
          }
          ExpectEndedWithin(kSecondStopAt, "the first stop did not end the command: it ran on to a second");
          gui::PumpEvents();
          EXPECT_EQ(handedOn.Counted(), 1) << "the stop key did not act once as typed after the stop";
          ConfirmTheDialogShown();
          gui::DropQueuedInput();
          // The picture left against the same state drawn whole again: the
          // object's drawing, given no stop, run to its end (one that runs
          // until stopped, ended by the fallback clicks, shows no whole
          // picture of its own and is not compared).
          const gui::Snapshot left = WindowPane();
          const auto entryOf = [&](const auto& list) -> const AnotherWholePicture* {
            const AnotherWholePicture* found = nullptr;
            for (const AnotherWholePicture& o : list)
              if (o.category == row.category.item && (o.actionPath == nullptr || action.path == o.actionPath) &&
                  (o.object == 0 || o.object == row.object) &&
                  (o.commandPath == nullptr || command.path == o.commandPath))
                found = &o;
            return found;
          };
          // A blank pane an entry names stands only where the state drawn
          // again below is the same single colour.
          const AnotherWholePicture* blankOne = nullptr;
          if (left.DistinctColours() <= 1) blankOne = entryOf(kBlankWholePicture);
          const bool blankToCompare = blankOne != nullptr && full && !drawsUntilStopped && command.cmdID != object;
          if (!blankToCompare) EXPECT_GT(left.DistinctColours(), 1) << "a blank pane";
          // Learnt once for the object after the Action item. The object's
          // own drawing stopped is the part drawn so far: the stop ended the
          // drawing itself, not a command around it.
          // The whole sweep alone compares: the redraw costs a drawing run to
          // its end, and the Ellipse's draws its rays until stopped.
          if (!full || drawsUntilStopped || command.cmdID == object) continue;
          // A stop that left the state's whole picture, drawn for an earlier
          // command, left the whole picture; any other picture is compared
          // with the state the command left drawn whole again (where a
          // command changed the state, its own picture is the one to match).
          if (wholeOfTheState.has_value() && CountDiffering(left, *wholeOfTheState) == 0) {
            ++compared;
            if (blankOne != nullptr) ++blankPictures[blankOne];
            continue;
          }
          {
            gui::VirtualTime time(1000);
            StartSteppedPolls(&RedrawModifiers);
            SetPollClockForTesting(&RedrawPollClock);
            DrawSelectedObject();
            SetModifierSourceForTesting(nullptr);
            SetPollClockForTesting(nullptr);
          }
          gui::PumpEvents();
          gui::DropQueuedInput();
          drawsUntilStopped = RedrawPolls() >= kRedrawFallbackPolls;
          if (blankOne != nullptr && drawsUntilStopped) EXPECT_GT(left.DistinctColours(), 1) << "a blank pane";
          if (!drawsUntilStopped) {
            ++compared;
            wholeOfTheState = WindowPane();
            const long differing = CountDiffering(left, *wholeOfTheState);
            const AnotherWholePicture* other = entryOf(kAnotherWholePicture);
            if (blankOne != nullptr && differing == 0) {
              ++blankPictures[blankOne];
              std::printf("[ stop table ] %s, %s, then %s: %s\n", objectLabel.c_str(), action.path.c_str(),
                          command.path.c_str(), blankOne->why);
            }
            if (other != nullptr && differing != 0) {
              ++otherPictures[other];
              std::printf("[ stop table ] %s, %s, then %s: %s\n", objectLabel.c_str(), action.path.c_str(),
                          command.path.c_str(), other->why);
            } else {
              EXPECT_EQ(differing, 0) << "not the whole picture";
            }
          }
        }
      }
    }
  }
  std::printf("[ stop table ] %s, %s: %zu objects, %zu Action items taken, %zu long commands run (%zu distinct), "
              "%zu stops by %zu keys (%zu of them on a command that ended unread), %zu pictures compared\n",
              row.category.name, LabelOf(row.object).c_str(), objectsTaken, actionsTaken, commandsRun,
              commandsSeen.size(), stopsGiven, keysGiven.size(), endedUnread, compared);
  // The whole sweep sums these over its tests.
  if (const char* record = std::getenv("ORLANVIS_SWEEP_RECORD"); full && record != nullptr && *record != '\0') {
    std::ofstream out(std::filesystem::path(record) / ("StopTable_" + RowName(row) + ".txt"));
    EXPECT_TRUE(out.is_open()) << "the sweep's record not written to " << record;
    out << "count\tstop table: objects\t" << (row.group == 0 ? objectsTaken : 0) << "\ncount\tstop table: Action items taken\t"
        << actionsTaken << "\ncount\tstop table: long commands run\t" << commandsRun
        << "\ncount\tstop table: stops given\t" << stopsGiven << "\ncount\tstop table: pictures compared\t"
        << compared << '\n';
    for (const auto& [k, n] : keysGiven) out << "count\tstop table: stops by " << k << '\t' << n << '\n';
    for (const AnotherWholePicture& o : kAnotherWholePicture)
      if (o.category == row.category.item)
        out << "entry\tstop table, " << row.category.name << ", " << EntryName(o) << '\t' << otherPictures[&o]
            << '\n';
    for (const AnotherWholePicture& o : kBlankWholePicture)
      if (o.category == row.category.item)
        out << "entry\tstop table, " << row.category.name << ", blank, " << EntryName(o) << '\t'
            << blankPictures[&o] << '\n';
  }
  EXPECT_GT(objectsTaken, 0U) << "the object was not taken";
  // The Ellipse's Action menu is long; in the whole sweep an object may
  // offer none, or a group none of its items.
  if (!full) {
    EXPECT_GT(actionsTaken, 0U) << "no Action item was taken";
  }
}

// The whole sweep: every object of every object menu, a test each, a
// surface's Action items in three tests (a surface's Action menu is long and
// its pictures are shaded: one of them, whole, takes near a quarter of an
// hour); `make test`: the Ellipse.
std::vector<LongCommandsRow> LongCommandsRows() {
  std::vector<LongCommandsRow> rows;
  for (const gui::MenuCategory& c : gui::ObjectMenuCategories()) {
    const std::vector<std::int32_t> objects = gui::ObjectsOf(c);
    const std::size_t groups = c.item == kCmdCategorySurfaces ? 3 : 1;
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (gui::FullSweep()) {
        for (std::size_t g = 0; g < groups; ++g) rows.push_back({c, objects[i], i, g, groups});
      } else if (objects[i] == Ellipse) {
        rows.push_back({c, objects[i], i});
      }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(LongCommands, StopKeysOfLongCommands, ::testing::ValuesIn(LongCommandsRows()),
                         [](const ::testing::TestParamInfo<LongCommandsRow>& info) { return RowName(info.param); });

}  // namespace
