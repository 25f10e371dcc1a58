// The Action menu of the Polyhedra category in the running program: the
// items each polyhedron shows with their computed texts, check marks and
// enabled states, and the constructions and demonstrations chosen through
// the real menu, read back from the window's pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The sanitizer runtime's count of live heap bytes; nil without it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/ScreenBuffers.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/MenuWidgets.h"

namespace {

using action_items::AppendedIds;
using action_items::Label;
using action_items::Checked;
using action_items::Enabled;

// For checks that concern one item only, whatever its place in the block and whatever stands
// around it.
bool Has(const std::vector<int32_t>& ids, int32_t id) {
  for (int32_t i : ids)
    if (i == id) return true;
  return false;
}

// Fixture that enters the Polyhedra category through the real menu. Its tests work in three ways:
// Choose goes through the menu item, DoPolyhedraActionMenuItems runs a command directly, and
// BlockOf only rebuilds the menu from the globals. The constructions are selected by many separate
// global flags, which TearDown clears one by one.
class PolyhedraActions : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryPolyhedra, "Polyhedra");
    // A fatal failure in SetUp keeps the test body from running, so no test works on the menu of
    // another category.
    ASSERT_EQ(TheCategory, PolyhedraCategory);
  }
  void TearDown() override {
    // A test that fails in the middle of the demonstration leaves it on, and the flag would then
    // carry over to the next test.
    if (WantsToSeeAnaglyphDemo) {
      WantsToSeeAnaglyphDemo = false;
      WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
      TheBackground = SavedBackground;
      WantsColorView = SavedWantsColorView;
    }
    WantsAnaglyphStereo = false;
    // None of these flags is cleared by clearing another one, and each can change the items, the
    // marks or the picture. A test that sets a global missing from this function, such as
    // WantsHiddenEdges, has to reset it itself.
    WantStoneBalls = WantsToSeeRelationToCube = WantsToSeeRelationToOctahedron = false;
    DualPolyhedronWanted = WantsToSeeTruncatedInsidePolyhedron = false;
    WantsProjection2Sphere = WantsBorromeanLink = WantsToIntersectCubeAndPlane = false;
    TruncationWanted = EdgeTruncationWanted = SnubPolyhedraWanted = ModifiedTruncationWanted = false;
    SubdivisionWanted = StellationWanted = FurtherTriangulationWanted = false;
    WantsSlowMotionRendering = WantsPolyhedraFacePaint = false;
    TheBackground = WhiteBackground;
    WantsColorView = true;
    DisplayStyle = PatchStyle;
    SetLightSourceDefaults();
    MenuChoiceTest::TearDown();
  }
  // Pending events are handled first, so that drawing still waiting in the queue is in the window
  // before its pixels are read.
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return WindowPane();
  }
  // The block of a polyhedron as the rebuild makes it, without drawing it.
  static std::vector<int32_t> BlockOf(int16_t polyhedron) {
    // Only the polyhedron is chosen here; the construction flags and the display style stay as the
    // caller set them, so a test can set a flag and look at the block it gives. Some callers
    // ignore the returned ids and only want the rebuilt menu.
    ThePolyhedronName = polyhedron;
    AnObjectExists = true;
    DoActionMenuUpdate2(1);
    return AppendedIds();
  }
};

