// The Anand-Ward soliton surfaces built from monads.
#include "waves/AnandMonads.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

#include "math/Complex.h"
#include "math/RememberedHeights.h"

namespace anand {

namespace {

// Computes the height of a soliton surface at a point (x, y) and time t from small complex
// matrices. SetupAnand must run first, once the monad data are set, since it turns Gam, A and B
// into the blocks the rest reads. For a point, BigMiddleInverse builds a matrix from X, Y and T
// and leaves its inverse in the shared BigMiddleInv; Anand2Computed multiplies that with BigA and
// BigB and sums squared moduli. Anand2 stands in front and answers repeated points from memory.
int N() { return Nondegen_Size; }
constexpr complex kI{0.0, 1.0};

// Blocks (-P^dagger, 0; 0, Q) of the doubled size.
Matrix4 DiagonalBlocks(const Matrix2& P, const Matrix2& Q) {
  Matrix4 R{};
  const int n = N();
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      // The swapped indices and the negated real part together give minus the conjugate transpose:
      // P(q, p) = 2 + 3i puts -2 + 3i at (p, q).
      R(p, q) = complex{-P(q, p).Re, P(q, p).Im};
      R(p, n + q) = complex{0.0, 0.0};
      R(n + p, q) = complex{0.0, 0.0};
      R(n + p, n + q) = Q(p, q);
    }
  return R;
}

// Entry (p, q) of the flattened map of N x N matrices.
int Flat(int p, int q) { return (p - 1) * N() + q; }

// X solving L(X) = C transposed, with L given by its inverse.
Matrix2 SolveTransposed(const Matrix22& Linv, const Matrix2& C) {
  Matrix2 R{};
  const int n = N();
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      complex s = ZeroC;
      // Reading C(t, r) with exchanged indices is the whole transposition. Flat numbers entries
      // row by row from 1, so with N = 2 the entry (2, 1) is number 3.
      for (int r = 1; r <= n; ++r)
        for (int t = 1; t <= n; ++t) s = ComplexSum(s, ComplexProduct(Linv(Flat(p, q), Flat(r, t)), C(t, r)));
      R(p, q) = s;
    }
  return R;
}

double Sq(complex z) { return z.Re * z.Re + z.Im * z.Im; }

// J = I - BigA_Alpha2Inv BigMiddleInv BigB at the current point.
MatrixN JMatrix() {
  // BigMiddleInv must already belong to the current X, Y and T, since nothing here refreshes it.
  MatrixN J{};
  const int n2 = 2 * N();
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l) {
      complex s = ZeroC;
      for (int p = 1; p <= n2; ++p) {
        complex inner = ZeroC;
        for (int q = 1; q <= n2; ++q) inner = ComplexSum(inner, ComplexProduct(BigMiddleInv(p, q), BigB(q, l)));
        s = ComplexSum(s, ComplexProduct(BigA_Alpha2Inv(k, p), inner));
      }
      J(k, l) = ComplexDifference(k == l ? OneC : ZeroC, s);
    }
  return J;
}

// Multiplying by this matrix on both sides exchanges the halves of rows and columns: blocks (a, b;
// c, d) become (d, c; b, a). CheckUnitarity adds the dagger of that to the matrix itself, and
// zeros mean the symmetry holds.
Matrix4 SwitchMatrix() {
  Matrix4 Sw{};
  const int n = N();
  for (int p = 1; p <= n; ++p) {
    Sw(p, n + p) = OneC;
    Sw(n + p, p) = OneC;
  }
  return Sw;
}

// K + Q^dagger over the doubled block.
Matrix4 PlusDagger(const Matrix4& K, const Matrix4& Q) {
  Matrix4 R{};
  const int n2 = 2 * N();
  for (int p = 1; p <= n2; ++p)
    for (int q = 1; q <= n2; ++q) R(p, q) = ComplexSum(K(p, q), Conjugate(Q(q, p)));
  return R;
}

}  // namespace

