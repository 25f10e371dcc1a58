// The right-hand sides of the ODE equations and the one-step integrators,
// without a display: values at chosen states, what each user equation stores
// into the formula cells, and the integrators on the harmonic oscillator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEIntegrators.h"
#include "ode/ODEOrbitServices.h"

namespace {

// Parameters aa .. ii in one go.
void SetParams(std::vector<double> p) {
  double* cells[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
  p.resize(9, 0.0);
  for (int i = 0; i < 9; ++i) *cells[i] = p[i];
}

class OdeEquations : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ode_ = TheODE;
    saved_category_ = TheCategory;
    saved_anaglyph_ = WantsAnaglyphStereo;
    InitializeExpressionEvaluation();
  }
  void TearDown() override {
    TheODE = saved_ode_;
    TheCategory = saved_category_;
    WantsAnaglyphStereo = saved_anaglyph_;
    SetParams({});
  }
  static void Compile(ExpTree& tree, const char* text) {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(tree, text, position, message);
    ASSERT_EQ(position, -1) << text;
  }

 private:
  std::int16_t saved_ode_ = 0, saved_category_ = 0;
  bool saved_anaglyph_ = false;
};

// One row: equation, parameters, state (t, x, u, y, v, z, w) and the
// expected derivatives in the order the category's functions return them.
struct RhsCase {
  const char* name;
  int ode;
  std::vector<double> params;
  double t, x, u, y, v, z, w;
  std::vector<double> expected;
};

std::vector<double> Evaluate(const RhsCase& c) {
  TheODE = static_cast<std::int16_t>(c.ode);
  SetParams(c.params);
  switch (c.ode / 100) {
    case 40: return {XDot1D(c.t, c.x)};
    case 36: return {XDotDot1D(c.t, c.x, c.u)};
    case 32: return {XDot2D(c.t, c.x, c.y), YDot2D(c.t, c.x, c.y)};
    case 37: return {XDotDot2D(c.t, c.x, c.u, c.y, c.v), YDotDot2D(c.t, c.x, c.u, c.y, c.v)};
    case 31: return {XDot3D(c.t, c.x, c.y, c.z), YDot3D(c.t, c.x, c.y, c.z), ZDot3D(c.t, c.x, c.y, c.z)};
    default:
      return {XDotDot3D(c.t, c.x, c.u, c.y, c.v, c.z, c.w), YDotDot3D(c.t, c.x, c.u, c.y, c.v, c.z, c.w),
              ZDotDot3D(c.t, c.x, c.u, c.y, c.v, c.z, c.w)};
  }
}

