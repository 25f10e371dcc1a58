// The fundamental-forms class (see FundamentalForms.h).
#include "surfaces/FundamentalForms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/NumberText.h"

namespace {

constexpr double kPi = 3.1415926535898;
// These constants belong together: 25000 is 1 / 4e-05, and the central differences below hold only
// while d is half of kTwoDelta.
constexpr double kTwoDelta = 4e-05;
constexpr double kInverseTwoDelta = 25000.0;
constexpr double d = FundamentalForms::Delta;

RealMatrix2D ZeroForm() { return RealMatrix2D{}; }

RealMatrix2D IdentityForm() {
  RealMatrix2D m{};
  m(1, 1) = 1;
  m(2, 2) = 1;
  return m;
}

RealMatrix2D ScaledDifference(const RealMatrix2D& a, const RealMatrix2D& b) {
  RealMatrix2D m{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) m(i, j) = kInverseTwoDelta * (a(i, j) - b(i, j));
  return m;
}

// Extends a 2 x 2 form to the frame (x_u, x_v, normal). The 1 at (3, 3) stands for the unit
// normal, which is orthogonal to both tangents, so the block of the inverse form is also the
// inverse of the block.
Matrix Block(const RealMatrix2D& m) {
  Matrix g{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) g(i, j) = m(i, j);
  g(3, 3) = 1;
  return g;
}

Matrix ScaledMatrixDifference(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) m(i, j) = kInverseTwoDelta * (a(i, j) - b(i, j));
  return m;
}

// The sum of the nine |R[i, j]| divided by 9.
double L1MatrixNorm(const Matrix& R) {
  double s = 0;
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) s += std::fabs(R(i, j));
  return s / 9.0;
}

// Copies the frame block P into Q[1..3, 1..3].
void PutFrameBlock(const Matrix& P, Matrix4D& Q) {
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) Q(i, j) = P(i, j);
}

// The kinds whose Q1 and Q2 are built from FFF and SFF. The isothermal and sine-Gordon kinds have
// a zero FFF here and fill their matrices directly from their own functions.
bool HasFormData(std::int16_t kind) {
  return kind == GraphSurfaceType || kind == SurfaceOfRevolutionType || kind == GeneralSurfaceType ||
         kind == PlanarType;
}

}  // namespace

// ---------------------------------------------------------------- soliton functions

double ATSGE1(double A, double U, double V) {
  // The one-soliton value is exp(A (u + v) / 2 + (u - v) / (2 A)), so A must not be 0. It is the
  // tangent of a quarter of the sine-Gordon angle.
  const double s = (U + V) / 2, dd = (U - V) / 2;
  return std::exp(A * s + dd / A);
}

double ATSGE2(double A, double B, double U, double V) {
  // Superposes two one-soliton values; the exponential in the denominator is their product. A and
  // B must differ and be nonzero.
  const double s = (U + V) / 2, dd = (U - V) / 2;
  return ((A + B) / (A - B)) * (ATSGE1(A, U, V) - ATSGE1(B, U, V)) /
         (1 + std::exp((1 / A + 1 / B) * dd + (A + B) * s));
}

double ATSGE3(double A, double B, double C, double U, double V) {
  // Combines the pairs (A, B) and (B, C), which share B, into e and then adds the angle of f by
  // the tangent addition rule: the result is tan(arctan e + arctan f). A, B and C must be pairwise
  // different.
  const double f = ATSGE1(B, U, V);
  const double g = ATSGE2(A, B, U, V);
  const double h = ATSGE2(B, C, U, V);
  const double e = ((A + C) / (A - C)) * (g - h) / (g * h + 1);
  return (e + f) / (1 - e * f);
}

double ATSGE4(double A, double B, double C, double D, double U, double V) {
  // The same scheme one level up: two triples sharing B and C are combined, and their common pair
  // is added as an angle. The nested calls divide by the difference of each pair, so all four
  // parameters must be distinct.
  const double g = ATSGE2(B, C, U, V);
  const double h = ATSGE3(A, B, C, U, V);
  const double l = ATSGE3(B, C, D, U, V);
  const double e = ((A + D) / (A - D)) * (h - l) / (h * l + 1);
  return (e + g) / (1 - e * g);
}

double SupMatrixNorm(const Matrix& M) {
  // The largest absolute entry. A NaN entry fails the comparison and is passed over.
  double s = 0;
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j)
      if (std::fabs(M(i, j)) > s) s = std::fabs(M(i, j));
  return s;
}

void ChooseItsType() {}

