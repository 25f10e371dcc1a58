// Named colours, ramps, background colours, face grey levels and hue filters.
#include <gtest/gtest.h>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "toolbox/ColorModel.h"

namespace {

// Checks the colour tables, the background choice, the shading key of a face and the hue filters.
// The Create calls in SetUp fill global tables that the tests read afterwards, and the globals for
// category, orientation and background are set back there because several tests change them.
// Expected values are exact where the arithmetic is in integers and carry a small tolerance after
// a trip through HSL.
class ColorsTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateMyColors();
    CreateGrayRedGreenBlueColors();
    CreateFilters();
    TheCategory = SurfaceCategory;
    TheOrientation = 1;
    UseOrientation = false;
    TheBackground = 0;
  }
};

TEST_F(ColorsTest, RampsRunFromLightToDarkInThirteenSteps) {
  // The ramp falls by 4250 a step: 65000 - 6 * 4250 = 39500 in the middle and 65000 - 12 * 4250 =
  // 14000 at the end.
  EXPECT_EQ(GrayColors[0], (RGBColor{65000, 65000, 65000}));
  EXPECT_EQ(GrayColors[11], (RGBColor{18250, 18250, 18250}));
  EXPECT_EQ(GrayColors[12], (RGBColor{14000, 14000, 14000}));
  EXPECT_EQ(RedColors[6], (RGBColor{39500, 0, 0}));
  EXPECT_EQ(GreenColors[12], (RGBColor{0, 14000, 0}));
  EXPECT_EQ(BlueColors[1], (RGBColor{0, 0, 60750}));
}

TEST_F(ColorsTest, NamedColoursAndFilters) {
  EXPECT_EQ(MyPurple, (RGBColor{45000, 52000, 3000}));
  EXPECT_EQ(MyRosa, (RGBColor{65535, 4096, 36863}));
  EXPECT_EQ(MyDarkGreen, (RGBColor{0, 40704, 0}));
  ASSERT_EQ(FilterArray[6], &LandGreenBlueRGBFilter);
  EXPECT_DOUBLE_EQ(LandGreenBlueRGBFilter.TransferMatrix(2, 3), 0.2);
  EXPECT_DOUBLE_EQ(MoveToRedRGBFilter.TransferMatrix(1, 3), 0.2);
  // The red filter keeps red only.
  EXPECT_EQ(FilterArray[1]->ApplyTo(RGBValue{0.5, 1.0, 1.0}), (RGBColor{32768, 0, 0}));
}

TEST_F(ColorsTest, BackgroundAndMatchingForeColour) {
  // Arbitrary, distinct starting values show whether both arguments really are written.
  RGBColor fore{1, 2, 3}, back{4, 5, 6};
  TheBackground = 1;
  DetermineForeAndBackColor(fore, back);
  EXPECT_EQ(fore, MyWhite);
  EXPECT_EQ(back, MyBlack);
  EXPECT_EQ(TheChosenBackgroundRGB(), MyBlack);
  TheBackground = 3;
  CustomBackgroundRGB = RGBColor{65535, 0, 0};
  DetermineForeAndBackColor(fore, back);
  // The foreground for a custom background is its complement, 65535 minus each component, so red
  // gives cyan.
  EXPECT_EQ(fore, (RGBColor{0, 65535, 65535}));
  EXPECT_EQ(back, (RGBColor{65535, 0, 0}));
  // An unknown setting leaves both as they were.
  TheBackground = 2;
  DetermineForeAndBackColor(fore, back);
  EXPECT_EQ(fore, (RGBColor{0, 65535, 65535}));
  TheBackground = 0;
}

TEST_F(ColorsTest, ColorKeyOfFrontAndBackFaces) {
  const vector light{0, 0, 1};
  struct Case {
    vector normal;
    bool useOrientation;
    std::int16_t category;
    std::int16_t key;
  };
  const double c60 = std::sqrt(0.75);  // cos 30 deg: n . light = 0.5 for (c60, 0, 0.5)
  // The expected keys follow 13 (1 - c), rounded and held at 12: c = 0.6 gives 5.2 and key 5, c =
  // 0.35 gives 8.45 and key 8, and c = 0 gives 13, lowered to 12. A front normal points against
  // the light.
  const Case cases[] = {
      {{0, 0, -2}, false, SurfaceCategory, 0},       // head-on, any length
      {{c60, 0, -0.5}, false, SurfaceCategory, 6},   // c = 0.5: round(6.5) = 6
      {{1, 0, 0}, false, SurfaceCategory, 12},       // grazing
      {{0, 0, 0}, false, SurfaceCategory, 12},       // zero normal
      {{0, 0, 1}, true, SurfaceCategory, 5},         // back: c = 0.6
      {{0, 0, 1}, true, PolyhedraCategory, 8},       // back of a polyhedron: c = 0.35
      {{0, 0, 1}, false, SurfaceCategory, 0},        // without orientation a back is a front
  };
  for (const Case& c : cases) {
    UseOrientation = c.useOrientation;
    TheCategory = c.category;
    EXPECT_EQ(ColorKey(c.normal, light), c.key) << c.normal.X << " " << c.normal.Z;
  }
}

TEST_F(ColorsTest, HueFilters) {
  const RGBColor red{65535, 0, 0}, blue{0, 0, 65535}, green{0, 65535, 0};
  // Pure red has hue 0 and pure blue two thirds of the circle, so a cutoff of 0.5 separates them.
  EXPECT_EQ(HighPassFilter(0.5, red), MyBlack);
  EXPECT_EQ(HighPassFilter(0.5, blue), blue);
  EXPECT_EQ(LowPassFilter(0.5, red), red);
  EXPECT_EQ(LowPassFilter(0.5, blue), MyBlack);
  HSLColor hsl;
  XRGBToHSL(LandRedGreenTransform(blue), hsl);
  // 21845 is 65535 / 3, the hue of pure green.
  EXPECT_NEAR(hsl.Hue, 21845, 2);
  XRGBToHSL(LandRedGreenTransform(green), hsl);  // hue 21845: h = 0.67 -> green
  EXPECT_NEAR(hsl.Hue, 21845, 2);
  const RGBColor r = LandRedGreenTransform(RGBColor{65535, 20000, 0});  // orange: h < 0.5 -> red
  EXPECT_GT(r.Red, 60000);
  EXPECT_LT(r.Green, 100);
}

TEST_F(ColorsTest, SurfaceDefaultColoursDoNotDependOnThePort) {
  HSLColor f1, b1, f2, b2;
  CreateSurfaceDefaultHSL(f1, b1, nullptr);
  // The address 0x10 is no real port, so the routine may accept the pointer but must not read
  // through it.
  CreateSurfaceDefaultHSL(f2, b2, reinterpret_cast<xGraphPort*>(0x10));
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(b1, b2);
  RGBColor back;
  XHSLToRGB(b1, back);
  EXPECT_NEAR(back.Blue, 65535, 2);
  EXPECT_NEAR(back.Red, 44568, 4);
}

}  // namespace
