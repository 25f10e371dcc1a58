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
#include <tuple>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/PolyhedronPainting.h"
#include "polyhedra/PolyhedronWires.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/MenuWidgets.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// The time FakeClock reports. A test moves it forward by hand, so the timed demonstration gives
// the same result however fast the machine draws.
std::uint64_t gFakeMicroseconds = 0;
std::uint64_t FakeClock() { return gFakeMicroseconds; }

// The drawing code takes its options from globals rather than arguments, so the fixture starts in
// the polyhedra category and puts the display globals back after each test. A test that stops at a
// failed ASSERT still reaches TearDown, which is why the flags are reset there as well as in the
// test bodies.
class PolyhedronDisplay : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp only returns from that function, so without this line the menu
    // choice would still be made in a skipped test.
    if (IsSkipped()) return;
    Choose(kCmdCategoryPolyhedra, "Polyhedra");
    // A failed ASSERT in SetUp keeps the test body from running, so no test draws in the wrong
    // category.
    ASSERT_EQ(TheCategory, PolyhedraCategory);
  }
  void TearDown() override {
    // Takes FakeClock out again; otherwise later tests would run on a clock that stands still.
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
  // Pending events are handled first, so that the window is up to date when its pixels are read.
  // The grab starts poGOffsY rows down, which makes row 0 of the snapshot the top of the drawing
  // area; OX and OY therefore index a snapshot directly.
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  // Counts the pixels that differ; 0 means the pictures are identical. The loops run over the size
  // of a, so b must be at least as large, which holds for two snapshots taken by Pane at the same
  // screen size.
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
  // Right and Bottom are exclusive, as the loops below use them. Left > 0 and Right < Width
  // therefore leave at least one white column on either side, which shows that the solid is not
  // clipped.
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
  // A shade counts as a face only above 500 pixels, and white and black are left out as background
  // and outlines. Two shades are enough, so two of the three visible faces may come out alike.
  int big = 0;
  for (const auto& [c, n] : shades)
    if (c != gui::kWhite && c != gui::kBlack && n > 500) ++big;
  EXPECT_GE(big, 2) << "faces in distinct shades";
  const long filled = painted.CountDifferent(gui::kWhite, ink);
  // More than half of the bounding box must be inked. The wireframe below must stay under a third
  // of its box, so the two limits cannot both be met by one picture.
  EXPECT_GT(filled, ink.Width() * ink.Height() / 2) << "a filled area";

  Choose(AHexahedron, "Hexahedron (Cube)");
  EXPECT_EQ(Differing(painted, Pane()), 0) << "the same choice, the same picture";
  // This call takes window coordinates, so poGOffsY is added back to OY. The 200 by 200 square is
  // centred on the drawing's origin and so covers part of the solid.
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
  // Looks through the nine columns around the centre, 30 rows above it, and stops at the first
  // inked one. If the line is several pixels wide, this is its leftmost column; -1 means no line
  // was found.
  for (int x = OX - 4; x <= OX + 4 && column < 0; ++x)
    if (wire.At(x, OY - 30) != gui::kWhite) column = x;
  ASSERT_GE(column, 0) << "the far vertical edge";
  // The edge must be unbroken from 60 to 10 rows above the centre. Only the four rows just above
  // the centre, OY - 4 to OY - 1, are searched for the gap.
  for (int y = OY - 60; y <= OY - 10; ++y) EXPECT_NE(wire.At(column, y), gui::kWhite) << "row " << y;
  int gap = 0;
  for (int y = OY - 4; y <= OY - 1; ++y) gap += wire.At(column, y) == gui::kWhite;
  EXPECT_GT(gap, 0) << "the far edge is cut around the near edges";
  EXPECT_EQ(wire.At(OX - 40, OY), gui::kWhite) << "background between the edges";
  EXPECT_LT(wire.CountDifferent(gui::kWhite, wink), wink.Width() * wink.Height() / 3);
}

// Counts exact matches over the whole pane, so a blended or slightly darker shade is not included.
long CountColour(const gui::Snapshot& s, gui::Colour c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
  return n;
}

