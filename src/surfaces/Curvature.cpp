// Gauss map, curvature quantities, curvature arrays and fundamental forms.
#include "surfaces/Curvature.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "surfaces/BryantWillmore.h"
#include "surfaces/ImplicitEquation.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
constexpr double kPi = 3.1415926535898;

// A central difference: the result is a derivative only while the factor equals 1/(2
// kSurfaceDerivativeStep), so the two constants belong together.
vector Difference(const vector& plus, const vector& minus) {
  return ScalarTimesVector(kSurfaceDerivativeFactor, VectorDiffFcn(plus, minus));
}

bool CurvatureColoring() {
  return SurfaceColorationOption == GaussianCurvatureColorationOption ||
         SurfaceColorationOption == MeanCurvatureColorationOption ||
         SurfaceColorationOption == WillmoreDensityColorationOption;
}

// Sine-Gordon superposition functions of the soliton surfaces 811-813.
double FcnA(double x, double u, double v) { return u / std::sin(kPi * x) + v / std::tan(kPi * x); }
// Always positive, which keeps the denominator E1 E2 + 1 in FcnF above 1. For x = 0.5 it is
// practically exp(u).
double FcnE(double x, double u, double v) { return std::exp(FcnA(x, u, v)); }
// Equals -sin(pi (x1 + x2)/2) / sin(pi (x2 - x1)/2), so exchanging the arguments changes the sign,
// and equal arguments give 0/0. For x1 = 1/2 and x2 = 1/3 it is 0.5/0.134 = 3.732.
double FcnB(double x1, double x2) {
  return (std::cos(kPi * x1) - std::cos(kPi * x2)) / (std::cos(kPi * (x2 - x1)) - 1.0);
}
// (E1 - E2)/(1 + E1 E2) is the tangent of a difference of two angles whose tangents are E1 and E2,
// here multiplied by FcnB. Exchanging x1 and x2 flips both factors and leaves the value unchanged.
double FcnF(double x1, double x2, double u, double v) {
  const double E1 = FcnE(x1, u, v), E2 = FcnE(x2, u, v);
  return (E1 - E2) * FcnB(x1, x2) / (E1 * E2 + 1.0);
}
// Repeats the step of FcnF one level higher, on two pairs that share x2. Unlike there, the product
// F12 F23 can be negative, so the denominator can reach zero.
double FcnH(double x1, double x2, double x3, double u, double v) {
  const double F12 = FcnF(x1, x2, u, v), F23 = FcnF(x2, x3, u, v);
  return FcnB(x1, x3) * (F12 - F23) / (F12 * F23 + 1.0);
}
// Adds the angle of the shared one-parameter function E2 back by the tangent addition formula,
// since H stands for a difference relative to it.
double FcnJ(double x1, double x2, double x3, double u, double v) {
  const double H = FcnH(x1, x2, x3, u, v), E2 = FcnE(x2, u, v);
  return (H + E2) / (1.0 - H * E2);
}
// The same superposition on two triples that share x2 and x3; FcnL then adds back their common
// part F23.
double FcnK(double x1, double x2, double x3, double x4, double u, double v) {
  const double J123 = FcnJ(x1, x2, x3, u, v), J234 = FcnJ(x2, x3, x4, u, v);
  return FcnB(x1, x4) * (J123 - J234) / (J123 * J234 + 1.0);
}
double FcnL(double x1, double x2, double x3, double x4, double u, double v) {
  const double K = FcnK(x1, x2, x3, x4, u, v), F23 = FcnF(x2, x3, u, v);
  return (K + F23) / (1.0 - K * F23);
}
}  // namespace

