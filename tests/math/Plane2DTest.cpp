// Plane vectors, 2 x 2 real matrices, the polar angle, line intersection,
// real polynomials from their roots, and the core's once-per-command messages.
#include "math/Plane2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MessageRecorder.h"
#include "math/CoreMessages.h"

namespace {

// The cut of the angle runs along the direction (-1, -1), not along the negative x axis. So (-1,
// 0) gives pi, (-1, -1) gives 5pi/4, and (-0.2, -3), lying just beyond the negative y axis, still
// gives a negative angle of about -1.64.
TEST(PlaneArgument, StatedValuesAndRange) {
  struct Case {
    double X, Y, Expected;
  };
  const Case cases[] = {{1, 0, 0},          {0, 1, M_PI / 2},      {-1, 0, M_PI},          {0, -1, -M_PI / 2},
                        {-1, -1, 5 * M_PI / 4}, {1, -1, -M_PI / 4}, {-1, 1, 3 * M_PI / 4}, {2, 1, std::atan(0.5)},
                        {-0.2, -3, -M_PI / 2 - std::atan(0.2 / 3)}};
  for (const Case& c : cases) EXPECT_NEAR(Argument(c.X, c.Y), c.Expected, 1e-13) << c.X << " " << c.Y;
  // Everywhere: a polar angle of (X, Y) in (-3pi/4, 5pi/4].
  for (double t = -3.0; t <= 3.2; t += 0.05) {
    // The angle a is compared with t through cosine and sine because the two may differ by a full
    // turn: t = -3 lies below -3pi/4 = -2.356, so a must come out as -3 + 2pi = 3.283.
    const double a = Argument(std::cos(t), std::sin(t));
    EXPECT_GT(a, -3 * M_PI / 4 - 1e-12);
    EXPECT_LE(a, 5 * M_PI / 4 + 1e-12);
    EXPECT_NEAR(std::cos(a), std::cos(t), 1e-12);
    EXPECT_NEAR(std::sin(a), std::sin(t), 1e-12);
  }
}

TEST(PlaneArgument, OriginHasNoArgumentToldOncePerCommand) {
  MessageRecorder rec;
  EXPECT_EQ(Argument(0, 0), 0.0);
  EXPECT_EQ(Argument(0, 0), 0.0);
  // Two calls at the origin leave one message, since the second is suppressed. ResetCoreMessages
  // lets the text through again without emptying the recorded list, so the count then goes from 1
  // to 2.
  ASSERT_EQ(MessageRecorder::Messages().size(), 1u);
  EXPECT_EQ(MessageRecorder::Messages()[0], "The pair (x,y) = (0,0) has no argument");
  ResetCoreMessages();  // a new command
  Argument(0, 0);
  EXPECT_EQ(MessageRecorder::Messages().size(), 2u);
}

TEST(RealMatrices, InverseAndSingularMatrix) {
  MessageRecorder rec;
  // The determinant is 2*4 - 1*7 = 1, so the inverse {4, -1; -7, 2} has whole entries and the
  // product can be held to 1e-14.
  RealMatrix2D A{{{2, 1}, {7, 4}}};
  RealMatrix2D Ai{};
  ASSERT_TRUE(RealMatrix2DInverse(A, Ai));
  const RealMatrix2D P = RealMatrix2DProd(A, Ai);
  const RealMatrix2D I = IdentityRealMatrix2D();
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) EXPECT_NEAR(P(i, j), I(i, j), 1e-14);
  EXPECT_TRUE(MessageRecorder::Messages().empty());

  RealMatrix2D S{{{1, 2}, {2, 4}}};
  // Filled with nines so that the check below proves the failed call wrote to Si: with determinant
  // 1*4 - 2*2 = 0 the output becomes a copy of the input and the return value is false.
  RealMatrix2D Si{{{9, 9}, {9, 9}}};
  EXPECT_FALSE(RealMatrix2DInverse(S, Si));
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) EXPECT_EQ(Si(i, j), S(i, j));
  ASSERT_EQ(MessageRecorder::Messages().size(), 1u);
  EXPECT_EQ(MessageRecorder::Messages()[0], "Attempt to Invert Singular Matrix");
  // A loop over grid nodes does not pile up message boxes.
  for (int k = 0; k < 100; ++k) RealMatrix2DInverse(S, Si);
  // ResetCoreMessages is not called in between, so all these failures count as one command and add
  // nothing to the first message.
  EXPECT_EQ(MessageRecorder::Messages().size(), 1u);

  EXPECT_EQ(RealMatrix2DDeterminant(A), 1.0);
  // Matrix times column vector: (2*1 + 1*(-1), 7*1 + 4*(-1)) = (1, 3). Using the transpose would
  // give (-5, -3) instead.
  const Point2D v = RealMatrix2DTimesPoint2D(A, Point2D{1, -1});
  EXPECT_EQ(v, (Point2D{1, 3}));
  EXPECT_EQ(RealMatrix2DDifference(A, S)(2, 1), 5.0);
  EXPECT_EQ(ScalarTimesRealMatrix2D(3, A)(1, 2), 3.0);
}

