// Pixel conversion, the 2-D pen and its 32000-pixel pull-in (recorded through
// a recording port), central and parallel projection, the clip plane tests and
// the pre-rendering translation.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "RecordingPortFixture.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"

namespace {

using ::testing::ElementsAre;

class PenTest : public RecordingPortTest {};

TEST_F(PenTest, ImagePlanePointsLandOnTheirPixels) {
  struct Case {
    double x, y;
    std::string move;
  };
  const Case cases[] = {
      {1, 1, "MoveTo 500 200"},
      {0, 0, "MoveTo 400 300"},
      {-2.5, 0.5, "MoveTo 150 250"},
      {0.004, -0.006, "MoveTo 400 301"},  // 400.4 and 300.6 round to nearest
      {0.005, 0.005, "MoveTo 400 300"},   // halves go to even
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    MoveToXY(c.x, c.y);
    EXPECT_THAT(port_.Log, ElementsAre(c.move)) << c.x << ", " << c.y;
  }
  EXPECT_DOUBLE_EQ(RInv(500), 1.0);
  EXPECT_DOUBLE_EQ(DInv(200), 1.0);
  const Point2D p = Point2Point2D(Point{200, 500});
  EXPECT_DOUBLE_EQ(p.X, 1.0);
  EXPECT_DOUBLE_EQ(p.Y, 1.0);
}

// The pixel conversion rounds as MyRound16 does: ties to even on both sides
// of the origin, the doubles next to each tie, and the clamp at the ends.
TEST_F(PenTest, PixelConversionRoundsAsMyRound16) {
  OX = 0;
  OY = 0;
  Graphic_Scale = 1;
  const double inf = std::numeric_limits<double>::infinity();
  for (const double x : {-0.5, -1.5, -2.5, 2.5, 3.5, -32267.5, 32266.5, 0.49999999999999994, -0.0, 40000.0, -40000.0,
                         std::nan(""), inf, -inf}) {
    EXPECT_EQ(R(x), MyRound16(x)) << x;
    EXPECT_EQ(D(-x), MyRound16(x)) << x;
  }
  for (int k = -4 * 32300; k <= 4 * 32300; k += 7) {
    const double x = k / 4.0;
    for (const double y : {x, std::nextafter(x, -inf), std::nextafter(x, inf)}) ASSERT_EQ(R(y), MyRound16(y)) << y;
  }
}

TEST_F(PenTest, FarPointsArePulledInAlongTheirRayAt32000Pixels) {
  OX = 0;
  OY = 0;
  struct Case {
    double x, y;
    std::string line;
  };
  const Case cases[] = {
      {1000, 0, "LineTo 32000 0"},          // 100000 pixels out: s = 3.125, x = 320
      {0, -1000, "LineTo 0 32000"},
      {320, 0, "LineTo 32000 0"},           // exactly on the circle: unchanged
      {-600, 800, "LineTo -19200 -25600"},  // 100000 pixels: (-192, 256), same direction
      {3, 4, "LineTo 300 -400"},            // near points are untouched
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    LineToXY(c.x, c.y);
    EXPECT_THAT(port_.Log, ElementsAre(c.line)) << c.x << ", " << c.y;
  }
  // The pull-in is measured from (OX, OY), not from the window's corner.
  OX = -1000;
  port_.ClearLog();
  LineToXY(1000, 0);
  EXPECT_THAT(port_.Log, ElementsAre("LineTo 31000 0"));
  const Point pt = Point2DToPoint(Point2D{1000, 0});
  EXPECT_EQ(pt.H, 31000);
  EXPECT_EQ(pt.V, 0);
  // Beyond the 16-bit range the pixel is clamped: OX + 32000 > 32267.
  OX = 400;
  port_.ClearLog();
  LineToXY(1000, 0);
  EXPECT_THAT(port_.Log, ElementsAre("LineTo 32267 0"));
}

TEST_F(PenTest, PlotIsAMoveAndALineToTheSamePixelAndNaNStaysInRange) {
  PlotXY(1, -1);
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo 500 400", "LineTo 500 400"));
  port_.ClearLog();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  MoveToXY(nan, 0);
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo -32268 300"));
  port_.ClearLog();
  ScreenWidth = 800;
  ScreenHeight = 600;
  VerticalLineAt(1);
  HorizontalLineAt(1);
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo 500 0", "LineTo 500 600", "MoveTo 0 200", "LineTo 800 200"));
  ScreenWidth = ScreenHeight = 0;
}

class ProjectionTest : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);  // looking along +y, z up, x to the right
  }
};

