// Focal rays of the ellipsoid and paraboloid mirrors: the reflected rays meet
// the focus, the pens and drawing order in a recording port, no rays for other
// surfaces, and the Moebius strip drawn on the Henneberg surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/RecordingPortFixture.h"
#include "surfaces/FocalRays.h"

namespace {

class FocalRaysTest : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);  // (x, z) lands on pixel (400 + 100 x, 300 - 100 z)
    TheProjection = Orthographic;
    ClipDistance = 1;
    TheCategory = TheOriginalCategory = SurfaceCategory;
    WantsGridPointCloudRendering = false;
    DotSize = 1;
    AA = BB = 1;
    CC = 2;
    DD = FF = 0;
    UMax = 2;
  }
  void TearDown() override {
    WantsGridPointCloudRendering = false;
    RecordingPortTest::TearDown();
  }
  // Distance from point q to the line through a and b.
  static double DistanceToLine(const vector& q, const vector& a, const vector& b) {
    const vector d = VectorDiffFcn(b, a);
    return Norm(CrossFcn(VectorDiffFcn(q, a), d)) / Norm(d);
  }
};

TEST_F(FocalRaysTest, EllipsoidRaysLeaveOneFocusAndMeetTheOther) {
  TheSurface = Ellipsoid;
  const FocalRayPaths paths = ComputeFocalRayPaths();
  const double f = std::sqrt(3.0);
  ASSERT_EQ(paths.Axis.size(), 2u);
  EXPECT_EQ(paths.Axis[0], (vector{0, 0, 2}));
  EXPECT_EQ(paths.Axis[1], (vector{0, 0, -2}));
  ASSERT_EQ(paths.Rays.size(), 10u);
  EXPECT_TRUE(paths.Rim.empty());
  for (const auto& ray : paths.Rays) {
    ASSERT_EQ(ray.size(), 3u);
    EXPECT_EQ(ray[0], (vector{0, 0, f}));
    // The reflection point lies on the ellipsoid.
    const vector& p = ray[1];
    EXPECT_NEAR(p.X * p.X + p.Y * p.Y + p.Z * p.Z / 4, 1.0, 1e-12);
    // With FF = 0 the ray ends at the other focus.
    EXPECT_NEAR(Distance3D(ray[2], vector{0, 0, -f}), 0.0, 1e-9);
  }
}

TEST_F(FocalRaysTest, EllipsoidSourceMovedOffTheFocusStillAimsThroughTheOther) {
  TheSurface = Ellipsoid;
  FF = 0.5;  // source moved, reflected ray runs (1 + |FF|) times the focal distance
  const FocalRayPaths paths = ComputeFocalRayPaths();
  ASSERT_EQ(paths.Rays.size(), 10u);
  const vector f2{0, 0, -std::sqrt(3.0)};
  for (const auto& ray : paths.Rays) {
    EXPECT_NEAR(ray[0].Z, std::sqrt(3.0) - 0.5, 1e-15);
    EXPECT_NEAR(Distance3D(ray[2], ray[1]), 1.5 * Distance3D(ray[1], f2), 1e-9);
    // Off the focus the reflected ray misses the other focus.
    EXPECT_GT(DistanceToLine(f2, ray[1], ray[2]), 1e-3);
  }
}

TEST_F(FocalRaysTest, ParaboloidRaysParallelToTheAxisEndAtTheFocus) {
  TheSurface = Paraboloid;
  CC = 0.25;
  const FocalRayPaths paths = ComputeFocalRayPaths();
  ASSERT_EQ(paths.Axis.size(), 2u);
  EXPECT_EQ(paths.Axis[0], (vector{0, 0, 0}));
  EXPECT_EQ(paths.Axis[1], (vector{0, 0, 10}));
  ASSERT_EQ(paths.Rays.size(), 15u);
  for (const auto& ray : paths.Rays) {
    ASSERT_EQ(ray.size(), 3u);
    // Incoming parallel to the axis from ten units above the point.
    EXPECT_NEAR(ray[0].X, ray[1].X, 1e-15);
    EXPECT_NEAR(ray[0].Y, ray[1].Y, 1e-15);
    EXPECT_NEAR(ray[0].Z - ray[1].Z, 10.0, 1e-12);
    EXPECT_NEAR(Distance3D(ray[2], vector{0, 0, 1}), 0.0, 1e-9);
  }
  EXPECT_TRUE(paths.Rim.empty());  // only with the grid point cloud
}

