// Complex matrices of fixed capacity for the monad surfaces: products, sums,
// a complex multiple, transpose, squared norm, Gauss-Jordan inverses and text
// dumps. Every operation works on the leading block whose size follows the
// current monad size N (anand::Nondegen_Size): N x N, 2N x 2N, N^2 x N^2.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyConstants.h"
#include "math/MyTypes.h"

namespace anand {

using Matrix2 = Grid<complex, Monad_Size, Monad_Size>;
using aMatrix2 = Grid<complex, Monad_Rank, Monad_Size>;
using bMatrix2 = Grid<complex, Monad_Size, Monad_Rank>;
using Matrix4 = Grid<complex, 2 * Monad_Size, 2 * Monad_Size>;
using aMatrix4 = Grid<complex, Monad_Rank, 2 * Monad_Size>;
using bMatrix4 = Grid<complex, 2 * Monad_Size, Monad_Rank>;
using Matrix22 = Grid<complex, Monad_Size * Monad_Size, Monad_Size * Monad_Size>;
using MatrixN = Grid<complex, 3, 3>;

// N, the size of the monad data: 2, 3 or 4.
inline std::int16_t Nondegen_Size = 2;

Matrix2 MatrixProd2(Matrix2 A, Matrix2 B);
Matrix4 MatrixProd4(Matrix4 A, Matrix4 B);
MatrixN MatrixProdN(MatrixN A, MatrixN B);
Matrix2 MatrixSum2(Matrix2 A, Matrix2 B);
Matrix2 MatrixDiff2(Matrix2 A, Matrix2 B);
Matrix4 MatrixSum4(Matrix4 A, Matrix4 B);
Matrix4 MatrixDiff4(Matrix4 A, Matrix4 B);
// Every entry multiplied by CNum.
Matrix2 CMatrixProd2(complex CNum, Matrix2 AMatrix);
// Without conjugation.
Matrix2 Transpose2(Matrix2 A);
// The sum of Re^2 + Im^2 over the block (no square root).
double Norm2(Matrix2 A);
Matrix2 Inverse2(Matrix2 A);
// Also writes "Nearly singular matrix. Type return." for each pivot below
// 0.0001 (or not finite) and waits for a line on a terminal's standard input.
Matrix4 Inverse4(Matrix4 A);
Matrix22 Inverse22(Matrix22 A);
complex ComplexNum(double X, double Y);
complex ComplexConjugate(complex Z);

void OutputMatrix(Matrix2 A);
void OutputMatrix4(Matrix4 A);
void OutputMatrixN(MatrixN A);
void OutputMatrix22(Matrix22 A);

}  // namespace anand
