// Frame steppers (see FrameSteppers.h).
//
// The frame goes over a (sub)step h by two classical Runge-Kutta steps of
// h/2; the point by Simpson's rule on the velocities at the start, the middle
// (the frame after the first half step) and the end of the step.
#include "surfaces/FrameSteppers.h"

#include "math/Vectors.h"
#include "surfaces/Geodesics.h"
#include "surfaces/SurfaceDispatcher.h"

double ScalarSimpson(double F0, double F1, double F2, double H) { return H / 6.0 * (F0 + 4.0 * F1 + F2); }

vector Vector3DSimpson(const vector& V0, const vector& V1, const vector& V2, double H) {
  return vector{ScalarSimpson(V0.X, V1.X, V2.X, H), ScalarSimpson(V0.Y, V1.Y, V2.Y, H),
                ScalarSimpson(V0.Z, V1.Z, V2.Z, H)};
}

namespace {

// A frame as the state of the frame equations.
struct Frame {
  vector E1, E2, E3;
};

inline vector Axpy(const vector& Y, double a, const vector& K) {
  return vector{Y.X + a * K.X, Y.Y + a * K.Y, Y.Z + a * K.Z};
}

inline Frame Axpy(const Frame& Y, double a, const Frame& K) {
  return Frame{Axpy(Y.E1, a, K.E1), Axpy(Y.E2, a, K.E2), Axpy(Y.E3, a, K.E3)};
}

// Y + (K1 + 2 K2 + 2 K3 + K4) / 6 for one vector.
inline vector RKCombine(const vector& Y, const vector& K1, const vector& K2, const vector& K3, const vector& K4) {
  return vector{Y.X + (K1.X + 2.0 * K2.X + 2.0 * K3.X + K4.X) / 6.0,
                Y.Y + (K1.Y + 2.0 * K2.Y + 2.0 * K3.Y + K4.Y) / 6.0,
                Y.Z + (K1.Z + 2.0 * K2.Z + 2.0 * K3.Z + K4.Z) / 6.0};
}

// One classical Runge-Kutta step of size k from time s; Slope(s, Y, k)
// returns k f(s, Y).
template <class State, class SlopeFn>
inline State RungeKuttaStep(double s, const State& Y, double k, SlopeFn Slope) {
  const State K1 = Slope(s, Y, k);
  const State K2 = Slope(s + k / 2.0, Axpy(Y, 0.5, K1), k);
  const State K3 = Slope(s + k / 2.0, Axpy(Y, 0.5, K2), k);
  const State K4 = Slope(s + k, Axpy(Y, 1.0, K3), k);
  if constexpr (std::is_same_v<State, Frame>) {
    return Frame{RKCombine(Y.E1, K1.E1, K2.E1, K3.E1, K4.E1), RKCombine(Y.E2, K1.E2, K2.E2, K3.E2, K4.E2),
                 RKCombine(Y.E3, K1.E3, K2.E3, K3.E3, K4.E3)};
  } else {
    return State{RKCombine(Y.T, K1.T, K2.T, K3.T, K4.T), RKCombine(Y.N, K1.N, K2.N, K3.N, K4.N)};
  }
}

// Tangent and normal of the constant-curvature curves.
struct TangentNormal {
  vector T, N;
};

inline TangentNormal Axpy(const TangentNormal& Y, double a, const TangentNormal& K) {
  return TangentNormal{Axpy(Y.T, a, K.T), Axpy(Y.N, a, K.N)};
}

inline vector FrameVelocity(double f1, double f2, const Frame& F) {
  return vector{f1 * F.E1.X + f2 * F.E2.X, f1 * F.E1.Y + f2 * F.E2.Y, f1 * F.E1.Z + f2 * F.E2.Z};
}

// k (a e2 + b e3) and the like.
inline vector Comb2(double k, double a, const vector& U, double b, const vector& V) {
  return vector{k * (a * U.X + b * V.X), k * (a * U.Y + b * V.Y), k * (a * U.Z + b * V.Z)};
}

inline vector Comb3(double k, double a, const vector& U, double b, const vector& V, double c, const vector& W) {
  return vector{k * (a * U.X + b * V.X + c * W.X), k * (a * U.Y + b * V.Y + c * W.Y),
                k * (a * U.Z + b * V.Z + c * W.Z)};
}

}  // namespace

