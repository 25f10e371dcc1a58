// The cone and the plane of the conic sections: records and clamps, the conic
// type, the dot clouds and their store, the switches between the two views of
// surface 1501, the Dandelin view's saved state, and the pictures that the
// real menu items put in the pane.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "planecurves/ConeAndPlane.h"
#include "planecurves/DandelinSpheres.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/StopKeys.h"
#include "toolbox/ColorModel.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

using namespace coneplane;

namespace {

// Button 1 held: the abort poll of an animation sees a click.
std::uint32_t ButtonDown() { return kMBButtonModifier; }
void CentrePointer(Point& where) {
  where.H = static_cast<std::int16_t>(ScreenWidth / 2);
  where.V = static_cast<std::int16_t>(ScreenHeight / 2);
}

// The Dandelin view's frames as its animation draws them: after the fifth a
// click (button 1 held) or a stop key's press (gStopKey) arrives, read by the
// next poll.
constexpr int kFramesBeforeInput = 5;
int gFrames = 0;
std::int32_t gLastDegrees = 0;
bool gEscapeSent = false;
gui::StopKey gStopKey = gui::kStopKeys[0];
void CountFrame(std::int32_t degrees) {
  ++gFrames;
  gLastDegrees = degrees;
  if (gFrames == kFramesBeforeInput) RereadPolledInput();
}
std::uint32_t ClickAfterFrames() { return gFrames >= kFramesBeforeInput ? kMBButtonModifier : 0; }
std::uint32_t NothingHeld() { return 0; }
void EscapeAfterFrames(std::int32_t degrees) {
  if (gFrames + 1 == kFramesBeforeInput) {
    gEscapeSent = SendKeyPressForTesting(gui::GraphicsWindowDrawable(), gStopKey.keyval, gStopKey.state);
    gdk_display_sync(gdk_display_get_default());
  }
  CountFrame(degrees);
}

class ConeAndPlane : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(PlaneAndCone, "Planes, Cones, and Spheres!");
    Messages().clear();
    SetPointerSourceForTesting(&CentrePointer);
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetPointerSourceForTesting(nullptr);
      SetDandelinFrameObserverForTesting(nullptr);
      AnimationInProgress = false;
      WantsCrossEyedStereo = false;
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    MenuChoiceTest::TearDown();
  }
  // The Dandelin view ended by a click before its second frame.
  static void DandelinEndedByClick() {
    SetModifierSourceForTesting(&ButtonDown);
    RereadPolledInput();
    SwitchToDandelinView();
    SetModifierSourceForTesting(nullptr);
    RereadPolledInput();
  }
  static void QueueEscape() {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  static std::vector<vector> StoredS3() {
    std::vector<vector> pts;
    for (std::int32_t i = 1; i <= NumberOfPointsInStoredSurface3; ++i) pts.push_back((*StoredSurface3)[i]);
    return pts;
  }
};

// ------------------------------------------------------------------ records

TEST_F(ConeAndPlane, ParametersAreClampedAndWrittenBack) {
  struct Case {
    double aa, bb;
    bool dandelin;
    double aaAfter, bbAfter;
  };
  const Case cases[] = {
      {30, 0.5, false, 30, 1}, {30, 120, false, 30, 90}, {95, 45, false, 89, 45},
      {50, 45, false, 50, 45}, {50, 45, true, 35, 45},   {0.01, 45, true, 0.1, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "AA " << c.aa << " BB " << c.bb << " dandelin " << c.dandelin);
    AA = c.aa;
    BB = c.bb;
    CreateMyPlane(c.dandelin);
    CreateMyCone();
    EXPECT_DOUBLE_EQ(AA, c.aaAfter);
    EXPECT_DOUBLE_EQ(BB, c.bbAfter);
  }
}

