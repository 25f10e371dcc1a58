// Command dispatch: real menu items activated through GTK+ reach
// DoMenuEvent2 with their id, name and application string; the range chain
// routes ids in its order (first match wins); unknown ids are reported.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "complexplane/ComplexPlaneMenus.h"
#include "formula/ExpBindings.h"
#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/Plane2D.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "shell/CategorySwitch.h"
#include "shell/CommandDispatch.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using menutest::EnsureMenuBarInWindow;
using menutest::ItemWidget;

struct Event {
  int32_t id;
  std::string name;
  std::string app;
  std::string handler;
};
std::vector<Event> gEvents;
std::vector<std::string> gMessages;

void RecordEvent(int32_t id, const Str255& name, const MBAppString& app, const char* handler) {
  gEvents.push_back({id, name.ToStdString(), app, handler});
}
void RecordMessage(const Str255& message) { gMessages.push_back(message.ToStdString()); }

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEvents.clear();
    gMessages.clear();
    SetMenuEventObserver(RecordEvent);
    SetTellUserSink(RecordMessage);
    // These tests are about routing: the menu refresh after each command is
    // held back (as while an input window shows), so the bar keeps the
    // enabling it was built with for the other menu tests of this process.
    AnInputWindowShows = true;
    // The commands find no category chosen, as in a new process, whatever
    // an earlier test of this process chose: an item sent here draws
    // nothing of an earlier object.
    TheCategory = TheOriginalCategory = 0;
    AnObjectExists = false;
  }
  void TearDown() override {
    AnInputWindowShows = false;
    SetMenuEventObserver(nullptr);
    SetTellUserSink(nullptr);
  }
};

class MenuDispatchTest : public DispatchTest {
 protected:
  void SetUp() override {
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
    // The program starts before the routing state below is set: started
    // under it (an input window showing, no category), its start-up would
    // leave no menu brought up to date, and the start-up bar every later
    // menu test of the process compares with would be that unfinished one.
    ASSERT_TRUE(gui::StartProgram());
    DispatchTest::SetUp();
    EnsureMenuBarInWindow();
  }
};

// The handler every id reaches, boundaries included, in the chain's order.
TEST_F(DispatchTest, EachIdReachesTheFirstRangeThatHoldsIt) {
  struct Case {
    int32_t id;
    const char* handler;
  };
  const Case cases[] = {
      {101, "DoAppleMenu2"}, {102, "DoAppleMenu2"}, {301, "DoFileMenu2"}, {321, "DoFileMenu2"},
      {401, "DoEditMenu2"}, {409, "DoEditMenu2"}, {2001, "DoHelpMenu2"}, {2014, "DoHelpMenu2"},
      {2109, "LaunchFileByPath"}, {501, "DoSurfaceOfRevolutionMenu2"}, {508, "DoSurfaceOfRevolutionMenu2"},
      {1501, "DoParametricSurfaceMenu2"}, {1547, "DoParametricSurfaceMenu2"}, {1701, "DoSettingsMenu2"},
      {1718, "DoSettingsMenu2"}, {1801, "DoAnimateMenu2"}, {1845, "DoAnimateMenu2"},
      {701, "DoSphericalSurfaceMenu2"}, {601, "DoNonOrientableMenu2"}, {816, "DoCurvatureMinusOneMenu2"},
      {901, "DoMinimalSurfaceMenu2"}, {940, "DoMinimalSurfaceMenu2"}, {1132, "HandleUserDefinedImplicitSurface"},
      {1131, "DoImplicitSurfaceMenu2"}, {1133, "DoImplicitSurfaceMenu2"}, {2101, "DoDocumentationMenu2"},
      {2110, "DoDocumentationMenu2"}, {2129, "DoDocumentationMenu2"}, {1210, "DoWardMenu2"},
      {2231, "DoViewMenu2"}, {2401, "DoCategoryMenu2"}, {2408, "DoCategoryMenu2"},
      {2502, "DoPlaneCurveMenu2"}, {2550, "DoPlaneCurveMenu2"}, {2635, "DoSpaceCurveMenu2"},
      {2901, "DoConformalMapMenu2"}, {3014, "DoPolyhedraMenu2"}, {4001, "DoMasterODEMenu2"},
      {4004, "DoMasterODEMenu2"}, {3607, "DoMasterODEMenu2"}, {3201, "DoMasterODEMenu2"},
      {3705, "DoMasterODEMenu2"}, {3106, "DoMasterODEMenu2"}, {3901, "DoMasterODEMenu2"},
      {3308, "DoMasterODEMenu2"}, {4208, "DoMasterODEMenu2"}, {3408, "DoGridLineSpacingMenu2"},
      {3520, "DoSurfaceColorationMenu2"}, {2308, "DoODECategoriesMenu2"}, {3806, "DoMagneticFieldMenu2"},
      {1614, "DoSetLightSourceMenu2"}, {4106, "DoInitialValuesMenu2"}, {4523, "DoWaveMenu2"},
      {1305, "DoAnandWardMenu2"}, {4305, "DoKDV_IVPMenu2"}, {4406, "DoNLS_IVPMenu2"},
      {7001, "DoActionMenu2"}, {7400, "DoActionMenu2"}, {2707, "DoPrecomposeMenu2"},
      {2807, "DoPostcomposeMenu2"}, {1905, "DoTopicsMenu2"}, {1001, "DoCMCMenu2"}, {202, "DoCodecsMenu2"},
      {4812, "DoFractalMenu2"}, {5405, "DoCValueMenu2"}, {5950, "DoAttractorsMenu"},
      {6099, "DoBetweenAttractorsMenu"}, {6101, "DoSiegelDiskMenu"}, {6232, "DoOneScOpenCompMenu"},
      {6303, "DoOutsideMandelbrotMenu"}, {5622, "DoClosedCurvesMenu2"}, {5701, "DoClosedTorsionCurvesMenu2"},
      {1411, "DoVoxelMenu2"}, {5812, "DoModelsMenu2"},
      // Between and beyond the ranges: the unknown-item message.
      {4005, ""}, {3107, ""}, {2551, ""}, {1548, ""}, {410, ""}, {100, ""}, {7401, ""}, {-5, ""}};
  for (const Case& c : cases) EXPECT_STREQ(MenuEventHandlerName(c.id), c.handler) << c.id;
}

