// Start values of the program state: the screen measure, the generator
// choice, the order in which later values read earlier ones, and the values
// that the standard defaults then overwrite.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "StateTestSupport.h"
#include "formula/ExpBindings.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "shell/GraphicsWindow.h"
#include "shell/StandardDefaults.h"
#include "shell/StartValues.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Rects.h"
#include "toolbox/ToolkitStart.h"

namespace {

class StartValuesTest : public ProgramStateTest {
 protected:
  void TearDown() override {
    // Back to the state start-up leaves.
    const int32_t width = ScreenWidth, height = ScreenHeight;
    InitializeVariablesAndSetDefaults();
    ScreenWidth = width;
    ScreenHeight = height;
    ResetStandardDefaults();
    ProgramStateTest::TearDown();
  }
};

// The usable screen is 20 pixels narrower than the screen; its height leaves
// room for the largest pane's window (the pane is 40 less) with its toolbar
// strip, menu bar and title bar.
TEST_F(StartValuesTest, TheUsableScreenLeavesRoomForTheLargestPanesWindow) {
  InitializeVariablesAndSetDefaults();
  const Rect screen = XScreenBounds();
  EXPECT_EQ(Max_ScreenWidth, screen.Right - 20);
  EXPECT_EQ(Max_ScreenHeight, std::min(screen.Bottom - 20, screen.Bottom + 20 - XWindowChromeHeight()));
  if (screen.Right == 1920 && screen.Bottom == 1080) {
    EXPECT_EQ(Max_ScreenWidth, 1900);
    EXPECT_LT(Max_ScreenHeight, 1060);
    EXPECT_LE(Max_ScreenHeight - 40 + 20 + XWindowChromeHeight(), 1080);
  }
  // No Tab press is pending: the Mersenne Twister.
  EXPECT_TRUE(WantsMersenneTwisterRNG);
  EXPECT_FALSE(DebuggingOn);
  EXPECT_TRUE(statetest::Messages().empty());
}

std::uint32_t gHeldModifiers = 0;
std::uint32_t HeldModifiers() { return gHeldModifiers; }

// Keys held while the program starts: Option with Command turns debugging on
// and says so; a Tab press waiting in the queue selects the combined linear
// congruential generator instead of the Mersenne Twister.
TEST_F(StartValuesTest, KeysHeldAtTheStartTurnOnDebuggingAndChooseTheGenerator) {
  SetModifierSourceForTesting(HeldModifiers);
  const struct {
    std::uint32_t modifiers;
    bool debugging;
  } cases[] = {{kMBOptionModifier | kMBCommandModifier, true},
               {kMBOptionModifier, false},
               {kMBCommandModifier, false},
               {kMBOptionModifier | kMBCommandModifier | kMBShiftModifier, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modifiers);
    gHeldModifiers = c.modifiers;
    const std::size_t before = statetest::Messages().size();
    InitializeVariablesAndSetDefaults();
    EXPECT_EQ(DebuggingOn, c.debugging);
    ASSERT_EQ(statetest::Messages().size(), before + (c.debugging ? 1u : 0u));
    if (c.debugging) {
      EXPECT_EQ(statetest::Messages().back(), "Debugging Is On");
    }
  }
  gHeldModifiers = 0;
  SetModifierSourceForTesting(nullptr);

  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Tab, 0));
  gdk_display_sync(gdk_display_get_default());
  ASSERT_TRUE(TabIsPressed());
  InitializeVariablesAndSetDefaults();
  EXPECT_FALSE(WantsMersenneTwisterRNG);
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  InitializeVariablesAndSetDefaults();
  EXPECT_TRUE(WantsMersenneTwisterRNG);
}

