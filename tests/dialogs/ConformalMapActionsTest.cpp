// The Action commands of Conformal Maps in the running program: the grid and
// view commands chosen through the real menu, and the lines, intervals and
// circles dragged with a scripted mouse, read back from the window's pixels.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "complexplane/ConformalMapServices.h"
#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// A scripted pointer: frames of 50 ms of a fake clock that runs 1 ms per
// reading; each frame holds the pointer's window position and the button.
struct Frame {
  int h, v;
  bool button;
};
std::vector<Frame> Script;
uint64_t FakeNow = 0;
constexpr uint64_t kFrameMicros = 50000;

// Past the script the clock runs faster, so that the pause after the domain
// curve passes quickly.
uint64_t FakeClock() { return FakeNow += FakeNow / kFrameMicros < Script.size() ? 1000 : 40000; }
// Twelve ticks per reading: a wait of 500 ticks is over at once.
uint64_t RacingClock() { return FakeNow += 200000; }

const Frame* CurrentFrame() {
  if (Script.empty()) return nullptr;
  const size_t k = std::min<size_t>(FakeNow / kFrameMicros, Script.size() - 1);
  return &Script[k];
}

uint32_t ScriptedModifiers() {
  const Frame* f = CurrentFrame();
  return f != nullptr && f->button && FakeNow / kFrameMicros < Script.size() ? kMBButtonModifier : 0;
}

void ScriptedPointer(Point& where) {
  const Frame* f = CurrentFrame();
  where = f == nullptr ? Point{} : Point{static_cast<int16_t>(f->v), static_cast<int16_t>(f->h)};
}

using action_items::Checked;

class ConformalMapActions : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryConformalMaps, "Conformal Maps");
    ASSERT_EQ(TheCategory, ConformalMapCategory);
    Choose(SqrtMap, "z --> sqrt(z)");
    Messages().clear();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    Script.clear();
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    WantsImageOnRiemannSphere = WantsPreImageOnly = WantsStereographicProjection = false;
    ConformalCircleBoolean = ConformalIntervalBoolean = false;
    MenuChoiceTest::TearDown();
  }
  // The scripted pointer and a press waiting at the head of the queue.
  static void ScriptADrag(std::vector<Frame> frames) {
    Script = std::move(frames);
    FakeNow = 0;
    SetModifierSourceForTesting(ScriptedModifiers);
    SetPointerSourceForTesting(ScriptedPointer);
    SetMicrosecondClockForTesting(FakeClock);
    GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
    press->button.window = GDK_WINDOW(g_object_ref(gui::GraphicsWindowDrawable()));
    press->button.button = 1;
    press->button.x = Script.front().h;
    press->button.y = Script.front().v;
    gui::PumpEvents();
    gdk_event_put(press);
    gdk_event_free(press);
  }
  static void EndTheScript() {
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
  }
};

TEST_F(ConformalMapActions, GridAndViewCommandsThroughTheActionMenu) {
  const gui::Snapshot cartesian = WindowPane();
  Choose(kCmdActionPolarGrid, "Polar Grid");
  EXPECT_EQ(PreImageGridType, 20);
  EXPECT_TRUE(Checked(kCmdActionPolarGrid));
  EXPECT_FALSE(Checked(kCmdActionCartesianGrid));
  const gui::Snapshot polar = WindowPane();
  EXPECT_GT(CountDiffering(polar, cartesian), 1000) << "the polar grid and its image are drawn";

  Choose(kCmdActionShowImageOnRiemannSphere, "Show Image On Riemann Sphere");
  EXPECT_TRUE(WantsImageOnRiemannSphere);
  EXPECT_TRUE(Checked(kCmdActionShowImageOnRiemannSphere));
  EXPECT_GT(CountDiffering(WindowPane(), polar), 1000) << "the image on the sphere";
  Choose(kCmdActionShowImageOnComplexPlane, "Show Image On Complex Plane");
  EXPECT_FALSE(WantsImageOnRiemannSphere);

  Choose(kCmdActionPolarMorphing, "Polar Morphing");
  EXPECT_EQ(InterpolationType, 2);
  EXPECT_TRUE(Checked(kCmdActionPolarMorphing));
  Choose(kCmdActionCartesianMorphing, "Cartesian Morphing");
  EXPECT_EQ(InterpolationType, 1);

  const bool coded = ColorCodeGridLines;
  Choose(kCmdActionColorCodeGridlines, "Color Code Gridlines");
  EXPECT_NE(ColorCodeGridLines, coded);
  EXPECT_EQ(Checked(kCmdActionColorCodeGridlines), ColorCodeGridLines);
  Choose(kCmdActionCartesianGrid, "Cartesian Grid");
  EXPECT_EQ(PreImageGridType, 10);
  if (ColorCodeGridLines) Choose(kCmdActionColorCodeGridlines, "Color Code Gridlines");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ConformalMapActions, DerivativeNeedsFourNodesPerResolutionFactor) {
  struct Case {
    int16_t factor;
    int32_t u, v;
    bool refused;
  };
  const int16_t factor = ResolutionFactor;
  const int32_t u = UResolution, v = VResolution;
  // Refused cases only: an accepted one waits for the mouse.
  for (const Case& c : {Case{2, 7, 31, true}, Case{2, 31, 7, true}, Case{1, 3, 3, true}}) {
    ResolutionFactor = c.factor;
    UResolution = c.u;
    VResolution = c.v;
    Messages().clear();
    DoConformalMapActionMenuItems(kCmdActionShowDerivativeAtMousePoint);
    ASSERT_EQ(Messages().size(), 1u) << c.u << " " << c.v;
    EXPECT_EQ(Messages()[0], "uResolution and vResolution must be at least 4");
  }
  ResolutionFactor = factor;
  UResolution = u;
  VResolution = v;
}

