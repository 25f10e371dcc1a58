// The moving-frame steppers against curves whose point and frame are known
// in closed form: the unit circle, the helix of the constant-curvature curves
// and the exponential frame of a diagonal general frame equation.
#include "surfaces/FrameSteppers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Zero(double) { return 0.0; }
double One(double) { return 1.0; }

struct State {
  vector P{0, 0, 0}, E1{1, 0, 0}, E2{0, 1, 0}, E3{0, 0, 1};
};

void ExpectOrthonormal(const State& S, double tol) {
  EXPECT_NEAR(Norm(S.E1), 1.0, tol);
  EXPECT_NEAR(Norm(S.E2), 1.0, tol);
  EXPECT_NEAR(Norm(S.E3), 1.0, tol);
  EXPECT_NEAR(DotProd(S.E1, S.E2), 0.0, tol);
  EXPECT_NEAR(DotProd(S.E1, S.E3), 0.0, tol);
  EXPECT_NEAR(DotProd(S.E2, S.E3), 0.0, tol);
}

// Steps of the circle A12 = 1, F1 = 1 from t = 0 to `turns` * 2 pi.
State CircleBySO(int steps, std::int16_t subdivider, double turns = 1.0) {
  State S;
  const double h = turns * 2.0 * kPi / steps;
  double t = 0.0;
  for (int i = 0; i < steps; ++i) {
    GetTheNextCurve3DPointAndFrameSO(S.P, S.E1, S.E2, S.E3, One, Zero, Zero, One, Zero, S.P, S.E1, S.E2, S.E3, t, h,
                                     subdivider);
    t += h;
  }
  return S;
}

TEST(FrameSteppers, SimpsonIsExactForCubics) {
  // The integral of t^3 - 2t over [1, 3] is 20 - 8 = 12.
  const auto f = [](double t) { return t * t * t - 2.0 * t; };
  EXPECT_DOUBLE_EQ(ScalarSimpson(f(1), f(2), f(3), 2.0), 12.0);
  const vector v = Vector3DSimpson(vector{1, 0, -1}, vector{2, 1, 0}, vector{3, 0, 5}, 6.0);
  EXPECT_DOUBLE_EQ(v.X, 12.0);
  EXPECT_DOUBLE_EQ(v.Y, 4.0);
  EXPECT_DOUBLE_EQ(v.Z, 4.0);
}

TEST(FrameSteppers, SOTracesTheUnitCircleAndComesBackAfterOneTurn) {
  // P' = E1, E1' = E2, E2' = -E1: the unit circle about (0, 1, 0).
  const State half = CircleBySO(64, 1, 0.5);
  EXPECT_NEAR(half.P.X, 0.0, 1e-7);
  EXPECT_NEAR(half.P.Y, 2.0, 1e-7);
  EXPECT_NEAR(half.E1.X, -1.0, 1e-7);
  EXPECT_NEAR(half.E2.Y, -1.0, 1e-7);

  const State full = CircleBySO(128, 1);
  EXPECT_NEAR(Norm(full.P), 0.0, 1e-7);
  EXPECT_NEAR(full.E1.X, 1.0, 1e-7);
  EXPECT_NEAR(full.E2.Y, 1.0, 1e-7);
  EXPECT_EQ(full.P.Z, 0.0);
  EXPECT_EQ(full.E3.Z, 1.0);  // A13 = A23 = 0 leaves e3 alone
  ExpectOrthonormal(full, 1e-8);
}

TEST(FrameSteppers, MoreSubstepsGiveTheSameCircleMoreAccurately) {
  // Few coarse steps, so that the integration error is well above rounding.
  const State one = CircleBySO(8, 1), four = CircleBySO(8, 4);
  const double err1 = Norm(one.P), err4 = Norm(four.P);
  EXPECT_LT(err1, 5e-3);
  EXPECT_GT(err1, 0.0);
  EXPECT_LT(err4, err1 / 50.0);  // fourth order: 4^4 = 256 times smaller
  EXPECT_NEAR(Distance3D(one.E1, four.E1), 0.0, 5e-3);
}

