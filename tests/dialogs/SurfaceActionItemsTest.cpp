// The surface Action items read back from the real GTK+ Action menu, and
// surface commands chosen through it.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/VoxelClouds.h"
#include "render/ObjectDispatcher.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

using action_items::AppendedIds;
using action_items::Label;

// Sets the program's globals or picks a surface from the menu, rebuilds the Action menu and reads
// back which items are present, greyed or checked; commands then run through Choose or straight
// through DoSurfaceActionMenuItems. The globals are the shared state, so a test that assigns one
// by hand calls Rebuild before it reads the items that depend on it. One derived fixture marks
// that no object exists, so that command state can be checked without a picture; the other clears
// the clock and voxel hooks after tests on density volumes, the flow and coloration. Pictures are
// compared as snapshots of the pane below the menu strip.
bool Present(int32_t id) {
  const auto ids = AppendedIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
using action_items::present::Checked;
using action_items::present::Sensitive;

class SurfaceActionItems : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before the menu is touched.
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  // Builds the menu from the globals as they stand now; a value assigned directly by a test shows
  // in the items after this call.
  static void Rebuild() { DoActionMenuUpdate2(1); }
};

TEST_F(SurfaceActionItems, FocalRaysOnlyWhereTheyCanBeShown) {
  Choose(Paraboloid, "Paraboloid");
  // A paraboloid has one focal point when AA = BB, and an ellipsoid has two on its axis when AA =
  // BB < CC. The sphere, the flattened ellipsoid and the elliptic paraboloid lack such a pair or
  // point for the rays, and the patch style hides the offer even with AA = BB = 1.
  struct Case {
    const char* name;
    int surface, style;
    double aa, bb, cc;
    bool offered;
  } cases[] = {
      {"paraboloid in patches", Paraboloid, 1, 1, 1, 1, false},
      {"paraboloid of revolution, wireframe", Paraboloid, 2, 1, 1, 1, true},
      {"elliptic paraboloid, wireframe", Paraboloid, 2, 1, 2, 1, false},
      {"ellipsoid AA = BB < CC, wireframe", Ellipsoid, 2, 1, 1, 2, true},
      {"sphere, wireframe", Ellipsoid, 2, 1, 1, 1, false},
      {"ellipsoid AA = BB > CC, wireframe", Ellipsoid, 2, 2, 2, 1, false},
  };
  for (const Case& c : cases) {
    TheSurface = c.surface;
    DisplayStyle = c.style;
    WantsGridPointCloudRendering = false;
    AA = c.aa, BB = c.bb, CC = c.cc;
    // Raised before each rebuild, so an offered row must show the Remove item and a row without
    // the offer must prove that the rebuild itself takes the flag down.
    WantsToSeeFocalRays = true;
    Rebuild();
    EXPECT_EQ(Present(kCmdActionRemoveFocalRays), c.offered) << c.name;
    EXPECT_FALSE(Present(kCmdActionShowFocalRays)) << c.name;
    EXPECT_EQ(WantsToSeeFocalRays, c.offered) << c.name;  // cleared where not offered
    if (c.offered) {
      // With the flag down the same surface must offer the opposite item, which shows that the
      // label follows the flag.
      WantsToSeeFocalRays = false;
      Rebuild();
      EXPECT_EQ(Label(kCmdActionShowFocalRays), "Show Focal Rays") << c.name;
    }
  }
}