void ComputeMiddles() {
  Matrix2 iO{}, iT2{};
  for (int p = 1; p <= N(); ++p)
    for (int q = 1; q <= N(); ++q) {
      iO(p, q) = ComplexProduct(kI, OneTwoGGSquared(p, q));
      iT2(p, q) = ComplexProduct(kI, TwoGGSquared(p, q));
    }
  XMiddle = DiagonalBlocks(Alpha2, Alpha2);
  Matrix2 minusIOdag{}, minusIT2dag{};
  for (int p = 1; p <= N(); ++p)
    for (int q = 1; q <= N(); ++q) {
      minusIOdag(p, q) = ComplexProduct(complex{0.0, -1.0}, Conjugate(OneTwoGGSquared(q, p)));
      minusIT2dag(p, q) = ComplexProduct(complex{0.0, -1.0}, Conjugate(TwoGGSquared(q, p)));
    }
  YMiddle = Matrix4{};
  TMiddle = Matrix4{};
  const int n = N();
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      YMiddle(p, q) = minusIOdag(p, q);
      YMiddle(n + p, n + q) = iO(p, q);
      TMiddle(p, q) = minusIT2dag(p, q);
      TMiddle(n + p, n + q) = iT2(p, q);
    }
}

// Solves two matrix equations as linear systems of N^2 unknowns, with left sides X + X Gam +
// Gam^dagger X for Psi1 and X + X Gam^dagger + Gam X for Psi2. If Gam is the identity, both amount
// to 3 X, so the solution is a third of the right side.
void ComputePsis() {
  const int n = N();
  Matrix22 L1{}, L2{};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q)
      for (int r = 1; r <= n; ++r)
        for (int s = 1; s <= n; ++s) {
          complex a = (p == r && q == s) ? OneC : ZeroC;
          complex b = a;
          // Row (p, q) holds the coefficients of X(r, s). With X as the left factor the row index
          // is kept, hence p == r; with X as the right factor the column index is kept, hence q ==
          // s.
          if (p == r) {
            a = ComplexSum(a, Gam(s, q));
            b = ComplexSum(b, Conjugate(Gam(q, s)));
          }
          if (q == s) {
            a = ComplexSum(a, Conjugate(Gam(r, p)));
            b = ComplexSum(b, Gam(p, r));
          }
          L1(Flat(p, q), Flat(r, s)) = a;
          L2(Flat(p, q), Flat(r, s)) = b;
        }
  const Matrix22 L1inv = Inverse22(L1), L2inv = Inverse22(L2);
  Matrix2 C1{}, C2{};
  const complex half{0.0, -0.5};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      complex s1 = ZeroC, s2 = ZeroC;
      for (int k = 1; k <= Monad_Rank; ++k) {
        s1 = ComplexSum(s1, ComplexProduct(Conjugate(A(k, p)), A(k, q)));
        s2 = ComplexSum(s2, ComplexProduct(B(p, k), Conjugate(B(q, k))));
      }
      // C1 and C2 are each minus their own conjugate transpose, and the operators above keep that
      // symmetry, so Psi1 and Psi2 have it too, up to rounding.
      C1(p, q) = ComplexProduct(half, s1);
      C2(p, q) = ComplexProduct(half, s2);
    }
  Psi1 = SolveTransposed(L1inv, C1);
  Psi2 = SolveTransposed(L2inv, C2);
}

