// Steppers along surfaces: geodesics and curves of prescribed curvature on
// implicit and parametric surfaces, lines of curvature, constant-curvature
// curves on the torus and the radial flow of the implicit space curves.
#include "surfaces/Geodesics.h"

#include "polyhedra/PointClouds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "surfaces/ImplicitEquation.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Advances a point and its direction by one step along a surface, with the caller's variables
// carrying the state between calls. The implicit geodesic steppers turn differences of the
// gradient into an acceleration, integrate it, pull the point back to the level FVAL by a Newton
// step and make the velocity tangent and of length 1 again; the gradient they hand back is input
// to the next step. The parametric and torus steppers integrate in parameters, so their points lie
// on the surface by construction. Globals such as II, DD and EE decide which curve is followed, so
// changing them midway changes the curve.
vector operator+(const vector& a, const vector& b) { return VectorSumFcn(a, b); }
vector operator-(const vector& a, const vector& b) { return VectorDiffFcn(a, b); }
vector operator*(double s, const vector& a) { return ScalarTimesVector(s, a); }
Point2D operator+(const Point2D& a, const Point2D& b) { return {a.X + b.X, a.Y + b.Y}; }
Point2D operator-(const Point2D& a, const Point2D& b) { return {a.X - b.X, a.Y - b.Y}; }
Point2D operator*(double s, const Point2D& a) { return {s * a.X, s * a.Y}; }

// Half-width of the central differences along a velocity; its matching factor 1 / (2 * 2^-16) is
// the 32768 used below.
constexpr double kEpsilon = 1.52587890625e-05;          // 2^-16
// Compared with a squared length, so Geodesic stops at gradients shorter than 2^-10. GeodesicPause
// uses the same number as a time offset, with the factor 1 / (2 * 2^-20) = 524288.
constexpr double kSmallestGradient2 = 9.5367431640625e-07;  // 2^-20

// v without its component along g, scaled to length 1.
vector TangentialUnit(vector v, const vector& g) {
  v = v - (DotProd(v, g) / NormSquare(g)) * g;
  Normalize(v);
  return v;
}

// One Newton step from p back to the level F = FVAL.
vector BackToLevel(const vector& p, double FVAL) {
  // Moves along the gradient by the error over |G|^2. For F = x^2 + y^2 + z^2, FVAL = 1 and p =
  // (1.1, 0, 0) the step is 0.21 / 4.84 * 2.2 = 0.0955, giving x = 1.0045.
  const vector G = ImplicitEquationGradient3D(p);
  return p - ((ImplicitEquation3D(p) - FVAL) / NormSquare(G)) * G;
}

vector AccelerationAt(const vector& p, const vector& t) {
  return GeodesicAcceleration(p, t, ImplicitEquationGradient3D(p));
}

void TaylorApproximation(double H, const vector& PI, const vector& TI, const vector& AI, vector& PM, vector& TM) {
  PM = PI + H * TI + (H * H / 2.0) * AI;
  TM = TI + H * AI;
}

void ShowDeleteReadout(const std::string& text) {
  Str255 message;
  message.SetBytes(text);
  TellUser(message);
}

}  // namespace

double ImplicitEquation3D(const vector& PP) { return ImplicitEquation(PP.X, PP.Y, PP.Z); }

vector DirectionalDerivativeOfImplicitEquationGradient(const vector& PT, const vector& TA) {
  return 32768.0 * (ImplicitEquationGradient3D(PT + kEpsilon * TA) - ImplicitEquationGradient3D(PT - kEpsilon * TA));
}

