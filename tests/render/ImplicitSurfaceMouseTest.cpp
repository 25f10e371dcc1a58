// The mouse on an implicit surface: the key settings of a step, the sizes of
// the geodesic grids, the steered direction of the closed-geodesic search,
// the principal frame, and the walks through the real Action menu on the
// ray-traced ellipsoid with a scripted pointer and button.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/ImplicitSurfaceMouse.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// ---- Pieces of a step ------------------------------------------------------------

class WalkPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    savedT = TResolution;
    savedDot = DotSize;
    savedTMax = TMax;
    savedStep = StepSize;
    M128 = N128 = 128;
    Stufe = 0;
    Alpha0 = 0.0;
  }
  void TearDown() override {
    TResolution = savedT;
    DotSize = savedDot;
    TMax = savedTMax;
    StepSize = savedStep;
    M128 = N128 = 128;
    Stufe = 0;
    Alpha0 = 0.0;
    SetImplicitEquationTestHook(nullptr);
  }
  std::int32_t savedT = 0, savedDot = 0;
  double savedTMax = 0, savedStep = 0;
};

TEST_F(WalkPieces, ArrowKeysKeepTResolutionWithinItsLimitsAndCountAsAMove) {
  struct Case {
    std::int32_t before;
    bool up, down;
    std::int32_t after;
    int shift;
  };
  const Case cases[] = {
      {3070, true, false, 3072, 10}, {3072, true, false, 3072, 10}, {22, false, true, 20, 10},
      {20, false, true, 20, 10},     {500, true, false, 505, 10},   {500, false, false, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    TResolution = c.before;
    Point mouse{50, 100};
    ImplicitWalkKeys keys;
    keys.Up = c.up;
    keys.Down = c.down;
    ApplyImplicitWalkKeys(0, keys, mouse);
    EXPECT_EQ(TResolution, c.after);
    EXPECT_EQ(mouse.H, 100 + c.shift);
    EXPECT_EQ(mouse.V, 50);
  }
}

TEST_F(WalkPieces, DigitsSetTheDotSizeInEveryModeButTheSteeredOne) {
  for (std::int16_t info : {0, 1, 3, 4, 5, 7, 9, 10, 11, 14, 6}) {
    SCOPED_TRACE(info);
    DotSize = 2;
    Point mouse{0, 0};
    ImplicitWalkKeys keys;
    keys.Digit = 7;
    ApplyImplicitWalkKeys(info, keys, mouse);
    EXPECT_EQ(DotSize, info == 6 ? 2 : 7);
    EXPECT_EQ(mouse.H, info == 6 ? 0 : 10);
  }
}

TEST_F(WalkPieces, ArrowsSwitchTheGridLengthsAndReportTheChange) {
  Point mouse{};
  ImplicitWalkKeys right;
  right.Right = true;
  EXPECT_TRUE(ApplyImplicitWalkKeys(11, right, mouse));
  EXPECT_EQ(M128, 512);
  EXPECT_FALSE(ApplyImplicitWalkKeys(11, right, mouse));  // already long
  ImplicitWalkKeys left;
  left.Left = true;
  EXPECT_TRUE(ApplyImplicitWalkKeys(11, left, mouse));
  EXPECT_EQ(M128, 128);
  TResolution = 100;
  ImplicitWalkKeys up;
  up.Up = true;
  EXPECT_TRUE(ApplyImplicitWalkKeys(11, up, mouse));
  EXPECT_EQ(N128, 512);
  ImplicitWalkKeys down;
  down.Down = true;
  EXPECT_TRUE(ApplyImplicitWalkKeys(11, down, mouse));
  EXPECT_EQ(N128, 128);
  EXPECT_EQ(M128, 128);
}

TEST_F(WalkPieces, GridGeodesicsNeverOutgrowTheRingAndStepLongerAtTheLongSetting) {
  StepSize = 0.01;
  struct Case {
    double tmax;
    std::int32_t steps;
  };
  // n = min(201, 8 round(10 TMax + 0.51) + 1).
  const Case cases[] = {{0.0, 9}, {1.0, 89}, {2.4, 201}, {2.5, 201}, {1e6, 201}};
  for (std::int16_t n128 : {128, 512}) {
    N128 = n128;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.tmax);
      TMax = c.tmax;
      EXPECT_EQ(GridGeodesicSteps(), c.steps);
      EXPECT_LE(GridGeodesicSteps(), 201);
    }
    EXPECT_DOUBLE_EQ(GridGeodesicStepLength(), n128 == 512 ? 0.004 : 0.0025);
  }
  // A geodesic has count + 1 steps; the count stays a 16-bit figure.
  TResolution = 100;
  TMax = 2.0;
  EXPECT_EQ(GeodesicStepCount(), 1206);
  TResolution = 3072;
  TMax = 100.0;
  EXPECT_EQ(GeodesicStepCount(), 32267);
}