void InitializeMyFundamentalForms() {
  // MyFundamentalForms must point to an object whose ItsType is already set. The start frame is
  // taken at the corner (UMin, VMin), so it has to be computed again after SingularityCheck has
  // moved UMin.
  FundamentalForms& f = *MyFundamentalForms;
  f.E0Initial = vector{0, 0, 0};
  switch (f.ItsType) {
    case GraphSurfaceType:
      // These are the partial derivatives of (u, v, Phi), so their dot products reproduce FFF at
      // the corner. The start point stays at the origin, which only translates the surface.
      f.E1Initial = vector{1, 0, f.Phi_U(UMin, VMin)};
      f.E2Initial = vector{0, 1, f.Phi_V(UMin, VMin)};
      break;
    case SurfaceOfRevolutionType: {
      const Point2D a = f.Alpha(UMin), a1 = f.Alpha_U(UMin);
      f.E0Initial = vector{a.X, 0, a.Y};
      f.E1Initial = vector{a1.X, 0, a1.Y};
      // The length |a.X| agrees with the entry a.X * a.X of FFF, and the minus sign turns the
      // normal E1 x E2 to the side for which SFF has its signs when a.X > 0.
      f.E2Initial = vector{0, -a.X, 0};
      break;
    }
    case GeneralSurfaceType:
    case SineGordonSolutionType:
      f.E1Initial = vector{1, 0, 0};
      f.E2Initial = vector{0, 1, 0};
      break;
    case IsothermalCoordType:
      f.E1Initial = vector{1, 0, 0};
      // The isothermal frame is orthonormal, with the scale exp(F) kept in Q1 and Q2. This E2
      // makes the normal (0, 0, -1).
      f.E2Initial = vector{0, -1, 0};
      break;
    case PlanarType:
      f.E0Initial = vector{AA, BB, CC};
      f.E1Initial = vector{1, 0, 0};
      f.E2Initial = vector{0, 1, 0};
      break;
    default: break;
  }
  // The normal follows from E1 and E2, so this must come after the switch; the two must not be
  // parallel or zero.
  f.E3Initial = CrossFcn(f.E1Initial, f.E2Initial);
  Normalize(f.E3Initial);
}

// ---------------------------------------------------------------- graph height

double FundamentalForms::Phi(double u, double v) { return std::sin(kPi * u) * std::sin(kPi * v); }
double FundamentalForms::Phi_U(double u, double v) { return (Phi(u + d, v) - Phi(u - d, v)) / kTwoDelta; }
double FundamentalForms::Phi_V(double u, double v) { return (Phi(u, v + d) - Phi(u, v - d)) / kTwoDelta; }
// A difference of differences: it reads Phi at u - 2d, u and u + 2d and divides twice by 4e-05.
// Rounding errors near 1e-16 thus grow to about 1e-7, which is why a much smaller d would make the
// second derivatives worse.
double FundamentalForms::Phi_UU(double u, double v) { return (Phi_U(u + d, v) - Phi_U(u - d, v)) / kTwoDelta; }
double FundamentalForms::Phi_VV(double u, double v) { return (Phi_V(u, v + d) - Phi_V(u, v - d)) / kTwoDelta; }
double FundamentalForms::Phi_UV(double u, double v) { return (Phi_U(u, v + d) - Phi_U(u, v - d)) / kTwoDelta; }

// ---------------------------------------------------------------- profile curve

Point2D FundamentalForms::Alpha(double u) { return Point2D{std::cos(u), std::sin(u)}; }

Point2D FundamentalForms::Alpha_U(double u) {
  // X is the distance from the axis of revolution and Y the height, so a zero of X is a pole of
  // the surface.
  const Point2D p = Alpha(u + d), m = Alpha(u - d);
  return Point2D{(p.X - m.X) / kTwoDelta, (p.Y - m.Y) / kTwoDelta};
}

Point2D FundamentalForms::Alpha_UU(double u) {
  const Point2D p = Alpha_U(u + d), m = Alpha_U(u - d);
  return Point2D{(p.X - m.X) / kTwoDelta, (p.Y - m.Y) / kTwoDelta};
}

// ---------------------------------------------------------------- sine-Gordon

