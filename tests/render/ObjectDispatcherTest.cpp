// The object dispatcher: its refusal without an object, the Option key that
// prepares and clears the window but draws nothing, the anaglyph object's
// translation, the fractal refinement loops with their Choose012 bookkeeping
// and abort, the search rectangle that follows the origin, and the camera
// save and restore.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SurfaceNormals.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"
#include "math/MyMenuCmds.h"
#include "toolbox/OffscreenPort.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::vector<std::string> gDispatchMessages;
void RecordDispatchMessage(const Str255& m) { gDispatchMessages.push_back(m.ToStdString()); }

std::uint32_t OptionHeld() { return GDK_MOD1_MASK; }

class ObjectDispatcher : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    gDispatchMessages.clear();
    SetTellUserSink(RecordDispatchMessage);
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    AnObjectExists = false;
    RecordingPortTest::TearDown();
  }
};

TEST_F(ObjectDispatcher, WithoutAnObjectItRefusesAndDrawsNothing) {
  AnObjectExists = false;
  TheCategory = PlaneCurveCategory;
  DrawSelectedObject();
  ASSERT_EQ(gDispatchMessages.size(), 1u);
  EXPECT_EQ(gDispatchMessages[0], "Programming Error: Attempt to Draw Non-existent Object");
  EXPECT_TRUE(port_.Log.empty());
  DrawTheObject();  // returns at once as well
  EXPECT_TRUE(port_.Log.empty());
  EXPECT_EQ(gDispatchMessages.size(), 1u);
}