TEST_F(WalkPieces, StepSizeOfTheSteeredGeodesicIsBounded) {
  StepSize = 0.09;
  SteerStepSize(false, true);
  EXPECT_DOUBLE_EQ(StepSize, 0.1);
  SteerStepSize(false, true);
  EXPECT_DOUBLE_EQ(StepSize, 0.1);
  StepSize = 0.01;
  SteerStepSize(false, true);
  EXPECT_DOUBLE_EQ(StepSize, 0.0125);
  StepSize = 1.2e-6;
  SteerStepSize(true, false);
  EXPECT_DOUBLE_EQ(StepSize, 1e-6);
  StepSize = 0.01;
  SteerStepSize(true, false);
  EXPECT_DOUBLE_EQ(StepSize, 0.0075);
}

TEST_F(WalkPieces, TheSprayClosesItsLastDirectionOnTheFirst) {
  const vector e1{0.6, 0.8, 0.0}, e2{0.0, 0.0, 1.0};
  const vector d0 = SprayDirection(0, e1, e2), d128 = SprayDirection(128, e1, e2);
  EXPECT_NEAR(Distance3D(d0, d128), 0.0, 1e-12);
  const vector d32 = SprayDirection(32, e1, e2);  // a quarter turn
  EXPECT_NEAR(Distance3D(d32, e2), 0.0, 1e-12);
  EXPECT_NEAR(Norm(SprayDirection(17, e1, e2)), 1.0, 1e-12);
}

TEST_F(WalkPieces, ChangingTheSensitivityKeepsTheSteeredDirection) {
  // Level 0 follows the mouse angle itself.
  EXPECT_DOUBLE_EQ(SteeredAngle(1.0), 1.0);
  double alpha = 1.0;
  for (std::int16_t level : {3, 1, 9, 0, 2}) {
    SCOPED_TRACE(level);
    const double before = SteeredAngle(alpha);
    ChangeStufe(level, alpha);
    EXPECT_EQ(Stufe, level);
    EXPECT_NEAR(SteeredAngle(alpha), level == 0 ? alpha : before, 1e-12);
    alpha += 0.7;  // the mouse moves on between changes
  }
  // At the finest level a full turn of the mouse turns the direction by
  // 2 pi / 16^9.
  ChangeStufe(9, 0.3);
  const double turn = SteeredAngle(0.3 + 2 * PI) - SteeredAngle(0.3);
  EXPECT_NEAR(turn, 2 * PI / std::pow(16.0, 9), 1e-5 * 2 * PI / std::pow(16.0, 9));
}

// The frame turns onto the principal directions of a cylinder of radius 2
// about the z axis; at a point of a sphere (umbilic) it stays as it came.
double Cylinder(double x, double y, double) { return x * x + y * y - 4.0; }
double Sphere(double x, double y, double z) { return x * x + y * y + z * z - 4.0; }

