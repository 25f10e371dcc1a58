// Jacobi elliptic functions and the elliptic integral of the second kind of a
// real argument.
#include "math/Elementary.h"

#include <cmath>
#include <limits>

#include "math/Array1.h"

// Computes sn, cn, dn and the second-kind integral by iterations of arithmetic-geometric mean
// type. SnCnDn finds all three functions at once, and the Jacobi wrappers pass it 1 - M and keep
// one result. EllipticEReal is a special case of El2. No state survives a call.
void SnCnDn(double UU, double EmmC, double& SN, double& CN, double& DN) {
  const double CA = 0.0003;  // accuracy of the arithmetic-geometric mean
  // At M = 1 the functions degenerate to hyperbolic ones; the mean below would only keep halving
  // towards 0.
  if (EmmC == 0.0) {
    SN = Tanh(UU);
    CN = 1.0 / Cosh(UU);
    DN = CN;
    return;
  }
  const bool ParameterAboveOne = EmmC < 0.0;
  double d = 0.0;
  // M > 1 is mapped to 1/M: for M = 4, EmmC = -3 becomes 0.75 and UU is doubled. The end of the
  // function then swaps CN and DN and halves SN.
  if (ParameterAboveOne) {
    d = 1.0 - EmmC;
    EmmC = -EmmC / d;
    d = std::sqrt(d);
    UU = d * UU;
  }
  Array1<double, 1, 13> em{};
  Array1<double, 1, 13> en{};
  double a = 1.0;
  double c = 0.0;
  DN = 1.0;
  int l = 1;
  for (l = 1; l <= 13; ++l) {
    em[l] = a;
    EmmC = std::sqrt(EmmC);
    en[l] = EmmC;
    c = 0.5 * (a + EmmC);
    if (std::fabs(a - EmmC) <= CA * a) break;
    EmmC = a * EmmC;
    a = c;
  }
  if (l > 13) l = 13;  // the mean did not settle in 13 steps: use what there is
  UU = c * UU;
  SN = std::sin(UU);
  CN = std::cos(UU);
  // A zero sine, as for UU = 0, would divide by zero here; CN = 1 and DN = 1 are already right
  // then.
  if (SN != 0.0) {
    a = CN / SN;
    c = a * c;
    // Runs back from the last stored pair of means to the first, carrying DN from level to level.
    for (int ii = l; ii >= 1; --ii) {
      const double b = em[ii];
      a = c * a;
      c = DN * c;
      DN = (en[ii] + a) / (b + a);
      a = c / b;
    }
    a = 1.0 / std::sqrt(c * c + 1.0);
    SN = (SN >= 0.0) ? a : -a;
    CN = c * SN;
  }
  if (ParameterAboveOne) {
    const double t = CN;
    CN = DN;
    DN = t;
    SN = SN / d;
  }
}

double JacobiSNReal(double U, double M) {
  double s, c, d;
  SnCnDn(U, 1.0 - M, s, c, d);
  return s;
}

double JacobiCNReal(double U, double M) {
  double s, c, d;
  SnCnDn(U, 1.0 - M, s, c, d);
  return c;
}

double JacobiDNReal(double U, double M) {
  double s, c, d;
  SnCnDn(U, 1.0 - M, s, c, d);
  return d;
}

double El2(double X, double QQC, double AA, double BB) {
  const double CA = 0.0003;
  const double CB = 1e-9;
  const long double PiX = 3.1415926535897932385L;
  if (X == 0.0) return 0.0;
  if (QQC == 0.0) return std::numeric_limits<double>::quiet_NaN();

  double qc = QQC;
  double a = AA;
  double b = BB;
  double c = X * X;
  double d = 1.0 + c;
  double p = std::sqrt((1.0 + qc * qc * c) / d);
  d = X / d;
  c = d / (2.0 * p);
  const double z = a - b;
  double eye = a;
  a = 0.5 * (b + a);
  double y = std::fabs(1.0 / X);
  double f = 0.0;
  long l = 0;
  double em = 1.0;
  qc = std::fabs(qc);
  double e = 0.0;
  for (;;) {
    b = b + eye * qc;
    e = em * qc;
    double g = e / p;
    d = d + f * g;
    f = c;
    eye = a;
    p = p + g;
    c = 0.5 * (d / p + c);
    g = em;
    em = em + qc;
    a = 0.5 * (b / em + a);
    y = y - e / y;
    // The next pass divides by y, so an exact zero is replaced by a tiny positive value.
    if (y == 0.0) y = std::sqrt(e) * CB;
    if (std::fabs(g - qc) > CA * g) {
      qc = 2.0 * std::sqrt(e);
      l = 2 * l;
      if (y < 0.0) l = l + 1;
    } else {
      break;
    }
  }
  if (y < 0.0) l = l + 1;
  long double ex = (std::atan(static_cast<long double>(em) / y) + PiX * l) * a / em;
  // y came from |1/X|, so ex needs its sign restored; c already carries the sign of X.
  if (X < 0.0) ex = -ex;
  return static_cast<double>(ex + static_cast<long double>(c) * z);
}

double EllipticEReal(double Phi, double M) {
  return El2(std::tan(Phi), std::sqrt(1.0 - M), 1.0, 1.0 - M);
}
