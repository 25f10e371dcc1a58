// The Action items of plane and space curves, read back from the real GTK+
// Action menu after the rebuild: which items each curve gets, in which
// order and with which texts, and which are disabled or checked.
#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

using action_items::AppendedIds;
using action_items::Label;

// Searches the list read back from the menu, so the answer reflects the last rebuild and not the
// current flags.
bool Present(int32_t id) {
  const std::vector<int32_t> ids = AppendedIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

using action_items::present::Checked;
using action_items::present::Sensitive;

// Each test sets the globals that describe a curve, rebuilds the Action menu through PlaneCurve or
// SpaceCurve, and reads ids, texts and states from the widgets. The menu does not follow the
// globals by itself: a flag changed after a rebuild needs another DoActionMenuUpdate2 before it
// can be checked.
class CurveActionItemsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    // The order must match the tie in TearDown and the tuple's declaration. Several neighbours
    // share a type, such as CantDoWaveFronts and CantDoGeneralizedCycloids, so swapping two of
    // them would still compile and restore the wrong values.
    saved_ = {TheCategory,       TheOriginalCategory,  AnObjectExists,      ThePlaneCurve,
              ThePlaneCurveType, TheSpaceCurve,        TheSpaceCurveType,   CantDoWaveFronts,
              CantDoGeneralizedCycloids, MyCurveHasACusp, WantsFirstDemo,   WantsHopfFibration};
    flags_ = {WantsTubeDisplay, WantsStripDisplay, WantsTangentDevelopableDisplay, WantsThinDrawing,
              WantsParametrizationByArclength, WantsCaustics, WantsSlowMotionRendering, WantsAndHasParallelFrame};
    // A common starting point: an object exists and no restriction or special display is on.
    // WantsFirstDemo, WantsThinDrawing and the arclength, caustics and slow motion flags are saved
    // but not reset here, so a test that depends on one sets it itself.
    AnObjectExists = true;
    CantDoWaveFronts = CantDoGeneralizedCycloids = MyCurveHasACusp = false;
    WantsHopfFibration = false;
    WantsTubeDisplay = WantsStripDisplay = WantsTangentDevelopableDisplay = false;
    WantsAndHasParallelFrame = false;
  }
  void TearDown() override {
    // After a skip the tuples were never filled, and restoring from them would write zeros and
    // false into the globals.
    if (IsSkipped()) return;
    std::tie(TheCategory, TheOriginalCategory, AnObjectExists, ThePlaneCurve, ThePlaneCurveType, TheSpaceCurve,
             TheSpaceCurveType, CantDoWaveFronts, CantDoGeneralizedCycloids, MyCurveHasACusp, WantsFirstDemo,
             WantsHopfFibration) = saved_;
    std::tie(WantsTubeDisplay, WantsStripDisplay, WantsTangentDevelopableDisplay, WantsThinDrawing,
             WantsParametrizationByArclength, WantsCaustics, WantsSlowMotionRendering, WantsAndHasParallelFrame) =
        flags_;
    // Rebuilds the menu from the restored globals, so that it does not keep the items of the
    // test's last curve.
    DoActionMenuUpdate2(1);
  }
  // Selects a plane curve and rebuilds. TheSpaceCurve is cleared because a value left there, such
  // as 2631, means that the plane curve is being shown as a graph, which disables many of its
  // items. The type is 1 for the implicit curves and 0 for the others in these tests.
  static void PlaneCurve(int16_t curve, int16_t type) {
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
    ThePlaneCurve = curve;
    ThePlaneCurveType = static_cast<PlaneCurveType>(type);
    TheSpaceCurve = 0;
    DoActionMenuUpdate2(1);
  }
  // The counterpart for space curves. It leaves the display flags alone, so a test sets these
  // before the call to have them taken into account by the rebuild.
  static void SpaceCurve(int16_t curve, int16_t type) {
    TheCategory = TheOriginalCategory = SpaceCurveCategory;
    TheSpaceCurve = curve;
    TheSpaceCurveType = static_cast<SpaceCurveType>(type);
    DoActionMenuUpdate2(1);
  }

  // Copies of the globals from before the test. The element types follow the order of the
  // assignment in SetUp, with the curve and category numbers as int16_t and the two curve types as
  // their own enums.
  std::tuple<int16_t, int16_t, bool, int16_t, PlaneCurveType, int16_t, SpaceCurveType, bool, bool, bool, bool, bool> saved_;
  std::tuple<bool, bool, bool, bool, bool, bool, bool, bool> flags_;
};