TEST_F(WalkPieces, PrincipalFrameOfACylinderAndOfAnUmbilic) {
  SetImplicitEquationTestHook(&Cylinder);
  const vector P{2.0, 0.0, 0.0}, N{1.0, 0.0, 0.0};
  const double r = std::sqrt(0.5);
  vector e1{0.0, r, r}, e2{0.0, -r, r};  // halfway between the two directions
  double k1 = 0, k2 = 0;
  PrincipalFrameOfImplicitSurface(P, N, e1, e2, k1, k2);
  EXPECT_NEAR(std::fabs(k1) + std::fabs(k2), 0.5, 1e-4);
  EXPECT_NEAR(k1 * k2, 0.0, 1e-6);
  // The curved direction is the y axis, the straight one the z axis.
  const vector curved = std::fabs(k1) > std::fabs(k2) ? e1 : e2;
  const vector straight = std::fabs(k1) > std::fabs(k2) ? e2 : e1;
  EXPECT_NEAR(std::fabs(curved.Y), 1.0, 1e-4);
  EXPECT_NEAR(std::fabs(straight.Z), 1.0, 1e-4);
  EXPECT_NEAR(DotProd(e1, e2), 0.0, 1e-9);

  SetImplicitEquationTestHook(&Sphere);
  vector f1{0.0, r, r}, f2{0.0, -r, r};
  PrincipalFrameOfImplicitSurface(P, N, f1, f2, k1, k2);
  EXPECT_NEAR(k1, k2, 1e-4);
  EXPECT_NEAR(std::fabs(k1), 0.5, 1e-4);
  EXPECT_NEAR(Distance3D(f1, vector{0.0, r, r}), 0.0, 1e-12);
}

// ---- Walks through the real menu ---------------------------------------------------

// The scripted hand: the pointer at A0 until the walk has read it once; then
// the button goes down with the pointer at A; after kDownReads pointer
// readings the button comes up; once the walk has seen it up and kUpReads
// readings passed, the pointer moves to A2; ten times as many readings later
// the button goes down for good.
enum class Phase { Before, Down, Up, Moved, Pressed };
Phase gPhase = Phase::Before;
Point gA0{}, gA{}, gA2{};
int gReadsInPhase = 0, gDownReads = 20, gUpReads = 4;
bool gSeenUp = false;
bool gMoveAfterRelease = false;

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 50000; }
// Sent a few readings after the pointer moved away from the release: one of
// the inputs that end a wait for a point, or nothing.
const gui::PointWaitInput* gInputWhenMoved = nullptr;
void SendTheMovedInput() {
  if (gInputWhenMoved != nullptr) gui::QueuePointWaitInput(gui::GraphicsWindowDrawable(), *gInputWhenMoved);
}

void ScriptedPointer(Point& where) {
  ++gReadsInPhase;
  switch (gPhase) {
    case Phase::Before:
      where = gA0;
      gPhase = Phase::Down;
      gReadsInPhase = 0;
      return;
    case Phase::Down:
      where = gA;
      if (gReadsInPhase >= gDownReads) {
        gPhase = Phase::Up;
        gReadsInPhase = 0;
        gSeenUp = false;
      }
      return;
    case Phase::Up:
      where = gA;
      if (gMoveAfterRelease && gSeenUp && gReadsInPhase >= gUpReads) {
        gPhase = Phase::Moved;
        gReadsInPhase = 0;
      }
      return;
    case Phase::Moved:
      where = gA2;
      if (gReadsInPhase == 2 * gUpReads) SendTheMovedInput();
      // Long enough for several steps: the pauses read the pointer too.
      if (gReadsInPhase >= 10 * gUpReads) gPhase = Phase::Pressed;
      return;
    case Phase::Pressed: where = gA2; return;
  }
}

std::uint32_t ScriptedButton() {
  switch (gPhase) {
    case Phase::Down:
    case Phase::Pressed: return kMBButtonModifier;
    case Phase::Up:
      gSeenUp = true;
      return 0;
    default: return 0;
  }
}

