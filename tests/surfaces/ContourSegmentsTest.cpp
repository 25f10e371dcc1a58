// Contour segments of a surface grid: where the normal turns across the view
// direction, appended behind the self-intersection segments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "SurfaceFixture.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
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

// Nodes a formula ran past what a double holds (a range end far out) have no
// sign to change: the cells touching them add no segment, and the ring at the
// silhouette is the one of the whole sphere.
TEST_F(Contours, NodesThatAreNotNumbersGiveNoSegment) {
  Sphere(40);
  MakeListOfContourSegmentsAndSelfIntersections(3);
  const std::int32_t whole = NumContSegments;
  ASSERT_GT(whole, 3 + 30);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The ten latitudes nearest the north pole, far from the equator's ring.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 40; ++j) (*MySurface)(i, j) = vector{nan, nan, nan};
  MakeListOfContourSegmentsAndSelfIntersections(3);
  EXPECT_EQ(NumContSegments, whole);
  for (int i = 1; i <= 40; ++i)
    for (int j = 1; j <= 40; ++j) (*MySurface)(i, j) = vector{nan, 0, 0};
  MakeListOfContourSegmentsAndSelfIntersections(3);
  EXPECT_EQ(NumContSegments, 3) << "segments between nodes that are not there";
}

// Seen in perspective from as far as the viewpoint's dialog takes (1e200),
// the sphere shows the ring it shows from a million units along the same
// axis, where the directions to the eye are as parallel.
TEST_F(Contours, AViewpointAsFarAsItGoesSeesTheRingOfAFarViewpoint) {
  Sphere(40);
  TheProjection = 1;
  for (double side : {1.0, -1.0}) {
    ViewPoint = vector{0, 0, side * 1e6};
    MakeListOfContourSegmentsAndSelfIntersections(0);
    const std::int32_t far = NumContSegments;
    ASSERT_GT(far, 30);
    ASSERT_LT(far, 200);
    ViewPoint = vector{0, 0, side * 1e200};
    MakeListOfContourSegmentsAndSelfIntersections(0);
    EXPECT_EQ(NumContSegments, far) << side;
  }
  TheProjection = 2;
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

// The triply periodic minimal surfaces: fixed symmetry lines through points
// of the symmetry orbit of node (1, 1) instead of contours, on a grid filled
// in code.
class SymmetryLines : public Contours {
 protected:
  void SetUp() override {
    Contours::SetUp();
    savedGrid_ = MyComplex3DGrid;
    savedDatum_ = MyWeierstrassDatum;
    savedReflections_ = WantsReflections;
    grid_ = std::make_unique<Complex3DGrid>();
    for (std::int32_t i = 1; i <= MaxRes; ++i)
      for (std::int32_t j = 1; j <= MaxRes; ++j)
        (*grid_)(i, j) = ComplexVector{complex{i + 0.1 * j * j, 0.3 * i - j}, complex{0.2 * i * j, i + j / 7.0},
                                       complex{j - 0.05 * i * i, 0.4 * j}};
    MyComplex3DGrid = grid_.get();
    MyWeierstrassDatum = &datum_;
    for (int k = 1; k <= 3; ++k) {
      datum_.ItsSymmetryUIndexArray[k] = static_cast<std::int16_t>(3 * k);
      datum_.ItsSymmetryVIndexArray[k] = static_cast<std::int16_t>(2 * k + 5);
    }
    UResolution = 31;
    VResolution = 28;
    WantsReflections = true;
    AssociateFamilyParameter = 0.0;
    ChosenAssemblyNr = 1;
    NrTranslationPeriods = 1;
    DD = 3.0;
    NrSelfIntersect = 0;
  }
  void TearDown() override {
    MyComplex3DGrid = savedGrid_;
    MyWeierstrassDatum = savedDatum_;
    WantsReflections = savedReflections_;
    TheSurface = 0;
    Contours::TearDown();
  }
  static vector Orbit(int k) {
    GetComplexVectorOrbitInd(1, 1, MyComplexVectorOrbit);
    const ComplexVector& g = MyComplexVectorOrbit.ItsPoints[k];
    return vector{g.X.Re, g.Y.Re, g.Z.Re};
  }
  static double Dist(const vector& a, const vector& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
  Complex3DGridPtr savedGrid_ = nullptr;
  WeierstrassDatum* savedDatum_ = nullptr;
  bool savedReflections_ = false;
  WeierstrassDatum datum_;
  std::unique_ptr<Complex3DGrid> grid_;
};

TEST_F(SymmetryLines, TwelveStraightLinesInEqualPiecesBehindTheSelfIntersections) {
  struct Case {
    std::int16_t surface;
    double ee;
    int pieces;
  };
  for (const Case& c : {Case{Schwarz_PD_Family, 5, 8}, Case{Gyroid, 4, 8}, Case{Schwarz_H_Family, 2, 8},
                        Case{Lidinoid, 7, 16}}) {
    SCOPED_TRACE(c.surface);
    TheSurface = c.surface;
    EE = c.ee;
    EEC = c.ee / 2.0;
    ComputeItsSymmetryCenters();
    MakeListOfContourSegmentsAndSelfIntersections(40);
    ASSERT_EQ(NumContSegments, 40 + 12 * c.pieces);
    for (int line = 0; line < 12; ++line) {
      const int first = 41 + line * c.pieces;
      const vector a = Seg(first).InitialPoint, b = Seg(first + c.pieces - 1).FinalPoint;
      const double length = Dist(a, b);
      ASSERT_GT(length, 1e-9) << "line " << line + 1;
      for (int k = first; k < first + c.pieces; ++k) {
        EXPECT_NEAR(Dist(Seg(k).InitialPoint, Seg(k).FinalPoint), length / c.pieces, 1e-9 * length);
        if (k > first) { EXPECT_EQ(Seg(k).InitialPoint, Seg(k - 1).FinalPoint); }
        // Each piece lies on the line from a to b.
        EXPECT_NEAR(Dist(a, Seg(k).FinalPoint) + Dist(Seg(k).FinalPoint, b), length, 1e-9 * length);
      }
    }
  }
  // The first line of 927 and 928 runs from orbit point 1 through point 3 to
  // twice as far; of 929 from point 2 through point 1.
  TheSurface = Gyroid;
  EE = 4;
  EEC = 2;
  ComputeItsSymmetryCenters();
  MakeListOfContourSegmentsAndSelfIntersections(0);
  const vector p1 = Orbit(1), p3 = Orbit(3);
  EXPECT_LT(Dist(Seg(1).InitialPoint, p1), 1e-9);
  EXPECT_LT(Dist(Seg(8).FinalPoint, vector{2 * p3.X - p1.X, 2 * p3.Y - p1.Y, 2 * p3.Z - p1.Z}), 1e-9);
  EXPECT_LT(Dist(Seg(4).FinalPoint, p3), 1e-9);
  // The last edge of the parallelepiped ends at the corner opposite p1.
  const vector p5 = Orbit(5), p17 = Orbit(17);
  const vector far{2 * (p3.X + p5.X + p17.X) - 5 * p1.X, 2 * (p3.Y + p5.Y + p17.Y) - 5 * p1.Y,
                   2 * (p3.Z + p5.Z + p17.Z) - 5 * p1.Z};
  EXPECT_LT(Dist(Seg(96).FinalPoint, far), 1e-9);
}

TEST_F(SymmetryLines, AnOrbitTooShortForTheLinesAddsNone) {
  // Without reflections a grid node's orbit is the node alone: no line can be
  // built and nothing stale is drawn; the self-intersections stay.
  WantsReflections = false;
  TheSurface = Gyroid;
  EE = 4;
  MakeListOfContourSegmentsAndSelfIntersections(5);
  EXPECT_EQ(NumContSegments, 5);
}

}  // namespace