TEST_F(ConeAndPlane, NarrowConesMoveTheirVertexBackToTouchTheSameSphere) {
  UMin = -2;
  UMax = 2;
  DD = 1;
  BB = 45;
  AA = 35;
  CreateMyPlane(true);
  CreateMyCone();
  EXPECT_EQ(MyCone.Vertex.X, 0.0);
  AA = 20;
  CreateMyPlane(true);
  CreateMyCone();
  EXPECT_NEAR(MyCone.Vertex.X, 1 - std::sin(35 * kDegree) / std::sin(20 * kDegree), 1e-12);
  EXPECT_NEAR(MyCone.Vertex.X, -0.677, 0.001);
  EXPECT_DOUBLE_EQ(UMaxLocal, UMax - MyCone.Vertex.X);
  // The cone's points have level 0, the axis beyond the vertex lies inside.
  for (double h : {-1.5, 0.3, 2.0})
    for (double t : {0.0, 1.0, 4.0}) EXPECT_NEAR(ConeLevelFunction(C_PointWithCoordinates(h, t)), 0.0, 1e-12);
  EXPECT_GT(ConeLevelFunction(vector{1, 0, 0}), 0.0);
  EXPECT_LT(ConeLevelFunction(vector{MyCone.Vertex.X, 1, 0}), 0.0);
  // Built for the projected view, the plane's centre has height 0 and the
  // plane heights are the x coordinates.
  EXPECT_NEAR(PointWithCoordinates(0, 0).X, 0.0, 1e-12);
  EXPECT_NEAR(PointWithCoordinates(0.7, 1.3).X, 0.7, 1e-12);
  EXPECT_NEAR(DotProd(PointWithCoordinates(0.7, 1.3), MyPlane.PlaneNormal), DD, 1e-12);
  // The central projection from the vertex lands in the plane.
  const vector p = Point3DScaledFromVertexToLieInMyPlane(MyCone.Vertex, C_PointWithCoordinates(1.0, 2.0));
  EXPECT_NEAR(DotProd(p, MyPlane.PlaneNormal), DD, 1e-12);
  EXPECT_NEAR(ConeLevelFunction(p), 0.0, 1e-9);
}

TEST_F(ConeAndPlane, AParallelPlaneHasScaleOneAndTheRectangleOfItsHeight) {
  CC = 1.4;
  BB = 90;
  DD = 1;
  CreateMyPlane(false);
  EXPECT_NEAR(MyPlane.ScaleFactor, 1.0, 1e-12);
  EXPECT_NEAR(MyPlane.HBound, 25 * CC / 7, 1e-12);
  EXPECT_NEAR(Distance3D(MyPlane.Corner1, MyPlane.Corner4), 5.0, 1e-12);
  EXPECT_NEAR(MyPlane.Corner1.X - MyPlane.Corner2.X, 2 * MyPlane.HBound, 1e-12);
}

TEST_F(ConeAndPlane, TheColourRampStartsBlueAndWrapsToRedHalfWay) {
  UMin = -2;
  UMax = 2;
  HSLColor hsl;
  XRGBToHSL(TheRGBColorForHeight(UMin), hsl);
  EXPECT_NEAR(hsl.Hue / 65536.0, 0.65, 0.003);
  const RGBColor red = TheRGBColorForHeight(0.5 * (UMin + UMax));
  EXPECT_GT(red.Red, 50000);
  EXPECT_LT(red.Green, 1000);
  EXPECT_LT(red.Blue, 1000);
}

// -------------------------------------------------------------------- conic

TEST_F(ConeAndPlane, ThePlaneTiltDecidesTheConic) {
  struct Case {
    double bb;
    std::int16_t type;
  };
  for (const Case& c : {Case{50, 0}, Case{60, 1}, Case{70, 2}, Case{59.5, 1}, Case{20, 0}, Case{89, 2}}) {
    SCOPED_TRACE(c.bb);
    AA = 30;
    BB = c.bb;
    DD = 1;
    CreateMyPlane(true);
    CreateMyCone();
    InitializeConic();
    EXPECT_EQ(TheConicType, c.type);
    // The ends of the branches lie on the cone and in the plane.
    for (double x : {XLowerLimit, XUpperLimit}) {
      if (TheConicType != 2 && x == 4.0) continue;
      const vector p = ConicSolutionPlus(x);
      EXPECT_NEAR(std::fabs(p.Y), 0.0, 0.01);
      EXPECT_NEAR(Alpha * p.X + Beta * p.Z, DD, 1e-9);
    }
    if (TheConicType == 2) { EXPECT_LT(XLowerLimit, 0.0); }  // the other nappe
  }
  // An ellipse reaching above height 4 is cut there.
  AA = 30;
  BB = 58;
  DD = 1;
  CreateMyPlane(true);
  CreateMyCone();
  InitializeConic();
  EXPECT_EQ(TheConicType, 0);
  EXPECT_EQ(XUpperLimit, 4.0);
}

