// The Lattice Models menu through the program's real GTK+ menu items: each
// model loads its preset and runs its chain in the window; the run ends by
// itself when the energy graphs reach the end of their axis, on Escape, or
// returns at once with Alt held.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

#include "../shell/PictureKeeper.h"

namespace {

constexpr double kPi = 3.1415926535898;

// Shift is held from this step on, so that the transverse picture shows the
// energy graphs near the end of a Fermi-Pasta-Ulam run.
std::int32_t gShiftFromStep = 0;
std::uint32_t ShiftLate() { return StepCount >= gShiftFromStep ? kMBShiftModifier : kMBNoModifiers; }
std::uint32_t AltHeld() { return kMBOptionModifier; }

// A copy of the update buffer taken by the frame observer at one step.
std::int32_t gGrabAtStep = 0;
gui::Snapshot gGrabbed;
void GrabUpdateBuffer() {
  if (StepCount == gGrabAtStep) gGrabbed = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
}

class LatticeMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    GtkWidget* item = gui::MenuItemWidget(kCmdODELatticeModels);
    ASSERT_NE(item, nullptr);
    Choose(kCmdODELatticeModels, gui::MenuItemLabel(item));
    ASSERT_EQ(TheCategory, LatticeModelCategory);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetLatticeFrameObserverForTesting(nullptr);
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  static std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
  // A key press queued before the choice, as a user who presses it at once.
  static void QueueKey(unsigned keyval) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(LatticeMenu, FermiPastaUlamEndsByItselfWhenItsGraphReachesTheEndOfTheAxis) {
  // Chosen with Alt held: the preset is installed and not run. The graph
  // display then redraws it, as after the parameters dialog.
  SetModifierSourceForTesting(&AltHeld);
  Choose(kCmdLatticeModelsFermi_Pasta_Ulam, "Fermi-Pasta-Ulam");
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(Title(), "Fermi-Pasta-Ulam");
  LatticeDisplayType = FPUGraph;
  WantsSlowMotionRendering = false;
  DrawSelectedObject();
  // The first graph drawn from sample 1247 on ends the run; the graphs are
  // drawn every thousandth frame.
  EXPECT_GE(StepCount, 124700);
  EXPECT_LT(StepCount, 124700 + 1000);
  EXPECT_EQ(MyCount % 1000, 1);
  EXPECT_FALSE(FastAbortWanted);
  EXPECT_NEAR(Current_Time, StepCount * 0.1, 1e-6);
}

}  // namespace