TEST_F(DispatchTest, AnUnknownIdIsReportedAndIdZeroDoesNothing) {
  DoMenuEvent2(4005, "Nowhere", "");
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "Programming Error: Unknown Menu Item.");
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].handler, "");
  DoMenuEvent2(0, "Zero", "");
  EXPECT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gMessages.size(), 1u);
  // Known ids, also ones whose handlers are still empty, are not reported
  // (an object's item would choose the object, which draws).
  DoMenuEvent2(5950, "", "");
  DoMenuEvent2(kCmdCValueFirst, "C Value", "");
  EXPECT_EQ(gMessages.size(), 1u);
}

// The core's messages come at most once per command; each command starts afresh.
TEST_F(DispatchTest, EachCommandMayShowTheCoreMessagesAgain) {
  ResetCoreMessages();
  RealMatrix2D singular{};
  RealMatrix2D inverse{};
  for (int i = 0; i < 5; ++i) RealMatrix2DInverse(singular, inverse);
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "Attempt to Invert Singular Matrix");
  DoMenuEvent2(kCmdCValueFirst, "C Value", "");
  ASSERT_EQ(gMessages.size(), 1u);  // the command itself shows nothing
  for (int i = 0; i < 5; ++i) RealMatrix2DInverse(singular, inverse);
  ASSERT_EQ(gMessages.size(), 2u);
  EXPECT_EQ(gMessages[1], "Attempt to Invert Singular Matrix");
  ResetCoreMessages();
}

