// The implicit space-curve tracer: branches of the meeting of two implicit
// surfaces traced from the search and flag grids, their ends at the box, the
// straight steps, the vertex cap, and the stored curve drawn and redrawn.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"

namespace {

struct P3 {
  double x, y, z;
};

class SpaceTracer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AlreadyUsed3D == nullptr) AlreadyUsed3D = new FlagSet3D();
    ASSERT_TRUE(ReserveMemoryForImplicitSpaceCurve());
  }
  // Traces g1 = g2 = 0 in the cube [-h, h]^3 drawn pixels x pixels.
  static bool Trace(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, double h = 2.0, int pixels = 400) {
    const double corner[3] = {-h, -h, -h}, diagonal[3] = {2 * h, 2 * h, 2 * h};
    return ImplicitCurve3D(g1, g2, pixels, pixels, corner, diagonal);
  }
  static P3 V(int k) {
    const vertex3D& v = TheCurve3D[k - 1];
    return {v.Place[0], v.Place[1], v.Place[2]};
  }
  static double Dist(P3 a, P3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
  // The polylines of the list: runs of vertices, each starting at a Leader.
  static std::vector<std::vector<int>> Polylines() {
    std::vector<std::vector<int>> lines;
    for (int k = 1; k <= NumVert3D; ++k) {
      if (TheCurve3D[k - 1].Leader || lines.empty()) lines.emplace_back();
      lines.back().push_back(k);
    }
    return lines;
  }
  static double Length(const std::vector<int>& line) {
    double s = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) s += Dist(V(line[i]), V(line[i - 1]));
    return s;
  }
};

TEST_F(SpaceTracer, TwoCylindersAtRightAnglesGiveTwoTouchingEllipsesTracedOnce) {
  // x^2 + y^2 = 1 and x^2 + z^2 = 1 meet in the ellipses y = z and y = -z,
  // which touch at (+-1, 0, 0).
  const ImplicitFunction3D c1 = [](double x, double y, double) { return x * x + y * y - 1.0; };
  const ImplicitFunction3D c2 = [](double x, double, double z) { return x * x + z * z - 1.0; };
  ASSERT_TRUE(Trace(c1, c2));
  ASSERT_GT(NumVert3D, 40);
  for (int k = 1; k <= NumVert3D; ++k) {
    const P3 p = V(k);
    EXPECT_NEAR(p.x * p.x + p.y * p.y, 1.0, 1e-5) << k;
    EXPECT_NEAR(p.x * p.x + p.z * p.z, 1.0, 1e-5) << k;
  }
  // Both ellipses are covered all round, away from the touching points too.
  for (double s : {1.0, -1.0})
    for (int n = 0; n < 24; ++n) {
      const double t = 2 * M_PI * (n + 0.5) / 24;
      const P3 q{std::cos(t), std::sin(t), s * std::sin(t)};
      double nearest = 1e9;
      for (int k = 1; k <= NumVert3D; ++k) nearest = std::min(nearest, Dist(q, V(k)));
      EXPECT_LT(nearest, 0.2) << "ellipse " << s << " at " << t;
    }
  // Each ellipse (length about 7.64) is traced once, not again from other
  // start points: the whole list is not much longer than both together.
  double total = 0.0;
  for (const auto& line : Polylines()) total += Length(line);
  EXPECT_GT(total, 2 * 7.64 * 0.9);
  EXPECT_LT(total, 2 * 7.64 * 1.25);
}

