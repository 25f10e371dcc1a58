// Defaults of the non-orientable surfaces and their submenu.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceDefaultsFixture.h"
#include "toolbox/Windows.h"

namespace {

// Chooses each listed surface by its menu id and compares the globals left behind with literal
// numbers. The first fixture is bound to SetParametricSurfaceDefaults; the second goes through the
// menu widgets, where the category is chosen before the surface. These values live in shared
// globals, so an expectation describes only the latest Choose call.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

class NonOrientableDefaults : public SurfaceDefaultsFixture<SetParametricSurfaceDefaults> {};

TEST_F(NonOrientableDefaults, RangesGridsAndFirstParameterOfEachRow) {
  struct Case {
    int id;
    const char* name;
    double umin, umax, vmin, vmax;
    int ures, vres;
    double aa, aa0, aa1;
  };
  // Equal aa, aa0 and aa1 mean that a morph leaves aa fixed; only the last row lets it run, from 0
  // to 0.2.
  const Case cases[] = {
      {601, "Moebius Strip", -0.7, 0.7, 0, kTwoPi, 19, 52, 1.5, 1.5, 1.5},
      {602, "Klein Bottle", -kPi, kPi, 0, kTwoPi, 55, 73, 3, 3, 3},
      {608, "Klein Bottle Symmetric", 0.003, 6.28019, 0, kTwoPi, 181, 73, 2, 2, 2},
      {603, "Steiner Surface", 0.001, kPi - 0.001, 0.001, kPi - 0.001, 97, 61, 3, 3, 3},
      {604, "Cross-Cap", 0.001, kPi, 0, kTwoPi, 55, 109, 2.4, 2.4, 2.4},
      {606, "Boy's Surface(Bryant-Kusner)", 0.005, 1, 0, 6.2832, 181, 217, 0.5, 0.5, 0.5},
      {607, "Bryant's Willmore RP2s", 0.0001, 3.5, 0, kTwoPi, 169, 241, 0, 0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the id keeps a value left by the previous row from passing the check below when a
    // choice stores nothing.
    TheSurface = 0;
    Choose(c.id, c.name);
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_FALSE(UseOrientation);
    EXPECT_DOUBLE_EQ(UMin, c.umin);
    EXPECT_DOUBLE_EQ(UMax, c.umax);
    EXPECT_DOUBLE_EQ(VMin, c.vmin);
    EXPECT_DOUBLE_EQ(VMax, c.vmax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    EXPECT_DOUBLE_EQ(AA, c.aa);
    EXPECT_DOUBLE_EQ(AA0, c.aa0);
    EXPECT_DOUBLE_EQ(AA1, c.aa1);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), c.name);
  }
}

TEST_F(NonOrientableDefaults, MorphEndsReadValuesSetJustBefore) {
  Choose(603, "Steiner Surface");
  EXPECT_DOUBLE_EQ(UMin0, 0.001);
  EXPECT_DOUBLE_EQ(UMax0, 0.201);
  // The morph slides a strip of constant width 0.2 across the u range, from 0.001 to 0.201 at its
  // start up to kPi - 0.201 to kPi - 0.001 at its end.
  EXPECT_DOUBLE_EQ(UMin1, kPi - 0.201);
  EXPECT_DOUBLE_EQ(UMax1, kPi - 0.001);
  EXPECT_EQ(MorphingStripLength, 32);

  Choose(604, "Cross-Cap");
  EXPECT_DOUBLE_EQ(CC, 2);
  EXPECT_DOUBLE_EQ(CC0, 1);
  EXPECT_DOUBLE_EQ(CC1, 2.4);
  EXPECT_FALSE(WantsRefinedPhongShading);

  Choose(605, "Boy's Surface(Apery)");
  EXPECT_DOUBLE_EQ(UMax0, 0.2);
  EXPECT_DOUBLE_EQ(UMax1, 1.5707963267949);
  EXPECT_EQ(UResolution, 193);

  Choose(607, "Bryant's Willmore RP2s");
  EXPECT_EQ(TheSurfaceKind, MinimalSurfaceKind);
  EXPECT_EQ(TheOriginalSurfaceType, ParametricType);
  EXPECT_DOUBLE_EQ(EE, 2);
  EXPECT_DOUBLE_EQ(II, 1);
}

class NonOrientableMenu : public MenuChoiceTest {};

TEST_F(NonOrientableMenu, ItemSetsItsSurfaceAndTitle) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(602, "Klein Bottle");
  EXPECT_EQ(TheSurface, 602);
  // The title is read from the GTK window itself, so the whole way from menu item to visible
  // window is covered.
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Klein Bottle");
  EXPECT_TRUE(AnObjectExists);
}

}  // namespace
