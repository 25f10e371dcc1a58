// Weierstrass data and the quadrature along a segment: the Gauss-Lobatto rule
// with a recording integrand, the Weierstrass point of a segment, Enneper's
// surface against its closed form, the sheet value continued along paths, and
// the Gauss maps agreeing with the integrands.
#include "minimalsurfaces/WeierstrassDatum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"

namespace {

using StdC = std::complex<double>;
StdC S(complex z) { return StdC(z.Re, z.Im); }
complex C(StdC z) { return complex{z.real(), z.imag()}; }

double Dist(complex a, complex b) { return std::abs(S(a) - S(b)); }

// Keeps the globals the data read and puts them back afterwards.
class WeierstrassData : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {AA, BB, CC, DD, EE, FF, EEC, RR1, RR2, RR3, SurfaceSizer};
    savedQ_ = {QQ1, QQ2, QQ3, QQ4};
    savedSurface_ = TheSurface;
  }
  void TearDown() override {
    AA = saved_[0], BB = saved_[1], CC = saved_[2], DD = saved_[3], EE = saved_[4], FF = saved_[5];
    EEC = saved_[6], RR1 = saved_[7], RR2 = saved_[8], RR3 = saved_[9], SurfaceSizer = saved_[10];
    QQ1 = savedQ_[0], QQ2 = savedQ_[1], QQ3 = savedQ_[2], QQ4 = savedQ_[3];
    TheSurface = savedSurface_;
  }
  std::vector<double> saved_;
  std::vector<complex> savedQ_;
  std::int16_t savedSurface_ = 0;
};

// An integrand given by a function of z, recording every call.
class RecordingDatum : public WeierstrassDatum {
 public:
  struct Call {
    complex from, to;
  };
  std::vector<Call> calls;
  std::function<ComplexVector(complex)> f;
  ComplexVector ThreeDIntegrand(complex& SheetValue, complex Z_Initial, complex Z_Final) override {
    calls.push_back({Z_Initial, Z_Final});
    SheetValue = SheetValue + 1.0;  // counts the continuation steps
    return f(Z_Final);
  }
};

TEST(WeierstrassQuadrature, ExactForPolynomialsUpToDegreeSeven) {
  RecordingDatum d;
  const complex a{0.3, -0.2}, b{-1.1, 0.9};
  for (int degree = 0; degree <= 7; ++degree) {
    // X: z^degree, Y: i z^degree + 2, Z: (z - 1)^degree
    d.f = [degree](complex z) {
      const StdC p = std::pow(S(z), degree), q = std::pow(S(z) - 1.0, degree);
      return ComplexVector{C(p), C(StdC(0, 1) * p + 2.0), C(q)};
    };
    for (std::int16_t n : {1, 2, 3}) {
      complex sheet{0, 0}, gdh, ginv, dh;
      d.OptimizedWeierstrassIntegral(sheet, a, b, n, gdh, ginv, dh);
      const double e = degree + 1;
      const StdC P = (std::pow(S(b), e) - std::pow(S(a), e)) / e;
      const StdC Q = (std::pow(S(b) - 1.0, e) - std::pow(S(a) - 1.0, e)) / e;
      EXPECT_LT(std::abs(S(gdh) - P), 1e-12 * std::max(1.0, std::abs(P))) << degree << " " << n;
      EXPECT_LT(std::abs(S(ginv) - (StdC(0, 1) * P + 2.0 * (S(b) - S(a)))), 1e-12 * std::max(1.0, std::abs(P)))
          << degree << " " << n;
      EXPECT_LT(std::abs(S(dh) - Q), 1e-12 * std::max(1.0, std::abs(Q))) << degree << " " << n;
    }
  }
  // Degree 8 is no longer exact for one panel: the rule is the 5-point one.
  d.f = [](complex z) { return ComplexVector{C(std::pow(S(z), 8)), {}, {}}; };
  complex sheet{}, gdh, ginv, dh;
  d.OptimizedWeierstrassIntegral(sheet, complex{0, 0}, complex{1, 0}, 1, gdh, ginv, dh);
  EXPECT_GT(std::abs(gdh.Re - 1.0 / 9.0), 1e-6);
}