TEST_F(PolyhedraActions, StandardTruncationOfTheCubeThroughTheActionMenu) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  ASSERT_TRUE(Messages().empty());
  // The untouched cube is the reference for both ends of the test: the truncation must differ from
  // it in more than 500 pixels, and the regular polyhedron chosen at the end in fewer than 50,
  // which leaves room for a few stray pixels.
  const gui::Snapshot cube = Pane();
  EXPECT_TRUE(Checked(kCmdActionCreateRegular));

  Choose(kCmdActionCreateStandardTruncation, "Create Standard Truncation [aa = 0.7071]");
  EXPECT_TRUE(TruncationWanted);
  EXPECT_FALSE(KPolyhedronIsMenuChosen);
  // The label shows this value to four decimals, but AA must hold the full sqrt(2)/2 =
  // 0.70710678...
  EXPECT_DOUBLE_EQ(AA, std::sqrt(2.0) / 2);
  EXPECT_DOUBLE_EQ(AA1, AA) << "the morph ends at the truncation";
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 24) << "the cube's 24 directed edges give the vertices";
  // Six octagons left from the cube's squares and eight triangles at its cut corners make 14.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 14);
  const gui::Snapshot truncated = Pane();
  EXPECT_GT(CountDiffering(truncated, cube), 500) << "the truncated cube is drawn";
  EXPECT_TRUE(Checked(kCmdActionCreateStandardTruncation));
  EXPECT_FALSE(Checked(kCmdActionCreateRegular));
  EXPECT_TRUE(Enabled(kCmdActionSnubOrTruncatePolyhedronInPolyhedron));
  EXPECT_FALSE(XMenuItemExists(kCmdActionShowRelationToOctahedron)) << "not for a truncation";

  Choose(kCmdActionCreateMidpointTruncation, "Create Midpoint-Truncation [aa = 0.5]");
  // 0.5 has an exact binary form, so plain equality is enough here. The cuts from both ends of an
  // edge then meet in its middle, which gives the cuboctahedron.
  EXPECT_EQ(AA, 0.5);
  EXPECT_TRUE(Checked(kCmdActionCreateMidpointTruncation));
  EXPECT_FALSE(Checked(kCmdActionCreateStandardTruncation));
  EXPECT_GT(CountDiffering(Pane(), truncated), 500) << "the cuboctahedron differs from the truncated cube";

  Choose(kCmdActionCreateRegular, "Create Regular [aa = 1]");
  EXPECT_EQ(AA, 1);
  EXPECT_TRUE(KPolyhedronIsMenuChosen);
  EXPECT_FALSE(TruncationWanted);
  // Here the expected value is the rounded constant 0.7071 and not sqrt(2)/2: the two differ by
  // about 7e-6, far more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(AA1, 0.7071);
  EXPECT_LT(CountDiffering(Pane(), cube), 50) << "the cube again";
}

TEST_F(PolyhedraActions, ItemTextsAreComputedForThePolyhedron) {
  struct Case {
    int16_t polyhedron;
    const char* truncation;
  };
  // With 1 for the regular polyhedron and 0.5 for the midpoint, each value leaves regular faces
  // after cutting 1 - aa from both ends of every edge. For a triangle the cut t satisfies t = 1 -
  // 2t, so t = 1/3 and aa = 0.6667. For the cube's square t times sqrt(2) = 1 - 2t gives t =
  // 0.2929 and aa = 0.7071. The pentagon gives 0.7236 in the same way.
  for (const Case& c : {Case{AHexahedron, "Create Standard Truncation [aa = 0.7071]"},
                        Case{ADodecahedron, "Create Standard Truncation [aa = 0.7236]"},
                        Case{ATetrahedron, "Create Standard Truncation [aa = 0.6667]"},
                        Case{AnIcosahedron, "Create Standard Truncation [aa = 0.6667]"}}) {
    BlockOf(c.polyhedron);
    EXPECT_EQ(Label(kCmdActionCreateStandardTruncation), c.truncation) << c.polyhedron;
  }
  // The buckyball is itself a truncated icosahedron, and its block offers neither of the two
  // truncations.
  const std::vector<int32_t> bucky = BlockOf(ABuckyball);
  EXPECT_FALSE(Has(bucky, kCmdActionCreateStandardTruncation));
  EXPECT_FALSE(Has(bucky, kCmdActionCreateMidpointTruncation));

  // One item serves both states: its id stays, while text and mark follow the flag. A rebuild is
  // needed after each change of the flag.
  WantsPolyhedraFacePaint = true;
  BlockOf(AHexahedron);
  EXPECT_EQ(Label(kCmdActionUserColoration), "User Coloration: OK-button, Default: Cancel-button");
  EXPECT_TRUE(Checked(kCmdActionUserColoration));
  WantsPolyhedraFacePaint = false;
  BlockOf(AHexahedron);
  EXPECT_EQ(Label(kCmdActionUserColoration), "User Coloration...");
  EXPECT_FALSE(Checked(kCmdActionUserColoration));
  // The item names the width a choice would switch to, so thin drawing offers the thick wireframe
  // and the other way round.
  WantsThinDrawing = true;
  EXPECT_TRUE(Has(BlockOf(AHexahedron), kCmdActionDrawThickWireframe));
  WantsThinDrawing = false;
  EXPECT_TRUE(Has(BlockOf(AHexahedron), kCmdActionDrawThinWireframe));
}

