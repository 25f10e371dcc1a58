// Restoring the program after a settings file: upgrades of older files, the
// object menu switched with the category, parameters that survive the
// defaults of object 1501, compiled parameter texts.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/SurfaceGrid.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SurfaceMenus.h"
#include "shell/CategorySwitch.h"
#include "shell/MenuLayer.h"
#include "shell/RestoreState.h"
#include "support/GuiFixture.h"
#include "toolbox/Windows.h"

namespace {

std::vector<std::string> gMessages;
void Record(const Str255& m) { gMessages.push_back(m.ToStdString()); }

class RestoreState : public ::testing::Test {
 protected:
  void SetUp() override {
    gMessages.clear();
    SetTellUserSink(Record);
    FileVersion = 30;
  }
  void TearDown() override { SetTellUserSink(nullptr); }
};

TEST_F(RestoreState, OldAnaglyphFilesComeBackBlackAndWithoutColour) {
  struct Case {
    int16_t version;
    bool anaglyph;
    int16_t background;
    bool colour;
  } cases[] = {{3, true, 1, false}, {3, false, 0, false}, {4, true, 0, true}};
  for (const Case& c : cases) {
    FileVersion = c.version;
    WantsAnaglyphStereo = c.anaglyph;
    TheBackground = 0;
    WantsColorView = true;
    TheCategory = 58;
    RestoreProgramState(58, 58);
    EXPECT_EQ(TheBackground, c.background) << c.version;
    EXPECT_EQ(WantsColorView, c.colour) << c.version;
    EXPECT_TRUE(AnObjectExists);
  }
  WantsAnaglyphStereo = false;
}

// A file of version 4 or later holds the background its picture was drawn
// on, and opening it keeps it; an older file holds none, and the categories
// that draw on white get white.
TEST_F(RestoreState, TheBackgroundAFileHoldsIsKeptAndOlderFilesGetWhite) {
  struct Case {
    std::int16_t category;
    std::int16_t version;
    std::int16_t background;
  } cases[] = {{WaveCategory, 30, 1},          {WaveCategory, 3, 0},
               {CentralForceCategory, 30, 1},  {CentralForceCategory, 3, 0},
               {ODE1D1stOrderCategory, 30, 1}, {ODE1D1stOrderCategory, 3, 0}};
  WantsAnaglyphStereo = false;
  for (const Case& c : cases) {
    FileVersion = c.version;
    TheBackground = 1;
    TheCategory = c.category;
    RestoreProgramState(c.category, c.category);
    EXPECT_EQ(TheBackground, c.background) << c.category << " version " << c.version;
  }
  TheBackground = 0;
}

// A file of version 5 or later holds the orbit projections its orbit was
// drawn with, and opening it keeps them; an older file holds none, and the
// 3-D second-order equations get theirs.
TEST_F(RestoreState, TheOrbitProjectionsAFileHoldsAreKeptAndOlderFilesGetThemOn) {
  // An older file gets the category's own choice: on for the 3-D second-order
  // equations, off for the others.
  struct Case {
    std::int16_t category, version;
    bool held, opened;
  } cases[] = {{ODE3D2ndOrderCategory, 30, false, false}, {ODE3D2ndOrderCategory, 30, true, true},
               {ODE3D2ndOrderCategory, 5, false, false},  {ODE3D2ndOrderCategory, 4, false, true},
               {ODE3D1stOrderCategory, 30, true, true},   {ODE3D1stOrderCategory, 4, true, false},
               {ODE2D1stOrderCategory, 30, true, true},   {ODE2D1stOrderCategory, 4, true, false},
               {ODE1D2ndOrderCategory, 30, true, true},   {ODE1D2ndOrderCategory, 4, true, false},
               {ODE2D2ndOrderCategory, 30, true, true},   {ODE2D2ndOrderCategory, 4, true, false}};
  for (const Case& c : cases) {
    FileVersion = c.version;
    WantsOrbitProjections = c.held;
    TheCategory = c.category;
    RestoreProgramState(c.category, c.category);
    EXPECT_EQ(WantsOrbitProjections, c.opened) << "category " << c.category << ", version " << c.version;
  }
  WantsOrbitProjections = false;
}

TEST_F(RestoreState, OldConformalMapFilesGetTheMorphRangeOfMm) {
  TheCategory = 2404;
  TheConformalMap = 2906;
  MM = MM0 = MM1 = 5;
  FileVersion = 14;
  RestoreProgramState(2404, 2404);
  EXPECT_EQ(MM, 0.1);
  EXPECT_EQ(MM0, 0.1);
  EXPECT_EQ(MM1, 0.9);
  EXPECT_EQ(MM1_String.ToStdString(), "0.9");
  FileVersion = 15;
  MM = 5;
  RestoreProgramState(2404, 2404);
  EXPECT_EQ(MM, 5);
}

TEST_F(RestoreState, EllipticFunctionTitleChoosesTheFunction) {
  TheCategory = 2404;
  TheConformalMap = 2918;
  WantsInverseEllipticFunctions = false;
  const struct {
    const char* title;
    EllipticFcn fcn;
  } cases[] = {{"Elliptic Function-JE", J_E}, {"Elliptic Function-WP", PE_G}, {"Elliptic Function-JD", J_D}};
  for (const auto& c : cases) {
    GraphicsWindowTitle.SetBytes(c.title);
    // The curve points and the ranges the file holds (set with the
    // resolutions' and the ranges' dialogs) stay.
    TResolution = 301;
    UMax = 2.0;
    VMin = 0.25;
    RestoreProgramState(2404, 2404);
    EXPECT_EQ(The_EllipticFcn, c.fcn) << c.title;
    EXPECT_EQ(TResolution, 301);
    EXPECT_EQ(UMax, 2.0);
    EXPECT_EQ(VMin, 0.25);
  }
  The_EllipticFcn = J_F;
  GraphicsWindowTitle = "Elliptic Function-JE ";  // not exactly a title of the list
  RestoreProgramState(2404, 2404);
  EXPECT_EQ(The_EllipticFcn, J_F);
}

TEST_F(RestoreState, PolyhedronNamesFallBackToTheIcosahedron) {
  EXPECT_EQ(BuiltInPolyhedronForName(3006), 3005);
  EXPECT_EQ(BuiltInPolyhedronForName(3000), 3005);
  EXPECT_EQ(BuiltInPolyhedronForName(3012), 3012);
  EXPECT_EQ(BuiltInPolyhedronForName(3001), 3001);
  EXPECT_EQ(BuiltInPolyhedronForName(3007), 3007);
}

TEST_F(RestoreState, ParametersOfSurface1501SurviveItsDefaults) {
  ASSERT_TRUE(SetMemoryForSurfaceArrays());
  TheCategory = TheOriginalCategory = 2403;
  TheSurface = 1501;
  // A type whose grid is not filled here: the test needs no start-up arrays.
  TheOriginalSurfaceType = SineGordonType;
  AA = 0.77;
  II = -3.25;
  AA0 = 0.1;
  II1 = 8;
  GraphicsWindowTitle = "Some Surface";
  RestoreProgramState(2403, 2403);
  EXPECT_EQ(AA, 0.77);
  EXPECT_EQ(II, -3.25);
  EXPECT_EQ(AA0, 0.1);
  EXPECT_EQ(II1, 8);
  EXPECT_TRUE(TheCategory_Is_3D);
}

// Each sine-Gordon surface opens with the solution and the initial point
// and frame its menu item gives it (the double breather's item is 816).
TEST_F(RestoreState, SineGordonSurfacesGetTheInitialFrameOfTheirMenuItem) {
  for (std::int32_t item : {809, 810, 811, 812, 813, 814, 815, 816}) {
    SCOPED_TRACE(item);
    SetCurvatureMinusOneSurfaceDefaults(item, "chosen");
    const std::int16_t surface = TheSurface, solution = TheSineGordonSolutionName;
    const vector p = PInitial, e1 = E1Initial, e3 = E3Initial;
    TheSineGordonSolutionName = 0;
    PInitial = E1Initial = E3Initial = vector{0, 0, 0};
    TheCategory = TheOriginalCategory = 2403;
    TheSurface = surface;
    TheOriginalSurfaceType = SineGordonType;
    RestoreProgramState(2403, 2403);
    EXPECT_EQ(TheSineGordonSolutionName, solution);
    EXPECT_EQ(PInitial, p);
    EXPECT_EQ(E1Initial, e1);
    EXPECT_EQ(E3Initial, e3);
    EXPECT_EQ(TheSurfaceType, SineGordonType);
  }
}

TEST_F(RestoreState, ParameterTextsAreCompiledIntoTheirComplexCells) {
  InitializeExpressionEvaluation();
  TheCategory = 58;
  AA_String = "2+3";
  II_String = "1/4";
  BB_String = "((";  // does not compile: no message, no value
  EXPC_BB = complex{7, 7};
  RestoreProgramState(58, 58);
  EXPECT_EQ(EXPC_AA.Re, 5.0);
  EXPECT_EQ(EXPC_II.Re, 0.25);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(EXPC_BB.Re, 0.0);
  EXPECT_EQ(EXPC_BB.Im, 0.0);
}

class RestoreStateMenus : public RestoreState {
 protected:
  void SetUp() override {
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
    RestoreState::SetUp();
    menutest::EnsureMenuBarInWindow();
  }
};

bool MenuPresent(int32_t menuCmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  return MBMenuBarLookUpCmdID(gMenuBar, menuCmdID, menu, item) && menu != nullptr;
}

TEST_F(RestoreStateMenus, TheObjectMenuFollowsTheCategory) {
  // Start with the Surfaces menu as the object menu; a file of the same
  // category leaves it alone.
  for (int16_t category : {38, 40, 41, 50, 51, 52, 53, 58, 2401, 2402, 2404, 2405, 2407, 2409}) {
    const int32_t menu = GetCategoryMenuCmdID(category);
    if (menu != kCmdSurfacesMenu && MenuPresent(menu)) XDeleteMainMenu(menu, false);
  }
  if (!MenuPresent(kCmdSurfacesMenu)) {
    ASSERT_EQ(XAddCategoryMenu(kCmdSurfacesMenu), 0);
  }
  TheCategory = 2405;
  RestoreProgramState(2405, 2405);
  EXPECT_TRUE(MenuPresent(kCmdSurfacesMenu));

  // Surfaces to plane curves and back.
  TheCategory = 2401;
  ThePlaneCurve = 2501;
  RestoreProgramState(2403, 2401);
  EXPECT_TRUE(MenuPresent(kCmdPlanarCurvesMenu));
  EXPECT_FALSE(MenuPresent(kCmdSurfacesMenu));
  TheCategory = 2403;
  TheSurface = 812;
  TheOriginalSurfaceType = SineGordonType;
  RestoreProgramState(2401, 2403);
  EXPECT_TRUE(MenuPresent(kCmdSurfacesMenu));
  EXPECT_FALSE(MenuPresent(kCmdPlanarCurvesMenu));
}

}  // namespace
