// The menu state after commands, read from the real widgets: nothing while an
// input window shows, the tube shown under Surfaces, anaglyph colouring, the
// elliptic-function tori, the File menu's conditions, Alt and the Welling
// iteration, items that show objects stored under other ids, compositions,
// the ODE submenu and the Settings menu.
#include <string>

#include "StateTestSupport.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/SurfacesMenu.h"

namespace {

using namespace statetest;

// The tests set program globals directly, call XUpdateMenus and read the check marks and
// sensitivity back from the widgets. Many put their globals back at the end, because these outlive
// the fixture object.
class MenuStateTest : public ProgramStateTest {
 protected:
  void TearDown() override {
    // The coloration test lets the Action menu grow, so it is cut back here, before the base class
    // does its own teardown.
    XShrinkMenuByCmdID(kCmdActionMenu, kCmdActionLine1);
    WantsAnaglyphStereo = false;
    ProgramStateTest::TearDown();
  }
};

TEST_F(MenuStateTest, WhileAnInputWindowShowsACommandLeavesEveryMenuAsItWas) {
  ASSERT_TRUE(Activate(2401));
  // The starting mark has to be there, or finding it unchanged further down would prove nothing.
  ASSERT_TRUE(IsChecked(2401));
  AnInputWindowShows = true;
  ASSERT_TRUE(Activate(2404));  // the switch happens, the menus are not refreshed
  EXPECT_EQ(TheCategory, 2404);
  // The marks are now out of date on purpose: the category is already 2404, yet 2401 still carries
  // the check.
  EXPECT_TRUE(IsChecked(2401));
  EXPECT_FALSE(IsChecked(2404));
  AnInputWindowShows = false;
  // The command itself has nothing to do with categories. It serves to trigger the refresh that
  // the input window held back.
  ASSERT_TRUE(Activate(kCmdViewShowAxes));  // any next command updates everything
  EXPECT_FALSE(IsChecked(2401));
  EXPECT_TRUE(IsChecked(2404));
}

TEST_F(MenuStateTest, ATubeDrawnAsASurfaceKeepsSpaceCurvesAndItsCurveChecked) {
  ASSERT_TRUE(Activate(2402));
  TheSpaceCurve = 2606;
  // Category and bar now disagree: the category is Surfaces, the object menu is still Space
  // Curves. The check marks must follow the curve behind the tube.
  TheCategory = 2403;  // the tube is drawn as a surface
  TheSurfaceType = TubeType;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(2402));
  EXPECT_FALSE(IsChecked(2403));
  EXPECT_TRUE(IsChecked(2606));
  EXPECT_FALSE(IsChecked(2601));
  // Category and object menu are brought back into agreement before the fixture is torn down.
  TheCategory = 2402;
  TheSurfaceType = ParametricType;
}

TEST_F(MenuStateTest, UnderAnaglyphStereoTheColouringIsTheStereoOne) {
  // The surface's Action block holds the coloration submenu; every update
  // rebuilds the block, so the submenu is appended by the rebuild itself.
  const ScopedActionChoices coloration(SurfaceCategory, [] {
    // The submenu is filled only when appending its entry returned 0, since the filler needs an
    // entry to put its items into.
    if (ActionMenuUpdate::AppendSubmenu(kCmdActionSurfaceColoration, "Surface Coloration") == 0)
      XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
  });
  const bool objectExisted = AnObjectExists;
  AnObjectExists = true;  // a surface is drawn
  // Rebuilds the Action menu now, so that the coloration items exist before their marks are read.
  // The assertion after it stops the test if the rebuild did not append them.
  DoActionMenuUpdate2(1);
  ASSERT_NE(ItemWidget(3509), nullptr);
  // Option 4 belongs to item 3509 and option 20 to item 3520, so the option is not simply the
  // item's distance from 3500.
  SurfaceColorationOption = 4;
  WantsAnaglyphStereo = false;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(3509));
  EXPECT_FALSE(IsChecked(3520));
  WantsAnaglyphStereo = true;
  XUpdateMenus(false);
  // The update changes the stored option from 4 to 20; it does not merely move the check mark.
  EXPECT_EQ(SurfaceColorationOption, 20);
  EXPECT_TRUE(IsChecked(3520));
  EXPECT_FALSE(IsChecked(3509));
  // Curvature hues for parametric surfaces only; the Willmore density for 607 only.
  TheOriginalSurfaceType = ImplicitType;
  TheSurface = 0;
  XUpdateMenus(false);
  EXPECT_FALSE(IsSensitive(3505));
  EXPECT_FALSE(IsSensitive(3506));
  EXPECT_FALSE(IsSensitive(3507));
  TheOriginalSurfaceType = ParametricType;
  // Surface 607 makes the Willmore item 3507 sensitive, while the parametric type set before it
  // does the same for 3505.
  TheSurface = 607;
  XUpdateMenus(false);
  EXPECT_TRUE(IsSensitive(3505));
  EXPECT_TRUE(IsSensitive(3507));
  TheSurface = 0;
  AnObjectExists = objectExisted;
}