vector GeodesicAcceleration(const vector& PT, const vector& TA, const vector& GRADF) {
  const vector AC = DirectionalDerivativeOfImplicitEquationGradient(PT, TA);
  const double N2 = NormSquare(GRADF);
  const double DP = DotProd(AC, TA);
  // Differentiating GRADF . T = 0 along the curve gives GRADF . A = -T . AC, which fixes the part
  // of the acceleration that keeps the curve on its level set.
  vector result = (-DP / N2) * GRADF;
  if (II > 0.0) {
    if (TheOriginalCategory == SurfaceCategory) {
      result = result + (II / std::sqrt(N2)) * CrossFcn(TA, GRADF);
    } else {
      const double sigma = EE != 0.0 ? static_cast<double>(Sgn(GRADF.Z)) : 1.0;
      // DP^2 / N2 is the squared normal curvature, and geodesic curvature supplies the rest of DD:
      // 1.25 with normal curvature 0.75 leaves sqrt(1.5625 - 0.5625) = 1. Where the surface bends
      // more than DD the rest is 0. The last division by N2 cancels the length of GRADF in the
      // cross product.
      const double a = sigma * std::sqrt(std::max(DD * DD - DP * DP / N2, 0.0) / N2);
      result = result + a * CrossFcn(TA, GRADF);
    }
  }
  return result;
}

void Geodesic(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double&, double&) {
  if (NormSquare(T0) == 0.0) return;
  // GRADF must already be the gradient at P0, since the first stage does not evaluate it again.
  const vector A0 = GeodesicAcceleration(P0, T0, GRADF);
  const vector P1 = P0 + (DT / 2.0) * T0, T1 = T0 + (DT / 2.0) * A0;
  const vector A1 = AccelerationAt(P1, T1);
  const vector P2 = P0 + (DT / 2.0) * T1, T2 = T0 + (DT / 2.0) * A1;
  const vector A2 = AccelerationAt(P2, T2);
  const vector P3 = P0 + DT * T2, T3 = T0 + DT * A2;
  const vector A3 = AccelerationAt(P3, T3);
  vector P4 = P0 + (DT / 3.0) * (0.5 * T0 + T1 + T2 + 0.5 * T3);
  vector T = T0 + (DT / 3.0) * (0.5 * A0 + A1 + A2 + 0.5 * A3);
  const vector G = ImplicitEquationGradient3D(P4);
  const double g2 = NormSquare(G);
  // A vanishing gradient ends the curve where it is.
  if (!(g2 >= kSmallestGradient2)) {
    // A NaN gradient ends here too. P0 and GRADF are still untouched, and later calls return at
    // once because of the zero velocity.
    T0 = vector{0.0, 0.0, 0.0};
    return;
  }
  P4 = P4 - ((ImplicitEquation3D(P4) - FVAL) / g2) * G;
  T = T - (DotProd(T, G) / g2) * G;
  GRADF = ImplicitEquationGradient3D(P4);
  // The Newton step has moved the point, so the velocity is projected again with the gradient at
  // its new place.
  T0 = TangentialUnit(T, GRADF);
  P0 = P4;
}

void T2Geodesic(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double&, double&) {
  const vector A = GeodesicAcceleration(P0, T0, GRADF);
  const vector PM = P0 + (DT / 2.0) * T0 + (DT * DT / 8.0) * A;
  vector TM = T0 + (DT / 2.0) * A;
  const vector V = ImplicitEquationGradient3D(PM);
  vector AM = GeodesicAcceleration(PM, TM, V);
  TM = T0 + (DT / 4.0) * A + (DT / 4.0) * AM;
  AM = GeodesicAcceleration(PM, TM, V);
  // This mean makes the position exact for an acceleration linear in time: with A = 0 and AM = 3
  // at DT / 2 the double integral is DT^2, and so is DT^2 / 2 times AE = 2.
  const vector AE = (1.0 / 3.0) * A + (2.0 / 3.0) * AM;
  const vector PT = P0 + DT * T0 + (DT * DT / 2.0) * AE;
  GRADF = ImplicitEquationGradient3D(PT);
  P0 = PT - ((ImplicitEquation3D(PT) - FVAL) / NormSquare(GRADF)) * GRADF;
  GRADF = ImplicitEquationGradient3D(P0);
  T0 = TangentialUnit(T0 + DT * AM, GRADF);
}

