// The drawing scale follows the graphics pane's size and the chosen ratio.
#include <gtest/gtest.h>

#include "math/MyGlobalsView.h"
#include "render/Camera.h"

namespace {

TEST(CameraScaling, ScaleIsTheRoundedNominalScaleTimesTheRatio) {
  struct Case {
    int32_t width, height;
    double ratio;
    int32_t scale;
  };
  const Case cases[] = {
      {800, 600, 1.0, 141},   // (800 + 10 + 600) div 10
      {800, 600, 1.5, 212},   // 211.5 rounds to even
      {1280, 720, 0.7, 141},  // 201 * 0.7 = 140.7
      {1000, 700, 2.5, 428},  // 171 * 2.5 = 427.5 rounds to even
  };
  for (const Case& c : cases) {
    ScreenWidth = c.width;
    ScreenHeight = c.height;
    SetScaling(c.ratio);
    EXPECT_EQ(Graphic_Scale, c.scale) << c.width << "x" << c.height << " " << c.ratio;
    EXPECT_DOUBLE_EQ(CurrentScaleFactor, c.ratio);
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.scale);
  }
  ScreenWidth = ScreenHeight = 0;
}

}  // namespace