TEST_F(MenuStateTest, TheEllipticFunctionMapChecksItsFunctionAndTorus) {
  ASSERT_TRUE(Activate(2404));
  // A torus counts as rectangular when the real part of DDD is within about 0.0001 of 0, and as
  // rhombic when the imaginary part is that close to pi/4, 0.785398. 0.00005 with 0.7854 meets
  // both, 0.3 with 0.5 meets neither and is a parallelogram. The fifth row misses each bound by
  // exactly 0.0001.
  const struct {
    int16_t map;
    EllipticFcn fcn;
    complex d;
    int32_t function;  // checked among 2919-2922, 0 for none
    bool rectangular, rhombic, parallelogram;
  } cases[] = {
      {2918, J_D, {0.0, 0.0001}, 2919, true, false, false},
      {2918, PE_G, {0.00005, 0.7854}, 2922, true, true, false},
      {2918, J_E, {0.3, 0.78539816339745}, 2920, false, true, false},
      {2918, J_F, {0.3, 0.5}, 2921, false, false, true},
      {2918, J_D, {0.0001, 0.78529816339745}, 2919, false, false, true},  // both just outside
      {2904, J_D, {0.0, 0.0}, 0, false, false, false},
  };
  for (const auto& c : cases) {
    TheConformalMap = c.map;
    The_EllipticFcn = c.fcn;
    DDD = c.d;
    XUpdateMenus(false);
    SCOPED_TRACE(c.d.Re);
    // The four function items exclude each other, so the three that do not match are checked for
    // being off. With another map, as in the last row, none may be on although the function is
    // still set.
    for (int32_t item = 2919; item <= 2922; ++item) EXPECT_EQ(IsChecked(item), item == c.function) << item;
    EXPECT_EQ(IsChecked(2923), c.rectangular);
    EXPECT_EQ(IsChecked(2924), c.rhombic);
    EXPECT_EQ(IsChecked(2925), c.parallelogram);
    EXPECT_EQ(IsChecked(2918), c.map == 2918);
    EXPECT_EQ(IsChecked(2904), c.map == 2904);
  }
  TheConformalMap = 0;
  DDD = complex{0.0, 0.0};
}

TEST_F(MenuStateTest, TheFileMenuOffersWhatTheCurrentSurfaceAllows) {
  ASSERT_TRUE(Activate(2403));
  AnObjectExists = false;
  XUpdateMenus(false);
  // Without an object these twelve items have nothing to work on. The four in the next loop do not
  // depend on one.
  for (int32_t item : {302, 303, 306, 307, 308, 309, 310, 311, 312, 316, 317, 318})
    EXPECT_FALSE(IsSensitive(item)) << item;
  for (int32_t item : {301, 315, 319, 321}) EXPECT_TRUE(IsSensitive(item)) << item;
  AnObjectExists = true;
  TheSurfaceType = ParametricType;
  WantsTubeDisplay = false;
  // A single tile keeps item 308 off while its neighbours are on; raising the count to 4 below
  // switches it on by itself.
  NumberOfTiles = 1;
  XUpdateMenus(false);
  for (int32_t item : {302, 303, 306, 307, 309, 310, 311, 312, 316}) EXPECT_TRUE(IsSensitive(item)) << item;
  EXPECT_FALSE(IsSensitive(308));  // one tile only
  NumberOfTiles = 4;
  XUpdateMenus(false);
  EXPECT_TRUE(IsSensitive(308));
  // An implicit surface has no grid to save.
  TheSurfaceType = ImplicitType;
  XUpdateMenus(false);
  EXPECT_FALSE(IsSensitive(307));
  EXPECT_TRUE(IsSensitive(302));
  // Point clouds.
  ThePointCloudIsCreated = true;
  // The cloud flag, a valid surface and render style 2 are set together, and items 317 and 318 are
  // then expected to be on.
  MySurfaceIsValid = true;
  ImplicitSurfaceRenderStyle = 2;
  XUpdateMenus(false);
  EXPECT_TRUE(IsSensitive(317));
  EXPECT_TRUE(IsSensitive(318));
  ThePointCloudIsCreated = false;
  MySurfaceIsValid = false;
  ImplicitSurfaceRenderStyle = 1;
  TheSurfaceType = ParametricType;
  NumberOfTiles = 1;
  AnObjectExists = false;
  // The Edit menu is always off.
  EXPECT_FALSE(IsSensitive(400));
  // Checked at the end, after the object, surface type and tile count have all been varied.
  EXPECT_FALSE(IsSensitive(403));
}

