// The Action commands of Space Curves in the running program: braids and the
// closed examples stepped, the curve shown as tube, strips or curve, the
// closed curves on the torus, ellipsoid and cylinder, and the bookkeeping of
// the decoration commands, chosen through the real menus and read back from
// the window's pixels.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"

namespace {

// Not the double nearest to pi but about 7e-15 larger. At 22 * pi that makes some 1.5e-13, more
// than the four units in the last place that EXPECT_DOUBLE_EQ allows, so a more exact pi here
// would fail the TMax check.
constexpr double kPi = 3.1415926535898;

// Stands in for the keyboard: while installed as the modifier source it reports Shift as held.
std::uint32_t ShiftHeld() { return kMBShiftModifier; }

class SpaceCurveActions : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    // The pictures are compared by pixels and colour counts, so each test starts without stereo
    // and on white. Messages from choosing the category are dropped, so that later checks see
    // those of the test itself.
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    Messages().clear();
  }
  void TearDown() override {
    // The modifier source goes first, so that no later step sees Shift held. The other display
    // globals outlive a test and would change the pictures of the next one.
    SetModifierSourceForTesting(nullptr);
    WantsTubeDisplay = WantsStripDisplay = WantsTangentDevelopableDisplay = false;
    WantsSymmetryElements = WantsSatelliteKnot = false;
    GCount4ActionMorph = 0;
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
  // Pending events are handled first; otherwise the snapshot could show the picture from before
  // the last command.
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return WindowPane();
  }
};