TEST_F(PolyhedronDisplay, ShrunkDualAndOctahedronDemonstrationRedrawTheSamePicture) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  const gui::Snapshot alone = Pane();
  DualPolyhedronWanted = true;
  const gui::Snapshot first = Redraw();
  EXPECT_GT(Differing(alone, first), 1000) << "the dual's wires and the painted dual differ from the cube alone";
  // Taken after the first drawing and compared after the second. The picture comparison catches a
  // scale left behind by the first drawing, this vertex one left by the second.
  const vector dualVertex = TheDualPolyhedron.Vertex(1);
  const gui::Snapshot second = Redraw();
  EXPECT_EQ(Differing(first, second), 0) << "the dual was left scaled";
  EXPECT_NEAR(Distance3D(TheDualPolyhedron.Vertex(1), dualVertex), 0.0, 1e-12);
  // The shrunk dual touches the cube's insphere with its vertices.
  EXPECT_NEAR(Norm(dualVertex), TheDualPolyhedron.ItsCircumRadius, 1e-12);
  DualPolyhedronWanted = false;

  for (const auto& [id, label] : {std::pair{AHexahedron, "Hexahedron (Cube)"}, {AnIcosahedron, "Icosahedron"},
                                  {ATetrahedron, "Tetrahedron"}}) {
    SCOPED_TRACE(label);
    Choose(id, label);
    // Both solids are shared globals, so a demonstration that resizes one must return it to its
    // old size. The tolerance of 1e-12 allows for rounding in scaling there and back.
    const vector octa = MyOctahedron.Vertex(1), icosa = MyIcosahedron.Vertex(1);
    WantsToSeeRelationToOctahedron = true;
    ShowRelationToOctahedron();
    const gui::Snapshot a = Pane();
    ShowRelationToOctahedron();
    const gui::Snapshot b = Pane();
    WantsToSeeRelationToOctahedron = false;
    EXPECT_GT(a.CountDifferent(gui::kWhite, {0, 0, a.Width(), a.Height()}), 2000);
    EXPECT_EQ(Differing(a, b), 0);
    EXPECT_NEAR(Distance3D(MyOctahedron.Vertex(1), octa), 0.0, 1e-12);
    EXPECT_NEAR(Distance3D(MyIcosahedron.Vertex(1), icosa), 0.0, 1e-12);
  }
  // A solid without a relation to the octahedron: cleared and copied.
  Choose(ADodecahedron, "Dodecahedron");
  ShowRelationToOctahedron();
  EXPECT_TRUE(Pane().BoundsOfDifferent(gui::kWhite).Empty());
}

// The same call is made with the axes off and on. The second half shows that the blank first
// picture is due to the style and not to a drawing that never reached the window.
TEST_F(PolyhedronDisplay, DisplayStyleThreeDrawsOnlyTheAxes) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  DisplayStyle = DotCloudPatchStyle;
  VisibleAxes = false;
  EXPECT_TRUE(Redraw().BoundsOfDifferent(gui::kWhite).Empty());
  VisibleAxes = true;
  EXPECT_FALSE(Redraw().BoundsOfDifferent(gui::kWhite).Empty());
  VisibleAxes = false;
}