TEST(WeierstrassQuadrature, CallsTheIntegrandOnceAtEveryNodeInPathOrder) {
  RecordingDatum d;
  d.f = [](complex) { return ComplexVector{{1, 0}, {1, 0}, {1, 0}}; };
  const complex a{1, 1}, b{3, -1};
  for (std::int16_t n : {1, 3, 12}) {
    d.calls.clear();
    complex sheet{0, 0}, x, y, z;
    d.OptimizedWeierstrassIntegral(sheet, a, b, n, x, y, z);
    ASSERT_EQ(d.calls.size(), static_cast<std::size_t>(4 * n + 1)) << n;
    EXPECT_EQ(sheet.Re, 4 * n + 1) << n;  // the sheet value went through every call
    EXPECT_EQ(d.calls.front().from, a);
    EXPECT_EQ(d.calls.front().to, a);
    EXPECT_LT(Dist(d.calls.back().to, b), 1e-14) << n;
    double lastT = 0.0;
    for (std::size_t c = 1; c < d.calls.size(); ++c) {
      EXPECT_EQ(d.calls[c].from, d.calls[c - 1].to) << n << " " << c;
      // Strictly forward along the segment: no node is evaluated twice.
      const double t = std::real((S(d.calls[c].to) - S(a)) / (S(b) - S(a)));
      EXPECT_GT(t, lastT + 1e-6) << n << " " << c;
      lastT = t;
    }
    // A constant integrand integrates to the segment itself.
    EXPECT_LT(Dist(x, b - a), 1e-13) << n;
  }
}

TEST(WeierstrassQuadrature, SegmentGivesTheWeierstrassPoint) {
  RecordingDatum d;
  const complex A{0.5, 2}, B{-1, 0.25}, Cz{3, -4};
  // Constants on the segment 0 -> 1 integrate to themselves.
  d.f = [&](complex) { return ComplexVector{A, B, Cz}; };
  const ComplexVector start{{1, 1}, {2, 2}, {3, 3}};
  const ComplexVector expected{start.X + (B - A) / 2.0, start.Y + I_Times(A + B) / 2.0, start.Z + Cz};
  complex sheet{};
  ComplexVector out{};
  d.IntegrateAlongSegment(sheet, complex{0, 0}, complex{1, 0}, start, 3, out);
  // The same variable in and out.
  ComplexVector inout = start;
  complex sheet2{};
  d.IntegrateAlongSegment(sheet2, complex{0, 0}, complex{1, 0}, inout, 3, inout);
  for (const ComplexVector& v : {out, inout}) {
    EXPECT_LT(Dist(v.X, expected.X), 1e-14);
    EXPECT_LT(Dist(v.Y, expected.Y), 1e-14);
    EXPECT_LT(Dist(v.Z, expected.Z), 1e-14);
  }
}

// Enneper's surface: g = z, dh = z dz, as the planar k-fold Enneper data with
// aa = 0, K = L = 1 and S = 1.
TEST_F(WeierstrassData, EnneperNodesMatchTheClosedForm) {
  WeierstrassDatum d;
  TheSurface = Planar_Enneper;
  AA = 0.0;
  SurfaceSizer = 1.0;
  d.K = 1;
  d.L = 1;
  d.ItsGenus = 0;
  auto closed = [](double u, double v) {
    return vector{(u - u * u * u / 3 + u * v * v) / 2, -(v - v * v * v / 3 + v * u * u) / 2, (u * u - v * v) / 2};
  };
  for (double u : {-1.5, -0.5, 0.0, 0.75, 1.25}) {
    for (double v : {-1.0, 0.0, 0.4, 1.5}) {
      // Along the grid lines: 0 -> i v, then -> u + i v.
      ComplexVector p{};
      complex sheet{1, 0};
      d.IntegrateAlongSegment(sheet, complex{0, 0}, complex{0, v}, p, 12, p);
      d.IntegrateAlongSegment(sheet, complex{0, v}, complex{u, v}, p, 3, p);
      const vector e = closed(u, v);
      EXPECT_NEAR(p.X.Re, e.X, 1e-13) << u << " " << v;
      EXPECT_NEAR(p.Y.Re, e.Y, 1e-13) << u << " " << v;
      EXPECT_NEAR(p.Z.Re, e.Z, 1e-13) << u << " " << v;
      // The symmetry of the surface: z -> conj z mirrors y, keeps x and z.
      ComplexVector m{};
      sheet = complex{1, 0};
      d.IntegrateAlongSegment(sheet, complex{0, 0}, complex{0, -v}, m, 12, m);
      d.IntegrateAlongSegment(sheet, complex{0, -v}, complex{u, -v}, m, 3, m);
      EXPECT_NEAR(m.X.Re, p.X.Re, 1e-13);
      EXPECT_NEAR(m.Y.Re, -p.Y.Re, 1e-13);
      EXPECT_NEAR(m.Z.Re, p.Z.Re, 1e-13);
    }
  }
  EXPECT_LT(Dist(d.GaussMap(complex{0.3, 0.7}), complex{0.3, 0.7}), 1e-15);
}