TEST_F(OdeEquations, BuiltInRightHandSidesAtChosenStates) {
  const double pi = 3.1415926535898;
  const RhsCase cases[] = {
      {"logistic", Logistic, {2, 4}, 0, 1, 0, 0, 0, 0, 0, {(1 - 0.25) * 2}},
      {"mass action", MassAction, {1.5, 0.5}, 0, 2, 0, 0, 0, 0, 0, {3 - 2}},
      {"harmonic 2nd", HarmonicOscillator1D, {2, 0.5}, 0, 1, 2, 0, 0, 0, 0, {-4 - 1}},
      {"pendulum 2nd", Pendulum1D2ndOrder, {1, 0.1}, 0, pi / 2, 1, 0, 0, 0, 0, {-1 - 0.1}},
      {"forced", ForcedOscillator1D, {1, 0.01, 1, 2, 0.5}, 0.5, 1, 1, 0, 0, 0, 0, {1 - 1 - 0.01}},
      {"Duffing linear", ForcedDuffingOscillator1D, {0.25, 0, 1, 0, 0, 0, 0, 2, 0}, 3, 1.5, 0.4, 0, 0, 0, 0,
       {-2 * 1.5 - 0.25 * 0.4}},
      {"Duffing cubic", ForcedDuffingOscillator1D, {0, 0.3, 1, 0, 0, 0, 0, -1, 1}, 0, 2, 0, 0, 0, 0, 0,
       {0.3 + 2 - 8}},
      {"Van der Pol", ForcedVanDerPolOscillor1D, {1, 0.5, 1, 0, 0, 0, 0, -1}, 0, 2, 1, 0, 0, 0, 0,
       {0.5 - 2 - 3}},
      {"harmonic 1st", HarmonicOscill2D1stOrder, {1, 0.5}, 0, 1, 0, 2, 0, 0, 0, {2, -1 - 1}},
      {"pendulum 1st", Pendulum2D1stOrder, {2, 0}, 0, pi / 2, 0, 3, 0, 0, 0, {3, -2}},
      {"linear 2D", Linear2D, {1, 2, 3, 4}, 0, 1, 0, 1, 0, 0, 0, {3, 7}},
      {"Volterra-Lotka", VolterraLotka, {3, 5, 3, 4}, 0, 0.5, 0, 0.6, 0, 0, 0, {0, -1.5}},
      {"coupled 2D", CoupledOscillators2D, {1, 2, 0, 0.1, 0, 0, 0.5, 0.25}, 0, 1, 2, 3, 4, 0, 0,
       {0.2 - 1 - 1, -0.2 - 12 - 1}},
      {"forced 2D", ForcedOscillators2D, {1, 0.1, 0, 2, 0.3, 0}, 7, 1, 0, 1, 0, 0, 0, {0.1 - 1, 0.3 - 4}},
      {"Foucault", Foucault_Pendulum, {1, 0.5, 90}, 0, 1, 2, 3, 4, 0, 0, {4 - 1, -3 - 2}},
      {"linear 3D", Linear3D, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1, 0, 1, 0, 1, 0, {6, 15, 24}},
      {"Lorenz", Lorenz, {28, 5, 7}, 0, 1, 0, 2, 0, 3, 0, {10, 23, -6}},
      {"Rikitake", Rikitake, {3.75, 1}, 0, 1, 0, 2, 0, 3, 0, {5, 3 - 3.75 - 2, -1}},
      {"Roessler", Rossler, {0.2, 0.2, 5.7}, 0, 1, 0, 2, 0, 3, 0, {-5, 1.4, 0.2 + 3 - 17.1}},
      {"coupled 3D", CoupledOscillators3D, {1, 1, 1, 0.2, 0.1, 0.3, 0, 0, 0}, 0, 1, 0, 2, 0, 3, 0,
       {0.2 + 0.2 - 1, -0.2 + 0.3 - 2, -0.2 - 0.3 - 3}},
      {"forced 3D", ForcedOscillators3D, {1, 0.1, 0, 1, 0.2, 0, 2, 0.3, 0}, 5, 1, 0, 1, 0, 1, 0,
       {0.1 - 1, 0.2 - 1, 0.3 - 4}},
      // Charged particle in a constant field B = (0, 0, 2): r'' = B x r'.
      {"constant field", ConstantMagneticField, {0, 0, 2}, 0, 5, 1, 6, 3, 7, 4, {-6, 2, 0}},
  };
  for (const RhsCase& c : cases) {
    const std::vector<double> got = Evaluate(c);
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-12) << c.name << " " << i;
  }
}

TEST_F(OdeEquations, LorenzReadsOnlyAa) {
  TheODE = Lorenz;
  SetParams({28});
  const double y = YDot3D(0, 1, 2, 3), z = ZDot3D(0, 1, 2, 3);
  SetParams({28, -40, 99, 5, 5, 5, 5, 5, 5});
  EXPECT_EQ(XDot3D(0, 1, 2, 3), 10.0);
  EXPECT_EQ(YDot3D(0, 1, 2, 3), y);
  EXPECT_EQ(ZDot3D(0, 1, 2, 3), z);
}