TEST_F(PolyhedronDisplay, SegmentStoresHoldTheEdgesTheirDecorationsAndNoMore) {
  Choose(ATetrahedron, "Tetrahedron");
  CreateItsArrayOfSegments3D(MyTetrahedron);
  // Six edges with two entries each, one collared and one plain.
  ASSERT_EQ(TotalNumberOfSegments, 12);
  for (int k = 1; k <= 6; ++k) {
    // The store counts from 1: edge k has its collared entry at 2k - 1 and its plain one at 2k, so
    // edge 1 has entries 1 and 2, and edge 6 has 11 and 12.
    const Segment3D& c = (*MyArrayOfSegments3D)[2 * k - 1];
    const Segment3D& p = (*MyArrayOfSegments3D)[2 * k];
    EXPECT_TRUE(c.Collared);
    EXPECT_FALSE(p.Collared);
    const double ha = DotProd(ViewDirection, c.InitialPoint), hb = DotProd(ViewDirection, c.FinalPoint);
    // Heights are measured along ViewDirection. The collared entry takes the higher end plus
    // 0.001, the plain one the lower end, so they differ even for an edge square to the view: with
    // both ends at 0.5 they are 0.501 and 0.5.
    EXPECT_DOUBLE_EQ(c.Height, std::max(ha, hb) + 0.001);
    EXPECT_DOUBLE_EQ(p.Height, std::min(ha, hb));
    EXPECT_GT(Distance3D(c.InitialPoint, c.FinalPoint), 1.0);
  }

  Choose(AnIcosahedron, "Icosahedron");
  WantsBorromeanLink = true;
  std::int16_t total = 0;
  CreateItsArrayOfThickSegments3D(&MyIcosahedron, nullptr, total);
  // The 30 edges give 60 entries, the Borromean link adds 24, and 84 * 3 = 252. The same variable
  // goes into the later calls, which must set it afresh: adding on would give 636 instead of 384
  // for the cube and its dual.
  EXPECT_EQ(total, 252) << "(60 + 24) entries in 3 pieces";
  WantsBorromeanLink = false;

  Choose(AHexahedron, "Hexahedron (Cube)");
  CreateDual(MyHexahedron, TheDualPolyhedron);
  DualPolyhedronWanted = true;
  CreateItsArrayOfThickSegments3D(&MyHexahedron, nullptr, total);
  EXPECT_EQ(total, (24 + 24) * 8) << "the cube's and its dual's edges in 8 pieces";
  WantsAnaglyphStereo = true;
  CreateItsArrayOfThickSegments3D(&MyHexahedron, nullptr, total);
  // DualPolyhedronWanted is still true here, so the anaglyph flag alone must bring the count down
  // from 384 to 192.
  EXPECT_EQ(total, 24 * 8) << "no dual segments in anaglyph";
  WantsAnaglyphStereo = false;

  // Every pair of the icosidodecahedron's faces marked as a dual edge (a
  // settings file can ask for anything): the store fills up and stops.
  for (int i = 1; i <= 32; ++i)
    for (int j = 1; j <= 32; ++j) DualEdgeMat[i][j] = true;
  ThePolyhedronName = AnIcosidodecahedron;
  CreateItsArrayOfThickSegments3D(&MyIcosidodecahedron, &MyIcosidodecahedron, total);
  // The 32 faces form 496 different pairs, which at two entries each would need 992 entries, more
  // than the 768 that fit. 768 * 8 = 6144 pieces is the full store.
  EXPECT_EQ(total, 6144);
  // Entry 768 (a plain one) is the last cut into its 8 pieces.
  EXPECT_TRUE((*MyArrayOfThickSegments3D)[6136].Collared);
  // The pieces of entry n run from 8(n - 1) + 1 to 8n. Entry 768 thus fills 6137 to 6144, and 6136
  // is the last piece of entry 767, which is odd and so collared.
  EXPECT_FALSE((*MyArrayOfThickSegments3D)[6137].Collared);
  EXPECT_FALSE((*MyArrayOfThickSegments3D)[6144].Collared);
  // TearDown resets the flag but not the dual's data, so the cube's dual is built again here.
  CreateDual(MyHexahedron, TheDualPolyhedron);
  DualPolyhedronWanted = false;
}