TEST_F(ObjectDispatcher, FractalRefinementsCountAndChoose012) {
  struct Case {
    const char* what;
    double ee;
    std::int32_t bound;
    bool strictlyBelow;
    std::int16_t chooseBefore;
    std::int32_t refinements;
    std::int16_t chooseAfter;
  };
  const Case cases[] = {
      {"Koch, EE 3", 3, 3, false, 0, 3, 0},
      {"Koch, EE 3, variant 1", 3, 3, false, 1, 3, 1},
      {"Sierpinski, EE 3", 3, 3, true, 1, 2, 0},       // i never reaches round(EE)
      {"Hilbert square, EE 10", 10, 6, false, 1, 6, 0},  // at most 6; i = 10 never comes
      {"Dragon, EE 0", 0, 0, false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    EE = c.ee;
    Choose012 = c.chooseBefore;
    std::vector<std::int16_t> seen;
    const std::int32_t made = IterateFractalRefinements(c.bound, c.strictlyBelow, [&] { seen.push_back(Choose012); });
    FractalChooseEpilogue();
    EXPECT_EQ(made, c.refinements) << c.what;
    EXPECT_EQ(static_cast<std::int32_t>(seen.size()), c.refinements) << c.what;
    EXPECT_EQ(Choose012, c.chooseAfter) << c.what;
    // The last step of a run that reaches round(EE) with variant 1 draws its construction.
    if (c.chooseBefore == 1 && c.chooseAfter == 1) {
      EXPECT_EQ(seen.back(), 2) << c.what;
    }
  }
}

TEST_F(ObjectDispatcher, TheSearchRectangleFollowsTheOrigin) {
  Graphic_Scale = 100;
  OldOX = 400;
  OldOY = 300;
  XMin = -2, XMax = 2, YMin = -1, YMax = 1;
  OX = 450;  // the picture moved 50 pixels right and 20 down
  OY = 320;
  ResetSearchRect();
  EXPECT_DOUBLE_EQ(XMin, -2.5);
  EXPECT_DOUBLE_EQ(XMax, 1.5);
  EXPECT_DOUBLE_EQ(YMin, -0.8);
  EXPECT_DOUBLE_EQ(YMax, 1.2);
  EXPECT_EQ(OldOX, 450);
  EXPECT_EQ(OldOY, 320);
  ResetSearchRect();  // no further move: unchanged
  EXPECT_DOUBLE_EQ(XMin, -2.5);
}

TEST_F(ObjectDispatcher, SaveAndRestoreAspectGiveTheCameraBack) {
  FocalLengthMultiplier = 1.0;
  SetViewingParameters();
  NewFocalLength(DefaultFocalLength);
  LookTowardsOriginFrom(10, -10, 10);
  SaveAspect();
  const vector eye = ViewPoint, up = ImagePlaneYDirection, right = ImagePlaneXDirection;
  RevolveViewPointCounterclockwise(40);
  RotateViewPointUp(10);
  EXPECT_NE(ViewPoint, eye);
  RestoreAspect();
  EXPECT_EQ(ViewPoint, eye);
  EXPECT_EQ(ImagePlaneYDirection, up);
  EXPECT_EQ(ImagePlaneXDirection, right);
  EXPECT_EQ(ImagePlaneCenter, Origin);
}

TEST_F(ObjectDispatcher, FastDrawingSwitchesOnlyForSurfaces) {
  TheCategory = PlaneCurveCategory;
  DoingFastRenderedDrawing = false;
  TurnOnFastRenderedDrawing();
  EXPECT_FALSE(DoingFastRenderedDrawing);
  TheCategory = SurfaceCategory;
  TheSurfaceType = TubeType;
  TResolution = 777;
  SavedTResolution = 0;
  TurnOnFastRenderedDrawing();
  EXPECT_TRUE(DoingFastRenderedDrawing);
  EXPECT_EQ(SavedTResolution, 777);
  TurnOffFastRenderedDrawing();
  EXPECT_FALSE(DoingFastRenderedDrawing);
  TheSurfaceType = ParametricType;
}

class ObjectDispatcherAbort : public GuiTest {};

TEST_F(ObjectDispatcherAbort, AnAbortStopsTheRefinementsAndResetsChoose012) {
  gui::TestWindow window(50, 50);
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.window = GDK_WINDOW(g_object_ref(window.Window()));
  event->key.keyval = GDK_Escape;
  event->key.time = GDK_CURRENT_TIME;
  gdk_event_put(event);
  gdk_event_free(event);
  RereadPolledInput();
  EE = 3;
  Choose012 = 1;
  int refinements = 0;
  const std::int32_t made = IterateFractalRefinements(3, false, [&] { ++refinements; });
  FractalChooseEpilogue();
  EXPECT_EQ(made, 0);
  EXPECT_EQ(refinements, 0);
  EXPECT_EQ(Choose012, 0);
  // Take the Escape press out of the queue again.
  while (GdkEvent* e = gdk_event_get()) gdk_event_free(e);
  RereadPolledInput();
}

class ObjectDispatcherProgram : public ProgramTest {};

TEST_F(ObjectDispatcherProgram, OptionHeldPreparesAndClearsButDrawsNothing) {
  xGraphPort* window = XGraphicsWindow;
  ASSERT_NE(window, nullptr);
  // Something on the screen first.
  window->XSetForeColor(RGBColor{0, 0, 0});
  window->XPaintRect(Rect{10, 10, 60, 60});
  gui::PumpEvents();
  ASSERT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 30, 30), gui::kBlack);

  AnObjectExists = true;
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  TheBackground = WhiteBackground;
  WantsAnaglyphStereo = true;
  WantsAnaglyphIntoRoom = true;
  WantsToBeFaceless = true;  // no raising of the window, so no expose repaints it
  SetModifierSourceForTesting(&OptionHeld);
  RereadPolledInput();
  DrawSelectedObject();
  WantsToBeFaceless = false;
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  WantsAnaglyphStereo = false;
  WantsAnaglyphIntoRoom = false;
  AnObjectExists = false;
  // The anaglyph object stands 2.5 units in front of the screen.
  EXPECT_EQ(PreRenderingTranslation, (vector{0, 0, 2.5}));
  EXPECT_FALSE(PreRenderingTranslationIsZero);
  SetPreRenderingTranslation(0, 0, 0);
  const gui::Snapshot shot = gui::Grab(gui::GraphicsWindowDrawable(), 0, 0, 200, 200);
  // Below the menu bar: cleared to the white background, nothing drawn.
  EXPECT_EQ(shot.At(30, 30), gui::kWhite);
  EXPECT_EQ(shot.CountDifferent(gui::kWhite, {0, 30, 200, 200}), 0);  // cleared, nothing drawn
}

}  // namespace

namespace {

class FastRedraw : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    gDispatchMessages.clear();
    SetTellUserSink(RecordDispatchMessage);
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    SetGWorldOnScreenWorld();
  }
};

TEST_F(FastRedraw, OdeAndWaveCategoriesAreToldAndRedrawnInFull) {
  for (std::int16_t category : {ODE3D1stOrderCategory, LatticeModelCategory, WaveCategory}) {
    gDispatchMessages.clear();
    TheCategory = category;
    AnObjectExists = false;  // the full redraw then refuses: its message shows it ran
    VSFastDrawTheObject();
    ASSERT_EQ(gDispatchMessages.size(), 2u) << category;
    EXPECT_EQ(gDispatchMessages[0], "\rButtons not for ODEs,\r use ODE controls");
    EXPECT_EQ(gDispatchMessages[1], "Programming Error: Attempt to Draw Non-existent Object");
  }
}

