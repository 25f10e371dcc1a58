// Complex block matrices of the monad surfaces.
#include "waves/BlockMatrices.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "math/Complex.h"

namespace anand {

namespace {

// Does arithmetic on the leading blocks of fixed-capacity complex matrices, with indices from 1.
// The public functions are thin wrappers that choose the block size from the current N and pass it
// to shared templates for products, entrywise sums, inversion and printing. Results start out
// zeroed, so entries outside the block in use are zero in what the arithmetic functions return.
int N() { return Nondegen_Size; }

template <class M>
M Product(const M& A, const M& B, int n) {
  M R{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double re = 0.0, im = 0.0;
      for (int k = 1; k <= n; ++k) {
        const complex a = A(i, k), b = B(k, j);
        re += a.Re * b.Re - a.Im * b.Im;
        im += a.Im * b.Re + a.Re * b.Im;
      }
      R(i, j) = complex{re, im};
    }
  return R;
}

template <class M>
M Entrywise(const M& A, const M& B, int n, double sign) {
  M R{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) R(i, j) = complex{A(i, j).Re + sign * B(i, j).Re, A(i, j).Im + sign * B(i, j).Im};
  return R;
}

// The pivot test of the doubled inverse: a line on standard output, then one
// line read from standard input when it is a terminal.
void ReportNearlySingular() {
  // A failed read clears the end-of-file state, so that a later notice can wait for input again.
  std::fputs("Nearly singular matrix. Type return.\n", stdout);
  std::fflush(stdout);
  if (isatty(STDIN_FILENO) == 0) return;
  char line[256];
  if (std::fgets(line, sizeof line, stdin) == nullptr) clearerr(stdin);
}

// Row operations turn the local copy W into the identity, and the same operations turn R from the
// identity into the inverse.
template <class M>
M GaussJordan(M W, int n, bool report) {
  M R{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) R(i, j) = i == j ? complex{1.0, 0.0} : complex{0.0, 0.0};
  // Sized for the larger of the 2N and N^2 blocks, with one more place because index 0 is not
  // used.
  complex oldW[2 * Monad_Size * Monad_Size + 1], oldR[2 * Monad_Size * Monad_Size + 1];
  for (int c = 1; c <= n; ++c) {
    // A pivot's size is the larger of |Re| and |Im|, not its modulus: 3 - 4i counts as 4 and loses
    // to 5i. On a tie the upper row stays.
    double size = std::fabs(W(c, c).Re);
    if (std::fabs(W(c, c).Im) > size) size = std::fabs(W(c, c).Im);
    int p = c;
    for (int r = c + 1; r <= n; ++r) {
      if (std::fabs(W(r, c).Re) > size) {
        size = std::fabs(W(r, c).Re);
        p = r;
      }
      if (std::fabs(W(r, c).Im) > size) {
        size = std::fabs(W(r, c).Im);
        p = r;
      }
    }
    // NaN fails every comparison, so it needs the finite test. Elimination goes on with the chosen
    // pivot after the notice.
    if (report && (!std::isfinite(size) || size < 0.0001)) ReportNearlySingular();
    if (p == c) {
      const complex piv = W(c, c);
      for (int j = 1; j <= n; ++j) W(c, j) = ComplexQuotient(W(c, j), piv);
      for (int j = 1; j <= n; ++j) R(c, j) = ComplexQuotient(R(c, j), piv);
    } else {
      const complex piv = W(p, c);
      for (int j = 1; j <= n; ++j) {
        oldW[j] = W(c, j);
        oldR[j] = R(c, j);
      }
      for (int j = 1; j <= n; ++j) {
        R(c, j) = ComplexQuotient(R(p, j), piv);
        W(c, j) = ComplexQuotient(W(p, j), piv);
      }
      // Exchanging and eliminating happen in one step: the divided pivot row is already in row c,
      // and row p receives the old row c with its entry in column c removed. The loop below
      // therefore skips row p.
      const complex f = oldW[c];
      for (int j = 1; j <= n; ++j) {
        W(p, j) = ComplexDifference(oldW[j], ComplexProduct(f, W(c, j)));
        R(p, j) = ComplexDifference(oldR[j], ComplexProduct(f, R(c, j)));
      }
    }
    for (int r = 1; r <= n; ++r) {
      if (r == c || r == p) continue;
      const complex f = W(r, c);
      for (int j = 1; j <= n; ++j) R(r, j) = ComplexDifference(R(r, j), ComplexProduct(f, R(c, j)));
      // Row c of W is already zero left of column c, so W starts at c + 1, whereas R can be filled
      // in any column and needs them all.
      for (int j = c + 1; j <= n; ++j) W(r, j) = ComplexDifference(W(r, j), ComplexProduct(f, W(c, j)));
      W(r, c) = complex{0.0, 0.0};
    }
  }
  return R;
}

template <class M>
void Dump(const M& A, int n, const char* after) {
  // The sign of the imaginary part follows the "+i", so 1 - 2i prints as 1+i-2.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) std::cout << A(i, j).Re << "+i" << A(i, j).Im << after;
    std::cout << '\n';
  }
  std::cout.flush();
}

}  // namespace

