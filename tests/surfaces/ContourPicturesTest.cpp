// Line work on painted surfaces seen in the window: the Lissajous surface,
// whose defaults ask for contours, chosen through the real Surfaces menu shows
// black self-intersection and contour lines, the same pixels each time, and
// none once the contours are switched off.
#include <gtest/gtest.h>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

class ContourPictures : public MenuChoiceTest {
 protected:
  static gui::Snapshot Pane() {
    constexpr int kStrip = 32;
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
};

TEST_F(ContourPictures, LissajousSurfaceShowsItsLinesTheSameEachTime) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(LissajousSurface, "Lissajous Surface");
  ASSERT_EQ(TheSurface, LissajousSurface);
  ASSERT_TRUE(WantsContourSegments);
  const gui::Snapshot first = Pane();
  Choose(LissajousSurface, "Lissajous Surface");
  const gui::Snapshot second = Pane();
  long differing = 0;
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x)
      differing += (first.At(x, y) == gui::kBlack) != (second.At(x, y) == gui::kBlack);
  EXPECT_EQ(differing, 0);
  // The same surface drawn without its contours and self-intersections: the
  // patch outlines stay, the thicker line work goes.
  WantsContourSegments = false;
  DrawTheObject();
  const gui::Snapshot without = Pane();
  WantsContourSegments = true;
  long onlyWithLines = 0, onlyWithout = 0;
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x) {
      const bool a = first.At(x, y) == gui::kBlack, b = without.At(x, y) == gui::kBlack;
      onlyWithLines += a && !b;
      onlyWithout += b && !a;
    }
  EXPECT_GT(onlyWithLines, 300) << "black line work on the white-painted surface";
  EXPECT_LT(onlyWithout, onlyWithLines / 4);
}

}  // namespace
