// The own colours of patches under every colouring option.
#include <gtest/gtest.h>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/PatchColors.h"

namespace {

// Checks the hue, saturation and brightness of a patch as 16-bit fractions, where 65535 stands for
// 1.0, and then the RGB value built from them. The colour functions take only u and v; the option,
// tile, side, surface parameters and formulas reach them through globals. Each test therefore sets
// those globals first and calls the functions afterwards. SetUp puts the tile and side back before
// every test, so a test may change them freely.
class PatchColorsTest : public testing::Test {
 protected:
  void SetUp() override {
    NumberOfTiles = 1;
    CurrentTile = 1;
    TheSide = 1;
    UMin = 0;
    UMax = 6.2831853071796;
  }
  void TearDown() override { SurfaceColorationOption = 0; }
};

TEST_F(PatchColorsTest, HueSaturationBrightnessByOption) {
  struct Case {
    std::int16_t option;
    double u, v;
    std::uint16_t hue, saturation, brightness;
  };
  // A brightness of 32768 is one half: 0.5 * 65535 = 32767.5, rounded to even. Rounding comes
  // before the wrap, so 1.25 gives 81919 - 65536 = 16383, while 0.25 gives 16384.
  const Case cases[] = {
      {Option1, 0, 0, 0, 65535, 32768},
      {Option1, 0, 3.1415, 32768, 65535, 32768},   // half a turn along v
      {Option2, 3.0, 0, 49151, 45874, 32768},      // 0.750001; 0.7 * 65535 = 45874.5 to even
      {Option3, 1.0, 0.5, 16383, 65535, 32768},    // 1.25 wraps modulo 65536
      {Option3, 0.5, 0.0, 16384, 65535, 32768},    // 0.25
      {WhitePaintOption, 2, 2, 65535, 65535, 65535},
      {Option5, 3.9269908169873, 0, 32768, 65535, 32768},  // 2u/pi = 2.5: fraction 0.5
      {StereoSurfaceColorationOption, 1, 1, 65535, 65535, 32768},
      {8, 1, 1, 65535, 65535, 65535},   // not an option: white
      {10, 1, 1, 65535, 65535, 65535},
  };
  for (const Case& c : cases) {
    SurfaceColorationOption = c.option;
    EXPECT_EQ(PatchHue(c.u, c.v), c.hue) << "option " << c.option << " u " << c.u << " v " << c.v;
    EXPECT_EQ(PatchSaturation(c.u, c.v), c.saturation) << "option " << c.option;
    EXPECT_EQ(PatchBrightness(c.u, c.v), c.brightness) << "option " << c.option;
  }
}

TEST_F(PatchColorsTest, HueFromTheDistanceToTheZAxis) {
  TheSurface = 1514;  // torus: centre radius aa, tube radius bb and cc
  AA = 1.75;
  BB = 0.4;
  CC = 0.4;
  SurfaceColorationOption = Option7;
  // On the outer equator the distance is aa + bb = 2.15: 0.15 of a turn past one.
  EXPECT_NEAR(PatchHue(0.0, 0.0), (MyRound(2.15 * 65535) & 0xFFFF), 1);
  // Half a turn in u reaches the inner equator, at distance aa - bb = 1.35. The mask drops the
  // whole turn: 88472 - 65536 = 22936.
  EXPECT_NEAR(PatchHue(3.1415926535898, 0.0), MyRound(1.35 * 65535) & 0xFFFF, 1);
  EXPECT_EQ(PatchBrightness(0.0, 0.0), 32768);
}

TEST_F(PatchColorsTest, SecondTileIsHalfATurnAway) {
  SurfaceColorationOption = Option2;
  NumberOfTiles = 2;
  CurrentTile = 1;
  const int first = PatchHue(10.0, 0);
  CurrentTile = 2;
  const int second = PatchHue(10.0, 0);
  // Adding 65536 keeps the remainder non-negative when the second hue has wrapped below the first.
  EXPECT_NEAR((second - first + 65536) % 65536, 32768, 1);
}

TEST_F(PatchColorsTest, TwoSidedColoursFollowTheVisibleSide) {
  SurfaceColorationOption = TwoSidedOption;
  SurfaceFrontHue = 0.1;
  SurfaceFrontSaturation = 0.2;
  SurfaceFrontBrightness = 0.3;
  SurfaceBackHue = 0.6;
  SurfaceBackSaturation = 0.7;
  SurfaceBackBrightness = 0.8;
  TheSide = 1;
  EXPECT_EQ(PatchHue(0, 0), 6554);
  EXPECT_EQ(PatchBrightness(0, 0), 19660);  // 19660.5 to even
  TheSide = 0;
  // Side 0 selects the back colours: 0.6 * 65535 = 39321.
  EXPECT_EQ(PatchHue(0, 0), 39321);
  EXPECT_EQ(PatchSaturation(0, 0), 45874);
}

TEST_F(PatchColorsTest, UserFormulasAndTheirBackSide) {
  InitializeRealExpressionEvaluator();
  std::int16_t pos = 0;
  Str255 msg;
  CreateRealExpTreeFromString(gExpHue, "u/10", pos, msg);
  // A position of -1 marks a formula that parsed without error.
  ASSERT_EQ(pos, -1);
  CreateRealExpTreeFromString(gExpSaturation, "v", pos, msg);
  CreateRealExpTreeFromString(gExpBrightness, "0.5", pos, msg);
  SurfaceColorationOption = UserColorationOption;
  // With u = 2 the formula gives 0.2, and 0.2 * 65535 = 13107.
  EXPECT_EQ(PatchHue(2.0, 0.25), 13107);
  EXPECT_EQ(PatchSaturation(2.0, 0.25), 16384);
  EXPECT_EQ(PatchBrightness(2.0, 0.25), 32768);
  SurfaceColorationOption = TwoSidedUserColor;
  TheSide = 0;
  EXPECT_EQ(PatchHue(2.0, 0.25), 45874);  // 0.2 + 0.5: the complementary hue
  // A formula that fails contributes 0.
  CreateRealExpTreeFromString(gExpHue, "ln(u)", pos, msg);
  // On the front no half turn is added, so the 0 of the failed logarithm shows by itself.
  TheSide = 1;
  EXPECT_EQ(PatchHue(-1.0, 0), 0);
}

TEST_F(PatchColorsTest, RGBOfTheOptions) {
  SurfaceColorationOption = WhitePaintOption;
  // Full brightness is white even at full saturation, so the comparison can be exact.
  EXPECT_EQ(PatchRGBValue(0, 0), (RGBValue{1, 1, 1}));
  SurfaceColorationOption = StereoSurfaceColorationOption;
  const RGBValue red = PatchRGBValue(0, 0);
  EXPECT_NEAR(red.R, 1.0, 1e-4);
  EXPECT_NEAR(red.G, 0.0, 1e-3);
  EXPECT_NEAR(red.B, 0.0, 1e-3);  // hue 65535 is one unit short of the full turn
}

}  // namespace