// Has to run again after a change of Gam, A, B or the monad size; Alpha1 is read afresh for each
// computed point. ZeroC, OneC and One2 come first because the later sums and ComputePsis are built
// on them, and ComputeMiddles needs the blocks derived from Gam.
void SetupAnand() {
  T = X = Y = 0.0;
  ZeroC = complex{0.0, 0.0};
  OneC = complex{1.0, 0.0};
  const int n = N();
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      Zero2(p, q) = ZeroC;
      One2(p, q) = p == q ? OneC : ZeroC;
    }
  Alpha2 = MatrixSum2(MatrixSum2(One2, Gam), Gam);
  BigAlpha2 = DiagonalBlocks(Alpha2, Alpha2);
  BigAlpha2Squared = MatrixProd4(BigAlpha2, BigAlpha2);
  GammaSquared = MatrixProd2(Gam, Gam);
  // This is 2 Gam + 2 Gam^2, or (Alpha2^2 - 1) / 2: for a diagonal Gam with entry 3, Alpha2 holds
  // 7 and this holds 24.
  TwoGGSquared = MatrixSum2(MatrixSum2(Gam, GammaSquared), MatrixSum2(Gam, GammaSquared));
  OneTwoGGSquared = MatrixSum2(One2, TwoGGSquared);
  ComputeMiddles();
  ComputePsis();
  Alpha2Inv = Inverse2(Alpha2);
  // The inverse of -P^dagger is minus the dagger of P's inverse, so the same block pattern inverts
  // BigAlpha2 without a doubled inversion.
  BigAlpha2Inv = DiagonalBlocks(Alpha2Inv, Alpha2Inv);
  for (int k = 1; k <= Monad_Rank; ++k)
    for (int p = 1; p <= n; ++p) {
      // Swapping real and imaginary parts gives i times the conjugate: B(p, k) = 2 + 3i becomes 3
      // + 2i.
      BigA(k, p) = complex{B(p, k).Im, B(p, k).Re};
      BigA(k, n + p) = A(k, p);
    }
  for (int k = 1; k <= Monad_Rank; ++k)
    for (int p = 1; p <= 2 * n; ++p) {
      complex s = ZeroC;
      for (int r = 1; r <= 2 * n; ++r) s = ComplexSum(s, ComplexProduct(BigA(k, r), BigAlpha2Inv(r, p)));
      BigA_Alpha2Inv(k, p) = s;
    }
  for (int p = 1; p <= n; ++p)
    for (int k = 1; k <= Monad_Rank; ++k) {
      BigB(p, k) = complex{A(k, p).Im, A(k, p).Re};
      BigB(n + p, k) = B(p, k);
    }
}

void BigMiddleInverse() {
  // delta = Alpha1 + (X Alpha2 + iY One2 + i(T + Y) TwoGGSquared), entry by
  // entry with the operations of the block helpers (each sum adds 1.0 times
  // its second term), without copying whole blocks through them per point.
  const int n = N();
  Matrix2 delta;
  // Where a diagonal Gam has entry 1, Alpha2 is 3 and TwoGGSquared is 4, so X = 2, Y = 1, T = 3
  // gives delta = Alpha1 + 6 + i + 16i.
  const complex x{X, 0.0}, y{0.0, Y}, ty{0.0, T + Y};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      const complex a = ComplexProduct(x, Alpha2(p, q)), b = ComplexProduct(y, One2(p, q));
      complex d{a.Re + 1.0 * b.Re, a.Im + 1.0 * b.Im};
      const complex c = ComplexProduct(ty, TwoGGSquared(p, q));
      d = complex{d.Re + 1.0 * c.Re, d.Im + 1.0 * c.Im};
      delta(p, q) = complex{Alpha1(p, q).Re + 1.0 * d.Re, Alpha1(p, q).Im + 1.0 * d.Im};
    }
  Matrix4 middle{};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      middle(p, q) = complex{-delta(q, p).Re, delta(q, p).Im};
      middle(p, n + q) = Psi1(p, q);
      middle(n + p, q) = Psi2(p, q);
      middle(n + p, n + q) = delta(p, q);
    }
  // A nearly zero pivot makes Inverse4 print its notice and, on a terminal, wait for a line before
  // the result is stored.
  BigMiddleInv = Inverse4(middle);
}

double SmallMonadEquation() {
  const int n = N();
  Matrix2 BA{};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      complex s{0.0, 0.0};
      for (int k = 1; k <= Monad_Rank; ++k) s = ComplexSum(s, ComplexProduct(B(p, k), A(k, q)));
      BA(p, q) = s;
    }
  const Matrix2 D = MatrixDiff2(MatrixProd2(Alpha1, Gam), MatrixProd2(Gam, Alpha1));
  const Matrix2 R = MatrixSum2(MatrixSum2(D, D), BA);
  double r = 0.0;
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) r += std::fabs(R(p, q).Re) + std::fabs(R(p, q).Im);
  return r;
}