TEST_F(OdeEquations, MagneticFields) {
  // Dipole m = (0, 0, 1) at (0, 0, 2): B = (3 (m.r) r / r^2 - m) / r^3 = (0, 0, 0.25).
  TheODE = MagneticDipole;
  SetParams({0, 0, 1});
  vector B = MagneticField(0, 0, 0, 2);
  EXPECT_DOUBLE_EQ(B.X, 0);
  EXPECT_DOUBLE_EQ(B.Y, 0);
  EXPECT_DOUBLE_EQ(B.Z, 0.25);
  // On the equator the field points against m with 1/r^3.
  B = MagneticField(0, 2, 0, 0);
  EXPECT_DOUBLE_EQ(B.Z, -0.125);
  // At the origin the dipole's field is not finite.
  B = MagneticField(0, 0, 0, 0);
  EXPECT_FALSE(std::isfinite(B.Z));

  // Straight wire with a zero direction: the z axis, B around it with 1/rho.
  TheODE = CurrentInStraightWire;
  SetParams({0, 0, 0, 3});
  B = MagneticField(0, 0, 0, 5);
  EXPECT_EQ(B.X, 0.0);
  EXPECT_EQ(B.Y, 0.0);
  EXPECT_EQ(B.Z, 0.0);
  B = MagneticField(0, 2, 0, 7);
  EXPECT_DOUBLE_EQ(B.X, 0);
  EXPECT_DOUBLE_EQ(B.Y, 3 * 2 / 4.0);
  EXPECT_DOUBLE_EQ(B.Z, 0);
  // A wire along x: the part of r along the wire does not count.
  SetParams({4, 0, 0, 1});
  B = MagneticField(0, 9, 0, 2);
  EXPECT_DOUBLE_EQ(B.Y, -0.5);
  EXPECT_DOUBLE_EQ(B.X, 0);
  B = MagneticField(0, -3, 0, 0);
  EXPECT_EQ(B.Y, 0.0);
  EXPECT_EQ(B.Z, 0.0);

  // Toroidal: (2y, -2x, 0) / (x^2 + y^2); infinite or not a number on the z axis.
  TheODE = ToroidalMagneticField;
  B = MagneticField(0, 1, 1, 4);
  EXPECT_DOUBLE_EQ(B.X, 1);
  EXPECT_DOUBLE_EQ(B.Y, -1);
  B = MagneticField(0, 0, 0, 4);
  EXPECT_FALSE(std::isfinite(B.X));
  EXPECT_FALSE(std::isfinite(B.Y));

  // The particle's acceleration is B x r' for each built-in field.
  TheODE = MagneticDipole;
  SetParams({0, 0, 1});
  EXPECT_DOUBLE_EQ(XDotDot3D(0, 0, 1, 0, 2, 2, 3), 0 * 3 - 0.25 * 2);
  EXPECT_DOUBLE_EQ(YDotDot3D(0, 0, 1, 0, 2, 2, 3), 0.25 * 1 - 0 * 3);
  EXPECT_DOUBLE_EQ(ZDotDot3D(0, 0, 1, 0, 2, 2, 3), 0.0);
}

TEST_F(OdeEquations, UserMagneticFieldUsesTheTwoFormulasOfEachComponent) {
  Compile(gExpRealUser1, "1+0*x");
  Compile(gExpRealUser2, "2+0*y");
  Compile(gExpRealUser3, "z");
  TheODE = UserMagneticODE;
  const vector B = MagneticField(0, 5, 6, 3);
  EXPECT_EQ(B.X, 1.0);
  EXPECT_EQ(B.Y, 2.0);
  EXPECT_EQ(B.Z, 3.0);
  // r' = (u, v, w) = (1, 2, 4) at z = 3: B = (1, 2, 3), B x r' = (2*4 - 3*2, 3*1 - 1*4, 1*2 - 2*1).
  EXPECT_EQ(XDotDot3D(0, 0, 1, 0, 2, 3, 4), 2.0);
  EXPECT_EQ(YDotDot3D(0, 0, 1, 0, 2, 3, 4), -1.0);
  EXPECT_EQ(ZDotDot3D(0, 0, 1, 0, 2, 3, 4), 0.0);
}

