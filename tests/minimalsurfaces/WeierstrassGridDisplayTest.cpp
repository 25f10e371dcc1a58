// Complex grids drawn in the graphics window: the thinned, coloured u and v
// lines of a grid, the two marked grid points, and the associated-grids
// display of Costa's surface left by a scripted click.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>

#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/CostaInCode.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassGridDisplay.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

gui::Colour ColourOf(const RGBColor& c) {
  return (gui::Colour(c.Red >> 8) << 16) | (gui::Colour(c.Green >> 8) << 8) | gui::Colour(c.Blue >> 8);
}

class GridDisplay : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    Messages().clear();
    savedFactor_ = ResolutionFactor;
    savedU_ = UResolution, savedV_ = VResolution;
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    ResolutionFactor = savedFactor_;
    UResolution = savedU_, VResolution = savedV_;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  // The pane pixel of the plane point z.
  static void PixelOf(complex z, int& x, int& y) {
    x = R(z.Re);
    y = D(z.Im);
  }
  std::int16_t savedFactor_ = 0;
  std::int32_t savedU_ = 0, savedV_ = 0;
};

// Nine lines each way with factor 4: lines 1, 5 and 9 are drawn, the u lines
// in their yellow-to-red shades and the v lines in blue-to-green, all moved
// by minus the node [4, 9].
TEST_F(GridDisplay, EveryFactorthLineAndTheLastAreDrawnInTheirShades) {
  ComplexGrid grid{};
  for (std::int32_t i = 1; i <= 9; ++i)
    for (std::int32_t j = 1; j <= 9; ++j) grid(i, j) = complex{0.15 * (i - 3), 0.08 * (j - 9)};
  ResolutionFactor = 4;
  UResolution = 9, VResolution = 9;
  SetScaling(1.0);
  SetGWorldOnScreenWorld();
  XGPort->XSetPenSize(1, 1);
  ShowComplexGrid(&grid);
  const gui::Snapshot pane = Pane();
  const gui::Colour background = pane.At(2, 2);
  const complex C = grid(4, 9);
  for (std::int32_t k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    const bool drawn = k == 1 || k == 5 || k == 9;
    int x = 0, y = 0;
    // Half-way along the u line k between its nodes 2 and 3.
    PixelOf(0.5 * (grid(k, 2) + grid(k, 3)) - C, x, y);
    if (drawn)
      EXPECT_EQ(pane.At(x, y), ColourOf(MyRedFunction(double(9 - k) / 9.0)));
    else
      EXPECT_EQ(pane.At(x, y), background);
    // Half-way along the v line k between its nodes 6 and 7.
    PixelOf(0.5 * (grid(6, k) + grid(7, k)) - C, x, y);
    if (drawn)
      EXPECT_EQ(pane.At(x, y), ColourOf(MyGreenFunction(double(9 - k) / 9.0)));
    else
      EXPECT_EQ(pane.At(x, y), background);
  }
  // The picture is the current one: the update buffer holds it too.
  const gui::Snapshot buffer = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  int x = 0, y = 0;
  PixelOf(0.5 * (grid(5, 2) + grid(5, 3)) - C, x, y);
  EXPECT_EQ(buffer.At(x, y), pane.At(x, y));
}

// The standard pre-image grid of the current ranges, mapped node by node
// into the image grid and shown as the picture.
TEST_F(GridDisplay, AnImageGridIsTheMappedPreimageGridAndIsShown) {
  const double saved[] = {UMin, UMax, VMin, VMax};
  UMin = -1.0, UMax = 1.0, VMin = -0.5, VMax = 1.5;
  UResolution = 5, VResolution = 9;
  ResolutionFactor = 1;
  SetScaling(1.0);
  const complex a{0.6, 0.3}, b{0.2, -0.1};
  MyWeierstrassDatum->CreateAndShowImageGrid([a, b](complex z) { return a * z + b; });
  UMin = saved[0], UMax = saved[1], VMin = saved[2], VMax = saved[3];
  ASSERT_NE(ImageComplexGrid, nullptr);
  EXPECT_EQ(MyWeierstrassDatum->ItsIntegrationGrid, ImageComplexGrid);
  EXPECT_EQ(MyWeierstrassDatum->ItsPreGrid, PreImageComplexGrid);
  const ComplexGrid& I = *ImageComplexGrid;
  for (std::int32_t i = 1; i <= 5; ++i)
    for (std::int32_t j = 1; j <= 9; ++j) {
      const complex p{-1.0 + 0.5 * (i - 1), -0.5 + 0.25 * (j - 1)};
      ASSERT_LT(AbsComplex(I(i, j) - (a * p + b)), 1e-12) << i << " " << j;
    }
  // Drawn about the node [UResolution div 2, VResolution], as every grid.
  const gui::Snapshot pane = Pane();
  const complex C = I(2, 9);
  int x = 0, y = 0;
  PixelOf(0.5 * (I(3, 4) + I(3, 5)) - C, x, y);
  EXPECT_EQ(pane.At(x, y), ColourOf(MyRedFunction(double(5 - 3) / 5.0)));
  PixelOf(0.5 * (I(1, 6) + I(2, 6)) - C, x, y);
  EXPECT_EQ(pane.At(x, y), ColourOf(MyGreenFunction(double(9 - 6) / 9.0)));
  EXPECT_EQ(CurrentDisplayedFrame, -2);
}