TEST(FrameSteppers, SubdividerBelowOneTakesOneStep) {
  for (std::int16_t bad : {std::int16_t{0}, std::int16_t{-3}}) {
    const State s = CircleBySO(32, bad), one = CircleBySO(32, 1);
    EXPECT_EQ(s.P, one.P) << bad;
    EXPECT_EQ(s.E1, one.E1) << bad;
    EXPECT_EQ(s.E2, one.E2) << bad;
  }
}

TEST(FrameSteppers, CoefficientsMayReadTheCallersData) {
  // A curvature read from the caller's radius, with a count of the calls.
  const double radius = 0.5;
  int calls = 0;
  const auto curvature = [&](double) {
    ++calls;
    return 1.0 / radius;
  };
  State S;
  GetTheNextCurve3DPointAndFrameSO(S.P, S.E1, S.E2, S.E3, curvature, Zero, Zero, One, Zero, S.P, S.E1, S.E2, S.E3,
                                   0.0, 0.25, 2);
  EXPECT_GT(calls, 0);
  // Arc length 0.25 on a circle of radius 1/2: a turn by 0.5.
  EXPECT_NEAR(S.E1.X, std::cos(0.5), 1e-6);
  EXPECT_NEAR(S.E1.Y, std::sin(0.5), 1e-6);
  EXPECT_NEAR(S.P.X, 0.5 * std::sin(0.5), 1e-6);
  EXPECT_NEAR(S.P.Y, 0.5 * (1.0 - std::cos(0.5)), 1e-6);
}

// The constant-curvature curve with constant speed: a helix with curvature
// kappa and torsion kappa / speed^2. Checked through the Darboux vector
// w = tau T + kappa B, which stays fixed, and the axis point P + r N with
// r = kappa / (kappa^2 + tau^2), which stays on the line through the first
// one along w.
TEST(FrameSteppers, BrannicWithConstantSpeedIsAHelix) {
  struct Case {
    double kappa, speed;
  };
  for (const Case c : {Case{1.0, 1.0}, Case{0.5, 1.0}, Case{2.0, 2.0}}) {
    const double tau = c.kappa / (c.speed * c.speed);
    const double r = c.kappa / (c.kappa * c.kappa + tau * tau);
    const auto vel = [&](double) { return c.speed; };
    State S;
    const auto darboux = [&](const State& s) { return LinearCombination(tau, c.kappa, s.E1, s.E3); };
    const vector w0 = darboux(S);
    vector axis = w0;
    Normalize(axis);
    const vector c0 = VectorSumFcn(S.P, ScalarTimesVector(r, S.E2));
    double t = 0.0;
    const double h = 0.05;
    for (int i = 0; i < 200; ++i) {
      GetNext3DPointAndFrameBrannic(S.P, S.E1, S.E2, S.E3, 2, t, h, c.kappa, vel, S.P, S.E1, S.E2, S.E3);
      t += h;
    }
    EXPECT_NEAR(Distance3D(darboux(S), w0), 0.0, 1e-5) << c.kappa;
    const vector d = VectorDiffFcn(VectorSumFcn(S.P, ScalarTimesVector(r, S.E2)), c0);
    EXPECT_NEAR(Norm(CrossFcn(d, axis)), 0.0, 1e-5) << c.kappa;
    // Along the axis the helix rises tau / (kappa^2 + tau^2) per unit of arc.
    EXPECT_NEAR(DotProd(d, axis), c.speed * t * tau / std::sqrt(c.kappa * c.kappa + tau * tau), 1e-5) << c.kappa;
    EXPECT_NEAR(Distance3D(S.E3, CrossFcn(S.E1, S.E2)), 0.0, 1e-15);
    ExpectOrthonormal(S, 1e-5);
  }
}