// Needs the blocks from SetupAnand. The figures under the unitarity headings vanish, up to
// rounding, where the symmetries hold. X, Y, T and BigMiddleInv are left at the given point.
void CheckUnitarity(double GivenX, double GivenY, double GivenT) {
  T = GivenT;
  X = GivenX;
  Y = GivenY;
  const int n = N();
  std::cout << "a & b unitarity\n";
  for (int k = 1; k <= Monad_Rank; ++k) {
    for (int p = 1; p <= n; ++p)
      std::cout << BigA(k, p).Re - BigB(n + p, k).Im << BigA(k, p).Im - BigB(n + p, k).Re;
    std::cout << '\n';
    for (int p = 1; p <= n; ++p)
      std::cout << BigA(k, n + p).Re - BigB(p, k).Im << BigA(k, n + p).Im - BigB(p, k).Re;
    std::cout << '\n';
  }
  std::cout << "switch\n";
  const Matrix4 Sw = SwitchMatrix();
  OutputMatrix4(Sw);
  Matrix4 K{};
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      K(p, q) = complex{-Alpha1(q, p).Re, Alpha1(q, p).Im};
      K(p, n + q) = Psi1(p, q);
      K(n + p, q) = Psi2(p, q);
      K(n + p, n + q) = Alpha1(p, q);
    }
  Matrix4 Q = MatrixProd4(MatrixProd4(Sw, K), Sw);
  std::cout << "alpha1 unitary\n";
  OutputMatrix4(PlusDagger(K, Q));
  Q = MatrixProd4(MatrixProd4(Sw, BigAlpha2Inv), Sw);
  std::cout << "alpha2inv unitary\n";
  OutputMatrix4(PlusDagger(BigAlpha2Inv, Q));
  for (const Matrix2* psi : {&Psi1, &Psi2}) {
    std::cout << (psi == &Psi1 ? "psi1 unitarity\n" : "psi2 unitarity\n");
    for (int p = 1; p <= n; ++p) {
      for (int q = 1; q <= n; ++q)
        std::cout << (*psi)(p, q).Re + (*psi)(q, p).Re << (*psi)(p, q).Im - (*psi)(q, p).Im << "  ";
      std::cout << '\n';
    }
  }
  BigMiddleInverse();
  Q = MatrixProd4(MatrixProd4(Sw, BigMiddleInv), Sw);
  std::cout << "bigmiddleinv \n";
  OutputMatrix4(BigMiddleInv);
  std::cout << "bigmiddleinv unitary\n";
  OutputMatrix4(PlusDagger(BigMiddleInv, Q));
  std::cout.flush();
}

void TimeDependence(double GivenX, double GivenY, double GivenT) {
  X = GivenX;
  Y = GivenY;
  T = GivenT;
  BigMiddleInverse();
  const MatrixN J1 = JMatrix();
  std::cout << "Jmatrix\n";
  OutputMatrixN(J1);
  // J1 is a copy, so renewing the shared inverse leaves it unchanged. T stays at GivenT + 5
  // afterwards, in step with BigMiddleInv.
  T = T + 5;
  BigMiddleInverse();
  const MatrixN J2 = JMatrix();
  double d = 0.0;
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l) d += std::fabs(J1(k, l).Re - J2(k, l).Re) + std::fabs(J1(k, l).Im - J2(k, l).Im);
  std::cout << "dependence on t = " << d << '\n';
  std::cout.flush();
}

namespace {

// The surface asks for the same heights in drawing after drawing (every
// redraw of the item, a change of view or colouring, the picture opened from
// a file), so a height is remembered with its point and time for as long as
// everything else it is made from stays the same bit for bit: the monad size
// and the blocks that SetupAnand derives and the height reads. A change of
// any of them forgets every remembered height.
template <class M>
bool SameBits(const M& a, const M& b) {
  // Comparing bytes tells 0.0 from -0.0 and lets an unchanged NaN count as equal, which == would
  // not do.
  return std::memcmp(&a, &b, sizeof(M)) == 0;
}

// Copies the globals that BigMiddleInverse and Anand2Computed read besides the point. A new input
// of the height must be added to the fields, to AreCurrent and to TakeCurrent, or stale heights
// would be returned after it changes.
struct HeightInputs {
  int n = 0;
  Matrix2 alpha1{}, alpha2{}, one2{}, twoGG{}, psi1{}, psi2{};
  aMatrix4 bigA{};
  bMatrix4 bigB{};
  Matrix4 bigAlpha2{}, bigAlpha2Inv{};

