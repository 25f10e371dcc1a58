// Anaglyph pictures through the menus: the two eyes' pictures lie on the same
// pixels, so where both eyes draw a pixel holds both eyes' colours: red and
// green together on black, and the dark meeting of light red and light green
// on white, channel by channel the smaller value of the two.
#include <gtest/gtest.h>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

struct EyeCounts {
  long redOnly = 0, greenOnly = 0, both = 0, dark = 0;
};

// Red and green above 0x40 tell an eye's ink on black; on white, "dark" is a
// pixel with every channel below 0x80, which neither eye's light colour is.
EyeCounts CountEyes(const gui::Snapshot& s) {
  EyeCounts n;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const gui::Colour c = s.At(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      const bool red = r > 0x40, green = g > 0x40;
      n.redOnly += red && !green;
      n.greenOnly += green && !red;
      n.both += red && green;
      n.dark += r < 0x80 && g < 0x80 && b < 0x80;
    }
  return n;
}

class AnaglyphPictures : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    WantsColorView = true;
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr && WantsAnaglyphStereo) Choose(kCmdViewMonocularVision, "Monocular Vision");
    if (XGraphicsWindow != nullptr && TheBackground != WhiteBackground)
      Choose(kCmdViewWhiteBackground, "White Background");
    MenuChoiceTest::TearDown();
  }
};

TEST_F(AnaglyphPictures, ThePaintedTorusOnBlackHoldsBothEyesWhereTheyOverlap) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  Choose(kCmdViewUseFlatShading, "Use Flat Shading");
  Choose(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision");
  ASSERT_TRUE(WantsAnaglyphStereo);
  ASSERT_EQ(TheBackground, BlackBackground);
  ASSERT_EQ(DisplayStyle, PatchStyle);
  const EyeCounts n = CountEyes(PaneBelowMenuStrip());
  // The eyes see the torus a little apart: most of it is seen by both.
  EXPECT_GT(n.both, 10000);
  EXPECT_GT(n.both, n.redOnly + n.greenOnly);
  EXPECT_GT(n.redOnly, 500) << "the left eye's fringe";
  EXPECT_GT(n.greenOnly, 500) << "the right eye's fringe";
}

TEST_F(AnaglyphPictures, TheWireframeTorusOnWhiteIsDarkWhereBothEyesDraw) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  Choose(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision");
  Choose(kCmdViewWhiteBackground, "White Background");
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  ASSERT_TRUE(WantsAnaglyphStereo);
  ASSERT_EQ(TheBackground, WhiteBackground);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_EQ(CornerColour(pane), gui::kWhite);
  const EyeCounts n = CountEyes(pane);
  // Light red and light green lines on white, dark where they cross.
  EXPECT_GT(n.dark, 200);
  long lightRed = 0, lightGreen = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) {
      const gui::Colour c = pane.At(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF;
      lightRed += r > 0xC0 && g < 0x90;
      lightGreen += g > 0xC0 && r < 0x40;
    }
  EXPECT_GT(lightRed, 1000);
  EXPECT_GT(lightGreen, 1000);
  // Where the eyes cross, each channel keeps the smaller value of the two
  // pens: light red FF6F6F and light green 1FFF9F leave 1F6F6F, not the
  // 1F6F0F of their bits ANDed.
  long crossing = 0, anded = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) {
      crossing += pane.At(x, y) == 0x1F6F6Fu;
      anded += pane.At(x, y) == 0x1F6F0Fu;
    }
  EXPECT_GT(crossing, 200);
  EXPECT_EQ(anded, 0);
}

}  // namespace
