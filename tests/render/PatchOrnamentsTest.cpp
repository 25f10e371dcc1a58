// Contour segments and principal curvature crosses of single grid cells,
// drawn into a recording port under a parallel view along +y.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/PatchOrnaments.h"
#include "render/Projection.h"
#include "support/SurfaceArrays.h"
#include "surfaces/SurfaceDispatcher.h"
#include "shell/SharedArrays.h"

namespace {

class PatchOrnaments : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    EnsureArray(MySurface);
    EnsureArray(SurfaceNormalField);
    EnsureArray(SurfaceNormalFieldM);
    EnsureArray(FirstBasisFieldE1);
    EnsureArray(A11_A12_A22Field);
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);  // (x, z) lands on pixel (400 + 100 x, 300 - 100 z)
    TheProjection = Orthographic;
    ClipDistance = 1;
    TheSurface = 0;
    TheSurfaceType = ArrayType;
    UResolution = VResolution = 3;
    // A unit square cell in the x-z plane: node (i, j) at (i - 1, 0, j - 1).
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) (*MySurface)(i, j) = vector{double(i - 1), 0, double(j - 1)};
    WantsContourSegments = true;
    WantsPrincipalCurvatureFields = true;
    MM = 0;
  }
  void TearDown() override {
    WantsContourSegments = WantsPrincipalCurvatureFields = false;
    RecordingPortTest::TearDown();
  }
  // Node normals whose view components at the corners (1,1), (2,1), (2,2),
  // (1,2) are the given values.
  void SetViewComponents(double d1, double d2, double d3, double d4) {
    const vector v = ViewDirection;
    (*SurfaceNormalField)(1, 1) = ScalarTimesVector(d1, v);
    (*SurfaceNormalField)(2, 1) = ScalarTimesVector(d2, v);
    (*SurfaceNormalField)(2, 2) = ScalarTimesVector(d3, v);
    (*SurfaceNormalField)(1, 2) = ScalarTimesVector(d4, v);
  }
  static vector ScalarTimesVector(double a, const vector& v) { return vector{a * v.X, a * v.Y, a * v.Z}; }
};

TEST_F(PatchOrnaments, ContourSegmentOfACellByItsViewComponents) {
  struct Case {
    double d1, d2, d3, d4;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // Edges 1 and 3 change sign halfway: the segment runs across at x = 0.5.
      {1, -1, -1, 1, {"MoveTo 450 300", "LineTo 450 200"}},
      // Edges 1 and 4: corner (1,1) alone in front, crossings at a quarter.
      {3, -1, -1, -1, {"MoveTo 475 300", "LineTo 400 225"}},
      {0, -1, -1, 1, {}},     // a corner exactly 0
      {1, 2, 3, 4, {}},       // no sign change
      {1, -1, 1, -1, {}},     // saddle: every edge changes sign
  };
  for (const Case& c : cases) {
    SetViewComponents(c.d1, c.d2, c.d3, c.d4);
    port_.ClearLog();
    DrawContourSegment(1, 1);
    EXPECT_EQ(port_.Log, c.log) << c.d1 << " " << c.d2 << " " << c.d3 << " " << c.d4;
  }
}

TEST_F(PatchOrnaments, ContourSegmentLiftedByMmAndNoneBeyondTheLastGridLine) {
  SetViewComponents(1, -1, -1, 1);
  // The node normal at (1,1) is ViewDirection (+y here), so mm moves along y
  // only; lift instead along z by turning the corner normal.
  (*SurfaceNormalField)(1, 1) = vector{0, 1, 1};
  MM = 50;  // 0.5 along (0, 1, 1): half a unit up in z
  DrawContourSegment(1, 1);
  ASSERT_EQ(port_.Log.size(), 2u);
  EXPECT_EQ(port_.Log[0], "MoveTo 450 250");
  EXPECT_EQ(port_.Log[1], "LineTo 450 150");
  port_.ClearLog();
  DrawContourSegment(3, 1);
  DrawContourSegment(1, 3);
  WantsContourSegments = false;
  DrawContourSegment(1, 1);
  EXPECT_TRUE(port_.Log.empty());
}