TEST_F(SurfaceActionItems, TheTorusGetsItsBlocksAndSlowMotionIsForTheUnduloidOnly) {
  Choose(Torus, "Torus");
  Rebuild();
  const auto ids = AppendedIds();
  // Slow motion first, then parallel surfaces, coloration, grid spacing, the
  // walk block and the rendering block.
  ASSERT_GE(ids.size(), 10u);
  EXPECT_EQ(ids[0], kCmdActionSlowMotionDrawing);
  EXPECT_EQ(ids[1], kCmdActionShowParallelSurfaces);
  EXPECT_EQ(ids[2], kCmdActionSurfaceColoration);
  EXPECT_EQ(ids[3], kCmdActionGridSpacing);
  EXPECT_EQ(ids[4], 0);
  EXPECT_EQ(ids[5], kCmdActionWalkTheSurface);
  EXPECT_TRUE(Present(kCmdActionAnaglyphPointCloudRendering));
  EXPECT_TRUE(Present(kCmdActionDrawWithContours));
  // The item is in the menu for the torus, as ids[0] shows, but greyed; presence and sensitivity
  // are separate checks.
  EXPECT_FALSE(Sensitive(kCmdActionSlowMotionDrawing));
  EXPECT_TRUE(Sensitive(kCmdActionShowParallelSurfaces));
  // Changing the number without choosing the surface is enough here, since the rebuild reads
  // TheSurface and no picture is needed.
  TheSurface = 506;  // the unduloid
  Rebuild();
  EXPECT_TRUE(Sensitive(kCmdActionSlowMotionDrawing));

  // The grid-spacing submenu is filled once, however often the menu is built.
  Choose(Torus, "Torus");
  Rebuild();
  // By now the menu has been built several times. If a rebuild appended the entries again, the
  // count would already be a multiple of 8, and the two rebuilds below would raise it further.
  const int32_t once = XCountMenuItems(kCmdActionGridSpacing);
  EXPECT_EQ(once, 8);
  Rebuild();
  Rebuild();
  EXPECT_EQ(XCountMenuItems(kCmdActionGridSpacing), once);
  // Its check marks follow the grid lines.
  WantsGridLines = true;
  // Factor 3 belongs to the third entry, kCmdGridSpacingFirst + 2; the first and sixth entries are
  // read as well, so a menu with everything checked would fail.
  ResolutionFactor = 3;
  Rebuild();
  EXPECT_TRUE(Checked(kCmdGridSpacingFirst + 2));
  EXPECT_FALSE(Checked(kCmdGridSpacingFirst));
  EXPECT_FALSE(Checked(kCmdGridSpacingFirst + 5));
}

// Contours for the Weierstrass surfaces with fewer than three periods; the
// fundamental cell, with reflections on, for the triply periodic ones.
TEST_F(SurfaceActionItems, ContoursOrFundamentalCellByTheNumberOfPeriods) {
  struct Case {
    int32_t surface;
    bool reflections, contours, cell;
  };
  // Surface 909 gets contours with reflections on or off. 927 and 930 get the cell with
  // reflections on, while 928 with them off gets neither item.
  for (const Case& c : {Case{909, false, true, false}, Case{909, true, true, false}, Case{927, true, false, true},
                        Case{930, true, false, true}, Case{928, false, false, false}}) {
    // The state of a computed Weierstrass surface is written by hand, so the rows need no surface
    // calculation; both type variables are set so that they agree.
    AnObjectExists = true;
    TheSurfaceType = TheOriginalSurfaceType = WeierstrassType;
    TheSurface = c.surface;
    WantsReflections = c.reflections;
    Rebuild();
    EXPECT_EQ(Present(kCmdActionDrawWithContours), c.contours) << c.surface;
    EXPECT_EQ(Present(kCmdActionSkipDrawingContours), c.contours) << c.surface;
    EXPECT_EQ(Present(kCmdActionDrawWithFundamentalCell), c.cell) << c.surface;
  }
}

TEST_F(SurfaceActionItems, TheProjectedSphereHasItsOwnBlock) {
  Choose(ProjectedSphere, "Projected Sphere");
  SphereChoice = 0;
  // Two tiles mean that the Archimedes projection is showing: its item is checked and the four
  // constructions are greyed until the count is back to 1.
  NumberOfTiles = 2;
  Rebuild();
  EXPECT_FALSE(Present(kCmdActionShowParallelSurfaces));
  EXPECT_FALSE(Present(kCmdActionWalkTheSurface));
  for (int32_t id : {kCmdActionAddSphericalEllipseConstruction, kCmdActionAddSphericalLemniscate,
                     kCmdActionAddSphericalCycloid, kCmdActionAddLoxodrome})
    EXPECT_FALSE(Sensitive(id)) << id;
  EXPECT_TRUE(Checked(kCmdActionShowArchimedesProjection));
  EXPECT_TRUE(Checked(kCmdActionSwitchToSphericalPolar));
  NumberOfTiles = 1;
  Rebuild();
  EXPECT_TRUE(Sensitive(kCmdActionAddSphericalEllipseConstruction));
  EXPECT_FALSE(Checked(kCmdActionShowArchimedesProjection));
  // Other coordinates offer other constructions.
  SphereChoice = 1;
  Rebuild();
  EXPECT_TRUE(Present(kCmdActionShowStereographicProjection));
  EXPECT_FALSE(Present(kCmdActionAddSphericalEllipseConstruction));
  // Choice 3 is the reverse of choice 1: the stereographic item goes and the ellipse construction
  // returns, so the ellipse is not tied to choice 0 alone.
  SphereChoice = 3;
  Rebuild();
  EXPECT_FALSE(Present(kCmdActionShowStereographicProjection));
  EXPECT_TRUE(Present(kCmdActionAddSphericalEllipseConstruction));
  SphereChoice = 0;
}

