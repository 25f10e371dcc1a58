// Decorations drawn over finished surface pictures: the hyperbolic tiling and
// its geometry, the rays to the polygon's vertices, the pseudosphere's
// asymptotic lines, the belt frames, the stored sets of the SO(3) loop, the
// support box and the projection rays of the projected sphere, drawn into a
// recording port under a parallel view along +y.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RecordingPortFixture.h"
#include "math/MessageRecorder.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/SurfacePostProcessing.h"
#include "shell/SharedArrays.h"
#include "support/SurfaceArrays.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

// Thirteen decimals leave an error below 1e-14, well under the tightest tolerance used here,
// 1e-12.
constexpr double kPi = 3.1415926535898;

// Fixes the view and the global drawing state so that a test can predict the recorded pen commands
// pixel by pixel. The drawing settings are globals, so a test states just what differs from this
// setup.
class PostProcessing : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    EnsureArray(MySurface);
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);  // (x, z) lands on pixel (400 + 100 x, 300 - 100 z)
    TheProjection = Orthographic;
    ClipDistance = 1;
    TheCategory = TheOriginalCategory = SurfaceCategory;
    TheSurfaceType = ArrayType;
    DisplayStyle = 2;
    // The thick pen is DotSize + 1 and the plain pen DotSize, hence the "PenSize 2 2" and "PenSize
    // 1 1" that the tests look for.
    DotSize = 1;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    Rotate_Translate_Dolly_Mode = AnimationInProgress = false;
    // 1/4 + 1/6 = 5/12 lies below 1/2, so this pair has a hyperbolic tiling.
    EE = 4;
    FF = 6;
    // Above -2, the value at which the hyperboloid tiling is no longer drawn.
    ClipBoxZMin = -1.5;
  }
  // Puts back the globals that SetUp leaves alone. Without this a belt frame, tile count or sphere
  // choice set by one test would still hold in the next.
  void TearDown() override {
    WantsBeltWithFrame = false;
    NumberOfTiles = 1;
    CurrentTile = 1;
    SphereChoice = 0;
    RecordingPortTest::TearDown();
  }
  // The pen command to the pixel of p.
  static std::string Pen(const char* verb, const vector& p) {
    // The view runs along y, so p.Y has no influence. For example (0, 0, -1) gives pixel 400 400.
    return std::string(verb) + " " + std::to_string(R(p.X)) + " " + std::to_string(D(p.Z));
  }
};

// ---- Geometry of the hyperbolic plane ---------------------------------------

TEST(HyperbolicPlane, DiskRadiiAnglesAndTheHyperboloid) {
  for (const double d : {0.0, 0.3, 1.0, 2.5}) {
    EXPECT_NEAR(CoshToTanh_2(std::cosh(d)), std::tanh(d / 2), 1e-12) << d;
  }
  for (const double a : {0.2, 0.7, 1.2, 1.5}) {
    EXPECT_NEAR(Nearest2Angle(Angle2Nearest(a)), a, 1e-9) << a;
  }
  EXPECT_NEAR(Nearest2Angle(1.7), 0.0, 1e-12) << "radii beyond the circle count as 1";
  for (const Point2D& p : {Point2D{0, 0}, Point2D{0.5, -0.3}, Point2D{-0.9, 0.1}}) {
    // For (0.5, -0.3) the squared radius is 0.34, so Z = 1.34 / 0.66 = 2.030 and X = 2 * 0.5 /
    // 0.66 = 1.515, which equals 0.5 * (Z + 1). The two checks below pin the upper sheet of Z^2 -
    // X^2 - Y^2 = 1.
    const vector h = HyperbStereoProject(p.X, p.Y);
    EXPECT_NEAR(h.Z * h.Z - h.X * h.X - h.Y * h.Y, 1.0, 1e-9);
    EXPECT_GE(h.Z, 1.0);
    // On the line from (0, 0, -1) through (x, y, 0).
    EXPECT_NEAR(h.X, p.X * (h.Z + 1), 1e-12);
    EXPECT_NEAR(h.Y, p.Y * (h.Z + 1), 1e-12);
  }
  const Point2D m{2, 1};
  const Point2D z{2.5, 1.5};
  // Inversion keeps the direction from m and makes the two distances multiply to 1.5^2 = 2.25.
  // Here z - m = (0.5, 0.5) has squared length 0.5, so w = m + 4.5 * (0.5, 0.5) = (4.25, 3.25).
  const Point2D w = Inversion2D(z, m, 1.5);
  EXPECT_NEAR(std::hypot(w.X - m.X, w.Y - m.Y) * std::hypot(z.X - m.X, z.Y - m.Y), 2.25, 1e-12);
  EXPECT_NEAR((w.X - m.X) * (z.Y - m.Y) - (w.Y - m.Y) * (z.X - m.X), 0.0, 1e-12) << "on the same ray";
}

