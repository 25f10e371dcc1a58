// The wait between the frames of a curve's projections lasts the drawing
// delay, and a waiting Escape ends it at once however long the delay is (a
// settings file may bring one of hours): counted in readings of the
// program's clock, never in time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/Polling.h"

namespace {

using gui::CountingClock;
std::uint64_t& gReadings = gui::gCountingClockReadings;

std::vector<std::int32_t> gFrames;
void NoteFrame(std::int32_t k) { gFrames.push_back(k); }

class ProjectionPause : public MenuChoiceTest {
 protected:
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetCurveProjectionFrameObserverForTesting(nullptr);
    gui::DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
};

TEST_F(ProjectionPause, EscapeEndsTheLongestDelayAfterTheFirstFrame) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(Loxodrome, "Loxodrome");
  WantsSlowMotionRendering = false;
  DrawingMicrosecondDelay = 2147483647;
  gFrames.clear();
  gReadings = 0;
  SetCurveProjectionFrameObserverForTesting(&NoteFrame);
  SetMicrosecondClockForTesting(&CountingClock);
  gui::QueueEscape();
  // The sweep over the samples 16 .. TResolution - 16 with its own waits.
  ShowCurveProjections(0, 0);
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_EQ(gFrames, std::vector<std::int32_t>{16});
  EXPECT_LT(gReadings, 1000u);
}

}  // namespace