namespace {
// The Gauss map and its derivatives over a point function pt(u, v), so that
// one curvature evaluation can share the surface points it needs several
// times (the same arguments give the same point: the results are unchanged).
template <typename PointFn>
vector GaussMapWith(PointFn& pt, double u, double v) {
  vector N;
  // These surfaces take the normal from the gradient at one point, so it needs no tangent vectors
  // and stays defined where the parametrization degenerates.
  if (TheSurface == CrossCap || TheSurface == Paraboloid || TheSurface == Hyperboloid2) {
    N = ImplicitEquationGradient3D(pt(u, v));
    Normalize(N);
  } else if (TheSurface == Ellipsoid) {
    const vector P = pt(u, v);
    // Half the negative gradient of x^2/AA^2 + y^2/BB^2 + z^2/CC^2, so the normal points inward:
    // on the unit sphere at (1, 0, 0) it is (-1, 0, 0).
    N = vector{-P.X / (AA * AA), -P.Y / (BB * BB), -P.Z / (CC * CC)};
    Normalize(N);
  } else {
    const vector Xu = Difference(pt(u + kSurfaceDerivativeStep, v), pt(u - kSurfaceDerivativeStep, v));
    const vector Xv = Difference(pt(u, v + kSurfaceDerivativeStep), pt(u, v - kSurfaceDerivativeStep));
    N = CrossFcn(Xu, Xv);
    // Zero or parallel tangent vectors give a zero product, which has no direction to normalize;
    // XUnit stands in. Only an exact zero takes this branch.
    if (NormSquare(N) == 0.0)
      N = XUnit;
    else
      Normalize(N);
  }
  return N;
}

template <typename PointFn>
vector GaussMapWith_U(PointFn& pt, double u, double v) {
  // For a surface with a cross-product normal, each of the two normals is itself built from four
  // points, so this takes eight and reaches two steps away from u.
  return Difference(GaussMapWith(pt, u + kSurfaceDerivativeStep, v), GaussMapWith(pt, u - kSurfaceDerivativeStep, v));
}

template <typename PointFn>
vector GaussMapWith_V(PointFn& pt, double u, double v) {
  return Difference(GaussMapWith(pt, u, v + kSurfaceDerivativeStep), GaussMapWith(pt, u, v - kSurfaceDerivativeStep));
}

// XYZ with a memory of the points already evaluated for the same (u, v),
// compared bit for bit. One curvature evaluation asks for 24 points of which
// about 16 are distinct.
class SharedSurfacePoints {
 public:
  // A full table only stops storing: later points are computed and returned as usual.
  vector operator()(double u, double v) {
    const std::uint64_t bu = std::bit_cast<std::uint64_t>(u), bv = std::bit_cast<std::uint64_t>(v);
    for (int k = 0; k < count_; ++k)
      if (keys_[k][0] == bu && keys_[k][1] == bv) return points_[k];
    const vector p = XYZ(u, v);
    if (count_ < kCapacity) {
      keys_[count_][0] = bu;
      keys_[count_][1] = bv;
      points_[count_] = p;
      ++count_;
    }
    return p;
  }

 private:
  static constexpr int kCapacity = 32;
  std::uint64_t keys_[kCapacity][2];
  vector points_[kCapacity];
  int count_ = 0;
};

struct PlainSurfacePoints {
  // No memory is needed for a single normal, whose points are all different.
  vector operator()(double u, double v) const { return XYZ(u, v); }
};
}  // namespace

vector GaussMap(double u, double v) {
  PlainSurfacePoints pt;
  return GaussMapWith(pt, u, v);
}

vector GaussMap_U(double u, double v) {
  PlainSurfacePoints pt;
  return GaussMapWith_U(pt, u, v);
}

vector GaussMap_V(double u, double v) {
  PlainSurfacePoints pt;
  return GaussMapWith_V(pt, u, v);
}

namespace {
// The unit normal from the four points of the central differences, as
// GaussMapWith makes it for a surface whose normal is Xu x Xv.
vector CrossNormal(const vector& uPlus, const vector& uMinus, const vector& vPlus, const vector& vMinus) {
  // The order of the arguments fixes the side of the surface: swapping plus and minus of one
  // direction flips the normal and the sign of H. The fallback to XUnit must stay the same as in
  // GaussMapWith.
  vector N = CrossFcn(Difference(uPlus, uMinus), Difference(vPlus, vMinus));
  if (NormSquare(N) == 0.0)
    N = XUnit;
  else
    Normalize(N);
  return N;
}

// Stricter than == for zeros, since 0.0 and -0.0 differ, while a NaN matches an identical NaN. A
// point is thus reused only for arguments that are the same in every bit.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameNode(double u1, double v1, double u2, double v2) { return SameBits(u1, u2) && SameBits(v1, v2); }

// Must name the same surfaces as the first two branches of GaussMapWith; one added only there
// would still get the cross-product normal in FindGaussAndMeanCurvatureAt.
bool NormalFromImplicitOrEllipsoid() {
  return TheSurface == CrossCap || TheSurface == Paraboloid || TheSurface == Hyperboloid2 ||
         TheSurface == Ellipsoid;
}
}  // namespace