// Costa's surface: the square root of (1/z - z)/2 is continued along the path.
TEST_F(WeierstrassData, SheetValueIsContinuedAlongThePath) {
  WeierstrassDatum d;
  TheSurface = Costa;
  d.ItsGenus = 1;
  QQ1 = complex{1.3, 0.0};
  SurfaceSizer = 1.0;
  const complex z0{1.5, 0.3};
  complex w = TheSquareRootNearer(complex{1, 0}, d.EquationPoly(z0));
  // Once around the branch point 1 on a circle of radius 0.5: the other sheet.
  const int steps = 64;
  complex prev = z0;
  const complex start = w;
  for (int s = 1; s <= steps; ++s) {
    const double t = 2 * PI * s / steps;
    const complex z = 1.0 + complex{0.5 * std::cos(t), 0.5 * std::sin(t)};
    (void)d.ThreeDIntegrand(w, prev, z);
    prev = z;
  }
  (void)d.ThreeDIntegrand(w, prev, z0);
  EXPECT_LT(Dist(w, -start), 1e-12);
  // Twice around: back on the first sheet.
  for (int s = 1; s <= steps; ++s) {
    const double t = 2 * PI * s / steps;
    const complex z = 1.0 + complex{0.5 * std::cos(t), 0.5 * std::sin(t)};
    (void)d.ThreeDIntegrand(w, prev, z);
    prev = z;
  }
  (void)d.ThreeDIntegrand(w, prev, z0);
  EXPECT_LT(Dist(w, start), 1e-12);

  // A second call at the same point with the sheet value the first one left
  // gives the same vector and keeps the sheet.
  complex sheet = start;
  const complex z1{1.2, 0.6};
  const ComplexVector first = d.ThreeDIntegrand(sheet, z0, z1);
  const complex left = sheet;
  const ComplexVector second = d.ThreeDIntegrand(sheet, z1, z1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(sheet, left);
}

// For every surface with a Gauss map on its Riemann surface, the integrand's
// g dh / dh and dh / (dh/g) are that Gauss map at the continued sheet value.
TEST_F(WeierstrassData, IntegrandAgreesWithTheGaussMap) {
  AA = 1.7, BB = 0.6, CC = 0.4, DD = 2.5, EE = 2.0, FF = 3.0, EEC = 2.0;
  RR1 = 0.3, RR2 = 0.2, RR3 = 0.8, SurfaceSizer = 1.5;
  QQ1 = complex{0.7, 0.1}, QQ2 = complex{0.4, -0.3}, QQ3 = complex{1.1, 0.2}, QQ4 = complex{-0.2, 0.5};
  RDihed = 0.9;
  struct Case {
    int id;
    std::int16_t genus;
  };
  const Case cases[] = {{TwistedScherk, 0},  {DoublyPeriodicJD, 1}, {Riemann, 1},       {ChenGackstatter, 1},
                        {Costa, 1},          {Costa_Hoffman_Meeks, 1}, {CatenoidFence, 1}, {NoSchoenHandle, 1},
                        {Scherk_Handle, 1},  {CatenoidField, 1},    {Schwarz_H_Family, 3}, {Lidinoid, 3},
                        {Neovius, 3},        {SchoenSSFamily, 3},   {SchoenHT, 3},      {SchoenTW, 3},
                        {FujimoriWeber, 3}};
  const complex z0{0.55, 0.35}, z1{0.6, 0.3};
  for (const Case& c : cases) {
    WeierstrassDatum d;
    TheSurface = static_cast<std::int16_t>(c.id);
    d.ItsGenus = c.genus;
    d.ItsEqNr = 0;
    complex w{1, 0};
    (void)d.ThreeDIntegrand(w, z0, z0);
    const ComplexVector v = d.ThreeDIntegrand(w, z0, z1);
    const complex g = d.GaussRiemannMap(z1, w);
    ASSERT_TRUE(std::isfinite(g.Re) && std::isfinite(g.Im)) << c.id;
    EXPECT_LT(Dist(v.X / v.Z, g), 1e-10 * std::max(1.0, AbsComplex(g))) << c.id;
    EXPECT_LT(Dist(v.Z / v.Y, g), 1e-10 * std::max(1.0, AbsComplex(g))) << c.id;
  }
  // Genus-0 surfaces without a sheet: the same with GaussMap.
  for (int id : {NoLopezRoss2, Enneper_Weier, Cat_Enneper, Planar_Enneper, DoubleEnneper, SaddleTower,
                 Symmetric4noid, Skew4noid, Planar2Cat2}) {
    WeierstrassDatum d;
    TheSurface = static_cast<std::int16_t>(id);
    d.K = 1, d.L = 2;
    complex w{1, 0};
    const ComplexVector v = d.ThreeDIntegrand(w, z1, z1);
    const complex g = d.GaussMap(z1);
    EXPECT_LT(Dist(v.X / v.Z, g), 1e-10 * std::max(1.0, AbsComplex(g))) << id;
    EXPECT_LT(Dist(v.Z / v.Y, g), 1e-10 * std::max(1.0, AbsComplex(g))) << id;
    EXPECT_EQ(w, (complex{1, 0})) << id;  // no continuation
  }
}

// dh, g dh and dh/g at a point: Enneper's surface in closed form, and on a
// Riemann surface the sheet nearest ItsSheetValue, which stays as it was.
TEST_F(WeierstrassData, HeightDifferentialsAtAPoint) {
  WeierstrassDatum d;
  TheSurface = Planar_Enneper;
  AA = 0.0;
  SurfaceSizer = 1.0;
  d.K = 1, d.L = 1, d.ItsGenus = 0;
  for (complex z : {complex{0.3, 0.7}, complex{-1.2, 0.4}}) {
    EXPECT_LT(Dist(d.DHeight(z), z), 1e-15);          // dh = z dz
    EXPECT_LT(Dist(d.GDH(z), z * z), 1e-15);          // g = z
    EXPECT_LT(Dist(d.GInvDH(z), complex{1, 0}), 1e-15);
  }

  TheSurface = Costa;
  d.ItsGenus = 1;
  QQ1 = complex{1.3, 0.0};
  const complex z{0.55, 0.35};
  const complex w = TheSquareRootNearer(complex{1, 0}, d.EquationPoly(z));
  for (complex near : {w, -w}) {
    d.ItsSheetValue = near + complex{0.05, -0.02};
    const complex before = d.ItsSheetValue;
    const complex g = d.GaussRiemannMap(z, near);
    EXPECT_LT(Dist(d.GDH(z) / d.DHeight(z), g), 1e-12);
    EXPECT_LT(Dist(d.DHeight(z) / d.GInvDH(z), g), 1e-12);
    EXPECT_EQ(d.ItsSheetValue, before);
  }
  // The two sheets give opposite Gauss maps.
  d.ItsSheetValue = w;
  const complex g1 = d.GDH(z) / d.DHeight(z);
  d.ItsSheetValue = -w;
  EXPECT_LT(Dist(d.GDH(z) / d.DHeight(z), -1.0 * g1), 1e-12);
}

// The algebraic equation 10 of the Schwarz surfaces: the Newton quotient
// finds its roots, the derivative quotient is the slope of a root, and the
// continuation stays on the curve; without an equation nothing moves.
TEST_F(WeierstrassData, AlgebraicEquationQuotientsAndContinuation) {
  const double savedAngles[] = {Cos2Alpha, Sin2Alpha, Cos2Beta, Sin2Beta};
  QQ1 = complex{0.6, 0.2};
  Cos2Alpha = std::cos(0.8), Sin2Alpha = std::sin(0.8);
  Cos2Beta = std::cos(2.2), Sin2Beta = std::sin(2.2);
  WeierstrassDatum d;
  d.ItsEqNr = kSchwarzEquation;
  auto newton = [&d](complex z, complex w) {
    for (int k = 0; k < 60; ++k) w = w - d.AlgebraicNewtonQuotient(z, w);
    return w;
  };
  const complex z0{0.3, 0.6};
  const complex w0 = newton(z0, complex{0.7, 0.7});
  EXPECT_LT(AbsComplex(AlgebraicFunctionSchwarz(z0, w0)), 1e-12);
  EXPECT_LT(AbsComplex(d.AlgebraicNewtonQuotient(z0, w0)), 1e-12);

  const double h = 1e-5;
  const complex up = newton(z0 + complex{h, 0}, w0), down = newton(z0 - complex{h, 0}, w0);
  EXPECT_LT(Dist(d.AlgebraicDerivativeQuotient(z0, w0), (up - down) / (2 * h)), 1e-6);

  // Along a segment in steps: on the curve at the end, and the root that a
  // fine continuation reaches.
  const complex z1{0.9, 0.1};
  complex w1{};
  d.FollowAlgebraicEquation(z0, z1, w0, 8, w1);
  EXPECT_LT(Dist(newton(z1, w1), w1), 1e-6);
  complex fine = w0;
  FollowEquation(kSchwarzEquation, z0, z1, 200, fine);
  EXPECT_LT(Dist(w1, fine), 1e-6);

  d.ItsEqNr = 0;
  EXPECT_EQ(d.AlgebraicNewtonQuotient(z0, w0), (complex{0, 0}));
  EXPECT_EQ(d.AlgebraicDerivativeQuotient(z0, w0), (complex{0, 0}));
  complex unchanged{};
  d.FollowAlgebraicEquation(z0, z1, w0, 8, unchanged);
  EXPECT_EQ(unchanged, w0);
  Cos2Alpha = savedAngles[0], Sin2Alpha = savedAngles[1], Cos2Beta = savedAngles[2], Sin2Beta = savedAngles[3];
}

TEST_F(WeierstrassData, FactorFunctionEdgeCases) {
  WeierstrassDatum d;
  const complex z{0.4, -0.8};
  // 916 with a half-integer eec: P1 = P2 = 1.
  TheSurface = Symmetric4noid;
  QQ1 = complex{0.3, 0.2};
  EEC = 2.5;
  EXPECT_EQ(d.P1(z), (complex{1, 0}));
  EXPECT_EQ(d.P2(z), (complex{1, 0}));
  EEC = 3.0;
  EXPECT_LT(Dist(d.P1(z), C(std::pow(S(z), 3) - S(QQ1))), 1e-15);
  // 940: the imaginary part of QQ1 does not reach P3.
  TheSurface = Planar2Cat2;
  SurfaceSizer = 2.0;
  QQ1 = complex{0.6, 0.0};
  const complex a = d.P3(z);
  QQ1 = complex{0.6, 5.0};
  EXPECT_EQ(d.P3(z), a);
  const StdC lin = 1.0 + 0.6 * S(z);
  EXPECT_LT(Dist(a, C((S(z) * S(z) - lin) * (S(z) * S(z) - lin) / 2.0)), 1e-15);
  // 920 with bb = 0 reduces to g = z, h = S / w.
  TheSurface = Riemann;
  d.ItsGenus = 1;
  BB = 0.0, EE = 1.0, SurfaceSizer = 1.5;
  QQ3 = complex{0.2, 0.1};
  complex w = TheSquareRootNearer(complex{1, 0}, d.EquationPoly(z));
  const ComplexVector v = d.ThreeDIntegrand(w, z, z);
  EXPECT_LT(Dist(v.Z, 1.5 / w), 1e-14);
  EXPECT_LT(Dist(v.X, z * (1.5 / w)), 1e-14);
  EXPECT_LT(Dist(d.GaussRiemannMap(z, w), z), 1e-15);
}

}  // namespace