TEST(FrameSteppers, BrannicAgreesWithSOFromCurvatureAndTorsion) {
  // Speed 1: A12 = kappa, A23 = tau = kappa, F1 = 1.
  const double kappa = 0.8;
  const auto k = [&](double) { return kappa; };
  State a, b;
  double t = 0.0;
  for (int i = 0; i < 40; ++i) {
    GetNext3DPointAndFrameBrannic(a.P, a.E1, a.E2, a.E3, 3, t, 0.1, kappa, One, a.P, a.E1, a.E2, a.E3);
    GetTheNextCurve3DPointAndFrameSO(b.P, b.E1, b.E2, b.E3, k, Zero, k, One, Zero, b.P, b.E1, b.E2, b.E3, t, 0.1, 3);
    t += 0.1;
  }
  EXPECT_NEAR(Distance3D(a.P, b.P), 0.0, 1e-7);
  EXPECT_NEAR(Distance3D(a.E2, b.E2), 0.0, 1e-7);
  EXPECT_NEAR(Distance3D(a.E3, b.E3), 0.0, 1e-7);
}

TEST(FrameSteppers, GLIntegratesAFrameThatIsNotOrthonormal) {
  // ei' = ei, velocity e1: ei(h) = e^h ei(0) and P(h) = (e^h - 1) e1(0).
  State S;
  S.E1 = vector{1, 2, 0};
  S.E2 = vector{0, 1, -1};
  S.E3 = vector{3, 0, 1};
  const State start = S;
  const double h = 0.3;
  GetTheNextCurve3DPointAndFrameGL(S.P, S.E1, S.E2, S.E3, One, Zero, Zero, Zero, One, Zero, Zero, Zero, One, One,
                                   Zero, S.P, S.E1, S.E2, S.E3, 1.0, h);
  const double g = std::exp(h);
  EXPECT_NEAR(Distance3D(S.E1, ScalarTimesVector(g, start.E1)), 0.0, 1e-5);
  EXPECT_NEAR(Distance3D(S.E2, ScalarTimesVector(g, start.E2)), 0.0, 1e-5);
  EXPECT_NEAR(Distance3D(S.E3, ScalarTimesVector(g, start.E3)), 0.0, 1e-5);
  EXPECT_NEAR(Distance3D(S.P, ScalarTimesVector(g - 1.0, start.E1)), 0.0, 1e-5);
}

TEST(FrameSteppers, GLWithASkewMatrixIsTheSOStep) {
  // A12 = t (read at the stage times), A13 = 0.3, A23 = -0.7, F1 = 1, F2 = 0.5.
  const auto a12 = [](double t) { return t; };
  const auto ma12 = [](double t) { return -t; };
  const auto a13 = [](double) { return 0.3; };
  const auto ma13 = [](double) { return -0.3; };
  const auto a23 = [](double) { return -0.7; };
  const auto ma23 = [](double) { return 0.7; };
  const auto half = [](double) { return 0.5; };
  State gl, so;
  GetTheNextCurve3DPointAndFrameGL(gl.P, gl.E1, gl.E2, gl.E3, Zero, a12, a13, ma12, Zero, a23, ma13, ma23, Zero, One,
                                   half, gl.P, gl.E1, gl.E2, gl.E3, 0.2, 0.4);
  GetTheNextCurve3DPointAndFrameSO(so.P, so.E1, so.E2, so.E3, a12, a13, a23, One, half, so.P, so.E1, so.E2, so.E3,
                                   0.2, 0.4, 1);
  EXPECT_NEAR(Distance3D(gl.P, so.P), 0.0, 1e-14);
  EXPECT_NEAR(Distance3D(gl.E1, so.E1), 0.0, 1e-14);
  EXPECT_NEAR(Distance3D(gl.E3, so.E3), 0.0, 1e-14);
  EXPECT_GT(Distance3D(so.E1, vector{1, 0, 0}), 0.1);  // the frame did turn
}

