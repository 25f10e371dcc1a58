// Drawing of the sampled plane curve, recorded call by call: polylines broken
// at jumps, the hyperbola's second branch, the pendulum's texts, the conics'
// decorations, markers, angle marks and circles.
#include "planecurves/PlaneCurveDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Drawing3D.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"
#include "PlaneCurveFixture.h"

namespace {

struct PenStep {
  bool line;  // false: a move
  int h, v;
};

class Drawing : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    saved_ = XGPort;
    XGPort = &port_;
    Graphic_Scale = 10;
    MinStep = 0.1;
    OX = 300;
    OY = 200;
    DotSize = 1;
    DrawingMicrosecondDelay = 0;
    VisibleAxes = false;
    WantsCaustics = false;
    TheBackground = WhiteBackground;
    MyRed = RGBColor{65535, 0, 0};
    MyBlue = RGBColor{0, 0, 65535};
    MyYellow = RGBColor{65535, 65535, 0};
  }
  void TearDown() override { XGPort = saved_; }

  // Samples the current curve over [tMin, tMax] at n uniform parameters.
  void Sample(int n, double tMin, double tMax) {
    TResolution = n;
    CreateCurveParameterArray(static_cast<std::int16_t>(n), tMin, tMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(n), MyPlaneCurve);
  }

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
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : port_.Log) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  bool Logged(const std::string& entry) const {
    for (const std::string& line : port_.Log)
      if (line == entry) return true;
    return false;
  }

  xRecordingPort port_;
  xGraphPort* saved_ = nullptr;
};

TEST_F(Drawing, PolylineIsBrokenWhereNeighbouringSamplesJump) {
  // (t, 1/t) on [-1, 1] at 20 samples: the step across t = 0 jumps from
  // y = -19 to y = 19; steep steps near the pole are jumps too.
  ThePlaneCurve = UserParametricPlaneCurve;
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  UserFormulas("t", "1/t");
  Sample(20, -1, 1);
  JustDrawMyPlaneCurve();
  const std::vector<PenStep> steps = PenSteps();
  ASSERT_EQ(steps.size(), 20u);
  EXPECT_FALSE(steps[0].line);
  bool movedAcross = false;
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const bool crosses = (steps[i - 1].v > 200) != (steps[i].v > 200);  // below / above the x axis
    if (crosses) {
      EXPECT_FALSE(steps[i].line) << "a line across the asymptote at sample " << i + 1;
      movedAcross = true;
    }
    // Gentle steps far from the pole stay joined.
    const double y0 = (*MyPlaneCurve)[static_cast<int>(i)].Y, y1 = (*MyPlaneCurve)[static_cast<int>(i) + 1].Y;
    if (std::fabs(y1 - y0) < 1.5) {
      EXPECT_TRUE(steps[i].line) << i + 1;
    }
  }
  EXPECT_TRUE(movedAcross);
}

TEST_F(Drawing, StepsJustBelowTheThresholdAreJoinedAndNotANumberBreaks) {
  // x jumps by 1.99 and then by 2.0 in L1 length: joined, then broken.
  ThePlaneCurve = UserParametricPlaneCurve;
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  TResolution = 4;
  (*MyPlaneCurve)[1] = Point2D{0, 0};
  (*MyPlaneCurve)[2] = Point2D{1.0, 0.99};
  (*MyPlaneCurve)[3] = Point2D{2.0, 1.99};
  (*MyPlaneCurve)[4] = Point2D{std::nan(""), 0};
  JustDrawMyPlaneCurve();
  const std::vector<PenStep> steps = PenSteps();
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_FALSE(steps[0].line);
  EXPECT_TRUE(steps[1].line);
  EXPECT_FALSE(steps[2].line);
  EXPECT_FALSE(steps[3].line);
}

TEST_F(Drawing, HyperbolaIsDrawnAsTwoMirrorBranchesFromOneSampleArray) {
  ThePlaneCurve = Hyperbola;
  AA = 1;
  BB = 1;
  Sample(30, -2.3, 2.3);
  JustDrawMyPlaneCurve();
  const std::vector<PenStep> all = PenSteps();
  // Two polylines of 30 points each (no jumps on this range), then the foci and circle.
  ASSERT_GE(all.size(), 60u);
  EXPECT_FALSE(all[0].line);
  EXPECT_FALSE(all[30].line);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(all[30 + i].h - 300, -(all[i].h - 300)) << i;
    EXPECT_EQ(all[30 + i].v, all[i].v) << i;
    EXPECT_GT(all[i].h, 300 + 9);  // the sampled branch lies at x >= AA
  }
}