// The third derivative of the mid-Taylor method is the time derivative of
// x'' along the orbit: against a central difference of x''(t, x(t), u(t)).
TEST_F(OdeEquations, ThirdDerivativeMatchesACentralDifference) {
  struct Row {
    int ode;
    std::vector<double> params;
  } rows[] = {{HarmonicOscillator1D, {1.3, 0.2}},
              {Pendulum1D2ndOrder, {1.1, 0.3}},
              {ForcedOscillator1D, {1, 0.1, 0.7, 2.1, 0.4}},
              {ForcedDuffingOscillator1D, {0.25, 0.3, 1.2, 0, 0, 0, 0, -1, 1}},
              {ForcedVanDerPolOscillor1D, {1, 0.5, 1.3, 0, 0, 0, 0, -1}}};
  const double t = 0.7, x = 0.6, u = -0.8, e = 1e-5;
  for (const Row& r : rows) {
    TheODE = static_cast<std::int16_t>(r.ode);
    SetParams(r.params);
    double a = 0;
    const double j = UDotDot1D(t, x, u, a);
    EXPECT_DOUBLE_EQ(a, XDotDot1D(t, x, u)) << r.ode;
    const double ahead = XDotDot1D(t + e, x + e * u, u + e * a);
    const double behind = XDotDot1D(t - e, x - e * u, u - e * a);
    EXPECT_NEAR(j, (ahead - behind) / (2 * e), 1e-6) << r.ode;
  }
}

TEST_F(OdeEquations, SecondDerivativesAlongThePlaneOrbits) {
  const int odes[] = {HarmonicOscill2D1stOrder, Pendulum2D1stOrder, Linear2D, VolterraLotka};
  const double x = 0.5, y = 0.6, e = 1e-6;
  SetParams({3, 5, 3, 4});
  for (int ode : odes) {
    TheODE = static_cast<std::int16_t>(ode);
    double xt, yt, xtt, ytt;
    XY2Dot2D(0, x, y, xt, yt, xtt, ytt);
    EXPECT_EQ(xt, XDot2D(0, x, y));
    EXPECT_EQ(yt, YDot2D(0, x, y));
    EXPECT_NEAR(xtt, (XDot2D(0, x + e * xt, y + e * yt) - XDot2D(0, x - e * xt, y - e * yt)) / (2 * e), 1e-6) << ode;
    EXPECT_NEAR(ytt, (YDot2D(0, x + e * xt, y + e * yt) - YDot2D(0, x - e * xt, y - e * yt)) / (2 * e), 1e-6) << ode;
  }
}

// Which cells each user right-hand side stores: the formula "t" sees the
// argument in one dimension and the last stored t elsewhere.
TEST_F(OdeEquations, UserEquationsStoreTheirOwnCells) {
  Compile(gExpRealUser1, "t+10*x+100*u");
  Compile(gExpRealUser2, "t+10*y+100*v");
  Compile(gExpRealUser3, "t+10*z+100*w");
  EXPR_T = 0.5;
  EXPR_U = EXPR_V = EXPR_W = 0;
  TheODE = User1D1stOrderODE;
  EXPECT_DOUBLE_EQ(XDot1D(2, 3), 2 + 30);
  EXPECT_DOUBLE_EQ(EXPR_T, 2);
  TheODE = User1D2ndOrderODE;
  EXPECT_DOUBLE_EQ(XDotDot1D(1, 3, 4), 1 + 30 + 400);
  EXPR_T = 0.5;
  EXPR_U = EXPR_V = EXPR_W = 0;
  TheODE = User2D1stOrderODE;
  EXPECT_DOUBLE_EQ(XDot2D(9, 1, 2), 0.5 + 10);
  EXPECT_DOUBLE_EQ(YDot2D(9, 1, 2), 0.5 + 20);
  TheODE = User2D2ndOrderODE;
  EXPECT_DOUBLE_EQ(XDotDot2D(9, 1, 2, 3, 4), 0.5 + 10 + 200);
  EXPECT_DOUBLE_EQ(YDotDot2D(9, 1, 2, 3, 4), 0.5 + 30 + 400);
  TheODE = User3D1stOrderODE;
  EXPR_U = EXPR_V = EXPR_W = 0;
  EXPECT_DOUBLE_EQ(XDot3D(9, 1, 2, 3), 0.5 + 10);
  EXPECT_DOUBLE_EQ(ZDot3D(9, 1, 2, 3), 0.5 + 30);
  TheODE = User3D2ndOrderODE;
  EXPECT_DOUBLE_EQ(ZDotDot3D(9, 1, 2, 3, 4, 5, 6), 0.5 + 50 + 600);
  EXPECT_DOUBLE_EQ(EXPR_T, 0.5);
}