TEST(HyperbolicPlane, GeodesicsEndOnTheUnitCircleAtRightAngles) {
  struct Case {
    double alph, bet;
  };
  // alph is half the angle between the end points and bet the direction of the middle. The last
  // case has alph beyond pi/2, where cos and tan turn negative: the circle's centre moves to the
  // opposite side, and the expected radius and nearest distance need fabs.
  for (const Case c : {Case{0.4, 0.0}, Case{1.0, 2.0}, Case{1.3, -1.0}, Case{2.5, 0.7}}) {
    const vector a = AlphaGeodesicRotated(0, c.alph, c.bet);
    const vector b = AlphaGeodesicRotated(1, c.alph, c.bet);
    EXPECT_NEAR(a.X, std::cos(c.bet - c.alph), 1e-9);
    EXPECT_NEAR(a.Y, std::sin(c.bet - c.alph), 1e-9);
    EXPECT_NEAR(b.X, std::cos(c.bet + c.alph), 1e-9);
    EXPECT_NEAR(b.Y, std::sin(c.bet + c.alph), 1e-9);
    const vector mid = AlphaGeodesicRotated(0.5, c.alph, c.bet);
    const double r = std::fabs(Angle2Nearest(c.alph));
    EXPECT_NEAR(Norm(mid), r, 1e-9) << "nearest point";
    // Every point on the circle orthogonal to the unit circle.
    const vector M{std::cos(c.bet) / std::cos(c.alph), std::sin(c.bet) / std::cos(c.alph), 0};
    // M lies 1/cos(alph) from the origin and the radius is |tan(alph)|. Since 1/cos^2 = 1 + tan^2,
    // the radii to a common point with the unit circle are perpendicular there. For alph = 1 that
    // reads 3.426 = 1 + 2.426.
    for (const double t : {0.1, 0.37, 0.8}) {
      EXPECT_NEAR(Distance3D(AlphaGeodesicRotated(t, c.alph, c.bet), M), std::fabs(std::tan(c.alph)), 1e-9);
    }
  }
  // Half-angle pi/2: the diameter.
  const vector q = AlphaGeodesicRotated(0.25, 1.5707963267949, kPi / 2);
  EXPECT_NEAR(q.X, 0.0, 1e-12);
  EXPECT_NEAR(q.Y, 0.5, 1e-12);
}

