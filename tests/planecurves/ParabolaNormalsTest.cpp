// The normals of the parabola: the feet through a point from the reduced
// cubic, and the normals, bar chart and concurrent fan drawn into the
// graphics window under the virtual X server.
#include <gtest/gtest.h>

#include <cmath>

#include "PlaneCurveFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/Conics.h"
#include "planecurves/ParabolaNormals.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"

namespace {

class NormalFeet : public PlaneCurveFixture {};

// The normal at the foot t passes through the point: point - foot is
// parallel to the normal direction (1, -t / (2a)).
double OffNormal(const Point2D& point, double t, double a) {
  const Point2D F{t * t / (4 * a), t};
  const Point2D N = ParabolaUnitNormalAt(t);
  return (point.X - F.X) * N.Y - (point.Y - F.Y) * N.X;
}

TEST_F(NormalFeet, ThreeInsideTheEvoluteOneOutside) {
  for (double a : {1.0, 0.5}) {
    AA = a;
    const Point2D inside{3 * a, 0.3 * a};
    const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(inside);
    EXPECT_TRUE(f.Real[0] && f.Real[1] && f.Real[2]) << a;
    EXPECT_NEAR(f.Params[0] + f.Params[1] + f.Params[2], 0, 1e-9) << a;
    for (double t : f.Params) EXPECT_NEAR(OffNormal(inside, t, a), 0, 1e-9) << a << " " << t;

    const Point2D outside{0, a};
    const ParabolaNormalFeet g = NormalFeetOnParabolaThrough(outside);
    EXPECT_TRUE(g.Real[0]) << a;
    EXPECT_FALSE(g.Real[1]) << a;
    EXPECT_FALSE(g.Real[2]) << a;
    EXPECT_NEAR(OffNormal(outside, g.Params[0], a), 0, 1e-9) << a;
  }
}

TEST_F(NormalFeet, OnTheAxisRedAboveGreenBelowBlueAlong) {
  AA = 1;
  for (double X : {3.0, 5.0}) {
    const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(Point2D{X, 0});
    const double t = std::sqrt(4 * X - 8);
    EXPECT_NEAR(f.Params[0], t, 1e-9) << X;
    EXPECT_NEAR(f.Params[1], -t, 1e-9) << X;
    EXPECT_NEAR(f.Params[2], 0, 1e-9) << X;
  }
}

TEST_F(NormalFeet, ZeroPAndNegativeQGiveAFiniteRealFoot) {
  AA = 1;
  const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(Point2D{2, -1});  // P = 0, Q = -8
  ASSERT_TRUE(f.Real[0]);
  EXPECT_NEAR(f.Params[0], -2, 1e-12);
  for (const complex& r : f.Roots) EXPECT_TRUE(std::isfinite(r.Re) && std::isfinite(r.Im));
  EXPECT_FALSE(f.Real[1]);
}

// ---- Drawn into the window ----

constexpr gui::Colour kRed = 0xFF0000, kDarkGreen = 0x009F00, kBlue = 0x0000FF, kGreen = 0x00FF00;

class NormalsDrawn : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    TheCategory = PlaneCurveCategory;
    ThePlaneCurve = Parabola;
    TheBackground = WhiteBackground;
    AA = 1;
    TMin = -6;
    TMax = 8;
    DotSize = 1;
    Graphic_Scale = 40;
    OX = static_cast<std::int16_t>(ScreenWidth / 2);
    OY = static_cast<std::int16_t>(ScreenHeight / 2);
    WantsNormalsThroughMousePointDisplay = false;
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  }
  void TearDown() override {
    WantsNormalsThroughMousePointDisplay = false;
    ProgramTest::TearDown();
  }
  static gui::Snapshot Pane() {
    XGPort->XFlushPendingDrawing();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static bool Near(const gui::Snapshot& s, const Point2D& p, gui::Colour c, int r = 2) {
    const int h = R(p.X), v = D(p.Y);
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c) return true;
    return false;
  }
  static long Count(const gui::Snapshot& s, gui::Colour c) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
    return n;
  }
  // A point on the normal from the foot t toward ThePoint, fraction s of the way.
  static Point2D Along(double t, const Point2D& ThePoint, double s) {
    const Point2D F{t * t / 4, t};
    return Point2D{F.X + s * (ThePoint.X - F.X), F.Y + s * (ThePoint.Y - F.Y)};
  }
};