void GeodesicPause(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double&, double&) {
  const vector AI = AccelerationAt(P0, T0);
  vector p, t;
  TaylorApproximation(DT / 3.0, P0, T0, AI, p, t);
  vector AM = AccelerationAt(p, t);
  TaylorApproximation(DT / 3.0 + kSmallestGradient2, P0, T0, AI, p, t);
  const vector Aplus = AccelerationAt(p, t);
  TaylorApproximation(DT / 3.0 - kSmallestGradient2, P0, T0, AI, p, t);
  const vector Aminus = AccelerationAt(p, t);
  const vector J = 524288.0 * (Aplus - Aminus);
  vector PI, TI, PM, TM;
  TaylorApproximation(DT / 3.0, P0, T0, AM, PI, TI);
  AM = AccelerationAt(PI, TI + (DT * DT / 18.0) * J);
  // The times are DT (1 -+ 1/sqrt 2) / 3. For DT = 3 they are 0.293 and 1.707, with mean 1 = DT /
  // 3 and mean square 1.5 = DT^2 / 6, so equal weights integrate the position exactly for an
  // acceleration quadratic in time.
  const double h1 = DT * 0.29289321881190494 / 3.0, h2 = DT * 1.7071067811880951 / 3.0;
  TaylorApproximation(h1, P0, T0, AM, PM, TM);
  TaylorApproximation(h2, P0, T0, AM, PI, TI);
  const vector A1 = AccelerationAt(PM, TM + (h1 * h1 / 2.0) * J);
  const vector A2 = AccelerationAt(PI, TI + (h2 * h2 / 2.0) * J);
  TaylorApproximation(DT, P0, T0, 0.5 * A1 + 0.5 * A2, p, t);
  P0 = p;
  T0 = t;
  const vector G = ImplicitEquationGradient3D(P0);
  P0 = P0 - ((ImplicitEquation3D(P0) - FVAL) / NormSquare(G)) * G;
  T0 = T0 - (DotProd(T0, G) / NormSquare(G)) * G;
  GRADF = ImplicitEquationGradient3D(P0);
  T0 = TangentialUnit(T0, GRADF);
}

Point2D AccelerationGeodesicParam(const Point2D& P0, const Point2D& T0, const vector& FU, const vector& FV,
                                  double& KN, Point2D& ACELT, std::int32_t& OUTCOUNT) {
  vector N = CrossFcn(FU, FV);
  Normalize(N);
  const double A = DotProd(FU, FU), B = DotProd(FU, FV), C = DotProd(FV, FV);
  const double DET = A * C - B * B;
  const double root = std::sqrt(DET);
  // T0 turned by a right angle in the surface metric, its length kept. For A = 4, B = 0, C = 1 and
  // T0 = (0.5, 0) it is (0, 1), and both have surface length 1.
  const Point2D N0{(-B * T0.X - C * T0.Y) / root, (A * T0.X + B * T0.Y) / root};
  // The dual basis of FU and FV: Z1 . FU = 1 and Z1 . FV = 0. Products with it read off the
  // parameter components of D2.
  const vector Z1 = (1.0 / DET) * (C * FU - B * FV), Z2 = (1.0 / DET) * (A * FV - B * FU);
  const Point2D plus = P0 + kEpsilon * T0, minus = P0 - kEpsilon * T0;
  const vector FUD = 32768.0 * (XYZ_U(plus.X, plus.Y) - XYZ_U(minus.X, minus.Y));
  const vector FVD = 32768.0 * (XYZ_V(plus.X, plus.Y) - XYZ_V(minus.X, minus.Y));
  const vector D2 = T0.X * FUD + T0.Y * FVD;
  const Point2D Gamma{DotProd(Z1, D2), DotProd(Z2, D2)};
  // Grows with the square of the speed, so comparing it with DD below needs T0 to have surface
  // length 1.
  KN = -DotProd(N, D2);
  double kg = 0.0;
  if (TheOriginalCategory == SurfaceCategory) {
    kg = II;
  } else if (TheSpaceCurve == ConstCurvatureOnTorus) {
    const double sigma = (!WantsCurveReflectionSymmetric && N.Z > 0.0) ? -1.0 : 1.0;
    const double aux = DD * DD - KN * KN;
    if (!WantsCurveReflectionSymmetric) {
      if (aux < 0.0) ++OUTCOUNT;
    } else if (aux <= 0.0) {
      if (DeleteIsPressed()) ShowDeleteReadout("outCount =" + StrOf(OUTCOUNT) + "  aux = " + StrOf(aux));
      ++OUTCOUNT;
    }
    kg = sigma * std::sqrt(std::max(aux, 0.0));
  }
  ACELT = -kg * N0;
  return Point2D{0.0, 0.0} - Gamma - kg * N0;
}