TEST_F(SpaceTracer, StraightBranchStepsLongAndEndsJustInsideTheBox) {
  // Two planes meeting in a line through the box from x = -2 to x = 2.
  const ImplicitFunction3D g1 = [](double x, double y, double) { return y - 0.3 * x - 0.1; };
  const ImplicitFunction3D g2 = [](double x, double, double z) { return z + 0.2 * x - 0.4; };
  ASSERT_TRUE(Trace(g1, g2));
  ASSERT_GT(NumVert3D, 6);
  double minX = 1e9, maxX = -1e9;
  for (int k = 1; k <= NumVert3D; ++k) {
    const P3 p = V(k);
    EXPECT_NEAR(p.y, 0.3 * p.x + 0.1, 1e-7);
    EXPECT_NEAR(p.z, -0.2 * p.x + 0.4, 1e-7);
    EXPECT_LE(std::fabs(p.x), 2.0);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  // The ends are pulled back to 1e-8 inside the border.
  EXPECT_NEAR(minX, -2.0 + 1e-8, 1e-10);
  EXPECT_NEAR(maxX, 2.0 - 1e-8, 1e-10);
  // Between the first steps and the last one every step is 1.5 times the
  // longest curved segment.
  const double longStep = 1.5 * MaxSegmentLength3D;
  EXPECT_NEAR(MaxSegmentLength3D, 19.0 * 12.0 / 800.0, 1e-12);
  int checked = 0;
  for (const auto& line : Polylines())
    for (std::size_t i = 3; i + 1 < line.size(); ++i) {
      EXPECT_NEAR(Dist(V(line[i]), V(line[i - 1])), longStep, 1e-9) << "vertex " << line[i];
      ++checked;
    }
  EXPECT_GT(checked, 4);
}

TEST_F(SpaceTracer, FunctionsWithoutUsableZerosGiveNoVertices) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ImplicitFunction3D sphere = [](double x, double y, double z) { return x * x + y * y + z * z - 1.0; };
  struct Case {
    const char* name;
    ImplicitFunction3D g1, g2;
  };
  const std::vector<Case> cases = {
      {"surfaces that do not meet", sphere, [](double, double, double z) { return z - 1.5; }},
      {"not a number everywhere", [nan](double, double, double) { return nan; }, sphere},
      {"equal surfaces (no tangent)", sphere, sphere},
      {"constants", [](double, double, double) { return 1.0; }, [](double, double, double) { return 2.0; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Trace(c.g1, c.g2)) << c.name;
    EXPECT_EQ(NumVert3D, 0) << c.name;
  }
}

TEST_F(SpaceTracer, NotANumberOnASlabEndsTheBranchesThere) {
  // The circle x^2 + y^2 = 2.25 in z = 0, undefined where |y| < 0.3.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ImplicitFunction3D g1 = [nan](double x, double y, double) {
    return std::fabs(y) < 0.3 ? nan : x * x + y * y - 2.25;
  };
  const ImplicitFunction3D g2 = [](double, double, double z) { return z; };
  ASSERT_TRUE(Trace(g1, g2));
  ASSERT_GT(NumVert3D, 10);
  for (int k = 1; k <= NumVert3D; ++k) {
    const P3 p = V(k);
    EXPECT_GE(std::fabs(p.y), 0.3) << k;
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.5, 1e-6) << k;
  }
}

TEST_F(SpaceTracer, DenseCurvesStopAtTheVertexCap) {
  // Many parallel lines drawn 40000 pixels wide need far more than 10000
  // vertices: the trace stops with the count one past the cap.
  const ImplicitFunction3D g1 = [](double, double y, double) { return std::sin(8.0 * y); };
  const ImplicitFunction3D g2 = [](double, double, double z) { return std::sin(8.0 * z); };
  EXPECT_FALSE(Trace(g1, g2, 2.0, 40000));
  EXPECT_EQ(NumVert3D, MaxNumVertices + 1);
}

// The tracer run through CreateAndDrawImplicitCurve3D into a pixmap: the unit
// circle x^2 + z^2 = 1, y = 0 seen along +y.
class SpaceTracerPixels : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    if (AlreadyUsed3D == nullptr) AlreadyUsed3D = new FlagSet3D();
    pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), 200, 200, -1);
    port_.SetupGraphPort(GDK_DRAWABLE(pixmap_));
    saved_ = XGPort;
    savedPane_ = GraphicsScreen;
    savedProjection_ = TheProjection;
    XGPort = &port_;
    Graphic_Scale = 50;
    OX = 100;
    OY = 100;
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
    PreRenderingTranslationIsZero = true;
    XMin = YMin = ZMin = -2;
    XMax = YMax = ZMax = 2;
    GraphicsScreen = Rect{0, 0, 416, 417};  // 400 x 400 pixels for the tracer
    DotSize = 1;
    VisibleAxes = false;
    BoxClippingIsWanted = false;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    TheSpaceCurve = 0;
    ImplicitSpaceCurveIsValid = false;
  }
  void TearDown() override {
    ImplicitSpaceCurveIsValid = false;
    if (pixmap_ == nullptr) return;
    XGPort = saved_;
    // The pane and projection of the program's window, for the tests that
    // draw into it later in this process (a smaller pane would be cleared
    // only in part).
    GraphicsScreen = savedPane_;
    TheProjection = savedProjection_;
    port_.Free();
    g_object_unref(pixmap_);
  }
  gui::Snapshot Paint(const ImplicitFunction3D& f1, const ImplicitFunction3D& f2) {
    port_.XSetForeColor(RGBColor{65535, 65535, 65535});
    port_.XPaintRect(Rect{0, 0, 200, 200});
    port_.XSetForeColor(RGBColor{0, 0, 0});
    CreateAndDrawImplicitCurve3D(f1, f2, 1.0, 0.0);
    port_.XFlushPendingDrawing();
    return gui::Grab(GDK_DRAWABLE(pixmap_));
  }
  GdkPixmap* pixmap_ = nullptr;
  xGraphPort port_;
  xGraphPort* saved_ = nullptr;
  Rect savedPane_{};
  decltype(TheProjection) savedProjection_{};
};

