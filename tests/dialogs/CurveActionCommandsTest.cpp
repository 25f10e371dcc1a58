// Create and the plane-curve Action commands, chosen through the real Action
// menu of the running program.
#include <gtk/gtk.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Fake time in microseconds, shared by the tests that install FastClock; UseFastClock seeds it
// from the running clock so that time does not jump backwards at the switch.
std::uint64_t gNow = 0;
// 100 ms per reading: every pause and time-out ends after a few readings.
std::uint64_t FastClock() { return gNow += 100000; }

using action_items::Checked;

// An item without a widget counts as disabled, so a false result alone does not show that the item
// is in the menu.
bool Sensitive(int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  return w != nullptr && GTK_WIDGET_SENSITIVE(w);
}

// Counts the pixels that differ from the given background; callers pass a corner's colour, which
// keeps the count independent of the actual background.
long Inked(const gui::Snapshot& s, gui::Colour background) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) != background;
  return n;
}

// Starts each test in the Plane Curves category on a white background with no input queued. The
// tests then choose a curve with ChooseStopped, run a command through the menu or directly, and
// read the globals, the title or the pixels. Globals changed on the way outlive a test, so
// TearDown or the test itself has to put them back.
class CurveActionCommands : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it must be checked again
    // before any menu is used.
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    gui::DropQueuedInput();
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  }
  void TearDown() override {
    // The fake clock goes first, so that the remaining teardown runs on real time.
    SetMicrosecondClockForTesting(nullptr);
    gui::DropQueuedInput();
    WantsSlowMotionRendering = false;
    TheSpaceCurve = 0;
    VisibleAxes = true;
    MenuChoiceTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  // The curve chosen through its item with its own run stopped at once.
  static void ChooseStopped(int id, const char* label) {
    // Escape has to be queued before the choice, because the curve's run starts inside Choose.
    // Afterwards leftover input is dropped and the stop flag cleared, or the next command could
    // take them as its own stop.
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static std::string Title() { return std::string(XGraphicsWindow->GetTitle().View()); }
};

TEST_F(CurveActionCommands, CreateWithoutAnObjectDrawsNothing) {
  ChooseStopped(2501, "Circle");
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  // Taken from the cleared window, this is both the picture that must not change and the source of
  // the background colour for the count below.
  const gui::Snapshot before = PaneBelowMenuStrip();
  AnObjectExists = false;
  DoActionMenu2(kCmdActionCreate);
  EXPECT_EQ(CountDiffering(before, PaneBelowMenuStrip()), 0);
  AnObjectExists = true;
  // With the object the same command draws the circle again.
  Choose(kCmdActionCreate, "Create");
  EXPECT_GT(Inked(PaneBelowMenuStrip(), CornerColour(before)), 200);
}

TEST_F(CurveActionCommands, ClothoidCreateSamplesByTab) {
  ChooseStopped(2518, "Clothoid");
  UseFastClock();
  struct Case {
    bool tab;
    int32_t resolution;
    double tMax;
    int32_t delayFactor;
  };
  // Without Tab the clothoid gets 500 steps on -7 to 7 and keeps its delay of 3; with Tab pending
  // it gets 200 steps on -5 to 5 and a delay of 3 * 100 = 300.
  for (const Case& c : {Case{false, 500, 7, 1}, Case{true, 200, 5, 100}}) {
    SCOPED_TRACE(c.tab ? "Tab pending" : "no Tab");
    // Start values that differ from both expected results, so an assignment left out by the
    // command shows up.
    DrawingMicrosecondDelay = 3;
    TResolution = 17;
    TMin = TMax = 0;
    if (c.tab) {
      SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff09 /* Tab */, 0);
      // The sync waits until the display server has handled the key press; the reread then lets
      // the polled input notice it before Create looks for Tab.
      gdk_display_sync(gdk_display_get_default());
      RereadPolledInput();
    }
    DoCreateItem();
    gui::DropQueuedInput();
    EXPECT_EQ(TResolution, c.resolution);
    EXPECT_EQ(TMin, -c.tMax);
    EXPECT_EQ(TMax, c.tMax);
    EXPECT_EQ(DrawingMicrosecondDelay, 3 * c.delayFactor);
  }
  DrawingMicrosecondDelay = 0;
}