TEST(FrameSteppers, SameVariablesAsOldAndNewGiveTheSameResult) {
  const auto k = [](double t) { return 1.0 + t; };
  const auto vel = [](double t) { return 1.5 + std::sin(t); };
  const State start;
  {
    State out;
    GetTheNextCurve3DPointAndFrameSO(start.P, start.E1, start.E2, start.E3, k, One, k, vel, One, out.P, out.E1,
                                     out.E2, out.E3, 0.1, 0.7, 3);
    State same = start;
    GetTheNextCurve3DPointAndFrameSO(same.P, same.E1, same.E2, same.E3, k, One, k, vel, One, same.P, same.E1,
                                     same.E2, same.E3, 0.1, 0.7, 3);
    EXPECT_EQ(same.P, out.P);
    EXPECT_EQ(same.E1, out.E1);
    EXPECT_EQ(same.E2, out.E2);
    EXPECT_EQ(same.E3, out.E3);
  }
  {
    State out;
    GetTheNextCurve3DPointAndFrameGL(start.P, start.E1, start.E2, start.E3, k, One, Zero, k, Zero, One, vel, k, One,
                                     vel, One, out.P, out.E1, out.E2, out.E3, 0.1, 0.7);
    State same = start;
    GetTheNextCurve3DPointAndFrameGL(same.P, same.E1, same.E2, same.E3, k, One, Zero, k, Zero, One, vel, k, One, vel,
                                     One, same.P, same.E1, same.E2, same.E3, 0.1, 0.7);
    EXPECT_EQ(same.P, out.P);
    EXPECT_EQ(same.E1, out.E1);
    EXPECT_EQ(same.E2, out.E2);
    EXPECT_EQ(same.E3, out.E3);
  }
  {
    State out;
    GetNext3DPointAndFrameBrannic(start.P, start.E1, start.E2, start.E3, 4, 0.1, 0.7, 1.3, vel, out.P, out.E1, out.E2,
                                  out.E3);
    State same = start;
    GetNext3DPointAndFrameBrannic(same.P, same.E1, same.E2, same.E3, 4, 0.1, 0.7, 1.3, vel, same.P, same.E1, same.E2,
                                  same.E3);
    EXPECT_EQ(same.P, out.P);
    EXPECT_EQ(same.E1, out.E1);
    EXPECT_EQ(same.E2, out.E2);
    EXPECT_EQ(same.E3, out.E3);
    EXPECT_GT(Norm(out.P), 0.5);
  }
}

// The parametric torus stepper hands back points of the current surface,
// here a round torus, also when it is asked for fewer than one substep.
TEST(FrameSteppers, ParametricTorusStepperStaysOnTheTorus) {
  const int surface = TheSurface;
  const auto type = TheSurfaceType;
  const double aa = AA, bb = BB, cc = CC;
  TheSurface = Torus;
  TheSurfaceType = ParametricType;
  AA = 2;
  BB = CC = 0.5;
  const auto offTorus = [](const vector& p) {
    const double r = std::hypot(p.X, p.Y) - 2.0;
    return std::fabs(std::sqrt(r * r + p.Z * p.Z) - 0.5);
  };
  for (std::int16_t sub : {std::int16_t{2}, std::int16_t{1}, std::int16_t{0}}) {
    Point2D p{0.3, 0.2}, t{1.0, 0.5};
    std::int32_t out = 0;
    vector P, E1, E2, E3;
    for (int i = 0; i < 20; ++i) {
      GetNext3DPointOnTorusParam_PlusFrame(p, t, P, E1, E2, E3, 0.05, sub, out);
      EXPECT_LT(offTorus(P), 1e-9) << sub << " " << i;
    }
  }
  TheSurface = surface;
  TheSurfaceType = type;
  AA = aa;
  BB = bb;
  CC = cc;
}

}  // namespace