TEST_F(MenuStateTest, HoldingAltEnablesTheWellingIteration) {
  ASSERT_TRUE(Activate(2409));
  EXPECT_FALSE(IsSensitive(4812));
  // The argument stands for the Alt key. The plain update that follows turns the item off again,
  // so the permission lasts for one update only.
  XUpdateMenus(true);
  EXPECT_TRUE(IsSensitive(4812));
  XUpdateMenus(false);
  EXPECT_FALSE(IsSensitive(4812));
  TheFractal = 4806;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(4806));
  EXPECT_FALSE(IsChecked(4807));
}

TEST_F(MenuStateTest, ItemsShowingObjectsStoredUnderOtherIdsAreCheckedByThem) {
  ASSERT_TRUE(Activate(2403));
  // Pseudosphere item 502 is surface 802 with AA at 0.5; at 0.4 the same surface matches no item.
  // The user surface 1548 goes by its form: 1541 checks 507, 1542 checks 508, and 1538 checks
  // nothing in this submenu.
  const struct {
    int16_t surface;
    double aa;
    int16_t userType;
    int32_t checked;  // the surface-of-revolution item checked, 0 for none
  } cases[] = {
      {802, 0.5, 0, 502},  {802, 0.4, 0, 0},      {905, 0.0, 0, 505},  {1548, 0.0, 1541, 507},
      {1548, 0.0, 1542, 508}, {1548, 0.0, 1538, 0}, {501, 0.0, 0, 501}, {506, 0.0, 0, 506},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surface);
    TheSurface = c.surface;
    AA = c.aa;
    UserSurfaceType = c.userType;
    XUpdateMenus(false);
    for (int32_t item = 501; item <= 508; ++item) EXPECT_EQ(IsChecked(item), item == c.checked) << item;
  }
  // The CMC unduloid is the surface of revolution 506.
  EXPECT_TRUE(IsChecked(1001));
  // The user surface checks its form among the user items.
  TheSurface = 1548;
  UserSurfaceType = 1540;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(1540));
  EXPECT_FALSE(IsChecked(1538));
  TheSurface = 0;
  UserSurfaceType = 0;
  AA = 0.0;
}

TEST_F(MenuStateTest, CompositionsAreCheckedByTheirMapCodes) {
  ASSERT_TRUE(Activate(2404));
  // The stored codes are not in the order of the items: code 10 is the fourth item, 12 the fifth.
  // Code 2 belongs to no item and must leave both submenus without a mark.
  const struct {
    int16_t code;
    int32_t pre, post;
  } cases[] = {{1, 2701, 2801}, {5, 2702, 2802}, {15, 2703, 2803}, {10, 2704, 2804},
               {12, 2705, 2805}, {20, 2706, 2806}, {30, 2707, 2807}, {2, 0, 0}};
  for (const auto& c : cases) {
    ThePrecomposeMap = c.code;
    ThePostcomposeMap = c.code;
    XUpdateMenus(false);
    for (int32_t i = 0; i < 7; ++i) {
      EXPECT_EQ(IsChecked(2701 + i), 2701 + i == c.pre) << c.code;
      EXPECT_EQ(IsChecked(2801 + i), 2801 + i == c.post) << c.code;
    }
  }
  // Code 1 is the identity, which the first row pairs with items 2701 and 2801.
  ThePrecomposeMap = ThePostcomposeMap = 1;
}

TEST_F(MenuStateTest, PlaneCurvesCheckTheCurveOrTheUsersForm) {
  ASSERT_TRUE(Activate(2401));
  ThePlaneCurve = 2551;  // the user's parametric curve has no item of its own
  // The mark goes to the form's item 2545. Once an ordinary curve is set below, the form's mark
  // has to disappear.
  UserPlaneCurveType = 2545;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(2545));
  EXPECT_FALSE(IsChecked(2544));
  ThePlaneCurve = 2502;
  UserPlaneCurveType = 0;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(2502));
  EXPECT_FALSE(IsChecked(2545));
}