double FundamentalForms::ATSGE(double u, double v) {
  // The rounded II selects the number of solitons and is clamped to 1..4: a value rounding to 0
  // gives one soliton, 9 gives four. Parameters beyond that number are ignored.
  const std::int32_t n = std::clamp<std::int32_t>(MyRound(II), 1, 4);
  switch (n) {
    case 1: return ATSGE1(AA, u, v);
    case 2: return ATSGE2(AA, BB, u, v);
    case 3: return ATSGE3(AA, BB, CC, u, v);
    default: return ATSGE4(AA, BB, CC, DD, u, v);
  }
}
double FundamentalForms::ATSGE_U(double u, double v) { return (ATSGE(u + d, v) - ATSGE(u - d, v)) / kTwoDelta; }
double FundamentalForms::ATSGE_V(double u, double v) { return (ATSGE(u, v + d) - ATSGE(u, v - d)) / kTwoDelta; }

// ---------------------------------------------------------------- isothermal

double FundamentalForms::F(double u, double v) { return std::log(1 + u * u + v * v) - std::log(2.0); }
double FundamentalForms::F_U(double u, double v) { return (F(u + d, v) - F(u - d, v)) / kTwoDelta; }
double FundamentalForms::F_V(double u, double v) { return (F(u, v + d) - F(u, v - d)) / kTwoDelta; }
// R1 equals exp(-F) and R2 is its negative. Divided by the scale exp(F) they give opposite
// principal curvatures, so the mean curvature is zero; at the origin exp(F) = 0.5 and the
// curvatures are 4 and -4.
double FundamentalForms::R1(double u, double v) { return 2 / (1 + u * u + v * v); }
double FundamentalForms::R2(double u, double v) { return -2 / (1 + u * u + v * v); }

// ---------------------------------------------------------------- the forms

RealMatrix2D FundamentalForms::FFF(double u, double v) {
  // The matrix with E, F, F, G of the first form. Kinds without a case keep the zero matrix, whose
  // determinant is 0, so they must not reach FFFInv.
  RealMatrix2D m = ZeroForm();
  switch (ItsType) {
    case GraphSurfaceType: {
      const double pu = Phi_U(u, v), pv = Phi_V(u, v);
      m(1, 1) = 1 + pu * pu;
      m(1, 2) = m(2, 1) = pu * pv;
      m(2, 2) = 1 + pv * pv;
      break;
    }
    case SurfaceOfRevolutionType: {
      // With the circle as profile this is diag(1, cos(u)^2), and SFF below is diag(-1,
      // -cos(u)^2): the unit sphere.
      const Point2D a = Alpha(u), a1 = Alpha_U(u);
      m(1, 1) = a1.X * a1.X + a1.Y * a1.Y;
      m(2, 2) = a.X * a.X;
      break;
    }
    case GeneralSurfaceType:
    case PlanarType: m = IdentityForm(); break;
    default: break;
  }
  return m;
}

double FundamentalForms::DetFFF(double u, double v) {
  const RealMatrix2D m = FFF(u, v);
  return m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1);
}

RealMatrix2D FundamentalForms::FFF_U(double u, double v) { return ScaledDifference(FFF(u + d, v), FFF(u - d, v)); }
RealMatrix2D FundamentalForms::FFF_V(double u, double v) { return ScaledDifference(FFF(u, v + d), FFF(u, v - d)); }

RealMatrix2D FundamentalForms::SFF(double u, double v) {
  RealMatrix2D m = ZeroForm();
  switch (ItsType) {
    case GraphSurfaceType: {
      const double pu = Phi_U(u, v), pv = Phi_V(u, v);
      // W is the length of the normal (-pu, -pv, 1) before scaling and is at least 1, so the
      // divisions cannot fail.
      const double W = std::sqrt(1 + pu * pu + pv * pv);
      m(1, 1) = Phi_UU(u, v) / W;
      m(1, 2) = m(2, 1) = Phi_UV(u, v) / W;
      m(2, 2) = Phi_VV(u, v) / W;
      break;
    }
    case SurfaceOfRevolutionType: {
      const Point2D a = Alpha(u), a1 = Alpha_U(u), a2 = Alpha_UU(u);
      const double W = std::sqrt(a1.X * a1.X + a1.Y * a1.Y);
      m(1, 1) = (a2.X * a1.Y - a1.X * a2.Y) / W;
      m(2, 2) = -a.X * a1.Y / W;
      break;
    }
    // With the identity as first form, this single curvature of 1 describes a circular cylinder of
    // radius 1.
    case GeneralSurfaceType: m(1, 1) = 1; break;
    default: break;
  }
  return m;
}

