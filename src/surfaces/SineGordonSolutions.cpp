// The sine-Gordon solutions.
#include "surfaces/SineGordonSolutions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "math/Complex.h"
#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Pendulum.h"
#include "render/Camera.h"
#include "surfaces/SineGordonFrame.h"

namespace {
// This value lies about 7e-15 above pi, so the sine of kPi times a nonzero integer is not exactly
// zero. SetParameterConstants therefore finds integer parameters with IsInteger and not by a
// vanishing sine.
constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;
// The central differences of the solutions: h = 2^-20, factor 1/(2h).
constexpr double kStep = 9.5367431640625e-7;
// Step and factor are powers of two, so scaling a difference by kFactor adds no rounding of its
// own.
constexpr double kFactor = 524288.0;

// Zero and NaN both give 0, which decides what Cotan and Cosec return at a sine of exactly zero.
double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

// The finiteness test is needed because an infinity equals its own rounding and would pass as an
// integer.
bool IsInteger(double x) { return std::isfinite(x) && x == std::round(x); }

// The most grid lines a settings file holds per direction. The grid itself
// holds 241 points, so every resolution from 240 up draws the same picture.
constexpr double kMostNominalResolution = 3071.0;

// A resolution from a computed double: rounded and kept within what a
// settings file holds (a huge bb would ask for more), so that the breather
// saves and opens as drawn.
std::int32_t ResolutionOf(double x) {
  // Written as a negation so that NaN, for which every comparison is false, also gives 0 and never
  // reaches MyRound.
  if (!(x > 0.0)) return 0;
  return MyRound(std::min(x, kMostNominalResolution));
}

// The sine-Gordon solution code stays set while the Waves category shows
// another equation's wave: the breather's normalisation, which rewrites bb,
// the ranges, resolutions and scale, belongs to the sine-Gordon wave alone.
bool IsBreather() {
  if (TheSurface == BreatherSurface) return true;
  return TheSineGordonSolutionName == SGBreatherSolution &&
         (TheCategory != WaveCategory || TheWaveEquation == SineGordonEquation);
}

// The core of the breather in curvature coordinates and its derivatives.
struct CoreParts {
  // c is tan(q/4), and cu and cv are its partial derivatives in u and v. From these q = 4 arctan c
  // and q_u = 4 cu/(1 + c^2), so one evaluation serves both.
  double c, cu, cv;
};

// Three forms of one family, and the branch order matters: the first divides by CC, the second by
// sqrt(1 - AA^2). They agree where they meet: AA = 0.6, CC = 0.8 gives Breath1 = 0.6, Breath4 =
// 0.8 and Breath2 = Breath3 = 0, hence 0.75 sin(0.8 v)/cosh(0.6 u), which is also the second form
// at AA = 0.6.
CoreParts BreatherCurvatureCore(double u, double v) {
  if (CC != 0.0) {
    const double a = Breath4 * v + Breath3 * u, b = Breath2 * v + Breath1 * u;
    const double k = AA / CC;
    const double sa = std::sin(a), ca = std::cos(a), chb = Cosh(b), shb = Sinh(b);
    return CoreParts{k * sa / chb, k * (Breath3 * ca / chb - sa * Breath1 * shb / (chb * chb)),
                     k * (Breath4 * ca / chb - sa * Breath2 * shb / (chb * chb))};
  }
  if (AA != 1.0) {
    const double s = Sqrt1_AAAA;
    const double chu = Cosh(AA * u), shu = Sinh(AA * u);
    const double ssv = std::sin(s * v);
    return CoreParts{(AA / s) * ssv / chu, -(AA / s) * ssv * AA * shu / (chu * chu), AA * std::cos(s * v) / chu};
  }
  // At AA = 1 the root s is zero, so the limit of sin(s v)/s, which is v, takes its place.
  const double chu = Cosh(u);
  return CoreParts{v / chu, -v * Sinh(u) / (chu * chu), 1.0 / chu};
}

// The phase a runs with v - u and b with u + v. The cosh term therefore contributes the same
// amount to both derivatives, while the cosine term changes sign between them.
CoreParts BreatherAsymptoticCore(double u, double v) {
  const double s = Sqrt1_AAAA;
  const double a = s * (v - u), b = AA * (u + v);
  const double sa = std::sin(a), ca = std::cos(a), chb = Cosh(b), shb = Sinh(b);
  const double k = AA / s;
  const double common = -sa * AA * shb / (chb * chb);
  return CoreParts{k * sa / chb, k * (-s * ca / chb + common), k * (s * ca / chb + common)};
}

// The derivatives are the exponential times its own coefficients. With a = 1, b = 0 at u = 0 the
// core is 1 and cu is 1, so q is pi and q_u is 4 * 1/(1 + 1) = 2.
CoreParts ExponentialCore(double a, double b, double u, double v) {
  const double e = std::exp(b * v + a * u);
  return CoreParts{e, a * e, b * e};
}

// Relies on the constants left by SetParameterConstants, so that must run after each parameter
// change. The two-soliton case is the one that ignores the coordinate type; a code or coordinate
// type without a case yields a zero core, hence q = 0.
CoreParts CoreAndDerivatives(double u, double v) {
  const int code = TheSineGordonSolutionName;
  const bool curvature = TheCoordinatesType == CurvatureCoordinates;
  const bool asymptotic = TheCoordinatesType == AsymptoticCoordinates;
  switch (code) {
    case SGPseudosphereSolution:
      if (curvature) return ExponentialCore(1.0, 0.0, u, v);
      if (asymptotic) return ExponentialCore(1.0, 1.0, u, v);
      break;
    case SG1SolitonSolution:
      if (curvature) return ExponentialCore(CosecPiAA, CotanPiAA, u, v);
      if (asymptotic) return ExponentialCore(AA, 1.0 / AA, u, v);
      break;
    case SG2SolitonSolution: {
      const CoreParts a = ExponentialCore(CosecPiAA, CotanPiAA, u, v);
      const CoreParts b = ExponentialCore(CosecPiBB, CotanPiBB, u, v);
      const double g = a.c * b.c;
      const double d = a.c - b.c;
      // Quotient rule for (a - b)/(1 + ab). Each exponential's derivative is a multiple of itself,
      // so the derivative of g is g times the sum of the two coefficients: cosecants for u,
      // cotangents for v.
      return CoreParts{FcnBAABB * Tan_Dif(a.c, b.c),
                       FcnBAABB * ((a.cu - b.cu) / (1.0 + g) - (CosecPiAA + CosecPiBB) * d * g / ((1.0 + g) * (1.0 + g))),
                       FcnBAABB * ((a.cv - b.cv) / (1.0 + g) - (CotanPiAA + CotanPiBB) * d * g / ((1.0 + g) * (1.0 + g)))};
    }
    case SGPeriodicSolution:
      if (curvature) return ExponentialCore(AAPlus1Over, AAMinus1Over, u, v);
      if (asymptotic) return ExponentialCore(2.0 * AA, 1.0 / (2.0 * AA), u, v);
      break;
    case SGBreatherSolution:
      if (curvature) return BreatherCurvatureCore(u, v);
      if (asymptotic) return BreatherAsymptoticCore(u, v);
      break;
    default: break;
  }
  return CoreParts{0.0, 0.0, 0.0};
}

// The codes whose solution is 4 arctan of the core, with analytic derivatives.
bool UsesTheCore() {
  // Must agree with the cases SineGordonSolution handles before it falls through to the core;
  // otherwise the derivatives would belong to a different function than q. Equal two-soliton
  // parameters are excluded because FcnBAABB then has a zero denominator.
  switch (TheSineGordonSolutionName) {
    case SG2SolitonSolution: return AA != BB;
    case SGPeriodicSolution:
    case SG3SolitonSolution:
    case SG4SolitonSolution:
    case SGDoubleBreatherSolution: return false;
    default: return true;
  }
}

// Chooses AA so that sqrt(1 - AA^2) is the fraction r = BB/(BB + 2). Over the v range of length pi
// (BB + 2) the sine's phase then advances by exactly BB half periods. For BB = 2, r is 0.5, AA is
// about 0.866, v runs from 0 to 4 pi and the phase from 0 to 2 pi.
void NormaliseTheBreather() {
  // Keeps AA and BB as entered, before the lines below overwrite them.
  ZZ = complex{AA, BB};
  if (BB == 1.0) {
    AA = 1.0;
  } else {
    // Any value other than 1 becomes an integer of at least 2; fmax also turns NaN into 2. A BB
    // normalised once is left unchanged by the next call.
    BB = MyRound(std::fmax(BB, 2.0));
    const double r = BB / (BB + 2.0);
    AA = std::sqrt(1.0 - r * r);
  }
  // For BB = 1 the core is v/cosh u, which is not periodic in v, so the range is centred on zero:
  // -3 pi/2 to 3 pi/2.
  VMin = BB == 1.0 ? -kPi * (BB + 2.0) / 2.0 : 0.0;
  VMax = VMin + kPi * (BB + 2.0);
  UMin = -(BB / 2.0 + 6.0);
  UMax = BB / 2.0 + 6.0;
  // The v resolution is only ever raised here, to at least 6 BB. The u resolution then follows
  // from the ranges just set, making both grid steps nearly equal: for BB = 2 and 48 v steps, 14 *
  // 48/(4 pi) gives about 53.
  Nominal_VResolution = std::max(Nominal_VResolution, ResolutionOf(6.0 * BB));
  Nominal_UResolution = ResolutionOf((UMax - UMin) * Nominal_VResolution / (VMax - VMin));
  SetUAndVResolutions();
  const double fourthRoot = std::pow(BB, 0.25);
  // Scale and starting offset change by inverse factors, so their product stays at 0.9 * -5.5 =
  // -4.95. For BB = 16 the fourth root is 2, the scale 0.45 and the offset -11.
  SetScaling(0.9 / fourthRoot);
  PInitial = vector{-5.5 * fourthRoot, 0.0, 0.0};
}
}  // namespace