TEST_F(MenuStateTest, WavesCheckTheirItemTheKdVIVPAndCircularize) {
  ASSERT_TRUE(Activate(2407));
  gWaveSelectedItemCmdID = 4510;
  WantsCircularization = true;
  TheWaveEquation = 20;
  TheWaveForm = 4503;
  // Initial condition 4304 belongs to the IVP form 4503 set just above, so it may be checked.
  KdVInitialCondition = 4304;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(4510));
  EXPECT_TRUE(IsChecked(4518));
  EXPECT_TRUE(IsChecked(4304));
  EXPECT_FALSE(IsChecked(4501));
  // The update forgets an initial condition that does not belong to the form.
  WantsCircularization = false;
  // With form 4502 the condition 4304 no longer fits: its mark goes and the stored value becomes
  // 0.
  TheWaveForm = 4502;
  XUpdateMenus(false);
  EXPECT_FALSE(IsChecked(4518));
  EXPECT_FALSE(IsChecked(4304));
  EXPECT_EQ(KdVInitialCondition, 0);
  gWaveSelectedItemCmdID = 0;
  TheWaveEquation = 0;
}

TEST_F(MenuStateTest, TheODESubmenuChecksTheCurrentODECategory) {
  const struct {
    int32_t item;
    int32_t object;  // an item of the category's menu, checked by TheODE or the model globals
  } cases[] = {{2301, 4002}, {2302, 3603}, {2303, 3204}, {2304, 3703},
               {2305, 3102}, {2306, 3902}, {2307, 3304}, {2308, 4203}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(Activate(c.item));
    // The same id goes into all three globals because the one that counts depends on the category:
    // 3304 is a central force, 4203 a lattice model, the others are equations. Setting all of them
    // lets one loop serve the eight categories.
    TheODE = static_cast<int16_t>(c.object);
    TheCentralForce = static_cast<int16_t>(c.object);
    TheLatticeType = static_cast<int16_t>(c.object);
    XUpdateMenus(false);
    for (int32_t item = 2301; item <= 2308; ++item) EXPECT_EQ(IsChecked(item), item == c.item) << item;
    EXPECT_TRUE(IsChecked(c.object));
    EXPECT_TRUE(IsSensitive(2406));
  }
  TheODE = 3801;
  ASSERT_TRUE(Activate(2306));
  // Item 3803 sits one level deeper, in the charged-particle submenu of the 3D second-order menu.
  TheODE = 3803;
  XUpdateMenus(false);
  EXPECT_TRUE(IsChecked(3803));
  TheODE = 0;
  TheCentralForce = 0;
  TheLatticeType = 0;
}

TEST_F(MenuStateTest, TheSettingsMenuFollowsTheCategoryAndObject) {
  // The three columns are independent: 2305 has ODE settings and a viewpoint but no lights, while
  // lattice models, 2308, have none of the three.
  const struct {
    int32_t categoryItem;
    bool odeSettings, lights, viewpoint;
  } cases[] = {{2403, false, true, true}, {2405, false, true, true}, {2401, false, false, false},
               {2407, true, false, false}, {2307, true, false, false}, {2308, false, false, false},
               {2305, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.categoryItem);
    ASSERT_TRUE(Activate(c.categoryItem));
    XUpdateMenus(false);
    // The switch has just cleared the object, so the Settings menu as a whole starts insensitive
    // in each pass.
    EXPECT_FALSE(IsSensitive(1700));  // no object yet
    AnObjectExists = true;
    XUpdateMenus(false);
    EXPECT_TRUE(IsSensitive(1700));
    EXPECT_EQ(IsSensitive(1717), c.odeSettings);
    EXPECT_EQ(IsSensitive(1709), c.lights);
    EXPECT_EQ(IsSensitive(1711), c.viewpoint);
    EXPECT_EQ(IsSensitive(1714), c.viewpoint);
    EXPECT_EQ(IsSensitive(1702), c.categoryItem != 2407);
    AnObjectExists = false;
  }
}

TEST_F(MenuStateTest, LightSourceItemsAreCheckedByTheOptions) {
  TheLightSourceOption = 25;
  TheSpecularityOption = 1;
  XUpdateMenus(false);
  // Option 25 selects 1604 and no other item of the range. Specularity option 1 likewise selects
  // 1612 out of the three items checked below.
  for (int32_t item = 1601; item <= 1607; ++item) EXPECT_EQ(IsChecked(item), item == 1604) << item;
  EXPECT_TRUE(IsChecked(1612));
  EXPECT_FALSE(IsChecked(1611));
  EXPECT_FALSE(IsChecked(1610));
}

}  // namespace
