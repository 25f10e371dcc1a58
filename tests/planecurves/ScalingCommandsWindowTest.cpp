// Plane-curve commands that draw at another scale for a while (the addition
// demonstration of the rational cubic at twice the scale, the involutes and
// the projection to the axes at half of it), chosen through their Action
// items from the smallest and the largest scale a settings file holds: the
// scale stays at least one pixel per unit while they draw, comes back, and
// the settings saved afterwards open again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "toolbox/Polling.h"
#include "PlaneCurveWindowFixture.h"

namespace {

// 100 ms per reading, so that every pause ends at once; each reading notes
// the scale the command is drawing at.
std::uint64_t gNow = 0;
std::int32_t gLeastScale = 0;
std::uint64_t ScaleWatchingClock() {
  gLeastScale = std::min(gLeastScale, Graphic_Scale);
  return gNow += 100000;
}

class ScalingCommands : public PlaneCurveWindowTest {
 protected:
  // The item chosen with an Escape waiting, which stops a drawing that runs
  // until stopped after its first frame; the press is taken off the queue.
  static void ChooseStopped(std::int32_t id, const std::string& label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static void OpenStopped(gui::SettingsThroughMenu& settings, const std::string& name) {
    gui::QueueEscape();
    settings.Open(name);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
};

TEST_F(ScalingCommands, ScaleStaysInRangeAndTheSettingsSavedAfterwardsOpenAgain) {
  struct Command {
    std::int32_t curve;
    const char* curveLabel;
    std::int32_t action;
    const char* actionLabel;
  };
  const Command commands[] = {
      {2533, "Parametrized Cubic Rational Graph", kCmdActionShowAdditionDemo, "Show Addition Demo"},
      // Drawn at half the scale, and at a quarter of it.
      {Cycloid, "Cycloid", kCmdActionShowInvolutes, "Show Involutes"},
      {LogarithmicSpiral, "Logarithmic Spiral", kCmdActionShowInvolutes, "Show Involutes"},
      {Cardioid, "Cardioid", kCmdActionProjectToX_Y_Axes, "Project Curve to x-y-Axes"},
  };
  gui::SettingsThroughMenu settings;
  gNow = MBMicroseconds();
  SetMicrosecondClockForTesting(&ScaleWatchingClock);
  for (const Command& c : commands) {
    for (const std::int32_t scale : {1, 2147483647}) {
      SCOPED_TRACE(std::string(c.curveLabel) + ", " + c.actionLabel + " from scale " + std::to_string(scale));
      ChooseStopped(c.curve, c.curveLabel);
      Graphic_Scale = scale;
      MinStep = 1.0 / scale;
      gLeastScale = scale;
      ChooseStopped(c.action, c.actionLabel);
      EXPECT_GE(gLeastScale, 1) << "the scale it drew at";
      EXPECT_EQ(Graphic_Scale, scale);
      EXPECT_EQ(MinStep, 1.0 / scale);

      // The file saved now opens; what it opens (the drawing on opening
      // recomputes a few values the command left, such as RollRadius) saves
      // a file that opens to the same state again.
      ASSERT_FALSE(settings.Save("after.stng").empty());
      ChooseStopped(c.curve, c.curveLabel);
      OpenStopped(settings, "after.stng");
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(Graphic_Scale, scale);
      const std::string opened = settings.Save("opened.stng");
      OpenStopped(settings, "opened.stng");
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(settings.Save("again.stng"), opened);
      Messages().clear();
    }
  }
}

}  // namespace