// ---- Plane curves ----------------------------------------------------------------

struct PlaneCase {
  const char* name;
  int16_t curve, type;
  // Inputs to the rebuild besides the curve itself; they are copied into the globals before
  // PlaneCurve is called.
  bool cantDoCycloids, cusp, firstDemo;
  // The complete expected list in menu order. A 0 holds its place in the comparison like any id,
  // so a group that starts or ends elsewhere fails too.
  std::vector<int32_t> ids;
};

// Compares whole lists rather than single items, so an extra, lost or moved item is found as well.
// An item added to the menu for these curves must be added to each list concerned.
TEST_F(CurveActionItemsTest, PlaneCurveBlocksByCurve) {
  const std::vector<PlaneCase> cases{
      // The circle: a good graph, the whole parametric block and the trisection.
      {"circle", 2501, 0, false, false, false,
       {7359, 0, 7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 7358, 0, 7167, 7168, 7169, 7170, 0, 7101}},
      // The parabola: the normals through the mouse point at the end.
      {"parabola", 2503, 0, false, false, false,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7168, 7169, 0, 7175, 7101}},
      // The Kepler orbit: no parametric block, no caustics, the inverse square law.
      {"Kepler orbit", 2506, 0, false, false, false,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 0, 7176, 7101}},
      // The folium: no arclength item.
      {"folium", 2536, 0, false, false, false,
       {7289, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7168, 7169, 0, 7101}},
      // An implicit curve: its osculating circles and no arclength item.
      {"implicit", 2540, 1, false, false, false, {7289, 7159, 0, 7160, 7161, 7162, 7163, 7164, 7165, 7166, 0, 7101}},
      // A cusp takes the generalized cycloids away; no cycloids take the circles too.
      {"cusp", 2539, 0, false, true, false,
       {7289, 7158, 7159, 0, 7162, 7164, 7165, 7166, 0, 7167, 7168, 7169, 0, 7101}},
      {"no cycloids", 2539, 0, true, false, false, {7289, 7158, 7159, 0, 7162, 0, 7167, 7168, 7169, 0, 7101}},
      // The astroid: a good graph and the projection to the axes.
      {"astroid", 2526, 0, false, false, false,
       {7359, 0, 7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 7358, 0, 7167, 7168, 7169, 0, 7101}},
      {"cissoid", 2514, 0, false, false, false,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7168, 7169, 7171, 0, 7101}},
      // The cubics with a group law: their demonstrations instead of the involutes.
      {"cuspidal cubic, first demo", 2532, 0, false, false, true,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7172, 0, 7101}},
      {"cuspidal cubic", 2532, 0, false, false, false,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7173, 0, 7101}},
      {"cubic with addition", 2533, 0, false, false, false,
       {7289, 7158, 7159, 0, 7162, 7163, 7164, 7165, 7166, 0, 7167, 7174, 0, 7101}},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All three flags are written for each row, so nothing carries over from the row before, and
    // they are written before the rebuild that reads them.
    CantDoGeneralizedCycloids = c.cantDoCycloids;
    MyCurveHasACusp = c.cusp;
    WantsFirstDemo = c.firstDemo;
    PlaneCurve(c.curve, c.type);
    EXPECT_EQ(AppendedIds(), c.ids);
  }
}