TEST_F(ConeAndPlane, TheStartOfTheColouredLinesFollowsTypedDistances) {
  struct Case {
    double dd;
    std::int16_t k;
  };
  for (const Case& c : {Case{0.75, 1}, Case{1.2, 1}, Case{1.3, 3}, Case{1.4, 3}, Case{1.5, 5}, Case{1.6, 7},
                        Case{1.8, 9}, Case{1.9, 9}, Case{2.0, 0}, Case{3.0, 0}}) {
    SCOPED_TRACE(c.dd);
    EXPECT_EQ(DirectrixAndFocusStep(c.dd), c.k);
  }
}

// ----------------------------------------------------------------- dot clouds

TEST_F(ConeAndPlane, RebuildsWithTheSameParametersStoreTheSameDots) {
  AA = 30;
  BB = 45;
  CC = 1;
  DD = 1;
  MySurfaceIsValid = false;
  DrawMyPlaneAndCone();
  const std::vector<vector> first = StoredS3();
  ASSERT_GT(first.size(), 4000u);
  MySurfaceIsValid = false;
  DrawMyPlaneAndCone();
  const std::vector<vector> second = StoredS3();
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].X, second[i].X) << i;
    ASSERT_EQ(first[i].Y, second[i].Y) << i;
    ASSERT_EQ(first[i].Z, second[i].Z) << i;
  }
  // With valid dots only the corners are drawn: the store stays as it is.
  MySurfaceIsValid = true;
  NumberOfPointsInStoredSurface3 = 17;
  DrawRandomPlane(-1, 2, 4000, NumberOfPointsInStoredSurface3);
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 17);
}

TEST_F(ConeAndPlane, TheFilledConicStoresOnlyPointsInsideTheCone) {
  AA = 30;
  BB = 45;
  CC = 1;
  DD = 1;
  MySurfaceIsValid = false;
  CreateMyPlane(false);
  CreateMyCone();
  std::int32_t n = 0;
  DrawRandomPlane(-1, 2, 4000, n);
  EXPECT_EQ(n, 4000);
  MakeIntersection(-1, 2, 3000, n);
  ASSERT_GT(n, 4000);
  for (std::int32_t i = 4001; i <= n; ++i) ASSERT_GT(ConeLevelFunction((*StoredSurface3)[i]), 0.0) << i;
  // A plane parallel to the axis far from it: the rectangle misses the cone.
  AA = 40;
  BB = 90;
  DD = 8;
  CC = 0.2;
  CreateMyPlane(false);
  CreateMyCone();
  std::int32_t m = 123;
  MakeIntersection(-1, 2, 3000, m);
  EXPECT_EQ(m, 123);
}

TEST_F(ConeAndPlane, ACircleAtTheVertexGetsSixPointsThere) {
  AA = 40;
  BB = 45;
  DD = 1;
  CreateMyPlane(false);
  CreateMyCone();
  MySurfaceIsValid = false;
  std::int32_t n = 0;
  // Circles at -1, 0 and 1.
  StoreHeightCirclesInSurf3(true, -1, 1, 3, 12, n);
  const std::int32_t res = static_cast<std::int32_t>(std::lround(std::sqrt(36.0) + 5));
  const std::int32_t outer = static_cast<std::int32_t>(std::lround(res * 0.5 + 6));
  ASSERT_EQ(n, 2 * outer + 6);
  for (std::int32_t i = outer + 1; i <= outer + 6; ++i) EXPECT_LT(Norm((*StoredSurface3)[i]), 1e-12) << i;
}

