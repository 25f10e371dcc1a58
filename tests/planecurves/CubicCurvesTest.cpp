// Cubic curves without a display: the implicit functions against the
// parametrisations, the group law on the elliptic cubic, the sampler's pen
// lifts and the subgroup's dots recorded call by call, and the index runs
// and frame swings of the demonstrations.
#include "planecurves/CubicCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "planecurves/PlaneCurvePoints.h"
#include "render/Projection.h"
#include "toolbox/RecordingPort.h"
#include "PlaneCurveFixture.h"

namespace {

using Cubics = PlaneCurveFixture;

double Det(const Point2D& a, const Point2D& b, const Point2D& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

void ExpectNear(const Point2D& a, const Point2D& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
}

// F at the point, relative to the size of the terms that cancel there.
double Residual(double f, const Point2D& p) { return std::fabs(f) / (1 + p.X * p.X + p.Y * p.Y); }

// The parametrisations lie on the zero sets of the implicit functions that
// ImplicitPlaneCurveFunction picks by id; a step off the curve does not.
TEST_F(Cubics, ParametrisationsLieOnTheImplicitCurves) {
  struct Case {
    int id;       // the curve drawn from its parametrisation
    int implicitId;
    int branch;
    double aa;
  };
  const Case cases[] = {
      {CuspidalCubic, CuspidalCubic, 1, 4.0 / 27},  {CuspidalCubic, CuspidalCubic, 1, 1.3},
      {RationalCubicGraphI, RationalCubicGraphI, 1, 1}, {RationalCubicGraphI, RationalCubicGraphI, 1, 0.35},
      {RationalCubicAsGraphII, RationalCubicAsGraphII, 1, 0.35}, {RationalCubicAsGraphII, RationalCubicAsGraphII, 1, 2},
      {EllipticCubic, EllipticCubic, 1, 2},         {EllipticCubic, EllipticCubic, 2, 2},
      {EllipticCubic, EllipticCubic, 1, -0.7},      {EllipticCubic, EllipticCubic, 2, 0.5},
  };
  for (const Case& c : cases) {
    AA = c.aa;
    BB = 0;
    for (double t : {-2.6, -1.1, -0.3, 0.45, 1.7, 2.9}) {
      const Point2D p = CurveParameterizationOf(static_cast<std::int16_t>(c.id), t, static_cast<std::int16_t>(c.branch));
      ThePlaneCurve = static_cast<std::int16_t>(c.implicitId);
      EXPECT_LT(Residual(ImplicitPlaneCurveFunction(p.X, p.Y), p), 1e-12)
          << c.id << " branch " << c.branch << " aa " << c.aa << " t " << t;
      EXPECT_GT(std::fabs(ImplicitPlaneCurveFunction(p.X, p.Y + 0.1)), 1e-4) << c.id << " t " << t;
    }
  }
  // The nodal cubic is the parametric nodal cubic 2537 with bb = 0.
  BB = 0;
  for (double t : {-1.4, -0.5, 0.2, 1.3}) {
    ThePlaneCurve = ParametrizedNodalCubic;
    const Point2D p = XYCoord(t);
    ThePlaneCurve = NodalCubic;
    EXPECT_NEAR(ImplicitPlaneCurveFunction(p.X, p.Y), 0, 1e-13) << t;
    EXPECT_NE(ImplicitPlaneCurveFunction(p.X + 0.1, p.Y), 0) << t;
  }
  // bb moves the cuspidal cubic off its bb = 0 parametrisation.
  AA = 1;
  BB = 0.5;
  ThePlaneCurve = CuspidalCubic;
  const Point2D q = CurveParameterizationOf(CuspidalCubic, 1.0, 1);
  EXPECT_NEAR(ImplicitPlaneCurveFunction(q.X, q.Y), -4 * q.X * q.X * 0.5, 1e-12);
}

// For bb = 0 the cuspidal cubic 191 is the evolute of the parabola 2503: its
// point at t is the parabola's centre of curvature at t.
TEST_F(Cubics, CuspidalCubicIsTheEvoluteOfTheParabola) {
  AA = 0.75;
  const double h = 1e-4;
  for (double t : {-2.0, -0.6, 0.9, 3.1}) {
    const Point2D m = CurveParameterizationOf(Parabola, t - h, 1), p = CurveParameterizationOf(Parabola, t, 1),
                  n = CurveParameterizationOf(Parabola, t + h, 1);
    const double dx = (n.X - m.X) / (2 * h), dy = (n.Y - m.Y) / (2 * h);
    const double ddx = (n.X - 2 * p.X + m.X) / (h * h), ddy = (n.Y - 2 * p.Y + m.Y) / (h * h);
    const double k = (dx * dx + dy * dy) / (dx * ddy - dy * ddx);
    const Point2D centre{p.X - dy * k, p.Y + dx * k};
    ExpectNear(CurveParameterizationOf(CuspidalCubic, t, 1), centre, 1e-5, "centre of curvature");
  }
}

TEST_F(Cubics, BranchesOfTheEllipticCubicAndValuesOutsideTheTable) {
  AA = 2;
  for (std::int16_t b : {1, 2}) EXPECT_EQ(CurveParameterizationOf(EllipticCubic, 0, b), (Point2D{0, 0})) << b;
  for (double x : {-6.0, -1.0, -0.2, 0.3, 2.5}) {
    const Point2D p1 = CurveParameterizationOf(EllipticCubic, x, 1), p2 = CurveParameterizationOf(EllipticCubic, x, 2);
    EXPECT_EQ(p1.X, x);
    EXPECT_LT(std::fabs(p1.Y), 1) << x;
    EXPECT_GT(std::fabs(p2.Y), 1) << x;
    EXPECT_NEAR(p1.Y * p2.Y, -1, 1e-12) << x;  // the two roots of y - 1/y = 2d
  }
  EXPECT_EQ(CurveParameterizationOf(EllipticCubic, 1.5, 3), (Point2D{0, 0}));
  EXPECT_EQ(CurveParameterizationOf(EllipticCubic, 1.5, 0), (Point2D{0, 0}));
  EXPECT_EQ(CurveParameterizationOf(Ellipse, 1.5, 1), (Point2D{0, 0}));
  // The cubic polynomial graph y = x^3 + aa x.
  AA = -0.25;
  EXPECT_EQ(CurveParameterizationOf(CubicPolynomialGraph, 0.5, 1), (Point2D{0.5, 0.125 - 0.125}));
}

// ---- The group law on x + 1/x = aa (y - 1/y) ----

class GroupLaw : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    AA = 2;
    ThePlaneCurve = EllipticCubic;
  }
  static Point2D On(double x, std::int16_t branch) { return CurveParameterizationOf(EllipticCubic, x, branch); }
  static double F(const Point2D& p) { return Residual(ImplicitPlaneCurveFunction(p.X, p.Y), p); }
};