TEST_F(CurveActionItemsTest, PlaneCurveTexts) {
  // The flag picks which of two items curve 2532 gets: 7172 when set, 7173 when clear. Each label
  // can therefore be read only after a rebuild with the matching value.
  WantsFirstDemo = true;
  PlaneCurve(2532, 0);
  EXPECT_EQ(Label(7172), "Switch to Concurrent Create-Demo");
  WantsFirstDemo = false;
  PlaneCurve(2532, 0);
  EXPECT_EQ(Label(7173), "Switch to Colinear Create-Demo");
  PlaneCurve(2514, 0);
  EXPECT_EQ(Label(7171), "Switch between Strophoid [bb=1] and Cissoid [bb=0]");
  EXPECT_EQ(Label(7289), "Slow Motion Drawing, see Set Timings...");
  EXPECT_EQ(Label(7101), "Erase");
  PlaneCurve(2501, 0);
  EXPECT_EQ(Label(7359), "Show Planar Curve as Graph");
  EXPECT_EQ(Label(7358), "Project Curve to x-y-Axes");
  EXPECT_EQ(Label(7166), "Add Caustics from Rotated Normals");
}

TEST_F(CurveActionItemsTest, PlaneCurveStatesFollowTheFlags) {
  // Two flags on and one off, so that the checks below tell items that follow their flags from
  // items that are all checked or all unchecked.
  WantsParametrizationByArclength = true;
  WantsCaustics = true;
  WantsSlowMotionRendering = false;
  PlaneCurve(2501, 0);
  EXPECT_TRUE(Checked(7158));
  EXPECT_TRUE(Checked(7166));
  EXPECT_FALSE(Checked(7289));
  EXPECT_FALSE(Checked(7359));
  EXPECT_TRUE(Sensitive(7158));
  EXPECT_TRUE(Sensitive(7159));
  // The clothoid cannot be parametrized by arclength here; an implicit curve
  // has no gear wheels.
  PlaneCurve(2518, 0);
  // Arclength was switched on above, yet the item is disabled here: its enabling depends on the
  // curve and not on the flag.
  EXPECT_FALSE(Sensitive(7158));
  PlaneCurve(2540, 1);
  EXPECT_FALSE(Sensitive(7159));
}

TEST_F(CurveActionItemsTest, ShownAsGraphChecksTheItemAndDisablesTheConstructions) {
  PlaneCurve(2501, 0);
  // Set after PlaneCurve, which clears it, and followed by a rebuild of its own.
  TheSpaceCurve = 2631;
  DoActionMenuUpdate2(1);
  EXPECT_TRUE(Checked(7359));
  for (int32_t id : {7162, 7163, 7164, 7165, 7166, 7167, 7358, 7168, 7169}) EXPECT_FALSE(Sensitive(id)) << id;
  // The graph does not disable everything: these two stay available while the nine items above are
  // off.
  EXPECT_TRUE(Sensitive(7170));
  EXPECT_TRUE(Sensitive(7159));
  // Back to the plane picture: enabled again.
  TheSpaceCurve = 0;
  // The argument 0 is enough here, as the same items stay in the menu and just their checks and
  // enabling have to change.
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Checked(7359));
  for (int32_t id : {7162, 7163, 7164, 7165, 7166, 7167, 7358, 7168, 7169}) EXPECT_TRUE(Sensitive(id)) << id;
}

// ---- Space curves ----------------------------------------------------------------

// The display block of a curve with no extras.
const std::vector<int32_t> kPlainDisplay{0,    7256, 7245, 7257, 7259, 7260, 7354, 0,    7269, 7270, 0,    7273,
                                         7274, 7275, 7276, 7277, 7279, 0,    7282, 7283, 7285, 7286};