class ImplicitWalk : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    WantsAnaglyphStereo = false;
    Choose(Ellipsoid_Implicit, "Ellipsoid");
    ASSERT_EQ(TheSurface, Ellipsoid_Implicit);
    WantsAnaglyphStereo = false;
    ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
    InitialDataForGeodesicsExist = false;
    DotSize = 1;
    DrawSelectedObject();
    gui::PumpEvents();
    clean = Pane();
    background = clean.At(2, 2);
    box = clean.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    Messages().clear();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetPointerSourceForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    InitialDataForGeodesicsExist = false;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static gui::Snapshot Buffer() {
    return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, GraphicsScreen.Bottom);
  }
  static Point At(int h, int v) { return Point{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)}; }
  void Script(Point a0, Point a, Point a2, bool moveAfterRelease, int downReads = 20) {
    gA0 = a0;
    gA = a;
    gA2 = a2;
    gPhase = Phase::Before;
    gReadsInPhase = 0;
    gDownReads = downReads;
    gSeenUp = false;
    gMoveAfterRelease = moveAfterRelease;
    SetMicrosecondClockForTesting(&FastClock);
    SetPointerSourceForTesting(&ScriptedPointer);
    SetModifierSourceForTesting(&ScriptedButton);
    RereadPolledInput();
  }
  // Pixels that differ from the clean picture: their count and how many lie
  // within radius of (h, v).
  long Changed(const gui::Snapshot& s, int h, int v, int radius, long& near) const {
    long n = 0;
    near = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        if (s.At(x, y) != clean.At(x, y)) {
          ++n;
          if (std::abs(x - h) <= radius && std::abs(y - v) <= radius) ++near;
        }
    return n;
  }
  Point Centre() const { return At((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2); }
  gui::Snapshot clean;
  gui::Colour background = 0;
  gui::PixelBox box;
};

TEST_F(ImplicitWalk, CurvatureCirclesFollowThePointerAndReleaseLeavesTheCleanPicture) {
  const Point c = Centre();
  const Point a = At(c.H + 10, c.V - 8);
  Script(At(c.H - 30, c.V), a, a, false);
  Choose(kCmdActionMovePrincipalCurvatureCircles, "Move Principal Curvature Circles");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(gPhase, Phase::Up);
  const gui::Snapshot after = Pane();
  long near = 0;
  const long changed = Changed(after, a.H, a.V, 3, near);
  // The normal and the two principal segments cross at the pointer.
  EXPECT_GT(near, 6);
  EXPECT_GT(changed, 200);  // the two circles
  // The update buffer keeps the clean picture: an expose shows it again.
  long bufferNear = 0;
  EXPECT_EQ(Changed(Buffer(), a.H, a.V, 3, bufferNear), 0);
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, 0, 0, ScreenWidth, ScreenHeight);
  gui::PumpEvents();
  EXPECT_EQ(Changed(Pane(), a.H, a.V, 3, near), 0);
  EXPECT_EQ(DotSize, 1);
}

TEST_F(ImplicitWalk, OffTheSurfaceOnlyTheDiamondMarksThePointer) {
  const Point corner = At(box.Left - 40 > 10 ? box.Left - 40 : 20, box.Top + 5);
  ASSERT_EQ(clean.At(corner.H, corner.V), background);
  Script(At(corner.H + 5, corner.V), corner, corner, false);
  Choose(kCmdActionMoveNormalCurvatureCrossCap, "Move Normal Curvature Cross-Cap");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  long near = 0;
  const long changed = Changed(Pane(), corner.H, corner.V, 4, near);
  EXPECT_GE(changed, 8);
  EXPECT_EQ(near, changed);
  // The diamond's tips, not its centre.
  const gui::Snapshot s = Pane();
  EXPECT_NE(s.At(corner.H, corner.V + 4), background);
  EXPECT_NE(s.At(corner.H, corner.V - 4), background);
  EXPECT_NE(s.At(corner.H - 4, corner.V), background);
  EXPECT_EQ(s.At(corner.H, corner.V), background);
}