void GeodesicParam(double DT, Point2D& P0, Point2D& T0, vector& FPT, vector& FU, vector& FV, vector& N,
                   std::int32_t& OUTCOUNT) {
  double KN = 0.0;
  Point2D acelt;
  // FU and FV must belong to P0 on entry. The stages then use them as working storage, and
  // OUTCOUNT can rise by up to four in one step.
  const Point2D A0 = AccelerationGeodesicParam(P0, T0, FU, FV, KN, acelt, OUTCOUNT);
  const Point2D P1 = P0 + (DT / 2.0) * T0, T1 = T0 + (DT / 2.0) * A0;
  FU = XYZ_U(P1.X, P1.Y);
  FV = XYZ_V(P1.X, P1.Y);
  const Point2D A1 = AccelerationGeodesicParam(P1, T1, FU, FV, KN, acelt, OUTCOUNT);
  const Point2D P2 = P0 + (DT / 2.0) * T1, T2 = T0 + (DT / 2.0) * A1;
  FU = XYZ_U(P2.X, P2.Y);
  FV = XYZ_V(P2.X, P2.Y);
  const Point2D A2 = AccelerationGeodesicParam(P2, T2, FU, FV, KN, acelt, OUTCOUNT);
  const Point2D P3 = P0 + DT * T2, T3 = T0 + DT * A2;
  FU = XYZ_U(P3.X, P3.Y);
  FV = XYZ_V(P3.X, P3.Y);
  const Point2D A3 = AccelerationGeodesicParam(P3, T3, FU, FV, KN, acelt, OUTCOUNT);
  P0 = P0 + (DT / 3.0) * (0.5 * T0 + T1 + T2 + 0.5 * T3);
  T0 = T0 + (DT / 3.0) * (0.5 * A0 + A1 + A2 + 0.5 * A3);
  FPT = XYZ(P0.X, P0.Y);
  FU = XYZ_U(P0.X, P0.Y);
  FV = XYZ_V(P0.X, P0.Y);
  N = CrossFcn(FU, FV);
  Normalize(N);
}

void NormalAndPrincipalVectors(const vector& PT, double& PRIN1, double& PRIN2, vector& NL, vector& PR1, vector& PR2) {
  NL = ImplicitEquationGradient(PT.X, PT.Y, PT.Z);
  WhenPossibleNormalize(NL);
  vector F1, F2;
  MakeUnitFramePerpTo(NL, F1, F2);
  const vector W1 = DirectionalDerivativeOfImplicitNormal(PT, F1);
  const vector W2 = DirectionalDerivativeOfImplicitNormal(PT, F2);
  const double a11 = DotProd(W1, F1), a22 = DotProd(W2, F2), a12 = DotProd(W1, F2);
  // H is the sum of the curvatures, not their mean, and AUX the square of their difference: a11 =
  // a22 = 2 and a12 = 1 give H = 4, K = 3, AUX = 4 and curvatures 3 and 1.
  const double H = a11 + a22, K = a11 * a22 - a12 * a12, AUX = H * H - 4.0 * K;
  PRIN1 = (H + std::sqrt(std::max(AUX, 0.0))) * 0.5;
  PRIN2 = H - PRIN1;
  double CS = 0.0, SN = 1.0;
  // With a12 = 0 the frame is already principal; with curvatures closer than 2^-10 the directions
  // are poorly determined, and the frame vector with the larger entry serves as PR1.
  if (a12 == 0.0 || AUX < 9.5367431640625e-07) {
    if (a11 > a22) {
      CS = 1.0;
      SN = 0.0;
    }
  } else {
    const double PHI = std::atan((PRIN1 - a11) / a12);
    CS = std::cos(PHI);
    SN = std::sin(PHI);
  }
  PR1 = LinearCombination(CS, SN, F1, F2);
  PR2 = LinearCombination(-SN, CS, F1, F2);
}