// A nonzero sine below 1e-20 gives 1e20 with the sine's sign. At R = 0 the result is 0, which
// keeps the factors finite for the zero that SharedQ123 passes as its fourth parameter.
double Cotan(double R) {
  const double s = std::sin(R);
  if (std::fabs(s) < 1e-20) return Sign(s) * 1e20;
  return std::cos(R) / s;
}

double Cosec(double R) {
  const double s = std::sin(R);
  if (std::fabs(s) < 1e-20) return Sign(s) * 1e20;
  return 1.0 / s;
}

// The squares of the two coefficients differ by 1, since cosec^2 - cot^2 = 1; this is what makes 4
// arctan of the exponential solve q_uu - q_vv = sin q. X = 0.5 gives coefficients 1 and 0, the
// pseudosphere's exponent U.
double FcnA(double X, double U, double V) { return U * Cosec(kPi * X) + V * Cotan(kPi * X); }
double FcnE(double X, double U, double V) { return std::exp(FcnA(X, U, V)); }
double FcnQ1(double X, double U, double V) { return 4.0 * std::atan(FcnE(X, U, V)); }
double FcnE_U(double X, double U, double V) { return Cosec(kPi * X) * FcnE(X, U, V); }
double FcnE_V(double X, double U, double V) { return Cotan(kPi * X) * FcnE(X, U, V); }
double FcnQ1_U(double X, double U, double V) {
  const double e = FcnE(X, U, V);
  return 4.0 * FcnE_U(X, U, V) / (e * e + 1.0);
}
double FcnQ1_V(double X, double U, double V) {
  const double e = FcnE(X, U, V);
  return 4.0 * FcnE_V(X, U, V) / (e * e + 1.0);
}