TEST_F(ConformalMapActions, NoPressInTimeComputesNothing) {
  const gui::Snapshot before = WindowPane();
  const Str255 title = XGraphicsWindow->GetTitle();
  ConformalIntervalBoolean = true;
  const int16_t curve = TheComplexCurve;
  SetMicrosecondClockForTesting(RacingClock);
  Choose(kCmdActionChooseIntervalByMouse, "Choose Interval By Mouse");
  EndTheScript();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "After Choosing \"Choose Line by Mouse\" from the menu use the mouse to choose a point and a direction.");
  EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
  EXPECT_FALSE(ConformalIntervalBoolean);
  EXPECT_EQ(TheComplexCurve, curve);
  EXPECT_EQ(CountDiffering(WindowPane(), before), 0) << "the window comes back from the update buffer";

  Messages().clear();
  SetMicrosecondClockForTesting(RacingClock);
  Choose(kCmdActionChooseCircleByMouse, "Choose Circle By Mouse");
  EndTheScript();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "After Choosing \"Choose Circle byMouse\" from the menu use the mouse to choose a center and a radius.");
  EXPECT_FALSE(ConformalCircleBoolean);
}

// Each wait of the conformal maps for a click ends on Escape, Delete or
// Control-period with no message, the picture, its buffer and the extras as
// they were; a click whose press and release came before the wait, behind
// the releases of two keys, is taken (with no drag: no curve).
TEST_F(ConformalMapActions, EveryWaitForAClickEndsOnAStopKeyOrTakesAClickOfAnyLength) {
  struct Item {
    std::int32_t id;
    const char* label;
  };
  const Item items[] = {{kCmdActionChooseLineByMouse, "Choose Line By Mouse"},
                        {kCmdActionChooseCircleByMouse, "Choose Circle By Mouse"},
                        {kCmdActionShowDerivativeAtMousePoint, "Show Derivative At Mouse Point"}};
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  for (const Item& item : items)
    for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
      SCOPED_TRACE(std::string(item.label) + ", " + row.what);
      Messages().clear();
      ConformalCircleBoolean = ConformalIntervalBoolean = true;
      const gui::Snapshot window = WindowPane(), buffer = BufferPane();
      const Str255 title = XGraphicsWindow->GetTitle();
      ASSERT_TRUE(gui::QueuePointWaitInput(pane, row));
      // A wait that misses its key or click gives up after a few readings.
      FakeNow = 0;
      SetMicrosecondClockForTesting(RacingClock);
      RereadPolledInput();
      Choose(item.id, item.label);
      EndTheScript();
      RereadPolledInput();
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
      if (gui::PointWaitInputStops(row)) {
        EXPECT_EQ(CountDiffering(WindowPane(), window), 0) << "the window as it was";
        EXPECT_EQ(CountDiffering(BufferPane(), buffer), 0) << "the update buffer as it was";
        EXPECT_TRUE(ConformalCircleBoolean && ConformalIntervalBoolean) << "the extras as they were";
      } else {
        EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
      }
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
  ConformalCircleBoolean = ConformalIntervalBoolean = false;
}

TEST_F(ConformalMapActions, CircleAndLineDraggedWithTheMouse) {
  const gui::Snapshot grid = WindowPane();
  const int h = ScreenWidth / 4, v = ScreenHeight / 2;
  // The press, a drag of 30 right and 40 down (radius 50 pixels), the release.
  ScriptADrag({{h, v, true}, {h + 30, v + 40, true}, {h + 30, v + 40, true}, {h + 30, v + 40, false}});
  Choose(kCmdActionChooseCircleByMouse, "Choose Circle By Mouse");
  EndTheScript();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(ConformalCircleBoolean);
  EXPECT_EQ(TheComplexCurve, 15);
  EXPECT_NEAR(ConformalMouseRad, 50.0 / Graphic_Scale, 1e-9);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot circle = WindowPane();
  EXPECT_GT(CountDiffering(circle, grid), 100) << "the circle and its image";
  EXPECT_EQ(CountDiffering(BufferPane(), circle), 0) << "kept in the update buffer";

  // A line afterwards drops the circle from the picture's extras.
  ScriptADrag({{h, v, true}, {h, v + 60, true}, {h, v + 60, true}, {h, v + 60, false}});
  Choose(kCmdActionChooseLineByMouse, "Choose Line By Mouse");
  EndTheScript();
  EXPECT_FALSE(ConformalCircleBoolean);
  EXPECT_EQ(TheComplexCurve, 14);
  EXPECT_GT(CountDiffering(WindowPane(), circle), 100);

  // A press without a move is no choice.
  ConformalIntervalBoolean = true;
  ScriptADrag({{h, v, true}, {h, v, true}, {h, v, false}});
  Choose(kCmdActionChooseIntervalByMouse, "Choose Interval By Mouse");
  EndTheScript();
  EXPECT_FALSE(ConformalIntervalBoolean);

  ConformalCircleBoolean = true;
  Choose(kCmdActionEraseAboveExtras, "Erase Above Extras");
  EXPECT_FALSE(ConformalCircleBoolean);
  EXPECT_FALSE(ConformalIntervalBoolean);
}

}  // namespace
