// Period closing and theta functions of the minimal surfaces.
#include "minimalsurfaces/WeierstrassPeriods.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "minimalsurfaces/ComplexIsometries.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "toolbox/NumberText.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
// The path of the period integral holds at most 2m + 5 points.
constexpr std::int32_t kMaxPathPoints = 30;
}  // namespace

complex ThetaFW(complex z, double Tau, std::int32_t NA) {
  auto ThetaExponent = [Tau](complex zz, std::int32_t n) {
    const double h = static_cast<double>(n) + 0.5;
    return complex{-kPi * Tau * h * h, 0.0} + complex{0.0, kTwoPi * h} * (zz - 0.5);
  };
  complex sum = Exponential(ThetaExponent(z, 0));
  for (std::int32_t n = 1; n <= NA; ++n) {
    sum = sum + Exponential(ThetaExponent(z, n));
    sum = sum + Exponential(ThetaExponent(z, -n));
  }
  return sum;
}

complex ThetaQuotient(complex z, double Tau, std::int32_t NA) {
  const complex shift{RR2, 0.0};
  return ThetaFW(z - shift, Tau, NA) / ThetaFW(z + shift, Tau, NA);
}

double ComputePeriod(double RD) {
  const double savedRDihed = RDihed;
  RDihed = RD;
  // A settings file can hold any ee: the path arrays take m up to 12.
  const std::int16_t m = static_cast<std::int16_t>(std::clamp<std::int32_t>(MyRound(std::max(EE, 2.0)), 2, 12));
  const complex zeta = Exponential(complex{0.0, kHalfPi / m});

  Array1<complex, 1, kMaxPathPoints> P{};
  for (std::int32_t j = 0; j <= 2 * m; ++j) P[j + 1] = 0.1 * Exponential(complex{0.0, j * kPi / m});
  for (std::int32_t j = 1; j <= 4; ++j) P[2 * m + 1 + j] = (j * 0.25) * zeta;
  Mark1 = P[2 * m + 1];
  Mark2 = P[2 * m + 3];
  Mark3 = P[2 * m + 5];

  complex w = Logarithm(MyWeierstrassDatum->EquationPoly(P[1]));
  Array1<ComplexVector, 1, kMaxPathPoints> V{};
  V[1] = ComplexZeroVector;
  for (std::int32_t j = 1; j <= 2 * m + 4; ++j)
    MyWeierstrassDatum->IntegrateAlongSegment(w, P[j], P[j + 1], V[j], 16, V[j + 1]);

  // The mean over the circle is the value at its centre 0.
  ComplexVector A = ComplexZeroVector;
  for (std::int32_t j = 1; j <= 2 * m; ++j) A = ComplexTranslateBy(V[j], A);
  const double f = 0.5 / m;
  A = ComplexVector{f * A.X, f * A.Y, f * A.Z};
  const ComplexVector& E = V[2 * m + 5];
  const ComplexVector ray{E.X - A.X, E.Y - A.Y, E.Z - A.Z};

  const double result = ray.Y.Re - ray.X.Re * std::tan((1.0 - 1.0 / m) * kHalfPi);
  RDihed = savedRDihed;
  return result;
}

double CloseTwistedScherk(double TW) {
  const std::int16_t m = MyRound16(EE);
  double c1 = -6.8925, c2 = 3.875;
  switch (m) {
    case 2: c1 = -1.3762, c2 = 0.5917; break;
    case 3: c1 = -2.4378, c2 = 1.7583; break;
    case 4: c1 = -3.4277, c2 = 3.0667; break;
    case 5: c1 = -4.3707, c2 = 4.2667; break;
    case 6: c1 = -5.2732, c2 = 5.1417; break;
    case 7: c1 = -6.1228, c2 = 5.2583; break;
    default: break;
  }
  const double rd0 = 1.0 + c1 * TW + c2 * TW * TW;
  double value = ComputePeriod(rd0);
  double root = rd0;
  const auto f = [](double rd) { return ComputePeriod(rd); };
  // The offsets are long double literals, as the fitted table was made with.
  const long double r0 = rd0;
  bool found = AA >= 0.0 ? ImprovedRegulaFalsi(f, double(r0 - 0.2L), double(r0 + 0.05L), 0.00001, root, value, false)
                         : ImprovedRegulaFalsi(f, double(r0 - 0.05L), rd0 + 0.3, 0.00001, root, value, false);
  if (!found) {
    const double r = std::max(0.05, 1.0 - 1.5 * m * AA / kPi);
    found = AA >= 0.0
                ? ImprovedRegulaFalsi(f, 0.25 * r, std::min(r, double(r0 - 0.15L)), 0.0001, root, value, false)
                : ImprovedRegulaFalsi(f, std::max(rd0 + 0.25, r), 4.0 * r, 0.0001, root, value, false);
  }
  if (found) return root;
  TellUser("Our root finder cannot close the period for the chosen parameter values. "
           "A non-embedded surface will be computed.");
  return rd0;
}

bool WeierstrassDatum::CloseLidinoid() {
  // One trial: integrate the grid for aa = AAVal, choose the associate-family
  // angle that makes the vertical component of the period vanish, and give
  // the remaining first component.
  auto ComputeCurrentAFPAndPeriod = [this](double AAVal) {
    AA = AAVal;
    DrawUAndVCurves(ComplexZeroVector, 3, false);
    AdjustSpecialPoints();
    const Complex3DGrid& G = *MyComplex3DGrid;
    const std::int32_t nu = UResolution, nv = VResolution;
    const ComplexVector A = G(nu, nv / 2), B = G(nu / 2 + 1, 1), C = G(nu, nv), D = G(1, 1);
    const ComplexVector D1 = ComplexReflectInZFixing(A, D);
    ComplexVector E = ComplexReflectInZFixing(A, D);
    E = ComplexReflectInAlphaFixing(C, E, 0.5235987755983);
    E = ComplexRotateAboutYFixing(B, E);
    AssociateFamilyParameter =
        static_cast<double>(0.6366197723675799L * std::atan((D1.Z.Re - E.Z.Re) / (E.Z.Im - D1.Z.Im)));
    const double theta = AssociateFamilyParameter * kPi * 0.5;
    return std::cos(theta) * (D1.X.Re - E.X.Re) + std::sin(theta) * (D1.X.Im - E.X.Im);
  };

  constexpr double kTolerance = 5.960464477539063e-08;
  double value = ComputeCurrentAFPAndPeriod(AA);
  const double a = AA;
  const double associateFamilyParameterAtA = AssociateFamilyParameter;
  double root = a;
  // An aa that closes the period within the search's tolerance is kept: a
  // new search from it would end at another aa within that tolerance, so
  // that each redraw, and the open of a file (which holds aa to ten
  // decimals), would draw a surface a little off the one shown.
  if (!(std::fabs(value) <= kTolerance)) {
    if (ImprovedRegulaFalsi(ComputeCurrentAFPAndPeriod, a - 0.02, a + 0.02, kTolerance, root, value, true)) {
      AA = root;
    } else {
      // A search that finds no root (ranges on which the period does not
      // close) leaves aa and the angle where they were, not at its last
      // trial: the file saved then holds the aa drawn, and its open, failing
      // the same way from it, draws the same surface.
      AA = a;
      AssociateFamilyParameter = associateFamilyParameterAtA;
    }
  }
  const std::string text = "period = " + StrOf(value) + "    and aa = " + StrOf(AA, 1, 8) +
                           "    and AFP = " + StrOf(AssociateFamilyParameter, 1, 8);
  OSErr err = 0;
  TellUser(MakeStr255(text, err));
  return true;
}