// Takes the first list by value and appends to that copy, so the shared display block is not
// altered. For the helix, 7 ids of its own and the 22 of the block give 29.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(CurveActionItemsTest, SpaceCurveBlocksByCurve) {
  // The lists below contain 7245, which belongs to thick drawing; with thin drawing on, the menu
  // offers 7244 instead.
  WantsThinDrawing = false;
  // The fixture does not save this flag or WantsPlanarBraid, so the test keeps both itself and
  // puts them back at its end.
  const bool reflection = WantsCurveReflectionSymmetric;
  WantsCurveReflectionSymmetric = false;
  // The braids as they are drawn after start-up, on the cylinder: the item
  // offers the planar ones.
  const bool planar = WantsPlanarBraid;
  WantsPlanarBraid = false;
  struct SpaceCase {
    const char* name;
    int16_t curve, type;
    // The helix and the Hopf fibration rows use the same curve 2601 and differ in this flag alone,
    // which takes the whole display block away.
    bool hopf;
    std::vector<int32_t> ids;
  };
  const std::vector<SpaceCase> cases{
      {"helix", 2601, 0, false, Join({7243, 0, 7289, 7158, 0, 7252, 7253}, kPlainDisplay)},
      {"braids", 2624, 6, false, Join({7243, 0, 7289, 7245, 7246, 7247, 7248, 7249, 7251}, kPlainDisplay)},
      {"implicit", 2629, 1, false, {7243, 0, 7289, 7255}},
      {"Hopf fibration", 2601, 0, true, {7243, 0, 7289, 7158, 0, 7252, 7253}},
      {"closed constant curvature family", 2634, 0, false,
       {7243, 0, 7289, 0, 7252, 7253, 7399, 0, 7256, 7245, 7257, 7259, 7260, 7354, 7268, 0, 7269, 7270, 0, 7273,
        7274, 7275, 7276, 7277, 7279, 0, 7282}},
      {"torus surface curve", 2633, 0, false,
       {7243, 0, 7289, 7158, 0, 7252, 7370, 7372, 7373, 0, 7256, 7245, 7257, 7259, 7260, 7354, 7262, 0, 7269, 7270,
        0, 7273, 7274, 7275, 7276, 7277, 7279, 0, 7282, 7283, 7285}},
      {"solid body", 2622, 0, false,
       {7243, 0, 7289, 7158, 0, 7252, 7253, 0, 7256, 7245, 7257, 7259, 7260, 7354, 0, 7269, 7270, 0, 7271, 7274,
        7275, 7276, 7277, 7279, 0, 7282, 7283, 7284}},
      {"spherical ellipse", 2619, 0, false,
       {7243, 0, 7289, 7158, 0, 7252, 7253, 0, 7256, 7245, 7257, 7259, 7260, 7354, 7266, 0, 7269, 7270, 0, 7273,
        7274, 7275, 7276, 7277, 7279, 7280, 0, 7281, 0, 7282, 7283, 7285, 7286}},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must precede SpaceCurve, which rebuilds the menu from it.
    WantsHopfFibration = c.hopf;
    SpaceCurve(c.curve, c.type);
    EXPECT_EQ(AppendedIds(), c.ids);
  }
  // The torus curve's symmetry switch names the other symmetry.
  WantsHopfFibration = false;
  // The reverse of the setting used for the rows: 7371 now stands in the place of 7372.
  WantsCurveReflectionSymmetric = true;
  SpaceCurve(2633, 0);
  EXPECT_TRUE(Present(7371));
  EXPECT_FALSE(Present(7372));
  // The checks above are EXPECTs, which do not leave the function on failure, so the two flags are
  // restored in that case too.
  WantsCurveReflectionSymmetric = reflection;
  WantsPlanarBraid = planar;
}

TEST_F(CurveActionItemsTest, SpaceCurveTextsFollowTheirFlags) {
  // Both flags are on for the first two curves: thin drawing brings up 7244, and the parallel
  // frame brings up 7272 for curve 2601 but 7369 for curve 2632.
  WantsThinDrawing = true;
  WantsAndHasParallelFrame = true;
  SpaceCurve(2601, 0);
  EXPECT_EQ(Label(7244), "Show As Thick Curve");
  EXPECT_EQ(Label(7272), "Show Parallel Frame and Curvature Vector");
  EXPECT_EQ(Label(7243), "Visualization Choices:");
  SpaceCurve(2632, 0);
  // The two escapes are the UTF-8 bytes of an accented e. A hex escape runs on through any hex
  // digits after it, and the r that follows ends the second one.
  EXPECT_EQ(Label(7369), "Show Surface Adapted Rep\xC3\xA8re Mobile");
  EXPECT_EQ(Label(7262), "Show Dotted Cylinder");
  // With the frame flag off, 7273 takes the place of 7272 for the same curve.
  WantsAndHasParallelFrame = false;
  SpaceCurve(2601, 0);
  EXPECT_EQ(Label(7273), "Show Rep\xC3\xA8re Mobile");
  // The gridline item 7258 comes with the tube; the display blocks expected without a tube do not
  // contain it.
  WantsTubeDisplay = true;
  SpaceCurve(2601, 0);
  EXPECT_TRUE(Present(7258));
  EXPECT_EQ(Label(7258), "Omit u-gridlines");
}