TEST_F(PolyhedraActions, EachPolyhedronShowsItsOwnItems) {
  DisplayStyle = PatchStyle;
  // The icosahedron's link item depends on this flag, as the checks further down show, so it is
  // set before any block is compared.
  KPolyhedronIsMenuChosen = true;
  // In patch style each block in the table ends with these three ids. They are appended to every
  // row before the comparison, so the tetrahedron's 18 ids become 21.
  const std::vector<int32_t> common = {7332, 7333, 7334};
  struct Case {
    int16_t polyhedron;
    std::vector<int32_t> want;
  };
  const std::vector<Case> cases = {
      {AHexahedron, {7289, 7312, 7313, 7315, 7316, 0, 7317, 7318, 7319, 7320, 7321, 7324, 7325, 7326, 0, 7330, 7331}},
      {ATetrahedron,
       {7289, 7312, 7313, 7315, 7316, 0, 7317, 7318, 7319, 7320, 7321, 7324, 7325, 7326, 0, 7329, 7330, 7331}},
      {ADodecahedron, {7289, 7312, 7313, 7315, 7316, 0, 7317, 7318, 7319, 7320, 7321, 7324, 7325, 7326, 0, 7329, 7331}},
      {ACubeOctahedron, {7289, 7312, 7313, 7315, 7316, 0, 7317, 7318, 7319, 7322, 7324, 7325, 7326, 0}},
      {AnIcosidodecahedron, {7289, 7312, 7313, 7315, 0, 7317, 7318, 7319, 7322, 7324, 7325, 7326, 0}},
      {ABuckyball, {7289, 7312, 7313, 7315, 7316, 0, 7317, 7324, 7325, 7326, 0}},
      {ARhombicDodecahedron, {7289, 7312, 7313, 7315, 0, 7317, 7318, 7319, 7324, 7325, 7326, 0, 7329}},
  };
  WantsThinDrawing = false;
  for (const Case& c : cases) {
    std::vector<int32_t> want = c.want;
    want.insert(want.end(), common.begin(), common.end());
    EXPECT_EQ(BlockOf(c.polyhedron), want) << c.polyhedron;
  }

  // In wireframe: the projection to the sphere, the cube's plane and the
  // icosahedron's link; a snub adds its isosceles item and drops the nested views.
  DisplayStyle = WireframeStyle;
  std::vector<int32_t> cube = BlockOf(AHexahedron);
  EXPECT_TRUE(Has(cube, kCmdActionShowCentralProjectionToSphere));
  // Wireframe adds the plane item after the three common ones, so it is the last of the block. The
  // next check finds the removing item in the same place once the plane is shown.
  EXPECT_EQ(cube.back(), kCmdActionShowIntersectionWithPlane);
  WantsToIntersectCubeAndPlane = true;
  EXPECT_EQ(BlockOf(AHexahedron).back(), kCmdActionRemoveIntersectingPlane);
  WantsToIntersectCubeAndPlane = false;
  WantsBorromeanLink = true;
  EXPECT_EQ(BlockOf(AnIcosahedron).back(), kCmdActionRemoveBorromeanLink);
  WantsBorromeanLink = false;
  EXPECT_EQ(BlockOf(AnIcosahedron).back(), kCmdActionAddBorromeanLink);
  // With the flag off the link item is gone and the last of the common items ends the block again.
  // The flag stays off for the checks below.
  KPolyhedronIsMenuChosen = false;
  EXPECT_EQ(BlockOf(AnIcosahedron).back(), kCmdActionShowAnaglyphDemo) << "only for the chosen polyhedron itself";
  // The item for the projection is swapped for the one that returns from it, so only one of them
  // is in the menu at a time.
  WantsProjection2Sphere = true;
  cube = BlockOf(AHexahedron);
  EXPECT_FALSE(Has(cube, kCmdActionShowCentralProjectionToSphere));
  EXPECT_TRUE(Has(cube, kCmdActionReturnToImageOfPolyhedron));
  WantsProjection2Sphere = false;
  SnubPolyhedraWanted = true;
  const std::vector<int32_t> snub = BlockOf(ATetrahedron);
  EXPECT_TRUE(Has(snub, kCmdActionSnubViaIsocelesTriangles));
  EXPECT_FALSE(Has(snub, kCmdActionShowRelationToCube));
  EXPECT_FALSE(Has(snub, kCmdActionShowRelationToOctahedron));
  SnubPolyhedraWanted = false;
}

