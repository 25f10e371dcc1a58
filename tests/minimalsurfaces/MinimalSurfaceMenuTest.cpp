// The Minimal Surfaces submenu driven through the real menus under the
// virtual X server: "Costa" is integrated, snapped and painted with its title,
// the same choice gives the same pixels, and the closed-form items set their
// globals and title.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "dialogs/SettingsDialogs.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/ObjectDispatcher.h"
#include "render/PainterSort.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/ObjectDefaults.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

class MinimalSurfaceMenu : public MenuChoiceTest {
 protected:
  void TearDown() override {
    DrawingMicrosecondDelay = 0;
    SetTilePointLimitForTesting(-1);
    MenuChoiceTest::TearDown();
  }
  static std::string Title() { return std::string(GraphicsWindowTitle.View()); }
};

TEST_F(MinimalSurfaceMenu, CostaIsPaintedWithItsTitleAndTheSamePixelsTwice) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Costa, "Costa");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "Costa");
  EXPECT_EQ(TheSurface, Costa);
  EXPECT_EQ(TheSurfaceType, WeierstrassType);
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_FALSE(WantsToSeeFundamentalDomain);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(NumberOfTiles, 4);
  const gui::Snapshot first = PaneBelowMenuStrip();
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 4);
  EXPECT_GT(box.Height(), first.Height() / 4);
  EXPECT_LT(box.Width(), first.Width());
  EXPECT_GT(first.DistinctColours(box), 30);
  Choose(Costa, "Costa");
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
}

// The painter keeps the tile points of every node for one painting instead
// of building a node's orbit at every patch corner of every tile: the 48
// tiles of "Neovius" come out the same pixel for pixel either way.
TEST_F(MinimalSurfaceMenu, NeoviusIsPaintedTheSameWithItsTilePointsKeptOrBuiltAtEveryCorner) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Neovius, "Neovius");
  ASSERT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(NumberOfTiles, 48);
  const gui::Snapshot kept = PaneBelowMenuStrip();
  const gui::Colour background = kept.At(2, 2);
  const gui::PixelBox box = kept.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(kept.DistinctColours(box), 30);
  SetTilePointLimitForTesting(0);
  DrawSelectedObject();
  SetTilePointLimitForTesting(-1);
  EXPECT_EQ(CountDiffering(kept, PaneBelowMenuStrip()), 0);
}

// With reflections on, the tiles of "Costa" are the piece reflected and
// turned about its symmetry lines. The special nodes at the u breakpoint
// (the centre of the surface, on both boundary curves) are snapped onto those
// lines, so their images in neighbouring tiles coincide, to the accuracy of
// the integration of the lines themselves; integrated alone, without the
// snapping, they miss each other by a visible distance.
TEST_F(MinimalSurfaceMenu, CostasSnappedNodesCoincideInNeighbouringTiles) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Costa, "Costa");
  ASSERT_TRUE(WantsReflections);
  ASSERT_TRUE(MySurfaceIsValid);
  ASSERT_EQ(NumberOfTiles, 4);
  const std::int32_t U = UResolution, V = VResolution;
  const std::int32_t special = MyWeierstrassDatum->ItsUDetourIndexArray[2];
  ASSERT_GT(special, 1);
  ASSERT_LT(special, U);
  double size = 0.0;
  for (std::int32_t i = 1; i <= U; ++i)
    for (std::int32_t j = 1; j <= V; ++j) {
      const ComplexVector& c = (*MyComplex3DGrid)(i, j);
      size = std::max(size, std::hypot(c.X.Re, c.Y.Re, c.Z.Re));
    }
  ASSERT_GT(size, 0.0);
  // For each tile, the distance from the node's image there to its nearest
  // image in another tile, as the renderer places the tiles.
  const auto nearestOther = [](std::int32_t i, std::int32_t j) {
    GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), MyComplexVectorOrbit);
    std::vector<vector> p;
    for (std::int32_t m = 1; m <= NumberOfTiles; ++m) p.push_back(GetOrbitPoint(m, i, j));
    std::vector<double> nearest;
    for (std::size_t m = 0; m < p.size(); ++m) {
      double d = INFINITY;
      for (std::size_t n = 0; n < p.size(); ++n)
        if (n != m) d = std::min(d, std::hypot(p[m].X - p[n].X, p[m].Y - p[n].Y, p[m].Z - p[n].Z));
      nearest.push_back(d);
    }
    return nearest;
  };
  const double tolerance = 1e-6 * size;
  for (const std::int32_t j : {std::int32_t{1}, V}) {
    SCOPED_TRACE(j);
    for (const double d : nearestOther(special, j)) EXPECT_LT(d, tolerance);
  }
  // The same grid integrated and centred again, its special nodes as the
  // integration left them.
  MyWeierstrassDatum->DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  MyWeierstrassDatum->GetItsComplexCG();
  MyWeierstrassDatum->SetItsComplexCGToZero();
  for (const std::int32_t j : {std::int32_t{1}, V}) {
    SCOPED_TRACE(j);
    for (const double d : nearestOther(special, j)) EXPECT_GT(d, 100 * tolerance);
  }
}

