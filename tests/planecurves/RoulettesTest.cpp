// Roulettes without a window: the number of rolled samples, the rolling
// geometry (a circle traces a cycloid, the middle stage is the curve as
// drawn) and the drawing of a stage and of the trace on a recording port.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PlaneCurveFixture.h"
#include "math/ArcLength.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/Roulettes.h"
#include "render/Projection.h"
#include "toolbox/RecordingPort.h"

namespace {

using namespace roulettes;

class Roulette : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    ThePlaneCurve = Circle;
    AA = 1.145;
    TMin = 0;
    TMax = 2 * PI;
  }
  void TearDown() override { DisposeRoulette(); }
};

// Position of p in the frame of the line: along it from the first contact
// point, and its distance from it on the side of the left-hand normal.
struct LineFrame {
  double Along, Off;
};
LineFrame InLineFrame(const Point2D& p) {
  const RealVector2D start = PointOfContact(1);
  const double dx = p.X - start.x1, dy = p.Y - start.x2;
  return {dx * InitialDirection.x1 + dy * InitialDirection.x2, -dx * InitialDirection.x2 + dy * InitialDirection.x1};
}

TEST_F(Roulette, EvenResolutionsRollOneSampleLessAndTooFewSamplesRollNothing) {
  struct Case {
    std::int32_t tRes;
    std::int16_t rolled;  // 0: refused
  } cases[] = {{206, 205}, {207, 207}, {4, 3}, {3, 3}, {2, 0}, {1, 0}, {0, 0}, {-5, 0}, {5000, 3071}};
  for (const Case& c : cases) {
    TResolution = c.tRes;
    TResolutionRoul = 0;
    const bool ok = InitializeRoulette();
    EXPECT_EQ(ok, c.rolled != 0) << c.tRes;
    EXPECT_EQ(ok, MyRoulette != nullptr) << c.tRes;
    if (ok) { EXPECT_EQ(TResolutionRoul, c.rolled) << c.tRes; }
    EXPECT_EQ(TResolution, c.tRes) << "never written back";
    DisposeRoulette();
  }
}

// A circle of radius r rolled from its first point: after a roll of r phi
// along the line the traced point is r (phi - sin phi) along and
// r (1 - cos phi) off the line, one arch per turn.
TEST_F(Roulette, ACircleRolledFromItsFirstPointTracesOneCycloidArch) {
  TResolution = 206;
  ASSERT_TRUE(InitializeRoulette());
  const double r = AA;
  EXPECT_NEAR(RollingCurveLength, 2 * PI * r, 1e-3);
  // The line is the tangent at the middle sample, t = pi.
  EXPECT_NEAR(InitialPoint.x1, -r, 1e-9);
  EXPECT_NEAR(InitialPoint.x2, 0, 1e-9);
  EXPECT_NEAR(std::fabs(InitialDirection.x2), 1, 1e-9);
  TracingPoint = RollingCurveEqn(TMinRoul);
  double highest = 0;
  for (std::int16_t i = 1; i <= TResolutionRoul; ++i) {
    const double phi = (i - 1) * Delta_S / r;
    const LineFrame f = InLineFrame(RollingTransform(i, TracingPoint));
    EXPECT_NEAR(f.Along, r * (phi - std::sin(phi)), 2e-3) << i;
    EXPECT_NEAR(std::fabs(f.Off), r * (1 - std::cos(phi)), 2e-3) << i;
    highest = std::max(highest, std::fabs(f.Off));
  }
  EXPECT_NEAR(highest, 2 * r, 1e-3);
  // The arch ends on the line one circumference further on.
  const LineFrame end = InLineFrame(RollingTransform(TResolutionRoul, TracingPoint));
  EXPECT_NEAR(end.Along, 2 * PI * r, 2e-3);
  EXPECT_NEAR(end.Off, 0, 1e-6);
}