TEST_F(OdeEquations, AFormulaThatCannotBeEvaluatedGivesZero) {
  ExpTreeClear(gExpRealUser1);
  TheODE = User1D1stOrderODE;
  EXPECT_EQ(XDot1D(1, 2), 0.0);
}

TEST_F(OdeEquations, WhichCategoriesCanShowDirectionFields) {
  struct Row {
    int category, ode;
    bool anaglyph, expected;
  } rows[] = {{ODE1D1stOrderCategory, Logistic, false, true},
              {ODE1D2ndOrderCategory, HarmonicOscillator1D, false, true},
              {ODE2D1stOrderCategory, Linear2D, false, true},
              {ODE2D2ndOrderCategory, CoupledOscillators2D, true, false},
              {CentralForceCategory, Coulomb, true, false},
              {LatticeModelCategory, 0, true, false},
              {ODE3D1stOrderCategory, Lorenz, false, false},
              {ODE3D1stOrderCategory, Lorenz, true, true},
              {ODE3D2ndOrderCategory, MagneticDipole, false, false},
              {ODE3D2ndOrderCategory, MagneticDipole, true, true},
              {ODE3D2ndOrderCategory, UserMagneticODE, true, true},
              {ODE3D2ndOrderCategory, CoupledOscillators3D, true, false},
              {SurfaceCategory, Lorenz, true, false}};
  for (const Row& r : rows) {
    TheCategory = static_cast<std::int16_t>(r.category);
    TheODE = static_cast<std::int16_t>(r.ode);
    WantsAnaglyphStereo = r.anaglyph;
    EXPECT_EQ(CanShowDirectionFields(), r.expected) << r.category << " " << r.ode << " " << r.anaglyph;
  }
}

// ---- Integrators ----

TEST_F(OdeEquations, OneStepOfTheHarmonicOscillatorByEachPlaneMethod) {
  TheODE = HarmonicOscill2D1stOrder;
  SetParams({1, 0});
  double x = 0, y = 0;
  RungeKutta2D1stOrder(0, 1, 0, 0.1, x, y);
  EXPECT_NEAR(x, 0.995004166666667, 1e-15);
  EXPECT_NEAR(y, -0.0998333333333333, 1e-15);
  Euler2D1stOrder(0, 1, 0, 0.1, x, y);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, -0.1);
  MidTangent2D1stOrder(0, 1, 0, 0.1, x, y);
  EXPECT_DOUBLE_EQ(x, 0.995);
  EXPECT_DOUBLE_EQ(y, -0.1);
  // Taylor to second order: 1 - h^2/2, -h; mid-Taylor adds the h^3 term of y.
  Taylor2nd2D1stOrder(0, 1, 0, 0.1, x, y);
  EXPECT_DOUBLE_EQ(x, 0.995);
  EXPECT_DOUBLE_EQ(y, -0.1);
  MidTaylor2D1stOrder(0, 1, 0, 0.1, x, y);
  EXPECT_NEAR(x, 1 - 2.9975 / 600, 1e-15);
  EXPECT_NEAR(y, -0.1 + 0.001 / 6, 1e-15);
  // The method numbers choose the same steps; any other number is Runge-Kutta.
  double xs = 0, ys = 0;
  for (std::int16_t method : {0, 4, 6, -3}) {
    Step2D1stOrder(method, 0, 1, 0, 0.1, xs, ys);
    EXPECT_NEAR(xs, 0.995004166666667, 1e-15) << method;
  }
  Step2D1stOrder(1, 0, 1, 0, 0.1, xs, ys);
  EXPECT_EQ(ys, -0.1);
}

