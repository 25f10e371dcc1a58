// The dotted helper surfaces of the space curves: where the dots lie, how
// many each store writes, that a second store repeats the first, and that
// the appending and moving-sphere routines stay inside the 48000 entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/DottedShapes.h"
#include "spacecurves/DottedHelpers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "toolbox/RecordingPort.h"
#include "spacecurves/SpaceCurveFixture.h"

namespace {

constexpr std::int32_t kMax = MaxNumberOfPointsInStoredSurfaceArray;
constexpr double kPi = 3.1415926535898;

std::vector<vector> Copy(const ArrayOfStoredSurfacePoints* s, std::int32_t n) {
  std::vector<vector> v;
  for (std::int32_t i = 1; i <= n; ++i) v.push_back((*s)[i]);
  return v;
}

bool Same(const std::vector<vector>& a, const std::vector<vector>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Z != b[i].Z) return false;
  return true;
}

// Where a camera at eye, looking at the origin with the origin on its image
// plane, shows the point p on the screen, worked out here: the screen's up is
// the part of the z axis across the line of sight, its right the line of
// sight times up; a point at depth d along the line of sight is scaled by
// |eye| / d, and the plane's (x, y) lands on (OX + scale x, OY - scale y).
struct ScreenPoint {
  double h, v;
};
ScreenPoint SeenFrom(const vector& eye, const vector& p) {
  const double focal = std::sqrt(eye.X * eye.X + eye.Y * eye.Y + eye.Z * eye.Z);
  const vector sight{-eye.X / focal, -eye.Y / focal, -eye.Z / focal};
  vector up{-sight.Z * sight.X, -sight.Z * sight.Y, 1 - sight.Z * sight.Z};
  const double upLength = std::sqrt(up.X * up.X + up.Y * up.Y + up.Z * up.Z);
  up = vector{up.X / upLength, up.Y / upLength, up.Z / upLength};
  const vector right{sight.Y * up.Z - sight.Z * up.Y, sight.Z * up.X - sight.X * up.Z,
                     sight.X * up.Y - sight.Y * up.X};
  const vector rel{p.X - eye.X, p.Y - eye.Y, p.Z - eye.Z};
  const double depth = rel.X * sight.X + rel.Y * sight.Y + rel.Z * sight.Z;
  const double x = focal / depth * (rel.X * right.X + rel.Y * right.Y + rel.Z * right.Z);
  const double y = focal / depth * (rel.X * up.X + rel.Y * up.Y + rel.Z * up.Z);
  return ScreenPoint{OX + Graphic_Scale * x, OY - Graphic_Scale * y};
}

// The pixel a drawing call chose for a screen point: the nearest one.
bool At(const DotPixel& pixel, const ScreenPoint& s, double dh = 0, double dv = 0) {
  return std::abs(pixel.h - dh - s.h) <= 0.5 + 1e-9 && std::abs(pixel.v - dv - s.v) <= 0.5 + 1e-9;
}

// The start-up camera.
const vector kStartEye{10, -10, 10};

class DottedHelpers : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    ChooseSurfaceForCurve = 0;
    NumberOfPointsInStoredSurface1 = NumberOfPointsInStoredSurface2 = NumberOfPointsInStoredSurface3 = 0;
  }
};

TEST_F(DottedHelpers, TorusDotsLieOnTheTorusAndRepeat) {
  TheSpaceCurve = TorusKnot;
  AA = 2;
  BB = 1;
  CC = 1;
  MM = 7;
  NumberOfPointsInStoredSurface1 = 55;
  CreateAndStoreDottedTorus(5000);
  EXPECT_EQ(MM, 1.0);
  EXPECT_EQ(NumberOfPointsInStoredSurface1, 0);
  ASSERT_EQ(NumberOfPointsInStoredSurface3, 5000);  // no guide circles for a torus knot
  double minZ = 1, maxZ = -1;
  for (std::int32_t i = 1; i <= 5000; ++i) {
    const vector& p = (*StoredSurface3)[i];
    const double r = std::hypot(p.X, p.Y) - 2;
    ASSERT_NEAR(r * r + p.Z * p.Z, 1, 1e-12) << i;
    minZ = std::min(minZ, p.Z);
    maxZ = std::max(maxZ, p.Z);
  }
  EXPECT_LT(minZ, -0.99);  // the dots cover the tube, not one circle of it
  EXPECT_GT(maxZ, 0.99);
  const auto first = Copy(StoredSurface3, 5000);
  // Random numbers drawn in between do not change the next store.
  for (int k = 0; k < 17; ++k) StoredRandomReal();
  CreateAndStoreDottedTorus(5000);
  EXPECT_TRUE(Same(first, Copy(StoredSurface3, 5000)));
}