TEST_F(NormalsDrawn, ThreeColouredNormalsAndTheSumChart) {
  const Point2D point{4, 0.5};  // inside the evolute 27 y^2 = 4 (x - 2)^3
  const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(point);
  ASSERT_TRUE(f.Real[0] && f.Real[1] && f.Real[2]);
  DisplayNormalsToParabolaThrough(point);
  const gui::Snapshot s = Pane();
  const gui::Colour colours[3] = {kRed, kDarkGreen, kBlue};
  for (int k = 0; k < 3; ++k) {
    // The horizontal lead from the axis to the foot, and the normal.
    EXPECT_TRUE(Near(s, Point2D{0.5 * f.Params[k] * f.Params[k] / 4, f.Params[k]}, colours[k])) << k;
    EXPECT_TRUE(Near(s, Along(f.Params[k], point, 0.5), colours[k])) << k;
  }
  // The red parameter's bar at x = -6 a.
  EXPECT_TRUE(Near(s, Point2D{-6, f.Params[0] / 2}, kRed));
  PenState pen;
  XGPort->XGetPenState(pen);
  EXPECT_EQ(pen.PnSize.H, 1);
}

TEST_F(NormalsDrawn, OneNormalOutsideTheEvoluteAndNoChart) {
  const Point2D point{0, 1};
  const gui::Snapshot before = Pane();
  DisplayNormalsToParabolaThrough(point);
  const gui::Snapshot s = Pane();
  const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(point);
  EXPECT_TRUE(Near(s, Along(f.Params[0], point, 0.5), kRed));
  EXPECT_EQ(Count(s, kDarkGreen), Count(before, kDarkGreen));
  EXPECT_EQ(Count(s, kBlue), Count(before, kBlue));
  // No bar at x = -6 a: the red normal crosses that column in a few rows at
  // most, a bar would fill |t| Graphic_Scale rows.
  ASSERT_GT(std::fabs(f.Params[0]) * Graphic_Scale, 20);
  long column = 0;
  for (int y = 0; y < s.Height(); ++y) column += s.At(R(-6), y) == kRed;
  EXPECT_LT(column, 6);
}

TEST_F(NormalsDrawn, ConcurrentNormalsFanSymmetricWithGreyLeadInOnlyWhenAsked) {
  ShowParabolaConcurrentNormals(MyGreen);
  gui::Snapshot s = Pane();
  // t = 0 (the 33rd ray): along the axis from the vertex; the outermost rays
  // at t = +-6 (the smaller limit), none at t = 8.
  EXPECT_TRUE(Near(s, Point2D{3, 0}, kGreen));
  for (double t : {-6.0, 6.0}) {
    const Point2D F{t * t / 4, t}, N = ParabolaUnitNormalAt(t);
    EXPECT_TRUE(Near(s, Point2D{F.X + 2 * N.X, F.Y + 2 * N.Y}, kGreen)) << t;
  }
  EXPECT_FALSE(Near(s, Point2D{16 + 0.5 * ParabolaUnitNormalAt(7.9).X, 7.9}, kGreen, 1));
  const gui::Colour grey = 0xCCCCCC;  // 52250 of 65535
  EXPECT_EQ(Count(s, grey), 0);

  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  WantsNormalsThroughMousePointDisplay = true;
  ShowParabolaConcurrentNormals(MyGreen);
  s = Pane();
  EXPECT_TRUE(Near(s, Point2D{-4, 0}, grey));
  EXPECT_TRUE(Near(s, Point2D{3, 0}, kGreen));
}

}  // namespace
