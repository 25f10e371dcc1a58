// Implicit space curves chosen through the real Space Curves menu: the curve
// where two implicit surfaces meet is traced, drawn at the projections of its
// vertices, and drawn again with the same pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/ImplicitCurves.h"

namespace {

constexpr int kStrip = 32;  // the top strip the menu bar may cover

class ImplicitSpaceCurveMenu : public MenuChoiceTest {
 protected:
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
};

TEST_F(ImplicitSpaceCurveMenu, VivianisCurveIsTracedAndDrawnWhereItsVerticesProject) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(Viviani_Implicit, "Viviani (implicit)");
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(TheSpaceCurve, Viviani_Implicit);
  ASSERT_GT(NumVert3D, 30);
  const gui::Snapshot s = Pane();
  const gui::Colour background = TheBackground == 0 ? gui::kWhite : gui::kBlack;
  int checked = 0, inked = 0;
  for (int k = 3; k < NumVert3D; ++k) {
    const vertex3D& v = TheCurve3D[k - 1];
    // On both surfaces: the sphere of radius 2 AA and the cylinder.
    EXPECT_NEAR(ImplicitSpaceCurveFunction1(v.Place[0], v.Place[1], v.Place[2]), FF, 1e-5);
    EXPECT_NEAR(ImplicitSpaceCurveFunction2(v.Place[0], v.Place[1], v.Place[2]), GG, 1e-5);
    if (v.Leader || TheCurve3D[k - 2].Leader) continue;
    const Point2D c = ImagePlaneCoordOf(vector{v.Place[0], v.Place[1], v.Place[2]});
    const int x = static_cast<int>(std::lround(OX + Graphic_Scale * c.X));
    const int y = static_cast<int>(std::lround(OY - Graphic_Scale * c.Y)) - kStrip;
    if (x < 2 || y < 2 || x >= s.Width() - 2 || y >= s.Height() - 2) continue;
    ++checked;
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) found |= s.At(x + dx, y + dy) != background;
    inked += found;
  }
  ASSERT_GT(checked, 20);
  EXPECT_EQ(inked, checked);
  // The same item again: the same picture.
  Choose(Viviani_Implicit, "Viviani (implicit)");
  const gui::Snapshot again = Pane();
  long differing = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) differing += s.At(x, y) != again.At(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