// Changes sign when the arguments are swapped, and its denominator is zero for equal ones, so
// callers must keep the order and treat equality apart. FcnB(0.25, 0.75) is 1/sin(pi/4), about
// 1.414.
double FcnB(double X1, double X2) { return std::sin(kPi * (X1 + X2) / 2.0) / std::sin(kPi * (X2 - X1) / 2.0); }

double FcnF(double X1, double X2, double U, double V) {
  if (X1 != X2) return FcnB(X1, X2) * Tan_Dif(FcnE(X1, U, V), FcnE(X2, U, V));
  // The limit as X2 approaches X1, where FcnB grows without bound while the difference of the
  // exponentials vanishes. At X1 = 0.5 it reduces to V/cosh U, the breather core for AA = 1.
  const double s = std::sin(kPi * X1), c = std::cos(kPi * X1);
  const double e = std::exp(V * c / s + U / s);
  return (U * c + V) * 2.0 * s * e / (e * e + 1.0) / (s * s);
}

double FcnQ12(double X1, double X2, double U, double V) { return 4.0 * std::atan(FcnF(X1, X2, U, V)); }

// F is B times the tangent of (Q1(X1) - Q1(X2))/4, so its derivative is (B^2 + F^2)/B times that
// of the angle. Where the two exponentials are equal F is 0 and the factor is just B.
double FcnF_U(double X1, double X2, double U, double V) {
  const double b = FcnB(X1, X2), f = FcnF(X1, X2, U, V);
  return (b * b + f * f) / b * (FcnQ1_U(X1, U, V) - FcnQ1_U(X2, U, V)) / 4.0;
}
double FcnF_V(double X1, double X2, double U, double V) {
  const double b = FcnB(X1, X2), f = FcnF(X1, X2, U, V);
  return (b * b + f * f) / b * (FcnQ1_V(X1, U, V) - FcnQ1_V(X2, U, V)) / 4.0;
}
double FcnQ12_U(double X1, double X2, double U, double V) {
  const double f = FcnF(X1, X2, U, V);
  return 4.0 * FcnF_U(X1, X2, U, V) / (f * f + 1.0);
}
double FcnQ12_V(double X1, double X2, double U, double V) {
  const double f = FcnF(X1, X2, U, V);
  return 4.0 * FcnF_V(X1, X2, U, V) / (f * f + 1.0);
}

