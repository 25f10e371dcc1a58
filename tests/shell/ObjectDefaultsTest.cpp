// The object defaults dispatcher: every object id reaches its family's
// defaults routine with the object's name; ids no range takes only store it.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "math/MyGlobalsColors.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsView.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "ode/ODEMenus.h"
#include "planecurves/PlaneCurveMenu.h"
#include "polyhedra/PolyhedraMenus.h"
#include "shell/ObjectDefaults.h"
#include "shell/StandardDefaults.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "support/GuiFixture.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "waves/WaveMenus.h"

namespace {

// One call of the defaults observer. The name and the routine are copied into strings, so an entry
// stays valid after the call that reported it has returned.
struct Reached {
  int32_t id;
  std::string name;
  std::string routine;
};
// At namespace scope because Record is handed over as a plain function and has no fixture object
// to write to; SetUp empties it for each test.
std::vector<Reached> gReached;

void Record(int32_t id, const Str255& name, const char* routine) { gReached.push_back({id, name.ToStdString(), routine}); }

class ObjectDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gReached.clear();
    SetDefaultsObserver(Record);
  }
  // Without this, later tests in the same process would go on adding entries to gReached.
  void TearDown() override { SetDefaultsObserver(nullptr); }
};

// Only looks the routines up and compares function pointers; none of them is run, so the table can
// hold many families without changing the program's state. Rows sit at the edges of ranges: 1547
// still has a routine, 1548 has none.
TEST_F(ObjectDefaultsTest, EachObjectIdReachesItsFamilysRoutine) {
  struct Case {
    int32_t id;
    // Null stands for an id that has no routine.
    DefaultsRoutine routine;
  };
  const Case cases[] = {
      {601, SetParametricSurfaceDefaults},  {608, SetParametricSurfaceDefaults},
      {701, SetParametricSurfaceDefaults},  {703, SetParametricSurfaceDefaults},
      {801, SetCurvatureMinusOneSurfaceDefaults}, {816, SetCurvatureMinusOneSurfaceDefaults},
      {901, SetMinimalSurfaceDefaults},     {940, SetMinimalSurfaceDefaults},
      {1001, SetParametricSurfaceDefaults}, {1101, SetImplicitSurfaceDefaults},
      {1132, SetImplicitSurfaceDefaults},   {1133, SetImplicitSurfaceDefaults},
      {1201, SetWardSolitonDefaults},       {1210, SetWardSolitonDefaults},
      {1301, SetAnandWardSurfaceDefaults},  {1305, SetAnandWardSurfaceDefaults},
      {1401, SetVoxelCloudDefaults},        {1411, SetVoxelCloudDefaults},
      {1501, SetParametricSurfaceDefaults}, {1547, SetParametricSurfaceDefaults},
      {2301, SetODEDefaults},               {2501, SetPlaneCurveDefaults},
      {2502, SetPlaneCurveDefaults},        {2550, SetPlaneCurveDefaults},
      {2601, SetSpaceCurveDefaults},        {2635, SetSpaceCurveDefaults},
      {2901, SetConformalMapDefaults},      {2927, SetConformalMapDefaults},
      {3001, SetPolyhedraDefaults},         {3014, SetPolyhedraDefaults},
      {4501, SetWaveDefaults},              {4523, SetWaveDefaults},
      {4801, SetFractalDefaults},           {4812, SetFractalDefaults},
      // Only the name is stored.
      {501, nullptr}, {508, nullptr}, {1548, nullptr}, {2302, nullptr}, {2308, nullptr},
      {2551, nullptr}, {2636, nullptr}, {1002, nullptr}, {0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultsRoutineFor(c.id), c.routine) << c.id;
}

// Goes through SetDefaults2 itself: the global name, the observer's entry and the routine's name
// must all agree for 2502.
TEST_F(ObjectDefaultsTest, TheNameIsStoredAlwaysAndTheIdGoesOnWithIt) {
  // The ellipse's values go over the standard defaults its choice gives.
  ResetStandardDefaults();
  SetDefaults2(2502, "Ellipse");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Ellipse");
  ASSERT_EQ(gReached.size(), 1u);
  EXPECT_EQ(gReached[0].id, 2502);
  EXPECT_EQ(gReached[0].name, "Ellipse");
  EXPECT_EQ(gReached[0].routine, "SetPlaneCurveDefaults");
  SetDefaults2(505, "Some Revolution");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Some Revolution");
  // An id without a routine is still reported to the observer, with an empty routine name.
  EXPECT_EQ(gReached.back().routine, "");
}

TEST_F(ObjectDefaultsTest, TheFirstODEItemReachesTheODEDefaultsAndTheSecondOnlyStoresItsName) {
  // A marker different from the 100 that the ODE defaults set. Id 2302 has to come first, while
  // the 7 is still there to show that nothing overwrote it.
  DrawingMicrosecondDelay = 7;
  SetDefaults2(2302, "ODE(1D) 2nd Order");
  EXPECT_EQ(DrawingMicrosecondDelay, 7);
  SetDefaults2(2301, "ODE(1D) 1storder");
  EXPECT_EQ(DrawingMicrosecondDelay, 100);
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "ODE(1D) 1storder");
}

}  // namespace