TEST_F(GroupLaw, TheStatedIdentities) {
  const Point2D O{0, 0};
  for (const Point2D& P : {On(-0.3, 1), On(1.7, 2), On(-6, 1), On(0.8, 1)}) {
    SCOPED_TRACE(testing::Message() << P.X << ", " << P.Y);
    EXPECT_EQ(EllipticCubicSum(P, P), EllipticCubicDouble(P));
    ExpectNear(EllipticCubicSum(P, O), P, 1e-14, "P + O");
    ExpectNear(EllipticCubicSum(P, EllipticCubicMinus(P)), O, 1e-14, "P - P");
    EXPECT_EQ(EllipticCubicKTimes(P, -1), EllipticCubicMinus(P));
    EXPECT_EQ(EllipticCubicKTimes(P, 0), O);
    EXPECT_EQ(EllipticCubicKTimes(P, 1), P);
    EXPECT_EQ(EllipticCubicKTimes(P, 2), EllipticCubicDouble(P));
    ExpectNear(EllipticCubicKTimes(P, 3), EllipticCubicSum(EllipticCubicDouble(P), P), 1e-12, "3P");
    ExpectNear(EllipticCubicKTimes(P, -3), EllipticCubicMinus(EllipticCubicKTimes(P, 3)), 0, "-3P");
    // The chord's tangent limit: a neighbour's sum approaches the double.
    const double x2 = P.X * (1 + 1e-7);
    const Point2D Q = On(x2, std::fabs(P.Y) < 1 ? 1 : 2);
    ExpectNear(EllipticCubicSum(P, Q), EllipticCubicDouble(P), 1e-4, "P + (P + e)");
  }
}