TEST_F(PolyhedronDisplay, StoneBallsOfTheCubeLeaveTheHeadlightOff) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  // ShowAsStoneBalls must hand these three back. They are compared for exact equality, so the old
  // values have to be restored as they were, not worked out again with a rounding error.
  const double scale = CurrentScaleFactor;
  const std::int32_t dotSize = DotSize;
  const double eyes = EyeSeparation;
  WantStoneBalls = true;
  ShowAsStoneBalls();
  const gui::Snapshot balls = Pane();
  EXPECT_DOUBLE_EQ(Source0->ItsRGBValue.R + Source0->ItsRGBValue.G + Source0->ItsRGBValue.B, 0.0);
  EXPECT_EQ(TheLightSourceOption, 20);
  EXPECT_EQ(CurrentScaleFactor, scale);
  EXPECT_EQ(DotSize, dotSize);
  EXPECT_EQ(EyeSeparation, eyes);
  const gui::PixelBox ink = balls.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(ink.Empty());
  // Balls of radius half an edge at the corners reach beyond the cube's outline.
  EXPECT_GT(ink.Width(), 300);
  ShowAsStoneBalls();
  EXPECT_EQ(Differing(balls, Pane()), 0);

  // Patch style: shaded balls, in more than a few shades.
  Choose(kCmdViewPatchDisplay, "Patch Display");
  WantStoneBalls = true;
  ShowAsStoneBalls();
  const gui::Snapshot painted = Pane();
  EXPECT_GT(painted.DistinctColours(painted.BoundsOfDifferent(gui::kWhite)), 10);

  // A polyhedron with more vertices than the ball list holds is not drawn.
  const Polyhedron kept = MenuChosenPolyhedron;
  BB = 0.25;
  CreateSubdividedPolyhedron(MyBuckyBall, BB, TheSubdividedPolyhedron);
  // 66 is the most vertices the ball list holds. The assertion makes sure that the refusal below
  // is really reached; the bucky ball's own 60 vertices would still fit.
  ASSERT_GT(TheSubdividedPolyhedron.ItsNumberOfVertices, 66);
  MenuChosenPolyhedron = TheSubdividedPolyhedron;
  ShowAsStoneBalls();
  MenuChosenPolyhedron = kept;
  // The refused drawing must leave the window alone: the earlier balls are still there, neither
  // cleared nor partly painted over. The scale must also be unchanged on this path.
  EXPECT_EQ(Differing(painted, Pane()), 0);
  EXPECT_EQ(CurrentScaleFactor, scale);
  WantStoneBalls = false;
}

TEST_F(PolyhedronDisplay, AnaglyphDemonstrationColoursAndTimer) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  // A null ItsVertices means that the copy has no storage yet. The test calls ShowAnaglyphDemo
  // directly, without the menu item that would allocate it.
  if (TheCopiedPolyhedron.ItsVertices == nullptr) {
    ASSERT_TRUE(InitializePolyhedron(TheCopiedPolyhedron));
  }
  gFakeMicroseconds = 1000000000ULL;
  SetMicrosecondClockForTesting(FakeClock);
  // Set only after the fake clock is installed; a start time from the real clock would make the
  // elapsed ticks meaningless.
  StartTimeP = static_cast<std::int32_t>(MBTickCount());
  WantsTwoProjections = false;
  const double scale = CurrentScaleFactor;
  constexpr gui::Colour kMagenta = 0xFF00FF, kYellow = 0xFFFF00, kDarkRed = 0xDF0000, kDarkGreen = 0x009F00;
  ShowAnaglyphDemo(false);
  gui::Snapshot s = Pane();
  EXPECT_GT(CountColour(s, kMagenta), 100) << "one projection, magenta on white";
  EXPECT_EQ(CountColour(s, kYellow), 0);
  EXPECT_FALSE(WantsTwoProjections);
  EXPECT_EQ(CurrentScaleFactor, scale);
  EXPECT_EQ(DisplayStyle, PatchStyle);

  TheBackground = BlackBackground;
  ShowAnaglyphDemo(false);
  s = Pane();
  EXPECT_GT(CountColour(s, kYellow), 100) << "yellow on black";
  EXPECT_EQ(CountColour(s, kMagenta), 0);

  // 170 ticks of a sixtieth of a second are 2,833,333 microseconds, just short of the 180 ticks at
  // which the demonstration changes over.
  gFakeMicroseconds += 170 * 1000000ULL / 60;
  ShowAnaglyphDemo(false);
  EXPECT_FALSE(WantsTwoProjections) << "not yet three seconds";
  // Brings the total to 3,166,666 microseconds, just under 190 ticks and so past 180.
  gFakeMicroseconds += 20 * 1000000ULL / 60;
  ShowAnaglyphDemo(false);
  EXPECT_TRUE(WantsTwoProjections) << "flipped after 180 ticks";
  s = Pane();
  EXPECT_GT(CountColour(s, kYellow), 100) << "two projections, eye colours only after 80 ticks";
  // Counted from the changeover, 90 ticks lie after the 80 at which the eye colours begin and
  // before the next change at 180, so red and green must have replaced yellow.
  gFakeMicroseconds += 90 * 1000000ULL / 60;
  ShowAnaglyphDemo(false);
  s = Pane();
  EXPECT_GT(CountColour(s, kDarkRed), 100);
  EXPECT_GT(CountColour(s, kDarkGreen), 100);
  EXPECT_EQ(CountColour(s, kYellow), 0);

  // A demonstration restored before its Action item ever allocated the copy:
  // only the wire is drawn.
  const Polyhedron copy = TheCopiedPolyhedron;
  TheCopiedPolyhedron = Polyhedron{};
  // Goes back to the start of the one-projection phase, where yellow was seen above. Its absence
  // below is then due to the empty copy and not to the timer.
  WantsTwoProjections = false;
  StartTimeP = static_cast<std::int32_t>(MBTickCount());
  ShowAnaglyphDemo(false);
  // Put back before the checks, since the local copy is meanwhile the only holder of the pointer
  // to the vertices.
  TheCopiedPolyhedron = copy;
  s = Pane();
  EXPECT_EQ(CountColour(s, kYellow), 0);
  EXPECT_FALSE(s.BoundsOfDifferent(gui::kBlack).Empty()) << "the wire";
}