TEST_F(CurveActionItemsTest, SpaceCurveStates) {
  // Braids: the knot choices are there but never enabled.
  SpaceCurve(2624, 6);
  EXPECT_FALSE(Sensitive(7248));
  EXPECT_FALSE(Sensitive(7249));
  EXPECT_FALSE(Sensitive(7243));
  EXPECT_FALSE(Sensitive(7269));
  EXPECT_TRUE(Sensitive(7246));
  // Curve display checks.
  WantsTubeDisplay = true;
  WantsStripDisplay = true;
  SpaceCurve(2601, 0);
  EXPECT_FALSE(Checked(7256));
  EXPECT_FALSE(Checked(7257));
  EXPECT_TRUE(Checked(7259));
  WantsStripDisplay = false;
  // A refresh without a rebuild: the curve is the same and just the checks move.
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(Checked(7257));
  EXPECT_FALSE(Checked(7259));
  // Constant curvature on a cylinder: no arclength, no tube or strips.
  WantsTubeDisplay = false;
  SpaceCurve(2632, 0);
  EXPECT_FALSE(Sensitive(7158));
  EXPECT_FALSE(Sensitive(7257));
  EXPECT_FALSE(Sensitive(7259));
  EXPECT_TRUE(Checked(7256));
  // The Lissajous curve has no angular velocity items.
  SpaceCurve(2611, 0);
  EXPECT_FALSE(Sensitive(7283));
  EXPECT_FALSE(Sensitive(7285));
  EXPECT_FALSE(Sensitive(7286));
  EXPECT_TRUE(Sensitive(7282));
  // A trefoil as a tube cannot have its satellite.
  WantsTubeDisplay = true;
  SpaceCurve(2606, 0);
  EXPECT_FALSE(Sensitive(7266));
  WantsTubeDisplay = false;
  SpaceCurve(2606, 0);
  EXPECT_TRUE(Sensitive(7266));
}

TEST_F(CurveActionItemsTest, ClosedCurveSubmenusAreFilledWithTheirFirstItemsDisabled) {
  SpaceCurve(2612, 0);
  // An ASSERT, because the label, the count and the states below mean nothing when the submenu is
  // not in the menu.
  ASSERT_TRUE(Present(kCmdActionOtherClosedCurves));
  EXPECT_EQ(Label(kCmdActionOtherClosedCurves), "Other Closed Curves");
  EXPECT_EQ(XCountMenuItems(kCmdActionOtherClosedCurves), 20);
  // Two items of the 20 are disabled, 5601 and 5609, while 5602 right after the first is enabled,
  // so the disabling does not spread to neighbours.
  EXPECT_FALSE(Sensitive(5601));
  EXPECT_FALSE(Sensitive(5609));
  EXPECT_TRUE(Sensitive(5602));
  // The rebuild for the next curve has to remove the previous submenu as well as add its own.
  SpaceCurve(2613, 0);
  ASSERT_TRUE(Present(kCmdActionClosedTorsionCurves));
  EXPECT_FALSE(Present(kCmdActionOtherClosedCurves));
  // The disabled items lie ten ids apart, at 5701, 5711 and 5721; 5702 below stands for the
  // ordinary, enabled ones.
  for (int32_t id : {5701, 5711, 5721}) EXPECT_FALSE(Sensitive(id)) << id;
  EXPECT_TRUE(Sensitive(5702));
}

}  // namespace