// One superposition step: two solutions that share X1 are combined, and the factor B takes the two
// parameters they do not share. The full solution adds back the one they have in common, which is
// why FcnQ123 ends with FcnQ1(X1).
double FcnH(double X1, double X2, double X3, double U, double V) {
  return FcnB(X2, X3) * Tan_Dif(FcnF(X1, X2, U, V), FcnF(X1, X3, U, V));
}
double FcnQ123(double X1, double X2, double X3, double U, double V) {
  return 4.0 * std::atan(FcnH(X1, X2, X3, U, V)) + FcnQ1(X1, U, V);
}
// The three-soliton tangent is B(X2, X3) tan((Q12(X1, X2) - Q12(X1, X3))/4), so
// its derivative is (B^2 + H^2)/B times the derivative of that angle; FcnM is
// the factor. FcnJ is 4/(H^2 + 1), the derivative of 4 arctan at H.
double FcnM(double X1, double X2, double X3, double U, double V) {
  const double b = FcnB(X2, X3), h = FcnH(X1, X2, X3, U, V);
  return (b * b + h * h) / b;
}
double FcnH_U(double X1, double X2, double X3, double U, double V) {
  return FcnM(X1, X2, X3, U, V) * (FcnQ12_U(X1, X2, U, V) - FcnQ12_U(X1, X3, U, V)) / 4.0;
}
double FcnH_V(double X1, double X2, double X3, double U, double V) {
  return FcnM(X1, X2, X3, U, V) * (FcnQ12_V(X1, X2, U, V) - FcnQ12_V(X1, X3, U, V)) / 4.0;
}
double FcnJ(double X1, double X2, double X3, double U, double V) {
  const double h = FcnH(X1, X2, X3, U, V);
  return 4.0 / (h * h + 1.0);
}
double FcnQ123_U(double X1, double X2, double X3, double U, double V) {
  return FcnJ(X1, X2, X3, U, V) * FcnH_U(X1, X2, X3, U, V) + FcnQ1_U(X1, U, V);
}
double FcnQ123_V(double X1, double X2, double X3, double U, double V) {
  return FcnJ(X1, X2, X3, U, V) * FcnH_V(X1, X2, X3, U, V) + FcnQ1_V(X1, U, V);
}