TEST_F(Drawing, PendulumShowsItsEquationAsTwoTextLines) {
  ThePlaneCurve = PendulumODEFunction;
  AA = 0;
  BB = 1.3;
  CC = 1;
  HH = 0;
  Sample(10, -1, 1);
  JustDrawMyPlaneCurve();
  EXPECT_TRUE(Logged("MoveTo 2 36"));
  EXPECT_TRUE(Logged("DrawString  f\"(x) = -cc/aa*sin(aa*x), f(0) = hh, df/dx(0) = bb"));
  EXPECT_TRUE(Logged("MoveTo 2 56"));
  EXPECT_TRUE(Logged("DrawString -cc = aa = 1: Sine-Gordon solutions, depend on bb and hh"));
}

TEST_F(Drawing, ConicDecorationsByCurve) {
  struct Case {
    int curve;
    int crosses;   // red crosses: two segments of each cross
    int ovals;     // the circle about the second focus
    bool directrix;
  };
  const Case cases[] = {{Ellipse, 2, 1, false}, {Hyperbola, 2, 1, false}, {Parabola, 1, 0, true},
                        {KeplerOrbit, 1, 0, false}, {Circle, 0, 0, false}, {Cycloid, 0, 0, false}};
  for (const Case& c : cases) {
    ThePlaneCurve = static_cast<std::int16_t>(c.curve);
    AA = 3;
    BB = 2;
    DD = 2;
    EE = 0.79;
    port_.ClearLog();
    DrawDecorations();
    EXPECT_EQ(Count("ForeColor 65535 0 0"), c.crosses > 0 ? 1 : 0) << c.curve;
    EXPECT_EQ(Count("FrameOval"), c.ovals) << c.curve;
    EXPECT_EQ(Logged("ForeColor 0 0 65535"), c.ovals > 0 || c.directrix) << c.curve;
    // Each cross is two lines of 8 pixels; the directrix one line.
    EXPECT_EQ(Count("LineTo"), 2 * c.crosses + (c.directrix ? 1 : 0)) << c.curve;
  }
}

TEST_F(Drawing, EllipseFociAndTheCircleOfRadiusTwiceTheMajorHalfAxis) {
  ThePlaneCurve = Ellipse;
  AA = 3;
  BB = 2;
  DrawDecorations();
  const double c = std::sqrt(5.0);
  EXPECT_NEAR(FirstFocus.X, c, 1e-12);
  EXPECT_NEAR(SecondFocus.X, -c, 1e-12);
  // The crosses: centred on the foci, arms of 4 pixels.
  const int h1 = static_cast<int>(std::lround(300 + 10 * c)), h2 = static_cast<int>(std::lround(300 - 10 * c));
  EXPECT_TRUE(Logged("MoveTo " + std::to_string(h1 - 4) + " 200"));
  EXPECT_TRUE(Logged("LineTo " + std::to_string(h1 + 4) + " 200"));
  EXPECT_TRUE(Logged("MoveTo " + std::to_string(h2 - 4) + " 200"));
  // Radius 2 AA = 6 units = 60 pixels about the second focus.
  const Rect r = CircleRect(SecondFocus, 6);
  EXPECT_TRUE(Logged("FrameOval " + std::to_string(r.Left) + " " + std::to_string(r.Top) + " " +
                     std::to_string(r.Right) + " " + std::to_string(r.Bottom)));
  EXPECT_EQ(r.Right - r.Left, 120);
  // The colours are given back after the blue circle.
  std::string lastFore;
  for (const std::string& line : port_.Log)
    if (line.rfind("ForeColor", 0) == 0) lastFore = line;
  EXPECT_EQ(lastFore, "ForeColor 0 0 0");
}

TEST_F(Drawing, ParabolaDirectrixIsTheLineXEqualsMinusAA) {
  ThePlaneCurve = Parabola;
  AA = 0.75;
  TheBackground = BlackBackground;  // the highlight becomes yellow
  DrawDecorations();
  EXPECT_TRUE(Logged("ForeColor 65535 65535 0"));
  const int h = MyRound(300 - 7.5);  // halves round to even
  EXPECT_TRUE(Logged("MoveTo " + std::to_string(h) + " " + std::to_string(200 + 1000)));
  EXPECT_TRUE(Logged("LineTo " + std::to_string(h) + " " + std::to_string(200 - 1000)));
}