TEST_F(PatchOrnaments, CurvatureCrossAlongTheFrameOrNoneNearUmbilics) {
  // Cell (1,1): centre (0.5, 0, 0.5), diagonal sqrt 2, half length sqrt 2 / 4.
  (*SurfaceNormalFieldM)(1, 1) = vector{0, -1, 0};
  const double r = std::sqrt(0.5);
  (*FirstBasisFieldE1)(1, 1) = vector{r, 0, r};  // e2 = n x e1 = (-r, 0, r)
  struct Case {
    vector a;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // a12 = 0: strokes along e1 and e2, half length sqrt 2 / 4.
      {{2, 0, 1}, {"MoveTo 475 225", "LineTo 425 275", "MoveTo 425 225", "LineTo 475 275"}},
      {{1, 0, 1}, {"MoveTo 475 225", "LineTo 425 275", "MoveTo 425 225", "LineTo 475 275"}},
      // a12 != 0 and nearly umbilic: nothing.
      {{1, 1e-4, 1}, {}},
      // A cylinder's shape operator turned by 45 degrees: one stroke along
      // e1 + e2 (vertical), one along e2 - e1 (horizontal).
      {{0.5, 0.5, 0.5}, {"MoveTo 450 215", "LineTo 450 285", "MoveTo 415 250", "LineTo 485 250"}},
  };
  for (const Case& c : cases) {
    (*A11_A12_A22Field)(1, 1) = c.a;
    port_.ClearLog();
    DrawPrincipalCurvatureFields(1, 1);
    EXPECT_EQ(port_.Log, c.log) << c.a.X << " " << c.a.Y << " " << c.a.Z;
  }
  WantsPrincipalCurvatureFields = false;
  port_.ClearLog();
  DrawPrincipalCurvatureFields(1, 1);
  EXPECT_TRUE(port_.Log.empty());
}

// The frame at a node: the normal, both principal directions, and the normal
// sections as circles of 128 chords each. Node (1, 1) sits at the origin with
// normal +z and e1 = +x (e2 = +y, along the view), so a circle of curvature k
// tangent to x reaches up to z = 2 / k: pixel row 300 - 200 / k.
TEST_F(PatchOrnaments, CurvatureFrameShowsItsNormalSectionsByEulersFormula) {
  (*MySurface)(1, 1) = vector{0, 0, 0};
  (*SurfaceNormalField)(1, 1) = vector{0, 0, 1};
  (*FirstBasisFieldE1)(1, 1) = vector{1, 0, 0};
  // Stored with the opposite sign: the frame negates it to k1 = 2, k2 = 0.5.
  (*A11_A12_A22Field)(1, 1) = vector{-2, 0, -0.5};
  struct Case {
    std::int16_t info;
    std::size_t circles;
  };
  for (const Case c : {Case{1, 33}, Case{0, 2}, Case{-3, 2}}) {
    port_.ClearLog();
    DrawPrincipalCurvatureFrameAt(1, 1, c.info);
    const std::vector<std::string>& log = port_.Log;
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "MoveTo 400 300");
    EXPECT_EQ(log[1], "LineTo 400 200") << "unit normal";
    EXPECT_EQ(log[2], "MoveTo 500 300");
    EXPECT_EQ(log[3], "LineTo 300 300") << "first principal direction";
    EXPECT_EQ(Lines("MoveTo").size(), 3 + c.circles) << c.info;
    EXPECT_EQ(Lines("LineTo").size(), 3 + 128 * c.circles) << c.info;
    const std::vector<std::string> pens = Lines("PenSize");
    const std::vector<std::string> want =
        c.info > 0 ? std::vector<std::string>{"PenSize 2 2", "PenSize 1 1"} : std::vector<std::string>{"PenSize 1 1", "PenSize 1 1"};
    EXPECT_EQ(pens, want) << c.info;
    // Top row of each circle, in drawing order: k1, k2, then the sections at
    // m pi / 32 with curvature cos^2 k1 + sin^2 k2.
    std::vector<int> tops;
    for (const std::string& l : log) {
      int x = 0, y = 0;
      if (std::sscanf(l.c_str(), "MoveTo %d %d", &x, &y) == 2) tops.push_back(y);
      if (std::sscanf(l.c_str(), "LineTo %d %d", &x, &y) == 2 && !tops.empty()) tops.back() = std::min(tops.back(), y);
    }
    ASSERT_EQ(tops.size(), 3 + c.circles);
    EXPECT_NEAR(tops[3], 200, 1) << "k1 = 2 bends towards the normal";
    EXPECT_NEAR(tops[4], -100, 1) << "k2 = 0.5";
    for (std::size_t m = 1; m + 2 < c.circles; ++m) {
      const double t = m * 3.1415926535898 / 32;
      const double k = std::cos(t) * std::cos(t) * 2 + std::sin(t) * std::sin(t) * 0.5;
      EXPECT_NEAR(tops[4 + m], 300 - 200 / k, 1.5) << m;
    }
  }
}