TEST_F(OdeEquations, SecondOrderRungeKuttaAgreesWithTheFirstOrderForm) {
  // x'' = -x - 0.2 x' as a 1-D second-order equation and as the plane system.
  SetParams({1, 0.2});
  TheODE = HarmonicOscill2D1stOrder;
  double x = 0, y = 0;
  RungeKutta2D1stOrder(0, 0.3, 0.7, 0.05, x, y);
  TheODE = HarmonicOscillator1D;
  double x1 = 0, u1 = 0, xm = 0, um = 0;
  RungeKutta1D2ndOrder(0, 0.3, 0.7, 0.05, x1, u1);
  EXPECT_DOUBLE_EQ(x1, x);
  EXPECT_DOUBLE_EQ(u1, y);
  MiddleTaylor1D2ndOrder(0, 0.3, 0.7, 0.05, xm, um);
  EXPECT_NEAR(xm, x, 1e-6);
  EXPECT_NEAR(um, y, 1e-6);
  // The 2-D and 3-D second-order forms: decoupled oscillators per axis.
  TheODE = CoupledOscillators2D;
  SetParams({1, 1, 0, 0, 0, 0, 0.2, 0.2});
  double X, U, Y, V;
  RungeKutta2D2ndOrder(0, 0.3, 0.7, 0.3, 0.7, 0.05, X, U, Y, V);
  EXPECT_DOUBLE_EQ(X, x);
  EXPECT_DOUBLE_EQ(V, y);
  TheODE = CoupledOscillators3D;
  SetParams({1, 1, 1, 0, 0, 0, 0.2, 0.2, 0.2});
  double Z, W;
  RungeKutta3D2ndOrder(0, 0.3, 0.7, 0.3, 0.7, 0.3, 0.7, 0.05, X, U, Y, V, Z, W);
  EXPECT_DOUBLE_EQ(Z, x);
  EXPECT_DOUBLE_EQ(W, y);
}

TEST_F(OdeEquations, AZeroStepReturnsTheStateForEveryIntegrator) {
  SetParams({28, 0.3, 1, 2, 0.5, 1, 1, -1, 1});
  double a, b, c, d, e, f;
  TheODE = Logistic;
  RungeKutta1D1stOrder(0, 0.7, 0, a);
  EXPECT_EQ(a, 0.7);
  TheODE = VolterraLotka;
  for (auto step : {&Euler2D1stOrder, &MidTangent2D1stOrder, &RungeKutta2D1stOrder, &Taylor2nd2D1stOrder,
                    &MidTaylor2D1stOrder}) {
    step(0, 0.7, -0.2, 0, a, b);
    EXPECT_EQ(a, 0.7);
    EXPECT_EQ(b, -0.2);
  }
  TheODE = Lorenz;
  RungeKutta3D1stOrder(0, 0.7, -0.2, 3, 0, a, b, c);
  EXPECT_EQ(a, 0.7);
  EXPECT_EQ(c, 3.0);
  TheODE = ForcedDuffingOscillator1D;
  RungeKutta1D2ndOrder(0, 0.7, -0.2, 0, a, b);
  EXPECT_EQ(a, 0.7);
  EXPECT_EQ(b, -0.2);
  MiddleTaylor1D2ndOrder(0, 0.7, -0.2, 0, a, b);
  EXPECT_EQ(a, 0.7);
  EXPECT_EQ(b, -0.2);
  TheODE = Foucault_Pendulum;
  RungeKutta2D2ndOrder(0, 0.7, -0.2, 3, 4, 0, a, b, c, d);
  EXPECT_EQ(a, 0.7);
  EXPECT_EQ(d, 4.0);
  TheODE = ForcedOscillators3D;
  RungeKutta3D2ndOrder(0, 0.7, -0.2, 3, 4, 5, 6, 0, a, b, c, d, e, f);
  EXPECT_EQ(a, 0.7);
  EXPECT_EQ(f, 6.0);
}

