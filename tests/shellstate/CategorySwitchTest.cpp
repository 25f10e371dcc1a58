// The category switch: what it keeps and what it resets, the tube shown under
// Surfaces, the strip length and step of plane curves, the ODE categories,
// and ids that no item sends.
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "shell/CategorySwitch.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"

namespace {

using namespace statetest;

// Adds nothing to the shared fixture; the derived class gives these tests a suite name of their
// own.
class CategorySwitchTest : public ProgramStateTest {};

// Expected titles from left to right. The object menu sits fourth, between Category and
// Documentation, and the whole list is compared, so a leftover or missing menu fails as well as a
// misplaced one.
std::vector<std::string> BarWith(const char* objectMenu) {
  return {"File", "Edit", "Category", objectMenu, "Documentation", "Action", "Settings", "View", "Animate"};
}

TEST_F(CategorySwitchTest, TheCategoryMenuTableGivesEachObjectMenu) {
  // Two number ranges meet here: Category item ids such as 2401, and the short codes of the ODE
  // categories such as 53. Ids without an object menu, among them 2406 and the menu id 2500, must
  // give 0.
  const struct {
    int16_t category;
    int32_t menu;
  } cases[] = {{2401, 2500}, {2402, 2600}, {2403, 1500}, {2404, 2900}, {2405, 3000}, {2407, 4500},
               {2409, 4800}, {53, 4000},   {50, 3600},   {40, 3200},   {51, 3700},   {38, 3100},
               {52, 3900},   {41, 3300},   {58, 4200},   {0, 0},       {2406, 0},    {2408, 0},
               {2500, 0},    {42, 0}};
  for (const auto& c : cases) {
    // Starts at a value no row expects, so a 0 proves that the function wrote its result.
    int32_t menu = -1;
    GetCategoryMenuCmdID(c.category, menu);
    EXPECT_EQ(menu, c.menu) << c.category;
  }
}

TEST_F(CategorySwitchTest, ChoosingTheCurrentCategoryAgainKeepsItsMenuButResetsAndClears) {
  ASSERT_TRUE(Activate(2405));
  // The widget's address is kept, so that the later comparison can tell a menu left in place from
  // one rebuilt with the same labels.
  GtkWidget* before = ItemWidget(3001);
  ASSERT_NE(before, nullptr);
  AnObjectExists = true;
  ThePolyhedronName = 3004;
  AA = 7.0;
  XGraphicsWindow->SetTitle("Dodecahedron");
  PaintMarkIntoGraphicsWindow();
  ASSERT_TRUE(Activate(2405));
  EXPECT_EQ(ItemWidget(3001), before);  // not deleted and inserted again
  EXPECT_EQ(BarTitles(), BarWith("Polyhedra"));
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(ThePolyhedronName, 0);
  EXPECT_EQ(AA, 0.0);
  EXPECT_FALSE(IsChecked(3004));
  EXPECT_TRUE(GraphicsPane().BoundsOfDifferent(gui::kWhite).Empty());
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Orlanvis...Ready");
}

TEST_F(CategorySwitchTest, LeavingATubeShownUnderSurfacesRemovesTheSpaceCurveMenu) {
  ASSERT_TRUE(Activate(2402));
  // A space curve shown as a tube: drawn as a surface, the space-curve menu
  // stays in the bar.
  TheSpaceCurve = 2606;
  // Set directly instead of through the menu, so the category says Surfaces while menu 2600 is
  // still in the bar. A switch that went by the category alone would look for menu 1500 and leave
  // 2600 behind.
  TheCategory = 2403;
  TheSurfaceType = TubeType;
  ASSERT_TRUE(Activate(2405));
  EXPECT_EQ(BarTitles(), BarWith("Polyhedra"));
  // The tube's surface type is gone: the next object starts from a new
  // session's.
  EXPECT_EQ(TheSurfaceType, ParametricType);
  EXPECT_EQ(TheCategory, 2405);
  EXPECT_FALSE(XMenuItemExists(2601));
}

TEST_F(CategorySwitchTest, ConformalMapsAloneGetTheBlackBackground) {
  for (int32_t item : {2401, 2402, 2403, 2404, 2405, 2407, 2409}) {
    // 3 is neither of the two expected results, so both 0 and 1 must have been written by the
    // switch.
    TheBackground = 3;
    ASSERT_TRUE(Activate(item));
    EXPECT_EQ(TheBackground, item == 2404 ? 1 : 0) << item;
    EXPECT_EQ(VisibleAxes, item == 2404) << item;
  }
}

TEST_F(CategorySwitchTest, PlaneCurvesTakeTheStripLengthThatFitsAndAStepFromTheProcessor) {
  const int32_t frames = MaxPossibleFrames;
  const double speed = ProcessorSpeed;
  // The strip is the frame count capped at 18: 200 gives 18, 10 stays 10. The step shrinks as the
  // speed grows, from 0.02 at 0 to 0.006 at 100.
  const struct {
    int32_t frames;
    double speed;
    int32_t strip;
    double step;
  } cases[] = {{10, 0.0, 10, 0.02}, {200, 10.0, 18, 0.01}, {18, 3.0, 18, 0.016}, {2, 100.0, 2, 0.006}};
  for (const auto& c : cases) {
    MaxPossibleFrames = c.frames;
    ProcessorSpeed = c.speed;
    WantsParametrizationByArclength = false;
    ASSERT_TRUE(Activate(2401));
    EXPECT_EQ(MorphingStripLength, c.strip) << c.frames;
    EXPECT_NEAR(StepSize, c.step, 1e-15) << c.speed;
    EXPECT_TRUE(WantsParametrizationByArclength);
    EXPECT_FALSE(TheCategory_Is_3D);
    // Leaves plane curves, so that the next row enters them from another category.
    ASSERT_TRUE(Activate(2403));
  }
  MaxPossibleFrames = frames;
  ProcessorSpeed = speed;
}

TEST_F(CategorySwitchTest, SwitchingBetweenODECategoriesResetsTheReadoutsInTheSamePlace) {
  ASSERT_TRUE(Activate(2302));
  EXPECT_EQ(BarTitles(), BarWith("ODE(1D)-2nd Order"));
  EXPECT_TRUE(WantsCurrentValues);
  EXPECT_TRUE(WantsDirectionFields);
  EXPECT_EQ(TheODE, -1);
  Current_Time = 3.0;
  XCurrent = YCurrent = ZCurrent = 1.0;
  XDotCurrent = YDotCurrent = ZDotCurrent = 2.0;
  // The readouts and the equation are given values that a fresh category would not have, so the
  // checks below see a real reset.
  TheODE = 3602;
  ASSERT_TRUE(Activate(2305));
  EXPECT_EQ(BarTitles(), BarWith("ODE (3D)-1st Order"));
  // The menu item is 2305, but the category it stands for is stored as 38.
  EXPECT_EQ(TheCategory, 38);
  EXPECT_TRUE(TheCategory_Is_3D);
  EXPECT_FALSE(WantsDirectionFields);
  EXPECT_TRUE(WantsCurrentValues);
  EXPECT_EQ(TheODE, -1);
  for (double value : {Current_Time, XCurrent, YCurrent, ZCurrent, XDotCurrent, YDotCurrent, ZDotCurrent})
    EXPECT_EQ(value, 0.0);
  // Central force and lattice models show no current values.
  ASSERT_TRUE(Activate(2307));
  EXPECT_FALSE(WantsCurrentValues);
  EXPECT_EQ(TheBackground, 0);
  ASSERT_TRUE(Activate(2308));
  EXPECT_FALSE(WantsCurrentValues);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(BarTitles(), BarWith("Lattice Models"));
}

TEST_F(CategorySwitchTest, ChoosingTheCurrentODECategoryAgainChangesNothingMore) {
  ASSERT_TRUE(Activate(2303));
  // Unlike the test on polyhedra above, choosing the same ODE category twice must keep the chosen
  // equation and the running time.
  TheODE = 3204;
  Current_Time = 5.0;
  ASSERT_TRUE(Activate(2303));
  EXPECT_EQ(TheODE, 3204);
  EXPECT_EQ(Current_Time, 5.0);
  EXPECT_EQ(BarTitles(), BarWith("ODE (2D)-1st Order"));
}

TEST_F(CategorySwitchTest, IdZeroAndIdsNoItemSendsLeaveTheCategoryAndMenus) {
  ASSERT_TRUE(Activate(2404));
  DoCategoryMenu2(0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "In: DoCategoryMenu, no Category selected");
  EXPECT_EQ(TheCategory, 2404);
  EXPECT_EQ(BarTitles(), BarWith("Conformal Maps"));
  // Ids that no item sends: the common steps, no message, nothing else.
  for (int32_t id : {2406, 2408, 2400, 2410}) {
    // Raised again in each pass, because the call clears it even for an id that selects nothing.
    AnObjectExists = true;
    DoCategoryMenu2(id);
    EXPECT_FALSE(AnObjectExists) << id;
    EXPECT_EQ(TheCategory, 2404) << id;
    EXPECT_EQ(TheOriginalCategory, 2404) << id;
    EXPECT_EQ(BarTitles(), BarWith("Conformal Maps")) << id;
  }
  // 2300 and 2309 lie just outside the submenu's items 2301 to 2308; 0 is tried here too, and
  // unlike in the Category handler it adds no message.
  for (int32_t id : {2300, 2309, 0}) {
    DoODECategoriesMenu2(id);
    EXPECT_EQ(TheCategory, 2404) << id;
    EXPECT_EQ(BarTitles(), BarWith("Conformal Maps")) << id;
  }
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(CategorySwitchTest, AnaglyphStereoIsLeftOnEverySwitch) {
  ASSERT_TRUE(Activate(2403));
  // Both flags are raised by hand, so that the switch has something to clear.
  WantsAnaglyphStereo = true;
  FilmStripCreated = true;
  ASSERT_TRUE(Activate(2402));
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_FALSE(FilmStripCreated);
  EXPECT_TRUE(WantsColorView);
  EXPECT_TRUE(WantsTwoSidedColoring);
}

}  // namespace
