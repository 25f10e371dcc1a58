// 2 x 2 real matrices, the polar angle, line intersection and real
// polynomials from their roots.
#include "math/Plane2D.h"

#include <cmath>

#include "math/CoreMessages.h"
#include "math/MyConstants.h"

RealMatrix2D ScalarTimesRealMatrix2D(double X, const RealMatrix2D& A) {
  RealMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = X * A(i, j);
  return C;
}

RealMatrix2D RealMatrix2DDifference(const RealMatrix2D& A, const RealMatrix2D& B) {
  RealMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = A(i, j) - B(i, j);
  return C;
}

// C(i, j) is row i of A times column j of B, so applied to a column vector the product acts with B
// first, then A.
RealMatrix2D RealMatrix2DProd(const RealMatrix2D& A, const RealMatrix2D& B) {
  RealMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = A(i, 1) * B(1, j) + A(i, 2) * B(2, j);
  return C;
}

// Builds the inverse from the swapped diagonal and the negated off-diagonal entries, each divided
// by the determinant. The result is assembled in C and stored last, so A and AInvers may be the
// same matrix.
bool RealMatrix2DInverse(const RealMatrix2D& A, RealMatrix2D& AInvers) {
  const double det = RealMatrix2DDeterminant(A);
  if (det == 0.0) {
    TellUserOncePerCommand(kSingularMatrixMessage);
    AInvers = A;
    return false;
  }
  const double f = 1.0 / det;
  RealMatrix2D C{};
  C(1, 1) = f * A(2, 2);
  C(1, 2) = -f * A(1, 2);
  C(2, 1) = -f * A(2, 1);
  C(2, 2) = f * A(1, 1);
  AInvers = C;
  return true;
}

RealMatrix2D IdentityRealMatrix2D() {
  RealMatrix2D C{};
  C(1, 1) = 1.0;
  C(2, 2) = 1.0;
  return C;
}

double Argument(double X, double Y) {
  if (X == 0.0 && Y == 0.0) {
    TellUserOncePerCommand(kNoArgumentMessage);
    return 0.0;
  }
  long double result;
  // Dividing the smaller coordinate by the larger keeps the quotient in [-1, 1] and the divisor
  // nonzero, as (0, 0) has already returned.
  if (std::fabs(Y) <= std::fabs(X)) {
    result = std::atan(Y / X);
    // Y / X is the same for opposite points, so the left half-plane needs a half turn: (-1, -1)
    // gives atan(1) + PI = 5pi/4.
    if (X <= 0.0) result = result + PI;
  } else if (Y > 0.0) {
    result = PI / 2.0L - std::atan(X / Y);
  } else {
    result = -PI / 2.0L - std::atan(X / Y);
  }
  return static_cast<double>(result);
}

Point2D IntersectTwoLines(const Point2D& P, const Point2D& Q, const Point2D& R, const Point2D& S) {
  const Point2D d1 = Point2DDifference(Q, P);
  const Point2D d2 = Point2DDifference(R, P);
  const Point2D u = Point2DDifference(S, R);
  // Solves P + t d1 = R + s u for t; the cross product with u removes s. For P (0, 0), Q (2, 0), R
  // (1, -1), S (1, 1), t = 2 / 4 = 0.5, which gives (1, 0).
  const double t = (d2.X * u.Y - d2.Y * u.X) / (d1.X * u.Y - d1.Y * u.X);
  return Point2DPlusPoint2D(P, ScalarTimesPoint2D(t, d1));
}

void GetCoefficientsFromRootsR(int16_t D, std::span<const double> Roots, std::span<double> Coefficients) {
  // Six entries at most: the test build stops on a degree outside 0..5, the
  // optimised build leaves Coefficients alone rather than write past them.
  ORLANVIS_CHECK_INDEX(D, 0, 5);
  if (D < 0 || D > 5) return;
  Array1<double, 0, 5> c{};
  if (D == 0) {
    c[0] = Roots[0];
    Coefficients[0] = c[0];
    return;
  }
  Array1<double, 0, 5> previous{};
  // Recursion expands the first D - 1 factors, then the lines below multiply by (x - r). Roots {2,
  // 1, 3} give 2, then -2 + 2x, then 6 - 8x + 2x^2.
  GetCoefficientsFromRootsR(static_cast<int16_t>(D - 1), Roots, std::span<double>(previous.Items, previous.Count));
  const double r = Roots[static_cast<std::size_t>(D)];
  c[0] = -r * previous[0];
  for (long i = 1; i <= D - 1; ++i) c[i] = previous[i - 1] - r * previous[i];
  c[D] = previous[D - 1];
  for (long i = 0; i <= D; ++i) Coefficients[static_cast<std::size_t>(i)] = c[i];
}

double RealPoly::Poly(double X) const {
  return Coeff[0] + X * (Coeff[1] + X * (Coeff[2] + X * (Coeff[3] + X * (Coeff[4] + X * Coeff[5]))));
}

// Horner's scheme, with each coefficient multiplied by the power it had before differentiation.
double RealPoly::Poly1(double X) const {
  return Coeff[1] + X * (2.0 * Coeff[2] + X * (3.0 * Coeff[3] + X * (4.0 * Coeff[4] + X * 5.0 * Coeff[5])));
}

double RealPoly::Poly2(double X) const {
  return 2.0 * Coeff[2] + X * (6.0 * Coeff[3] + X * (12.0 * Coeff[4] + X * 20.0 * Coeff[5]));
}

double RealPoly::Poly3(double X) const { return 6.0 * Coeff[3] + X * (24.0 * Coeff[4] + X * 60.0 * Coeff[5]); }

// Evaluation reads only Coeff, so call this again after changing Roots or Degree. Entries above
// Degree are left as they were.
void RealPoly::GetCoeffFromRoots() {
  GetCoefficientsFromRootsR(Degree, std::span<const double>(Roots.Items, Roots.Count),
                            std::span<double>(Coeff.Items, Coeff.Count));
}