namespace {

// Gives SwitchToStereo a small window that can receive key presses and an offscreen port as the
// current one, so its colours can be read back without the program's graphics window.
class SwitchToStereoTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one must stop by itself
    // before it touches GDK.
    if (IsSkipped()) return;
    window_ = std::make_unique<gui::TestWindow>(60, 40, "stereo");
    gdk_window_set_events(window_->Window(), static_cast<GdkEventMask>(GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK));
    gui::PumpEvents();
    // Depth -1 takes the depth of the root window.
    pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), 8, 8, -1);
    port_.SetupGraphPort(pixmap_);
    savedPort_ = XGPort;
    XGPort = &port_;
    // Each start value differs from what the switch sets (true, false, 1 and 1), so a setting left
    // alone shows up.
    WantsAnaglyphStereo = false;
    WantsColorView = true;
    TheBackground = 0;
    TheProjection = 2;
  }
  void TearDown() override {
    // Also runs after a skipped SetUp, when there is no window, pixmap or port to release.
    if (window_ == nullptr) return;
    // Empties the queue so that a key press left pending by one test is not found by the next.
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    // Put back before port_ is freed, so XGPort does not point at a released port.
    XGPort = savedPort_;
    port_.Free();
    g_object_unref(pixmap_);
    window_.reset();
    WantsAnaglyphStereo = false;
    TheBackground = 0;
  }
  std::unique_ptr<gui::TestWindow> window_;
  GdkPixmap* pixmap_ = nullptr;
  xGraphPort port_;
  xGraphPort* savedPort_ = nullptr;
};

TEST_F(SwitchToStereoTest, TurnsOnAnaglyphWithWhiteOnBlackInPerspective) {
  SwitchToStereo();
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_FALSE(WantsColorView);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_EQ(TheProjection, 1);
  RGBColor fore{}, back{};
  port_.XGetForeColor(fore);
  port_.XGetBackColor(back);
  EXPECT_EQ(fore, kRGBWhite);
  EXPECT_EQ(back, kRGBBlack);
}

TEST_F(SwitchToStereoTest, APendingDeletePressKeepsTheStereoStateAsItIs) {
  ASSERT_TRUE(SendKeyPressForTesting(window_->Window(), GDK_Delete, 0));
  // Waits until the X server has handled the sent press; otherwise the poll below could run before
  // it arrives.
  gdk_display_sync(gdk_display_get_default());
  // Checks the precondition, and the press must outlast this look: SwitchToStereo has to find it
  // again to leave the state alone.
  ASSERT_TRUE(DeleteIsPressed());
  SwitchToStereo();
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(TheBackground, 0);
  EXPECT_EQ(TheProjection, 2);
}

TEST_F(SwitchToStereoTest, WithAnaglyphAlreadyOnNothingIsTouched) {
  WantsAnaglyphStereo = true;
  // Neither the fixture's 0 nor the 1 the switch would set, so any write to it is noticed.
  TheBackground = 3;
  SwitchToStereo();
  EXPECT_EQ(TheBackground, 3);
  EXPECT_EQ(TheProjection, 2);
  EXPECT_TRUE(WantsColorView);
}

}  // namespace