// With an odd N the curve at the middle stage lies where it was drawn, the
// cross on InitialPoint; at every stage the rolled curve touches the line
// there with its tangent along the line.
TEST_F(Roulette, TheMiddleStageIsTheCurveAsDrawnAndEveryStageTouchesTheLine) {
  struct Curve {
    int id;
    double aa, bb, tMin, tMax;
    std::int32_t tRes;
  } curves[] = {{Circle, 1.145, 0, 0, 2 * PI, 81}, {Ellipse, 3, 2, 0, 2 * PI, 200},
                {LogarithmicSpiral, 1, 0.08, 0, 12, 301}};
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.id);
    ThePlaneCurve = static_cast<std::int16_t>(c.id);
    AA = c.aa;
    BB = c.bb;
    TMin = c.tMin;
    TMax = c.tMax;
    TResolution = c.tRes;
    ASSERT_TRUE(InitializeRoulette());
    const std::int16_t N = TResolutionRoul, M = static_cast<std::int16_t>(N / 2 + 1);
    ASSERT_EQ(N % 2, 1);
    for (std::int16_t J = 1; J <= N; ++J) {
      const Point2D drawn = XYCoord((*ReparamVals)[J]), rolled = RolledCurve(M, J);
      EXPECT_NEAR(rolled.X, drawn.X, 1e-9) << J;
      EXPECT_NEAR(rolled.Y, drawn.Y, 1e-9) << J;
    }
    EXPECT_NEAR(RolledCurve(M, M).X, InitialPoint.x1, 1e-12);
    EXPECT_NEAR(RolledCurve(M, M).Y, InitialPoint.x2, 1e-12);
    for (std::int16_t I = 2; I < N; I += 7) {
      const LineFrame at = InLineFrame(RolledCurve(I, I));
      EXPECT_NEAR(at.Off, 0, 1e-9) << I;
      EXPECT_NEAR(at.Along, (I - 1) * Delta_S, 1e-9) << I;
      const LineFrame before = InLineFrame(RolledCurve(I, static_cast<std::int16_t>(I - 1)));
      const LineFrame after = InLineFrame(RolledCurve(I, static_cast<std::int16_t>(I + 1)));
      // Tangent along the line: both neighbours lie on the same side, at a
      // distance of second order in the step.
      EXPECT_LT(std::fabs(after.Off - before.Off), 0.05 * Delta_S) << I;
      EXPECT_NEAR(after.Along - before.Along, 2 * Delta_S, 0.01 * Delta_S) << I;
    }
    DisposeRoulette();
  }
}

class RouletteDrawing : public Roulette {
 protected:
  void SetUp() override {
    Roulette::SetUp();
    saved_ = XGPort;
    savedScale_ = Graphic_Scale;
    savedOX_ = OX;
    savedOY_ = OY;
    XGPort = &port_;
    Graphic_Scale = 40;
    OX = 400;
    OY = 300;
  }
  void TearDown() override {
    XGPort = saved_;
    Graphic_Scale = savedScale_;
    OX = savedOX_;
    OY = savedOY_;
    Roulette::TearDown();
  }
  static std::string At(const char* what, const Point2D& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %d %d", what, R(p.X), D(p.Y));
    return buf;
  }
  xRecordingPort port_;
  xGraphPort* saved_ = nullptr;
  std::int32_t savedScale_ = 0;
  std::int16_t savedOX_ = 0, savedOY_ = 0;
};

TEST_F(RouletteDrawing, AStageDrawsTheHundredUnitLineTheRolledCurveAndTheCross) {
  TResolution = 41;
  ASSERT_TRUE(InitializeRoulette());
  DrawRouletteStage(7);
  const std::vector<std::string>& log = port_.Log;
  ASSERT_GE(log.size(), 2u + 41u);
  const RealVector2D a = InitialTangentLine(-50), b = InitialTangentLine(50);
  EXPECT_EQ(log[0], At("MoveTo", RealVector2DToPoint2D(a)));
  EXPECT_EQ(log[1], At("LineTo", RealVector2DToPoint2D(b)));
  // 100 units long whatever the curve.
  EXPECT_NEAR(std::hypot(b.x1 - a.x1, b.x2 - a.x2), 100, 1e-9);
  EXPECT_EQ(log[2], At("MoveTo", RolledCurve(7, 1)));
  EXPECT_EQ(log[2 + 40], At("LineTo", RolledCurve(7, 41)));
  EXPECT_EQ(log[43], At("MoveTo", RolledCurve(7, 7)));
  EXPECT_GT(log.size(), 44u) << "the cross";
}

TEST_F(RouletteDrawing, TheTraceStartsAtItsSecondPointInRedAndGivesTheColoursBack) {
  TResolution = 41;
  ASSERT_TRUE(InitializeRoulette());
  TracingPoint = RollingCurveEqn(TMinRoul);
  for (std::int16_t i = 1; i <= 10; ++i) (*MyRoulette)[i] = RollingTransform(i, TracingPoint);
  port_.ClearLog();
  DrawRouletteUpTo(10);
  const std::vector<std::string>& log = port_.Log;
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ(log[0], "ForeColor " + std::to_string(MyRed.Red) + " " + std::to_string(MyRed.Green) + " " +
                        std::to_string(MyRed.Blue));
  EXPECT_EQ(log[1], At("MoveTo", (*MyRoulette)[2]));
  for (int j = 3; j <= 10; ++j) EXPECT_EQ(log[j - 1], At("LineTo", (*MyRoulette)[j])) << j;
  for (const std::string& line : log) EXPECT_NE(line, At("MoveTo", (*MyRoulette)[1]));
  // A port without a drawable reads black on white; those are set back.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "ForeColor 0 0 0");
  EXPECT_EQ(log[log.size() - 1], "BackColor 65535 65535 65535");
}

}  // namespace