// Two runs of the Archimedes projection return to one tile.
TEST_F(SurfaceActionItems, TheArchimedesProjectionAlternatesOneAndTwoTiles) {
  Choose(ProjectedSphere, "Projected Sphere");
  SphereChoice = 0;
  Rebuild();
  // The command toggles, so the expected 2 and then 1 hold only from a start of one tile.
  ASSERT_EQ(NumberOfTiles, 1);
  Choose(kCmdActionShowArchimedesProjection, "Show Archimedes Area Preserving Projection");
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_TRUE(Checked(kCmdActionShowArchimedesProjection));
  Choose(kCmdActionShowArchimedesProjection, "Show Archimedes Area Preserving Projection");
  EXPECT_EQ(NumberOfTiles, 1);
}

TEST_F(SurfaceActionItems, TheInvertedBoySurfaceViewsThroughTheMenu) {
  Choose(InvertedBoys, "Inverted Boy's Surface");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // The two views behave as a pair: InvertBoy goes to 2 and the check moves here, then InvertBoy
  // goes to 1 and the check moves back. The marks are read without a call to Rebuild in this test.
  Choose(kCmdActionViewEquatorBand, "View Equator Band");
  EXPECT_EQ(InvertBoy, 2);
  EXPECT_TRUE(Checked(kCmdActionViewEquatorBand));
  EXPECT_FALSE(Checked(kCmdActionReturnToPolarCap));
  Choose(kCmdActionReturnToPolarCap, "Return to Polar Cap");
  EXPECT_EQ(InvertBoy, 1);
  EXPECT_TRUE(Checked(kCmdActionReturnToPolarCap));
}

TEST_F(SurfaceActionItems, StraightLinesOnTheHyperboloidOfOneSheet) {
  Choose(Hyperboloid1, "Hyperboloid-1 sheet");
  Rebuild();
  EXPECT_TRUE(Present(kCmdActionShowFirstFamilyOfStraightLines));
  Choose(kCmdActionShowFirstFamilyOfStraightLines, "Show first family of straight lines");
  EXPECT_TRUE(WantsLinesOnHyperboloid);
  // The sign of DD carries the family: 1.0 for the first, -1.0 for the other.
  EXPECT_EQ(DD, 1.0);
  // The other family keeps the lines and only switches the family.
  Choose(kCmdActionShowOtherFamilyOfStraightLines, "Show other family of straight lines");
  EXPECT_TRUE(WantsLinesOnHyperboloid);
  EXPECT_TRUE(WantsOtherLinesOnHyperboloid);
  EXPECT_EQ(DD, -1.0);
  // Once the other family is showing, its own item is gone; the way back is the default parameter
  // lines, after which the first family is offered again.
  EXPECT_FALSE(Present(kCmdActionShowOtherFamilyOfStraightLines));
  Choose(kCmdActionReturnToDefaultParameterLines, "Return to default parameter lines");
  EXPECT_FALSE(WantsLinesOnHyperboloid);
  EXPECT_TRUE(Present(kCmdActionShowFirstFamilyOfStraightLines));
}

// Commands whose state is read back without a picture: no object exists, so
// nothing is drawn (the drawing routine tells of it, which is not looked at).
class SurfaceCommands : public SurfaceActionItems {
 protected:
  void SetUp() override {
    SurfaceActionItems::SetUp();
    if (IsSkipped()) return;
    // Cleared after the base SetUp has chosen the category, so the flag is down when the test body
    // starts.
    AnObjectExists = false;
  }
  void TearDown() override {
    AnObjectExists = false;
    SurfaceActionItems::TearDown();
  }
};