// The same step one level up: the two three-soliton tangents share X1 and X2, so B takes X3 and X4
// and FcnQ1234 adds FcnQ12(X1, X2).
double FcnK(double X1, double X2, double X3, double X4, double U, double V) {
  return FcnB(X3, X4) * Tan_Dif(FcnH(X1, X2, X3, U, V), FcnH(X1, X2, X4, U, V));
}
double FcnQ1234(double X1, double X2, double X3, double X4, double U, double V) {
  return 4.0 * std::atan(FcnK(X1, X2, X3, X4, U, V)) + FcnQ12(X1, X2, U, V);
}

// The four-soliton tangent is B(X3, X4) tan((Q123(X1, X2, X3) - Q123(X1, X2, X4))/4):
// FcnN is its factor (B^2 + K^2)/B, FcnP is 4/(K^2 + 1).
double FcnN(double X1, double X2, double X3, double X4, double U, double V) {
  const double b = FcnB(X3, X4), k = FcnK(X1, X2, X3, X4, U, V);
  return (b * b + k * k) / b;
}
double FcnK_U(double X1, double X2, double X3, double X4, double U, double V) {
  return FcnN(X1, X2, X3, X4, U, V) * (FcnQ123_U(X1, X2, X3, U, V) - FcnQ123_U(X1, X2, X4, U, V)) / 4.0;
}
double FcnK_V(double X1, double X2, double X3, double X4, double U, double V) {
  return FcnN(X1, X2, X3, X4, U, V) * (FcnQ123_V(X1, X2, X3, U, V) - FcnQ123_V(X1, X2, X4, U, V)) / 4.0;
}
double FcnP(double X1, double X2, double X3, double X4, double U, double V) {
  const double k = FcnK(X1, X2, X3, X4, U, V);
  return 4.0 / (k * k + 1.0);
}
double FcnQ1234_U(double X1, double X2, double X3, double X4, double U, double V) {
  return FcnP(X1, X2, X3, X4, U, V) * FcnK_U(X1, X2, X3, X4, U, V) + FcnQ12_U(X1, X2, U, V);
}
double FcnQ1234_V(double X1, double X2, double X3, double X4, double U, double V) {
  return FcnP(X1, X2, X3, X4, U, V) * FcnK_V(X1, X2, X3, X4, U, V) + FcnQ12_V(X1, X2, U, V);
}

// Z1 and Z2 must differ. For a conjugate pair the quotient is purely imaginary: 3 + 4i with its
// conjugate gives 6/(8i) = -0.75i.
complex BSumDif(complex Z1, complex Z2) { return (Z1 + Z2) / (Z1 - Z2); }
complex BTan_Dif(complex Z1, complex Z2) { return (Z1 - Z2) / (1.0 + Z1 * Z2); }
complex Tan1(complex W, double X, double T) { return Exponential(X * W + T / W); }
complex Tan12(complex W1, complex W2, double X, double T) {
  return BSumDif(W1, W2) * BTan_Dif(Tan1(W1, X, T), Tan1(W2, X, T));
}
complex Tan123(complex W1, complex W2, complex W3, double X, double T) {
  return BSumDif(W2, W3) * BTan_Dif(Tan12(W1, W2, X, T), Tan12(W1, W3, X, T));
}
complex Tan1234(complex W1, complex W2, complex W3, complex W4, double X, double T) {
  return BSumDif(W3, W4) * BTan_Dif(Tan123(W1, W2, W3, X, T), Tan123(W1, W2, W4, X, T));
}
// For real X and T the tangents of Z and its conjugate are conjugate too, so their difference is
// imaginary, as is BSumDif. The product is real and taking Re drops nothing but rounding.
double AFcnQ12Re(complex Z, double X, double T) { return 4.0 * std::atan(Tan12(Z, Conjugate(Z), X, T).Re); }
// A single soliton with the real parameter r is superposed with the pair W and conj W.
// SineGordonSolution comes here only when BB is 0, so r is then Z itself.
double AFcnQ123Re(complex Z, complex W, double X, double T) {
  const complex r = (Z + Conjugate(Z)) / 2.0;
  return 4.0 * std::atan(Tan1(r, X, T).Re) + 4.0 * std::atan(Tan123(r, W, Conjugate(W), X, T).Re);
}
double AFcnQ1234Re(complex Z, complex W, double X, double T) {
  return 4.0 * std::atan(Tan12(Z, Conjugate(Z), X, T).Re) +
         4.0 * std::atan(Tan1234(Z, Conjugate(Z), W, Conjugate(W), X, T).Re);
}