void GetTheNextCurve3DPointAndFrameSO(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT A12, RealFunctionOfT A13,
                                      RealFunctionOfT A23, RealFunctionOfT F1, RealFunctionOfT F2, vector& newP,
                                      vector& newE1, vector& newE2, vector& newE3, double t, double stepSize,
                                      std::int16_t subdivider) {
  // A subdivider below 1 would leave no step to take and nothing defined to
  // hand back; one step is taken instead.
  const int n = subdivider < 1 ? 1 : subdivider;
  const double h = stepSize / n;
  vector P = oldP;
  Frame E{oldE1, oldE2, oldE3};
  // The coefficients are functions of s alone: the second and third stages
  // of a Runge-Kutta step share their time, and so do the last stage of the
  // first half step and the first of the second, so the values of the last
  // time asked for are kept.
  double lastS = 0, a12 = 0, a13 = 0, a23 = 0;
  bool known = false;
  const auto Slope = [&](double s, const Frame& Y, double k) {
    if (!known || s != lastS) {
      a12 = A12(s);
      a13 = A13(s);
      a23 = A23(s);
      lastS = s;
      known = true;
    }
    return Frame{Comb2(k, a12, Y.E2, a13, Y.E3), Comb2(k, -a12, Y.E1, a23, Y.E3), Comb2(k, -a13, Y.E1, -a23, Y.E2)};
  };
  for (int i = 0; i < n; ++i) {
    const double k = h / 2.0;
    const Frame Mid = RungeKuttaStep(t, E, k, Slope);
    const Frame End = RungeKuttaStep(t + k, Mid, k, Slope);
    P = VectorSumFcn(P, Vector3DSimpson(FrameVelocity(F1(t), F2(t), E), FrameVelocity(F1(t + k), F2(t + k), Mid),
                                        FrameVelocity(F1(t + h), F2(t + h), End), h));
    E = End;
    t = t + h;
  }
  newP = P;
  newE1 = E.E1;
  newE2 = E.E2;
  newE3 = E.E3;
}

void GetTheNextCurve3DPointAndFrameGL(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT A11, RealFunctionOfT A12,
                                      RealFunctionOfT A13, RealFunctionOfT A21, RealFunctionOfT A22,
                                      RealFunctionOfT A23, RealFunctionOfT A31, RealFunctionOfT A32,
                                      RealFunctionOfT A33, RealFunctionOfT F1, RealFunctionOfT F2, vector& newP,
                                      vector& newE1, vector& newE2, vector& newE3, double t, double stepSize) {
  // The equations are linear with the same coefficients for the X, Y and Z
  // components; integrating the three components together is the same
  // computation as three scalar systems.
  const double h = stepSize;
  const double k = h / 2.0;
  const Frame E{oldE1, oldE2, oldE3};
  const auto Slope = [&](double s, const Frame& Y, double kk) {
    return Frame{Comb3(kk, A11(s), Y.E1, A12(s), Y.E2, A13(s), Y.E3),
                 Comb3(kk, A21(s), Y.E1, A22(s), Y.E2, A23(s), Y.E3),
                 Comb3(kk, A31(s), Y.E1, A32(s), Y.E2, A33(s), Y.E3)};
  };
  const Frame Mid = RungeKuttaStep(t, E, k, Slope);
  const Frame End = RungeKuttaStep(t + k, Mid, k, Slope);
  newP = VectorSumFcn(oldP, Vector3DSimpson(FrameVelocity(F1(t), F2(t), E),
                                            FrameVelocity(F1(t + k), F2(t + k), Mid),
                                            FrameVelocity(F1(t + h), F2(t + h), End), h));
  newE1 = End.E1;
  newE2 = End.E2;
  newE3 = End.E3;
}