TEST_F(SurfaceCommands, ThePeriodSwitchCyclesThroughTheSurfacesPeriods) {
  // The last entry of a cycle shows the wrap back. For surface 914, EE 4 fits the same sum as the
  // EE 8 row: 64 / 16 - 0.48 = 3.52 rounds to 4 periods, so the count runs 2, 3, 4, 1. Surface 915
  // stops at 3 with the same EE.
  struct Case {
    int surface;
    double ee;
    std::vector<int> cycle;
  } cases[] = {
      {914, 4, {2, 3, 4, 1, 2}},
      {915, 4, {2, 3, 1, 2}},
      {914, 8, {2, 1, 2}},   // 64 / 32 - 0.48 rounds to 2
      {914, 0.2, {1, 1}},    // EE rounding to 0 counts one period
      {914, 100, {1, 1}},    // fewer than one period rounds up to one
  };
  for (const Case& c : cases) {
    TheSurface = c.surface;
    EE = c.ee;
    // Starting from 1, a surface with several periods steps to 2 first, and one with a single
    // period stays at 1.
    NrTranslationPeriods = 1;
    std::vector<int> seen;
    for (std::size_t k = 0; k < c.cycle.size(); ++k) {
      DoSurfaceActionMenuItems(kCmdActionSwitchAroundPeriods);
      seen.push_back(NrTranslationPeriods);
    }
    EXPECT_EQ(seen, c.cycle) << c.surface << " EE " << c.ee;
  }
}

TEST_F(SurfaceCommands, UserWeierstrassGridRanges) {
  // The polar row takes the exponentials of the conformal row's U range: -1.5 to 0.3 becomes about
  // 0.223 to 1.350, with V unchanged. The Cartesian range depends on the selected surface, as rows
  // 1 and 3 show.
  struct Case {
    int selected;
    int32_t cmd;
    double u0, u1, v0, v1;
    int gridType;
  } cases[] = {
      {1, kCmdActionPolarConformalGrid, -1.5, 0.3, 0, 6.2831853071796, 1},
      {1, kCmdActionPolarGrid, std::exp(-1.5), std::exp(0.3), 0, 6.2831853071796, 2},
      {1, kCmdActionCartesianGrid, -1, 1, -1, 1, 3},
      {3, kCmdActionCartesianGrid, 0.17, 3.8, -4, 4, 3},
      {4, kCmdActionPolarConformalGrid, 0.08, 1.3, 0, 6.2831853071796, 1},
      // No selection keeps the ranges; the polar grid still takes exponentials.
      {0, kCmdActionPolarGrid, std::exp(0.5), std::exp(1.0), -2, 2, 2},
  };
  for (const Case& c : cases) {
    SelectedWeierUserDefined = c.selected;
    // The commands write these same globals, so they are reset for each row. The row without a
    // selection depends on it: U 0.5 to 1.0 becomes about 1.649 to 2.718, and V stays at -2 to 2.
    UMin = 0.5, UMax = 1.0, VMin = -2, VMax = 2;
    DoSurfaceActionMenuItems(c.cmd);
    EXPECT_DOUBLE_EQ(UMin, c.u0) << c.selected << " " << c.cmd;
    EXPECT_DOUBLE_EQ(UMax, c.u1) << c.selected << " " << c.cmd;
    EXPECT_DOUBLE_EQ(VMin, c.v0) << c.selected << " " << c.cmd;
    EXPECT_DOUBLE_EQ(VMax, c.v1) << c.selected << " " << c.cmd;
    EXPECT_EQ(UserWeierstrassGridType, c.gridType);
  }
}

TEST_F(SurfaceCommands, ReflectionsParkAndBringBackTheTiles) {
  TheSurface = 920;
  // The two counts are different so that a swap can be seen: hiding gives 1 shown and 6 saved,
  // showing again gives 6 shown and 1 saved.
  NumberOfTiles = 6;
  SavedNumberOfTiles = 1;
  WantsReflections = WantsContourSegments = true;
  DoSurfaceActionMenuItems(kCmdActionDontShowReflections);
  EXPECT_FALSE(WantsReflections);
  EXPECT_FALSE(WantsContourSegments);
  EXPECT_EQ(NumberOfTiles, 1);
  EXPECT_EQ(SavedNumberOfTiles, 6);
  // Raised between the two commands to show that bringing the reflections back also takes the
  // thick boundary down.
  WantsThickBoundary = true;
  DoSurfaceActionMenuItems(kCmdActionShowReflections);
  EXPECT_TRUE(WantsReflections);
  EXPECT_FALSE(WantsThickBoundary);
  EXPECT_EQ(NumberOfTiles, 6);
  EXPECT_EQ(SavedNumberOfTiles, 1);
}

