// The wait after the decorations of every plane curve: it lasts the drawing
// delay, and a waiting Escape, Control-period, Delete or click ends it at
// once, however long the delay (a settings file may bring one of hours). The
// wait is measured by the readings of the program's clock it takes, never by
// the time it took.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "render/ObjectDispatcher.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "PlaneCurveWindowFixture.h"

namespace {

using gui::CountingClock;
std::uint64_t& gReadings = gui::gCountingClockReadings;

std::uint32_t gModifiers = 0;
std::uint32_t ScriptedModifiers() { return gModifiers; }

class DecorationPause : public PlaneCurveWindowTest {
 protected:
  void TearDown() override {
    gModifiers = 0;
    PlaneCurveWindowTest::TearDown();
  }
  static void QueueKey(unsigned keyval, unsigned state) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, state));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  // The readings of the clock one wait takes.
  static std::uint64_t ReadingsOfOneWait() {
    gReadings = 0;
    SetMicrosecondClockForTesting(&CountingClock);
    DrawDecorations();
    SetMicrosecondClockForTesting(nullptr);
    return gReadings;
  }
};

TEST_F(DecorationPause, TheDelayIsWaitedUnlessAKeyOrClickEndsIt) {
  gui::QueueEscape();
  Choose(Ellipse, "Ellipse");
  gui::DropQueuedInput();
  SetGWorldOnScreenWorld();

  // Undisturbed, the wait reads the clock until the delay has passed.
  DrawingMicrosecondDelay = 50000;
  EXPECT_GT(ReadingsOfOneWait(), 50u);

  // With the longest delay a file can bring, each of these ends it at once.
  DrawingMicrosecondDelay = 2147483647;
  struct Stop {
    const char* what;
    unsigned keyval, state;
    std::uint32_t modifiers;
  };
  const Stop stops[] = {
      {"Escape", GDK_Escape, 0, 0},
      {"Control-period", GDK_period, GDK_CONTROL_MASK, 0},
      {"Delete", GDK_Delete, 0, 0},
      {"a click", 0, 0, kMBButtonModifier},
  };
  SetModifierSourceForTesting(&ScriptedModifiers);
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.what);
    if (s.keyval != 0) QueueKey(s.keyval, s.state);
    gModifiers = s.modifiers;
    RereadPolledInput();
    EXPECT_LE(ReadingsOfOneWait(), 2u);
    gModifiers = 0;
    gui::DropQueuedInput();
  }

  // The ellipse drawn with that delay and an Escape waiting: every wait of
  // the drawing ends at once, and the foci are marked.
  gui::QueueEscape();
  gReadings = 0;
  SetMicrosecondClockForTesting(&CountingClock);
  DrawSelectedObject();
  SetMicrosecondClockForTesting(nullptr);
  gui::DropQueuedInput();
  EXPECT_LT(gReadings, 1000u);
  EXPECT_GT(plane_curve_window::Count(plane_curve_window::Pane(), 0xFF0000), 10) << "the red crosses at the foci";
}

}  // namespace