// Sums, doubles and the 2-division translates stay on the curve, for every aa
// of the family; three points adding up to O lie on one line.
TEST_F(GroupLaw, ResultsLieOnTheCurveAndSumsToZeroAreCollinear) {
  for (double aa : {2.0, 0.6, -1.5}) {
    AA = aa;
    SCOPED_TRACE(aa);
    const Point2D P1 = On(-0.3, 1), P2 = On(1.7, 2), P4 = On(0.9, 1);
    const Point2D sum = EllipticCubicSum(P1, P2), P3 = EllipticCubicMinus(sum);
    for (const Point2D& p : {sum, P3, EllipticCubicDouble(P1), EllipticCubicDouble(P2),
                             EllipticCubicSumWithFirst2DivisionPointOf(P1),
                             EllipticCubicSumWithSecond2DivisionPointOf(P2), EllipticCubicKTimes(P4, 5)})
      EXPECT_LT(F(p), 1e-10) << p.X << ", " << p.Y;
    EXPECT_NEAR(Det(P1, P2, P3), 0, 1e-10);
    EXPECT_GT(std::fabs(Det(P1, P2, sum)), 1e-3);  // the sum itself is off the chord
    // The tangent at P meets the curve again in -2P.
    const Point2D D = EllipticCubicMinus(EllipticCubicDouble(P4));
    const Point2D Pn = On(0.9 + 1e-6, 1);
    EXPECT_NEAR(Det(P4, Pn, D) / 1e-6, 0, 1e-4);
    // Associativity and the difference.
    ExpectNear(EllipticCubicSum(EllipticCubicSum(P1, P2), P4), EllipticCubicSum(P1, EllipticCubicSum(P2, P4)), 1e-10,
               "(P1 + P2) + P4");
    ExpectNear(EllipticCubicDifference(sum, P2), P1, 1e-10, "(P1 + P2) - P2");
    ExpectNear(EllipticCubicDifference(P2, EllipticCubicMinus(P2)), EllipticCubicDouble(P2), 0, "P - (-P)");
    // The 2-division points have order two.
    ExpectNear(EllipticCubicSumWithFirst2DivisionPointOf(EllipticCubicSumWithFirst2DivisionPointOf(P1)), P1, 1e-14,
               "P + T1 + T1");
    ExpectNear(EllipticCubicSumWithSecond2DivisionPointOf(EllipticCubicSumWithSecond2DivisionPointOf(P2)), P2, 1e-14,
               "P + T2 + T2");
  }
}

// ---- Drawing recorded call by call ----

struct PenStep {
  bool line;
  int h, v;
  bool operator==(const PenStep&) const = default;
};

class CubicDrawing : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    saved_ = XGPort;
    XGPort = &port_;
    Graphic_Scale = 10;
    OX = 300;
    OY = 200;
    DotSize = 1;
    MyBlue = RGBColor{0, 0, 65535};
    MyBlack = RGBColor{0, 0, 0};
  }
  void TearDown() override { XGPort = saved_; }

  std::vector<PenStep> PenSteps() const {
    std::vector<PenStep> steps;
    for (const std::string& line : port_.Log) {
      std::istringstream in(line);
      std::string op;
      PenStep s{};
      in >> op >> s.h >> s.v;
      if (op == "MoveTo" || op == "LineTo") {
        s.line = (op == "LineTo");
        steps.push_back(s);
      }
    }
    return steps;
  }
  static PenStep At(bool line, double x, double y) { return PenStep{line, R(x), D(y)}; }

  xRecordingPort port_;
  xGraphPort* saved_ = nullptr;
};

TEST_F(CubicDrawing, SamplerStepsByTheRangeOverTheResolution) {
  AA = 1;
  TMin = -1;
  TMax = 1;
  TResolution = 4;
  DrawCurveUsingParametricRepresentation(CubicPolynomialGraph, 1);
  // Four points from -1 in steps of 0.5: the last one is TMax - dt.
  const std::vector<PenStep> expected = {At(false, -1, -2), At(true, -0.5, -0.625), At(true, 0, 0),
                                         At(true, 0.5, 0.625)};
  EXPECT_EQ(PenSteps(), expected);

  port_.ClearLog();
  TResolution = 1;
  DrawCurveUsingParametricRepresentation(CubicPolynomialGraph, 1);
  EXPECT_EQ(PenSteps(), (std::vector<PenStep>{At(false, -1, -2)}));
}