// Counts of the torus store: the main dots capped at 48000, and the guide
// circles of the constant-curvature curves only with more than 1024 free.
TEST_F(DottedHelpers, TorusStoreCountsWithAndWithoutGuideCircles) {
  struct Case {
    std::int16_t curve;
    std::int16_t carrier;
    std::int32_t resolution;
    std::int32_t count;
  };
  const Case cases[] = {
      {TorusKnot, 0, 60000, kMax},
      {TorusKnot, 0, 0, 0},
      {ConstCurvatureOnTorus, 0, 3000, 3000 + 1024},
      {ConstCurvatureOnTorus, 3, 3000, 3000 + 768},  // the elliptic cylinder: no inner equator
      {ConstCurvatureOnCylinder, 0, 3000, 3000 + 768},
      {ConstCurvatureOnTorus, 0, kMax - 1025, kMax - 1},  // just room
      {ConstCurvatureOnTorus, 0, kMax - 1024, kMax - 1024},  // 1024 free: no guides
      {ConstCurvatureOnCylinder, 0, kMax - 100, kMax - 100},
  };
  for (const Case& c : cases) {
    TheSpaceCurve = c.curve;
    ChooseSurfaceForCurve = c.carrier;
    AA = 2;
    BB = 1;
    CC = 0.5;
    DD = 3;
    CreateAndStoreDottedTorus(c.resolution);
    EXPECT_EQ(NumberOfPointsInStoredSurface3, c.count) << c.curve << " " << c.carrier << " " << c.resolution;
  }
  // The torus guides: the outer equator, the meridian at y = 0 and the inner
  // equator, in this order after the main dots.
  TheSpaceCurve = ConstCurvatureOnTorus;
  ChooseSurfaceForCurve = 0;
  CreateAndStoreDottedTorus(100);
  ASSERT_EQ(NumberOfPointsInStoredSurface3, 1124);
  for (int j = 1; j <= 512; ++j) {
    const vector& p = (*StoredSurface3)[100 + j];
    ASSERT_NEAR(std::hypot(p.X, p.Y), 3, 1e-12);
    ASSERT_EQ(p.Z, 0);
  }
  for (int j = 1; j <= 256; ++j) {
    const vector& p = (*StoredSurface3)[612 + j];
    ASSERT_EQ(p.Y, 0);
    ASSERT_NEAR(std::pow(p.X - 2, 2) + std::pow(p.Z / CC, 2), 1, 1e-12);
    const vector& q = (*StoredSurface3)[868 + j];
    ASSERT_NEAR(std::hypot(q.X, q.Y), 1, 1e-12);
  }
}

TEST_F(DottedHelpers, TheCylinderOfConstantCurvatureRunsAlongX) {
  TheSpaceCurve = ConstCurvatureOnCylinder;
  AA = 1;
  BB = 2;  // radius 1/2, touching the plane x = 0 before the exchange
  CC = 5;  // set to bb by the store
  DD = 3;
  CreateAndStoreDottedTorus(2000);
  EXPECT_EQ(CC, BB);
  ASSERT_EQ(NumberOfPointsInStoredSurface3, 2768);
  // After the exchange the axis is parallel to x through (., 0.5, 0).
  for (std::int32_t i = 1; i <= 2000; ++i) {
    const vector& p = (*StoredSurface3)[i];
    ASSERT_NEAR(std::pow(p.Y - 0.5, 2) + p.Z * p.Z, 0.25, 1e-12) << i;
    ASSERT_GE(p.X, -kPi - 1e-9);
    ASSERT_LE(p.X, kPi + 1e-9);
  }
  // The straight guide at y = 0 of the cylinder became a line along x.
  for (int j = 1; j <= 512; ++j) {
    ASSERT_EQ((*StoredSurface3)[2000 + j].Y, 0);
    ASSERT_EQ((*StoredSurface3)[2000 + j].Z, 0);
  }
}