TEST_F(MenuDispatchTest, ActivatingRealItemsDeliversTheirIdNameAndAppString) {
  // The bar shows the Surfaces menu, as after start-up; category items swap it.
  TheCategory = 2403;
  TheOriginalCategory = 2403;
  struct Case {
    int32_t id;
    const char* name;
    const char* app;
    const char* handler;
  };
  const Case cases[] = {
      {321, "Exit", "", "DoFileMenu2"},
      {403, "Cut", "", "DoEditMenu2"},
      {2111, "Local HTML Documentation", "Quillet_Doc.html", "DoDocumentationMenu2"},
      {2005, "Hints", "Hints.pdf", "DoHelpMenu2"},
      {1904, "How Anaglyphs Work", "How Anaglyphs Work.pdf", "DoTopicsMenu2"},
      {2305, "ODE(3D) 1st Order", "", "DoODECategoriesMenu2"},
      {2401, "Plane Curves", "", "DoCategoryMenu2"},
      {1614, "Custom...", "", "DoSetLightSourceMenu2"},
      {202, "PNG...", "", "DoCodecsMenu2"},
      {7001, "Create", "", "DoActionMenu2"},
  };
  for (const Case& c : cases) {
    gEvents.clear();
    GtkWidget* w = ItemWidget(c.id);
    ASSERT_NE(w, nullptr) << c.id;
    gtk_menu_item_activate(GTK_MENU_ITEM(w));
    ASSERT_EQ(gEvents.size(), 1u) << c.id;
    EXPECT_EQ(gEvents[0].id, c.id);
    EXPECT_EQ(gEvents[0].name, c.name);
    EXPECT_EQ(gEvents[0].app, c.app);
    EXPECT_EQ(gEvents[0].handler, c.handler);
  }
  EXPECT_TRUE(gMessages.empty());
  // Choosing a category swapped the object menu: put the start-up bar back.
  DoCategoryMenu2(2403);
  // Separators and submenu entries send nothing.
  gEvents.clear();
  gtk_menu_item_activate(GTK_MENU_ITEM(ItemWidget(320)));
  gtk_menu_item_activate(GTK_MENU_ITEM(ItemWidget(2406)));
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(MenuDispatchTest, CtrlWithAKeyEquivalentChoosesItsItem) {
  GtkWidget* window = EnsureMenuBarInWindow();
  ASSERT_NE(window->window, nullptr);
  struct Case {
    guint keyval;
    unsigned state;
    int32_t id;  // 0: no command
    const char* handler;
  } cases[] = {
      {GDK_x, GDK_CONTROL_MASK, 403, "DoEditMenu2"},                            // Cut
      {GDK_c, GDK_CONTROL_MASK, 404, "DoEditMenu2"},                            // Copy
      {GDK_C, GDK_CONTROL_MASK, 2104, "DoDocumentationMenu2"},                  // Shift+Ctrl+C
      {GDK_o, GDK_CONTROL_MASK, 2103, "DoDocumentationMenu2"},                  // About This Object
      {GDK_x, 0, 0, nullptr},                                                   // a bare letter
      {GDK_c, GDK_MOD1_MASK, 0, nullptr},                                       // Alt is not Control
      {GDK_q, GDK_CONTROL_MASK, 0, nullptr},                                    // no item has Q
  };
  // The items answer their keys while they are enabled, as the bar is built;
  // an earlier command's menu update may have disabled them since.
  for (int32_t menu : {kCmdEditMenu, kCmdDocumentationMenu}) MBMenuBarEnableByCmdID(gMenuBar, menu, true);
  for (const Case& c : cases)
    if (c.id != 0) MBMenuBarEnableByCmdID(gMenuBar, c.id, true);
  for (const Case& c : cases) {
    gEvents.clear();
    ASSERT_TRUE(SendKeyPressForTesting(window->window, c.keyval, c.state));
    gui::PumpEvents();
    if (c.id == 0) {
      EXPECT_TRUE(gEvents.empty()) << std::hex << c.keyval << " " << c.state;
      continue;
    }
    ASSERT_EQ(gEvents.size(), 1u) << std::hex << c.keyval << " " << c.state;
    EXPECT_EQ(gEvents[0].id, c.id);
    EXPECT_EQ(gEvents[0].handler, c.handler);
  }
  // A disabled item does not answer its key.
  MBMenuBarEnableByCmdID(gMenuBar, 403, false);
  gEvents.clear();
  ASSERT_TRUE(SendKeyPressForTesting(window->window, GDK_x, GDK_CONTROL_MASK));
  gui::PumpEvents();
  EXPECT_TRUE(gEvents.empty());
  MBMenuBarEnableByCmdID(gMenuBar, 403, true);
  for (const std::string& m : gMessages) EXPECT_NE(m, "Programming Error: Unknown Menu Item.");
}

TEST_F(MenuDispatchTest, DoMenuCmd2IssuesAnExistingItemAndIgnoresOthers) {
  DoMenuCmd2(2104);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].id, 2104);
  EXPECT_EQ(gEvents[0].name, "About This Category...");
  EXPECT_EQ(gEvents[0].handler, "DoDocumentationMenu2");
  DoMenuCmd2(2109);  // no item carries it
  DoMenuCmd2(0);
  DoMenuCmd2(2400);  // a main menu is not an item
  EXPECT_EQ(gEvents.size(), 1u);
  EXPECT_TRUE(gMessages.empty());
}

}  // namespace

namespace {

class CValueTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    InitializeComplexExpressionEvaluator();
    // No object: each choice's redraw is refused with its message.
    AnObjectExists = false;
    CC = -99;
    DD = -99;
    TheJuliaType = 0;
    TheSiegelDiskExample = 0;
  }
};

