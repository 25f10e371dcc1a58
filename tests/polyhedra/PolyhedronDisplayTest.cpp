// The polyhedron displays in the running program: painted faces, wires with
// gaps, the arrangements with a dual or an inner solid, the nested
// demonstrations, stone balls and the anaglyph demonstration, read back from
// the window's pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/PolyhedronPainting.h"
#include "polyhedra/PolyhedronWires.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::uint64_t gFakeMicroseconds = 0;
std::uint64_t FakeClock() { return gFakeMicroseconds; }

class PolyhedronDisplay : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryPolyhedra, "Polyhedra");
    ASSERT_EQ(TheCategory, PolyhedraCategory);
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    WantsToSeeAnaglyphDemo = WantsAnaglyphStereo = false;
    WantStoneBalls = WantsToSeeRelationToCube = WantsToSeeRelationToOctahedron = false;
    DualPolyhedronWanted = WantsDualOutside = WantsToSeeTruncatedInsidePolyhedron = false;
    WantsProjection2Sphere = WantsBorromeanLink = WantsToIntersectCubeAndPlane = false;
    TheBackground = WhiteBackground;
    WantsColorView = true;
    DisplayStyle = PatchStyle;
    SetLightSourceDefaults();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static gui::Colour Paper() { return TheBackground == BlackBackground ? gui::kBlack : gui::kWhite; }
  // Draws the current display into the update buffer and the window.
  static gui::Snapshot Redraw() {
    DrawPolyhedronProjected(false);
    return Pane();
  }
};

TEST_F(PolyhedronDisplay, CubeFromTheMenuIsAShadedSolidAndWireframeShowsGaps) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  EXPECT_TRUE(Messages().empty());
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Hexahedron (Cube)");
  const gui::Snapshot painted = Pane();
  const gui::PixelBox ink = painted.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(ink.Left, 0);
  EXPECT_GT(ink.Top, 0);
  EXPECT_LT(ink.Right, painted.Width());
  EXPECT_LT(ink.Bottom, painted.Height());
  EXPECT_GT(ink.Width(), 100);
  EXPECT_EQ(painted.At(2, 2), gui::kWhite);
  EXPECT_EQ(painted.At(OX, OY) == gui::kWhite, false) << "the centre is inside the solid";
  // The three visible faces are lit differently: count shades covering many pixels.
  std::map<gui::Colour, long> shades;
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x) ++shades[painted.At(x, y)];
  int big = 0;
  for (const auto& [c, n] : shades)
    if (c != gui::kWhite && c != gui::kBlack && n > 500) ++big;
  EXPECT_GE(big, 2) << "faces in distinct shades";
  const long filled = painted.CountDifferent(gui::kWhite, ink);
  EXPECT_GT(filled, ink.Width() * ink.Height() / 2) << "a filled area";

  Choose(AHexahedron, "Hexahedron (Cube)");
  EXPECT_EQ(Differing(painted, Pane()), 0) << "the same choice, the same picture";
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 100, XGraphicsWindow->poGOffsY + OY - 100, 200, 200);
  EXPECT_EQ(Differing(painted, Pane()), 0) << "an expose restores the picture";

  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  EXPECT_EQ(DisplayStyle, WireframeStyle);
  const gui::Snapshot wire = Pane();
  const gui::PixelBox wink = wire.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(wink.Empty());
  // Seen along a diagonal, the near corner covers the far one at the centre:
  // the far vertical edge rises from there and is broken where the near
  // edges' collars cross it.
  int column = -1;
  for (int x = OX - 4; x <= OX + 4 && column < 0; ++x)
    if (wire.At(x, OY - 30) != gui::kWhite) column = x;
  ASSERT_GE(column, 0) << "the far vertical edge";
  for (int y = OY - 60; y <= OY - 10; ++y) EXPECT_NE(wire.At(column, y), gui::kWhite) << "row " << y;
  int gap = 0;
  for (int y = OY - 4; y <= OY - 1; ++y) gap += wire.At(column, y) == gui::kWhite;
  EXPECT_GT(gap, 0) << "the far edge is cut around the near edges";
  EXPECT_EQ(wire.At(OX - 40, OY), gui::kWhite) << "background between the edges";
  EXPECT_LT(wire.CountDifferent(gui::kWhite, wink), wink.Width() * wink.Height() / 3);
}

}  // namespace
