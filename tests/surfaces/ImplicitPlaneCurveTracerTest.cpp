// The implicit plane-curve tracer: branches traced from the flag and search
// grids, their ends, the vertex cap, the drawing of the stored list, and the
// Cassinian oval drawn in the window through the plane-curve function.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/RecordingPort.h"

namespace {

class PlaneTracer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AlreadyUsed2D == nullptr) AlreadyUsed2D = new FlagSet2D();
    ASSERT_TRUE(ReserveMemoryForImplicitPlaneCurve());
  }
  // Traces g over [x0, x1] x [y0, y1] drawn 400 x 400 pixels.
  static bool Trace(const ImplicitFunction2D& g, double x0 = -2, double y0 = -2, double x1 = 2, double y1 = 2,
                    int pixels = 400) {
    const double corner[2] = {x0, y0}, diagonal[2] = {x1 - x0, y1 - y0};
    InitializeParameters2D(g, pixels, pixels, corner, diagonal);
    return ImplicitCurve2D(g);
  }
  static double X(int k) { return TheCurve2D[k - 1].Place[0]; }
  static double Y(int k) { return TheCurve2D[k - 1].Place[1]; }
  static int Leaders() {
    int n = 0;
    for (int k = 1; k <= NumVert2D; ++k) n += TheCurve2D[k - 1].Leader;
    return n;
  }
};

TEST_F(PlaneTracer, CircleIsTracedOnceAndClosesNearItsStart) {
  const ImplicitFunction2D circle = [](double x, double y) { return x * x + y * y - 1.0; };
  ASSERT_TRUE(Trace(circle));
  ASSERT_GT(NumVert2D, 20);
  // Vertex 1 repeats vertex 2, the start of the first polyline.
  EXPECT_TRUE(TheCurve2D[0].Leader);
  EXPECT_TRUE(TheCurve2D[1].Leader);
  EXPECT_EQ(X(1), X(2));
  EXPECT_EQ(Y(1), Y(2));
  // Split the list into polylines at the Leader vertices.
  std::vector<std::vector<int>> lines;
  for (int k = 2; k <= NumVert2D; ++k) {
    EXPECT_NEAR(std::hypot(X(k), Y(k)), 1.0, 1e-6) << k;
    if (TheCurve2D[k - 1].Leader) lines.emplace_back();
    lines.back().push_back(k);
  }
  // The first polyline goes once around and ends near its start.
  const std::vector<int>& first = lines.front();
  double turned = 0.0;
  for (std::size_t i = 1; i < first.size(); ++i) {
    const int k = first[i];
    turned += std::remainder(std::atan2(Y(k), X(k)) - std::atan2(Y(k - 1), X(k - 1)), 2 * M_PI);
    // Steps of at most 12 pixels (one pixel: 8 / 800 world units).
    EXPECT_LE(std::hypot(X(k) - X(k - 1), Y(k) - Y(k - 1)), 12 * 0.01 + 1e-9) << k;
  }
  EXPECT_NEAR(std::fabs(turned), 2 * M_PI, 0.15);
  EXPECT_LT(std::hypot(X(first.back()) - X(first.front()), Y(first.back()) - Y(first.front())), 0.12);
  // Whatever else was stored stops within two steps at the flagged cells:
  // the circle is not traced a second time.
  for (std::size_t l = 1; l < lines.size(); ++l) {
    double length = 0.0;
    for (std::size_t i = 1; i < lines[l].size(); ++i) {
      const int k = lines[l][i];
      length += std::hypot(X(k) - X(k - 1), Y(k) - Y(k - 1));
    }
    EXPECT_LT(length, 0.2) << "polyline " << l + 1;
  }
}

