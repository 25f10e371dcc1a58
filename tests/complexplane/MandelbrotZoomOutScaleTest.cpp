// Action > "Zoom Out" on the Mandelbrot set from the smallest scale and from
// the largest a settings file holds: the scale stays at least one pixel per
// unit and at most 2147483647, and the settings saved afterwards open again
// to the same file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "complexplane/Mandelbrot.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "support/FractalsCategoryFixture.h"
#include "support/SettingsThroughMenu.h"

namespace {

class MandelbrotZoomOutScale : public FractalsCategoryTest {};

TEST_F(MandelbrotZoomOutScale, TheScaleStaysInRangeAndTheSettingsOpenAgain) {
  const struct {
    std::int16_t firstLevelScale;
    std::int16_t level;
    std::int32_t scaleBefore, scaleAfter;
  } cases[] = {
      // Level 2 of scale 1 draws at round(sqrt 2) = 1 pixel per unit.
      {1, 2, 1, 1},
      // 32767 sqrt(2)^99 pixels per unit are more than a scale holds.
      {32767, 100, 2147483647, 2147483647},
  };
  gui::SettingsThroughMenu settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstLevelScale);
    ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
    MandelbrotGraphicsScale = c.firstLevelScale;
    MandelbrotZoomLevel = c.level;
    MandelbrotSetIsSaved = false;
    DrawSelectedObject();
    ASSERT_EQ(Graphic_Scale, c.scaleBefore);
    ChooseWithDelete(kCmdActionZoomOut, "Zoom Out");
    EXPECT_EQ(MandelbrotZoomLevel, c.level - 1);
    EXPECT_EQ(Graphic_Scale, c.scaleAfter);
    EXPECT_EQ(MinStep, 1.0 / c.scaleAfter);

    const std::string saved = settings.Save("after.stng");
    ASSERT_FALSE(saved.empty());
    settings.Open("after.stng");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Graphic_Scale, c.scaleAfter);
    EXPECT_EQ(settings.Save("again.stng"), saved);
    Messages().clear();
  }
}

}  // namespace