// Each row sets several flags at once and the expected states are computed from them, so an item
// that followed the wrong flag would show up in at least one row.
TEST_F(PolyhedraActions, EnabledStatesFollowTheConstruction) {
  struct Case {
    bool subdivision, wireframe, derived, dual, anaglyph;
    int16_t polyhedron;
  };
  for (const Case& c : std::vector<Case>{{false, false, false, false, false, AHexahedron},
                                         {true, false, true, true, true, AHexahedron},
                                         {true, true, false, false, false, ABuckyball},
                                         {false, false, false, true, false, ARhombohedron}}) {
    SubdivisionWanted = c.subdivision;
    DisplayStyle = c.wireframe ? WireframeStyle : PatchStyle;
    TruncationWanted = c.derived;
    DualPolyhedronWanted = c.dual;
    WantsAnaglyphStereo = c.anaglyph;
    BlockOf(c.polyhedron);
    // Needs a subdivision and a filled style: the second row enables it, while the third has the
    // subdivision but draws in wireframe and leaves it disabled.
    EXPECT_EQ(Enabled(kCmdActionTriangulateFurther), c.subdivision && !c.wireframe) << c.polyhedron;
    // Some polyhedra don't have this item at all, so its state is read only where it exists.
    if (XMenuItemExists(kCmdActionSnubOrTruncatePolyhedronInPolyhedron)) {
      EXPECT_EQ(Enabled(kCmdActionSnubOrTruncatePolyhedronInPolyhedron), c.derived);
    }
    EXPECT_EQ(Enabled(kCmdActionShowAllPolyhedraInsideTheirDuals),
              c.polyhedron != ABuckyball && c.polyhedron != ARhombohedron);
    // The mark follows the flag even where the item is disabled. The last row shows it: for the
    // rhombohedron with the dual flag on, this item is greyed out and still checked, and the item
    // for the duals inside is enabled.
    EXPECT_EQ(Checked(kCmdActionShowAllPolyhedraInsideTheirDuals), c.dual);
    EXPECT_EQ(Enabled(kCmdActionShowAllDualsInsideTheirPolyhedra), c.dual);
    EXPECT_EQ(Enabled(kCmdActionUserColoration), !c.anaglyph);
  }
}