TEST_F(PlaneTracer, LineLeavingTheRectangleEndsExactlyOnTheBorder) {
  // y = 0.3 x + 0.1 crosses the left and right borders.
  const ImplicitFunction2D line = [](double x, double y) { return y - 0.3 * x - 0.1; };
  ASSERT_TRUE(Trace(line));
  ASSERT_GT(NumVert2D, 4);
  double minX = 1e9, maxX = -1e9;
  for (int k = 2; k <= NumVert2D; ++k) {
    EXPECT_NEAR(Y(k), 0.3 * X(k) + 0.1, 1e-6);
    EXPECT_GE(X(k), -2.0 - 1e-12);
    EXPECT_LE(X(k), 2.0 + 1e-12);
    minX = std::min(minX, X(k));
    maxX = std::max(maxX, X(k));
  }
  EXPECT_NEAR(minX, -2.0, 1e-9);
  EXPECT_NEAR(maxX, 2.0, 1e-9);
}

TEST_F(PlaneTracer, CrossingBranchesAreAllFound) {
  // The axes: two lines crossing at the origin. Every part of both is covered.
  const ImplicitFunction2D cross = [](double x, double y) { return x * y; };
  ASSERT_TRUE(Trace(cross, -2, -2.1, 2.2, 2));
  for (double t : {-1.9, -1.2, -0.5, 0.5, 1.2, 1.9}) {
    bool onX = false, onY = false;
    for (int k = 2; k <= NumVert2D; ++k) {
      onX |= std::fabs(Y(k)) < 1e-6 && std::fabs(X(k) - t) < 0.07;
      onY |= std::fabs(X(k)) < 1e-6 && std::fabs(Y(k) - t) < 0.07;
    }
    EXPECT_TRUE(onX) << "x axis near " << t;
    EXPECT_TRUE(onY) << "y axis near " << t;
  }
}

TEST_F(PlaneTracer, FunctionsWithoutUsableZerosGiveNoVertices) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    ImplicitFunction2D g;
  };
  const std::vector<Case> cases = {
      {"no zeros", [](double x, double y) { return x * x + y * y + 1.0; }},
      {"not a number everywhere", [nan](double, double) { return nan; }},
      {"constant zero gradient", [](double, double) { return 5.0; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Trace(c.g)) << c.name;
    EXPECT_EQ(NumVert2D, 0) << c.name;
  }
}

TEST_F(PlaneTracer, NotANumberOnABandEndsTheBranchThere) {
  // The circle of radius 1.5 is undefined where |y| < 0.2: its arcs stop at
  // the band and nothing inside the band is stored.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ImplicitFunction2D g = [nan](double x, double y) {
    return std::fabs(y) < 0.2 ? nan : x * x + y * y - 2.25;
  };
  ASSERT_TRUE(Trace(g));
  ASSERT_GT(NumVert2D, 10);
  for (int k = 1; k <= NumVert2D; ++k) {
    EXPECT_GE(std::fabs(Y(k)), 0.2) << k;
    EXPECT_NEAR(std::hypot(X(k), Y(k)), 1.5, 1e-6) << k;
  }
}

TEST_F(PlaneTracer, DenseCurveStopsAtTheVertexCap) {
  // Concentric circles drawn 4000 pixels wide need far more than 10000
  // vertices: the trace stops with the count one past the cap.
  const ImplicitFunction2D rings = [](double x, double y) { return std::sin(40.0 * std::hypot(x, y)); };
  EXPECT_FALSE(Trace(rings, -2, -2, 2, 2, 4000));
  EXPECT_EQ(NumVert2D, MaxNumVertices + 1);
}

TEST_F(PlaneTracer, StepsAreBoundedAndNewtonFailuresNeverHang) {
  // A zero set that ends inside the rectangle (x = 0 only for y > 0, where
  // the function jumps): the branch stops, the trace ends.
  const ImplicitFunction2D g = [](double x, double y) { return y > 0 ? x : 1.0 + x * x; };
  ASSERT_TRUE(Trace(g));
  for (int k = 1; k <= NumVert2D; ++k) {
    EXPECT_NEAR(X(k), 0.0, 1e-6);
    EXPECT_GE(Y(k), 0.0);
  }
}