TEST_F(DottedHelpers, SphereDotsHaveUnitLengthAndCapAtTheStore) {
  TheSpaceCurve = Loxodrome;
  CreateAndStoreDottedSphere(60000);
  ASSERT_EQ(NumberOfPointsInStoredSurface2, kMax);
  double sumZ = 0;
  for (std::int32_t i = 1; i <= kMax; ++i) {
    ASSERT_NEAR(Norm((*StoredSurface2)[i]), 1, 1e-12) << i;
    sumZ += (*StoredSurface2)[i].Z;
  }
  EXPECT_NEAR(sumZ / kMax, 0, 0.02);  // spread over the whole sphere
  CreateAndStoreDottedSphere(0);
  EXPECT_EQ(NumberOfPointsInStoredSurface2, 0);
  // The solid body's sphere has the radius of the angular momentum; the
  // dots repeat wherever the stored-real position stands before the store.
  TheSpaceCurve = SolidBody;
  AngMom = 1.5;
  CreateAndStoreDottedSphere(300);
  const auto first = Copy(StoredSurface2, 300);
  for (const vector& p : first) ASSERT_NEAR(Norm(p), 1.5, 1e-12);
  MyArrayOfRandomRealsIndex = 777;
  CreateAndStoreDottedSphere(300);
  EXPECT_TRUE(Same(first, Copy(StoredSurface2, 300)));
  AngMom = 1;
}

TEST_F(DottedHelpers, TrefoilSpanningSurfaceDotsLieOnChordsOfTheKnot) {
  AA = 0;
  NumberOfPointsInStoredSurface3 = 77;
  CreateAndStoreDottedTrefoilKnotSpanningSurface(10);  // raised to 1000
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 77);       // the drawing counts round(gg)
  const auto first = Copy(StoredSurface3, 1000);
  // Every dot lies on a chord K(u) K(u + pi) of the knot: the same chord
  // through the dot's parameter pair, found by the seeded draws again.
  Manually_Initialize_Seeds(1, 100);
  const double L = 2 * kPi;
  for (std::int32_t i = 0; i < 1000; ++i) {
    const double u = L * UniformRandomReal();
    const double v = UniformRandomReal();
    const vector a = TrefoilKnotXYZCoord(u), b = TrefoilKnotXYZCoord(u > kPi ? u - kPi : u + kPi);
    const vector p = first[i];
    ASSERT_NEAR(Norm(CrossFcn(VectorDiffFcn(p, b), VectorDiffFcn(a, b))), 0, 1e-9) << i;
    ASSERT_NEAR(Distance3D(p, b), v * Distance3D(a, b), 1e-9) << i;
  }
  CreateAndStoreDottedTrefoilKnotSpanningSurface(900);
  EXPECT_TRUE(Same(first, Copy(StoredSurface3, 1000)));
}

TEST_F(DottedHelpers, AppendedCirclesSegmentsAndParallelograms) {
  NumberOfPointsInStoredSurface1 = 3;
  CreateAndStoreDottedCircleIn1(vector{1, 0, 0}, vector{0.5, 0, 0}, vector{0, 0, 7}, 6);
  ASSERT_EQ(NumberOfPointsInStoredSurface1, 7);  // max(4, 3) dots
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Distance3D((*StoredSurface1)[3 + k], vector{1, 0, 0}), 0.5, 1e-12);
  EXPECT_NEAR(Distance3D((*StoredSurface1)[4], vector{1, 0, 0.5}), 0, 1e-12);  // pT rescaled to |pR|
  CreateAndStoreDottedLinesIn1(vector{1, 2, 3}, vector{1, 2, 3}, 50);
  ASSERT_EQ(NumberOfPointsInStoredSurface1, 9);
  EXPECT_EQ((*StoredSurface1)[8].Y, 2);
  EXPECT_EQ((*StoredSurface1)[9].Z, 3);
  CreateAndStoreDottedLinesIn1(vector{0, 0, 0}, vector{2, 0, 0}, 5);  // 10 dots from pE to pS
  ASSERT_EQ(NumberOfPointsInStoredSurface1, 19);
  EXPECT_EQ((*StoredSurface1)[10].X, 2);
  EXPECT_EQ((*StoredSurface1)[19].X, 0);
  // Parallelogram b .. a + b along the lengthened vH, d .. c + d along vV.
  NumberOfPointsInStoredSurface1 = 0;
  CreateAndStoreDottedParallelogramsIn1(1, 0.5, 2, -1, vector{1, 0, 0}, vector{0, 1, 0}, 100);
  ASSERT_EQ(NumberOfPointsInStoredSurface1, 100 + 4 * 11);
  for (std::int32_t i = 1; i <= 144; ++i) {
    const vector& p = (*StoredSurface1)[i];
    ASSERT_GE(p.X, 0.5 * 1.1 - 1e-12);
    ASSERT_LE(p.X, 1.5 * 1.1 + 1e-12);
    ASSERT_GE(p.Y, -1);
    ASSERT_LE(p.Y, 1);
  }
  for (int k = 1; k <= 11; ++k) EXPECT_NEAR((*StoredSurface1)[100 + k].X, 1.5 * 1.1, 1e-12);
  const auto first = Copy(StoredSurface1, 144);
  NumberOfPointsInStoredSurface1 = 0;
  CreateAndStoreDottedParallelogramsIn1(1, 0.5, 2, -1, vector{1, 0, 0}, vector{0, 1, 0}, 100);
  EXPECT_TRUE(Same(first, Copy(StoredSurface1, 144)));
}

