// A surface chosen with Option held is built and not drawn: the pane, read
// back from the window and the update buffer, shows nothing of the build (no
// grid lines traced while the grid is made), and the surface holds what its
// drawing takes (so that a save holds it): the grid, the parameters and the
// view of the plain choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/Polling.h"

namespace {

struct UndrawnSurface {
  const char* name;
  std::int32_t object;
  std::int32_t surfaceType;  // the type of the grid the build leaves
};

void PrintTo(const UndrawnSurface& row, std::ostream* os) { *os << row.name; }

std::uint32_t OptionAlone() { return kMBOptionModifier; }

class SurfacesBuiltUndrawn : public MenuChoiceTest, public ::testing::WithParamInterface<UndrawnSurface> {
 protected:
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
    MenuChoiceTest::TearDown();
  }
};

TEST_P(SurfacesBuiltUndrawn, TheChoiceWithOptionHeldBuildsTheGridAndDrawsNothing) {
  const UndrawnSurface& row = GetParam();
  Choose(kCmdCategorySurfaces, "Surfaces");
  // The Category item leaves the pane in one colour: the build must leave
  // it so.
  const gui::Snapshot before = PaneBelowMenuStrip();
  ASSERT_EQ(before.DistinctColours(), 1);
  GtkWidget* item = gui::MenuItemWidget(row.object);
  ASSERT_NE(item, nullptr);
  SetModifierSourceForTesting(OptionAlone);
  RereadPolledInput();
  Choose(row.object, gui::MenuItemLabel(item));
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  // Built: the grid of the surface is there, of its own type.
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_EQ(TheSurfaceType, row.surfaceType);
  EXPECT_EQ(TheSurface, row.object);
  // Not drawn: the window and the buffer its exposes copy from hold the
  // pane as it was.
  const gui::Snapshot window = PaneBelowMenuStrip();
  EXPECT_EQ(CountDiffering(before, window), 0) << "the window shows the build";
  const gui::Snapshot buffer = BufferPane();
  EXPECT_EQ(buffer.DistinctColours(), 1) << "the update buffer holds the build";

  // What the plain choice, drawn, makes. A Weierstrass surface's nodes are
  // its complex grid's, a sine-Gordon surface's the points of its frames.
  const double aa = AA;
  const vector view = ViewPoint;
  const bool complexGrid = row.surfaceType == WeierstrassType;
  ASSERT_NE(complexGrid ? static_cast<const void*>(MyComplex3DGrid) : static_cast<const void*>(MySurface), nullptr);
  const auto undrawnGrid = complexGrid ? std::make_unique<Complex3DGrid>(*MyComplex3DGrid) : nullptr;
  const auto undrawnPoints = complexGrid ? nullptr : std::make_unique<Surface>(*MySurface);
  {
    const gui::VirtualTime clock;
    Choose(row.object, gui::MenuItemLabel(item));
  }
  ASSERT_GT(PaneBelowMenuStrip().DistinctColours(), 1) << "the plain choice drew nothing";
  EXPECT_EQ(AA, aa);
  EXPECT_EQ(ViewPoint.X, view.X);
  EXPECT_EQ(ViewPoint.Y, view.Y);
  EXPECT_EQ(ViewPoint.Z, view.Z);
  const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
  const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);
  long nodes = 0;
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) {
      nodes += complexGrid ? !((*undrawnGrid)(i, j) == (*MyComplex3DGrid)(i, j))
                           : !((*undrawnPoints)(i, j) == (*MySurface)(i, j));
    }
  EXPECT_EQ(nodes, 0) << "nodes of the grid built undrawn that the drawn choice makes otherwise";
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfacesBuiltUndrawn,
    ::testing::Values(
        // Minimal surfaces, whose grids are integrated along their lines: one
        // basic piece, and two (the first kept apart).
        UndrawnSurface{"SchwarzH", Schwarz_H_Family, WeierstrassType},
        UndrawnSurface{"TwoPlanarTwoCatenoidEnds", Planar2Cat2, WeierstrassType},
        // A sine-Gordon surface, whose grid is integrated line by line.
        UndrawnSurface{"Pseudosphere", PseudosphereSurface, SineGordonType}),
    [](const ::testing::TestParamInfo<UndrawnSurface>& info) { return std::string(info.param.name); });

}  // namespace
