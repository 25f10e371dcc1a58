// Spinning the object (Animate command 1839) on the torus, driven by scripted
// modifier keys, button and pointer. Every change of the camera seen by a
// poll is one step: it must turn the view by five degrees about the rotation
// axis, and the window must show a new picture each time.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/CommandDispatch.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kStep = 0.0872665;
constexpr double kPi = 3.1415926535898;

// The script: called on every poll of the modifier word.
std::function<std::uint32_t()> gModifiers;
Point gPointer{100, 200};

std::uint32_t ScriptedModifiers() { return gModifiers ? gModifiers() : 0; }
void ScriptedPointer(Point& where) { where = gPointer; }
// The program's clock moves 20 ms at every reading, and its sleeps pass at
// once.
constexpr std::uint64_t kStepPerReading = 20000;

// Each press a second after the one before, as separate clicks come: two
// presses of the same moment would be one double click.
guint32 gPressTime = 0;

void QueuePress() {
  GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
  press->button.time = gPressTime += 1000;
  press->button.window = GDK_WINDOW(g_object_ref(GDK_WINDOW(gui::GraphicsWindowDrawable())));
  press->button.button = 1;
  press->button.x = 100;
  press->button.y = 100;
  gdk_event_put(press);
  gdk_event_free(press);
}

void QueueKey(guint keyval, guint state) {
  GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
  key->key.window = GDK_WINDOW(g_object_ref(GDK_WINDOW(gui::GraphicsWindowDrawable())));
  key->key.keyval = keyval;
  key->key.state = state;
  gdk_event_put(key);
  gdk_event_free(key);
}

// The signed angle that turns a into b about the unit axis, from their parts
// across the axis.
double AngleAbout(const vector& axis, const vector& a, const vector& b) {
  const vector pa = VectorDiffFcn(a, ScalarTimesVector(DotProd(a, axis), axis));
  const vector pb = VectorDiffFcn(b, ScalarTimesVector(DotProd(b, axis), axis));
  return std::atan2(DotProd(CrossFcn(pa, pb), axis), DotProd(pa, pb));
}

// The camera after each step and the window just before the next one.
struct Recorder {
  std::vector<vector> views;
  std::vector<gui::Snapshot> pictures;
  bool sawFastRendering = false;
  bool wholePane = false;
  // True when the camera has turned since the last call.
  bool Poll() {
    sawFastRendering = sawFastRendering || DoingFastRenderedDrawing;
    if (!views.empty() && NormSquare(VectorDiffFcn(views.back(), ViewDirection)) < 1e-24) return false;
    views.push_back(ViewDirection);
    gdk_flush();
    // The middle of the pane, where the torus lies: enough to see it turn;
    // or the whole pane.
    const int cx = (GraphicsScreen.Left + GraphicsScreen.Right) / 2;
    const int cy = (GraphicsScreen.Top + GraphicsScreen.Bottom) / 2;
    pictures.push_back(wholePane ? gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY,
                                             ScreenWidth, ScreenHeight)
                                 : gui::Grab(gui::GraphicsWindowDrawable(), cx - 80, cy - 80, 160, 160));
    return true;
  }
};

class SpinTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(Torus, "Torus");
    // At a third of its scale the torus is painted over a ninth of the
    // pixels at each of the many steps; it still fills the middle of the
    // pane.
    SetScaling(CurrentScaleFactor / 3);
    gui::PumpEvents();
    gPointer = Point{100, 100};
    SetModifierSourceForTesting(ScriptedModifiers);
    SetPointerSourceForTesting(ScriptedPointer);
    time_.emplace(kStepPerReading);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    time_.reset();
    gModifiers = nullptr;
    // The halting press is left for the main loop; drop it here.
    while (MBMouseDownPending()) MBWaitAndTrashEvent(kMBMouseDownMask);
    Colatitude = Longitude = 0.0;
    MenuChoiceTest::TearDown();
  }
  // Spins with the held keys until the camera has turned `steps` times, then
  // clicks (button kept down) with the keys of `atClick`.
  void SpinFor(int steps, std::uint32_t held, std::uint32_t atClick, Recorder& rec) {
    bool clicked = false;
    gModifiers = [&, steps, held, atClick]() -> std::uint32_t {
      if (clicked) return atClick | kMBButtonModifier;
      rec.Poll();
      if (static_cast<int>(rec.views.size()) > steps) {
        QueuePress();
        clicked = true;
        return atClick | kMBButtonModifier;
      }
      return held;
    };
    // No menu item carries the command: it goes straight to the dispatcher.
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
  }

 private:
  std::optional<gui::VirtualTime> time_;
};