TEST_F(PolyhedronDisplay, ShortOfMemoryForTheSortPaintsNothingAndSays) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  // The sort needs two arrays, Key and Height. With 0 successes the first allocation fails; with 1
  // the second fails and the first array must be given back, so both pointers have to be null
  // afterwards.
  for (long successes : {0L, 1L}) {
    SCOPED_TRACE(successes);
    // Without this, the second round would find the first round's message too and count two.
    Messages().clear();
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    MBFailAllocationsAfterForTesting(successes);
    DrawOnePatchPolyhedron(MyHexahedron);
    // Ends the forced failures before the copy to the screen and the grab, which may need memory
    // themselves.
    MBFailAllocationsAfterForTesting(-1);
    CopyUpdateBitsToScreen();
    EXPECT_TRUE(Pane().BoundsOfDifferent(gui::kWhite).Empty());
    ASSERT_EQ(Messages().size(), 1u);
    // A result of 0 from rfind with position 0 means that the message begins with this text;
    // whatever follows it is left open.
    EXPECT_EQ(Messages()[0].rfind("Insufficient memory to draw this polyhedron.", 0), 0u);
    EXPECT_EQ(Key, nullptr);
    EXPECT_EQ(Height, nullptr);
  }
}

TEST_F(PolyhedronDisplay, RoundSubdividedIcosahedronIsShadedTriangleByTriangle) {
  Choose(AnIcosahedron, "Icosahedron");
  BB = 0.25;
  CreateSubdividedPolyhedron(MyIcosahedron, BB, TheSubdividedPolyhedron);
  double r = 0.0;
  // Fills in r with the sphere's radius, which the drawing below needs.
  MakeSubdividedPolyhedronSpherical(r);
  ASSERT_GT(r, 0.0);
  // Draws one complete frame without the menu: select the update world, set the colours, clear,
  // draw, and copy to the window. Without the clearing, the outlines of the first frame could show
  // in the second.
  const auto draw = [&] {
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    DrawTriangularSubdividedPatchPolyhedron(TheSubdividedPolyhedron, Origin, r, 4);
    CopyUpdateBitsToScreen();
    return Pane();
  };
  DotSize = 1;
  const gui::Snapshot outlined = draw();
  const gui::PixelBox ink = outlined.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(outlined.DistinctColours(ink), 20) << "each small triangle in its own shade";
  EXPECT_GT(CountColour(outlined, gui::kBlack), 500) << "outlines";
  // A round outline: as wide as it is high.
  EXPECT_NEAR(ink.Width(), ink.Height(), ink.Width() / 20);
  // DotSize controls the outlines. That no black at all remains also shows that the shading itself
  // gives no pure black, so the black counted above came from the outlines.
  DotSize = 0;
  const gui::Snapshot bare = draw();
  EXPECT_EQ(CountColour(bare, gui::kBlack), 0) << "DotSize 0: no outlines";
  // TearDown does not reset DotSize, so it is set back here.
  DotSize = 1;
}