TEST_F(OdeEquations, ANegativeStepRetracesAPositiveOne) {
  SetParams({28});
  TheODE = Lorenz;
  double x = 1, y = 1, z = 1;
  for (int k = 0; k < 20; ++k) RungeKutta3D1stOrder(0, x, y, z, 0.001, x, y, z);
  for (int k = 0; k < 20; ++k) RungeKutta3D1stOrder(0, x, y, z, -0.001, x, y, z);
  EXPECT_NEAR(x, 1, 1e-9);
  EXPECT_NEAR(y, 1, 1e-9);
  EXPECT_NEAR(z, 1, 1e-9);
  SetParams({1, 5});
  TheODE = Logistic;
  double v = 0.1;
  for (int k = 0; k < 50; ++k) RungeKutta1D1stOrder(k * 0.02, v, 0.02, v);
  for (int k = 50; k > 0; --k) RungeKutta1D1stOrder(k * 0.02, v, -0.02, v);
  EXPECT_NEAR(v, 0.1, 1e-9);
}

// A Lorenz orbit of 100 steps of 0.01 from (1, 1, 1) follows the classical
// fourth-order Runge-Kutta steps worked out here in long double: the two
// differ by rounding only, far below what a wrong stage of the step makes.
TEST_F(OdeEquations, ALorenzOrbitFollowsTheClassicalRungeKuttaSteps) {
  struct State {
    long double x, y, z;
  };
  const auto f = [](const State& s) {
    return State{10 * (s.y - s.x), 28 * s.x - s.y - s.x * s.z, s.x * s.y - 8.0L / 3.0L * s.z};
  };
  const auto plus = [](const State& s, long double c, const State& k) {
    return State{s.x + c * k.x, s.y + c * k.y, s.z + c * k.z};
  };
  SetParams({28});
  TheODE = Lorenz;
  const double h = 0.01;
  const long double H = h;
  State reference{1, 1, 1};
  double x = 1, y = 1, z = 1;
  for (int k = 0; k < 100; ++k) {
    RungeKutta3D1stOrder(k * h, x, y, z, h, x, y, z);
    const State k1 = f(reference), k2 = f(plus(reference, H / 2, k1)), k3 = f(plus(reference, H / 2, k2)),
                k4 = f(plus(reference, H, k3));
    reference = State{reference.x + H / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x),
                      reference.y + H / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
                      reference.z + H / 6 * (k1.z + 2 * k2.z + 2 * k3.z + k4.z)};
  }
  // By t = 1 the orbit has left its start far behind.
  EXPECT_GT(std::fabs(static_cast<double>(reference.z) - 1), 5);
  EXPECT_NEAR(x, static_cast<double>(reference.x), 1e-9);
  EXPECT_NEAR(y, static_cast<double>(reference.y), 1e-9);
  EXPECT_NEAR(z, static_cast<double>(reference.z), 1e-9);
}

// Inside one step the plane user equation sees the t its drawer stored; the
// one-dimensional one sees each stage's own time.
TEST_F(OdeEquations, TimeSeenByTheUserEquationsInsideOneStep) {
  Compile(gExpRealUser1, "t");
  Compile(gExpRealUser2, "0");
  EXPR_T = 0;
  TheODE = User2D1stOrderODE;
  double x = 0, y = 0;
  RungeKutta2D1stOrder(0, 3, 4, 1, x, y);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  TheODE = User1D1stOrderODE;
  RungeKutta1D1stOrder(0, 3, 1, x);
  EXPECT_DOUBLE_EQ(x, 3.5);
}

}  // namespace
