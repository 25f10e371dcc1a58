// Isometries of complex Weierstrass points, each stated for the surface part
// (real parts) and the conjugate part (imaginary parts).
#include "minimalsurfaces/ComplexIsometries.h"

#include <cmath>

#include "math/Complex.h"
#include "math/ComplexVector3.h"
#include "math/Vectors.h"

namespace {
// A mirrored coordinate: 2 f - p.
double M(double f, double p) { return 2.0 * f - p; }

// Builds the result from the two parts given as (x, y, z) triples.
ComplexVector Parts(double xr, double yr, double zr, double xi, double yi, double zi) {
  // The six doubles arrive as all real parts, then all imaginary parts, and are paired by
  // coordinate here; a swapped argument would still compile.
  return ComplexVector{complex{xr, xi}, complex{yr, yi}, complex{zr, zi}};
}
}  // namespace

// The surface part makes a half-turn about the line through F parallel to the x-axis, while the
// conjugate part is mirrored in the plane through F normal to that line. So where the real offset
// from F goes to A d, the imaginary offset goes to -A d. With F.X = 1 + 1i and P.X = 3 + 4i, X
// becomes 3 - 2i: Re is kept, Im is 2 * 1 - 4.
ComplexVector ComplexRotateAboutXFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(P.X.Re, M(F.Y.Re, P.Y.Re), M(F.Z.Re, P.Z.Re), M(F.X.Im, P.X.Im), P.Y.Im, P.Z.Im);
}

ComplexVector ComplexRotateAboutYFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(M(F.X.Re, P.X.Re), P.Y.Re, M(F.Z.Re, P.Z.Re), P.X.Im, M(F.Y.Im, P.Y.Im), P.Z.Im);
}

ComplexVector ComplexRotateAboutZFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(M(F.X.Re, P.X.Re), M(F.Y.Re, P.Y.Re), P.Z.Re, P.X.Im, P.Y.Im, M(F.Z.Im, P.Z.Im));
}

// The roles are exchanged against ComplexRotateAboutXFixing: the surface part is mirrored in the
// plane normal to x, and the conjugate part makes the half-turn. P = F gives F back.
ComplexVector ComplexReflectInXFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(M(F.X.Re, P.X.Re), P.Y.Re, P.Z.Re, P.X.Im, M(F.Y.Im, P.Y.Im), M(F.Z.Im, P.Z.Im));
}

ComplexVector ComplexReflectInYFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(P.X.Re, M(F.Y.Re, P.Y.Re), P.Z.Re, M(F.X.Im, P.X.Im), P.Y.Im, M(F.Z.Im, P.Z.Im));
}

ComplexVector ComplexReflectInZFixing(const ComplexVector& F, const ComplexVector& P) {
  return Parts(P.X.Re, P.Y.Re, M(F.Z.Re, P.Z.Re), M(F.X.Im, P.X.Im), M(F.Y.Im, P.Y.Im), P.Z.Im);
}

// The axis runs through F with direction (1, 1, 0). The half-turn exchanges the real x and y
// offsets; the mirror normal to that axis exchanges the imaginary ones and negates them.
ComplexVector ComplexRotateAboutXEqualsYFixing(const ComplexVector& F, const ComplexVector& P) {
  const double dxr = P.X.Re - F.X.Re, dyr = P.Y.Re - F.Y.Re;
  const double dxi = P.X.Im - F.X.Im, dyi = P.Y.Im - F.Y.Im;
  return Parts(F.X.Re + dyr, F.Y.Re + dxr, M(F.Z.Re, P.Z.Re), F.X.Im - dyi, F.Y.Im - dxi, P.Z.Im);
}

// The mirror's normal is (cos Alpha, sin Alpha, 0), Alpha in radians; the doubled angle comes from
// expanding d - 2 (n.d) n. Up to rounding, Alpha = 0 gives ComplexReflectInXFixing and pi / 2
// gives ComplexReflectInYFixing.
ComplexVector ComplexReflectInAlphaFixing(const ComplexVector& F, const ComplexVector& P, double Alpha) {
  const double C = std::cos(2.0 * Alpha), S = std::sin(2.0 * Alpha);
  const double dxr = P.X.Re - F.X.Re, dyr = P.Y.Re - F.Y.Re;
  const double dxi = P.X.Im - F.X.Im, dyi = P.Y.Im - F.Y.Im;
  return Parts(F.X.Re - C * dxr - S * dyr, F.Y.Re - S * dxr + C * dyr, P.Z.Re,  //
               F.X.Im + C * dxi + S * dyi, F.Y.Im + S * dxi - C * dyi, M(F.Z.Im, P.Z.Im));
}

