// View menu: the side-by-side window arithmetic, the stereo modes' flags and
// backgrounds, the Alt key holding back a redraw, two-sided lights, the
// custom background's colour dialog (through the chooser's test seam).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/ViewMenu.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"
#include "toolbox/Windows.h"

namespace {

std::uint32_t gModifiers = 0;
std::uint32_t Modifiers() { return gModifiers; }
std::vector<std::string> gMessages;
void Record(const Str255& m) { gMessages.push_back(m.ToStdString()); }

class ViewMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    gModifiers = 0;
    gMessages.clear();
    SetModifierSourceForTesting(Modifiers);
    SetTellUserSink(Record);
    savedWindow_ = XGraphicsWindow;
    XGraphicsWindow = nullptr;  // no window: the layout is arithmetic only
    XGPort = &port_;
    ScreenWidth = 1200;
    ScreenHeight = 700;
    CurrentScaleFactor = 1.0;
    TheCategory = TheOriginalCategory = 59;  // no category: nothing to draw for these tests
    TheSurfaceKind = 0;
    AnObjectExists = false;
    WantsAnaglyphStereo = WantsAnaglyphIntoRoom = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsColorView = true;
    TheBackground = SavedBackground = 0;
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetTellUserSink(nullptr);
    XGraphicsWindow = savedWindow_;
    XGPort = nullptr;
  }
  static void Choose(int32_t id) { DoViewMenu2(id, Str255()); }
  // DrawSelectedObject makes the window's port current; the recording port
  // stays current when nothing was redrawn.
  bool Redrawn() const { return XGPort != &port_; }

  xRecordingPort port_;
  xGWindow* savedWindow_ = nullptr;
};

TEST_F(ViewMenu, ParallelViewEnlargesTheWindowOnceAndGivesItBack) {
  Choose(kCmdViewParallelViewStereoVision);
  EXPECT_EQ(ScreenWidth, 1320);
  EXPECT_EQ(ScreenHeight, 385);
  EXPECT_EQ(OX, 660);
  EXPECT_EQ(OY, 192);
  EXPECT_EQ(ParallelViewStereoTranslation, 330);
  EXPECT_EQ(ParallelStereoImageSeparationAdjustment, 132);
  EXPECT_TRUE(WantsParallelViewStereo);
  EXPECT_EQ(TheProjection, 1);

  Choose(kCmdViewParallelViewStereoVision);  // already on: no second enlargement
  EXPECT_EQ(ScreenWidth, 1320);
  EXPECT_EQ(ScreenHeight, 385);

  // Cross-eyed from parallel view: shrink by 0.55, then enlarge by 0.65.
  Choose(kCmdViewCrossEyedStereoVision);
  EXPECT_EQ(ScreenHeight, MyRound(700 * 0.65));
  EXPECT_EQ(ScreenWidth, MyRound(1200 * 1.3));
  EXPECT_TRUE(WantsCrossEyedStereo);
  EXPECT_FALSE(WantsParallelViewStereo);
  EXPECT_EQ(CrossEyedStereoTranslation, ScreenWidth / 4);

  Choose(kCmdViewMonocularVision);
  EXPECT_EQ(ScreenWidth, 1200);
  EXPECT_EQ(ScreenHeight, 700);
  EXPECT_FALSE(WantsCrossEyedStereo || WantsParallelViewStereo || WantsAnaglyphStereo);
  EXPECT_DOUBLE_EQ(CurrentScaleFactor, 1.0);
}

