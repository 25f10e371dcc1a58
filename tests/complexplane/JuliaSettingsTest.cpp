// The Julia set of z^2 - c through File > Save and Open Settings: the state a
// construction leaves, also one the user ended early, opens as itself and
// saves again to the same file; Escape and Ctrl+'.' end an open's
// construction as they end the menu's; a stop key pressed while a generation
// takes its steps ends the construction there, whichever stop key it is; and
// an open with Escape waiting ends its pauses at once. The waits take no real time here: a wait is measured
// by the readings of the program's clock it takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "complexplane/JuliaSets.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "support/DialogInput.h"
#include "support/FractalsCategoryFixture.h"
#include "support/SettingsThroughMenu.h"
#include "support/StopKeys.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "toolbox/Polling.h"

namespace {

void NoSleep(std::uint64_t) {}

class JuliaSettings : public FractalsCategoryTest {
 protected:
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    gui::DropQueuedInput();
    FractalsCategoryTest::TearDown();
  }
  // The Julia set chosen with Escape waiting: the construction ends after its
  // first generation, as when the user ends it there.
  static void ChooseEndedAfterTheFirstGeneration() {
    const gui::VirtualTime time;
    gui::QueueEscape();
    Choose(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
    gui::DropQueuedInput();
  }
};

TEST_F(JuliaSettings, AConstructionEndedEarlyOpensAsItselfAndSavesTheSameFile) {
  ChooseEndedAfterTheFirstGeneration();
  const std::int32_t ended = TResolution;
  gui::SettingsThroughMenu settings;
  const std::string saved = settings.Save("julia.stng");
  ASSERT_FALSE(saved.empty()) << (Messages().empty() ? std::string() : Messages().front());
  {
    const gui::VirtualTime time;
    settings.Open("julia.stng");
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, ended) << "the curve of the generation the saved construction ended with";
  EXPECT_EQ(JuliaCurveLengthToReach, 0) << "taken by the construction";
  EXPECT_EQ(settings.Save("again.stng"), saved);
  Messages().clear();
}

// The keys that end the construction the menu starts, pressed as a user
// presses them to stop an open's construction.
struct AbortKey {
  const char* name;
  unsigned keyval;
  unsigned state;
};
const AbortKey kAbortKeys[] = {
    {"Escape", GDK_Escape, 0},
    {"CtrlPeriod", GDK_period, GDK_CONTROL_MASK},
};
void PrintTo(const AbortKey& key, std::ostream* out) { *out << key.name; }

class JuliaOpenAbort : public JuliaSettings, public testing::WithParamInterface<AbortKey> {};

// A construction run to its end (at most eight generations: gg typed into
// the parameter dialog; its curve grows and shrinks from one generation to
// the next), saved, then opened with the key pressed as the open starts: the
// open's construction ends after its first generation, as the menu's does,
// long before the file's curve, and the pane shows that generation as the
// menu's stopped construction left it. With the key taken, the same file
// opens to its own curve and saves the same file.
TEST_P(JuliaOpenAbort, EndsTheOpenedConstructionAsTheMenusAndTheFileStillOpensAsItself) {
  ChooseEndedAfterTheFirstGeneration();
  const std::int32_t first = TResolution;
  const gui::Snapshot firstPane = Pane();
  {
    const gui::VirtualTime time(1000);
    Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
    ASSERT_NE(GGX_Str, nullptr);
    gui::Type(GGX_Str, "8");
    gui::Click(TheSetParametersOKButton);
  }
  const std::int32_t full = TResolution;
  ASSERT_NE(full, first) << "the construction ran past its first generation";
  gui::SettingsThroughMenu settings;
  const std::string saved = settings.Save("julia.stng");
  ASSERT_FALSE(saved.empty()) << (Messages().empty() ? std::string() : Messages().front());
  {
    const gui::VirtualTime time(1000);
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GetParam().keyval, GetParam().state));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    ASSERT_TRUE(UserWantsFastAbort());
    settings.Open("julia.stng");
    gui::DropQueuedInput();
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, first) << "the open ended after its first generation, not at the file's curve (" << full
                                << " points)";
  EXPECT_EQ(CountDiffering(Pane(), firstPane), 0) << "the first generation, as the menu's stopped construction";
  {
    const gui::VirtualTime time(1000);
    settings.Open("julia.stng");
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, full);
  EXPECT_EQ(settings.Save("again.stng"), saved);
  Messages().clear();
}

