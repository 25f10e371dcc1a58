// Conversions on the shared value types: colour channels, the plane argument
// of a complex number, record constructors and the colour filter.
#include "math/MyTypes.h"

#include <cmath>

double RGBColorComponent2Real(std::uint16_t RGBColorComponent) {
  return RGBColorComponent / 65535.0;
}

// MyRound(v * 65535) of v held to 0 .. 1, a NaN giving 0, with the floor of
// the non-negative product taken by an integer conversion rather than a
// library call: every pixel of a shaded surface passes here.
std::uint16_t RGBValueComponent2Integer(double RGBValueComponent) {
  const double v = RGBValueComponent;
  if (!(v > 0.0)) return 0;
  if (v >= 1.0) return 65535;
  const double x = v * 65535.0;
  std::int32_t i = static_cast<std::int32_t>(x);  // the floor
  const double diff = x - static_cast<double>(i);  // exact
  i += static_cast<std::int32_t>((diff > 0.5) | ((diff == 0.5) & ((i & 1) != 0)));  // ties to even
  return static_cast<std::uint16_t>(i);
}

RGBValue RGBColor2RGBValue(const RGBColor& TheRGBColor) {
  return RGBValue{RGBColorComponent2Real(TheRGBColor.Red), RGBColorComponent2Real(TheRGBColor.Green),
                  RGBColorComponent2Real(TheRGBColor.Blue)};
}

RGBColor RGBValue2RGBColor(const RGBValue& TheRGBValue) {
  return RGBColor{RGBValueComponent2Integer(TheRGBValue.R), RGBValueComponent2Integer(TheRGBValue.G),
                  RGBValueComponent2Integer(TheRGBValue.B)};
}

RGBColor ComplementRGBColor(const RGBColor& GivenCol) {
  return RGBColor{static_cast<std::uint16_t>(65535 - GivenCol.Red),
                  static_cast<std::uint16_t>(65535 - GivenCol.Green),
                  static_cast<std::uint16_t>(65535 - GivenCol.Blue)};
}

double ArcSin(double T) {
  if (std::fabs(T) < 0.9999999) return std::atan(T / std::sqrt(1.0 - T * T));
  return (T <= 0.0) ? -1.5707963267949 : 1.5707963267949;
}

std::int16_t Sgn(double T) {
  if (T > 0.0) return 1;
  if (T == 0.0) return 0;
  return -1;  // negative, or NaN
}

complex Real2Complex(double R) { return complex{R, 0.0}; }

complex Pair2Complex(double X, double Y) { return complex{X, Y}; }

double ModulusSquare(const complex& Z) { return Z.Re * Z.Re + Z.Im * Z.Im; }

double Modulus(const complex& Z) { return std::sqrt(ModulusSquare(Z)); }

double Arg(const complex& Z) {
  if (Z.Re == 0.0 && Z.Im == 0.0) return 0.0;
  double m = Modulus(Z);
  double im = Z.Im;
  if (!(m > 1e-150 && m < 1e150) && std::isfinite(Z.Re) && std::isfinite(Z.Im)) {
    // The squares under- or overflow (|Z| = 0 or infinity would give Arg(1e-170)
    // = pi/2 and Arg(1e200 i) = 0): take the ratio of the scaled number.
    const double s = std::fmax(std::fabs(Z.Re), std::fabs(Z.Im));
    const complex w{Z.Re / s, Z.Im / s};
    m = Modulus(w);
    im = w.Im;
  }
  const double c = ArcSin(im / m);
  // Formed in extended precision with the program's PI, then rounded.
  if (Z.Re < 0.0 && Z.Im > 0.0) return static_cast<double>(PI - static_cast<long double>(c));
  if (Z.Re < 0.0) return static_cast<double>(-PI - static_cast<long double>(c));
  return c;
}

Point2D Complex2Point2D(const complex& Z) { return Point2D{Z.Re, Z.Im}; }

vector RealPartOfComplexVector(const ComplexVector& A) { return vector{A.X.Re, A.Y.Re, A.Z.Re}; }

vector StereographicProjection(const complex& Z) {
  const double m2 = ModulusSquare(Z);
  if (m2 > 1e150) {
    // |Z|^2 would overflow further out: divide through by |Z|, so that huge and
    // infinite points reach the north pole.
    const double r = std::hypot(Z.Re, Z.Im);
    if (std::isinf(r)) return vector{0.0, 0.0, 1.0};
    const double s = 1.0 / r;
    const double d = r + s;
    return vector{2.0 * (Z.Re / r) / d, 2.0 * (Z.Im / r) / d, (1.0 - s * s) / (1.0 + s * s)};
  }
  const double d = m2 + 1.0;
  return vector{2.0 * Z.Re / d, 2.0 * Z.Im / d, (m2 - 1.0) / d};
}

void SetVector(double U, double V, double W, vector& A) { A = vector{U, V, W}; }

vector VectorFromComponents(double U, double V, double W) { return vector{U, V, W}; }

vector Triple2Vector(double A, double B, double C) { return vector{A, B, C}; }

quaternion RealPlusVector2Quaternion(double R, const vector& V) { return quaternion{R, V.X, V.Y, V.Z}; }

vector QuaternionVectorPart(const quaternion& Q) { return vector{Q.X, Q.Y, Q.Z}; }

bool RGBFilter::MatrixOK() {
  for (long i = 1; i <= 3; ++i) {
    double sum = 0.0;
    for (long j = 1; j <= 3; ++j) {
      if (!(TransferMatrix(i, j) >= 0.0)) return false;
      sum += TransferMatrix(i, j);
    }
    if (sum > 1.0) return false;
  }
  return true;
}

void RGBFilter::NormalizeMatrix() {
  for (long i = 1; i <= 3; ++i) {
    double sum = 0.0;
    for (long j = 1; j <= 3; ++j) {
      TransferMatrix(i, j) = std::fabs(TransferMatrix(i, j));
      sum += TransferMatrix(i, j);
    }
    if (sum > 0.0)
      for (long j = 1; j <= 3; ++j) TransferMatrix(i, j) /= sum;
  }
}

RGBColor RGBFilter::ApplyTo(const RGBValue& InputColor) {
  const double in[4] = {0.0, InputColor.R, InputColor.G, InputColor.B};
  double out[4] = {0.0, 0.0, 0.0, 0.0};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) out[i] += TransferMatrix(i, j) * in[j];
  return RGBValue2RGBColor(RGBValue{out[1], out[2], out[3]});
}