TEST_F(ViewMenu, MonocularAfterAnaglyphRestoresTheBackground) {
  struct Case {
    int16_t category;
    int32_t background;  // the View menu's background command
    int16_t after;
  } cases[] = {{58, kCmdViewWhiteBackground, 0},
               {58, kCmdViewBlackBackground, 1},
               {2404, kCmdViewWhiteBackground, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    TheCategory = TheOriginalCategory = c.category;
    Choose(c.background);
    WantsColorView = true;
    Choose(kCmdViewAnaglyphStereoVision);
    EXPECT_TRUE(WantsAnaglyphStereo);
    EXPECT_EQ(TheBackground, 1);
    EXPECT_TRUE(AnaglyphWasLast);
    Choose(kCmdViewMonocularVision);
    EXPECT_EQ(TheBackground, c.after) << c.category;
    EXPECT_FALSE(WantsAnaglyphStereo);
    EXPECT_FALSE(AnaglyphWasLast);
    EXPECT_TRUE(WantsColorView);
  }
}

// The View menu returns to the background and colour setting it kept itself,
// whatever other units left in the program-wide pair of the same names.
TEST_F(ViewMenu, LeavingAnaglyphReadsTheViewMenusOwnPair) {
  struct Case {
    const char* name;
    int32_t background;  // chosen before anaglyph
    int32_t leave;       // the command that leaves anaglyph
    int16_t after;
    bool colourAfter;
  } cases[] = {
      {"white, monocular", kCmdViewWhiteBackground, kCmdViewMonocularVision, 0, true},
      {"black, monocular", kCmdViewBlackBackground, kCmdViewMonocularVision, 1, true},
      {"white, cross-eyed", kCmdViewWhiteBackground, kCmdViewCrossEyedStereoVision, 0, true},
      {"black, cross-eyed", kCmdViewBlackBackground, kCmdViewCrossEyedStereoVision, 1, true},
      {"white, black & white", kCmdViewWhiteBackground, kCmdViewBlackAndWhite, 0, false},
      {"black, black & white", kCmdViewBlackBackground, kCmdViewBlackAndWhite, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(kCmdViewMonocularVision);
    ScreenWidth = 1200;
    ScreenHeight = 700;
    Choose(c.background);
    Choose(kCmdViewAnaglyphStereoVision);
    ASSERT_TRUE(WantsAnaglyphStereo);
    // The switch kept the program-wide pair; another unit now overwrites it.
    EXPECT_EQ(SavedBackground, c.after);
    SavedBackground = c.after == 0 ? 1 : 0;
    SavedWantsColorView = false;
    Choose(c.leave);
    EXPECT_EQ(TheBackground, c.after);
    EXPECT_EQ(WantsColorView, c.colourAfter);
    EXPECT_FALSE(WantsAnaglyphStereo);
  }
  Choose(kCmdViewMonocularVision);
}

TEST_F(ViewMenu, AltHoldsBackTheRedraw) {
  AnObjectExists = true;
  VisibleAxes = false;
  gModifiers = kMBOptionModifier;
  Choose(kCmdViewShowAxes);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_FALSE(Redrawn());
  gModifiers = 0;
  Choose(kCmdViewShowAxes);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_TRUE(Redrawn());
}

TEST_F(ViewMenu, BackgroundsAndColourViewing) {
  SavedBackground = 0;
  Choose(kCmdViewBlackBackground);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_EQ(SavedBackground, 0);  // the program-wide copy is not the View menu's
  Choose(kCmdViewBlackAndWhite);
  EXPECT_FALSE(WantsColorView);
  Choose(kCmdViewColor);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(SurfaceColorationOption, 4);
  Choose(kCmdViewWhiteBackground);
  EXPECT_EQ(TheBackground, 0);
}

TEST_F(ViewMenu, TwoSidedViewingSetsItsLightsAndABlackBackground) {
  TheCategory = TheOriginalCategory = 2403;
  WantsTubeDisplay = false;
  WantsTwoSidedColoring = false;
  Choose(kCmdViewDistinguishSidesByColor);
  EXPECT_TRUE(WantsTwoSidedColoring);
  EXPECT_EQ(SurfaceColorationOption, 12);
  EXPECT_TRUE(UseOrientation);
  EXPECT_EQ(TheOrientation, -1);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_EQ(TheLightSourceOption, 50);
  ASSERT_NE(Source1, nullptr);
  EXPECT_DOUBLE_EQ(Source1->ItsRGBValue.B, 0.25);
  EXPECT_NEAR(Source3->ItsDirection.X, -0.7071067811865, 1e-9);  // normalised

  Choose(kCmdViewDistinguishSidesByColor);
  EXPECT_FALSE(WantsTwoSidedColoring);
  EXPECT_EQ(SurfaceColorationOption, 4);
}

// The colour chooser's stand-in: records what it was offered, then answers
// with gChooserAnswer (OK) or cancels.
struct ChooserCall {
  int calls = 0;
  std::string title;
  RGBColor offered{};
} gChooser;
bool gChooserConfirms = false;
RGBColor gChooserAnswer{};
bool FakeColorChooser(const std::string& title, const RGBColor& start, RGBColor& chosen) {
  ++gChooser.calls;
  gChooser.title = title;
  gChooser.offered = start;
  if (!gChooserConfirms) return false;
  chosen = gChooserAnswer;
  return true;
}

class CustomBackground : public ViewMenu {
 protected:
  void SetUp() override {
    ViewMenu::SetUp();
    gChooser = ChooserCall{};
    SetColorChooserProc(FakeColorChooser);
    CustomBackgroundHue = 0.72;
    CustomBackgroundSaturation = 0.5;
    CustomBackgroundBrightness = 0.5;
    CustomBackgroundRGB = kRGBWhite;
    AnObjectExists = true;
  }
  void TearDown() override {
    SetColorChooserProc(nullptr);
    ViewMenu::TearDown();
  }
  // The stored custom colour as the dialog is offered it.
  static RGBColor StoredColour() {
    HSLColor hsl;
    hsl.Hue = Intensity2SmallFract(CustomBackgroundHue);
    hsl.Saturation = Intensity2SmallFract(CustomBackgroundSaturation);
    hsl.Lightness = Intensity2SmallFract(CustomBackgroundBrightness);
    RGBColor rgb;
    XHSLToRGB(hsl, rgb);
    return rgb;
  }
};

TEST_F(CustomBackground, CancelKeepsTheBackgroundAndStillRedraws) {
  for (int16_t before : {0, 1}) {
    SCOPED_TRACE(before);
    TheBackground = SavedBackground = before;
    XGPort = &port_;
    gChooser = ChooserCall{};
    gChooserConfirms = false;
    gChooserAnswer = RGBColor{1000, 2000, 3000};
    const RGBColor offered = StoredColour();
    Choose(kCmdViewCustomBackground);
    EXPECT_EQ(gChooser.calls, 1);
    EXPECT_EQ(gChooser.title, "Set Custom Background");
    EXPECT_EQ(gChooser.offered, offered);
    EXPECT_EQ(TheBackground, before);
    EXPECT_DOUBLE_EQ(CustomBackgroundHue, 0.72);
    EXPECT_DOUBLE_EQ(CustomBackgroundSaturation, 0.5);
    EXPECT_DOUBLE_EQ(CustomBackgroundBrightness, 0.5);
    // The dialog's colour is its starting colour when cancelled.
    EXPECT_EQ(CustomBackgroundRGB, offered);
    EXPECT_TRUE(Redrawn());
  }
}

TEST_F(CustomBackground, OkStoresTheChosenColourAndCanBeChosenAgain) {
  gChooserConfirms = true;
  gChooserAnswer = RGBColor{0x2000, 0x8000, 0xC000};
  Choose(kCmdViewCustomBackground);
  EXPECT_EQ(gChooser.calls, 1);
  EXPECT_EQ(TheBackground, 3);
  EXPECT_EQ(CustomBackgroundRGB, gChooserAnswer);
  HSLColor back;
  XRGBToHSL(gChooserAnswer, back);
  EXPECT_DOUBLE_EQ(CustomBackgroundHue, SmallFract2Intensity(back.Hue));
  EXPECT_DOUBLE_EQ(CustomBackgroundSaturation, SmallFract2Intensity(back.Saturation));
  EXPECT_DOUBLE_EQ(CustomBackgroundBrightness, SmallFract2Intensity(back.Lightness));
  EXPECT_TRUE(Redrawn());

  // Already custom: the dialog opens again and offers the stored colour; a
  // cancel now keeps the custom background.
  XGPort = &port_;
  gChooserConfirms = false;
  const RGBColor offered = StoredColour();
  Choose(kCmdViewCustomBackground);
  EXPECT_EQ(gChooser.calls, 2);
  EXPECT_EQ(gChooser.offered, offered);
  EXPECT_EQ(TheBackground, 3);
  EXPECT_EQ(CustomBackgroundRGB, offered);
}

}  // namespace