TEST_F(ProjectionTest, CentralProjectionScalesByFocalDistanceOverDepth) {
  struct Case {
    vector p;
    double x, y;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 0},
      {{1, 0, 2}, 1, 2},        // on the image plane: unchanged
      {{1, 10, 2}, 0.5, 1},     // twice as deep: half the size
      {{-3, -5, 3}, -6, 6},     // half as deep: twice the size
  };
  for (const Case& c : cases) {
    const Point2D q = ImagePlaneCoordOf(c.p);
    EXPECT_NEAR(q.X, c.x, 1e-12) << c.p.X << " " << c.p.Y << " " << c.p.Z;
    EXPECT_NEAR(q.Y, c.y, 1e-12) << c.p.X << " " << c.p.Y << " " << c.p.Z;
  }
}

TEST_F(ProjectionTest, OrthographicProjectionIgnoresDepth) {
  TheProjection = Orthographic;
  const Point2D a = ImagePlaneCoordOf(vector{1, -3, 2});
  const Point2D b = ImagePlaneCoordOf(vector{1, 40, 2});
  EXPECT_DOUBLE_EQ(a.X, 1.0);
  EXPECT_DOUBLE_EQ(a.Y, 2.0);
  EXPECT_DOUBLE_EQ(a.X, b.X);
  EXPECT_DOUBLE_EQ(a.Y, b.Y);
}

TEST_F(ProjectionTest, ClipPlaneTestsAreStrict) {
  // ClipDistance is 2.5 (a quarter of 10): the clip plane is y = -7.5.
  ASSERT_DOUBLE_EQ(ClipDistance, 2.5);
  EXPECT_FALSE(InFrontOfClipPlane(vector{0, -7.5, 0}));  // exactly on it
  EXPECT_TRUE(InFrontOfClipPlane(vector{0, -7.49, 0}));
  EXPECT_FALSE(InFrontOfClipPlane(vector{0, -20, 0}));   // behind the eye
  EXPECT_TRUE(InFrontOfClipPlane(vector{5, -7.4, 5}));
  EXPECT_FALSE(FartherThanClipDistance(vector{0, -7.5, 0}));
  EXPECT_TRUE(FartherThanClipDistance(vector{0, -12.6, 0}));  // behind, but 2.6 away
}

TEST_F(ProjectionTest, PreRenderingTranslationInCameraAxes) {
  SetPreRenderingTranslation(0.0005, 0, 0);  // below 0.001: stored, not applied
  EXPECT_TRUE(PreRenderingTranslationIsZero);
  EXPECT_DOUBLE_EQ(PreRenderingTranslation.X, 0.0005);
  EXPECT_DOUBLE_EQ(ImagePlaneCoordOf(vector{0, 0, 0}).X, 0.0);
  SetPreRenderingTranslation(1, 2, 0);
  EXPECT_FALSE(PreRenderingTranslationIsZero);
  Point2D q = ImagePlaneCoordOf(vector{0, 0, 0});
  EXPECT_NEAR(q.X, 1.0, 1e-12);
  EXPECT_NEAR(q.Y, 2.0, 1e-12);
  // A positive z brings the object toward the viewer: it looks larger.
  SetPreRenderingTranslation(0, 0, 5);
  q = ImagePlaneCoordOf(vector{1, 0, 0});
  EXPECT_NEAR(q.X, 2.0, 1e-12);
  SetPreRenderingTranslation(0, 0, 0);
}

TEST_F(ProjectionTest, ThreeDimensionalPointsReachThePenAtTheirPixels) {
  MoveToPoint3D(vector{1, 0, 2});
  LineToPoint3D(vector{1, 10, 2});
  EXPECT_THAT(port_.Log, ElementsAre("MoveTo 500 100", "LineTo 450 200"));
}

}  // namespace
