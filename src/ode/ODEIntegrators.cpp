// Fixed-step integrators: classical Runge-Kutta for every category, Euler,
// mid-tangent, second-order Taylor and mid-Taylor for the plane systems, and
// mid-Taylor one derivative higher for second-order equations in one
// dimension. Sums are formed in the written order so that results repeat to
// the last bit.
#include "ode/ODEIntegrators.h"

#include "ode/ODEOrbitServices.h"

// Four slopes are sampled: one at the start, two at the midpoint and one at the end, each trial
// point starting again from X0. The start is passed by value, so X1 may be the caller's own state
// variable. A negative StepSize steps backwards in time.
void RungeKutta1D1stOrder(double T, double X0, double StepSize, double& X1) {
  const double h = StepSize, d = h / 2;
  const double k1 = XDot1D(T, X0);
  const double k2 = XDot1D(T + d, X0 + d * k1);
  const double k3 = XDot1D(T + d, X0 + d * k2);
  const double k4 = XDot1D(T + h, X0 + h * k3);
  // The weights 1/6, 1/3, 1/3, 1/6 add up to 1. For x' = x, X0 = 1 and h = 0.1 the slopes are 1,
  // 1.05, 1.0525 and 1.10525, giving X1 = 1.1051708, against e^0.1 = 1.1051709.
  X1 = X0 + h * k1 / 6 + h * k2 / 3 + h * k3 / 3 + h * k4 / 6;
}

void Euler2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1) {
  const double h = StepSize;
  // Both slopes are taken at the old point before either coordinate moves. Feeding X1 into the y
  // slope would make it a different scheme.
  const double xt = XDot2D(T, X0, Y0), yt = YDot2D(T, X0, Y0);
  X1 = X0 + h * xt;
  Y1 = Y0 + h * yt;
}

// A half Euler step finds the midpoint, and the slope there carries the full step from the
// original point. This costs two evaluations of each derivative and gives second-order accuracy.
void MidTangent2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1) {
  const double h = StepSize, d = h / 2;
  const double xm = X0 + d * XDot2D(T, X0, Y0);
  const double ym = Y0 + d * YDot2D(T, X0, Y0);
  X1 = X0 + h * XDot2D(T + d, xm, ym);
  Y1 = Y0 + h * YDot2D(T + d, xm, ym);
}

void RungeKutta2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1) {
  const double h = StepSize, d = h / 2;
  // The system is coupled, so each stage evaluates both slopes at one shared point, and both trial
  // coordinates are then formed from X0 and Y0.
  const double k1x = XDot2D(T, X0, Y0), k1y = YDot2D(T, X0, Y0);
  const double x2 = X0 + d * k1x, y2 = Y0 + d * k1y;
  const double k2x = XDot2D(T + d, x2, y2), k2y = YDot2D(T + d, x2, y2);
  const double x3 = X0 + d * k2x, y3 = Y0 + d * k2y;
  const double k3x = XDot2D(T + d, x3, y3), k3y = YDot2D(T + d, x3, y3);
  const double x4 = X0 + h * k3x, y4 = Y0 + h * k3y;
  const double k4x = XDot2D(T + h, x4, y4), k4y = YDot2D(T + h, x4, y4);
  X1 = X0 + h * k1x / 6 + h * k2x / 3 + h * k3x / 3 + h * k4x / 6;
  Y1 = Y0 + h * k1y / 6 + h * k2y / 3 + h * k3y / 3 + h * k4y / 6;
}

// XY2Dot2D hands back first and second time derivatives together, so one call is enough for the
// step.
void Taylor2nd2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1) {
  const double h = StepSize;
  double xt = 0, yt = 0, xtt = 0, ytt = 0;
  XY2Dot2D(T, X0, Y0, xt, yt, xtt, ytt);
  // Nested form of X0 + h*xt + h*h/2*xtt, with X0 added last, unlike the Runge-Kutta sums. For x'
  // = x, X0 = 1 and h = 0.1 it gives (0.05 + 1) * 0.1 + 1 = 1.105.
  X1 = (h * 0.5 * xtt + xt) * h + X0;
  Y1 = (h * 0.5 * ytt + yt) * h + Y0;
}

void MidTaylor2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1) {
  const double h = StepSize, d = h / 2;
  double xt = 0, yt = 0, xtt = 0, ytt = 0;
  XY2Dot2D(T, X0, Y0, xt, yt, xtt, ytt);
  // The midpoint is predicted with the second-order term as well. A plain half Euler step here
  // would lower the accuracy of the final sum.
  const double xm = X0 + d * xt + (d * d / 2) * xtt;
  const double ym = Y0 + d * yt + (d * d / 2) * ytt;
  double xtm = 0, ytm = 0, xttm = 0, yttm = 0;
  XY2Dot2D(T + d, xm, ym, xtm, ytm, xttm, yttm);
  // Expands to X0 + h*xt + h*h/6 * (xtt + 2*xttm): the starting slope plus second derivatives from
  // the start and the midpoint, whose first derivatives do not enter. For x' = x, X0 = 1 and h =
  // 0.1, the midpoint is 1.05125 and X1 = 1.1051708, matching Runge-Kutta with two derivative
  // calls instead of four.
  X1 = ((2 * xttm + xtt) * (h / 6) + xt) * h + X0;
  Y1 = ((2 * yttm + ytt) * (h / 6) + yt) * h + Y0;
}