TEST_F(PolyhedraActions, SubdivisionAndFurtherTriangulation) {
  Choose(AnIcosahedron, "Icosahedron");
  Choose(kCmdActionCreateSubdivided, "Create Subdivided");
  EXPECT_TRUE(SubdivisionWanted);
  EXPECT_FALSE(FurtherTriangulationWanted);
  EXPECT_TRUE(Checked(kCmdActionCreateSubdivided));
  EXPECT_GT(TheSubdividedPolyhedron.ItsNumberOfFaces, MyIcosahedron.ItsNumberOfFaces);
  const gui::Snapshot subdivided = Pane();
  // The next step chooses this item, so going on with a disabled one would make no sense.
  ASSERT_TRUE(Enabled(kCmdActionTriangulateFurther));

  Choose(kCmdActionTriangulateFurther, "Triangulate Further");
  EXPECT_TRUE(FurtherTriangulationWanted);
  EXPECT_TRUE(Checked(kCmdActionTriangulateFurther));
  // Only the mark moves to the finer triangulation; SubdivisionWanted stays on underneath, as
  // checked below, and choosing "Create Subdivided" then takes back just the further step.
  EXPECT_FALSE(Checked(kCmdActionCreateSubdivided));
  EXPECT_GT(CountDiffering(Pane(), subdivided), 200) << "the finer triangles are drawn";
  EXPECT_GT(CountDiffering(BufferPane(), subdivided), 200) << "and kept for the window's exposes";
  // Chosen again while checked: it stays on.
  Choose(kCmdActionTriangulateFurther, "Triangulate Further");
  EXPECT_TRUE(FurtherTriangulationWanted);
  EXPECT_TRUE(SubdivisionWanted);
  Choose(kCmdActionCreateSubdivided, "Create Subdivided");
  EXPECT_FALSE(FurtherTriangulationWanted);
  EXPECT_LT(CountDiffering(Pane(), subdivided), 50);

  // Slow motion only toggles, drawing nothing: the subdivision shown stays
  // the polyhedron (its state and a file saved from it hold what the pane
  // shows).
  const gui::Snapshot before = Pane();
  Choose(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  EXPECT_TRUE(WantsSlowMotionRendering);
  EXPECT_TRUE(Checked(kCmdActionSlowMotionDrawing));
  EXPECT_TRUE(SubdivisionWanted);
  EXPECT_FALSE(KPolyhedronIsMenuChosen);
  // Exactly zero, unlike the limits of 50 elsewhere: nothing may be redrawn, so not a single pixel
  // can change.
  EXPECT_EQ(CountDiffering(Pane(), before), 0);
}

TEST_F(PolyhedraActions, DualsInsideAndOutside) {
  Choose(AnOctahedron, "Octahedron");
  const gui::Snapshot alone = Pane();
  Choose(kCmdActionShowAllPolyhedraInsideTheirDuals, "Show All Polyhedra Inside Their Duals");
  EXPECT_TRUE(DualPolyhedronWanted);
  EXPECT_TRUE(WantsDualOutside);
  // The dual has one vertex for each face, and the octahedron has eight faces.
  EXPECT_EQ(TheDualPolyhedron.ItsNumberOfVertices, 8) << "the cube around the octahedron";
  EXPECT_GT(CountDiffering(Pane(), alone), 500);
  // This item is enabled only while a dual is shown, so the choice above has to come first.
  ASSERT_TRUE(Enabled(kCmdActionShowAllDualsInsideTheirPolyhedra));
  Choose(kCmdActionShowAllDualsInsideTheirPolyhedra, "Show All Duals Inside Their Polyhedra");
  EXPECT_FALSE(WantsDualOutside);
  EXPECT_TRUE(DualPolyhedronWanted);
  // Chosen while checked: the dual goes and the regular polyhedron returns.
  Choose(kCmdActionShowAllPolyhedraInsideTheirDuals, "Show All Polyhedra Inside Their Duals");
  EXPECT_FALSE(DualPolyhedronWanted);
  EXPECT_TRUE(KPolyhedronIsMenuChosen);
  EXPECT_EQ(AA, 1);
  EXPECT_LT(CountDiffering(Pane(), alone), 50);

  // The buckyball has no dual: the inside view turns the dual off and draws nothing.
  Choose(ABuckyball, "Buckyball");
  // Set by hand, because the menu item that would turn the dual on is disabled for the buckyball.
  DualPolyhedronWanted = true;
  const gui::Snapshot ball = Pane();
  DoPolyhedraActionMenuItems(kCmdActionShowAllDualsInsideTheirPolyhedra);
  EXPECT_FALSE(DualPolyhedronWanted);
  EXPECT_EQ(CountDiffering(Pane(), ball), 0);
  DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
  // Regular doesn't mean 1 here: the buckyball comes from the icosahedron cut at 2/3, so this
  // value gives the ball itself.
  EXPECT_DOUBLE_EQ(AA, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(AA1, 2.0 / 3.0);

  Choose(ARhombicDodecahedron, "Rhombic Dodecahedron");
  // Emptied first, so that a polyhedron left from an earlier command can't satisfy the check; any
  // vertices must come from this command.
  TheDerivedPolyhedron.ItsNumberOfVertices = 0;
  DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
  EXPECT_GT(TheDerivedPolyhedron.ItsNumberOfVertices, 0) << "its truncation is built too";
}

TEST_F(PolyhedraActions, ArchimedeanEdgeTruncationMakesAllEdgesEqual) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  const gui::Snapshot cube = Pane();
  // Cleared so that the range checks below prove the command computed a new value and didn't just
  // find an old one.
  HH = 0;
  Choose(kCmdActionCreateArchimedeanEdgeTruncation, "Create Archimedean Edge-Truncation");
  EXPECT_TRUE(EdgeTruncationWanted);
  EXPECT_TRUE(Checked(kCmdActionCreateArchimedeanEdgeTruncation));
  EXPECT_GT(HH, 0.2);
  EXPECT_LT(HH, 0.8);
  // The edges of the truncated cube are all equally long.
  const Polyhedron& T = TheDerivedPolyhedron;
  ASSERT_GT(T.ItsNumberOfFaces, 6);
  double shortest = 1e300, longest = 0;
  // Faces and corners are both counted from 1. An edge shared by two faces is measured twice,
  // which changes neither the minimum nor the maximum.
  for (int16_t f = 1; f <= T.ItsNumberOfFaces; ++f)
    for (int16_t k = 1; k <= T.FaceSize(f); ++k) {
      const vector& a = T.Vertex(T.FaceVertex(f, k));
      // The modulo wraps the last corner round to the first: in a face of four, k = 3 gives 3 % 4
      // + 1 = 4 and k = 4 gives 0 + 1 = 1, so the closing edge is measured too.
      const vector& b = T.Vertex(T.FaceVertex(f, k % T.FaceSize(f) + 1));
      const double d = Distance3D(a, b);
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
  // A ratio is compared and not a length, so the check doesn't depend on the size of the
  // polyhedron.
  EXPECT_NEAR(longest / shortest, 1, 1e-4);
  EXPECT_GT(CountDiffering(Pane(), cube), 500);
}

TEST_F(PolyhedraActions, PlaneSectionAndLinkLastUntilTheNextCommand) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  DisplayStyle = WireframeStyle;
  // Assigning the style draws nothing by itself, so the cube is drawn again in wireframe for the
  // reference picture. The rebuild after it brings in the plane item, which only the wireframe
  // style has.
  DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
  DoActionMenuUpdate2(1);
  const gui::Snapshot wires = Pane();
  Choose(kCmdActionShowIntersectionWithPlane, "Show Intersection With Plane");
  EXPECT_TRUE(WantsToIntersectCubeAndPlane);
  EXPECT_GT(CountDiffering(Pane(), wires), 200);
  EXPECT_EQ(Label(kCmdActionRemoveIntersectingPlane), "Remove Intersecting Plane");
  Choose(kCmdActionDrawHiddenEdgesDotted, "Draw Hidden Edges Dotted");
  EXPECT_FALSE(WantsToIntersectCubeAndPlane) << "every command clears the plane";
  EXPECT_TRUE(WantsHiddenEdges);
  // TearDown doesn't reset this flag, so it is turned off here.
  WantsHiddenEdges = false;
}

TEST_F(PolyhedraActions, AnaglyphDemonstrationEndsOnAnyOtherCommand) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  // Fixed values from before the demonstration, so that the checks at the end know what has to be
  // restored.
  WantsAnaglyphStereo = false;
  TheBackground = WhiteBackground;
  WantsColorView = true;
  const gui::Snapshot cube = Pane();
  Choose(kCmdActionShowAnaglyphDemo, "Show Anaglyph Demo");
  EXPECT_TRUE(WantsToSeeAnaglyphDemo);
  EXPECT_TRUE(WantsAnaglyphStereo);
  // The stereo setting from before the start is kept here while the demonstration has its own
  // turned on; ending it copies this value back.
  EXPECT_FALSE(SavedWantsAnaglyphStereo);
  EXPECT_GT(CountDiffering(Pane(), cube), 500);
  EXPECT_FALSE(XMenuItemExists(kCmdActionShowCentralProjectionToSphere));

  WantsThinDrawing = true;
  Choose(kCmdActionDrawThickWireframe, "Draw Thick Wireframe");
  EXPECT_TRUE(WantsToSeeAnaglyphDemo) << "the wire width changes inside the demonstration";
  EXPECT_FALSE(WantsThinDrawing);

  Choose(kCmdActionDrawHiddenEdgesDotted, "Draw Hidden Edges Dotted");
  EXPECT_FALSE(WantsToSeeAnaglyphDemo);
  EXPECT_FALSE(WantsAnaglyphStereo) << "the stereo from before the demonstration";
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_TRUE(KPolyhedronIsMenuChosen) << "the regular polyhedron again";
  WantsHiddenEdges = false;
}