Matrix2 MatrixProd2(Matrix2 A, Matrix2 B) { return Product(A, B, N()); }
Matrix4 MatrixProd4(Matrix4 A, Matrix4 B) { return Product(A, B, 2 * N()); }
MatrixN MatrixProdN(MatrixN A, MatrixN B) { return Product(A, B, 3); }
Matrix2 MatrixSum2(Matrix2 A, Matrix2 B) { return Entrywise(A, B, N(), 1.0); }
Matrix2 MatrixDiff2(Matrix2 A, Matrix2 B) { return Entrywise(A, B, N(), -1.0); }
Matrix4 MatrixSum4(Matrix4 A, Matrix4 B) { return Entrywise(A, B, 2 * N(), 1.0); }
Matrix4 MatrixDiff4(Matrix4 A, Matrix4 B) { return Entrywise(A, B, 2 * N(), -1.0); }

Matrix2 CMatrixProd2(complex CNum, Matrix2 AMatrix) {
  Matrix2 R{};
  for (int i = 1; i <= N(); ++i)
    for (int j = 1; j <= N(); ++j) R(i, j) = ComplexProduct(CNum, AMatrix(i, j));
  return R;
}

Matrix2 Transpose2(Matrix2 A) {
  Matrix2 R{};
  for (int i = 1; i <= N(); ++i)
    for (int j = 1; j <= N(); ++j) R(i, j) = A(j, i);
  return R;
}

double Norm2(Matrix2 A) {
  double s = 0.0;
  for (int i = 1; i <= N(); ++i)
    for (int j = 1; j <= N(); ++j) s += A(i, j).Re * A(i, j).Re + A(i, j).Im * A(i, j).Im;
  return s;
}

Matrix2 Inverse2(Matrix2 A) { return GaussJordan(A, N(), false); }
Matrix4 Inverse4(Matrix4 A) { return GaussJordan(A, 2 * N(), true); }
Matrix22 Inverse22(Matrix22 A) { return GaussJordan(A, N() * N(), false); }

complex ComplexNum(double X, double Y) { return complex{X, Y}; }
complex ComplexConjugate(complex Z) { return complex{Z.Re, -Z.Im}; }

void OutputMatrix(Matrix2 A) { Dump(A, N(), " "); }
void OutputMatrixN(MatrixN A) { Dump(A, 3, "  "); }
void OutputMatrix22(Matrix22 A) { Dump(A, 2 * N(), "  "); }

void OutputMatrix4(Matrix4 A) {
  const int n = 2 * N();
  for (int i = 1; i <= n; ++i) {
    // Each matrix row takes two text lines, real parts first and then the imaginary parts, shifted
    // right by three blanks.
    for (int j = 1; j <= n; ++j) std::cout << A(i, j).Re << "   ";
    std::cout << '\n';
    for (int j = 1; j <= n; ++j) std::cout << "   " << A(i, j).Im;
    std::cout << '\n';
  }
  std::cout.flush();
}

}  // namespace anand