namespace {
// The three- and four-soliton solutions nest the one-soliton exponentials
// and the two- and three-soliton tangents: the nested functions above
// evaluate E(X1) ten times, F(X1, X2) three times and the sines of the
// parameters' factors dozens of times for one q. The superposition below
// takes each exponential, tangent and factor once, with the same operations
// in the same order, so q has the same bits.
//
// The factors cosec(pi X), cot(pi X) and B(Xi, Xj) depend on the parameters
// alone; they are kept with the parameters they were made from (bit for bit)
// and made again when any of them differs.
class SolitonFactors {
 public:
  // Comparing bits makes a NaN parameter match itself, so it does not force a rebuild at every
  // call, and tells 0.0 from -0.0. known_ guards the first call, when the zeroed x_ could match
  // real zeros although no factors have been made.
  void Use(double X1, double X2, double X3, double X4) {
    const double x[4] = {X1, X2, X3, X4};
    bool same = known_;
    for (int i = 0; i < 4 && same; ++i) same = std::bit_cast<std::uint64_t>(x[i]) == std::bit_cast<std::uint64_t>(x_[i]);
    if (same) return;
    for (int i = 0; i < 4; ++i) {
      x_[i] = x[i];
      cosec_[i] = Cosec(kPi * x[i]);
      cotan_[i] = Cotan(kPi * x[i]);
    }
    // Equal parameters, the diagonal included, divide by a zero sine here. F tests for equality
    // before it reads an entry; B does not, so its callers need distinct parameters.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) b_[i][j] = FcnB(x[i], x[j]);
    known_ = true;
  }
  // FcnE(Xi, U, V).
  double E(int i, double U, double V) const { return std::exp(U * cosec_[i] + V * cotan_[i]); }
  // FcnF(Xi, Xj, U, V) from Ei and Ej.
  double F(int i, int j, double Ei, double Ej, double U, double V) const {
    if (x_[i] != x_[j]) return b_[i][j] * Tan_Dif(Ei, Ej);
    return FcnF(x_[i], x_[j], U, V);
  }
  double B(int i, int j) const { return b_[i][j]; }

 private:
  double x_[4] = {}, cosec_[4] = {}, cotan_[4] = {}, b_[4][4] = {};
  bool known_ = false;
};

// One table per thread, so Use can rewrite it without a lock while other threads evaluate with
// their own.
thread_local SolitonFactors tFactors;

// FcnQ123(X1, X2, X3, U, V).
double SharedQ123(double X1, double X2, double X3, double U, double V) {
  SolitonFactors& f = tFactors;
  // The fourth parameter plays no part in the result; a fixed 0 lets successive calls reuse the
  // same table.
  f.Use(X1, X2, X3, 0.0);
  const double e1 = f.E(0, U, V), e2 = f.E(1, U, V), e3 = f.E(2, U, V);
  const double h = f.B(1, 2) * Tan_Dif(f.F(0, 1, e1, e2, U, V), f.F(0, 2, e1, e3, U, V));
  return 4.0 * std::atan(h) + 4.0 * std::atan(e1);
}

// FcnQ1234(X1, X2, X3, X4, U, V).
double SharedQ1234(double X1, double X2, double X3, double X4, double U, double V) {
  SolitonFactors& f = tFactors;
  f.Use(X1, X2, X3, X4);
  const double e1 = f.E(0, U, V), e2 = f.E(1, U, V), e3 = f.E(2, U, V), e4 = f.E(3, U, V);
  // Indices 0 to 3 stand for X1 to X4. All three tangents share X1, and f12 serves twice more: in
  // both h values and as the background in the returned sum.
  const double f12 = f.F(0, 1, e1, e2, U, V), f13 = f.F(0, 2, e1, e3, U, V), f14 = f.F(0, 3, e1, e4, U, V);
  const double h123 = f.B(1, 2) * Tan_Dif(f12, f13), h124 = f.B(1, 3) * Tan_Dif(f12, f14);
  const double k = f.B(2, 3) * Tan_Dif(h123, h124);
  return 4.0 * std::atan(k) + 4.0 * std::atan(f12);
}
// AFcnQ1234Re(Z, W, X, T): the nested tangents take the four one-soliton
// exponentials ten times and Tan12(Z, conj Z) three times; here each
// exponential and tangent is taken once, with the same operations.
double SharedQ1234Re(complex Z, complex W, double X, double T) {
  const complex cz = Conjugate(Z), cw = Conjugate(W);
  const complex t1 = Tan1(Z, X, T), t2 = Tan1(cz, X, T), t3 = Tan1(W, X, T), t4 = Tan1(cw, X, T);
  // The argument order must stay Z, cz, W, cw as in AFcnQ1234Re: swapping a pair flips signs in
  // both factors, and regrouping would change the rounding.
  const complex t12 = BSumDif(Z, cz) * BTan_Dif(t1, t2);
  const complex t13 = BSumDif(Z, W) * BTan_Dif(t1, t3);
  const complex t14 = BSumDif(Z, cw) * BTan_Dif(t1, t4);
  const complex t123 = BSumDif(cz, W) * BTan_Dif(t12, t13);
  const complex t124 = BSumDif(cz, cw) * BTan_Dif(t12, t14);
  const complex t1234 = BSumDif(W, cw) * BTan_Dif(t123, t124);
  return 4.0 * std::atan(t12.Re) + 4.0 * std::atan(t1234.Re);
}
}  // namespace