TEST_F(SpinTest, EachStepTurnsFiveDegreesAboutTheAxisAndRedraws) {
  struct Case {
    double colatitude, longitude;
    vector axis;
    double colatitudeAfter, longitudeAfter;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {0, 0, {0, 0, 1}, 0, -90},
      {90, 135, {-h, h, 0}, 90, 135},
      {30, -60, {0.25, -0.25 * std::sqrt(3.0), std::sqrt(0.75)}, 30, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    Colatitude = c.colatitude;
    Longitude = c.longitude;
    const vector start = ViewDirection;
    Recorder rec;
    SpinFor(6, 0, 0, rec);
    // views[0] is the camera before the first step.
    ASSERT_EQ(rec.views.size(), 7u);
    EXPECT_NEAR(NormSquare(VectorDiffFcn(rec.views[0], start)), 0.0, 1e-20);
    double sign = 0;
    for (size_t k = 1; k < rec.views.size(); ++k) {
      SCOPED_TRACE(k);
      const double a = AngleAbout(c.axis, rec.views[k - 1], rec.views[k]);
      EXPECT_NEAR(std::fabs(a), kStep, 1e-9);
      if (sign == 0) sign = a;
      EXPECT_GT(a * sign, 0.0);  // always the same way round
      // The camera keeps its height along the axis.
      EXPECT_NEAR(DotProd(rec.views[k], c.axis), DotProd(start, c.axis), 1e-9);
      EXPECT_GT(CountDiffering(rec.pictures[k - 1], rec.pictures[k]), 100) << "same picture twice";
    }
    // Six steps in all, and the view stays turned where it stopped.
    EXPECT_NEAR(std::fabs(AngleAbout(c.axis, start, ViewDirection)), 6 * kStep, 1e-8);
    EXPECT_NEAR(Colatitude, c.colatitudeAfter, 1e-9);
    EXPECT_NEAR(Longitude, c.longitudeAfter, 1e-9);
    while (MBMouseDownPending()) MBWaitAndTrashEvent(kMBMouseDownMask);
  }
}

TEST_F(SpinTest, ClickWithoutCtrlEndsAndGivesBackFastRenderingAndAbort) {
  AdviceHasBeenGiven = false;
  WantsAxesOnly = true;
  Recorder rec;
  // Caps Lock held: the frames are drawn in the fast rendered mode.
  SpinFor(3, kMBShiftLockModifier, 0, rec);
  EXPECT_TRUE(rec.sawFastRendering);
  EXPECT_FALSE(DoingFastRenderedDrawing);
  EXPECT_FALSE(WantsAxesOnly);
  EXPECT_FALSE(VirtualSphereMode);
  EXPECT_FALSE(FastAbortWanted);
  EXPECT_TRUE(AdviceHasBeenGiven);
  // The full redraw after the halt shows the torus.
  EXPECT_GT(CountDiffering(rec.pictures.back(), WindowPane()), 0);
}

TEST_F(SpinTest, CtrlDragTurnsTheAxisAndTheNextSpinFollowsIt) {
  Colatitude = 0;
  Longitude = 0;
  // Phase 1: spin about z; halt with Ctrl and the button down.
  // Phase 2: drag with Ctrl held; the pointer moves right.
  // Phase 3: release; spin about the new axis; halt without Ctrl.
  int phase = 1;
  int dragPolls = 0;
  Recorder first, second;
  bool pressedAgain = false;
  gModifiers = [&]() -> std::uint32_t {
    switch (phase) {
      case 1:
        first.Poll();
        if (first.views.size() > 3) {
          QueuePress();
          phase = 2;
        }
        return phase == 2 ? kMBCommandModifier | kMBButtonModifier : 0;
      case 2:
        // The halting press has stopped the spin by now; the next spin
        // must not see it.
        if (++dragPolls == 10)
          while (MBMouseDownPending()) MBWaitAndTrashEvent(kMBMouseDownMask);
        if (dragPolls % 3 == 0 && gPointer.H < 260) gPointer.H += 20;
        if (dragPolls > 60) {
          phase = 3;
          return kMBCommandModifier;
        }
        return kMBCommandModifier | kMBButtonModifier;
      default:
        if (pressedAgain) return kMBButtonModifier;
        second.Poll();
        if (second.views.size() > 3) {
          QueuePress();
          pressedAgain = true;
          return kMBButtonModifier;
        }
        return kMBCommandModifier;
    }
  };
  // No menu item carries the command: it goes straight to the dispatcher.
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
  ASSERT_EQ(phase, 3);
  ASSERT_GE(second.views.size(), 4u);
  // The axis left z: written back as a colatitude away from 0.
  EXPECT_GT(Colatitude, 5.0);
  const double t = Colatitude * kPi / 180, p = Longitude * kPi / 180;
  const vector axis{std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)};
  for (size_t k = 1; k < second.views.size(); ++k)
    EXPECT_NEAR(std::fabs(AngleAbout(axis, second.views[k - 1], second.views[k])), kStep, 1e-9) << k;
}