void RungeKutta3D1stOrder(double T, double X0, double Y0, double Z0, double StepSize, double& X1, double& Y1,
                          double& Z1) {
  const double h = StepSize, d = h / 2;
  // The three slopes of a stage must share the same time and point, so no coordinate advances
  // until all three are known.
  const double k1x = XDot3D(T, X0, Y0, Z0), k1y = YDot3D(T, X0, Y0, Z0), k1z = ZDot3D(T, X0, Y0, Z0);
  const double x2 = X0 + d * k1x, y2 = Y0 + d * k1y, z2 = Z0 + d * k1z;
  const double k2x = XDot3D(T + d, x2, y2, z2), k2y = YDot3D(T + d, x2, y2, z2), k2z = ZDot3D(T + d, x2, y2, z2);
  const double x3 = X0 + d * k2x, y3 = Y0 + d * k2y, z3 = Z0 + d * k2z;
  const double k3x = XDot3D(T + d, x3, y3, z3), k3y = YDot3D(T + d, x3, y3, z3), k3z = ZDot3D(T + d, x3, y3, z3);
  const double x4 = X0 + h * k3x, y4 = Y0 + h * k3y, z4 = Z0 + h * k3z;
  const double k4x = XDot3D(T + h, x4, y4, z4), k4y = YDot3D(T + h, x4, y4, z4), k4z = ZDot3D(T + h, x4, y4, z4);
  X1 = X0 + h * k1x / 6 + h * k2x / 3 + h * k3x / 3 + h * k4x / 6;
  Y1 = Y0 + h * k1y / 6 + h * k2y / 3 + h * k3y / 3 + h * k4y / 6;
  Z1 = Z0 + h * k1z / 6 + h * k2z / 3 + h * k3z / 3 + h * k4z / 6;
}

// The second-order equation is treated as the pair x' = u, u' = XDotDot1D. The position slope of
// each stage is therefore that stage's trial velocity, and no separate function is called for it.
void RungeKutta1D2ndOrder(double T, double X0, double U0, double StepSize, double& X1, double& U1) {
  const double h = StepSize, d = h / 2;
  const double k1x = U0, k1u = XDotDot1D(T, X0, U0);
  const double k2x = U0 + d * k1u, k2u = XDotDot1D(T + d, X0 + d * k1x, U0 + d * k1u);
  const double k3x = U0 + d * k2u, k3u = XDotDot1D(T + d, X0 + d * k2x, U0 + d * k2u);
  const double k4x = U0 + h * k3u, k4u = XDotDot1D(T + h, X0 + h * k3x, U0 + h * k3u);
  X1 = X0 + h * k1x / 6 + h * k2x / 3 + h * k3x / 3 + h * k4x / 6;
  U1 = U0 + h * k1u / 6 + h * k2u / 3 + h * k3u / 3 + h * k4u / 6;
}

void MiddleTaylor1D2ndOrder(double T, double X0, double U0, double StepSize, double& X1, double& U1) {
  const double h = StepSize, d = h / 2;
  double a = 0;
  // The call returns the derivative of the acceleration and delivers the acceleration itself
  // through a, so it must finish before a is read below.
  const double j = UDotDot1D(T, X0, U0, a);
  const double um = U0 + d * a + (d * d / 2) * j;
  const double xm = X0 + d * U0 + (d * d / 2) * a;
  double am = 0;
  const double jm = UDotDot1D(T + d, xm, um, am);
  // Same weighting as MidTaylor2D1stOrder, applied to position with accelerations and to velocity
  // with their derivatives. For x'' = -x from X0 = 1, U0 = 0 with h = 0.1, am = -0.99875 and X1 =
  // 0.9950042, which agrees with cos 0.1 to seven places.
  X1 = X0 + h * U0 + (h * h / 6) * (a + 2 * am);
  U1 = U0 + h * a + (h * h / 6) * (j + 2 * jm);
}