TEST_F(CubicDrawing, PenIsLiftedAcrossPolesAndNotANumber) {
  // tan(t/2) on 2.5 .. 3.8 runs off to +infinity at t = pi and back from
  // -infinity: the step across the pole moves.
  AA = 1;
  TMin = 2.5;
  TMax = 3.8;
  TResolution = 131;
  DrawCurveUsingParametricRepresentation(RationalCubicGraphI, 1);
  const std::vector<PenStep> steps = PenSteps();
  ASSERT_EQ(steps.size(), 131u);
  int moves = 0;
  for (std::size_t k = 1; k < steps.size(); ++k) {
    if (steps[k].line) {
      // Every line joins neighbours on the same side of the pole.
      EXPECT_EQ(steps[k].h > OX, steps[k - 1].h > OX) << k;
    } else {
      ++moves;
    }
  }
  EXPECT_GE(moves, 1);
  EXPECT_LE(moves, 8);  // only the few steps nearest the pole

  // aa = 0 leaves every branch point of the elliptic cubic undefined: no line at all.
  port_.ClearLog();
  AA = 0;
  TMin = -8;
  TMax = 8;
  TResolution = 40;
  DrawCurveUsingParametricRepresentation(EllipticCubic, 1);
  for (const PenStep& s : PenSteps()) EXPECT_FALSE(s.line) << s.h << " " << s.v;
}

// Clamps hh, fills the table of x values and marks the points with blue dots.
TEST_F(CubicDrawing, SubgroupHalfOrderIsClampedAndStoredBack) {
  const std::pair<double, int> cases[] = {{40, 30}, {3.4, 15}, {22.6, 23}, {30.4, 30}, {-7, 15}};
  AA = 2;
  TMin = -8;
  TMax = 8;
  TResolution = 40;
  for (const auto& [hh, n] : cases) {
    HH = hh;
    DrawEllipticCubicCurveAndDiscreteSubgroup();
    EXPECT_EQ(HH, n) << hh;
    EXPECT_EQ(GroupHalfOrder, n) << hh;
  }
}

TEST_F(CubicDrawing, SubgroupElementsAreTheMultiplesOfTheGeneratorShownWithTheirAssociates) {
  AA = 2;
  HH = 15;
  TMin = -8;
  TMax = 8;
  TResolution = 40;
  for (double& x : GroupElementXValue) x = 0.25;  // older values, above the drawn range
  DrawEllipticCubicCurveAndDiscreteSubgroup();
  const std::int16_t N = GroupHalfOrder;
  const int last = 10;  // MyRound(2 * 15 / 3)
  const Point2D G = CurveParameterizationOf(EllipticCubic, -0.1334, 1);
  EXPECT_EQ(GroupElementXValue[0], 0.0);
  EXPECT_EQ(GroupElementXValue[1], G.X);
  for (int i = 2; i <= last; ++i)
    EXPECT_NEAR(GroupElementXValue[i], EllipticCubicKTimes(G, static_cast<std::int16_t>(i)).X, 1e-12) << i;
  EXPECT_EQ(GroupElementXValue[last + 1], 0.25);
  EXPECT_EQ(GroupElement(0), (Point2D{0, 0}));
  EXPECT_EQ(GroupElement(static_cast<std::int16_t>(N + 1)), (Point2D{0, 0}));
  EXPECT_EQ(GroupElement(static_cast<std::int16_t>(-N - 1)), (Point2D{0, 0}));
  EXPECT_EQ(GroupElement(3), CurveParameterizationOf(EllipticCubic, GroupElementXValue[3], 1));
  EXPECT_EQ(GroupElement(-3), EllipticCubicMinus(GroupElement(3)));
  EXPECT_EQ(CosetElement(7), EllipticCubicSumWithSecond2DivisionPointOf(GroupElement(7)));

  // The dots: O, then each element with -P, P + T2 and -(P + T2), in blue
  // at pen size DotSize + 2 (a move, the pen one pixel up, a line to itself).
  std::vector<PenStep> dots;
  bool blue = false;
  int bigPen = 0;
  for (const std::string& line : port_.Log) {
    if (line.rfind("ForeColor", 0) == 0) blue = (line == "ForeColor 0 0 65535");
    if (line == "PenSize 3 3") ++bigPen;
    std::istringstream in(line);
    std::string op;
    PenStep s{};
    in >> op >> s.h >> s.v;
    s.line = true;
    if (blue && op == "LineTo") dots.push_back(s);
  }
  ASSERT_EQ(dots.size(), 1u + 4u * last);
  EXPECT_EQ(bigPen, static_cast<int>(dots.size()));
  EXPECT_EQ(dots[0], (PenStep{true, OX, OY - 1}));
  for (int i = 1; i <= last; ++i) {
    const Point2D P = EllipticCubicKTimes(G, static_cast<std::int16_t>(i));
    const Point2D PT2 = EllipticCubicSumWithSecond2DivisionPointOf(P);
    const Point2D shown[4] = {P, EllipticCubicMinus(P), PT2, EllipticCubicMinus(PT2)};
    for (int k = 0; k < 4; ++k) {
      double x = shown[k].X, y = shown[k].Y;
      PullInToPenLimit(x, y);
      EXPECT_EQ(dots[1 + 4 * (i - 1) + k], (PenStep{true, R(x), D(y) - 1})) << i << " " << k;
    }
  }
}