// Expresses the derivative of the unit normal in an orthonormal tangent frame and reads K and H
// from the resulting 2 by 2 matrix. H is the sum of the principal curvatures, not their average.
// On a sphere of radius 2 with outward normal, a11 = a22 = -0.5 and a12 = 0, so H = -1 and K =
// 0.25. The normal, the matrix entries and the first frame vector are also left in globals, which
// the next call overwrites.
void FindGaussAndMeanCurvatureAt(double u, double v, double& K, double& H) {
  const double h = kSurfaceDerivativeStep;
  vector Xu, Xv, N, Nu, Nv;
  if (NormalFromImplicitOrEllipsoid()) {
    // Each normal here needs just one point, so the nine requests below fall on five distinct
    // points when the steps return exactly to u and v. The memory lasts for this evaluation only
    // and cannot hold points of earlier parameters.
    SharedSurfacePoints pt;
    Xu = Difference(pt(u + h, v), pt(u - h, v));
    Xv = Difference(pt(u, v + h), pt(u, v - h));
    N = GaussMapWith(pt, u, v);
    Nu = GaussMapWith_U(pt, u, v);
    Nv = GaussMapWith_V(pt, u, v);
  } else {
    // The normal is Xu x Xv: the derivatives of the Gauss map need the 16
    // surface points below (13 where the points about the centre coincide),
    // each evaluated once and in the order in which the plain differences
    // first ask for them. The arguments are formed exactly as the plain
    // differences form them, so the results are the same.
    const double up = u + h, um = u - h, vp = v + h, vm = v - h;
    const vector P_up_v = XYZ(up, v), P_um_v = XYZ(um, v);
    const vector P_u_vp = XYZ(u, vp), P_u_vm = XYZ(u, vm);
    const double upp = up + h, upm = up - h, ump = um + h, umm = um - h;
    const vector P_upp_v = XYZ(upp, v), P_upm_v = XYZ(upm, v);
    const vector P_up_vp = XYZ(up, vp), P_up_vm = XYZ(up, vm);
    // (u + h) - h and (u - h) + h are mostly u itself, and likewise in v:
    // the four points about the centre then coincide.
    const vector P_ump_v = SameBits(ump, upm) ? P_upm_v : XYZ(ump, v);
    const vector P_umm_v = XYZ(umm, v);
    const vector P_um_vp = XYZ(um, vp), P_um_vm = XYZ(um, vm);
    const double vpp = vp + h, vpm = vp - h, vmp = vm + h, vmm = vm - h;
    const vector P_u_vpp = XYZ(u, vpp);
    // (u, vpm) is the same node as (upm, v) only if upm equals u and vpm equals v, that is, if
    // both steps returned exactly. Otherwise the next candidate is tried, and the point is
    // computed if none matches.
    const vector P_u_vpm = SameNode(u, vpm, upm, v)   ? P_upm_v
                           : SameNode(u, vpm, ump, v) ? P_ump_v
                                                      : XYZ(u, vpm);
    const vector P_u_vmp = SameNode(u, vmp, upm, v)   ? P_upm_v
                           : SameNode(u, vmp, ump, v) ? P_ump_v
                           : SameBits(vmp, vpm)       ? P_u_vpm
                                                      : XYZ(u, vmp);
    const vector P_u_vmm = XYZ(u, vmm);
    Xu = Difference(P_up_v, P_um_v);
    Xv = Difference(P_u_vp, P_u_vm);
    N = CrossNormal(P_up_v, P_um_v, P_u_vp, P_u_vm);
    // The normals at (u + h, v) and (u - h, v), each from its own four neighbours; the next line
    // does the same at (u, v + h) and (u, v - h).
    Nu = Difference(CrossNormal(P_upp_v, P_upm_v, P_up_vp, P_up_vm), CrossNormal(P_ump_v, P_umm_v, P_um_vp, P_um_vm));
    Nv = Difference(CrossNormal(P_up_vp, P_um_vp, P_u_vpp, P_u_vpm), CrossNormal(P_up_vm, P_um_vm, P_u_vmp, P_u_vmm));
  }
  // CreateGaussAndMeanCurvatureArrays copies this global right after the call.
  Nm = N;
  // Orthonormal frame of the tangent plane by Gram-Schmidt.
  const double normXu = Norm(Xu);
  // The frame requires Xu and Xv to be independent. Where Xu is zero, the reciprocal is infinite
  // and K and H come out as NaN, even though N has its fallback.
  const vector e1 = ScalarTimesVector(1.0 / normXu, Xu);
  const double d = DotProd(Xv, e1);
  const vector w = VectorDiffFcn(Xv, ScalarTimesVector(d, e1));
  const double normW = Norm(w);
  const vector e2 = ScalarTimesVector(1.0 / normW, w);
  // Derivatives of N along the frame.
  const vector dNe1 = ScalarTimesVector(1.0 / normXu, Nu);
  // e2 is (Xv - d e1)/normW, and the derivative of N is linear in the direction, so the same
  // combination of Nv and dNe1 gives the derivative along e2.
  const vector dNe2 = ScalarTimesVector(1.0 / normW, VectorDiffFcn(Nv, ScalarTimesVector(d, dNe1)));
  const double a11 = -DotProd(dNe1, e1);
  const double a22 = -DotProd(dNe2, e2);
  // The product expands to a11 + a22 plus both off-diagonal entries, so half the remainder is
  // their mean and the matrix is symmetric despite differencing errors. Entries 1 and 2 on the
  // diagonal and a product of 3.5 give a12 = 0.25.
  const double a12 = (-DotProd(VectorSumFcn(dNe1, dNe2), VectorSumFcn(e1, e2)) - a11 - a22) / 2.0;
  H = a11 + a22;
  K = a11 * a22 - a12 * a12;
  AA11 = a11;
  AA12 = a12;
  AA22 = a22;
  EE1Vector = e1;
}