// The central polygon's vertices lie on its edges, and the reflected edges
// pass through the vertex they share with the edge at angle 0.
TEST(HyperbolicPlane, TheCentralPolygonCloses) {
  struct Case {
    int e, f;
  };
  for (const Case c : {Case{4, 6}, Case{7, 3}, Case{5, 4}}) {
    // The centre, an edge's midpoint and a vertex form a right triangle with angles pi/e and pi/f.
    // Its leg to the edge has cosh = cos(pi/f) / sin(pi/e), which is turned into a disk radius and
    // then into the half-angle of the edge. For {4, 6}: cosh 1.2247, radius 0.3178, alpha 0.955.
    const double alpha = Nearest2Angle(CoshToTanh_2(std::cos(kPi / c.f) / std::sin(kPi / c.e)));
    // The hypotenuse of the same triangle, from centre to vertex. For {4, 6} coshR is 1.732, a
    // disk radius of 0.5176, so the vertex is (0.366, 0.366). Its distance to the edge's centre
    // (1.732, 0) is 1.414 = tan(alpha).
    const double coshR = 1 / std::tan(kPi / c.e) / std::tan(kPi / c.f);
    const vector vertex = PolyVertex(coshR, kPi / c.e);  // between the edges at 0 and 2 pi / e
    for (const double bet : {0.0, 2 * kPi / c.e}) {
      const vector M{std::cos(bet) / std::cos(alpha), std::sin(bet) / std::cos(alpha), 0};
      EXPECT_NEAR(Distance3D(vertex, M), std::tan(alpha), 1e-9) << c.e << " " << c.f;
    }
    double a = 0, b = 0;
    const Point2D M{1 / std::cos(alpha), 0};
    // Reflects the edge at 2 pi / e in the circle of the edge at 0. Inversion fixes the points of
    // its own circle, so the shared vertex has to lie on the image too.
    InvertGeodesicsViaEndpoints(2 * kPi / c.e + alpha, 2 * kPi / c.e - alpha, std::tan(alpha), M, a, b);
    // It does not matter if a and b differ by an extra full turn: mid then shifts by pi and half
    // becomes pi - half, so both cosines change sign and the centre stays put. The fabs around the
    // tangent covers the radius.
    const double half = std::fabs(a - b) / 2, mid = (a + b) / 2;
    const vector image{std::cos(mid) / std::cos(half), std::sin(mid) / std::cos(half), 0};
    EXPECT_NEAR(Distance3D(vertex, image), std::fabs(std::tan(half)), 1e-9) << c.e << " " << c.f;
    // f polygons at a vertex: the interior angle is 2 pi / f.
    const vector t0 = CrossFcn(VectorDiffFcn(vertex, vector{1 / std::cos(alpha), 0, 0}), vector{0, 0, 1});
    const vector M1{std::cos(2 * kPi / c.e) / std::cos(alpha), std::sin(2 * kPi / c.e) / std::cos(alpha), 0};
    // Crossing a radius with the z axis turns it by 90 degrees into the circle's tangent. Tangents
    // have no preferred sense, so an angle and its supplement count as equal: for {7, 3} the
    // interior angle of 120 degrees is compared as 60.
    const vector t1 = CrossFcn(VectorDiffFcn(vertex, M1), vector{0, 0, 1});
    const double angle = std::acos(std::fabs(DotProd(t0, t1)) / Norm(t0) / Norm(t1));
    EXPECT_NEAR(std::min(angle, kPi - angle), std::min(2 * kPi / c.f, kPi - 2 * kPi / c.f), 1e-9);
  }
}

// ---- The tiling on the two-sheet hyperboloid -----------------------------------

// With DisplayStyle 2 the hyperboloid drawings and the rays are framed by pen
// DotSize + 1 and DotSize: disk drawings are the plain-pen strokes (the
// circle 65 pen commands, each edge 33), lifted edges the 29-command runs and
// rays the 2-command runs of the thick pen.
struct TilingCount {
  // plain counts single pen commands, whereas the other three count whole runs.
  int plain = 0, lifted = 0, rays = 0, other = 0;
};
// Sorts the strokes by the pen in force. A thick run lasts from one PenSize command to the next,
// so two edges drawn without a pen change between them would merge and end up in other.
TilingCount CountTiling(const std::vector<std::string>& log) {
  TilingCount n;
  bool thick = false;
  int run = 0;
  // Files the finished thick run by its length. Empty runs, as between two PenSize commands in a
  // row, are ignored.
  auto close = [&] {
    if (thick) {
      if (run == 29) ++n.lifted;
      else if (run == 2) ++n.rays;
      else if (run != 0) ++n.other;
    }
    run = 0;
  };
  for (const std::string& l : log) {
    if (l.rfind("PenSize", 0) == 0) {
      close();
      thick = l == "PenSize 2 2";
    } else if (l.rfind("MoveTo", 0) == 0 || l.rfind("LineTo", 0) == 0) {
      if (thick)
        ++run;
      else
        ++n.plain;
    }
  }
  // Files a run that reaches the end of the log. After a closing "PenSize 1 1" this adds nothing.
  close();
  return n;
}

TEST_F(PostProcessing, TilingDrawsTheCircleEdgesRaysAndNeighbours) {
  struct Case {
    double e, f;
    int edges, rays, inverted;
  };
  // The inverted count is e (e - 1), since reflecting the polygon in one of its edges gives e - 1
  // new edges: 4 * 3 = 12, 7 * 6 = 42, 20 * 19 = 380.
  const Case cases[] = {
      {4, 6, 4, 4, 12},
      {7, 3, 7, 7, 42},
      {20, 3, 20, 11, 380},   // at most eleven rays
      {4.4, 5.6, 4, 4, 12},   // rounded to 4, 6
  };
  TheSurface = Hyperboloid2;
  MessageRecorder messages;
  for (const Case& c : cases) {
    EE = c.e;
    FF = c.f;
    port_.ClearLog();
    PostProcessSurface();
    const TilingCount n = CountTiling(port_.Log);
    // For {4, 6} this is 65 + 33 * 16 = 593 commands.
    EXPECT_EQ(n.plain, 65 + 33 * (c.edges + c.inverted)) << c.e << " " << c.f;
    EXPECT_EQ(n.lifted, c.edges + c.inverted) << c.e << " " << c.f;
    EXPECT_EQ(n.rays, c.rays) << c.e << " " << c.f;
    EXPECT_EQ(n.other, 0);
    EXPECT_EQ(port_.Log.back(), "PenSize 1 1");
  }
  EXPECT_TRUE(MessageRecorder::Messages().empty());
}