TEST_F(Drawing, DecorationsWaitTheDrawingDelayForEveryCurve) {
  ThePlaneCurve = Cycloid;
  DrawingMicrosecondDelay = 20000;
  const std::uint64_t before = MBMicroseconds();
  DrawDecorations();
  EXPECT_GT(MBMicroseconds() - before, 20000u);
}

TEST_F(Drawing, MarkersLeaveThePenWhereItWas) {
  XGPort->XMoveTo(17, 23);
  PlotCrossAtXY(1, 1);
  PlotCircleAtXY(2, 2);
  PlotDiamondAtXY(3, 3);
  Point pen{};
  XGPort->XGetPenPoint(pen);
  EXPECT_EQ(pen.H, 17);
  EXPECT_EQ(pen.V, 23);
  EXPECT_TRUE(Logged("MoveTo 310 190"));  // the cross at (1, 1)
}

TEST_F(Drawing, AngleMarkDrawsArcsOfShrinkingRadius) {
  // Rays along +x and +y from the origin; arcs of radius 10, 9 and 8.1 units.
  MarkAngle(10, Point2D{5, 0}, Point2D{0, 0}, Point2D{0, 5}, 3);
  const std::vector<PenStep> steps = PenSteps();
  ASSERT_EQ(steps.size(), 18u);
  const double radii[] = {10, 9, 8.1};
  for (int arc = 0; arc < 3; ++arc) {
    EXPECT_FALSE(steps[6 * arc].line);
    EXPECT_EQ(steps[6 * arc].h, static_cast<int>(std::lround(300 + 10 * radii[arc])));
    // The last chord ends on the y ray.
    EXPECT_EQ(steps[6 * arc + 5].h, 300);
    EXPECT_EQ(steps[6 * arc + 5].v, static_cast<int>(std::lround(200 - 10 * radii[arc])));
  }
  port_.ClearLog();
  MarkAngle(10, Point2D{5, 0}, Point2D{0, 0}, Point2D{0, 5}, 0);
  EXPECT_EQ(PenSteps().size(), 6u);
}

TEST_F(Drawing, CircleOf120Chords) {
  DrawCircle2Inv(Point2D{1, 1}, 2);
  const std::vector<PenStep> steps = PenSteps();
  ASSERT_EQ(steps.size(), 121u);
  EXPECT_EQ(steps[0].h, 330);
  EXPECT_EQ(steps[120].h, 330);  // closed after a full turn
  EXPECT_EQ(steps[60].h, 290);   // half a turn: (1 - 2, 1)
  EXPECT_EQ(steps[60].v, 190);
}

TEST_F(Drawing, PartialDrawingInItsColourGivesTheColoursBack) {
  ThePlaneCurve = Circle;
  AA = 1;
  Sample(50, 0, 6.2831853071796);
  DrawMyPlaneCurvePartly(10, 3, RGBColor{0, 65535, 0});
  EXPECT_EQ(PenSteps().size(), 10u);
  EXPECT_TRUE(Logged("ForeColor 0 65535 0"));
  EXPECT_TRUE(Logged("PenSize 3 3"));
  // The port records without a drawable, where the saved colours are black on
  // white: those come back after the green drawing.
  const std::vector<std::string> tail(port_.Log.end() - 3, port_.Log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"ForeColor 0 0 0", "BackColor 65535 65535 65535", "PenSize 1 1"}));
  port_.ClearLog();
  DrawMyPlaneCurvePartly(100000, 1, MyRed);  // never past the samples
  EXPECT_EQ(PenSteps().size(), 50u);
  port_.ClearLog();
  DrawMyPlaneCurvePartly(0, 1, MyRed);  // at least the first chord
  EXPECT_EQ(PenSteps().size(), 2u);
}

TEST_F(Drawing, HighlightColourAndTheEllipsesViewScale) {
  TheBackground = WhiteBackground;
  EXPECT_EQ(BlueYellow().Blue, 65535);
  EXPECT_EQ(BlueYellow().Red, 0);
  TheBackground = BlackBackground;
  EXPECT_EQ(BlueYellow().Red, 65535);
  ThePlaneCurve = Ellipse;
  AdjustScale(true);
  EXPECT_EQ(Graphic_Scale, 70);
  AdjustScale(false);
  EXPECT_EQ(Graphic_Scale, 40);
  EXPECT_DOUBLE_EQ(MinStep, 0.025);
  ThePlaneCurve = Circle;
  Graphic_Scale = 180;
  AdjustScale(true);
  EXPECT_EQ(Graphic_Scale, 180);
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / 180);
}

}  // namespace