TEST_F(GridDisplay, TheTwoMarkedGridPointsGetARedAndAGreenCross) {
  ComplexGrid grid{};
  grid(2, 3) = complex{-1.0, 0.5};
  grid(7, 1) = complex{1.5, -0.5};
  ComplexGrid* saved = MyWeierstrassDatum->ItsIntegrationGrid;
  MyWeierstrassDatum->ItsIntegrationGrid = &grid;
  SetScaling(1.0);
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  XGPort->XSetPenSize(1, 1);
  RGBColor before;
  XGPort->XGetForeColor(before);
  MarkGridPoints(2, 3, 7, 1);
  MyWeierstrassDatum->ItsIntegrationGrid = saved;
  const gui::Snapshot pane = Pane();
  int x = 0, y = 0;
  PixelOf(grid(2, 3), x, y);
  EXPECT_EQ(pane.At(x + 3, y), ColourOf(MyRed));
  EXPECT_EQ(pane.At(x, y - 3), ColourOf(MyRed));
  PixelOf(grid(7, 1), x, y);
  EXPECT_EQ(pane.At(x - 3, y), ColourOf(MyGreen));
  EXPECT_EQ(pane.At(x, y + 3), ColourOf(MyGreen));
  RGBColor after;
  XGPort->XGetForeColor(after);
  EXPECT_EQ(after, before);
}

// The display widens the window, draws the integration grid on the left and
// Costa's height integrals on the right, waits for the click, then gives the
// window, scale, origin and display style back and redraws the surface.
TEST_F(GridDisplay, AssociatedGridsOfCostaShowBothHalvesUntilTheClickThenRestoreTheView) {
  SetCostaInCode();
  ASSERT_TRUE(MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3));
  gui::PumpEvents();
  const std::int32_t width = ScreenWidth, height = ScreenHeight;
  const std::int16_t ox = OX, oy = OY, style = DisplayStyle;
  const double scale = CurrentScaleFactor;
  int drawableWidth = 0, drawableHeight = 0;
  gui::DrawableSize(gui::GraphicsWindowDrawable(), drawableWidth, drawableHeight);

  // The click: the button is down whenever asked; while the window is wide
  // the pane is read, the last time from inside the wait.
  static std::int32_t sNarrowWidth = 0;
  static gui::Snapshot* sDuring = nullptr;
  static std::int32_t sWideWidth = 0, sWideHeight = 0;
  gui::Snapshot during;
  sNarrowWidth = width;
  sDuring = &during;
  sWideWidth = 0;
  SetModifierSourceForTesting([]() -> std::uint32_t {
    if (ScreenWidth != sNarrowWidth) {
      sWideWidth = ScreenWidth, sWideHeight = ScreenHeight;
      *sDuring = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    }
    return kMBButtonModifier;
  });
  ShowAssociatedGrids();
  SetModifierSourceForTesting(nullptr);
  gui::PumpEvents();

  std::int32_t wide = std::min<std::int32_t>(MyRound(width * 1.6), Max_ScreenWidth - 40);
  wide -= wide % 16;
  EXPECT_EQ(sWideWidth, wide);
  EXPECT_EQ(sWideHeight, std::min<std::int32_t>(MyRound(height * 0.8), Max_ScreenHeight - 40));
  ASSERT_EQ(during.Width(), sWideWidth);
  // Both halves carry grid lines in the colour ramps, and the message sits at
  // the bottom right.
  const gui::Colour background = during.At(2, 2);
  const int half = during.Width() / 2;
  const int body = during.Height() - 30;
  const long left = during.CountDifferent(background, {0, 0, half, body});
  const long right = during.CountDifferent(background, {half, 0, during.Width(), body});
  EXPECT_GT(left, 200);
  EXPECT_GT(right, 200);
  EXPECT_GT(during.DistinctColours({0, 0, half, body}), 8);
  EXPECT_GT(during.DistinctColours({half, 0, during.Width(), body}), 8);
  EXPECT_GT(during.CountDifferent(background, {during.Width() - 270, body, during.Width(), during.Height()}), 50);

  EXPECT_EQ(ScreenWidth, width);
  EXPECT_EQ(ScreenHeight, height);
  EXPECT_EQ(OX, ox);
  EXPECT_EQ(OY, oy);
  EXPECT_EQ(DisplayStyle, style);
  EXPECT_EQ(CurrentScaleFactor, scale);
  int w = 0, h = 0;
  gui::DrawableSize(gui::GraphicsWindowDrawable(), w, h);
  EXPECT_EQ(w, drawableWidth);
  EXPECT_EQ(h, drawableHeight);
  // The surface is shown again.
  const gui::Snapshot after = Pane();
  EXPECT_FALSE(after.BoundsOfDifferent(after.At(2, 2)).Empty());
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