TEST(PlaneVectors, ArithmeticAndLines) {
  const Point2D a{1, 2}, b{-3, 0.5};
  EXPECT_EQ(DotProduct2D(a, b), -2.0);
  // The cross product is the scalar 1*0.5 - 2*(-3) = 6.5; its sign depends on the order of the two
  // arguments.
  EXPECT_EQ(RealVector2DCrossProduct(Point2DToRealVector2D(a), Point2DToRealVector2D(b)), 6.5);
  EXPECT_EQ(RealVector2DToPoint2D(RealVector2DSum(Point2DToRealVector2D(a), Point2DToRealVector2D(b))),
            Point2DPlusPoint2D(a, b));
  EXPECT_EQ(Norm2D(Point2D{3, 4}), 5.0);
  EXPECT_EQ(Norm2DSquared(Point2D{3, 4}), 25.0);
  // The parameter weights the first point, so 0.25 means a quarter of a and three quarters of b,
  // which is (-2, 0.875).
  EXPECT_EQ(ConvexCombination2D(0.25, a, b), LinearCombination2D(0.25, 0.75, a, b));
  EXPECT_EQ(Linear4FoldCombination2D(1, 1, 1, 1, a, a, b, b), ScalarTimesPoint2D(2, Point2DPlusPoint2D(a, b)));
  EXPECT_EQ(LinearTripleCombination2D(1, -1, 0, a, a, b), (Point2D{0, 0}));
  Point2D n{3, 4};
  NormalizePoint2D(n);
  EXPECT_EQ(n, (Point2D{0.6, 0.8}));
  Point2D z{0, 0};
  NormalizePoint2D(z);
  // Normalizing the zero vector gives NaN and raises no message or flag here, so callers have to
  // rule out zero length themselves.
  EXPECT_TRUE(std::isnan(z.X));

  EXPECT_EQ(IntersectTwoLines(Point2D{0, 0}, Point2D{1, 1}, Point2D{0, 1}, Point2D{1, 0}), (Point2D{0.5, 0.5}));
  // Each pair of points defines an unbounded line: y = x/2 meets the vertical x = 5 at 2.5, well
  // outside the first pair's segment. The vertical line also rules out any method based on slopes.
  const Point2D q = IntersectTwoLines(Point2D{0, 0}, Point2D{2, 1}, Point2D{5, 0}, Point2D{5, 7});
  EXPECT_NEAR(q.X, 5.0, 1e-14);
  EXPECT_NEAR(q.Y, 2.5, 1e-14);
  const Point2D par = IntersectTwoLines(Point2D{0, 0}, Point2D{1, 1}, Point2D{0, 1}, Point2D{1, 2});
  // Both lines have slope 1 and never meet. The result is then not finite, which is how a caller
  // can tell the parallel case.
  EXPECT_FALSE(std::isfinite(par.X));
}

TEST(RealPolynomials, CoefficientsFromRoots) {
  // Entry 0 of roots is the leading coefficient and the roots start at index 1, so this is 1*(x -
  // 1)(x - 2) = x^2 - 3x + 2. The coefficients come out in ascending order: 2, -3, 1. Changing
  // entry 0 to 3 below scales all of them by 3.
  double roots[] = {1, 1, 2};
  double c[3] = {};
  GetCoefficientsFromRootsR(2, roots, c);
  EXPECT_EQ(c[0], 2.0);
  EXPECT_EQ(c[1], -3.0);
  EXPECT_EQ(c[2], 1.0);
  roots[0] = 3;
  GetCoefficientsFromRootsR(2, roots, c);
  EXPECT_EQ(c[0], 6.0);
  EXPECT_EQ(c[1], -9.0);
  EXPECT_EQ(c[2], 3.0);
}

TEST(RealPolynomials, EvaluationAndDerivativesOfADegreeFivePolynomial) {
  RealPoly p;
  p.Degree = 5;
  const double r[6] = {0.5, -2, -0.5, 0.25, 1, 3};
  for (long i = 0; i <= 5; ++i) p.Roots[i] = r[i];
  p.GetCoeffFromRoots();
  EXPECT_EQ(p.Coeff[5], 0.5);
  for (long i = 1; i <= 5; ++i) EXPECT_NEAR(p.Poly(p.Roots[i]), 0.0, 1e-12);
  // Against the product form and its derivatives written out by the product rule.
  for (double x : {-1.7, 0.1, 2.2}) {
    double f = r[0], f1 = 0, f2 = 0, f3 = 0;
    for (int k = 1; k <= 5; ++k) {
      const double d = x - r[k];
      // Multiplying by d = x - r[k], whose derivative is 1, turns the third derivative into f3*d +
      // 3*f2, and likewise for the lower ones. The updates must run from the highest order down,
      // because each needs the lower value from before this factor. For x = 0.1 the first factor
      // is d = 2.1, giving f1 = 0.5 and then f = 1.05.
      f3 = f3 * d + 3 * f2;
      f2 = f2 * d + 2 * f1;
      f1 = f1 * d + f;
      f = f * d;
    }
    EXPECT_NEAR(p.Poly(x), f, 1e-11);
    EXPECT_NEAR(p.Poly1(x), f1, 1e-11);
    EXPECT_NEAR(p.Poly2(x), f2, 1e-10);
    EXPECT_NEAR(p.Poly3(x), f3, 1e-10);
  }
  // A lower degree leaves the higher coefficients as they were (zero).
  RealPoly q;
  q.Degree = 1;
  q.Roots[0] = 2;
  q.Roots[1] = 3;
  q.GetCoeffFromRoots();
  // The polynomial is 2(x - 3), so at 4 its value and its slope are both 2.
  EXPECT_EQ(q.Poly(4.0), 2.0);
  EXPECT_EQ(q.Poly1(4.0), 2.0);
  EXPECT_EQ(q.Poly2(4.0), 0.0);
}

#ifdef ORLANVIS_CHECKED
TEST(RealPolynomialsDeath, DegreeAboveFiveStopsInTheCheckedBuild) {
  double roots[7] = {1, 1, 1, 1, 1, 1, 1};
  // Both arrays have room for degree 6, so the stop comes from the 0..5 index limit and not from
  // the size of the caller's arrays.
  double c[7] = {};
  EXPECT_DEATH(GetCoefficientsFromRootsR(6, roots, c), "array index 6 outside 0..5");
}
#endif

}  // namespace