// Geodesic polar coordinates on the plane (u, v, 0): eight straight rays from
// the node, at multiples of 45 degrees, the pairs 1, 7 and 3, 5 turned by
// +EE pi and -EE pi. Seen from above the parameter plane.
TEST_F(PatchOrnaments, GeodesicCoordinatesTurnTheirPairsByEE) {
  TheSurface = 227;  // (AA u, BB v, DD CC v sin u): a plane with DD = 0
  TheSurfaceType = ParametricType;
  AA = BB = CC = 1;
  DD = II = 0;
  UMin = VMin = 0;
  UStep = VStep = 0.1;
  TResolution = 10;
  TMax = 1;
  StepSize = 0.05;
  LookTowardsOriginFrom(0, 0, 10);
  Graphic_Scale = 1000;
  (*MySurface)(1, 1) = XYZ(0, 0);
  struct Case {
    double ee;
  };
  for (const Case c : {Case{0}, Case{0.1}, Case{-0.05}}) {
    EE = c.ee;
    port_.ClearLog();
    DrawGeodesicCoordinatesAt(1, 1, 0);
    ASSERT_EQ(Lines("MoveTo").size(), 8u) << c.ee;
    ASSERT_EQ(Lines("LineTo").size(), 8u * 11u) << c.ee;
    // Direction of each ray on the screen: from its start to its last point.
    std::vector<double> angles;
    for (std::size_t i = 0; i < port_.Log.size(); ++i) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      if (std::sscanf(port_.Log[i].c_str(), "MoveTo %d %d", &x0, &y0) != 2) continue;
      ASSERT_EQ(std::sscanf(port_.Log[i + 11].c_str(), "LineTo %d %d", &x1, &y1), 2);
      EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), 550, 3) << "unit speed, 11 steps of 0.05";
      angles.push_back(std::atan2(-(y1 - y0), x1 - x0));
    }
    const double pi = 3.1415926535898;
    // Turns relative to ray 8 (at 2 pi, never shifted); the screen may show
    // the plane mirrored, so the sign is fixed by ray 2.
    auto turn = [&](int k) { return std::remainder(angles[k - 1] - angles[7], 2 * pi); };
    const double sign = turn(2) > 0 ? 1.0 : -1.0;
    const double want[8] = {pi / 4 + c.ee * pi, pi / 2, 3 * pi / 4 - c.ee * pi, pi,
                            -3 * pi / 4 - c.ee * pi, -pi / 2, -pi / 4 + c.ee * pi, 0};
    for (int k = 1; k <= 7; ++k) {
      EXPECT_NEAR(std::remainder(sign * turn(k) - want[k - 1], 2 * pi), 0.0, 0.01) << "ray " << k << " EE " << c.ee;
    }
  }
}

}  // namespace