void SetUAndVSteps() {
  // n nodes span n - 1 steps: a range from 0 to 1 at resolution 5 gives 0.25. The test avoids a
  // division by zero at resolution 1.
  UStep = (UResolution >= 2) ? (UMax - UMin) / (UResolution - 1) : 0.0;
  VStep = (VResolution >= 2) ? (VMax - VMin) / (VResolution - 1) : 0.0;
}

// i and j count from 1. The node is found by multiplication, while the array passes add the step
// repeatedly, so the two can differ in the last bits.
void FindGaussAndMeanCurvatureAtVertex(std::int16_t i, std::int16_t j, double& K, double& H) {
  SetUAndVSteps();
  FindGaussAndMeanCurvatureAt(UMin + (i - 1) * UStep, VMin + (j - 1) * VStep, K, H);
}

double GaussCurvature(double u, double v) {
  double K, H;
  FindGaussAndMeanCurvatureAt(u, v, K, H);
  return K;
}

double MeanCurvature(double u, double v) {
  double K, H;
  FindGaussAndMeanCurvatureAt(u, v, K, H);
  return H;
}

double MinCurvature(double u, double v) {
  double K, H;
  FindGaussAndMeanCurvatureAt(u, v, K, H);
  // The principal curvatures are the roots of k^2 - H k + K, which relies on H being their sum: H
  // = 4 and K = 3 give 1 here and 3 in MaxCurvature. In exact arithmetic the radicand is (a11 -
  // a22)^2 + 4 a12^2, zero where both curvatures are equal.
  return (H - std::sqrt(H * H - 4.0 * K)) / 2.0;
}

double MaxCurvature(double u, double v) {
  double K, H;
  FindGaussAndMeanCurvatureAt(u, v, K, H);
  return (H + std::sqrt(H * H - 4.0 * K)) / 2.0;
}

double PrincipalCurvature1(std::int16_t i, std::int16_t j) {
  double K, H;
  FindGaussAndMeanCurvatureAtVertex(i, j, K, H);
  return (H - std::sqrt(H * H - 4.0 * K)) / 2.0;
}

double PrincipalCurvature2(std::int16_t i, std::int16_t j) {
  double K, H;
  FindGaussAndMeanCurvatureAtVertex(i, j, K, H);
  return (H + std::sqrt(H * H - 4.0 * K)) / 2.0;
}

double WillmoreDensity(double u, double v) {
  return (TheSurface == BryantsWillmoreRP2S) ? BryantWillmoreDensity(u, v) : 0.0;
}