void CurvatureLines(double FVAL, double DT, vector& P0, vector& CURRENTT) {
  // The principal direction at Q closest to CURRENTT, which it replaces.
  auto Choose12 = [&CURRENTT](const vector& Q) {
    double k1 = 0.0, k2 = 0.0;
    vector nl, E1, E2;
    NormalAndPrincipalVectors(Q, k1, k2, nl, E1, E2);
    const double d1 = DotProd(CURRENTT, E1), d2 = DotProd(CURRENTT, E2);
    // Principal directions carry no sign of their own, so it is taken from CURRENTT: d1 = -0.9 and
    // d2 = 0.4 choose -E1. Without this the curve could reverse between stages.
    CURRENTT = std::fabs(d2) < std::fabs(d1) ? static_cast<double>(Sgn(d1)) * E1 : static_cast<double>(Sgn(d2)) * E2;
    return CURRENTT;
  };
  const vector T0 = Choose12(P0);
  const vector P1 = P0 + (DT / 2.0) * T0;
  const vector T1 = Choose12(P1);
  const vector P2 = P0 + (DT / 2.0) * T1;
  const vector T2 = Choose12(P2);
  const vector P3 = P0 + DT * T2;
  const vector T3 = Choose12(P3);
  const vector P4 = P0 + (DT / 3.0) * (0.5 * T0 + T1 + T2 + 0.5 * T3);
  P0 = BackToLevel(P4, FVAL);
}

namespace {

// The torus of revolution and its partial derivatives.
vector FFcn(double u, double v) {
  return vector{(AA + BB * std::cos(u)) * std::cos(v), (AA + BB * std::cos(u)) * std::sin(v), CC * std::sin(u)};
}
vector FuFcn(double u, double v) {
  return vector{-BB * std::sin(u) * std::cos(v), -BB * std::sin(u) * std::sin(v), CC * std::cos(u)};
}
vector FvFcn(double u, double v) {
  return vector{-(AA + BB * std::cos(u)) * std::sin(v), (AA + BB * std::cos(u)) * std::cos(v), 0.0};
}

struct TorusPoint {
  vector Xu, Xv, N;
  double AG = 0.0, CG = 0.0, KN = 0.0, KG = 0.0;
};

// The right-hand side of the constant-curvature equation in (u, v, phi).
vector AccelerationOnUnitTBOfTorus(const vector& Q, TorusPoint& tp) {
  const double u = Q.X, v = Q.Y, phi = Q.Z;
  tp.Xu = FuFcn(u, v);
  tp.Xv = FvFcn(u, v);
  tp.N = CrossFcn(tp.Xu, tp.Xv);
  Normalize(tp.N);
  tp.AG = Norm(tp.Xu);
  tp.CG = Norm(tp.Xv);
  // Xu and Xv are perpendicular, so phi, measured from Xu towards Xv, gives a tangent of length 1
  // with these rates.
  const double du = std::cos(phi) / tp.AG, dv = std::sin(phi) / tp.CG;
  constexpr double eps = 7.62939453125e-06;  // 2^-17
  const vector XuD = 65536.0 * (FuFcn(u + eps * du, v + eps * dv) - FuFcn(u - eps * du, v - eps * dv));
  const vector XvD = 65536.0 * (FvFcn(u + eps * du, v + eps * dv) - FvFcn(u - eps * du, v - eps * dv));
  const vector D2 = du * XuD + dv * XvD;
  tp.KN = -DotProd(tp.N, D2);
  const double aux = DD * DD - tp.KN * tp.KN;
  const double sigma = (EE != 0.0 && std::sin(u) < 0.0) ? -1.0 : 1.0;
  tp.KG = sigma * std::sqrt(std::max(aux, 0.0));
  if (DeleteIsPressed()) ShowDeleteReadout(" kn = " + StrOf(tp.KN) + ", kg = " + StrOf(tp.KG));
  // The minus sign before KG matches N1C in the step below: for positive KG and phi = 0 both turn
  // the curve towards -Xv.
  const double dphi = std::sin(u) * std::sin(phi) / (AA + BB * std::cos(u)) - tp.KG;
  return vector{du, dv, dphi};
}

}  // namespace