TEST_F(PolyhedronDisplay, TruncationInsideTheCubesWiresAndTheEdgesOnTheSphere) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  AA = 0.5;
  CreateTruncation();
  KPolyhedronIsMenuChosen = false;
  WantsToSeeTruncatedInsidePolyhedron = true;
  const gui::Snapshot inside = Redraw();
  constexpr gui::Colour kGray = 0x7F7F7F;
  EXPECT_GT(CountColour(inside, kGray), 200) << "the cube's wires";
  // White, the wires' grey and black outlines make three colours at most, so more than four needs
  // shades from the painted faces.
  EXPECT_GT(inside.DistinctColours(inside.BoundsOfDifferent(gui::kWhite)), 4) << "the painted truncation";
  EXPECT_EQ(Differing(inside, Redraw()), 0);
  WantsToSeeTruncatedInsidePolyhedron = false;
  // TearDown leaves this flag alone, and the sphere part below needs the menu's cube again.
  KPolyhedronIsMenuChosen = true;

  // The edges on the unit sphere: arcs over a dotted sphere, at 1.732 times
  // the scale for the cube, and the scale given back.
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  const gui::Snapshot flat = Pane();
  const double scale = CurrentScaleFactor;
  WantsProjection2Sphere = true;
  const gui::Snapshot sphere = Redraw();
  // Multiplying the scale by 1.732 and dividing it out again may round the last digits, hence a
  // tolerance instead of exact equality.
  EXPECT_NEAR(CurrentScaleFactor, scale, 1e-12);
  EXPECT_GT(Differing(flat, sphere), 1000);
  EXPECT_EQ(Differing(sphere, Redraw()), 0) << "the same dots every frame";
  WantsProjection2Sphere = false;
}

TEST_F(PolyhedronDisplay, AnaglyphFacesAreRedAndGreenOnBlackAndTheCubeDemonstrationShowsTheInnerSolid) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  SwitchToAnaglyphStereoViewing();
  const gui::Snapshot s = Redraw();
  long red = 0, green = 0, blue = 0, both = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      // Colours are packed as 0xRRGGBB. A pixel of 0xDF9F00 has red 0xDF, green 0x9F and blue 0,
      // so it counts as red, green and both; parts up to 0x40 are taken as dark.
      const gui::Colour c = s.At(x, y);
      red += (c >> 16) > 0x40;
      green += ((c >> 8) & 0xFF) > 0x40;
      blue += (c & 0xFF) > 0x40;
      both += (c >> 16) > 0x40 && ((c >> 8) & 0xFF) > 0x40;
    }
  EXPECT_GT(red, 2000) << "the left eye's faces";
  EXPECT_GT(green, 2000) << "the right eye's faces";
  // The eyes' faces superimpose: where both see the cube a pixel holds both.
  EXPECT_GT(both, red / 2);
  // If the second eye's faces simply painted over the first's, no pixel would hold both colours
  // and this count would be 0.
  EXPECT_GT(both, green / 2);
  EXPECT_EQ(blue, 0) << "faces shaded in pure red and green";
  EXPECT_EQ(s.At(2, 2), gui::kBlack);
  // Leaves anaglyph viewing now rather than in TearDown, because the checks below measure against
  // a white background.
  WantsAnaglyphStereo = false;
  TheBackground = WhiteBackground;
  WantsColorView = true;
  SetLightSourceDefaults();

  // The icosahedron inside the cube's wires; a solid without a relation to
  // the cube gives a cleared window.
  for (const auto& [id, label, drawn] : {std::tuple{AnIcosahedron, "Icosahedron", true},
                                         {ATetrahedron, "Tetrahedron", true},
                                         {ACubeOctahedron, "Cuboctahedron", false}}) {
    SCOPED_TRACE(label);
    Choose(id, label);
    WantsToSeeRelationToCube = true;
    ShowRelationToCube();
    const gui::Snapshot a = Pane();
    ShowRelationToCube();
    WantsToSeeRelationToCube = false;
    EXPECT_EQ(Differing(a, Pane()), 0);
    // The drawn solids must leave ink and the cuboctahedron none. An empty window alone would also
    // pass the comparison of the two pictures above.
    EXPECT_EQ(a.BoundsOfDifferent(gui::kWhite).Empty(), !drawn);
    if (drawn) {
      EXPECT_GT(CountColour(a, 0x7F7F7F), 200) << "the cube's grey wires";
    }
  }
}

}  // namespace