TEST_F(PostProcessing, TilingRefusesCountsWithoutAHyperbolicTiling) {
  TheSurface = Hyperboloid2;
  struct Case {
    double e, f;
  };
  // {3, 6} and {4, 4} give exactly 1/2, the flat tilings, so the comparison has to be strict. {2,
  // -1} and {-5, 8} meet the inequality and must be refused for their negative count; 0 has no
  // reciprocal.
  for (const Case c : {Case{3, 6}, Case{4, 4}, Case{0, 7}, Case{2, -1}, Case{-5, 8}, Case{7, 2}}) {
    MessageRecorder messages;
    EE = c.e;
    FF = c.f;
    port_.ClearLog();
    PostProcessSurface();
    EXPECT_TRUE(port_.Log.empty()) << c.e << " " << c.f;
    // Has to be an ASSERT, because the next line reads element 0.
    ASSERT_EQ(MessageRecorder::Messages().size(), 1u) << c.e << " " << c.f;
    EXPECT_EQ(MessageRecorder::Messages()[0], "We need ee, ff integer\r and 1/ee + 1/ff < 1/2");
  }
}

TEST_F(PostProcessing, TilingOnlyWhileTheClipBoxShowsTheSheet) {
  TheSurface = Hyperboloid2;
  MessageRecorder messages;
  ClipBoxZMin = -2.0;
  PostProcessSurface();
  EXPECT_TRUE(port_.Log.empty());
  ClipBoxZMin = -1.99;
  PostProcessSurface();
  EXPECT_FALSE(port_.Log.empty());
  port_.ClearLog();
  TheCategory = TheOriginalCategory = 2401;
  PostProcessSurface();
  EXPECT_TRUE(port_.Log.empty()) << "other categories get nothing";
}

TEST_F(PostProcessing, RayToAVertexEndsOnTheSheetOrFarOut) {
  struct Case {
    double radius2;
    vector end;
  };
  // The ray starts at (0, 0, -1) with direction (sqrt(r2), 0, 1). Thirty times that direction ends
  // at height -1 + 30 = 29.
  auto far = [](double r2) { return vector{30 * std::sqrt(r2), 0, 29}; };
  const Case cases[] = {
      {0.5, vector{4 * std::sqrt(0.5), 0, 3}},  // on the sheet
      {0.99, far(0.99)},                         // the sheet point lies beyond 30
      {0.999, far(0.999)},                       // too near the circle to lift
  };
  for (const Case& c : cases) {
    // Solves tanh(r / 2)^2 = (cosh r - 1) / (cosh r + 1) for cosh r. A radius2 of 0.5 gives 3, the
    // height on the sheet, reached after 4 times the direction; 0.99 gives height 199, which would
    // take 200 and exceeds the limit of 30.
    const double coshR = 2 / (1 - c.radius2) - 1;  // tanh(r / 2)^2 = radius2
    port_.ClearLog();
    DrawRay2Vertex(coshR, 0.0);
    const std::vector<std::string> want{"PenSize 2 2", Pen("MoveTo", vector{0, 0, -1}), Pen("LineTo", c.end),
                                        "PenSize 1 1"};
    EXPECT_EQ(port_.Log, want) << c.radius2;
  }
}

// ---- Pseudosphere, belt, SO(3) loop, support box ---------------------------------