double Core(double U, double V) { return CoreAndDerivatives(U, V).c; }
double Core_U(double U, double V) { return CoreAndDerivatives(U, V).cu; }
double Core_V(double U, double V) { return CoreAndDerivatives(U, V).cv; }

double SineGordonSolution(double U, double V) {
  switch (TheSineGordonSolutionName) {
    case SG2SolitonSolution:
      if (AA == BB) return FcnQ12(AA, BB, U, V);
      break;
    case SG3SolitonSolution: return SharedQ123(AA, BB, CC, U, V);
    case SG4SolitonSolution: return SharedQ1234(AA, BB, CC, DD, U, V);
    case SGDoubleBreatherSolution: {
      // In these variables a real W gives the exponent U (W + 1/W)/2 + V (W - 1/W)/2, whose
      // squared coefficients again differ by 1. W = 1 leaves just U.
      const double x = (U + V) / 2.0, t = (U - V) / 2.0;
      if (TheCategory != WaveCategory) {
        // With DD = 0, WW equals its conjugate and BSumDif would divide by zero, so only the
        // breather of ZZ is evaluated. BB = 0 does the same to ZZ, which then acts as a single
        // soliton beside the breather of WW.
        if (DD == 0.0) return AFcnQ12Re(ZZ, x, t);
        if (BB == 0.0) return AFcnQ123Re(ZZ, WW, x, t);
      }
      return SharedQ1234Re(ZZ, WW, x, t);
    }
    // The solution depends on one linear combination of U and V with squared coefficients
    // differing by 1: DD = 2 gives 1.25 U + 0.75 V, and 1.5625 - 0.5625 = 1. DD must not be zero.
    case SGPeriodicSolution: return PendulumODEFunc((U - V) / (2.0 * DD) + DD * (U + V) / 2.0);
    default: break;
  }
  return 4.0 * std::atan(Core(U, V));
}

double SineGordonSolution_U(double U, double V) {
  if (!UsesTheCore())
    return (SineGordonSolution(U + kStep, V) - SineGordonSolution(U - kStep, V)) * kFactor;
  const CoreParts c = CoreAndDerivatives(U, V);
  return 4.0 * c.cu / (c.c * c.c + 1.0);
}

double SineGordonSolution_V(double U, double V) {
  if (!UsesTheCore())
    return (SineGordonSolution(U, V + kStep) - SineGordonSolution(U, V - kStep)) * kFactor;
  const CoreParts c = CoreAndDerivatives(U, V);
  return 4.0 * c.cv / (c.c * c.c + 1.0);
}

