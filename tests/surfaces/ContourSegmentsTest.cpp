// Contour segments of a surface grid: where the normal turns across the view
// direction, appended behind the self-intersection segments.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/MyGlobals.h"
#include "render/Contours.h"
#include "toolbox/GraphPort.h"
#include "toolbox/RecordingPort.h"

namespace {

class Contours : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    EnsureArray(MyArrayOfSegments3D4S);
    TheSurface = 0;
    TheSurfaceType = TheOriginalSurfaceType = ArrayType;
    NumberOfTiles = 1;
    TheProjection = 2;
    ViewDirection = vector{0, 0, 1};
  }
  // A unit sphere without its polar caps on an n x n grid: latitude along i,
  // longitude along j.
  static void Sphere(int n) {
    UResolution = VResolution = n;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const double u = 0.2 + (M_PI - 0.4) * (i - 1) / (n - 1), v = 2 * M_PI * (j - 1) / (n - 1);
        (*MySurface)(i, j) = vector{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)};
      }
  }
  static const Segment3D4S& Seg(int k) { return (*MyArrayOfSegments3D4S)[k]; }
};

TEST_F(Contours, SphereSeenOrthographicallyHasAClosedRingAtItsSilhouette) {
  Sphere(40);
  MakeListOfContourSegmentsAndSelfIntersections(0);
  ASSERT_GT(NumContSegments, 30);
  double covered[36] = {};
  for (int k = 1; k <= NumContSegments; ++k) {
    for (const vector& p : {Seg(k).InitialPoint, Seg(k).FinalPoint}) {
      EXPECT_LT(std::fabs(p.Z), 0.1) << k;  // within a cell of the equator
      EXPECT_NEAR(std::hypot(p.X, p.Y), 1.0, 0.02) << k;
    }
    const double a = std::atan2(Seg(k).InitialPoint.Y, Seg(k).InitialPoint.X);
    covered[static_cast<int>((a + M_PI) / (2 * M_PI) * 36) % 36] = 1;
    // Every end meets the end of another segment: the ring is closed.
    for (const vector& p : {Seg(k).InitialPoint, Seg(k).FinalPoint}) {
      int meets = 0;
      for (int m = 1; m <= NumContSegments; ++m) {
        if (m == k) continue;
        for (const vector& q : {Seg(m).InitialPoint, Seg(m).FinalPoint})
          meets += std::fabs(p.X - q.X) + std::fabs(p.Y - q.Y) + std::fabs(p.Z - q.Z) < 1e-9;
      }
      EXPECT_GE(meets, 1) << "segment " << k;
    }
  }
  for (int b = 0; b < 36; ++b) EXPECT_EQ(covered[b], 1) << "ten degrees from " << 10 * b - 180;
  EXPECT_EQ(CurrentTile, 1);
}

TEST_F(Contours, ContoursFollowTheSelfIntersectionsAndCallsAppend) {
  Sphere(40);
  MakeListOfContourSegmentsAndSelfIntersections(0);
  const std::int32_t alone = NumContSegments;
  const vector first = Seg(1).InitialPoint;
  for (int k = 1; k <= 40; ++k) (*MyArrayOfSegments3D4S)[k].InitialPoint = vector{7, 7, 7};
  MakeListOfContourSegmentsAndSelfIntersections(40);
  EXPECT_EQ(NumContSegments, 40 + alone);
  EXPECT_EQ(Seg(40).InitialPoint, (vector{7, 7, 7})) << "self-intersection entries stay";
  EXPECT_EQ(Seg(41).InitialPoint, first) << "the first contour is entry 41";
  // A second pass from the first's count appends another ring.
  MakeListOfContourSegmentsAndSelfIntersections(NumContSegments);
  EXPECT_EQ(NumContSegments, 40 + 2 * alone);
}

TEST_F(Contours, FacesOfOneSignGiveNoSegment) {
  // A plane facing the eye, and the same plane seen edge-free from the side.
  UResolution = VResolution = 10;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) (*MySurface)(i, j) = vector{i * 0.1, j * 0.1, 0.0};
  for (const vector& view : {vector{0, 0, 1}, vector{0.6, 0, 0.8}}) {
    ViewDirection = view;
    MakeListOfContourSegmentsAndSelfIntersections(3);
    EXPECT_EQ(NumContSegments, 3);
  }
}

TEST_F(Contours, FullListStopsAdding) {
  Sphere(40);
  MakeListOfContourSegmentsAndSelfIntersections(49150);
  EXPECT_EQ(NumContSegments, 49152);
}

TEST_F(Contours, DrawingThickensSelfIntersectionsAndSkipsSegmentsBehindTheEye) {
  // A plane facing the eye has no contour; the two self-intersection
  // segments are drawn one pixel thicker, the one behind the eye not at all.
  UResolution = VResolution = 4;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) (*MySurface)(i, j) = vector{i * 0.1, j * 0.1, 0.0};
  ViewPoint = vector{0, 0, -10};
  ClipDistance = 1.0;
  DotSize = 1;
  BoxClippingIsWanted = false;
  NrSelfIntersect = 2;
  (*MyArrayOfSegments3D4S)[1] = Segment3D4S{vector{0, 0, 0}, vector{1, 0, 0}, 0.0};
  (*MyArrayOfSegments3D4S)[2] = Segment3D4S{vector{0, 0, -20}, vector{1, 0, -20}, 0.0};
  xRecordingPort port;
  xGraphPort* saved = XGPort;
  XGPort = &port;
  DrawContour();
  XGPort = saved;
  int lines = 0;
  for (const std::string& l : port.Log) lines += l.rfind("LineTo", 0) == 0;
  EXPECT_EQ(lines, 1);
  ASSERT_GE(port.Log.size(), 2u);
  EXPECT_EQ(port.Log.front(), "PenSize 2 2");
  EXPECT_EQ(port.Log.back(), "PenSize 1 1");
  EXPECT_EQ(NumContSegments, 0);
  NrSelfIntersect = 0;
}

}  // namespace