TEST_F(PostProcessing, PseudosphereAsymptoticLinesWrapDifferently) {
  TheSurface = PseudosphereSurface;
  UResolution = 5;
  VResolution = 4;
  // Node (i, j) lands on pixel (400 + 50 i, 300 - 50 j), so a wrong index shows up as a wrong
  // pixel.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j) (*MySurface)(i, j) = vector{0.5 * i, 0, 0.5 * j};
  auto node = [](const char* verb, int i, int j) { return Pen(verb, vector{0.5 * i, 0, 0.5 * j}); };
  PostProcessSurface();
  // Both lines advance one u node per stroke. The first has j = 1, 2, 3, 4, 1 and repeats after
  // four nodes. The second has j = 4, 2, 3, 1, 2, which repeats after three, with node 4 taking
  // the place of node 1 at the start.
  const std::vector<std::string> want{
      node("MoveTo", 1, 1), node("LineTo", 2, 2), node("LineTo", 3, 3), node("LineTo", 4, 4), node("LineTo", 5, 1),
      node("MoveTo", 1, 4), node("LineTo", 2, 2), node("LineTo", 3, 3), node("LineTo", 4, 1), node("LineTo", 5, 2)};
  EXPECT_EQ(port_.Log, want);
  DisplayStyle = 1;
  port_.ClearLog();
  PostProcessSurface();
  EXPECT_TRUE(port_.Log.empty()) << "patch style";
  DisplayStyle = 3;
  WantsAnaglyphStereo = true;
  port_.ClearLog();
  PostProcessSurface();
  WantsAnaglyphStereo = false;
  EXPECT_TRUE(port_.Log.empty()) << "anaglyph";
}

TEST_F(PostProcessing, BeltFramesStandAlongTheMiddleLineUpToTheLastNode) {
  TheSurface = DiracBelt;
  WantsBeltWithFrame = true;
  UResolution = 5;
  VResolution = 20;
  UMin = VMin = 0;
  UStep = VStep = 0.1;
  II = 0.1;
  for (int i = 1; i <= UResolution; ++i)
    for (int j = 1; j <= VResolution; ++j) (*MySurface)(i, j) = vector{0.01 * i, 0, 0.05 * j};
  struct Case {
    double hh;
    std::vector<int> nodes;
  };
  // The nodes start at 1 and advance by a fixed step; the first one past the end is pulled back to
  // 20. HH = 3 steps by 7: 1, 8, 15, then 22 becomes 20. With the huge HH the step is 1, so 21
  // becomes a second 20.
  const Case cases[] = {
      {1.0, {1, 11, 20}},  // HH below 2 counts as 2
      {std::numeric_limits<double>::quiet_NaN(), {1, 11, 20}},
      {3.0, {1, 8, 15, 20}},
      {8.0, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}},
      {1e9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20}},
  };
  for (const Case& c : cases) {
    HH = c.hh;
    port_.ClearLog();
    PostProcessSurface();
    // Each frame is three arrows of three strokes, the first from the node.
    std::vector<std::string> starts;
    const std::vector<std::string> moves = Lines("MoveTo");
    // Three arrows of three strokes make nine MoveTo commands, so every ninth one opens a new
    // frame.
    for (std::size_t k = 0; k < moves.size(); k += 9) starts.push_back(moves[k]);
    std::vector<std::string> want;
    // The middle of the five u nodes is i = 3, hence x = 0.01 * 3 = 0.03.
    for (const int j : c.nodes) want.push_back(Pen("MoveTo", vector{0.03, 0, 0.05 * j}));
    EXPECT_EQ(starts, want) << c.hh;
    EXPECT_EQ(moves.size(), 9 * c.nodes.size());
    EXPECT_EQ(port_.Log.front(), "PenSize 2 2");
    EXPECT_EQ(port_.Log.back(), "PenSize 1 1");
  }
  WantsBeltWithFrame = false;
  port_.ClearLog();
  PostProcessSurface();
  EXPECT_TRUE(port_.Log.empty());
}

TEST_F(PostProcessing, LoopInSO3RefillsTheTurnedCapsAndKeepsItsPen) {
  TheSurface = LoopForSO3;
  EnsureArray(StoredSurface2);
  EnsureArray(StoredSurface3);
  // Tells the loop's own pen apart from the usual one: a pen of DotSize + 1 would be logged as
  // "PenSize 5 5".
  DotSize = 4;
  Nominal_UResolution = 2;
  UMin = 0;
  UMax = 1;
  NumberOfPointsInStoredSurface2 = 3;
  for (int i = 1; i <= 3; ++i) (*StoredSurface2)[i] = vector{0.1 * i, 0, 0.2};
  NumberOfPointsInStoredSurface3 = 500;  // a stale count is not appended to
  PostProcessSurface();
  // Three stored points times the nominal u resolution of 2.
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 6);
  EXPECT_EQ(port_.Log.front(), "PenSize 2 2");
  const std::vector<std::string> pens = Lines("PenSize");
  EXPECT_EQ(pens.back(), "PenSize 2 2");
  EXPECT_EQ(Lines("LineTo").size(), 3u + 6u) << "both stored sets as dots";
  // This count is a global that TearDown does not reset.
  NumberOfPointsInStoredSurface2 = 0;
}