// Both parts turn the same way here, so Alpha = pi does not reproduce ComplexRotateAboutZFixing,
// which keeps the imaginary x and y and mirrors the imaginary z.
ComplexVector ComplexRotateByAlphaAboutZFixing(const ComplexVector& F, const ComplexVector& P, double Alpha) {
  const double c = std::cos(Alpha), s = std::sin(Alpha);
  const double dxr = P.X.Re - F.X.Re, dyr = P.Y.Re - F.Y.Re;
  const double dxi = P.X.Im - F.X.Im, dyi = P.Y.Im - F.Y.Im;
  ComplexVector R = P;  // Z stays bit for bit
  R.X = complex{F.X.Re + c * dxr - s * dyr, F.X.Im + c * dxi - s * dyi};
  R.Y = complex{F.Y.Re + s * dxr + c * dyr, F.Y.Im + s * dxi + c * dyi};
  return R;
}

ComplexVector ComplexRotateByAlphaAboutXFixingOrigin(const ComplexVector& P, double Alpha) {
  const double c = std::cos(Alpha), s = std::sin(Alpha);
  ComplexVector R = P;
  // Both new coordinates are computed from P, since R.Y is already overwritten when R.Z is formed.
  R.Y = complex{c * P.Y.Re - s * P.Z.Re, c * P.Y.Im - s * P.Z.Im};
  R.Z = complex{s * P.Y.Re + c * P.Z.Re, s * P.Y.Im + c * P.Z.Im};
  return R;
}

ComplexVector ComplexRotateByAlphaAboutDirectionBetaFixingOrigin(const ComplexVector& Preimage, double Alpha,
                                                                 double Beta) {
  // The axis is turned onto the x-axis, the rotation made there, and the
  // axis turned back.
  auto ConjugatorInverse = [Beta](const ComplexVector& Q) {
    // The axis is (cos Beta, sin Beta, 0), so turning by -Beta lays it on the x-axis. With Alpha =
    // Beta = pi / 2, (1, 0, 0) goes to (0, -1, 0), then to (0, 0, -1), which the turn back leaves
    // alone.
    return ComplexRotateByAlphaAboutZFixing(ComplexZeroVector, Q, -Beta);
  };
  auto Conjugator = [Beta](const ComplexVector& Q) {
    return ComplexRotateByAlphaAboutZFixing(ComplexZeroVector, Q, Beta);
  };
  return Conjugator(ComplexRotateByAlphaAboutXFixingOrigin(ConjugatorInverse(Preimage), Alpha));
}

ComplexVector ComplexReflectInNormalFixing(const ComplexVector& FixedPoint, const vector& Direction,
                                           const ComplexVector& Preimage) {
  // The formulas below need a unit normal. A zero Direction stays zero: the surface part then
  // keeps its place and the conjugate part is reflected in the fixed point.
  vector n = Direction;
  Normalize(n);
  const ComplexVector d = ComplexVector3DDifference(Preimage, FixedPoint);
  const vector dr = RealPartOfComplexVector3D(d), di = ImaginaryPartOfComplexVector3D(d);
  // Surface part: d - 2 (n.d) n; conjugate part: -d + 2 (n.d) n.
  const vector sr = LinearCombination(1.0, -2.0 * DotProd(n, dr), dr, n);
  const vector si = LinearCombination(-1.0, 2.0 * DotProd(n, di), di, n);
  return ComplexVector3DSum(FixedPoint, SetPartsOfComplexVector3D(sr, si));
}

// Both parts make the same half-turn, -d + 2 (n.d) n, unlike in ComplexRotateAboutXFixing and its
// y and z counterparts. A zero Direction leaves only -d, the reflection in F.
ComplexVector ComplexRotateAboutNFixing(const ComplexVector& F, const vector& Direction, const ComplexVector& P) {
  vector n = Direction;
  Normalize(n);
  const double dxr = P.X.Re - F.X.Re, dyr = P.Y.Re - F.Y.Re, dzr = P.Z.Re - F.Z.Re;
  const double dxi = P.X.Im - F.X.Im, dyi = P.Y.Im - F.Y.Im, dzi = P.Z.Im - F.Z.Im;
  const double tr = 2.0 * (n.X * dxr + n.Y * dyr + n.Z * dzr);
  const double ti = 2.0 * (n.X * dxi + n.Y * dyi + n.Z * dzi);
  return Parts(F.X.Re - dxr + tr * n.X, F.Y.Re - dyr + tr * n.Y, F.Z.Re - dzr + tr * n.Z,  //
               F.X.Im - dxi + ti * n.X, F.Y.Im - dyi + ti * n.Y, F.Z.Im - dzi + ti * n.Z);
}

ComplexVector ComplexReflectInPoint(const ComplexVector& F, const ComplexVector& P) {
  return Parts(M(F.X.Re, P.X.Re), M(F.Y.Re, P.Y.Re), M(F.Z.Re, P.Z.Re),  //
               M(F.X.Im, P.X.Im), M(F.Y.Im, P.Y.Im), M(F.Z.Im, P.Z.Im));
}

// A real T moves only the surface part, an imaginary T only the conjugate part.
ComplexVector ComplexTranslateBy(const ComplexVector& T, const ComplexVector& P) {
  return ComplexVector{ComplexSum(P.X, T.X), ComplexSum(P.Y, T.Y), ComplexSum(P.Z, T.Z)};
}