TEST_F(SurfaceCommands, SlowMotionSetsTheDelayWithoutDrawing) {
  TheSurface = Torus;
  WantsSlowMotionRendering = false;
  // The command switches slow motion on and off by turns. Switching on leaves 200000 alone,
  // switching off sets 40000, and switching on again from 40000 gives 140000.
  DrawingMicrosecondDelay = 200000;
  DoSurfaceActionMenuItems(kCmdActionSlowMotionDrawing);
  EXPECT_TRUE(WantsSlowMotionRendering);
  EXPECT_EQ(DrawingMicrosecondDelay, 200000);
  DoSurfaceActionMenuItems(kCmdActionSlowMotionDrawing);
  EXPECT_EQ(DrawingMicrosecondDelay, 40000);
  DoSurfaceActionMenuItems(kCmdActionSlowMotionDrawing);
  EXPECT_EQ(DrawingMicrosecondDelay, 140000);
  DoSurfaceActionMenuItems(kCmdActionSlowMotionDrawing);
  // With no object a call to the drawing routine would have left a message, so an empty list is
  // the evidence that none of the four commands drew.
  EXPECT_TRUE(Messages().empty());  // nothing was drawn
}

// ---------------------------------------------------------------------------
// Density volumes, the flow and the coloration submenu through the Action menu
// ---------------------------------------------------------------------------

std::uint64_t gSliceNow = 0;
// Each reading moves the clock on by 20000 microseconds, so a wait that polls it ends after a few
// readings instead of real time. The count is not reset between tests, so the clock does not run
// backwards.
std::uint64_t SliceClock() { return gSliceNow += 20000; }
int gSlicePieces = 0;
// The hook takes a plain function without user data, so the count lives at namespace scope; which
// piece was drawn does not matter here.
void CountSlicePiece(VoxelPiece, std::int32_t) { ++gSlicePieces; }

class DensityAndFlowItems : public SurfaceActionItems {
 protected:
  // The hooks outlive a test. Clearing them here works even when an ASSERT has ended the test body
  // early, and it comes before the base teardown so that nothing there runs on the stepped clock.
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetVoxelPieceObserverForTesting(nullptr);
    SurfaceActionItems::TearDown();
  }
  // Blue is left out of both tests. 0xC82000 has red 200 and green 32 and counts as reddish;
  // yellow 0xC8C800 is neither reddish nor greenish.
  static bool Reddish(gui::Colour c) { return (c >> 16) > 120 && ((c >> 8) & 0xFF) < 80; }
  static bool Greenish(gui::Colour c) { return ((c >> 8) & 0xFF) > 120 && (c >> 16) < 80; }
  // Compares addresses, not values, so the argument must be one of the four globals itself; a copy
  // would match none of them and the check would expect all four to be down.
  static void ExpectOnlyDensityFlag(const bool& flag) {
    const bool* flags[] = {&WantsVolumetricRendering, &WantsPointCloudRenderedDensitySurface,
                           &WantsRayTraceRenderedDensitySurface, &WantsVoxelRayTrace};
    for (const bool* f : flags) EXPECT_EQ(*f, f == &flag);
  }
  // A small hydrogen orbital, so the commands stay quick.
  void ChooseSmallOrbital() {
    Choose(1402, "Hydrogen n = 1, l = 0, m = 0");
    ASSERT_EQ(TheSurfaceType, VoxelsType);
    // Sets the number of sampled lines, which the point cloud test reads back from
    // NumberOfSampledLines as 1500.
    GG = 1500;
    Rebuild();
  }
};