TEST_F(CValueTest, AChosenCValueSetsCAndTheJuliaType) {
  struct Case {
    int32_t id;
    double cc, dd;
    int16_t juliaType;
  };
  const Case cases[] = {
      {5903, 0.127, 0.6435, 10},
      {5919, -0.36, -0.1, 10},
      {5937, -0.27146558720805, 0.00568817519897, 10},
      {6006, 1.125, 0.125 * 1.73205080757, 11},
      {6104, 0.669736454759, -0.3167464264169, 12},
      {6232, 0.05675969370758, 0.67282692151147, 13},
      {6303, -0.4253, -0.2078, 14},
  };
  for (const Case& c : cases) {
    DoMenuEvent2(c.id, "", "");
    EXPECT_NEAR(CC, c.cc, 1e-12) << c.id;
    EXPECT_NEAR(DD, c.dd, 1e-12) << c.id;
    EXPECT_EQ(TheJuliaType, c.juliaType) << c.id;
  }
  EXPECT_EQ(TheSiegelDiskExample, 4);
  // Each choice asks for a redraw; without an object the dispatcher refuses.
  EXPECT_EQ(gMessages.size(), std::size(cases));
  for (const std::string& m : gMessages) EXPECT_EQ(m, "Programming Error: Attempt to Draw Non-existent Object");
}

TEST_F(CValueTest, ItemsBeyondATableAndEmptyHeadingsChooseNothing) {
  for (int32_t id : {5950, 6010, 6199, 6233, 6304, 6101, 6105}) {
    DoMenuEvent2(id, "", "");
    EXPECT_EQ(CC, -99) << id;
    EXPECT_EQ(DD, -99) << id;
    EXPECT_EQ(TheJuliaType, 0) << id;
    EXPECT_EQ(TheSiegelDiskExample, 0) << id;
  }
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(gEvents.size(), 7u);  // each still went through the dispatcher
}

}  // namespace

namespace {

std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

class UserImplicitSurfaceTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    InitializeRealExpressionEvaluator();
    InitializeComplexExpressionEvaluator();
    gModifiers = 0;
    SetModifierSourceForTesting(FakeModifiers);
    // Start values of the parameter texts, as start-up gives them.
    for (Str255* text : {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String, &GG_String,
                         &HH_String, &II_String, &MM_String, &ORB_String, &AA0_String, &BB0_String, &CC0_String,
                         &DD0_String, &EE0_String, &FF0_String, &GG0_String, &HH0_String, &II0_String, &MM0_String,
                         &AA1_String, &BB1_String, &CC1_String, &DD1_String, &EE1_String, &FF1_String, &GG1_String,
                         &HH1_String, &II1_String, &MM1_String})
      *text = "0";
    AnObjectExists = false;
    TheSurface = 0;
    TheCategory = SurfaceCategory;
    WantsAnaglyphStereo = false;
    WantsColorView = true;
    SurfaceColorationOption = 4;
    TheBackground = 0;
    TheProjection = 2;
    ScreenWidth = 800;
    ScreenHeight = 600;
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    WantsAnaglyphStereo = false;
    SurfaceColorationOption = 4;
    TheBackground = 0;
    DispatchTest::TearDown();
  }
};