// Appending near the end of the store fills it to 48000 and no further.
TEST_F(DottedHelpers, AppendingStopsAtTheEndOfTheStore) {
  for (const int kind : {0, 1, 2}) {
    NumberOfPointsInStoredSurface1 = kMax - 3;
    (*StoredSurface1)[kMax - 3] = vector{9, 9, 9};
    if (kind == 0) CreateAndStoreDottedCircleIn1(vector{}, vector{1, 0, 0}, vector{0, 1, 0}, 100);
    if (kind == 1) CreateAndStoreDottedLinesIn1(vector{}, vector{1, 0, 0}, 100);
    if (kind == 2) CreateAndStoreDottedParallelogramsIn1(1, 0, 1, 0, vector{1, 0, 0}, vector{0, 1, 0}, 100);
    EXPECT_LE(NumberOfPointsInStoredSurface1, kMax) << kind;
    EXPECT_EQ((*StoredSurface1)[kMax - 3].X, 9) << kind;  // earlier dots kept
  }
}

// Each dot of a moving sphere is drawn at the pixel of its point; the left
// eye (and a picture without stereo) stores the points, the right eye draws
// the same dots through its own camera without storing them.
TEST_F(DottedHelpers, MovingSpheresAreTheStoredSphereInTheirFrame) {
  TheSpaceCurve = Loxodrome;
  CreateAndStoreDottedSphere(400);
  // Every dot drawn as a move and a line to the pixel of its point, all of
  // them inside the pane.
  const auto expectDotsAt = [&](const vector& eye, const std::vector<vector>& points, const char* what) {
    const std::vector<DotPixel> moves = PenPixels("MoveTo"), lines = PenPixels("LineTo");
    ASSERT_EQ(lines.size(), points.size()) << what;
    ASSERT_EQ(moves.size(), points.size()) << what;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const ScreenPoint p = SeenFrom(eye, points[i]);
      ASSERT_TRUE(At(lines[i], p) && At(moves[i], p))
          << what << " dot " << i << " at " << lines[i].h << " " << lines[i].v << ", its point at " << p.h << " "
          << p.v;
      ASSERT_TRUE(p.h >= GraphicsScreen.Left && p.h < GraphicsScreen.Right && p.v >= GraphicsScreen.Top &&
                  p.v < GraphicsScreen.Bottom)
          << what << " dot " << i;
    }
  };
  TheEye = 0;
  LookTowardsOriginFrom(kStartEye.X, kStartEye.Y, kStartEye.Z);
  const vector c{1, 0.5, -0.5}, e1{0, 1, 0}, e2{-1, 0, 0}, e3{0, 0, 1};
  CreateRandomSphereWithBase(c, e1, e2, e3, 0.5, 300);
  std::vector<vector> left;
  for (std::int32_t i = 1; i <= 300; ++i) {
    const vector& s = (*StoredSurface2)[i];
    const vector expect{1 - 0.5 * s.Y, 0.5 + 0.5 * s.X, -0.5 + 0.5 * s.Z};
    ASSERT_NEAR(Distance3D((*StoredSurface1)[i], expect), 0, 1e-12) << i;
    left.push_back(expect);
  }
  expectDotsAt(kStartEye, left, "left eye");
  // The right eye draws without storing: its camera stands a little to the
  // side, and its 300 dots are those of the sphere of radius 1.5 about the
  // origin in the same frame.
  port_.ClearLog();
  TheEye = 1;
  LookTowardsOriginFrom(11, -9, 10);
  CreateRandomSphereWithBase(Origin, e1, e2, e3, 1.5, 300);
  EXPECT_NEAR(Distance3D((*StoredSurface1)[1], c), 0.5, 1e-12);
  std::vector<vector> right;
  for (std::int32_t i = 1; i <= 300; ++i) {
    const vector& s = (*StoredSurface2)[i];
    right.push_back(vector{-1.5 * s.Y, 1.5 * s.X, 1.5 * s.Z});
  }
  expectDotsAt(vector{11, -9, 10}, right, "right eye");
  TheEye = 0;
  CreateRandomEllipsoidWithBase(Origin, e1, e2, e3, 1, 2, 3, 300);
  for (std::int32_t i = 1; i <= 300; ++i) {
    const vector& s = (*StoredSurface2)[i];
    ASSERT_NEAR(Distance3D((*StoredSurface1)[i], vector{-2 * s.Y, s.X, 3 * s.Z}), 0, 1e-12);
  }
  // Counts beyond the stored sphere (round(gg) of a dialog) are limited to it.
  (*StoredSurface1)[401] = vector{7, 7, 7};
  CreateRandomEllipsoidWithBase(Origin, e1, e2, e3, 1, 1, 1, 1000000);
  EXPECT_EQ((*StoredSurface1)[401].X, 7);
  port_.ClearLog();
  DrawEarlierSphere(1000000);
  expectDotsAt(vector{11, -9, 10}, Copy(StoredSurface1, 400), "earlier sphere");
}