TEST_F(SpaceCurveActions, BraidsStepRoundTheList) {
  Choose(Braids, "Corvane Braid List");
  // 259 is the last entry of the list. Going back to 258 and forward again makes the program load
  // the entry, which setting GG alone does not do.
  GG = 259;
  Choose(kCmdActionShowPreviousBraid, "Show Previous Braid");
  ASSERT_EQ(MyRound(GG), 258);
  Choose(kCmdActionShowNextBraid, "Show Next Braid");
  ASSERT_EQ(MyRound(GG), 259);
  // Each digit of the word is one crossing, so "121212" has 6 and "111" has 3.
  EXPECT_EQ(BraidCrossings, 6) << "entry 259, \"121212\"";
  const gui::Snapshot last = Pane();

  Choose(kCmdActionShowNextBraid, "Show Next Braid");
  EXPECT_EQ(MyRound(GG), 1) << "after the last braid the first";
  EXPECT_EQ(BraidCrossings, 3) << "entry 1, \"111\", the trefoil knot";
  EXPECT_EQ(BraidStrands, 2);
  const gui::Snapshot first = Pane();
  EXPECT_GT(CountDiffering(first, last), 1000) << "the trefoil's picture";

  Choose(kCmdActionShowPreviousBraid, "Show Previous Braid");
  EXPECT_EQ(MyRound(GG), 259) << "before the first braid the last";
  // A few differing pixels are tolerated here, whereas another braid has to differ by more than
  // 1000.
  EXPECT_LT(CountDiffering(Pane(), last), 50);

  // A braid is no parametric curve: no satellite is added to it.
  DoSpaceCurveActionMenuItems(kCmdActionAddSatelliteKnot);
  EXPECT_FALSE(WantsSatelliteKnot);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SpaceCurveActions, HelixOpensAsATubeAndTurnsIntoStripsAndBack) {
  Choose(Helix, "Helix");
  EXPECT_TRUE(WantsTubeDisplay) << "the helix's defaults show it as a tube";
  EXPECT_FALSE(WantsStripDisplay);
  // While the curve is shown as a tube the program treats it as a surface, hence the surface
  // category, the U and V resolutions and the tile count. Showing it as a curve has to bring the
  // space curve category back.
  EXPECT_EQ(TheCategory, SurfaceCategory);
  EXPECT_EQ(Nominal_UResolution, 4);
  EXPECT_EQ(Nominal_VResolution, 12);
  EXPECT_EQ(NumberOfTiles, 1);
  const gui::Snapshot tube = Pane();
  EXPECT_GT(tube.DistinctColours(), 20) << "a painted, shaded tube";

  Choose(kCmdActionShowAsPairOfStrips, "Show As Pair Of Strips");
  EXPECT_TRUE(WantsStripDisplay);
  // One tile for each strip; drawing starts again from tile 1.
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_EQ(CurrentTile, 1);
  const gui::Snapshot strips = Pane();
  EXPECT_GT(CountDiffering(strips, tube), 1000);
  // Chosen again it changes nothing.
  CurrentTile = 2;
  // CurrentTile was set to 2 as a marker. Switching to strips sets it to 1, as seen above, so a 2
  // that survives shows that the repeated command left early.
  DoSpaceCurveActionMenuItems(kCmdActionShowAsPairOfStrips);
  EXPECT_EQ(CurrentTile, 2);
  EXPECT_EQ(CountDiffering(Pane(), strips), 0);

  Choose(kCmdActionShowAsCurve, "Show As Curve");
  EXPECT_EQ(TheCategory, SpaceCurveCategory);
  EXPECT_FALSE(WantsTubeDisplay);
  EXPECT_FALSE(WantsStripDisplay);
  EXPECT_TRUE(WantsThinDrawing);
  const gui::Snapshot curve = Pane();
  EXPECT_GT(CountDiffering(curve, strips), 1000);
  // A thin curve has no shading, so it needs fewer colours than the painted tube.
  EXPECT_LT(curve.DistinctColours(), tube.DistinctColours());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SpaceCurveActions, ClosedCurvesGoRoundTorusEllipsoidAndCylinder) {
  Choose(ConstCurvatureOnTorus, "Constant Curvature On Torus");
  // The start must be surface 1, the torus, because the rows below expect the cycle 2, 3, 1.
  ASSERT_EQ(ChooseSurfaceForCurve, 1);
  ASSERT_TRUE(WantsCurveReflectionSymmetric);
  // The values one step of the cycle should leave behind. dd is bb / (cc * cc) plus a small
  // offset: for surface 2 that is 4.12 / 6.25 + 0.05 = 0.7092. With bb = cc = 1.5 the quotient
  // becomes 1 / 1.5, giving about 0.7167 for surface 3 and 0.6867 for surface 1.
  struct Row {
    int16_t surface;
    double scaling, tMax, aa, bb, cc, ee, dd;
  };
  // Reflection-symmetric: dd from bb and cc.
  const Row rows[] = {{2, 0.6, 60, 0, 4.12, 2.5, 0, 4.12 / (2.5 * 2.5) + 0.05},
                      {3, 0.5, 60, 1.5, 1.5, 1.5, 0, 1 / 1.5 + 0.05},
                      {1, 0.7, 60, 2, 1.5, 1.5, 0, 1 / 1.5 + 0.02}};
  for (const Row& r : rows) {
    Choose(kCmdActionSwitchAroundTorusEllipsoidCylinder, "Switch Around: Torus To Ellipsoid To Cylinder");
    EXPECT_EQ(ChooseSurfaceForCurve, r.surface);
    // The scale factor and dd are compared with a tolerance; the other parameters are plain
    // constants and must match exactly.
    EXPECT_NEAR(CurrentScaleFactor, r.scaling, 1e-12) << r.surface;
    EXPECT_EQ(TMax, r.tMax) << r.surface;
    EXPECT_EQ(AA, r.aa) << r.surface;
    EXPECT_EQ(BB, r.bb) << r.surface;
    EXPECT_EQ(CC, r.cc) << r.surface;
    EXPECT_EQ(EE, r.ee) << r.surface;
    EXPECT_NEAR(DD, r.dd, 1e-12) << r.surface;
  }
  const gui::Snapshot reflected = Pane();
  // The loop ended on the torus again, so these are the torus values without reflection symmetry:
  // TMax drops from 60 to 50 and EE is no longer 0.
  Choose(kCmdActionSwitchToNormalRotationSymmetry, "Switch To Normal Rotation Symmetry");
  EXPECT_FALSE(WantsCurveReflectionSymmetric);
  EXPECT_EQ(TMax, 50);
  EXPECT_EQ(AA, 2.071);
  EXPECT_EQ(EE, 0.15);
  EXPECT_GT(CountDiffering(Pane(), reflected), 500) << "another closed curve";
  // The rotation-symmetric rows keep dd; no fourth surface.
  DD = 0.25;
  // Called directly with false for the symmetry. The marker 0.25 in DD has to survive, while EE =
  // 0.4 shows that the row was applied.
  SetDefaultsForChosenSurface(2, false);
  EXPECT_EQ(DD, 0.25);
  EXPECT_EQ(EE, 0.4);
  // There is no row for surface 4, so EE keeps the 0.4 of the call before and DD its marker,
  // although the symmetric rows do set DD.
  SetDefaultsForChosenSurface(4, true);
  EXPECT_EQ(EE, 0.4);
  EXPECT_EQ(DD, 0.25);
}