RealMatrix2D FundamentalForms::FFFInv(double u, double v) {
  const RealMatrix2D m = FFF(u, v);
  // D must not be 0; at a pole of a surface of revolution it vanishes and the entries are no
  // longer finite.
  const double D = DetFFF(u, v);
  RealMatrix2D inv{};
  inv(1, 1) = m(2, 2) / D;
  inv(1, 2) = -m(1, 2) / D;
  inv(2, 1) = -m(2, 1) / D;
  inv(2, 2) = m(1, 1) / D;
  return inv;
}

Matrix FundamentalForms::G(double u, double v) { return Block(FFF(u, v)); }
Matrix FundamentalForms::GInv(double u, double v) { return Block(FFFInv(u, v)); }

Matrix FundamentalForms::A1(double u, double v) {
  // Column j holds the dot products of the u-derivative of frame vector j with x_u, x_v and the
  // normal. Column 1 belongs to x_uu: Eu / 2, Fu - Ev / 2 and L. A2 does the same for the
  // v-derivatives.
  const RealMatrix2D I = FFF_U(u, v), Iv = FFF_V(u, v), II2 = SFF(u, v);
  const double Eu = I(1, 1), Fu = I(1, 2), Gu = I(2, 2), Ev = Iv(1, 1);
  const double L = II2(1, 1), M = II2(1, 2);
  Matrix a{};
  a(1, 1) = 0.5 * Eu, a(1, 2) = 0.5 * Ev, a(1, 3) = -L;
  a(2, 1) = Fu - 0.5 * Ev, a(2, 2) = 0.5 * Gu, a(2, 3) = -M;
  a(3, 1) = L, a(3, 2) = M, a(3, 3) = 0;
  return a;
}

Matrix FundamentalForms::A2(double u, double v) {
  const RealMatrix2D Iu = FFF_U(u, v), Iv = FFF_V(u, v), II2 = SFF(u, v);
  const double Gu = Iu(2, 2), Ev = Iv(1, 1), Fv = Iv(1, 2), Gv = Iv(2, 2);
  const double M = II2(1, 2), N = II2(2, 2);
  Matrix a{};
  a(1, 1) = 0.5 * Ev, a(1, 2) = Fv - 0.5 * Gu, a(1, 3) = -M;
  a(2, 1) = 0.5 * Gu, a(2, 2) = 0.5 * Gv, a(2, 3) = -N;
  a(3, 1) = M, a(3, 2) = N, a(3, 3) = 0;
  return a;
}

// Multiplying by the inverse metric turns dot products into coefficients: the u-derivative of the
// frame is the frame times P1, the v-derivative the frame times P2.
Matrix FundamentalForms::P1(double u, double v) { return MatrixProd(GInv(u, v), A1(u, v)); }
Matrix FundamentalForms::P2(double u, double v) { return MatrixProd(GInv(u, v), A2(u, v)); }

Matrix4D FundamentalForms::Q1(double u, double v) {
  // Column 0 is the derivative of the surface point and columns 1 to 3 those of the frame vectors,
  // each expressed in the frame. Row 0 stays zero because no derivative contains the point itself.
  Matrix4D q{};
  if (HasFormData(ItsType)) {
    q(1, 0) = 1;
    PutFrameBlock(P1(u, v), q);
  } else if (ItsType == IsothermalCoordType) {
    const double fv = F_V(u, v), r1 = R1(u, v);
    q(1, 0) = std::exp(F(u, v));
    q(1, 2) = fv, q(2, 1) = -fv;
    q(1, 3) = -r1, q(3, 1) = r1;
  } else if (ItsType == SineGordonSolutionType) {
    // a is the tangent of half an angle, so C and S are its cosine and sine and dd its
    // v-derivative: a = 1 gives C = 0 and S = 1. The point then moves by C along E1 in u and by S
    // along E2 in v, which gives curvature -1.
    const double a = ATSGE(u, v), c0 = 1 / (1 + a * a);
    const double C = 2 * c0 - 1, S = 2 * a * c0, dd = 2 * ATSGE_V(u, v) * c0;
    q(1, 0) = C;
    q(1, 2) = -dd, q(2, 1) = dd;
    q(1, 3) = -S, q(3, 1) = S;
  }
  return q;
}