// The foci (0, 0, 1) and (sin bb, 0, cos bb) get a square mark each, centred
// on their pixels; outside the first display style their antipodes get one
// too.
TEST_F(DottedHelpers, FociAreMarkedWithTheirAntipodesExceptInPatchStyle) {
  BB = 0.8;
  DotSize = 1;
  const vector foci[] = {{0, 0, 1}, {std::sin(0.8), 0, std::cos(0.8)}, {0, 0, -1}, {-std::sin(0.8), 0, -std::cos(0.8)}};
  for (const auto& [style, marks] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 4}}) {
    DisplayStyle = static_cast<std::int16_t>(style);
    port_.ClearLog();
    DrawFocis();
    const std::vector<DotPixel> squares = PenPixels("LineTo");
    ASSERT_EQ(squares.size(), static_cast<std::size_t>(marks)) << style;
    for (int k = 0; k < marks; ++k) {
      // The 4 x 4 pen's top left corner, 2 pixels up and left of the point.
      const ScreenPoint p = SeenFrom(kStartEye, foci[k]);
      EXPECT_TRUE(At(squares[k], p, -2, -2))
          << style << " mark " << k << " at " << squares[k].h << " " << squares[k].v << ", its point at " << p.h
          << " " << p.v;
    }
    EXPECT_NE(std::find(port_.Log.begin(), port_.Log.end(), "PenSize 4 4"), port_.Log.end()) << style;
  }
  // The four marks stand apart on the screen: each antipode is a point of
  // its own, mirrored through the origin's pixel.
  const ScreenPoint o = SeenFrom(kStartEye, Origin);
  for (int k = 0; k < 2; ++k) {
    const ScreenPoint p = SeenFrom(kStartEye, foci[k]), q = SeenFrom(kStartEye, foci[k + 2]);
    EXPECT_GT(std::abs(p.h - q.h) + std::abs(p.v - q.v), 20) << k;
    EXPECT_LT((p.h - o.h) * (q.h - o.h) + (p.v - o.v) * (q.v - o.v), 0) << k;
  }
  DisplayStyle = 0;
}

TEST_F(DottedHelpers, GenusTwoSurfaceKeepsItsSideEffectsAndRepeats) {
  // The genus-2 knot's own sizes and ball.
  AA = 1.6;
  BB = 0.5;
  CC = 0.7;
  HH = -2;
  II = 0.15;
  ORB = 4.5;
  TheSpaceCurve = Genus2Knot;
  CreateAndStoreDottedImplicitJoinTwoTori(300);
  EXPECT_EQ(CC, 0.7);
  EXPECT_EQ(HH, -2);
  EXPECT_EQ(II, 0.15);
  EXPECT_EQ(TheCategory, SpaceCurveCategory);
  EXPECT_EQ(TheSurface, JoinTwoTori_Implicit);
  EXPECT_EQ(TheImplicitSurfaceType, 5);
  EXPECT_EQ(NumberOfRandomLines, 300);
  const std::int32_t n = NumberOfPointsInStoredSurface1;
  ASSERT_GT(n, 100);
  EXPECT_EQ(n, std::min(NumPointsInCloud, kMax));
  const auto first = Copy(StoredSurface1, n);
  CreateAndStoreDottedImplicitJoinTwoTori(300);
  ASSERT_EQ(NumberOfPointsInStoredSurface1, n);
  EXPECT_TRUE(Same(first, Copy(StoredSurface1, n)));
}

}  // namespace