void CreateGaussAndMeanCurvatureArrays() {
  // Once built, the arrays are kept until CurvatureArraysAreCreated is cleared, so code that
  // changes the shape or the grid has to clear it to get new values.
  if (CurvatureArraysAreCreated || TheOriginalSurfaceType != ParametricType || !CurvatureColoring()) return;
  SetUAndVSteps();
  const std::int32_t nu = UResolution < MaxRes ? UResolution : MaxRes;
  const std::int32_t nv = VResolution < MaxRes ? VResolution : MaxRes;
  CurvatureArray& gauss = *GaussCurvatureArray;
  CurvatureArray& mean = *MeanCurvatureArray;
  CurvatureArray& willmore = *WillmoreDensityArray;
  double K, H;
  // Node pass; the parameters advance by repeated addition.
  double u = UMin;
  for (std::int32_t i = 1; i <= nu; ++i) {
    double v = VMin;
    for (std::int32_t j = 1; j <= nv; ++j) {
      FindGaussAndMeanCurvatureAt(u, v, K, H);
      gauss(i, j) = K;
      mean(i, j) = H;
      willmore(i, j) = BryantWillmoreDensity(u, v);
      v += VStep;
    }
    u += UStep;
  }
  // Cell pass: the centres of the cells, the last row and column half a step
  // beyond the range.
  u = UMin + 0.5 * UStep;
  for (std::int32_t i = 1; i <= nu; ++i) {
    double v = VMin + 0.5 * VStep;
    for (std::int32_t j = 1; j <= nv; ++j) {
      // K and H are discarded in this pass; the call is made for the globals it leaves, which must
      // be copied before the next call.
      FindGaussAndMeanCurvatureAt(u, v, K, H);
      (*SurfaceNormalFieldM)(i, j) = Nm;
      (*FirstBasisFieldE1)(i, j) = EE1Vector;
      (*A11_A12_A22Field)(i, j) = vector{AA11, AA12, AA22};
      v += VStep;
    }
    u += UStep;
  }
  CurvatureArraysAreCreated = true;
  // Reads the three arrays just filled, so it has to follow the node pass.
  GetMinAndMaxCurvatures();
}

void GetMinAndMaxCurvatures() {
  // The starting values also bound the result: if every K were above 10000, the minimum would stay
  // at 10000.
  MaxGaussCurvature = MaxMeanCurvature = MaxWillmoreDensity = -10000.0;
  MinGaussCurvature = MinMeanCurvature = MinWillmoreDensity = 10000.0;
  const std::int32_t nu = UResolution < MaxRes ? UResolution : MaxRes;
  const std::int32_t nv = VResolution < MaxRes ? VResolution : MaxRes;
  for (std::int32_t i = 1; i <= nu; ++i) {
    for (std::int32_t j = 1; j <= nv; ++j) {
      const double K = (*GaussCurvatureArray)(i, j);
      const double H = (*MeanCurvatureArray)(i, j);
      const double W = (*WillmoreDensityArray)(i, j);
      MaxGaussCurvature = RealMax(MaxGaussCurvature, K);
      MinGaussCurvature = RealMin(MinGaussCurvature, K);
      MaxMeanCurvature = RealMax(MaxMeanCurvature, H);
      MinMeanCurvature = RealMin(MinMeanCurvature, H);
      MaxWillmoreDensity = RealMax(MaxWillmoreDensity, W);
      MinWillmoreDensity = RealMin(MinWillmoreDensity, W);
    }
  }
  if (TheSurface == BryantsWillmoreRP2S && ShiftIsPressed()) {
    OSErr err = 0;
    TellUser(MakeStr255("Maximum Willmore Density is " + StrOf(MaxWillmoreDensity), err));
  }
}

void ShowCurvaturesInTitle(std::int16_t i, std::int16_t j, bool TitleFlag) {
  // The title shows stored array values, so the arrays must be filled and i and j must lie within
  // them, counting from 1.
  if (TheOriginalSurfaceType != ParametricType) return;
  if (SurfaceColorationOption != GaussianCurvatureColorationOption &&
      SurfaceColorationOption != MeanCurvatureColorationOption)
    return;
  if (AnimationInProgress || XGraphicsWindow == nullptr) return;
  if (TitleFlag) {
    const std::string title = "H =  " + StrOf((*MeanCurvatureArray)(i, j), 2, 2) + "    K =  " +
                              StrOf((*GaussCurvatureArray)(i, j), 2, 2);
    OSErr err = 0;
    XGraphicsWindow->SetTitle(MakeStr255(title, err));
  } else if (XGraphicsWindow->GetTitle() != TheSavedWindowTitle) {
    XGraphicsWindow->SetTitle(TheSavedWindowTitle);
  }
}

// ------------------------------------------------------ fundamental forms