TEST_F(CurveActionCommands, StrophoidCissoidSwitchIsStrictlyBelowOneHalf) {
  ChooseStopped(2514, "Cissoid, Strophoid");
  ASSERT_EQ(ThePlaneCurve, 2514);
  // Pairs of BB before and after the switch: 0.49 is below one half and becomes 1, while 0.5
  // itself already becomes 0.
  const std::vector<std::pair<double, double>> cases{{0.0, 1.0}, {0.49, 1.0}, {0.5, 0.0}, {1.0, 0.0}};
  for (const auto& [before, after] : cases) {
    BB = before;
    gui::QueueEscape();
    Choose(kCmdActionSwitchBetweenStrophoid, "Switch between Strophoid [bb=1] and Cissoid [bb=0]");
    gui::DropQueuedInput();
    EXPECT_EQ(BB, after) << before;
  }
}

TEST_F(CurveActionCommands, PlanarCurveAsGraphTogglesWithTheMenu) {
  ChooseStopped(2501, "Circle");
  Choose(kCmdActionShowPlanarCurveAsGraph, "Show Planar Curve as Graph");
  EXPECT_EQ(TheSpaceCurve, 2631);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(EyeSeparation, 5);
  EXPECT_TRUE(Checked(kCmdActionShowPlanarCurveAsGraph));
  EXPECT_FALSE(Sensitive(kCmdActionShowParallelCurves));
  EXPECT_FALSE(Sensitive(kCmdActionShowInvolutes));
  // Moved away from 2 so that the check after the second choice proves that leaving the graph sets
  // the projection.
  TheProjection = 1;
  Choose(kCmdActionShowPlanarCurveAsGraph, "Show Planar Curve as Graph");
  EXPECT_EQ(TheSpaceCurve, 0);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(TheProjection, 2);
  EXPECT_FALSE(Checked(kCmdActionShowPlanarCurveAsGraph));
  EXPECT_TRUE(Sensitive(kCmdActionShowParallelCurves));
}

TEST_F(CurveActionCommands, SwitchesToggleTheirFlagsAndChecks) {
  ChooseStopped(2501, "Circle");
  WantsSlowMotionRendering = false;
  Choose(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  EXPECT_TRUE(WantsSlowMotionRendering);
  EXPECT_TRUE(Checked(kCmdActionSlowMotionDrawing));
  Choose(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  EXPECT_FALSE(WantsSlowMotionRendering);
  EXPECT_FALSE(Checked(kCmdActionSlowMotionDrawing));
  // Erase leaves the window blank.
  Choose(kCmdActionErase, "Erase");
  // The erased window is compared with its own corner, so a count of 0 means one uniform colour,
  // whichever it is.
  const gui::Snapshot erased = PaneBelowMenuStrip();
  EXPECT_EQ(Inked(erased, CornerColour(erased)), 0);
}

TEST_F(CurveActionCommands, NormalsThroughMousePointWithoutAClickTimesOut) {
  ChooseStopped(2503, "Parabola");
  XGraphicsWindow->SetTitle("Parabola");
  UseFastClock();
  Messages().clear();
  // Set beforehand so that the last check shows the time-out clearing it; the fast clock brings
  // that time-out about without a real wait.
  WantsNormalsThroughMousePointDisplay = true;
  Choose(kCmdActionShowNormalsThroughMousePoint, "Show Normals Through Mouse Point");
  EXPECT_EQ(Title(), "Parabola");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("\"Show Normals Through Mouse Point\""), std::string::npos) << Messages()[0];
  EXPECT_FALSE(WantsNormalsThroughMousePointDisplay);
}

TEST_F(CurveActionCommands, OsculatingCirclesAtMousePointDrawTheLevelCurvesAndRestoreTheTitle) {
  ChooseStopped(2539, "Implicit Cassinian Oval");
  ASSERT_EQ(ThePlaneCurveType, ImplicitPlaneCurveType);
  XGraphicsWindow->SetTitle("Oval");
  // Drawing the family of level curves must leave the curve's own parameter as it was, hence the
  // copy.
  const double bb = BB;
  // Escape ends the follow loop before its first step.
  gui::QueueEscape();
  Choose(kCmdActionOsculatingCirclesAtMousePoint, "Osculating Circles at Mouse Point");
  gui::DropQueuedInput();
  EXPECT_EQ(Title(), "Oval");
  EXPECT_EQ(BB, bb);
  const gui::Snapshot family = PaneBelowMenuStrip();
  const long inked = Inked(family, CornerColour(family));
  EXPECT_GT(inked, 500);
  // One follow step adds the cross and the level curve through the mouse
  // point over the saved family.
  FollowOsculatingCircleStep();
  XGPort->XFlushPendingDrawing();
  EXPECT_GE(Inked(PaneBelowMenuStrip(), CornerColour(family)), inked);
}

}  // namespace