void GetNext3DPointAndFrameBrannic(const vector& oldP, const vector& oldT, const vector& oldN, const vector&,
                                   std::int32_t subdivider, double t, double stpSz, double kKappa,
                                   RealFunctionOfT vel, vector& newP, vector& newT, vector& newN, vector& newB) {
  const double h = stpSz / subdivider;
  vector P = oldP;
  TangentNormal Y{oldT, oldN};
  // T' = kappa vel T... with the binormal T x N taken inside the slope.
  const auto Slope = [&](double s, const TangentNormal& S, double k) {
    const double v = vel(s);
    const vector B = CrossFcn(S.T, S.N);
    return TangentNormal{ScalarTimesVector(k * kKappa * v, S.N), Comb2(k, -kKappa * v, S.T, kKappa / v, B)};
  };
  for (std::int32_t i = 0; i < subdivider; ++i) {
    const double k = h / 2.0;
    const TangentNormal Mid = RungeKuttaStep(t, Y, k, Slope);
    const TangentNormal End = RungeKuttaStep(t + k, Mid, k, Slope);
    P = VectorSumFcn(P, Vector3DSimpson(ScalarTimesVector(vel(t), Y.T), ScalarTimesVector(vel(t + k), Mid.T),
                                        ScalarTimesVector(vel(t + h), End.T), h));
    Y = End;
    t = t + h;
  }
  newP = P;
  newT = Y.T;
  newN = Y.N;
  newB = CrossFcn(Y.T, Y.N);
}

void GetNext3DPointOnTorusPlusFrame(const vector& P0, const vector& T0, vector& GradF, vector& NewP, vector& NewE1,
                                    vector& NewE2, vector& NewE3, double TStep, std::int16_t Subdivider) {
  vector p = P0, tv = T0;
  const double dt = TStep / Subdivider;
  double kga = 0.0, dkg = 0.0;
  for (int i = 0; i < Subdivider; ++i) Geodesic(0.0, dt, p, tv, GradF, kga, dkg);
  NewP = p;
  NewE1 = tv;
  vector a = GeodesicAcceleration(p, tv, GradF);
  Normalize(a);
  NewE2 = a;
  NewE3 = CrossFcn(tv, a);
}

void GetNext3DPointOnTorusParam_PlusFrame(Point2D& P2D, Point2D& T2D, vector& NewP, vector& NewE1, vector& NewE2,
                                          vector& NewE3, double TStep, std::int16_t Subdivider,
                                          std::int32_t& OutCount) {
  // A subdivider below 1 would leave no surface point to hand back; one step
  // is taken instead.
  const int n = Subdivider < 1 ? 1 : Subdivider;
  vector fu = XYZ_U(P2D.X, P2D.Y), fv = XYZ_V(P2D.X, P2D.Y);
  vector fpt = XYZ(P2D.X, P2D.Y);
  vector nrm = CrossFcn(fu, fv);
  Normalize(nrm);
  const double dt = TStep / n;
  for (int i = 0; i < n; ++i) GeodesicParam(dt, P2D, T2D, fpt, fu, fv, nrm, OutCount);
  NewP = fpt;
  vector e1 = LinearCombination(T2D.X, T2D.Y, fu, fv);
  Normalize(e1);
  double kn = 0.0;
  Point2D acelT;
  const Point2D a = AccelerationGeodesicParam(P2D, T2D, fu, fv, kn, acelT, OutCount);
  vector e2 = LinearTripleCombination(a.X, a.Y, -kn, fu, fv, nrm);
  Normalize(e2);
  NewE1 = e1;
  NewE2 = e2;
  NewE3 = CrossFcn(e1, e2);
}