TEST_F(UserImplicitSurfaceTest, TheFirstChoiceSetsUpTheObjectAndOpensItsDialog) {
  DoMenuEvent2(1132, "User Defined Implicit", "");
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].handler, "HandleUserDefinedImplicitSurface");
  EXPECT_TRUE(gMessages.empty()) << gMessages.front();
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(TheSurface, 1132);
  EXPECT_EQ(TheSurfaceKind, 3);
  EXPECT_EQ(TheSurfaceType, ImplicitType);
  EXPECT_EQ(TheOriginalSurfaceType, ImplicitType);
  EXPECT_EQ(UserSurfaceType, 6);
  EXPECT_EQ(TheImplicitSurfaceType, 5);
  EXPECT_EQ(ImplicitSurfaceRenderStyle, 2);
  EXPECT_DOUBLE_EQ(SpecularRatio, 0.85);
  EXPECT_DOUBLE_EQ(SpecularExponent, 150.0);
  EXPECT_EQ(TheSpecularityOption, 3);
  EXPECT_DOUBLE_EQ(RaytraceResolution, 0.02);
  // The given up direction (-0.99, 0.075, 0.015), made normal to the view
  // from (1, 4, 18) towards the origin and of unit length.
  EXPECT_NEAR(Norm(ImagePlaneYDirection), 1.0, 1e-12);
  EXPECT_NEAR(DotProd(ImagePlaneYDirection, ViewDirection), 0.0, 1e-12);
  EXPECT_NEAR(ImagePlaneYDirection.X, -0.99 / Norm(vector{-0.99, 0.075, 0.015}), 0.01);
  EXPECT_DOUBLE_EQ(CurrentScaleFactor, 1.5);
  EXPECT_EQ(Graphic_Scale, 212);
  EXPECT_EQ(UserXString.ToStdString(), "4 * x^2 + 4 * y^2 + 4 * z^2 + 16 * x*y*z -1");
  EXPECT_EQ(UserYString.ToStdString(), "x^2 + y^2");
  EXPECT_EQ(UserZString.ToStdString(), "0");
  // Parameters and morph ends computed from their texts.
  EXPECT_DOUBLE_EQ(FF, 0.0);
  EXPECT_DOUBLE_EQ(BB, 0.005);
  EXPECT_DOUBLE_EQ(CC, 1.0);
  EXPECT_DOUBLE_EQ(EE, 2000.0);
  EXPECT_DOUBLE_EQ(GG, 20000.0);
  EXPECT_DOUBLE_EQ(HH, 1.0);
  EXPECT_DOUBLE_EQ(FF0, -0.5);
  EXPECT_DOUBLE_EQ(FF1, 0.5);
  EXPECT_DOUBLE_EQ(GG0, 8000.0);
  EXPECT_DOUBLE_EQ(GG1, 8000.0);
  EXPECT_DOUBLE_EQ(ORB, 1.01);
  EXPECT_EQ(MorphingStripLength, 11);
  EXPECT_EQ(NumberOfRandomLines, 20000);
  EXPECT_DOUBLE_EQ(ClipDistance, 5.0);
  EXPECT_FALSE(MySurfaceIsValid);
  // Anaglyph stereo on, with its colouring (the menu update that would set
  // it waits while the dialog shows); the dialog is shown on a white
  // background.
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(SurfaceColorationOption, StereoSurfaceColorationOption);
  EXPECT_FALSE(WantsColorView);
  EXPECT_EQ(TheProjection, 1);
  EXPECT_EQ(SavedBackground, 1);
  EXPECT_EQ(TheBackground, 0);
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "User Defined Implicit");
}

TEST_F(UserImplicitSurfaceTest, ALaterChoiceKeepsTheUsersFormulasAndOnlyReopensTheDialog) {
  DoMenuEvent2(1132, "User Defined Implicit", "");
  UserXString = "x^2 - y";
  GG = 5;
  TheBackground = 1;
  DoMenuEvent2(1132, "Again", "");
  EXPECT_EQ(UserXString.ToStdString(), "x^2 - y");
  EXPECT_DOUBLE_EQ(GG, 5.0);
  EXPECT_EQ(SavedBackground, 1);
  EXPECT_EQ(TheBackground, 0);
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Again");
}

TEST_F(UserImplicitSurfaceTest, ShiftHeldChoosesTheOctahedralFormula) {
  gModifiers = kMBShiftModifier;
  DoMenuEvent2(1132, "User Defined Implicit", "");
  EXPECT_EQ(UserYString.ToStdString(), "(abs(x)+abs(y)+abs(z)) - 2*max(abs(x), max(abs(y),abs(z)))");
}

}  // namespace

namespace {

std::vector<std::string> gOpened;
int32_t RecordOpen(const std::string& uri) {
  gOpened.push_back(uri);
  return 0;
}

// Id 2109 launches the application string as a file path; its neighbours go
// to the Documentation handler and launch nothing.
TEST_F(DispatchTest, Id2109OpensTheApplicationStringAsAFile) {
  gOpened.clear();
  SetDesktopOpenerProc(RecordOpen);
  DoMenuEvent2(2109, "Some Document", "/tmp/Some Doc.pdf");
  DoMenuEvent2(2110, "", "/tmp/Other.pdf");
  DoMenuEvent2(2108, "", "/tmp/Other.pdf");
  SetDesktopOpenerProc(nullptr);
  ASSERT_EQ(gOpened.size(), 1u);
  EXPECT_EQ(gOpened[0], "file:///tmp/Some%20Doc.pdf");
  EXPECT_TRUE(gMessages.empty());
}

}  // namespace
