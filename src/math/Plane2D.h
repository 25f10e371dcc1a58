// Algebra of the plane: `Point2D` and its twin `RealVector2D`, the 2 x 2 real
// matrix `RealMatrix2D`, the polar angle of a pair, the intersection of two
// lines, and real polynomials of degree at most five given by their roots.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "math/Array1.h"
#include "math/MyTypes.h"

// The same numbers as a Point2D (X, Y), a separate type for the matrix code.
struct RealVector2D {
  double x1 = 0.0;
  double x2 = 0.0;
  friend bool operator==(const RealVector2D&, const RealVector2D&) = default;
};

// [1..2, 1..2], row index first; acts on a column vector.
using RealMatrix2D = Grid<double, 2, 2>;

inline Point2D NumberPairToPoint2D(double XX, double YY) { return Point2D{XX, YY}; }
inline RealVector2D Point2DToRealVector2D(const Point2D& A) { return RealVector2D{A.X, A.Y}; }
inline Point2D RealVector2DToPoint2D(const RealVector2D& A) { return Point2D{A.x1, A.x2}; }

inline double DotProduct2D(const Point2D& A, const Point2D& B) { return A.X * B.X + A.Y * B.Y; }
inline double RealVector2DCrossProduct(const RealVector2D& A, const RealVector2D& B) {
  return A.x1 * B.x2 - A.x2 * B.x1;
}
inline Point2D ScalarTimesPoint2D(double X, const Point2D& A) { return Point2D{X * A.X, X * A.Y}; }
inline RealVector2D ScalarTimesRealVector2D(double X, const RealVector2D& A) { return RealVector2D{X * A.x1, X * A.x2}; }
inline Point2D Point2DPlusPoint2D(const Point2D& A, const Point2D& B) { return Point2D{A.X + B.X, A.Y + B.Y}; }
inline RealVector2D RealVector2DSum(const RealVector2D& A, const RealVector2D& B) {
  return RealVector2D{A.x1 + B.x1, A.x2 + B.x2};
}
inline Point2D Point2DDifference(const Point2D& A, const Point2D& B) { return Point2D{A.X - B.X, A.Y - B.Y}; }
inline RealVector2D RealVector2DDifference(const RealVector2D& A, const RealVector2D& B) {
  return RealVector2D{A.x1 - B.x1, A.x2 - B.x2};
}
inline double Norm2DSquared(const Point2D& A) { return A.X * A.X + A.Y * A.Y; }
inline double Norm2D(const Point2D& A) { return std::sqrt(A.X * A.X + A.Y * A.Y); }
inline double RealVector2DNorm(const RealVector2D& A) { return std::sqrt(A.x1 * A.x1 + A.x2 * A.x2); }

// A := A/|A| without a test for zero: the zero vector becomes NaN.
inline void NormalizePoint2D(Point2D& A) {
  const double n = Norm2D(A);
  A.X = A.X / n;
  A.Y = A.Y / n;
}
inline void NormalizeRealVector2D(RealVector2D& A) {
  const double n = RealVector2DNorm(A);
  A.x1 = A.x1 / n;
  A.x2 = A.x2 / n;
}

inline Point2D LinearCombination2D(double H0, double H1, const Point2D& A, const Point2D& B) {
  return Point2D{H0 * A.X + H1 * B.X, H0 * A.Y + H1 * B.Y};
}
inline Point2D ConvexCombination2D(double R, const Point2D& V1, const Point2D& V2) {
  const double S = 1.0 - R;
  return Point2D{R * V1.X + S * V2.X, R * V1.Y + S * V2.Y};
}
inline Point2D LinearTripleCombination2D(double R, double S, double T, const Point2D& V1, const Point2D& V2,
                                         const Point2D& V3) {
  return Point2D{R * V1.X + S * V2.X + T * V3.X, R * V1.Y + S * V2.Y + T * V3.Y};
}
inline Point2D Linear4FoldCombination2D(double R, double S, double T3, double T4, const Point2D& V1,
                                        const Point2D& V2, const Point2D& V3, const Point2D& V4) {
  return Point2D{R * V1.X + S * V2.X + T3 * V3.X + T4 * V4.X, R * V1.Y + S * V2.Y + T3 * V3.Y + T4 * V4.Y};
}

inline Point2D RealMatrix2DTimesPoint2D(const RealMatrix2D& A, const Point2D& V) {
  return Point2D{A(1, 1) * V.X + A(1, 2) * V.Y, A(2, 1) * V.X + A(2, 2) * V.Y};
}
RealMatrix2D ScalarTimesRealMatrix2D(double X, const RealMatrix2D& A);
RealMatrix2D RealMatrix2DDifference(const RealMatrix2D& A, const RealMatrix2D& B);
RealMatrix2D RealMatrix2DProd(const RealMatrix2D& A, const RealMatrix2D& B);
inline double RealMatrix2DDeterminant(const RealMatrix2D& A) { return A(1, 1) * A(2, 2) - A(1, 2) * A(2, 1); }
// AInvers := A^-1 and true; for a determinant of exactly 0 the user is told
// "Attempt to Invert Singular Matrix", AInvers := A and the result is false.
bool RealMatrix2DInverse(const RealMatrix2D& A, RealMatrix2D& AInvers);
RealMatrix2D IdentityRealMatrix2D();

// The polar angle of (X, Y) in (-3pi/4, 5pi/4]: (-1, -1) gives 5pi/4. (0, 0)
// tells the user "The pair (x,y) = (0,0) has no argument" and gives 0.
double Argument(double X, double Y);

// The intersection of the line through P and Q with the line through R and S
// (parallel lines give infinities or NaN).
Point2D IntersectTwoLines(const Point2D& P, const Point2D& Q, const Point2D& R, const Point2D& S);

// Coefficients[0..D] of Roots[0] (x - Roots[1]) ... (x - Roots[D]), D <= 5;
// Coefficients[i] is the coefficient of x^i.
void GetCoefficientsFromRootsR(int16_t D, std::span<const double> Roots, std::span<double> Coefficients);

// A real polynomial of degree at most five: Roots[0] is the leading factor and
// Roots[1..Degree] the roots; Coeff[i] is the coefficient of x^i. Evaluation
// always uses all six coefficients, so those above the degree must be 0.
class RealPoly {
 public:
  virtual ~RealPoly() = default;

  int16_t Degree = 0;
  Array1<double, 0, 5> Roots{};
  Array1<double, 0, 5> Coeff{};

  virtual double Poly(double X) const;
  virtual double Poly1(double X) const;  // first derivative
  virtual double Poly2(double X) const;  // second derivative
  virtual double Poly3(double X) const;  // third derivative
  virtual void GetCoeffFromRoots();
};