TEST_F(StartValuesTest, ParametersFormulasAndCopiesAreGivenInOrder) {
  WantsColorView = false;
  TheBackground = 1;
  InitializeVariablesAndSetDefaults();
  EXPECT_EQ(TheCategory, 2403);
  EXPECT_EQ(TheOriginalCategory, 2403);
  EXPECT_EQ(TheCurrentCategoryName.ToStdString(), "Surfaces");
  EXPECT_TRUE(SavedWantsColorView);  // copied after WantsColorView became true
  EXPECT_EQ(SavedBackground, 0);     // copied after TheBackground became 0
  EXPECT_EQ(AA, 3.0);
  EXPECT_EQ(BB, 2.0);
  EXPECT_EQ(CC, 2.0);
  EXPECT_EQ(DD, 0.5);
  EXPECT_EQ(EE, 2.0);
  EXPECT_EQ(MM, 0.5);
  EXPECT_EQ(ResolutionFactor, 3);
  EXPECT_EQ(LatticeLength, 6.283);
  EXPECT_EQ(DrawingMicrosecondDelay, 0);
  EXPECT_EQ(UserZString.ToStdString(), "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
  EXPECT_EQ(HuePolyString.ToStdString(), "0.9*u/v + 0.1*0.15 * bb");
  // The three user formulas compiled.
  EXPECT_NE(gExpRealUser1.EtRootNodePtr, nullptr);
  EXPECT_NE(gExpRealUser2.EtRootNodePtr, nullptr);
  EXPECT_NE(gExpRealUser3.EtRootNodePtr, nullptr);
  EXPECT_EQ(ViewDirection.X, 10.0);
  EXPECT_EQ(ViewDirection.Y, -10.0);
  EXPECT_EQ(MouseChosenTangent.X, 1.0);
  EXPECT_EQ(VMaxPol, 6.2831853071796);
  EXPECT_EQ(ParallelStereoImageSeparationAdjustment, 75);
  EXPECT_EQ(MandelbrotGraphicsScale, 220);
  EXPECT_EQ(NumberOfNodes, 32);
  EXPECT_EQ(TheSpaceCurveSurface, 71);
}

TEST_F(StartValuesTest, TheStoredRandomRealsAreTheSameInEveryRun) {
  const bool mersenne = WantsMersenneTwisterRNG;
  WantsMersenneTwisterRNG = false;
  InitializeVariablesAndSetDefaults();
  ASSERT_NE(MyArrayOfRandomReals, nullptr);
  // The generator in use when the table is filled, seeded with (1, 100).
  WantsMersenneTwisterRNG = false;
  Manually_Initialize_Seeds(1, 100);
  const double first = UniformRandomReal();
  const double second = UniformRandomReal();
  EXPECT_EQ(MyArrayOfRandomReals[0], first);
  EXPECT_EQ(MyArrayOfRandomReals[1], second);
  EXPECT_NE(first, second);
  double last = 0.0;
  for (int i = 2; i <= 50100; ++i) last = UniformRandomReal();
  EXPECT_EQ(MyArrayOfRandomReals[50100], last);
  for (int i : {0, 17, 25000, 50100}) {
    EXPECT_GT(MyArrayOfRandomReals[i], 0.0);
    EXPECT_LT(MyArrayOfRandomReals[i], 1.0);
  }
  // Again: the same table, in the same block.
  double* block = MyArrayOfRandomReals;
  MyArrayOfRandomReals[5] = -1.0;
  WantsMersenneTwisterRNG = false;
  InitializeVariablesAndSetDefaults();
  EXPECT_EQ(MyArrayOfRandomReals, block);
  EXPECT_EQ(MyArrayOfRandomReals[0], first);
  EXPECT_GT(MyArrayOfRandomReals[5], 0.0);
  WantsMersenneTwisterRNG = mersenne;
}

TEST_F(StartValuesTest, TheStandardDefaultsThenOverwriteTheirShare) {
  InitializeVariablesAndSetDefaults();
  ResetStandardDefaults();
  EXPECT_EQ(ResolutionFactor, 1);
  EXPECT_EQ(AA, 0.0);
  EXPECT_EQ(MM, 0.1);
  EXPECT_EQ(LatticeLength, 6.2831853071796);
  EXPECT_EQ(DrawingMicrosecondDelay, 500);
  // Values of the start alone stay.
  EXPECT_EQ(NumberOfNodes, 32);
  EXPECT_EQ(UserZString.ToStdString(), "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
}

}  // namespace