// ---- Index runs and frame swings ----

TEST_F(Cubics, CubicPolynomialGraphSpacing) {
  const std::pair<double, int> cases[] = {{3, 10}, {-3, 10}, {100, 40}, {-100, 40}, {25.4, 25}, {-17.6, 18}, {40.4, 40}};
  for (const auto& [bb, n] : cases) {
    BB = bb;
    EXPECT_EQ(CubicPolynomialGraphSpacing(), n) << bb;
  }
}

TEST_F(Cubics, CubicPolynomialGraphIndexRuns) {
  std::vector<std::pair<int, int>> pairs;
  const bool finished = RunCubicPolynomialGraphIndices(10, [&](std::int32_t i1, std::int32_t i2) {
    pairs.emplace_back(i1, i2);
    return true;
  });
  EXPECT_TRUE(finished);
  ASSERT_GE(pairs.size(), 4u);
  const std::vector<std::pair<int, int>> first(pairs.begin(), pairs.begin() + 4);
  EXPECT_EQ(first, (std::vector<std::pair<int, int>>{{-8, 10}, {-8, 9}, {-8, 9}, {-8, 10}}));
  std::vector<int> lastRun;
  for (const auto& [i1, i2] : pairs)
    if (i1 == -4) lastRun.push_back(i2);
  EXPECT_EQ(lastRun, (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(pairs.back(), (std::pair<int, int>{-4, 10}));
  // i1 from -8 to -4 with runs of 2 (N + i1) pairs: 4 + 6 + 8 + 10 + 12.
  EXPECT_EQ(pairs.size(), 40u);
  // Every frame's third index keeps the three points' x coordinates summing to 0.
  for (const auto& [i1, i2] : pairs) EXPECT_LE(-(i1 + i2), 0);

  // A frame that asks to stop ends the runs there.
  int calls = 0;
  EXPECT_FALSE(RunCubicPolynomialGraphIndices(10, [&](std::int32_t, std::int32_t) { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
}

TEST_F(Cubics, SwingingFramesTurnAtBothEnds) {
  struct Case {
    std::int32_t L;
    std::vector<std::int32_t> frames;  // the frames drawn, from frame 1
  };
  const Case cases[] = {
      {1, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {3, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> drawn;
    std::int32_t f = 1, d = 1, b = 0;
    // Eleven turns end the swing.
    do {
      drawn.push_back(f);
      AdvanceSwingingFrame(f, d, b, c.L);
    } while (b <= 10);
    ASSERT_GE(drawn.size(), c.frames.size()) << c.L;
    EXPECT_EQ(std::vector<std::int32_t>(drawn.begin(), drawn.begin() + static_cast<long>(c.frames.size())), c.frames)
        << c.L;
    EXPECT_EQ(b, 11);
    EXPECT_EQ(drawn.size(), c.L == 1 ? 11u : 33u) << c.L;
  }
}

}  // namespace