TEST_F(SpaceTracerPixels, CircleIsDrawnWhereItProjectsAndRedrawnWithoutTracing) {
  int calls = 0;
  const ImplicitFunction3D f1 = [&calls](double x, double, double z) {
    ++calls;
    return x * x + z * z;
  };
  const ImplicitFunction3D f2 = [](double, double y, double) { return y; };
  const gui::Snapshot s = Paint(f1, f2);
  EXPECT_GT(calls, 0);
  long ink = 0, far = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      if (s.At(x, y) == gui::kWhite) continue;
      ++ink;
      if (std::fabs(std::hypot(x - 100, y - 100) - 50.0) > 1.5) ++far;
    }
  EXPECT_GT(ink, 250) << "a circle of radius 50 pixels";
  EXPECT_EQ(far, 0) << "ink off the projected circle";
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + 0.2;
    bool found = false;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        found |= s.At(100 + static_cast<int>(std::lround(50 * std::cos(a))) + dx,
                      100 - static_cast<int>(std::lround(50 * std::sin(a))) + dy) != gui::kWhite;
    EXPECT_TRUE(found) << "angle " << a;
  }
  // Unchanged state: drawn again from the stored list without tracing.
  calls = 0;
  const gui::Snapshot again = Paint(f1, f2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(again.CountDifferent(gui::kWhite, {0, 0, 200, 200}), ink);
}

TEST_F(SpaceTracerPixels, TwoCylindersDrawOnlyTheDotsTheyStored) {
  // The stored dot table holds stale dots of an earlier shape all over the
  // view; the two cylinders store their own dots over them, and every ink
  // pixel is the curve or one of those fresh dots.
  if (StoredSurface1 == nullptr) StoredSurface1 = new ArrayOfStoredSurfacePoints();
  for (int i = 1; i <= 20000; ++i)
    (*StoredSurface1)[i] = vector{-1.8 + 3.6 * (i % 97) / 96.0, 0.0, -1.8 + 3.6 * (i % 89) / 88.0};
  TheSpaceCurve = TwoCylinders;
  FF = 1.0;
  GG = 0.25;
  HH = 10000;
  const ImplicitFunction3D f1 = [](double x, double, double z) { return x * x + z * z; };
  const ImplicitFunction3D f2 = [](double, double y, double) { return y; };
  const gui::Snapshot s = Paint(f1, f2);
  // Seen from -y: x to the right, z up, 50 pixels a unit about (100, 100).
  std::vector<char> fresh(200 * 200, 0);
  std::int32_t dots = 0;
  for (std::int32_t i = 1; i <= MaxNumberOfPointsInStoredSurfaceArray; ++i) {
    const vector& p = (*StoredSurface1)[i];
    if (p.X == 0 && p.Y == 0 && p.Z == 0) continue;  // the unused rest of the table
    ++dots;
    const int px = static_cast<int>(std::lround(100 + 50 * p.X)), py = static_cast<int>(std::lround(100 - 50 * p.Z));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (px + dx >= 0 && px + dx < 200 && py + dy >= 0 && py + dy < 200) fresh[(py + dy) * 200 + px + dx] = 1;
  }
  EXPECT_GT(dots, 1000) << "the cylinders' own dots are stored";
  long stale = 0, ink = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      if (s.At(x, y) == gui::kWhite) continue;
      ++ink;
      if (std::fabs(std::hypot(x - 100, y - 100) - 50.0) > 1.5 && !fresh[y * 200 + x]) ++stale;
    }
  EXPECT_GT(ink, 250);
  EXPECT_EQ(stale, 0) << "stale dots drawn";
  TheSpaceCurve = 0;
}

}  // namespace