TEST_F(ImplicitWalk, AddLastGeodesicRedrawsTheGeodesicOfTheLastWalk) {
  const Point c = Centre();
  const Point pick = At(c.H - 15, c.V + 10);
  const Point towards = At(c.H + 60, c.V - 20);
  Script(At(c.H + 30, c.V + 30), pick, towards, true, 3);
  Choose(kCmdActionChooseInitialDataForGeodesics, "Initial Data for Geodesic Curvature = ii");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(gPhase, Phase::Pressed);
  EXPECT_TRUE(InitialDataForGeodesicsExist);
  ASSERT_GT(Norm(MouseChosenTangent), 0.0);
  // The start point lies on the ellipsoid; the direction is tangent there.
  EXPECT_NEAR(ImplicitEquation(MouseChosenPoint.X, MouseChosenPoint.Y, MouseChosenPoint.Z), 0.0, 1e-3);
  const vector g = ImplicitEquationGradient3D(MouseChosenPoint);
  EXPECT_NEAR(DotProd(g, MouseChosenTangent) / Norm(g), 0.0, 1e-6);
  const gui::Snapshot walked = Pane();
  long near = 0;
  const long geodesic = Changed(walked, pick.H, pick.V, 3, near);
  EXPECT_GT(geodesic, 30);
  EXPECT_GT(near, 0);  // it starts at the picked point

  SetModifierSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  CopyFirstOffscreenWorldToScreen();
  gui::PumpEvents();
  ASSERT_EQ(Changed(Pane(), 0, 0, 0, near), 0);
  Choose(kCmdActionAddLastGeodesic, "Add Last Geodesic");
  // The same geodesic; only the cross the walk put at its start is missing.
  const Point2D start = ImagePlaneCoordOf(MouseChosenPoint);
  const int ch = R(start.X), cv = D(start.Y);
  const gui::Snapshot redrawn = Pane();
  long differing = 0, besideTheCross = 0;
  for (int y = 0; y < redrawn.Height(); ++y)
    for (int x = 0; x < redrawn.Width(); ++x)
      if (redrawn.At(x, y) != walked.At(x, y)) {
        ++differing;
        besideTheCross += std::abs(x - ch) > 5 || std::abs(y - cv) > 5;
      }
  EXPECT_EQ(besideTheCross, 0);
  EXPECT_LE(differing, 18);

  // Clearing the decoration forgets the geodesic and shows the clean picture.
  Choose(kCmdActionClearSurfaceDecoration, "Clear Surface Decoration");
  EXPECT_FALSE(InitialDataForGeodesicsExist);
  EXPECT_EQ(Norm(MouseChosenTangent), 0.0);
  EXPECT_EQ(Changed(Pane(), 0, 0, 0, near), 0);
}