// Refreshes the constants that the evaluators read and sets InvalidFlag, so it must run before q
// is evaluated with new parameters.
void SetParameterConstants() {
  InvalidFlag = false;
  if (TheSurface == Periodic_K_1Surface || TheSineGordonSolutionName == SGPeriodicSolution)
    ODEFunction2nd(20.0, HH, BB, false);
  // Has to precede the constants below, since it rewrites AA and BB. With BB = 0 or CC nonzero the
  // breather keeps the parameters and ranges as given.
  if (IsBreather() && BB != 0.0 && CC == 0.0) NormaliseTheBreather();
  CosecPiAA = Cosec(kPi * AA);
  CotanPiAA = Cotan(kPi * AA);
  CosecPiBB = Cosec(kPi * BB);
  CotanPiBB = Cotan(kPi * BB);
  // Beyond 1 the root would be of a negative number, so the former value stays; the breather
  // surface is then marked invalid below.
  if (std::fabs(AA) <= 1.0) Sqrt1_AAAA = std::sqrt(1.0 - AA * AA);
  if (AA != 0.0) {
    // The squares of these two differ by 4 AA * 1/(4 AA) = 1. AA = 0.5 gives 1 and 0.
    AAPlus1Over = AA + 1.0 / (4.0 * AA);
    AAMinus1Over = AA - 1.0 / (4.0 * AA);
    const double r = 1.0 / (AA * AA + CC * CC);
    Breath1 = (r + 1.0) * AA / 2.0;
    Breath2 = (1.0 - r) * AA / 2.0;
    Breath3 = (1.0 - r) * CC / 2.0;
    Breath4 = (r + 1.0) * CC / 2.0;
  }
  FcnBAABB = std::sin(kPi * (AA + BB) / 2.0) / std::sin(kPi * (BB - AA) / 2.0);
  if (TheSurface == DoubleBreatherSurface || TheSineGordonSolutionName == SGDoubleBreatherSolution) {
    ZZ = complex{AA, BB};
    WW = complex{CC, DD};
    // A zero ZZ would be a divisor in Tan1, and ZZ equal to WW a zero difference in BSumDif. The
    // early return skips the integer tests, which concern the real soliton parameters.
    InvalidFlag = (AA == 0.0 && BB == 0.0) || (AA == CC && BB == DD);
    return;
  }
  const bool c = AA == BB || AA == CC || BB == CC || IsInteger(BB) || IsInteger(CC);
  bool invalid = false;
  // An integer AA makes sin(pi AA) vanish up to rounding, so its cosecant and cotangent are
  // unusable; the two exempt surfaces do not take their solution from them.
  if (IsInteger(AA) && TheSurface != PseudosphereSurface && TheSurface != Periodic_K_1Surface) invalid = true;
  if (TheSurface == BreatherSurface && std::fabs(AA) > 1.0) invalid = true;
  if (TheSurface == TwoSolitonSurface && IsInteger(BB)) invalid = true;
  if (TheSurface == ThreeSolitonSurface && c) invalid = true;
  if (TheSurface == FourSolitonSurface && (c || DD == AA || DD == BB || DD == CC || IsInteger(DD))) invalid = true;
  // Must follow the integer test, which has just rejected AA = 1. That value is what the
  // normalisation sets for BB = 1, and BreatherCurvatureCore has its own form for it.
  if (TheSurface == BreatherSurface && AA == 1.0) invalid = false;
  InvalidFlag = invalid;
}

// Follows the arctangent continuously along a curve; the caller holds the state and clears
// IsInitialized to start a new curve. If the previous value is 1.5 and X becomes -14.1, the
// arctangent is about -1.5, d is -3, the branch rises to 1 and the result is about 1.64.
double ArcTangent_MV(double X, double& ThePreviousValue, std::int16_t& TheBranch, bool& IsInitialized) {
  const double a = std::atan(X);
  if (!IsInitialized) {
    TheBranch = 0;
    IsInitialized = true;
  } else {
    const double d = TheBranch * kPi + a - ThePreviousValue;
    // The branch moves by at most one per call, so consecutive samples must lie close together,
    // with the true angle changing by less than pi/2.
    if (std::fabs(d) > kHalfPi) TheBranch = static_cast<std::int16_t>(TheBranch - Sign(d));
  }
  ThePreviousValue = TheBranch * kPi + a;
  return ThePreviousValue;
}