class PlaneTracerDrawing : public PlaneTracer {
 protected:
  void SetUp() override {
    PlaneTracer::SetUp();
    saved_ = XGPort;
    XGPort = &port_;
    Graphic_Scale = 100;
    OX = 200;
    OY = 200;
    DotSize = 1;
  }
  void TearDown() override { XGPort = saved_; }
  std::vector<std::string> Moves() const {
    std::vector<std::string> out;
    for (const std::string& s : port_.Log)
      if (s.rfind("MoveTo", 0) == 0 || s.rfind("LineTo", 0) == 0) out.push_back(s);
    return out;
  }
  static void Set(int k, bool leader, double x, double y) { TheCurve2D[k - 1] = vertex2D{leader, {x, y}}; }
  xRecordingPort port_;
  xGraphPort* saved_ = nullptr;
};

TEST_F(PlaneTracerDrawing, DrawsFromVertexTwoAndLeavesTheLastOut) {
  Set(1, true, 9, 9);  // never drawn
  Set(2, true, 0, 0);
  Set(3, false, 1, 0);
  Set(4, true, 0, 1);
  Set(5, false, 1, 1);
  Set(6, false, -1, -1);  // the last vertex: not drawn
  struct Case {
    int n;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {2, {"MoveTo 200 200"}},
      {3, {"MoveTo 200 200", "LineTo 300 200"}},
      {6, {"MoveTo 200 200", "LineTo 300 200", "MoveTo 200 100", "LineTo 300 100"}},
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    NumVert2D = c.n;
    DrawImplicitCurve2D();
    EXPECT_EQ(Moves(), c.expected) << c.n << " vertices";
  }
}

class ImplicitCurveWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    TheCategory = PlaneCurveCategory;
    ThePlaneCurve = CassinianOval;
    AA = 0;
    BB = 1;
    FF = 0;
    TheBackground = WhiteBackground;
    Graphic_Scale = 100;
    OX = static_cast<std::int16_t>(ScreenWidth / 2);
    OY = static_cast<std::int16_t>(ScreenHeight / 2);
    XMin = -OX / 100.0;
    XMax = (ScreenWidth - OX) / 100.0;
    YMin = -(ScreenHeight - OY) / 100.0;
    YMax = OY / 100.0;
    DotSize = 1;
    ImplicitPlaneCurveIsValid = false;
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  }
  void TearDown() override {
    ImplicitPlaneCurveIsValid = false;
    SetGWorldOnScreenWorld();
  }
  static gui::Snapshot Window() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
};

TEST_F(ImplicitCurveWindow, CassinianOvalWithFociTogetherIsTheUnitCircle) {
  int calls = 0;
  const ImplicitFunction2D counted = [&calls](double x, double y) {
    ++calls;
    return ImplicitPlaneCurveFunction(x, y);
  };
  CreateAndDrawImplicitCurve2D(counted, FF);
  XGraphicsWindow->XFlushPortBuffer();
  EXPECT_GT(calls, 0);
  const gui::Snapshot s = Window();
  long ink = 0, far = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) == gui::kWhite) continue;
      ++ink;
      const double r = std::hypot(x - OX, y - OY);
      if (std::fabs(r - 100.0) > 1.5) ++far;
    }
  EXPECT_GT(ink, 500) << "a circle of radius 100 pixels";
  EXPECT_EQ(far, 0) << "ink off the projected circle";
  // Every eighth of the circle has ink on it.
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + 0.1;
    bool found = false;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        found |= s.At(OX + static_cast<int>(std::lround(100 * std::cos(a))) + dx,
                      OY - static_cast<int>(std::lround(100 * std::sin(a))) + dy) != gui::kWhite;
    EXPECT_TRUE(found) << "angle " << a;
  }
  // The same object and view again: drawn from the stored list, no tracing.
  calls = 0;
  ClearGraphicsScreen();
  CreateAndDrawImplicitCurve2D(counted, FF);
  XGraphicsWindow->XFlushPortBuffer();
  EXPECT_EQ(calls, 0);
  const gui::Snapshot again = Window();
  EXPECT_EQ(again.CountDifferent(gui::kWhite, {0, 0, again.Width(), again.Height()}), ink);
}

}  // namespace
