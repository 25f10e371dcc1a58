// The "Surface of Revolution" and "CMC" submenus through the real widgets:
// the items that stand for surfaces of other families reach their defaults
// with the names the submenu gives them.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"

namespace {

class SurfaceSubmenus : public MenuChoiceTest {
 protected:
  static std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
};

TEST_F(SurfaceSubmenus, BothUnduloidItemsReachTheSameDefaults) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  struct Case {
    int32_t id;
    const char* label;
  };
  for (const Case& c : {Case{506, "H = 1  (Unduloid)"}, Case{1001, "Unduloid"}}) {
    SCOPED_TRACE(c.label);
    TheSurface = 0;
    Choose(c.id, c.label);
    EXPECT_EQ(TheSurface, 506);
    // Drawn from the rolled conic, the grid is an array grid; the original
    // type brings a rebuild back to the unduloid.
    EXPECT_EQ(TheSurfaceType, ArrayType);
    EXPECT_EQ(TheOriginalSurfaceType, UnduloidType);
    EXPECT_EQ(Title(), "Unduloid");
    EXPECT_EQ(TheCurrentObjectName.ToStdString(), c.label);
    EXPECT_DOUBLE_EQ(UMin, -9.29);
    EXPECT_DOUBLE_EQ(UMax, 6.2);
    EXPECT_DOUBLE_EQ(EE, 0.55);
    EXPECT_DOUBLE_EQ(EE0, 0.0);
    EXPECT_DOUBLE_EQ(EE1, 0.85);
    EXPECT_EQ(TheOrientation, -1);
    EXPECT_EQ(MorphingStripLength, 16);
  }
}

TEST_F(SurfaceSubmenus, SphericalItemTakesTheNameOfItsSurface) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(501, "K = 1  (Spherical)");
  EXPECT_EQ(TheSurface, 501);
  EXPECT_EQ(TheOriginalSurfaceType, ParametricType);
  EXPECT_EQ(Title(), "K=1 Surface of Revolution");
  EXPECT_DOUBLE_EQ(CC, 0.6);
  EXPECT_DOUBLE_EQ(AACopy, 0.6);
  EXPECT_DOUBLE_EQ(CC0, 0.8);
  EXPECT_DOUBLE_EQ(CC1, 1.2);
  EXPECT_DOUBLE_EQ(VMax, 1.5676547341413103);
  EXPECT_EQ(UResolution, 49);
}

}  // namespace

namespace {

TEST_F(SurfaceSubmenus, SphericalSubmenuSetsTheSievertEnneperAndHelicoidRows) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(702, "Sievert-Enneper Surface");
  EXPECT_EQ(TheSurface, 702);
  EXPECT_EQ(Title(), "Sievert-Enneper Surface");
  EXPECT_DOUBLE_EQ(UMax, 1.5607963267949);
  EXPECT_DOUBLE_EQ(VMin, 0.02);
  EXPECT_DOUBLE_EQ(AA0, 2.5);
  EXPECT_DOUBLE_EQ(AA1, -2.5);
  EXPECT_EQ(VResolution, 217);

  Choose(703, "Spherical Helicoid");
  EXPECT_EQ(TheSurface, 703);
  EXPECT_EQ(Title(), "Spherical Helicoid");
  EXPECT_EQ(TheOriginalSurfaceType, SurfOfRevolutionType);
  // r = a^2 + (bc)^2 - 1, s = 4(abc)^2 + r^2, UMin = sqrt(r + sqrt s)/(sqrt2 b) + 0.01.
  const double r = 0.325 * 0.325 + 0.06 * 0.06 - 1;
  const double s = 4 * (0.325 * 0.06) * (0.325 * 0.06) + r * r;
  EXPECT_NEAR(UMin, std::sqrt(r + std::sqrt(s)) / std::sqrt(2.0) + 0.01, 1e-12);
  EXPECT_NEAR(UMin, 0.0307, 5e-5);
  EXPECT_DOUBLE_EQ(UMax, 0.315);
  EXPECT_DOUBLE_EQ(VMax, 25.1327412287184);
}

TEST_F(SurfaceSubmenus, CatenoidItemChoosesTheHelicoidCatenoidOrLeavesEverythingAsItWas) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const auto grab = [] {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 32, ScreenWidth,
                     ScreenHeight - 32);
  };
  const gui::Snapshot before = grab();
  const double aa = AA;
  Choose(505, "H = 0  (Catenoid)");
  if (TheSurface == Helcat) {
    EXPECT_EQ(Title(), "Helicoid-Catenoid");
    EXPECT_DOUBLE_EQ(AA, 1);
  } else {
    // The minimal-surface defaults do not choose it yet: no stale redraw of
    // the torus with a changed parameter.
    EXPECT_EQ(TheSurface, Torus);
    EXPECT_DOUBLE_EQ(AA, aa);
    EXPECT_EQ(Title(), "Torus");
    const gui::Snapshot after = grab();
    long changed = 0;
    for (int y = 0; y < after.Height(); ++y)
      for (int x = 0; x < after.Width(); ++x) changed += after.At(x, y) != before.At(x, y) ? 1 : 0;
    EXPECT_EQ(changed, 0);
  }
}

}  // namespace