INSTANTIATE_TEST_SUITE_P(Keys, JuliaOpenAbort, testing::ValuesIn(kAbortKeys),
                         [](const testing::TestParamInfo<AbortKey>& info) { return std::string(info.param.name); });

// A poll clock of a microsecond a reading (the polls read the input once in
// a thousand, nothing else being pressed meanwhile) that queues the stop key gKeyInAStep as the curve first reaches
// kKeyAtCurveLength points, once the construction has begun from its short
// start curve: between two steps of a generation that takes several.
constexpr std::int32_t kKeyAtCurveLength = 12000;
const gui::StopKey* gKeyInAStep = nullptr;
bool gStartCurveSeen = false;
std::uint64_t gStepPollNow = 0;
std::uint64_t KeyInAStepPollClock() {
  if (TResolution < 100) gStartCurveSeen = true;
  if (gKeyInAStep != nullptr && gStartCurveSeen && TResolution >= kKeyAtCurveLength) {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), gKeyInAStep->keyval, gKeyInAStep->state);
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    gKeyInAStep = nullptr;
  }
  return ++gStepPollNow;
}

TEST_F(JuliaSettings, AStopKeyBetweenTheStepsOfAGenerationEndsItThereAsEscapeDoes) {
  std::optional<std::int32_t> byEscape;
  std::optional<gui::Snapshot> escapePane;
  for (const gui::StopKey& key : gui::kStopKeys) {
    SCOPED_TRACE(key.what);
    gui::DropQueuedInput();
    gKeyInAStep = &key;
    gStartCurveSeen = false;
    {
      const gui::VirtualTime time(1000);
      SetPollClockForTesting(&KeyInAStepPollClock);
      Choose(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
    }
    gui::DropQueuedInput();
    EXPECT_EQ(gKeyInAStep, nullptr) << "the construction ended before the key came";
    gKeyInAStep = nullptr;
    const gui::Snapshot pane = Pane();
    if (!byEscape) {
      byEscape = TResolution;
      escapePane = pane;
      continue;
    }
    EXPECT_EQ(TResolution, *byEscape) << "another curve than Escape's";
    EXPECT_EQ(CountDiffering(pane, *escapePane), 0) << "another picture than Escape's";
  }
}

TEST_F(JuliaSettings, AnOpenWithEscapeWaitingEndsEveryPauseAtOnce) {
  ChooseEndedAfterTheFirstGeneration();
  const std::int32_t ended = TResolution;
  gui::SettingsThroughMenu settings;
  const std::string saved = settings.Save("julia.stng");
  ASSERT_FALSE(saved.empty());
  // The construction ends at the file's curve, after its first generation;
  // the waits before (the first picture's pause and the blinking of the
  // markers, hundreds of readings each) end on the key.
  gui::QueueEscape();
  gui::gCountingClockReadings = 0;
  SetSleeperForTesting(&NoSleep);
  SetMicrosecondClockForTesting(&gui::CountingClock);
  settings.Open("julia.stng");
  SetMicrosecondClockForTesting(nullptr);
  SetSleeperForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The ten starting steps, the markers of the first picture and of the first
  // generation, and the pause after each: a few readings each (about 40; each
  // further generation would add about ten, a pause waited out hundreds).
  EXPECT_LT(gui::gCountingClockReadings, 60u);
  EXPECT_EQ(TResolution, ended) << "the construction ended after its first generation";
  Messages().clear();
}

}  // namespace