TEST_F(FocalRaysTest, ParaboloidFocusFollowsItsParameters) {
  TheSurface = Paraboloid;
  AA = BB = 2;
  CC = 0.5;
  DD = 1;  // focus (0, 0, 4 / 2 - 1)
  const FocalRayPaths paths = ComputeFocalRayPaths();
  EXPECT_EQ(paths.Axis[0], (vector{0, 0, -1}));
  EXPECT_EQ(paths.Axis[1], (vector{0, 0, 9}));
  for (const auto& ray : paths.Rays) EXPECT_NEAR(Distance3D(ray[2], vector{0, 0, 1}), 0.0, 1e-9);
}

TEST_F(FocalRaysTest, NoRaysWithoutARealFocusOrForOtherSurfaces) {
  struct Case {
    int surface;
    double aa, cc;
    bool axis;
  };
  const Case cases[] = {
      {Ellipsoid, 2, 1, true},     // CC < AA: the focal distance is not real
      {Paraboloid, 1, 0, true},    // flat: no focus
      {Torus, 1, 2, false},
      {Henneberg, 1, 2, false},
  };
  for (const Case& c : cases) {
    TheSurface = c.surface;
    AA = c.aa;
    CC = c.cc;
    const FocalRayPaths paths = ComputeFocalRayPaths();
    EXPECT_TRUE(paths.Rays.empty()) << c.surface;
    EXPECT_EQ(paths.Axis.empty(), !c.axis) << c.surface;
    port_.ClearLog();
    AddFocalRays();
    EXPECT_TRUE(Lines("LineTo").size() == (c.axis ? 1u : 0u)) << c.surface;
  }
}

TEST_F(FocalRaysTest, PensAndOrderOfTheDrawing) {
  TheSurface = Ellipsoid;
  for (bool cloud : {false, true}) {
    WantsGridPointCloudRendering = cloud;
    DotSize = 2;
    port_.ClearLog();
    AddFocalRays();
    const int w = cloud ? 2 : 3;
    const std::vector<std::string> pens = Lines("PenSize");
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0], "PenSize " + std::to_string(w + 1) + " " + std::to_string(w + 1));
    EXPECT_EQ(pens[1], "PenSize " + std::to_string(w) + " " + std::to_string(w));
    // Axis first, with the thick pen, along the z axis: x = 0 is pixel 400.
    ASSERT_GE(port_.Log.size(), 4u);
    EXPECT_EQ(port_.Log[0], pens[0]);
    EXPECT_EQ(port_.Log[1], "MoveTo 400 100");
    EXPECT_EQ(port_.Log[2], "LineTo 400 500");
    EXPECT_EQ(port_.Log[3], pens[1]);
    EXPECT_EQ(Lines("MoveTo").size(), 11u);  // axis and ten rays
    EXPECT_EQ(Lines("LineTo").size(), 21u);
    EXPECT_TRUE(Lines("ForeColor").empty());  // the port's current colour
  }
}

TEST_F(FocalRaysTest, ParaboloidRimCircleOnlyWithTheGridPointCloud) {
  TheSurface = Paraboloid;
  CC = 0.25;
  WantsGridPointCloudRendering = true;
  const FocalRayPaths paths = ComputeFocalRayPaths();
  ASSERT_EQ(paths.Rim.size(), 256u);
  for (const vector& p : paths.Rim) {
    EXPECT_NEAR(std::hypot(p.X, p.Y), 2.0, 1e-12);  // u = UMax = 2
    EXPECT_NEAR(p.Z, 1.0, 1e-12);
  }
  EXPECT_NEAR(paths.Rim.back().X, 2.0, 1e-12);  // k = 256 closes at v = 2 pi
  port_.ClearLog();
  AddFocalRays();
  EXPECT_EQ(Lines("MoveTo").size(), 1u + 15u + 1u);
  EXPECT_EQ(Lines("LineTo").size(), 1u + 30u + 256u);
}

TEST_F(FocalRaysTest, HennebergMoebiusStripDiamondHalfEllipsesSquare) {
  TheSurface = Henneberg;
  AA = 1;
  DotSize = 1;
  DrawHennebergMobius();
  const std::vector<std::string> pens = Lines("PenSize");
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0], "PenSize 3 3");
  EXPECT_EQ(pens[1], "PenSize 1 1");
  // Diamond and square are four lines each; the two half-ellipses 64 each.
  EXPECT_EQ(Lines("LineTo").size(), 4u + 64u + 64u + 4u);
  // The thick pen is set after the diamond and before the first half-ellipse.
  std::size_t penAt = 0;
  while (penAt < port_.Log.size() && port_.Log[penAt] != "PenSize 3 3") ++penAt;
  std::size_t linesBefore = 0;
  for (std::size_t i = 0; i < penAt; ++i)
    if (port_.Log[i].rfind("LineTo", 0) == 0) ++linesBefore;
  EXPECT_EQ(linesBefore, 4u);
  EXPECT_EQ(port_.Log.back().rfind("LineTo", 0), 0u);
}

}  // namespace