TEST_F(FastRedraw, TheFeigenbaumPreviewKeepsItsParameters) {
  TheCategory = FractalCategory;
  for (std::int16_t fractal : {kCmdFractalsFeigenbaumTree, kCmdFractalsUserDefinedFeigenbaumIteration}) {
    TheFractal = fractal;
    EE = 3.5, FF = -2.0, DD = 0.25;
    VSFastDrawTheObject();
    EXPECT_EQ(EE, 3.5);
    EXPECT_EQ(FF, -2.0);
    EXPECT_EQ(DD, 0.25);
  }
  EXPECT_TRUE(gDispatchMessages.empty());
  // The fast drawing goes to the update buffer.
  EXPECT_EQ(XGPort, static_cast<xGraphPort*>(UpdateGW));
}

}  // namespace

namespace {

// The surface branch of the fast redraw: each state reaches its drawing and
// no other, the first that applies winning in a fixed order (tube, 1501, a
// held Tab key, then the point cloud, the contours, the painted grid). The
// torus chosen from the menu gives a valid grid that the painted drawings
// show; the plan says which drawing ran where the pixels cannot tell.
class FastSurfaceRedraw : public MenuChoiceTest {
 protected:
  void TearDown() override {
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    SetGWorldOnScreenWorld();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot UpdateBufferPane() {
    return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  }
};

TEST_F(FastSurfaceRedraw, EachStateReachesItsDrawingAndNoOther) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(MySurfaceIsValid);
  const SurfaceType gridType = TheSurfaceType;
  // A corner of the grid is enough to see whether the painter ran.
  UResolution = VResolution = 16;
  using D = FastSurfaceDrawing;
  enum Shows { Painted, LinesOnly, Unchecked };
  struct Case {
    const char* what;
    std::int32_t surface;
    bool tube, tab, cloud, contours, mobius;
    D drawing;
    bool pointCloud, supportBox, mobiusDrawn;
    Shows shows;
  } cases[] = {
      {"tube, also Tab and cloud", 1514, true, true, true, false, false, D::Tube, true, false, false, Unchecked},
      {"1501, also Tab and contours", PlaneAndCone, false, true, false, true, false, D::PlanesConesAndSpheres, false,
       false, false, LinesOnly},
      {"1545 with the grid point cloud", ConstantWidth, false, false, true, true, false, D::GridPointCloud, true, true,
       false, Unchecked},
      {"1545 painted", ConstantWidth, false, false, false, false, false, D::PaintedGrid, false, false, false, Painted},
      {"contours on", 1514, false, false, false, true, false, D::WireframeWithContours, false, false, false, LinesOnly},
      {"903 with the Moebius band", Henneberg, false, false, false, false, true, D::PaintedGrid, false, false, true,
       Painted},
      {"903, band and cloud", Henneberg, false, false, true, false, true, D::GridPointCloud, true, false, true,
       Unchecked},
      {"903, band and contours", Henneberg, false, false, false, true, true, D::WireframeWithContours, false, false,
       false, LinesOnly},
      {"Tab held, contours on", 1514, false, true, false, true, false, D::TabHeld, false, false, false, Painted},
      {"Tab held, cloud", 1514, false, true, true, false, false, D::TabHeld, true, false, false, Unchecked},
      {"plain", 1514, false, false, false, false, false, D::PaintedGrid, false, false, false, Painted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A contour pass recomputes the normals for the surface it is given; the
    // painted cases show the torus grid, so each case starts from its normals.
    TheSurface = 1514;
    TheSurfaceType = gridType;
    CurrentTile = 1;
    GetSurfaceNormalField();
    TheSurface = c.surface;
    TheSurfaceType = c.tube ? TubeType : gridType;
    WantsGridPointCloudRendering = c.cloud;
    WantsContourSegments = c.contours;
    WantsHennebergMobius = c.mobius;
    WantsFastRenderedDrawing = false;
    if (c.tab) {
      ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Tab, 0));
      gdk_display_sync(gdk_display_get_default());
    }
    const FastSurfacePlan plan = PlanFastSurfaceDrawing();
    EXPECT_EQ(plan.Drawing, c.drawing);
    EXPECT_EQ(plan.PointCloud, c.pointCloud);
    EXPECT_EQ(plan.SupportBox, c.supportBox);
    EXPECT_EQ(plan.HennebergMobius, c.mobiusDrawn);
    if (c.tube) TResolution = 5;  // nothing of the tube is computed: the cloud is drawn
    VSFastDrawTheObject();
    EXPECT_EQ(WantsFastRenderedDrawing, c.drawing == D::Tube);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    const gui::Snapshot shot = UpdateBufferPane();
    if (c.shows == Painted) {
      EXPECT_GT(shot.DistinctColours(), 60);
    }
    if (c.shows == LinesOnly) {
      EXPECT_LT(shot.DistinctColours(), 20);
    }
  }
  TheSurfaceType = gridType;
  WantsGridPointCloudRendering = WantsContourSegments = WantsHennebergMobius = false;
}

}  // namespace