TEST_F(PostProcessing, SupportBoxFrontOnlyOnDotCloudsWithoutMouseMode) {
  TheSurface = ConstantWidth;
  AA = 1;
  ImagePlaneXDirection = vector{1, 0, 0};
  ImagePlaneYDirection = vector{0, 0, 1};
  struct Case {
    std::int16_t style;
    bool mouse, drawn;
  };
  // The second case changes just the mouse mode and the last two just the style, so each condition
  // is tested by itself.
  for (const Case c : {Case{3, false, true}, Case{3, true, false}, Case{2, false, false}, Case{1, false, false}}) {
    DisplayStyle = c.style;
    Rotate_Translate_Dolly_Mode = c.mouse;
    port_.ClearLog();
    PostProcessSurface();
    EXPECT_EQ(!Lines("LineTo").empty(), c.drawn) << c.style << " " << c.mouse;
  }
  Rotate_Translate_Dolly_Mode = false;
}

// ---- Projected sphere ------------------------------------------------------------

class ProjectedSphereRays : public PostProcessing {
 protected:
  // The base setup has to run first, since it would otherwise overwrite the DisplayStyle chosen
  // here. The 61 nodes give 60 steps in each direction.
  void SetUp() override {
    PostProcessing::SetUp();
    TheSurface = ProjectedSphere;
    NumberOfTiles = 2;
    DisplayStyle = 1;
    UResolution = VResolution = 61;
  }
};

TEST_F(ProjectedSphereRays, StereographicChoicesDrawRaysAtTheirVStep) {
  struct Case {
    std::int16_t choice;
    int n;
  };
  for (const Case c : {Case{1, 18}, Case{2, 42}}) {
    SphereChoice = c.choice;
    AA = 0.6;
    UMin = VMin = -1.2;
    UMax = VMax = 1.2;
    (void)XYZ(0, 0);  // choice 2 sets its own u range
    // Must follow the XYZ call above, otherwise the steps for choice 2 would come from the old u
    // range.
    const double du = (UMax - UMin) / (UResolution - 1), dv = (VMax - VMin) / (VResolution - 1);
    const double v = VMin + c.n * dv;
    // The sphere points are computed with tile 1 current, before the tile number is deliberately
    // spoiled below.
    CurrentTile = 1;
    std::vector<vector> onSphere;
    // Every third u node from 24 to 42 gives seven points; (1, 0, 0) is the eighth. Eight rays and
    // eight projections explain the 16 lines required below.
    for (int k = 8; k <= 14; ++k) onSphere.push_back(XYZ(UMin + 3 * k * du, v));
    onSphere.push_back(vector{1, 0, 0});
    // Not a tile number of this two-tile picture, so finding 1 afterwards shows that the drawing
    // set it.
    CurrentTile = 5;
    port_.ClearLog();
    PostProcessSurface();
    EXPECT_EQ(CurrentTile, 1);
    const std::vector<std::string> lines = Lines("LineTo");
    ASSERT_GE(lines.size(), 16u);
    // Rays from the pole, then from each sphere point to where its ray from
    // the pole meets the plane z = 1.
    for (std::size_t k = 0; k < onSphere.size(); ++k) {
      EXPECT_EQ(lines[k], Pen("LineTo", onSphere[k])) << c.choice << " ray " << k;
      const vector p = onSphere[k];
      // For (1, 0, 0) t is 2, which gives (2, 0, 1).
      const double t = 2 / (1 + p.Z);  // (0, 0, -1) + t (p - (0, 0, -1)) has z = 1
      EXPECT_EQ(lines[8 + k], Pen("LineTo", vector{t * p.X, t * p.Y, 1})) << c.choice << " projection " << k;
    }
    // The last projection line from (1, 0, 0) to (2, 0, 1), both ends marked.
    const auto last = std::find(port_.Log.begin(), port_.Log.end(), Pen("LineTo", vector{2, 0, 1}));
    ASSERT_NE(last, port_.Log.end());
    EXPECT_EQ(*(last - 1), Pen("MoveTo", vector{1, 0, 0}));
    EXPECT_EQ(port_.Log.back(), "PenSize 1 1");
    EXPECT_NE(std::find(port_.Log.begin(), port_.Log.end(), "PenSize 2 2"), port_.Log.end());
  }
}