TEST_F(SpaceCurveActions, AutoevoluteExamplesStepBothWays) {
  Choose(ConstCurvatureBrannic, "Constant Curvature Autoevolute");
  // 12 is the last example, so the next one wraps round to 0, and Shift from 0 wraps back to 12.
  BrannicChoose = 12;
  Choose(kCmdActionSwitchToNextBrannicExample, "Switch to Next Example, Back: SHIFT");
  EXPECT_EQ(BrannicChoose, 0);
  EXPECT_FALSE(WantsSymmetryElements);
  const gui::Snapshot example0 = Pane();
  SetModifierSourceForTesting(ShiftHeld);
  Choose(kCmdActionSwitchToNextBrannicExample, "Switch to Next Example, Back: SHIFT");
  // Removed straight after the command, so that nothing later in the test runs with Shift held.
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(BrannicChoose, 12) << "Shift steps back";
  EXPECT_DOUBLE_EQ(TMax, 22 * kPi) << "example 12's parameters";
  EXPECT_GT(CountDiffering(Pane(), example0), 500);
}

TEST_F(SpaceCurveActions, DecorationCommandsKeepTheirCountersAndRestoreTheCurve) {
  Choose(Helix, "Helix");
  Choose(kCmdActionShowAsCurve, "Show As Curve");
  EXPECT_TRUE(WantsThinDrawing);
  // "Click to run next Animation as Movie" holds for the next command only.
  DoSpaceCurveActionMenuItems(kCmdActionClickToRunNextAnimationAsMovie);
  // The counter is 1 while the request waits. Slow motion, the next command, sets it back to 0
  // although it is no animation.
  EXPECT_EQ(GCount4ActionMorph, 1);
  const bool slow = WantsSlowMotionRendering;
  DoSpaceCurveActionMenuItems(kCmdActionSlowMotionDrawing);
  EXPECT_NE(WantsSlowMotionRendering, slow);
  EXPECT_EQ(GCount4ActionMorph, 0);
  // The command is a toggle, so the second call puts the slow motion setting back before the
  // decorations run.
  DoSpaceCurveActionMenuItems(kCmdActionSlowMotionDrawing);
  // Escape has to be queued before the call, because the call returns only once the decoration has
  // ended. Whatever is still queued is dropped afterwards so that it cannot end the next
  // decoration early.
  gui::QueueEscape();  // the decoration runs until Escape
  DoSpaceCurveActionMenuItems(kCmdActionShowRollingCircle);
  gui::DropQueuedInput();
  EXPECT_EQ(TheSpaceCurveDeco, 0) << "run directly, it is reset";
  EXPECT_EQ(GCount4ActionMorph, 0);

  // The angular-velocity construction gives back the points and the curve's
  // resolution, and counts its uses.
  GG = 400;
  DotSize = 1;
  TResolution = 2000;
  // The counter keeps its value between uses, so the check is for one more than before and not for
  // a fixed number.
  const int16_t uses = TellUserCount2;
  gui::QueueEscape();  // the decoration runs until Escape
  DoSpaceCurveActionMenuItems(kCmdActionUseCurveAsAngularVelocityOmega);
  gui::DropQueuedInput();
  // GG and TResolution were set by the test just before, so finding 400 and 2000 again shows that
  // the command left them as it found them.
  EXPECT_EQ(GG, 400);
  EXPECT_EQ(TResolution, 2000);
  EXPECT_EQ(TellUserCount2, uses + 1);
  EXPECT_EQ(TheSpaceCurveDeco, 0);

  // The Frenet integration puts the curve back as it was.
  const SpaceCurveType type = TheSpaceCurveType;
  // FrameType is given a value of its own so that its restoring can be checked, along with the
  // curve type saved above.
  FrameType = 10;
  gui::QueueEscape();  // the decoration runs until Escape
  DoSpaceCurveActionMenuItems(kCmdActionShowFrenetIntegration);
  gui::DropQueuedInput();
  EXPECT_EQ(GG, 400);
  EXPECT_EQ(TResolution, 2000);
  EXPECT_EQ(FrameType, 10);
  // Back to 0 at the end, so no saved curve remains pending for a later command.
  EXPECT_EQ(TheSavedSpaceCurve, 0);
  EXPECT_EQ(TheSpaceCurveType, type);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