TEST_F(DensityAndFlowItems, ConstantDensityPointCloudLiesOnTheLevelAndIsDrawnInBothEyes) {
  ChooseSmallOrbital();
  WantsAnaglyphStereo = false;
  // Raised, with anaglyph off above, so that the checks below show the command changing both and
  // not merely finding them right.
  WantsVoxelRayTrace = true;
  Choose(kCmdActionShowConstantDensitySurfaceAsPointCloud, "Show Constant Density Surface as Point Cloud");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectOnlyDensityFlag(WantsPointCloudRenderedDensitySurface);
  EXPECT_EQ(TheImplicitSurfaceType, 5);
  EXPECT_TRUE(WantsAnaglyphStereo);
  ASSERT_GT(CurrentNumberOfPointsInCloud, 100);
  EXPECT_EQ(NumberOfSampledLines, 1500);
  // The points lie where the density equals the level: on a sphere about the nucleus.
  for (std::int32_t k = 1; k <= CurrentNumberOfPointsInCloud; k += 7) {
    const vector& p = (*ThePointCloud)[k];
    ASSERT_NEAR(ImplicitEquation(p.X, p.Y, p.Z), 0.0, 1e-4 * std::max(1.0, std::fabs(FF))) << k;
  }
  // The n = 1, l = 0 orbital depends on the distance from the nucleus alone, so the first and last
  // points must have the same radius to one part in a thousand.
  const double r1 = std::sqrt(NormSquare((*ThePointCloud)[1]));
  const double r2 = std::sqrt(NormSquare((*ThePointCloud)[CurrentNumberOfPointsInCloud]));
  EXPECT_NEAR(r1, r2, 1e-3 * r1);

  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::Colour background = pane.At(2, 2);
  // An anaglyph picture holds one image for each eye in different colours, so both red and green
  // pixels must appear in number.
  long red = 0, green = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) {
      red += Reddish(pane.At(x, y));
      green += Greenish(pane.At(x, y));
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(green, 50);
  EXPECT_LT(pane.CountDifferent(background, {0, 0, pane.Width(), pane.Height()}),
            long(pane.Width()) * pane.Height() / 2);
}

TEST_F(DensityAndFlowItems, CoordinateSlicesRunTheSeriesAndEndWithTheWholeCloud) {
  ChooseSmallOrbital();
  VoxelPointCloudIsCreated = false;
  // The reference picture is drawn anew after ChooseSmallOrbital has changed GG, so that it and
  // the last picture of the series come from the same settings.
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot whole = PaneBelowMenuStrip();
  ASSERT_TRUE(Present(kCmdActionShowCoordinateSlices));
  // Without the clearing, the final comparison would also pass for a command that left the old
  // picture standing.
  ClearGraphicsScreen();
  gui::PumpEvents();
  SetMicrosecondClockForTesting(&SliceClock);
  SetVoxelPieceObserverForTesting(&CountSlicePiece);
  // Set to zero after the reference drawing and just before the command, so the 140 pieces belong
  // to the series alone.
  gSlicePieces = 0;
  Choose(kCmdActionShowCoordinateSlices, "Show Coordinate Slices");
  EXPECT_EQ(gSlicePieces, 140);
  ExpectOnlyDensityFlag(WantsVolumetricRendering);
  EXPECT_EQ(TheBackground, 1);
  // The last picture is the whole cloud again, as the surface choice drew it.
  EXPECT_EQ(CountDiffering(whole, PaneBelowMenuStrip()), 0);
}

TEST_F(DensityAndFlowItems, VoxelRaytraceDrawsTheDensityOnBlack) {
  ChooseSmallOrbital();
  // Colour view and the density flags start opposite to what the command should leave, so each
  // check below needs a change.
  WantsColorView = false;
  WantsPointCloudRenderedDensitySurface = WantsRayTraceRenderedDensitySurface = true;
  ClearGraphicsScreen();
  gui::PumpEvents();
  Choose(kCmdActionShowVoxelRaytrace, "Show Voxel Raytrace");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(WantsVoxelRayTrace);
  EXPECT_FALSE(WantsPointCloudRenderedDensitySurface);
  EXPECT_FALSE(WantsRayTraceRenderedDensitySurface);
  EXPECT_TRUE(WantsColorView);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_EQ(pane.At(2, 2), gui::Colour(0x000000));
  const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
  ASSERT_FALSE(box.Empty());
  // A glow about the nucleus at the centre, dark in the corners.
  EXPECT_LT(box.Left, pane.Width() / 2);
  EXPECT_GT(box.Right, pane.Width() / 2);
  EXPECT_GT(pane.CountDifferent(pane.At(2, 2), box), 100);
}