TEST_F(ProjectedSphereRays, ChoiceZeroJoinsTheTwoTilesAndOthersDrawNothing) {
  SphereChoice = 0;
  // Keeps u off 0 and pi, where sin(u) vanishes and the sphere point would be a pole.
  UMin = 0.0001;
  UMax = kPi - UMin;
  VMin = 0;
  VMax = 2 * kPi;
  PostProcessSurface();
  EXPECT_EQ(Lines("LineTo").size(), 9u + 5u);
  EXPECT_EQ(CurrentTile, 1);
  const double du = (UMax - UMin) / 60, dv = (VMax - VMin) / 60;
  // The division 52 / 3 is an integer one and yields 17, so u lies 51 steps from UMin, about 2.67,
  // and v is 12 of 60 steps, or 72 degrees.
  const double u = UMin + 3 * (52 / 3) * du, v = VMin + 12 * dv;  // k = 4
  // The line runs level from the unit cylinder to the sphere: both ends share the height cos(u),
  // about -0.89, while the distance from the axis shrinks from 1 to sin(u), about 0.45.
  EXPECT_EQ(Lines("MoveTo")[0], Pen("MoveTo", vector{std::cos(v), std::sin(v), std::cos(u)}));
  EXPECT_EQ(Lines("LineTo")[0],
            Pen("LineTo", vector{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)}));
  // Over dot clouds the grid lines of tile 2 follow the rays.
  DisplayStyle = 3;
  port_.ClearLog();
  PostProcessSurface();
  EXPECT_EQ(CurrentTile, 2);
  // A grid line over 61 nodes takes 60 LineTo commands, so this asks for more than two grid lines
  // beyond the 14 strokes counted above.
  EXPECT_GT(Lines("LineTo").size(), 14u + 2u * 60u);
  DisplayStyle = 1;
  SphereChoice = 3;
  port_.ClearLog();
  PostProcessSurface();
  EXPECT_TRUE(Lines("LineTo").empty());
  SphereChoice = 1;
  NumberOfTiles = 3;
  port_.ClearLog();
  PostProcessSurface();
  EXPECT_TRUE(port_.Log.empty()) << "rays only on two tiles";
}

// On one tile, without an animation, the projected sphere shows the
// construction of its space curve.
TEST_F(ProjectedSphereRays, OneTileShowsTheSpaceCurveConstruction) {
  NumberOfTiles = 1;
  SphereChoice = 0;
  TResolution = 60;
  TMin = 0;
  TMax = 6.2831853;
  // The ellipse's construction draws what it draws; its dot size is reset.
  struct Case {
    std::int16_t curve;
    bool animating, drawn;
    int dotSizeAfter;
  };
  // Animation suppresses the construction, and with it the reset of DotSize for the ellipse, so
  // the first row keeps 3. Curve 0 draws nothing even at rest.
  for (const Case c : {Case{Spherical_Ellipse, true, false, 3},
                       Case{Loxodrome, false, true, 3}, Case{Loxodrome, true, false, 3},
                       Case{Spherical_Lemniscate, false, true, 3}, Case{0, false, false, 3}}) {
    TheSpaceCurve = c.curve;
    AnimationInProgress = c.animating;
    DotSize = 3;
    port_.ClearLog();
    PostProcessSurface();
    AnimationInProgress = false;
    EXPECT_EQ(!Lines("LineTo").empty(), c.drawn) << c.curve << " " << c.animating;
    EXPECT_EQ(DotSize, c.dotSizeAfter) << c.curve << " " << c.animating;
    if (c.drawn) {
      EXPECT_EQ(Lines("PenSize").front(), "PenSize 4 4") << "the curve with pen DotSize + 1";
    }
  }
  // The ellipse at rest is kept out of the table because its strokes are not checked, just the
  // reset of DotSize from 3 to 1.
  TheSpaceCurve = Spherical_Ellipse;
  DotSize = 3;
  PostProcessSurface();
  EXPECT_EQ(DotSize, 1);
  TheSpaceCurve = 0;
}

}  // namespace
