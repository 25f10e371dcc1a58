// "Cyclic Morph" of the Animate menu on a conformal map: the morphing values
// are applied from their texts without the morphing dialog ever showing, the
// range morph follows the range ends, and the frames are recorded.
#include <gtk/gtk.h>

#include <string>

#include "dialogs/SettingsDialogs.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/FilmStrips.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::uint64_t gNow = 0;
// A clock that runs 20 ms per reading: the pauses between frames end at once.
std::uint64_t FastClock() { return gNow += 20000; }

int gFrames = 0;
bool gDialogShownDuringRecording = false;
void Observe(std::int16_t) {
  ++gFrames;
  if (XNumberInputDialogWindow != nullptr && XNumberInputDialogWindow->IsVisible())
    gDialogShownDuringRecording = true;
}

// Shift once the recording is over, so that the playback stops after its first frame.
std::uint32_t Modifiers() { return gFrames > 0 && !AnimationInProgress ? kMBShiftModifier : 0; }

class CyclicMorphOfConformalMaps : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    gFrames = 0;
    gDialogShownDuringRecording = false;
    SetMicrosecondClockForTesting(&FastClock);
    SetAnimationFrameObserverForTesting(&Observe);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    MenuChoiceTest::TearDown();
  }
};

TEST_F(CyclicMorphOfConformalMaps, AppliesTheMorphTextsWithoutShowingTheDialog) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(ZInverse, "z --> 1/z");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  MorphingParamsToCurrentParams();
  MorphingStripLength = 4;
  // A range that grows over the morph.
  UMax1 = UMax0 + 0.5;
  WantsConformalRangeMorph = false;
  MorphingOKWasClicked = false;

  SetModifierSourceForTesting(&Modifiers);
  Choose(kCmdAnimateCyclicMorph, "Cyclic Morph");
  SetModifierSourceForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(MorphingOKWasClicked) << "the morphing values were applied";
  EXPECT_TRUE(WantsConformalRangeMorph) << "the range ends differ";
  EXPECT_FALSE(gDialogShownDuringRecording);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(AA0_Str, nullptr) << "no morphing controls left behind";
  EXPECT_EQ(SetUMax1, nullptr);
  EXPECT_EQ(StripLength, 4);
  EXPECT_EQ(gFrames, 4);
}

}  // namespace