Matrix4D FundamentalForms::Q2(double u, double v) {
  Matrix4D q{};
  if (HasFormData(ItsType)) {
    q(2, 0) = 1;
    PutFrameBlock(P2(u, v), q);
  } else if (ItsType == IsothermalCoordType) {
    const double fu = F_U(u, v), r2 = R2(u, v);
    q(2, 0) = std::exp(F(u, v));
    q(1, 2) = -fu, q(2, 1) = fu;
    q(2, 3) = -r2, q(3, 2) = r2;
  } else if (ItsType == SineGordonSolutionType) {
    const double a = ATSGE(u, v), c0 = 1 / (1 + a * a);
    const double C = 2 * c0 - 1, S = 2 * a * c0, b = 2 * ATSGE_U(u, v) * c0;
    q(2, 0) = S;
    q(1, 2) = -b, q(2, 1) = b;
    q(2, 3) = C, q(3, 2) = -C;
  }
  return q;
}

// ---------------------------------------------------------------- checks

void FundamentalForms::GaussCodazziCheck() {
  // Both resolutions must be at least 2, or the step divides by zero.
  const double uStep = (UMax - UMin) / (UResolution - 1);
  const double vStep = (VMax - VMin) / (VResolution - 1);
  auto P1_V = [this](double u, double v) { return ScaledMatrixDifference(P1(u, v + d), P1(u, v - d)); };
  auto P2_U = [this](double u, double v) { return ScaledMatrixDifference(P2(u + d, v), P2(u - d, v)); };
  auto GaussCodazziLHS = [&](double u, double v) {
    const Matrix p1 = P1(u, v), p2 = P2(u, v);
    // Equality of the mixed frame derivatives requires P1_v - P2_u - P1 P2 + P2 P1 = 0, so the
    // size of this matrix measures how far the two forms are from belonging to a surface. Rounding
    // in the nested differences leaves a remainder even for matching forms.
    return MatrixSum(MatrixDiff(MatrixDiff(P1_V(u, v), P2_U(u, v)), MatrixProd(p1, p2)), MatrixProd(p2, p1));
  };
  double sum = 0, maximum = 0;
  std::int32_t count = 0;
  // Every third grid node is enough for the estimate: a resolution of 31 gives i = 0..10, that is
  // nodes 0, 3, ..., 30.
  for (std::int32_t i = 0; i <= (UResolution - 1) / 3; ++i)
    for (std::int32_t j = 0; j <= (VResolution - 1) / 3; ++j) {
      const Matrix R = GaussCodazziLHS(UMin + 3 * i * uStep, VMin + 3 * j * vStep);
      maximum = std::max(maximum, SupMatrixNorm(R));
      sum += L1MatrixNorm(R);
      ++count;
    }
  const double average = sum / count;
  if (XGraphicsWindow == nullptr) return;
  // The title has to be saved before SetTitle replaces it.
  SurfaceFromFundForms::TheSavedWindowTitle = XGraphicsWindow->GetTitle();
  OSErr err = 0;
  XGraphicsWindow->SetTitle(
      MakeStr255("Gauss-Codazzi Error: Average = " + StrOf(average) + "  Max = " + StrOf(maximum), err));
}

void FundamentalForms::SingularityCheck() {
  // A parameter line u = constant is degenerate when at one of its grid nodes
  // the first form is (nearly) singular or the coefficients are large. The
  // lower half of the range starts past the last such line there, the upper
  // half ends before the first such line there.
  const std::int32_t nu = std::max<std::int32_t>(2, UResolution), nv = std::max<std::int32_t>(2, VResolution);
  const double uStep = (UMax - UMin) / (nu - 1), vStep = (VMax - VMin) / (nv - 1);
  auto degenerate = [&](double u) {
    for (std::int32_t j = 0; j < nv; ++j) {
      const double v = VMin + j * vStep;
      // The determinant is tested first, so P1 and P2, which divide by it, are not evaluated where
      // it is nearly 0.
      if (std::fabs(DetFFF(u, v)) <= 1e-4 || SupMatrixNorm(P1(u, v)) + SupMatrixNorm(P2(u, v)) > 25) return true;
    }
    return false;
  };
  // The new limits are collected apart, because both loops still count their lines from the old
  // UMin. Later hits overwrite earlier ones, so the line nearest the middle decides. For the unit
  // sphere from -pi/2 to pi/2 with 11 lines only the two poles fail, and the range becomes -0.4 pi
  // to 0.4 pi.
  double newUMin = UMin, newUMax = UMax;
  const std::int32_t half = (nu - 1) / 2;
  for (std::int32_t i = 0; i <= half; ++i)
    if (degenerate(UMin + i * uStep)) newUMin = UMin + (i + 1) * uStep;
  for (std::int32_t i = nu - 1; i > half; --i)
    if (degenerate(UMin + i * uStep)) newUMax = UMin + (i - 1) * uStep;
  UMin = newUMin;
  UMax = newUMax;
}
