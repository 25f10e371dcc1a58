// The closed-form surfaces whose items set their defaults today are drawn
// when chosen through the real menus: ink over a good part of the pane, the
// surface's own title, no message, and the same picture on a second choice.
// Grids with points that are not numbers draw the rest of the surface.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

class ClosedFormSurfaceMenu : public MenuChoiceTest {};

struct DrawnCase {
  int id;
  const char* label;
};

class DrawnItem : public ClosedFormSurfaceMenu, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(DrawnItem, IsDrawnTheSameTwice) {
  const DrawnCase& c = GetParam();
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(c.id, c.label);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, c.id);
  EXPECT_TRUE(MySurfaceIsValid);
  const gui::Snapshot first = PaneBelowMenuStrip();
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 8);
  EXPECT_GT(box.Height(), first.Height() / 8);
  EXPECT_GT(first.DistinctColours(box), 20);
  Choose(c.id, c.label);
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
}

INSTANTIATE_TEST_SUITE_P(ClosedFormSurfaceMenu, DrawnItem,
                         ::testing::Values(DrawnCase{Moebius, "Moebius Strip"}, DrawnCase{Klein, "Klein Bottle"},
                                           DrawnCase{KleinSym, "Klein Bottle Symmetric"},
                                           DrawnCase{Steiner, "Steiner Surface"}, DrawnCase{CrossCap, "Cross-Cap"},
                                           DrawnCase{BoysSurface_Apery, "Boy's Surface(Apery)"},
                                           DrawnCase{BoysSurface_Bryant_Kusner, "Boy's Surface(Bryant-Kusner)"},
                                           DrawnCase{BryantsWillmoreRP2S, "Bryant's Willmore RP2s"},
                                           DrawnCase{SievertEnneperSurface, "Sievert-Enneper Surface"},
                                           DrawnCase{MorinEversionMidpoint, "Morin Eversion Midpoint"},
                                           DrawnCase{DiniSurface, "Dini Surface"},
                                           DrawnCase{BreatherSurface, "Breather"}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                           return "Surface" + std::to_string(info.param.id);
                         });

// Scherk's surface over a range wider than its square has points that are not
// numbers; the breather with |aa| > 1 has nothing else. Both draw without a
// crash, and Scherk's finite patches still paint.
TEST_F(ClosedFormSurfaceMenu, GridsWithPointsThatAreNotNumbersDraw) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  const auto draw = [](int id, double aa, double bb, double ee, double range) {
    TheSurface = static_cast<std::int16_t>(id);
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    AA = aa, BB = bb, EE = ee;
    UMin = VMin = -range;
    UMax = VMax = range;
    Nominal_UResolution = Nominal_VResolution = 24;
    SetUAndVResolutions();
    MySurfaceIsValid = false;
    DrawSelectedObject();
    gui::PumpEvents();
    return PaneBelowMenuStrip();
  };
  const gui::Snapshot scherk = draw(Scherk, 0, 1, 1, 2.0);
  const gui::Colour background = scherk.At(2, 2);
  EXPECT_FALSE(scherk.BoundsOfDifferent(background).Empty());
  EXPECT_GT(scherk.DistinctColours(), 10);
  const gui::Snapshot breather = draw(ParametricBreather, 1.5, 1, 0, 3.0);
  EXPECT_LT(breather.CountDifferent(background, {0, 0, breather.Width(), breather.Height()}),
            scherk.CountDifferent(background, {0, 0, scherk.Width(), scherk.Height()}) / 10);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