TEST_F(PolyhedraActions, RepeatedDemonstrationsDoNotGrowTheLiveAllocations) {
  // The function is declared weak, so its address is null when no sanitizer runtime is linked in.
  // Calling it then would crash, hence the skip.
  if (__sanitizer_get_current_allocated_bytes == nullptr) GTEST_SKIP() << "no allocator statistics in this build";
  Choose(AHexahedron, "Hexahedron (Cube)");
  // One round starts the demonstration and ends it with another command. The events are pumped so
  // that work still queued is finished before memory is counted.
  auto startAndEnd = [] {
    DoPolyhedraActionMenuItems(kCmdActionShowAnaglyphDemo);
    DoPolyhedraActionMenuItems(kCmdActionCreateRegular);
    gui::PumpEvents();
  };
  // Two rounds run before the first count, so that memory allocated once and kept for good is not
  // taken for growth.
  startAndEnd();
  startAndEnd();
  const size_t before = __sanitizer_get_current_allocated_bytes();
  for (int i = 0; i < 10; ++i) startAndEnd();
  const size_t after = __sanitizer_get_current_allocated_bytes();
  // One copy's arrays take about 20 KB: ten kept copies would pass the bound.
  EXPECT_LT(static_cast<long>(after) - static_cast<long>(before), 100000L);
}

}  // namespace