double FcnY(double u, double v) {
  // The parameters AA to DD serve as the x arguments of the superposition and must differ from one
  // another, since FcnB divides by zero for equal ones.
  switch (TheSurface) {
    case TwoSolitonSurface: return FcnF(AA, BB, u, v);
    case ThreeSolitonSurface: return FcnJ(AA, BB, CC, u, v);
    case FourSolitonSurface: return FcnL(AA, BB, CC, DD, u, v);
    default: return std::nan("");  // defined only for the soliton surfaces 811-813
  }
}

double FFF_E(double u, double v) {
  if (TheSurfaceType == SineGordonType) {
    const double y = FcnY(u, v);
    // With y the tangent of an angle, c is the cosine of twice that angle and the s of FFF_G its
    // sine, so E + G = 1. For y = 0.5, c = 0.6 and s = 0.8, hence E = 0.36 and G = 0.64.
    const double c = (1.0 - y * y) / (1.0 + y * y);
    return c * c;
  }
  return NormSquare(XYZ_U(u, v));
}

double FFF_F(double u, double v) {
  if (TheSurfaceType == SineGordonType) return 0.0;
  return DotProd(XYZ_U(u, v), XYZ_V(u, v));
}

double FFF_G(double u, double v) {
  if (TheSurfaceType == SineGordonType) {
    const double y = FcnY(u, v);
    const double s = 2.0 * y / (y * y + 1.0);
    return s * s;
  }
  return NormSquare(XYZ_V(u, v));
}

// The divisor of the four Shape functions. It vanishes where Xu and Xv are dependent; for the
// sine-Gordon type that happens at y = 0 and y = 1 or -1.
double ETimesGMinusFSquare(double u, double v) {
  const double F = FFF_F(u, v);
  return FFF_E(u, v) * FFF_G(u, v) - F * F;
}

double SFF_L(double u, double v) {
  if (TheSurfaceType == SineGordonType) {
    const double y = FcnY(u, v);
    const double q = 1.0 + y * y;
    // The product of c and s from the first form: 0.6 * 0.8 = 0.48 for y = 0.5.
    return (1.0 - y * y) * 2.0 * y / (q * q);
  }
  // Since N is perpendicular to Xu, differentiating Xu . N = 0 turns the second derivative of the
  // surface into a first derivative of the normal, with a minus sign.
  return -DotProd(XYZ_U(u, v), GaussMap_U(u, v));
}

double SFF_M(double u, double v) {
  if (TheSurfaceType == SineGordonType) return 0.0;
  return -DotProd(XYZ_V(u, v), GaussMap_U(u, v));
}

double SFF_N(double u, double v) {
  // With M = F = 0 and N = -L, the curvature -L^2/(E G) is -1: for y = 0.5 it is -0.2304/0.2304.
  if (TheSurfaceType == SineGordonType) return -SFF_L(u, v);
  return -DotProd(XYZ_V(u, v), GaussMap_V(u, v));
}

// Shape_11 and Shape_12 are the coefficients of -N_u along Xu and Xv, and Shape_21 and Shape_22
// those of -N_v, so a row belongs to one derivative of the normal. In the sine-Gordon example with
// y = 0.5, Shape_11 = 0.48/0.36 = 1.333 and Shape_22 = -0.48/0.64 = -0.75, whose product is -1.
double Shape_11(double u, double v) {
  return (SFF_L(u, v) * FFF_G(u, v) - SFF_M(u, v) * FFF_F(u, v)) / ETimesGMinusFSquare(u, v);
}

double Shape_12(double u, double v) {
  return (SFF_M(u, v) * FFF_E(u, v) - SFF_L(u, v) * FFF_F(u, v)) / ETimesGMinusFSquare(u, v);
}

double Shape_21(double u, double v) {
  return (SFF_M(u, v) * FFF_G(u, v) - SFF_N(u, v) * FFF_F(u, v)) / ETimesGMinusFSquare(u, v);
}

double Shape_22(double u, double v) {
  return (SFF_N(u, v) * FFF_E(u, v) - SFF_M(u, v) * FFF_F(u, v)) / ETimesGMinusFSquare(u, v);
}

vector ReflectVectorInNormalAt(double u, double v, const vector& InDir) {
  const vector N = GaussMap(u, v);
  // Subtracting twice the normal component relies on N having unit length; its sign does not
  // matter. N = (0, 0, 1) turns (1, 0, -1) into (1, 0, 1).
  return LinearCombination(1.0, -2.0 * DotProd(N, InDir), InDir, N);
}