TEST_F(MinimalSurfaceMenu, EnneperSetsItsGlobalsAndTitle) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Enneper, "Enneper Surface");
  EXPECT_EQ(Title(), "Enneper Surface");
  EXPECT_EQ(TheSurface, Enneper);
  EXPECT_EQ(TheOriginalSurfaceType, ParametricType);
  EXPECT_EQ(UResolution, 37);
  EXPECT_EQ(VResolution, 37);
  EXPECT_DOUBLE_EQ(AA, 0.6);
  EXPECT_DOUBLE_EQ(CC1, 0.25);
  EXPECT_DOUBLE_EQ(UMin, -2.0);
  EXPECT_DOUBLE_EQ(UMax1, 2.0);
  EXPECT_FALSE(WantsToSeeFundamentalDomain);
  EXPECT_TRUE(AnObjectExists);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(pane.DistinctColours(box), 20);
}

// The catenoid item of the surfaces of revolution borrows the helicoid-catenoid.
TEST_F(MinimalSurfaceMenu, HelicoidCatenoidFromEitherMenuGivesTheSameGlobals) {
  struct Globals {
    int surface, ures, vres, strip;
    double aa, aa0, aa1, bb, ii, umin, umax, vmin, vmax, scale, angle;
    bool twoSided;
    std::string title;
    bool operator==(const Globals&) const = default;
  };
  const auto take = [] {
    return Globals{TheSurface, UResolution, VResolution, MorphingStripLength, AA, AA0, AA1, BB, II, UMin, UMax,
                   VMin, VMax, CurrentScaleFactor, AssociateFamilyParameter, WantsTwoSidedColoring, Title()};
  };
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Helcat, "Helicoid-Catenoid");
  const Globals fromMinimal = take();
  EXPECT_EQ(fromMinimal.surface, Helcat);
  EXPECT_EQ(fromMinimal.title, "Helicoid-Catenoid");
  Choose(Torus, "Torus");
  Choose(505, "H = 0  (Catenoid)");
  EXPECT_TRUE(take() == fromMinimal);
}

TEST_F(MinimalSurfaceMenu, KusnerTakesItsUMaxFromEeInSetParameters) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  // The defaults alone, and a coarse flat-shaded grid: the full grid in
  // refined Phong shading takes too long under the sanitizers.
  SetDefaults2(DihedralSymmetryKusner, Str255("Kusner (Dihedral Symmetric)"));
  EXPECT_EQ(Title(), "Kusner (Dihedral Symmetric)");
  EXPECT_EQ(TheCategory, SurfaceCategory);
  WantsRefinedPhongShading = false;
  ResolutionFactor = 1;
  SetUAndVResolutions();
  DrawSelectedObject();
  for (const auto& [text, umax] : {std::pair<const char*, double>{"3.4", -0.58}, {"0", -0.9}}) {
    SCOPED_TRACE(text);
    Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
    ASSERT_NE(TheSetParametersOKButton, nullptr);
    ASSERT_NE(EEX_Str, nullptr);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(EEX_Str->fsiTextEditRef));
    gtk_text_buffer_set_text(buffer, text, -1);
    gui::PumpEvents();
    gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
    gui::PumpEvents();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_DOUBLE_EQ(UMax, umax);
  }
}

// The gyroid's complex parameter aaa is 0 / 0; the surface is drawn all the same.
TEST_F(MinimalSurfaceMenu, GyroidIsPaintedThoughAaaIsNotANumber) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Gyroid, "Gyroid");
  EXPECT_TRUE(std::isnan(AAA.Re));
  EXPECT_TRUE(MySurfaceIsValid);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), pane.Width() / 4);
  EXPECT_GT(pane.DistinctColours(box), 30);
}

}  // namespace