  bool AreCurrent() const {
    return n == Nondegen_Size && SameBits(alpha1, Alpha1) && SameBits(alpha2, Alpha2) && SameBits(one2, One2) &&
           SameBits(twoGG, TwoGGSquared) && SameBits(psi1, Psi1) && SameBits(psi2, Psi2) && SameBits(bigA, BigA) &&
           SameBits(bigB, BigB) && SameBits(bigAlpha2, BigAlpha2) && SameBits(bigAlpha2Inv, BigAlpha2Inv);
  }
  void TakeCurrent() {
    n = Nondegen_Size;
    alpha1 = Alpha1, alpha2 = Alpha2, one2 = One2, twoGG = TwoGGSquared, psi1 = Psi1, psi2 = Psi2;
    bigA = BigA, bigB = BigB, bigAlpha2 = BigAlpha2, bigAlpha2Inv = BigAlpha2Inv;
  }
};

thread_local RememberedHeights<HeightInputs> tHeights;

}  // namespace

}  // namespace anand

double Anand2(double x, double y, double t) {
  using namespace anand;
  RememberedHeights<HeightInputs>& heights = tHeights;
  heights.UseCurrent();
  double height = 0.0;
  if (heights.Find(x, y, t, height)) {
    // A remembered height still moves the shared point, but BigMiddleInv keeps the inverse of the
    // last computed one, so code that reads it next must call BigMiddleInverse first.
    X = x;
    Y = y;
    T = t;
    return height;
  }
  height = Anand2Computed(x, y, t);
  heights.Store(x, y, t, height);
  return height;
}

double Anand2Computed(double x, double y, double t) {
  using namespace anand;
  X = x;
  Y = y;
  T = t;
  BigMiddleInverse();
  const Matrix4& M = BigMiddleInv;
  const int n2 = 2 * Nondegen_Size;
  bMatrix4 MB{}, R{}, S{};
  aMatrix4 AM{};
  for (int p = 1; p <= n2; ++p)
    for (int k = 1; k <= Monad_Rank; ++k) {
      complex s{0.0, 0.0};
      for (int r = 1; r <= n2; ++r) s = ComplexSum(s, ComplexProduct(M(p, r), BigB(r, k)));
      MB(p, k) = s;
    }
  for (int k = 1; k <= Monad_Rank; ++k)
    for (int p = 1; p <= n2; ++p) {
      complex s{0.0, 0.0};
      for (int r = 1; r <= n2; ++r) s = ComplexSum(s, ComplexProduct(BigA(k, r), M(r, p)));
      AM(k, p) = s;
    }
  for (int p = 1; p <= n2; ++p)
    for (int k = 1; k <= Monad_Rank; ++k) {
      complex r1{0.0, 0.0}, s1{0.0, 0.0};
      for (int r = 1; r <= n2; ++r) {
        r1 = ComplexSum(r1, ComplexProduct(BigAlpha2(p, r), MB(r, k)));
        s1 = ComplexSum(s1, ComplexProduct(BigAlpha2Inv(p, r), MB(r, k)));
      }
      R(p, k) = r1;
      S(p, k) = s1;
    }
  double height = 0.0;
  for (int k = 1; k <= Monad_Rank; ++k)
    for (int l = 1; l <= Monad_Rank; ++l) {
      complex c1{0.0, 0.0}, c2{0.0, 0.0}, c3{0.0, 0.0};
      for (int r = 1; r <= n2; ++r) {
        c1 = ComplexSum(c1, ComplexProduct(AM(k, r), MB(r, l)));
        c2 = ComplexSum(c2, ComplexProduct(AM(k, r), R(r, l)));
        c3 = ComplexSum(c3, ComplexProduct(AM(k, r), S(r, l)));
      }
      // c1 is an entry of BigA M M BigB; c2 has BigAlpha2 between the two M and c3 has
      // BigAlpha2Inv there. With c1 = 1, c2 = 2i, c3 = 0 this adds 1 + 0.5 * 4 = 3.
      height += Sq(c1) + 0.5 * (Sq(c2) + Sq(c3));
    }
  return height;
}
