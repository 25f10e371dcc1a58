// The tabulated pendulum solution against closed forms and an independent
// integration.
#include "math/Pendulum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/MyGlobals.h"

namespace {

void SetPendulum(double aa, double cc, double hh, double bb) {
  AA = aa;
  CC = cc;
  HH = hh;
  BB = bb;
  ODEFunction2nd(0, HH, BB, false);
}

// y'' = -cc sin(aa y)/aa by classical Runge-Kutta with a small step.
double Reference(double aa, double cc, double y0, double v0, double t) {
  auto acc = [aa, cc](double y) { return aa == 0 ? -cc * y : -cc * std::sin(aa * y) / aa; };
  const int steps = static_cast<int>(std::ceil(std::fabs(t) / 1e-4));
  if (steps == 0) return y0;
  const double h = t / steps;
  double y = y0, v = v0;
  for (int i = 0; i < steps; ++i) {
    const double k1y = v, k1v = acc(y);
    const double k2y = v + 0.5 * h * k1v, k2v = acc(y + 0.5 * h * k1y);
    const double k3y = v + 0.5 * h * k2v, k3v = acc(y + 0.5 * h * k2y);
    const double k4y = v + h * k3v, k4v = acc(y + h * k3y);
    y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
    v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
  }
  return y;
}

TEST(Pendulum, LinearCaseIsTheSine) {
  SetPendulum(0, 1, 0, 1);
  EXPECT_NEAR(PendulumODEFunc(1.5707963267948966), 1.0, 1e-6);
  EXPECT_NEAR(PendulumODEFunc(-1), -std::sin(1.0), 1e-6);
  for (double t : {0.0, 0.013, 2.5, -7.77, 19.99, -19.99}) EXPECT_NEAR(PendulumODEFunc(t), std::sin(t), 1e-5) << t;
  // Beyond the table: from entry 999 by proportionally more steps.
  EXPECT_NEAR(PendulumODEFunc(30), std::sin(30.0), 1e-4);
  EXPECT_NEAR(PendulumODEFunc(-25), std::sin(-25.0), 1e-4);
}

TEST(Pendulum, RestingPendulumStaysAtRest) {
  SetPendulum(1, 2, 0, 0);
  for (double t : {-20.0, -3.3, 0.0, 4.1, 20.0, 40.0}) EXPECT_EQ(PendulumODEFunc(t), 0.0) << t;
}

TEST(Pendulum, NonlinearSwingAndRotationAgainstAnIntegratedSolution) {
  struct Case { double aa, cc, hh, bb; } cases[] = {
      {1, 1, 1, 0},      // large swing
      {1, 2, 0, 0.5},    // small swing from the bottom
      {0.5, 1, 0, 4.5},  // over the top: y grows without bound
  };
  for (const auto& c : cases) {
    SetPendulum(c.aa, c.cc, c.hh, c.bb);
    for (double t : {0.37, 3.0, -5.55, 12.0}) {
      EXPECT_NEAR(PendulumODEFunc(t), Reference(c.aa, c.cc, c.hh, c.bb, t), 2e-4)
          << c.aa << " " << c.cc << " " << c.hh << " " << c.bb << " t=" << t;
    }
  }
}

TEST(Pendulum, TableBuildReturnsTheValueAtMinusTwenty) {
  AA = 0;
  CC = 1;
  EXPECT_NEAR(ODEFunction2nd(0, 0, 1, false), std::sin(-20.0), 1e-5);
}

TEST(Pendulum, HugeAndInvalidTimesAreBounded) {
  SetPendulum(0, 1, 0, 1);
  // From t = 19.98 to 30: 2005 steps; a read at 1e7 would take 2e9 steps
  // without the bound.
  EXPECT_EQ(PendulumReadSteps(30 - 19.98), 2005);
  EXPECT_EQ(PendulumReadSteps(0.015), 4);
  EXPECT_EQ(PendulumReadSteps(-0.015), 4);
  EXPECT_EQ(PendulumReadSteps(1e7), kMaxPendulumReadSteps);
  EXPECT_EQ(PendulumReadSteps(-1e300), kMaxPendulumReadSteps);
  PendulumODEFunc(1e7);  // returns after the bounded number of steps
  EXPECT_TRUE(std::isnan(PendulumODEFunc(std::nan(""))));
  // Reads within the table are unaffected by the bound.
  EXPECT_NEAR(PendulumODEFunc(2.0), std::sin(2.0), 1e-5);
}

}  // namespace