void ConstantCurvatureDglStepOnTori(double DT, double& U, double& V, double& PHI, vector& PC, vector& TC,
                                    vector& N1C, vector& N2C) {
  TorusPoint tp;
  const vector P0{U, V, PHI};
  const vector T0 = AccelerationOnUnitTBOfTorus(P0, tp);
  const vector P1 = P0 + (DT / 2.0) * T0;
  const vector T1 = AccelerationOnUnitTBOfTorus(P1, tp);
  const vector P2 = P0 + (DT / 2.0) * T1;
  const vector T2 = AccelerationOnUnitTBOfTorus(P2, tp);
  const vector P3 = P0 + DT * T2;
  const vector T3 = AccelerationOnUnitTBOfTorus(P3, tp);
  const vector P4 = P0 + (DT / 3.0) * (0.5 * T0 + T1 + T2 + 0.5 * T3);
  U = P4.X;
  V = P4.Y;
  PHI = P4.Z;
  // Evaluated once more because tp still holds the values of the fourth stage, not those of the
  // new point.
  AccelerationOnUnitTBOfTorus(P4, tp);
  PC = FFcn(U, V);
  TC = (std::cos(PHI) / tp.AG) * tp.Xu + (std::sin(PHI) / tp.CG) * tp.Xv;
  // The curvature vector before scaling; its length is DD where |KN| does not exceed DD.
  N1C = (tp.KG * std::sin(PHI) / tp.AG) * tp.Xu - (tp.KG * std::cos(PHI) / tp.CG) * tp.Xv - tp.KN * tp.N;
  Normalize(N1C);
  N2C = CrossFcn(TC, N1C);
}

void FlowPointsRadiallyToOrb(std::int16_t CurrentSurf, std::int16_t NumSteps, vector& PT) {
  TheSpaceCurveSurface = CurrentSurf;
  for (int K = 1; K <= NumSteps; ++K) {
    vector P = PT;
    const double L = Norm(P);
    if (!(L > 0.0)) return;
    const vector R = (1.0 / L) * P;
    const double FVAL = ImplicitEquation3D(P);
    vector G = ImplicitEquationGradient3D(P);
    const double g2 = NormSquare(G);
    if (!(g2 > 0.0)) return;
    const vector RP = R - (DotProd(G, R) / g2) * G;
    const double radial = DotProd(R, RP);
    // Where the surface is normal to the ray there is no radial step.
    if (!(std::fabs(radial) > 1e-12)) return;
    // The remaining distance is shared over the remaining steps: from L = 1 to ORB = 3 in 4 steps
    // the first aims at 0.5 and the last at what is left. Dividing by radial turns the wanted
    // change of |P| into a multiple of RP.
    const double s = (ORB - L) / (NumSteps + 1 - K) / radial;
    P = P + s * RP;
    for (int n = 0; n < 2; ++n) {
      G = ImplicitEquationGradient3D(P);
      const double gg = NormSquare(G);
      if (gg > 0.0) P = P - ((ImplicitEquation3D(P) - FVAL) / gg) * G;
    }
    PT = P;
  }
}