// The wait for the next drag after a halt (Ctrl held, or after the clean-up
// without it) ends on Escape, Control-period or Delete, which end the command,
// and takes a click shorter than a poll, which starts the spin again. Should
// the wait miss them, the script types Escape and holds the button down after
// 200 polls, and the row fails on that.
TEST_F(SpinTest, TheWaitForTheNextDragEndsOnAStopKeyOrTakesAClick) {
  enum Event { Press, Escape, CtrlPeriod, Delete };
  struct Row {
    const char* what;
    std::uint32_t held;  // the keys held when the spin halts
    std::vector<Event> queued;
    bool resumes;
  };
  const Row rows[] = {
      {"Escape halts, Ctrl held", kMBCommandModifier, {Escape}, false},
      {"Escape halts, no Ctrl", 0, {Escape}, false},
      {"Control-period halts", kMBCommandModifier, {CtrlPeriod}, false},
      {"a Ctrl click halts, then Delete", kMBCommandModifier, {Press, Delete}, false},
      {"a Ctrl click halts, then a click shorter than a poll", kMBCommandModifier, {Press, Press}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Colatitude = Longitude = 0;
    Recorder rec;
    int phase = 0, polls = 0;
    bool fallback = false;
    std::size_t viewsAtHalt = 0;
    gModifiers = [&]() -> std::uint32_t {
      switch (phase) {
        case 0:
          if (rec.Poll() && rec.views.size() > 3) {
            for (Event e : row.queued) {
              if (e == Press) QueuePress();
              if (e == Escape) QueueKey(GDK_Escape, 0);
              if (e == CtrlPeriod) QueueKey(GDK_period, GDK_CONTROL_MASK);
              if (e == Delete) QueueKey(GDK_Delete, 0);
            }
            viewsAtHalt = rec.views.size();
            phase = 1;
          }
          return row.held;
        case 1:
          if (++polls > 200) {
            // Escape alone in the queue and the button held end every loop
            // of the command.
            if (!fallback) {
              while (EventQueueTakeHead() != kNoQueuedEvent) {
              }
              QueueKey(GDK_Escape, 0);
            }
            fallback = true;
            return kMBButtonModifier;
          }
          // Turning again: the spin took the click and goes on; a held click
          // without Ctrl ends it.
          if (row.resumes && rec.Poll()) {
            QueuePress();
            phase = 2;
            return kMBButtonModifier;
          }
          return row.held;
        default:
          return kMBButtonModifier;
      }
    };
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
    gModifiers = nullptr;
    EXPECT_FALSE(fallback) << "the wait ended only on the script's fallback press";
    ASSERT_EQ(phase, row.resumes ? 2 : 1);
    if (row.resumes) {
      EXPECT_GT(rec.views.size(), viewsAtHalt) << "the spin went on after the click";
      EXPECT_NE(EventQueueHeadKeyInputType(), GDK_BUTTON_PRESS) << "the click's press is taken";
    } else {
      EXPECT_EQ(rec.views.size(), viewsAtHalt) << "the key ends the command";
    }
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

// A click in the pane halts the spin and ends the command, held or quick,
// also behind a key pressed before it that is no stop key; its press is
// taken. Should the spin miss the click, or the command wait on for another
// one, the script types Escape after many more steps or polls, and the row
// fails on that.
TEST_F(SpinTest, AClickBehindAnotherKeyHaltsTheSpin) {
  const struct {
    const char* what;
    guint key;
    bool held;
  } rows[] = {{"a, then a quick click", GDK_a, false},
              {"minus, then a held click", GDK_minus, true},
              {"a quick click alone", 0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Colatitude = Longitude = 0;
    Recorder rec;
    bool clicked = false, fallback = false;
    std::size_t viewsAtClick = 0;
    int pollsAfterClick = 0;
    gModifiers = [&]() -> std::uint32_t {
      const bool turned = rec.Poll();
      if (!clicked && rec.views.size() > 3) {
        if (row.key != 0) QueueKey(row.key, 0);
        QueuePress();
        clicked = true;
        viewsAtClick = rec.views.size();
      }
      if (clicked && !fallback &&
          ((turned && rec.views.size() > viewsAtClick + 20) || ++pollsAfterClick > 2000)) {
        QueueKey(GDK_Escape, 0);
        fallback = true;
      }
      return clicked && row.held ? kMBButtonModifier : 0;
    };
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
    gModifiers = nullptr;
    EXPECT_FALSE(fallback) << "the spin went on after the click";
    EXPECT_LE(rec.views.size(), viewsAtClick + 1);
    EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

// A quick click outside the pane halts the spin and ends the command, and
// then does what it does when no command runs: on the Category menu's title
// the menu opens, on the toolbar's + or - field the scale steps up or down.
// A tap on the toolbar's Pause field hides no click behind it from the spin.
// The spin runs as a menu command does, so that the main loop knows the
// presses that came during it. Should the spin miss the click, the script
// types Escape after many more steps, and the row fails on that.
TEST_F(SpinTest, AClickOnTheBarOrTheToolbarHaltsTheSpinAndThenActs) {
  enum class Then { MenuOpens, ScaleUp, ScaleDown, Nothing };
  struct Row {
    const char* what;
    bool onTitle;
    int h;  // the click's place on the toolbar, or in the pane (0: none)
    bool pauseTapFirst;
    Then then;
  };
  const Row rows[] = {{"the Category menu's title", true, 0, false, Then::MenuOpens},
                      {"the toolbar's +", false, PlusLeft + 5, false, Then::ScaleUp},
                      {"the toolbar's -", false, MinusRight - 5, false, Then::ScaleDown},
                      {"a tap on Pause, then the pane", false, 0, true, Then::Nothing},
                      {"a tap on Pause, then the Category menu's title", true, 0, true, Then::MenuOpens}};
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  GtkWidget* item = gui::MenuItemWidget(kCmdCategorySurfaces);
  ASSERT_NE(item, nullptr);
  GtkWidget* title = gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(item)));
  ASSERT_NE(title, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Colatitude = Longitude = 0;
    const std::int32_t scale = Graphic_Scale;
    Recorder rec;
    bool clicked = false, fallback = false;
    std::size_t viewsAtClick = 0;
    gModifiers = [&]() -> std::uint32_t {
      const bool turned = rec.Poll();
      if (!clicked && rec.views.size() > 3) {
        if (row.pauseTapFirst) gui::QueuePauseTap(pane);
        if (row.onTitle) {
          GdkDrawable* bar = GDK_DRAWABLE(GTK_MENU_ITEM(title)->event_window);
          SendButtonForTesting(bar, true, 1, 0);
          SendButtonForTesting(bar, false, 1, GDK_BUTTON1_MASK);
        } else {
          const int h = row.h != 0 ? row.h : 100, v = row.h != 0 ? ScreenHeight + 10 : 100;
          SendButtonAtForTesting(pane, true, 1, 0, h, v);
          SendButtonAtForTesting(pane, false, 1, GDK_BUTTON1_MASK, h, v);
        }
        gdk_display_sync(gdk_display_get_default());
        clicked = true;
        viewsAtClick = rec.views.size();
      }
      if (clicked && !fallback && turned && rec.views.size() > viewsAtClick + 20) {
        QueueKey(GDK_Escape, 0);
        fallback = true;
      }
      return 0;
    };
    const gui::MenuBarPresses barPresses(pane);
    XCommandBegins();
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
    XCommandEnds();
    gModifiers = nullptr;
    EXPECT_FALSE(fallback) << "the spin went on after the click";
    EXPECT_LE(rec.views.size(), viewsAtClick + 1);
    gui::PumpEvents();
    const bool menuOpen = GTK_WIDGET_VISIBLE(gtk_menu_item_get_submenu(GTK_MENU_ITEM(title)));
    EXPECT_EQ(menuOpen, row.then == Then::MenuOpens) << "the Category menu opened after the spin";
    if (row.then == Then::ScaleUp) {
      EXPECT_GT(Graphic_Scale, scale) << "the + click zoomed in";
    }
    if (row.then == Then::ScaleDown) {
      EXPECT_LT(Graphic_Scale, scale) << "the - click zoomed out";
    }
    if (row.then != Then::ScaleUp && row.then != Then::ScaleDown) {
      EXPECT_EQ(Graphic_Scale, scale);
    }
    SetScaling(static_cast<double>(scale) / NormalScale());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

TEST_F(SpinTest, AdviceShowsOnlyUntilTheFirstSpinEnds) {
  // About z the turning torus, equator and axis look the same at every step,
  // so the corner where the advice goes differs only by the advice.
  Colatitude = Longitude = 0;
  auto blackInCorner = [] {
    gdk_flush();
    const gui::Snapshot s =
        gui::Grab(gui::GraphicsWindowDrawable(), GraphicsScreen.Right - 200, GraphicsScreen.Top, 200, 80);
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == gui::kBlack;
    return n;
  };
  AdviceHasBeenGiven = false;
  long dark[2] = {-1, -1};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Recorder rec;
    bool clicked = false;
    gModifiers = [&]() -> std::uint32_t {
      if (clicked) return kMBButtonModifier;
      // The window as the third step begins: the second step's frame with
      // whatever was drawn over it.
      if (rec.Poll() && rec.views.size() == 3) dark[run] = blackInCorner();
      if (rec.views.size() > 3) {
        QueuePress();
        clicked = true;
        return kMBButtonModifier;
      }
      return 0;
    };
    DoMenuEvent2(kCmdAnimateSpin, Str255(), MBAppString());
    while (MBMouseDownPending()) MBWaitAndTrashEvent(kMBMouseDownMask);
    EXPECT_TRUE(AdviceHasBeenGiven);
  }
  ASSERT_GE(dark[1], 0);
  EXPECT_GT(dark[0], dark[1] + 30) << dark[0] << " " << dark[1];
}

TEST_F(SpinTest, EveryFrameShowsTheEquatorOverTheObject) {
  // The equator is the circle of radius RadiusOfVirtualSphere in the image
  // plane through the origin: on the screen it is the same circle whatever
  // the turn, drawn over the torus in every frame.
  Colatitude = 30;
  Longitude = 45;
  Recorder rec;
  rec.wholePane = true;
  SpinFor(4, 0, 0, rec);
  ASSERT_EQ(rec.pictures.size(), 5u);
  const double r = RadiusOfVirtualSphere;
  ASSERT_GT(r, 0);
  int checked = 0, missing[3] = {0, 0, 0};
  for (int k = 0; k < 100; ++k) {
    const double t = 2 * kPi * k / 100;
    const Point2D q = ImagePlaneCoordOf(
        LinearCombination(r * std::cos(t), r * std::sin(t), ImagePlaneXDirection, ImagePlaneYDirection));
    const int h = static_cast<int>(std::lround(OX + Graphic_Scale * q.X));
    const int v = static_cast<int>(std::lround(OY - Graphic_Scale * q.Y));
    if (h < 1 || v < 1 || h >= ScreenWidth - 1 || v >= ScreenHeight - 1) continue;
    ++checked;
    // pictures[1 .. 3]: the window during three spin frames.
    for (int f = 0; f < 3; ++f) {
      const gui::Snapshot& s = rec.pictures[f + 1];
      bool dark = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) dark = dark || s.At(h + dx, v + dy) == gui::kBlack;
      missing[f] += !dark;
    }
  }
  EXPECT_GT(checked, 50);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(missing[f], 0) << "frame " << f + 1;
}

}  // namespace