TEST_F(DensityAndFlowItems, ConstantDensityRaytraceShowsASolidRoundShadedSurface) {
  ChooseSmallOrbital();
  // The anaglyph state must be on before the command, or finding it off afterwards would prove
  // nothing.
  ASSERT_TRUE(WantsAnaglyphStereo) << "the orbital is shown in anaglyph first";
  WantsPointCloudRenderedDensitySurface = true;
  Choose(kCmdActionShowConstantDensitySurfaceByRaytracing, "Show Constant Density Surface by Raytracing");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectOnlyDensityFlag(WantsRayTraceRenderedDensitySurface);
  EXPECT_EQ(TheImplicitSurfaceType, 5);
  EXPECT_EQ(ImplicitSurfaceRenderStyle, 1);
  EXPECT_EQ(RaytraceResolution, 0.01);
  EXPECT_FALSE(WantsAnaglyphStereo);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::Colour background = pane.At(2, 2);
  const gui::PixelBox box = pane.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  // A solid round blob about the nucleus: most of its bounding box is covered,
  // the corners of the box are not.
  EXPECT_GT(pane.CountDifferent(background, box), long(box.Width()) * box.Height() / 2);
  EXPECT_EQ(pane.At(box.Left, box.Top), background);
  // Right and Bottom lie one past the last differing pixel, hence the - 1 to stay inside the box.
  EXPECT_EQ(pane.At(box.Right - 1, box.Bottom - 1), background);
  EXPECT_NE(pane.At((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2), background);
  EXPECT_NEAR(box.Width(), box.Height(), 4);
  // Lit by the light sources again after the anaglyph point cloud, which
  // kept only the ambient light: many shades, not one flat grey.
  EXPECT_GT(pane.DistinctColours(box), 200);
}

TEST_F(DensityAndFlowItems, FlowToMinimumSetMovesTheCloudTowardsItsMinimumSet) {
  Choose(OrthoCircles_Implicit, "OrthoCircles");
  ASSERT_TRUE(SurfaceCanFlow);
  // Set before the point cloud is asked for, so that the cloud is sampled with the smaller number
  // of lines.
  GG = 1500;
  Choose(kCmdActionUsePointCloudRendering, "Use Point Cloud Rendering");
  ASSERT_GT(CurrentNumberOfPointsInCloud, 100);
  const gui::Snapshot before = PaneBelowMenuStrip();
  // Mean distance, in function value, from the minimum set the flow heads for.
  auto offLevel = [] {
    double sum = 0;
    for (std::int32_t k = 1; k <= CurrentNumberOfPointsInCloud; ++k) {
      const vector& p = (*ThePointCloud)[k];
      // The term is zero where ImplicitEquation equals -(FF + DD * DD), so the mean shrinks as the
      // points near that value. FF and DD are read afresh at each call, and the cloud must not be
      // empty because its count is the divisor.
      sum += std::fabs(ImplicitEquation(p.X, p.Y, p.Z) + FF + DD * DD);
    }
    return sum / CurrentNumberOfPointsInCloud;
  };
  const double sampled = offLevel();
  // The later check asks for a tenth of this value, which no flow could get below if the points
  // had started on the set.
  ASSERT_GT(sampled, 0.0);
  Rebuild();
  ASSERT_TRUE(Present(kCmdActionFlowToMinimumSet));
  DrawingMicrosecondDelay = 0;
  Choose(kCmdActionFlowToMinimumSet, "Flow To Minimum Set");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(WantsSurfaceToFlow);
  EXPECT_LT(offLevel(), sampled / 10) << sampled;
  EXPECT_GT(CountDiffering(before, PaneBelowMenuStrip()), 100);
}

TEST_F(DensityAndFlowItems, CommandsOfTheOtherKindOfImplicitSurfaceDoNothing) {
  // The flow on a density volume and the density commands on a torus are ignored.
  Choose(Torus_Implicit, "Torus");
  for (int32_t id : {kCmdActionShowConstantDensitySurfaceAsPointCloud, kCmdActionShowVoxelRaytrace,
                     kCmdActionShowConstantDensitySurfaceByRaytracing, kCmdActionShowCoordinateSlices}) {
    // Cleared for each command, so a flag raised by one of them is reported with that command's id
    // and is not carried to the next.
    WantsVoxelRayTrace = WantsVolumetricRendering = WantsPointCloudRenderedDensitySurface =
        WantsRayTraceRenderedDensitySurface = false;
    // Goes straight to the handler, so the check does not depend on whether the menu offers the
    // command for this surface.
    DoSurfaceActionMenuItems(id);
    EXPECT_FALSE(WantsVoxelRayTrace || WantsVolumetricRendering || WantsPointCloudRenderedDensitySurface ||
                 WantsRayTraceRenderedDensitySurface)
        << id;
  }
  ChooseSmallOrbital();
  WantsSurfaceToFlow = false;
  DoSurfaceActionMenuItems(kCmdActionFlowToMinimumSet);
  EXPECT_FALSE(WantsSurfaceToFlow);
}

TEST_F(DensityAndFlowItems, ColorationItemsReachTheirHandlerFromTheActionMenu) {
  Choose(Torus, "Torus");
  WantsColorView = true;
  const gui::Snapshot first = PaneBelowMenuStrip();
  struct Case {
    int32_t id;
    const char* label;
    int option;
  } cases[] = {
      {3502, "Hue=u/2 pi", 2},
      {3501, "Hue=v/2 pi", 1},
      {3504, "Hue=sqrt(x^2+y^2)", 7},
      {3509, "White Paint", 4},
  };
  // Each picture is compared with the one just before it, so a command that changes the option but
  // does not redraw is caught.
  gui::Snapshot previous = first;
  for (const Case& c : cases) {
    Rebuild();
    Choose(c.id, c.label);
    EXPECT_EQ(SurfaceColorationOption, c.option) << c.label;
    EXPECT_TRUE(Checked(c.id)) << c.label;
    const gui::Snapshot now = PaneBelowMenuStrip();
    EXPECT_GT(CountDiffering(previous, now), 1000) << c.label;
    previous = now;
  }
  Rebuild();
  Choose(3520, "Stereo");
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(SurfaceColorationOption, 20);
  EXPECT_GT(CountDiffering(previous, PaneBelowMenuStrip()), 1000);
  // The stereo item leaves its settings in globals; they are put back by hand so that they do not
  // carry over.
  WantsAnaglyphStereo = false;
  TheBackground = 0;
}

// The Dandelin view turns until a click: the button is reported pressed from
// the third poll on, so a few frames are drawn first.
int gPolls = 0;
std::uint32_t ButtonAfterTwoPolls() { return ++gPolls > 2 ? static_cast<std::uint32_t>(kMBButtonModifier) : 0u; }

TEST_F(SurfaceActionItems, DandelinViewAndBackThroughTheActionMenu) {
  Choose(PlaneAndCone, "Planes, Cones, and Spheres!");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  Rebuild();
  EXPECT_TRUE(Checked(kCmdActionSwitchToIntersectionView));
  EXPECT_FALSE(Checked(kCmdActionSwitchToDandelinView));
  const gui::Snapshot intersection = PaneBelowMenuStrip();
  // Starts away from the value the Dandelin view uses, so that the 35 found afterwards must have
  // been set by the command.
  AA = 50;
  gPolls = 0;
  SetModifierSourceForTesting(&ButtonAfterTwoPolls);
  // Polled input is remembered between reads, so it is read again after the source changes, here
  // and once more after the source is removed; otherwise the simulated press could still count as
  // held.
  RereadPolledInput();
  Choose(kCmdActionSwitchToDandelinView, "Switch To Dandelin View");
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  // The button reads as up for the first two polls, so a count above 2 means that the view went on
  // polling until the press was reported.
  EXPECT_GT(gPolls, 2) << "the view ended by the click";
  EXPECT_TRUE(WantsDandelin);
  EXPECT_DOUBLE_EQ(AA, 35);
  const gui::Snapshot dandelin = PaneBelowMenuStrip();
  const gui::Colour background = dandelin.At(2, 2);
  EXPECT_GT(dandelin.CountDifferent(background, {0, 0, dandelin.Width(), dandelin.Height()}), 1000);
  EXPECT_GT(CountDiffering(intersection, dandelin), 1000);
  Rebuild();
  EXPECT_TRUE(Checked(kCmdActionSwitchToDandelinView));
  EXPECT_FALSE(Checked(kCmdActionSwitchToIntersectionView));

  Choose(kCmdActionSwitchToIntersectionView, "Switch To Intersection View");
  EXPECT_FALSE(WantsDandelin);
  EXPECT_GT(CountDiffering(dandelin, PaneBelowMenuStrip()), 1000);
  Rebuild();
  EXPECT_TRUE(Checked(kCmdActionSwitchToIntersectionView));
  // Throws away events left over from the view, up to the empty-queue mark, so that they do not
  // reach a later test.
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

}  // namespace