TEST_F(ConeAndPlane, HighResolutionsNeverStorePastTheArray) {
  AA = 30;
  BB = 45;
  CC = 12;  // more than 32767 rounds for the filled conic
  DD = 1;
  UResolution = 40;
  TResolution = 75;
  for (bool crossEyed : {false, true}) {
    SCOPED_TRACE(crossEyed);
    WantsCrossEyedStereo = crossEyed;
    MySurfaceIsValid = false;
    DrawMyPlaneAndCone();
    EXPECT_LE(NumberOfPointsInStoredSurface3, MaxNumberOfPointsInStoredSurfaceArray);
    EXPECT_GT(NumberOfPointsInStoredSurface3, 40000);
  }
}

// ---------------------------------------------------------------- switches

TEST_F(ConeAndPlane, TheSwitchesSetTheirParametersAndMorphEnds) {
  AnimationInProgress = true;  // only the first frame of the Dandelin view
  AA = 50;
  BB = 60;
  SwitchToDandelinView();
  EXPECT_TRUE(WantsDandelin);
  EXPECT_DOUBLE_EQ(AA, 35);
  EXPECT_DOUBLE_EQ(BB, 45);
  EXPECT_DOUBLE_EQ(BB0, 45);
  EXPECT_DOUBLE_EQ(BB1, 45);
  EXPECT_DOUBLE_EQ(AA0, 35);
  EXPECT_DOUBLE_EQ(AA1, 0.1);
  EXPECT_TRUE(MySurfaceIsValid);
  AA = 70;
  SwitchToIntersectionView();
  EXPECT_FALSE(WantsDandelin);
  EXPECT_DOUBLE_EQ(AA, 55);
  EXPECT_DOUBLE_EQ(AA0, 55);
  EXPECT_DOUBLE_EQ(AA1, 55);
  EXPECT_DOUBLE_EQ(BB0, 10);
  EXPECT_DOUBLE_EQ(BB1, 90);
  // A tiny tilt is raised to 0.1 on the way to the Dandelin view.
  BB = 0.01;
  SwitchToDandelinView();
  EXPECT_DOUBLE_EQ(BB0, 0.1);
}

TEST_F(ConeAndPlane, TheDandelinViewLeavesTheStateAsItFoundIt) {
  AnimationInProgress = true;
  struct Case {
    double aa, bb;
  };
  // AA 50 is clamped and AA 20 rescales the view inside; both are undone.
  for (const Case& c : {Case{30, 45}, Case{50, 45}, Case{20, 30}, Case{5, 40}}) {
    SCOPED_TRACE(c.aa);
    AA = c.aa;
    BB = c.bb;
    DD = 0.8;
    UMin = -1.5;
    UMax = 2.5;
    OX = 123;
    OY = 77;
    SetScaling(1.0);
    const double scale = CurrentScaleFactor;
    MySurfaceIsValid = false;
    DrawDandelinSpheres();
    EXPECT_EQ(AA, c.aa);
    EXPECT_EQ(BB, c.bb);
    EXPECT_EQ(DD, 0.8);
    EXPECT_EQ(UMin, -1.5);
    EXPECT_EQ(UMax, 2.5);
    EXPECT_EQ(OX, 123);
    EXPECT_EQ(OY, 77);
    EXPECT_EQ(CurrentScaleFactor, scale);
    EXPECT_TRUE(MySurfaceIsValid);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // Both spheres stored, the dotted cone between the vertex and beyond F2.
    EXPECT_GT(NumberOfPointsInStoredSurface2, 0);
    EXPECT_GE(XMinHeight, MyCone.Vertex.X);
    if (c.aa < 10) { EXPECT_LE(XMinHeight, 0.0); }
    EXPECT_GT(XMaxHeight, XMinHeight);
  }
}

TEST_F(ConeAndPlane, APlaneCuttingBothNappesIsToldAndStillEndsOnEscape) {
  AA = 30;
  BB = 75;  // BB + AA above 90
  QueueEscape();
  DrawDandelinSpheres();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "Unexpected else 2");
  EXPECT_EQ(AA, 30);
  EXPECT_EQ(BB, 75);
}