// The direction of the geodesics follows the pointer until a click: Escape,
// Delete or Control-period ends that wait instead, with the picture and the
// choice as they were; a click shorter than a poll is taken. Should the
// wait miss them, the script presses the button after a while, and the row
// fails on that.
TEST_F(ImplicitWalk, TheWalkUntilAClickEndsOnAStopKeyOrTakesAClickOfAnyLength) {
  const Point c = Centre();
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    CopyFirstOffscreenWorldToScreen();
    CopyScreenToSecondOffscreenWorld();
    InitialDataForGeodesicsExist = false;
    MouseChosenTangent = Origin;
    Messages().clear();
    const gui::MenuBarPresses bar(gui::GraphicsWindowDrawable());
    gInputWhenMoved = &row;
    Script(At(c.H + 30, c.V + 30), At(c.H - 15, c.V + 10), At(c.H + 60, c.V - 20), true, 3);
    Choose(kCmdActionChooseInitialDataForGeodesics, "Initial Data for Geodesic Curvature = ii");
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    gInputWhenMoved = nullptr;
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(gPhase, Phase::Moved) << "the walk ended before the script's press";
    long near = 0;
    if (gui::PointWaitInputStops(row)) {
      EXPECT_FALSE(InitialDataForGeodesicsExist);
      EXPECT_EQ(Norm(MouseChosenTangent), 0.0) << "no direction chosen";
      EXPECT_EQ(Changed(Pane(), 0, 0, 0, near), 0) << "the picture as it was";
      EXPECT_EQ(Changed(Buffer(), 0, 0, 0, near), 0) << "the update buffer as it was";
      if (row.onMenuBar) { EXPECT_EQ(bar.Count(), 1) << "the click stays queued for the menu bar, which gets it"; }
    } else {
      EXPECT_TRUE(InitialDataForGeodesicsExist);
      EXPECT_GT(Norm(MouseChosenTangent), 0.0);
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

// The wait for the press that starts a walk ("Press Mouse and Move Mouse")
// ends the same way, before the button goes down: on a stop key, Delete or a
// click on the menu bar with the picture as it was, and on a quick click in
// the pane, whose press it takes. Should the wait miss them, the button goes
// down after many polls (and up again), and the row fails on that.
int gButtonReads = 0;
constexpr int kPressAfterReads = 200;
std::uint32_t ButtonAfterManyReads() {
  ++gButtonReads;
  return gButtonReads > kPressAfterReads && gButtonReads <= kPressAfterReads + 50 ? kMBButtonModifier : 0;
}
Point gStill{};
void StillPointer(Point& where) { where = gStill; }

TEST_F(ImplicitWalk, TheWaitForThePressOfAWalkEndsOnAStopOrTakesAQuickClick) {
  gStill = Centre();
  SetMicrosecondClockForTesting(&FastClock);
  SetPointerSourceForTesting(&StillPointer);
  SetModifierSourceForTesting(&ButtonAfterManyReads);
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    CopyFirstOffscreenWorldToScreen();
    InitialDataForGeodesicsExist = false;
    const gui::MenuBarPresses bar(gui::GraphicsWindowDrawable());
    ASSERT_TRUE(gui::QueuePointWaitInput(gui::GraphicsWindowDrawable(), row));
    gButtonReads = 0;
    RereadPolledInput();
    Choose(kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse");
    EXPECT_LE(gButtonReads, kPressAfterReads) << "the wait ended only on the script's press";
    long near = 0;
    if (gui::PointWaitInputStops(row)) {
      EXPECT_EQ(Changed(Pane(), 0, 0, 0, near), 0) << "the picture as it was";
      if (row.onMenuBar) { EXPECT_EQ(bar.Count(), 1) << "the click stays queued for the menu bar, which gets it"; }
    } else {
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

TEST_F(ImplicitWalk, WithoutAPictureTheWalkOnlyForgetsTheGeodesicAndAStrayModeIsReported) {
  InitialDataForGeodesicsExist = true;
  DotSize = 5;
  SavedDotSize = 2;
  ImplicitSurfaceRenderStyle = 0;
  MySurfaceIsValid = false;
  vector point{}, tangent{};
  WalkTheImplicitSurface(0, point, tangent);
  EXPECT_FALSE(InitialDataForGeodesicsExist);
  EXPECT_EQ(DotSize, 2);
  EXPECT_TRUE(Messages().empty());

  ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
  DotSize = 3;
  Script(At(10, 10), At(10, 10), At(10, 10), false);
  for (std::int16_t info : {2, 4, 7, -1, 15}) {
    Messages().clear();
    WalkTheImplicitSurface(info, point, tangent);
    ASSERT_EQ(Messages().size(), 1u) << info;
    EXPECT_EQ(Messages().front(), "Programming error");
    EXPECT_EQ(DotSize, 3);
  }
}

}  // namespace

namespace {

TEST_F(ImplicitWalk, GridsOfGeodesicsAndCurvatureLinesSpreadAroundThePointer) {
  struct Case {
    std::int32_t cmd;
    const char* label;
  };
  const Case cases[] = {
      {kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse"},
      {kCmdActionMoveGeodesicPolarGrid, "Move Geodesic Polar Grid"},
      {kCmdActionMovePrincipalCurvatureGrid, "Move Principal Curvature Grid"},
  };
  const Point c = Centre();
  const Point a = At(c.H + 5, c.V + 5);
  long spray = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CopyFirstOffscreenWorldToScreen();
    Script(At(c.H - 20, c.V - 20), a, a, false, 6);
    Choose(k.cmd, k.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(M128, 128);
    EXPECT_EQ(N128, 128);
    long near = 0;
    const long changed = Changed(Pane(), a.H, a.V, 40, near);
    EXPECT_GT(near, 100);
    if (k.cmd == kCmdActionMoveGeodesicSprayWithMouse) spray = changed;
    // The polar grid is the spray with its geodesic circles.
    if (k.cmd == kCmdActionMoveGeodesicPolarGrid) { EXPECT_GT(changed, spray); }
  }
}

TEST_F(ImplicitWalk, ClosedGeodesicSearchStartsAtTheSymmetryPointAndFollowsTheMousePath) {
  // The pointer far from the origin, so that the search goes on to steering.
  const Point far = At(OX + 150, OY - 60);
  Script(far, far, At(OX - 150, OY - 60), true, 3);
  Choose(kCmdActionSearchForClosedGeodesics, "Search for Closed Geodesics");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(InitialDataForGeodesicsExist);
  // The symmetry point is where the ellipsoid meets the positive z axis.
  EXPECT_NEAR(MouseChosenPoint.X, 0.0, 1e-9);
  EXPECT_NEAR(MouseChosenPoint.Y, 0.0, 1e-9);
  EXPECT_GT(MouseChosenPoint.Z, 0.0);
  EXPECT_NEAR(ImplicitEquation(MouseChosenPoint.X, MouseChosenPoint.Y, MouseChosenPoint.Z), 0.0, 1e-2);
  // Steered in the plane of the x and y axes, at the mouse's angle about the
  // origin (level 0 follows the mouse exactly).
  EXPECT_NEAR(MouseChosenTangent.Z, 0.0, 1e-12);
  const double angle = std::atan2(MouseChosenTangent.Y, MouseChosenTangent.X);
  EXPECT_NEAR(angle, std::atan2(60.0, -150.0), 1e-9);
  // The mouse path's grey squares line the pane.
  const gui::Snapshot s = Pane();
  EXPECT_NE(s.At(20, 10), clean.At(20, 10));
  EXPECT_NE(s.At(5, 20), clean.At(5, 20));
}

}  // namespace

namespace {

TEST_F(ImplicitWalk, ParallelGridRunsFromThePickedPointTowardsTheMouse) {
  const Point c = Centre();
  const Point pick = At(c.H, c.V);
  const Point towards = At(c.H + 40, c.V);
  Script(At(c.H - 30, c.V + 30), pick, towards, true, 3);
  Choose(kCmdActionRotateGeodesicParallelGrid, "Rotate Geodesic Parallel Grid");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(gPhase, Phase::Pressed);
  // The grid's base direction is the way to the mouse: to the right on the
  // screen, tangent to the surface at the picked point.
  ASSERT_GT(Norm(MouseChosenTangent), 0.0);
  EXPECT_NEAR(Norm(MouseChosenTangent), 1.0, 1e-9);
  EXPECT_GT(DotProd(MouseChosenTangent, ImagePlaneXDirection), 0.5);
  const vector g = ImplicitEquationGradient3D(MouseChosenPoint);
  EXPECT_NEAR(DotProd(g, MouseChosenTangent) / Norm(g), 0.0, 1e-6);
  long near = 0;
  EXPECT_GT(Changed(Pane(), pick.H, pick.V, 30, near), 200);
  EXPECT_GT(near, 50);
}

}  // namespace

namespace {

TEST_F(ImplicitWalk, AStepDrawsOnlyAfterAMoveOrAKeyThatChangedASetting) {
  const Point c = Centre();
  gStill = c;
  SetPointerSourceForTesting(&StillPointer);
  RereadPolledInput();
  vector point{}, tangent{};
  CopyScreenToUpdateBits();
  // The pointer where the last step left it: nothing is drawn.
  Point last = c;
  MouseToSurface(0, last, point, tangent);
  long near = 0;
  EXPECT_EQ(Changed(Pane(), 0, 0, 0, near), 0);
  // Moved: the circles are drawn.
  last = At(c.H - 10, c.V);
  MouseToSurface(0, last, point, tangent);
  EXPECT_GT(Changed(Pane(), c.H, c.V, 3, near), 100);
  EXPECT_EQ(last, c);
  // Not moved again, but the Up arrow counts as a move and lengthens curves.
  CopyUpdateBitsToScreen();
  const std::int32_t resolution = TResolution;
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Up, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  MouseToSurface(0, last, point, tangent);
  EXPECT_EQ(TResolution, std::min(3072, resolution + 5));
  EXPECT_GT(Changed(Pane(), c.H, c.V, 3, near), 100);
  TResolution = resolution;
}

}  // namespace