namespace {

// The fast redraw of a plane curve on its own: into the update buffer, which
// it clears first, the planar axes when wanted and the curve; the window is
// left alone and the mouse is not asked for anything.
int gPointerReads = 0;
void CountedPointer(Point& where) {
  ++gPointerReads;
  where = Point{5, 5};
}
// A click once the pointer has been read 50 times, so that a wait for one
// would end; the drawing itself reads it a few times at most (digit keys).
std::uint32_t ButtonLater() { return gPointerReads >= 50 ? kMBButtonModifier : 0; }

class FastPlaneCurveRedraw : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetPointerSourceForTesting(nullptr);
      SetModifierSourceForTesting(nullptr);
      RereadPolledInput();
      SetGWorldOnScreenWorld();
    }
    WantsCaustics = false;
    VisibleAxes = false;
    TheBackground = WhiteBackground;
    MenuChoiceTest::TearDown();
  }
};

TEST_F(FastPlaneCurveRedraw, TheCurveIsRedrawnIntoTheClearedUpdateBuffer) {
  struct Case {
    std::int32_t id;
    const char* label;
    bool axes, caustics;
    bool axisSeen;  // the Kepler orbit's pane has no planar axes
  } cases[] = {
      {Ellipse, "Ellipse", false, false, false},
      {Ellipse, "Ellipse", true, false, true},
      {Ellipse, "Ellipse", true, true, true},
      {2540, "Implicit Tacnodal Quartic", true, false, true},
      {KeplerOrbit, "Kepler Orbits", true, false, false},
  };
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.axes ? ", axes" : "") + (c.caustics ? ", caustics" : ""));
    // Samples far outside the pane, as a curve chosen before may leave
    // them: each curve's drawing makes its own.
    if (MyPlaneCurve != nullptr)
      for (std::int32_t k = 1; k <= MaxCurveRes; ++k) (*MyPlaneCurve)[k] = Point2D{0.0, -40.0};
    // The ellipse's reflecting rays and the Kepler animation run until stopped.
    gui::QueueEscape();
    Choose(c.id, c.label);
    gui::DropQueuedInput();
    ASSERT_EQ(ThePlaneCurve, c.id);
    // Scribble into the update buffer and onto the window.
    for (bool buffer : {true, false}) {
      if (buffer)
        SetGWorldUpdateWorld();
      else
        SetGWorldOnScreenWorld();
      XGPort->XSetForeColor(MyRed);
      XGPort->XPaintRect(Rect{10, 10, 60, 60});
    }
    const gui::Snapshot window = WindowPane();
    const gui::Colour background = CornerColour(BufferPane());
    VisibleAxes = c.axes;
    WantsCaustics = c.caustics;
    gPointerReads = 0;
    SetPointerSourceForTesting(&CountedPointer);
    SetModifierSourceForTesting(&ButtonLater);
    RereadPolledInput();
    DoFastPlaneCurveDrawing();
    SetPointerSourceForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
    EXPECT_EQ(XGPort, static_cast<xGraphPort*>(UpdateGW));
    EXPECT_LT(gPointerReads, 10) << "no wait for the mouse";
    const gui::Snapshot buffer = BufferPane();
    EXPECT_EQ(buffer.At(30, 30), background);  // the scribble is cleared
    // The curve is drawn: its samples, or the traced vertices of the
    // implicit curve.
    int drawn = 0, sampled = 0;
    if (ThePlaneCurveType == ImplicitPlaneCurveType) {
      ASSERT_GE(NumVert2D, 20);
      for (std::int32_t k = 2; k < NumVert2D - 1; k += NumVert2D / 10, ++sampled)
        drawn += buffer.At(R(TheCurve2D[k].Place[0]), D(TheCurve2D[k].Place[1])) != background;
    } else {
      // A pixel of the sample's or one beside it: a thin line passes the
      // sample's own pixel or the next.
      for (std::int32_t k = 1; k <= TResolution; k += TResolution / 7, ++sampled) {
        const Point2D& p = (*MyPlaneCurve)[k];
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) near = near || buffer.At(R(p.X) + dx, D(p.Y) + dy) != background;
        drawn += near;
      }
    }
    EXPECT_GE(drawn, sampled - 1) << "of " << sampled;
    // The x axis at the pane's left edge.
    EXPECT_EQ(buffer.At(5, D(0.0)) != background, c.axisSeen);
    EXPECT_EQ(CountDiffering(WindowPane(), window), 0) << "the window is left alone";
    WantsCaustics = false;
  }
}

}  // namespace