// ------------------------------------------------------------------ pictures

// A click after some frames brings P back to its start; a stop key (Escape,
// Control-period or another) leaves it where the animation stopped, in the
// frame after which the key came.
TEST_F(ConeAndPlane, AClickEndsWithPAtTheStartAndAStopKeyWhereItStopped) {
  DandelinEndedByClick();
  const gui::Snapshot start = PaneBelowMenuStrip();
  gFrames = 0;
  SetDandelinFrameObserverForTesting(&CountFrame);
  SetModifierSourceForTesting(&ClickAfterFrames);
  RereadPolledInput();
  DrawDandelinSpheres();
  EXPECT_EQ(gFrames, kFramesBeforeInput);
  EXPECT_EQ(CountDiffering(start, PaneBelowMenuStrip()), 0);
  SetModifierSourceForTesting(&NothingHeld);
  std::optional<gui::Snapshot> byEscape;
  for (const gui::StopKey& key : gui::kStopKeys) {
    SCOPED_TRACE(key.what);
    gStopKey = key;
    gFrames = 0;
    gEscapeSent = false;
    SetDandelinFrameObserverForTesting(&EscapeAfterFrames);
    RereadPolledInput();
    DrawDandelinSpheres();
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    EXPECT_TRUE(gEscapeSent);
    EXPECT_EQ(gFrames, kFramesBeforeInput);
    EXPECT_EQ(gLastDegrees, 190 + kFramesBeforeInput - 1);
    const gui::Snapshot stopped = PaneBelowMenuStrip();
    EXPECT_GT(CountDiffering(start, stopped), 20) << "P taken back to its start";
    if (byEscape)
      EXPECT_EQ(CountDiffering(*byEscape, stopped), 0) << "another picture than Escape's";
    else
      byEscape = stopped;
    EXPECT_EQ(AA, 30);
  }
  gStopKey = gui::kStopKeys[0];
}

TEST_F(ConeAndPlane, TheMenuItemDrawsTheIntersectionAndTheSwitchesChangeThePicture) {
  const gui::Snapshot first = PaneBelowMenuStrip();
  const gui::Colour background = first.At(2, 2);
  const gui::PixelBox box = first.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 4);
  EXPECT_GT(box.Height(), first.Height() / 4);
  // Thousands of dots and the lines: a good share of ink, but no painted area.
  const long ink = first.CountDifferent(background, box);
  EXPECT_GT(ink, 3000);
  EXPECT_LT(ink, long(box.Width()) * box.Height() * 3 / 4);

  DandelinEndedByClick();
  const gui::Snapshot dandelin = PaneBelowMenuStrip();
  EXPECT_GT(CountDiffering(first, dandelin), 2000);
  EXPECT_FALSE(dandelin.BoundsOfDifferent(background).Empty());
  DandelinEndedByClick();
  EXPECT_EQ(CountDiffering(dandelin, PaneBelowMenuStrip()), 0);

  SwitchToIntersectionView();
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
}

class ConicSectionMenu : public MenuChoiceTest {};

TEST_F(ConicSectionMenu, TheProjectedViewShowsColouredIsoclinesAndCircles) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  Choose(ConicSection, "Conic Section");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  constexpr int kStrip = 32;
  const gui::Snapshot pane = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip,
                                       ScreenWidth, ScreenHeight - kStrip);
  const gui::Colour background = pane.At(2, 2);
  const gui::PixelBox box = pane.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), pane.Width() / 4);
  // The colour ramp: many hues.
  EXPECT_GT(pane.DistinctColours(box), 8);
  // Red, green and blue parts of the ramp are all there.
  bool reddish = false, bluish = false, greenish = false;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) {
      const gui::Colour c = pane.At(x, y);
      const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
      reddish |= r > 150 && g < 60 && b < 60;
      greenish |= g > 150 && r < 60 && b < 60;
      bluish |= b > 150 && r < 90 && g < 60;
    }
  EXPECT_TRUE(reddish);
  EXPECT_TRUE(greenish);
  EXPECT_TRUE(bluish);
}

}  // namespace