void RungeKutta2D2ndOrder(double T, double X0, double U0, double Y0, double V0, double StepSize, double& X1,
                          double& U1, double& Y1, double& V1) {
  const double h = StepSize, d = h / 2;
  const double k1x = U0, k1y = V0;
  const double k1u = XDotDot2D(T, X0, U0, Y0, V0), k1v = YDotDot2D(T, X0, U0, Y0, V0);
  // These trial variables are reused by every later stage. Each is rebuilt from the starting
  // state, never from its previous trial value.
  double x = X0 + d * k1x, u = U0 + d * k1u, y = Y0 + d * k1y, v = V0 + d * k1v;
  // Copies the trial velocities as this stage's position slopes before the next reassignment
  // overwrites u and v.
  const double k2x = u, k2y = v;
  const double k2u = XDotDot2D(T + d, x, u, y, v), k2v = YDotDot2D(T + d, x, u, y, v);
  x = X0 + d * k2x, u = U0 + d * k2u, y = Y0 + d * k2y, v = V0 + d * k2v;
  const double k3x = u, k3y = v;
  const double k3u = XDotDot2D(T + d, x, u, y, v), k3v = YDotDot2D(T + d, x, u, y, v);
  x = X0 + h * k3x, u = U0 + h * k3u, y = Y0 + h * k3y, v = V0 + h * k3v;
  const double k4x = u, k4y = v;
  const double k4u = XDotDot2D(T + h, x, u, y, v), k4v = YDotDot2D(T + h, x, u, y, v);
  X1 = X0 + h * k1x / 6 + h * k2x / 3 + h * k3x / 3 + h * k4x / 6;
  U1 = U0 + h * k1u / 6 + h * k2u / 3 + h * k3u / 3 + h * k4u / 6;
  Y1 = Y0 + h * k1y / 6 + h * k2y / 3 + h * k3y / 3 + h * k4y / 6;
  V1 = V0 + h * k1v / 6 + h * k2v / 3 + h * k3v / 3 + h * k4v / 6;
}

void RungeKutta3D2ndOrder(double T, double X0, double U0, double Y0, double V0, double Z0, double W0,
                          double StepSize, double& X1, double& U1, double& Y1, double& V1, double& Z1,
                          double& W1) {
  const double h = StepSize, d = h / 2;
  const double k1x = U0, k1y = V0, k1z = W0;
  // Arguments pair each position with its velocity, axis by axis. All are doubles, so a swapped
  // pair would still compile.
  const double k1u = XDotDot3D(T, X0, U0, Y0, V0, Z0, W0);
  const double k1v = YDotDot3D(T, X0, U0, Y0, V0, Z0, W0);
  const double k1w = ZDotDot3D(T, X0, U0, Y0, V0, Z0, W0);
  double x = X0 + d * k1x, u = U0 + d * k1u, y = Y0 + d * k1y, v = V0 + d * k1v, z = Z0 + d * k1z,
         w = W0 + d * k1w;
  const double k2x = u, k2y = v, k2z = w;
  const double k2u = XDotDot3D(T + d, x, u, y, v, z, w);
  const double k2v = YDotDot3D(T + d, x, u, y, v, z, w);
  const double k2w = ZDotDot3D(T + d, x, u, y, v, z, w);
  x = X0 + d * k2x, u = U0 + d * k2u, y = Y0 + d * k2y, v = V0 + d * k2v, z = Z0 + d * k2z, w = W0 + d * k2w;
  const double k3x = u, k3y = v, k3z = w;
  const double k3u = XDotDot3D(T + d, x, u, y, v, z, w);
  const double k3v = YDotDot3D(T + d, x, u, y, v, z, w);
  const double k3w = ZDotDot3D(T + d, x, u, y, v, z, w);
  x = X0 + h * k3x, u = U0 + h * k3u, y = Y0 + h * k3y, v = V0 + h * k3v, z = Z0 + h * k3z, w = W0 + h * k3w;
  const double k4x = u, k4y = v, k4z = w;
  const double k4u = XDotDot3D(T + h, x, u, y, v, z, w);
  const double k4v = YDotDot3D(T + h, x, u, y, v, z, w);
  const double k4w = ZDotDot3D(T + h, x, u, y, v, z, w);
  // Only the outputs are written from here on, after the last derivative call, so an output may
  // share a variable with the caller's starting state.
  X1 = X0 + h * k1x / 6 + h * k2x / 3 + h * k3x / 3 + h * k4x / 6;
  U1 = U0 + h * k1u / 6 + h * k2u / 3 + h * k3u / 3 + h * k4u / 6;
  Y1 = Y0 + h * k1y / 6 + h * k2y / 3 + h * k3y / 3 + h * k4y / 6;
  V1 = V0 + h * k1v / 6 + h * k2v / 3 + h * k3v / 3 + h * k4v / 6;
  Z1 = Z0 + h * k1z / 6 + h * k2z / 3 + h * k3z / 3 + h * k4z / 6;
  W1 = W0 + h * k1w / 6 + h * k2w / 3 + h * k3w / 3 + h * k4w / 6;
}

void Step2D1stOrder(std::int16_t method, double T, double X0, double Y0, double StepSize, double& X1,
                    double& Y1) {
  switch (method) {
    case 1: Euler2D1stOrder(T, X0, Y0, StepSize, X1, Y1); break;
    case 2: MidTangent2D1stOrder(T, X0, Y0, StepSize, X1, Y1); break;
    case 3: Taylor2nd2D1stOrder(T, X0, Y0, StepSize, X1, Y1); break;
    case 5: MidTaylor2D1stOrder(T, X0, Y0, StepSize, X1, Y1); break;
    // Method 4 and any unlisted number, including zero or a negative one, take the Runge-Kutta
    // step, so X1 and Y1 are set for every value of method.
    default: RungeKutta2D1stOrder(T, X0, Y0, StepSize, X1, Y1); break;
  }
}
