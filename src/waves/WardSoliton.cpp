// The Ward soliton surfaces: coefficient functions, vectors and projectors
// with their central differences, energy densities and the surface point.
#include "waves/WardSoliton.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/RememberedHeights.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "render/Camera.h"
#include "toolbox/Controls.h"

namespace {

using M2 = ComplexMatrix2D;
using Vec = ComplexVector2D;

constexpr complex kI{0.0, 1.0};

// These operators let the formulas below read as matrix algebra. Matrix products do not commute,
// so the order of the factors in them must be kept.
M2 operator+(const M2& A, const M2& B) { return ComplexMatrix2DSum(A, B); }
M2 operator-(const M2& A, const M2& B) { return ComplexMatrix2DDifference(A, B); }
M2 operator*(const M2& A, const M2& B) { return ComplexMatrix2DProd(A, B); }
M2 operator*(complex z, const M2& A) { return ScalarTimesComplexMatrix2D(z, A); }
M2 operator*(double h, const M2& A) { return RealTimesComplexMatrix2D(h, A); }
Vec operator*(const M2& A, const Vec& v) { return ComplexMatrix2DTimesComplexVector2D(A, v); }
Vec operator+(const Vec& a, const Vec& b) { return ComplexVector2DSum(a, b); }
Vec operator-(const Vec& a, const Vec& b) { return ComplexVector2DDifference(a, b); }
Vec operator*(complex z, const Vec& a) { return ScalarTimesComplexVector2D(z, a); }

const M2& I2() { return IdentityComplexMatrix2D; }
// Set when a projector or reflection is asked for on the zero vector (the
// projection tells the user once per command): such a height is not
// remembered, so that a later command tells the user again.
thread_local bool tZeroVectorSeen = false;
// Only a sum of exactly 0.0 raises the flag, and nothing here lowers it; ItsXYZ clears it before
// each point it computes and merges it back afterwards.
void NoteZeroVector(const Vec& q) {
  if (AbsoluteValueSquared(q.Z1) + AbsoluteValueSquared(q.Z2) == 0.0) tZeroVectorSeen = true;
}

// The projectors of this class are made here, so that a zero vector is noted before the library
// routine sees it.
M2 Pi(const Vec& q) {
  NoteZeroVector(q);
  return ProjectionOnComplexVector2D(q);
}
M2 Reflection(const Vec& q) {
  NoteZeroVector(q);
  return ReflectionInComplexVector2D(q);
}
// The projector onto the complement of q: it sends q to zero and leaves vectors orthogonal to q
// alone.
M2 NotPi(const Vec& q) { return I2() - Pi(q); }
double Sq(const M2& A) { return ComplexMatrix2DNormSquared(A); }

// A null polynomial counts as zero, here and in the three derivatives below, so its terms simply
// vanish from the coefficient functions.
complex P(const ComplexPoly* p, complex z) { return p != nullptr ? p->Poly(z) : complex{}; }
complex P1(const ComplexPoly* p, complex z) { return p != nullptr ? p->Poly1(z) : complex{}; }
complex P2(const ComplexPoly* p, complex z) { return p != nullptr ? p->Poly2(z) : complex{}; }
complex P3(const ComplexPoly* p, complex z) { return p != nullptr ? p->Poly3(z) : complex{}; }

// w(mu) = x + mu u + v / mu by components, u = (t + y)/2, v = (t - y)/2.
complex W(double A, double B, double X, double Y, double T) {
  // At mu = i (A = 0, B = 1) this gives X + iY, so the functions of Z below are the case of a pole
  // at i. For mu = 1 + i, X = Y = 0 and T = 2, u = v = 1 and d = 2 give 1.5 + 0.5i. The pole must
  // not be 0, since d divides.
  const double u = (T + Y) / 2, v = (T - Y) / 2, d = A * A + B * B;
  return complex{X + A * u + A * v / d, B * u - B * v / d};
}

// u - v / mu^2 at the point.
complex UMinusVOverMuSquared(double A, double B, double Y, double T) {
  // This is the derivative of w with respect to mu, needed by the chain rule where two poles merge
  // (Xi, PQ4). At mu = i it equals u + v = T.
  const double u = (T + Y) / 2, v = (T - Y) / 2;
  const complex mu{A, B};
  return complex{u, 0.0} - ComplexQuotient(complex{v, 0.0}, ComplexProduct(mu, mu));
}

// mu / conj(mu) from the components, as ((A^2 - B^2) + 2AB i) / (A^2 + B^2).
complex KByComponents(double A, double B) {
  // The result has modulus 1, so its conjugate is also its inverse, which the energy densities
  // rely on. For the pole 1 + i it is (0 + 2i) / 2 = i.
  const double d = A * A + B * B;
  return complex{(A * A - B * B) / d, 2 * A * B / d};
}

// k I + (1 - k) P.
M2 Mix(complex k, const M2& Proj) { return k * I2() + (1.0 - k) * Proj; }

// (F(+Delta) - F(-Delta)) / (2 Delta).
template <class Fn>
M2 Central(Fn f) {
  // The callback receives the shift and applies it to one coordinate, so every derivative costs
  // two projector evaluations. Being symmetric, the difference has an error that shrinks with the
  // square of Delta.
  const M2 minus = f(-WardSoliton::Delta);
  const M2 plus = f(WardSoliton::Delta);
  return RealTimesComplexMatrix2D(WardSoliton::InvTwoDelta, plus - minus);
}

// One surface point needs the vectors V1 .. V4 (and Q3 of a pole) and their
// projectors at the point and at the six points of its central differences,
// but each energy density, derivative and projector asks for them again (V4
// rebuilds V3, V2 and V1, each projector onto Q3 rebuilds V1 and V2, ...).
// While ItsXYZ evaluates one point, the values are remembered with their
// arguments, compared bit for bit, so each is computed once, as before.
enum MemoKind { kMemoV1, kMemoV2, kMemoV3, kMemoV4, kMemoQ3, kMemoC0, kMemoC1, kMemoC2, kMemoC3, kMemoKinds };

// A small table per kind, searched from the front. It never evicts: once a kind has filled its
// slots, further values are computed and returned but not kept, which costs time and does not
// change a result.
template <class Value>
class MemoTable {
 public:
  template <class Fn>
  Value Get(int kind, const double (&key)[5], Fn compute) {
    std::uint64_t bits[5];
    // Comparing bits rather than numbers makes 0.0 and -0.0 different keys and lets a NaN match
    // itself, so a hit stands for exactly the same arguments.
    for (int i = 0; i < 5; ++i) bits[i] = std::bit_cast<std::uint64_t>(key[i]);
    Slot* slots = slots_[kind];
    for (int k = 0; k < count_[kind]; ++k)
      if (std::equal(bits, bits + 5, slots[k].key)) return slots[k].value;
    // compute may enter this same table for another kind, as V4 does when it needs V3. The slot is
    // therefore claimed only after compute has returned.
    const Value value = compute();
    if (count_[kind] < kSlots) {
      Slot& slot = slots[count_[kind]++];
      std::copy(bits, bits + 5, slot.key);
      slot.value = value;
    }
    return value;
  }

 private:
  // The point and its six neighbours, with room to spare.
  static constexpr int kSlots = 12;
  struct Slot {
    std::uint64_t key[5];
    Value value;
  };
  // Only the first count_[kind] slots of a row hold values; the keys after them are uninitialized
  // and must not be read.
  Slot slots_[kMemoKinds][kSlots];
  int count_[kMemoKinds] = {};
};

// One table per value type. A kind can therefore serve twice without a clash: kMemoV2 marks the
// vector V2 in one table and the projector onto it in another.
struct PointMemo {
  MemoTable<complex> coefficients;
  MemoTable<Vec> vectors;
  MemoTable<M2> projectors;
};

// Set by ComputedXYZ for the length of one point and otherwise null, in which case the helpers
// below compute directly. Each thread has its own pointer, so threads do not share a table.
thread_local PointMemo* tMemo = nullptr;

// The key must hold every argument the value depends on, with unused places filled with 0.0. An
// argument left out would let one point receive another point's value.
template <class Fn>
complex RememberedCoefficient(int kind, const double (&key)[5], Fn compute) {
  return tMemo != nullptr ? tMemo->coefficients.Get(kind, key, compute) : compute();
}

// Pi(q3) of the vector q3 = Q3(A, B, X, Y, T): the remembered projector on Q3
// while a surface point is evaluated (the same value), else Pi(q3) itself.
template <class Fn>
M2 ProjectorOfQ3(const Vec& q3, Fn projectOnQ3) {
  // With no memo active, asking for the projector by its arguments would build Q3 a second time,
  // so the vector already at hand is projected instead.
  return tMemo != nullptr ? projectOnQ3() : Pi(q3);
}

template <class Fn>
Vec RememberedVector(int kind, const double (&key)[5], Fn compute) {
  return tMemo != nullptr ? tMemo->vectors.Get(kind, key, compute) : compute();
}

template <class Fn>
M2 RememberedProjector(int kind, const double (&key)[5], Fn compute) {
  return tMemo != nullptr ? tMemo->projectors.Get(kind, key, compute) : compute();
}

}  // namespace

// ---------------------------------------------------------------- data

void WardSoliton::InitializeCoefficientsToZero() {
  for (ComplexPoly* p : {A0, A1, A2, A3})
    if (p != nullptr)
      for (int k = 0; k <= 5; ++k) p->Coeff[k] = complex{};
}

// C0 to C3 are the coefficients of 1, e, e^2 and e^3 in A0(w) + e A1(w) + e^2 A2(w) + e^3 A3(w) at
// the pole i + e, where w = Z + T e + i v e^2 - v e^3 + ... and v = (T - Z.Im) / 2. C0 does not
// depend on T, so T is left out of the key and points that differ only in time share one entry.
complex WardSoliton::C0(complex Z, double) const {
  return RememberedCoefficient(kMemoC0, {Z.Re, Z.Im, 0.0, 0.0, 0.0}, [&] { return P(A0, Z); });
}

// The first-order term: A0 contributes its derivative times the T in w, and A1 enters
// undifferentiated because it already carries one factor e.
complex WardSoliton::C1(complex Z, double T) const {
  return RememberedCoefficient(kMemoC1, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] { return T * P1(A0, Z) + P(A1, Z); });
}

complex WardSoliton::C2(complex Z, double T) const {
  return RememberedCoefficient(kMemoC2, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] {
    const double v = (T - Z.Im) / 2;
    // The second-order term. A0'' comes with (T e)^2 / 2 and A0' with the i v e^2 of w; A1'
    // supplies T and A2 its plain value.
    return (T * T / 2) * P2(A0, Z) + complex{0.0, v} * P1(A0, Z) + T * P1(A1, Z) + P(A2, Z);
  });
}

complex WardSoliton::C3(complex Z, double T) const {
  return RememberedCoefficient(kMemoC3, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] {
    const double v = (T - Z.Im) / 2;
    // The third-order term. The factor i v T of A0'' is the cross product of T e and i v e^2, and
    // -v is the e^3 coefficient of w. A sign changed here would break the cancellation that V4
    // rests on.
    return (T * T * T / 6) * P3(A0, Z) + complex{0.0, v * T} * P2(A0, Z) - v * P1(A0, Z) +
           (T * T / 2) * P2(A1, Z) + complex{0.0, v} * P1(A1, Z) + T * P1(A2, Z) + P(A3, Z);
  });
}

// ---------------------------------------------------------------- vectors

ComplexVector2D WardSoliton::U1(double A, double B, double X, double Y, double T) const {
  // The first component is 1, so this vector cannot be zero and its projector is defined for any
  // polynomial value.
  return Vec{One_C, P(A0, W(A, B, X, Y, T))};
}

// Orthogonal to U1 in the Hermitian product: the two contributions are conj(A0) and -conj(A0).
ComplexVector2D WardSoliton::U1Perp(double A, double B, double X, double Y, double T) const {
  return Vec{Conjugate(P(A0, W(A, B, X, Y, T))), complex{-1.0, 0.0}};
}

complex WardSoliton::U1NormSquared(double A, double B, double X, double Y, double T) const {
  return complex{1.0 + AbsSquare(P(A0, W(A, B, X, Y, T))), 0.0};
}

// The vector of a second pole on top of the first. With P the projector on U1, m leaves the U1
// direction alone and multiplies its complement by 1 + f = (mu2 - conj(mu1)) / (mu2 - mu1). The
// poles must differ, since their difference divides; for i and 1 + i, f is 2i.
ComplexVector2D WardSoliton::U2(double P1_, double Q1, double P2_, double Q2, double X, double Y, double T) const {
  const complex mu1{P1_, Q1}, mu2{P2_, Q2};
  const complex f = ComplexQuotient(complex{0.0, 2 * Q1}, mu2 - mu1);
  const M2 m = I2() + f * NotPi(U1(P1_, Q1, X, Y, T));
  return m * Vec{One_C, P(A1, W(P2_, Q2, X, Y, T))};
}

// The direction U2 tends to when the second pole moves into the first and its data is A0 + e A1 at
// distance e. The limit is multiplied by 1 + |A0|^2 to clear a denominator, which does not change
// the projector. At mu = i this is V2.
ComplexVector2D WardSoliton::Xi(double A, double B, double X, double Y, double T) const {
  const complex w = W(A, B, X, Y, T);
  const complex a0 = P(A0, w);
  const complex mu{A, B};
  // The bracket is the derivative of the data along mu: the chain rule through w for A0, plus A1.
  const complex s = (Conjugate(mu) - mu) * (P1(A0, w) * UMinusVOverMuSquared(A, B, Y, T) + P(A1, w));
  return RealTimesComplexVector2D(1.0 + AbsSquare(a0), Vec{One_C, a0}) + s * Vec{Conjugate(a0), complex{-1.0, 0.0}};
}

// The two-pole vector for the poles i and eps + i, with data A0 + eps A1. As eps goes to 0 its
// direction tends to that of V2; eps itself divides and so must not be 0.
ComplexVector2D WardSoliton::Eta(double X, double Y, double T, double) const {
  const double eps = EE;
  const complex w = W(eps, 1.0, X, Y, T);
  const M2 m = I2() + ComplexQuotient(TwoI_C, complex{eps, 0.0}) * NotPi(V1(complex{X, Y}, T));
  return m * Vec{One_C, P(A0, w) + eps * P(A1, w)};
}

// V1 to V4 belong to a pole at i of order 1 to 4. Each is built from the projectors onto the ones
// before it, so the calls always run down to V1 and end there.
ComplexVector2D WardSoliton::V1(complex Z, double T) const { return Vec{One_C, C0(Z, T)}; }

ComplexVector2D WardSoliton::V1Perp(complex Z, double T) const {
  return Vec{Conjugate(C0(Z, T)), complex{-1.0, 0.0}};
}

complex WardSoliton::V1NormSquared(complex Z, double T) const { return complex{1.0 + AbsSquare(C0(Z, T)), 0.0}; }

// Two orthogonal parts, the first with a factor of at least 1, so V2 cannot vanish. Time enters
// through C1 alone, V1 being independent of it.
ComplexVector2D WardSoliton::V2(complex Z, double T) const {
  return RememberedVector(kMemoV2, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] {
    const complex c0 = C0(Z, T);
    return RealTimesComplexVector2D(1.0 + AbsSquare(c0), V1(Z, T)) - (TwoI_C * C1(Z, T)) * V1Perp(Z, T);
  });
}

// The part free of e in (I + (2i/e) n2)(I + (2i/e) n1) applied to (1, C0 + C1 e + C2 e^2). The
// negative powers of e cancel because n1 sends V1 to zero and n2 sends V2 to zero. That is where
// the factors 2i and (2i)^2 = -4 come from.
ComplexVector2D WardSoliton::V3(complex Z, double T) const {
  return RememberedVector(kMemoV3, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] {
    const M2 n1 = I2() - ProjectOnV1(Z, T), n2 = I2() - ProjectOnV2(Z, T);
    const M2 m = (TwoI_C * C1(Z, T)) * (n1 + n2) + (complex{-4.0, 0.0} * C2(Z, T)) * (n2 * n1);
    return m * Vec{Zero_C, One_C} + Vec{One_C, C0(Z, T)};
  });
}

ComplexVector2D WardSoliton::V4(complex Z, double T) const {
  return RememberedVector(kMemoV4, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] {
    const M2 n1 = I2() - ProjectOnV1(Z, T), n2 = I2() - ProjectOnV2(Z, T), n3 = I2() - ProjectOnV3(Z, T);
    // The same expansion with a third factor: single projectors go with C1, pairs with C2 and the
    // triple with C3 and (2i)^3 = -8i. In each product the higher index stands on the left, which
    // has to stay so.
    const M2 m = (TwoI_C * C1(Z, T)) * (n1 + n2 + n3) +
                 (complex{-4.0, 0.0} * C2(Z, T)) * (n2 * n1 + n3 * n2 + n3 * n1) +
                 (complex{0.0, -8.0} * C3(Z, T)) * (n3 * n2 * n1);
    return m * Vec{Zero_C, One_C} + Vec{One_C, C0(Z, T)};
  });
}

// Carries the data A2 at the pole mu through the two factors that belong to i. The pole must not
// be i, since mu - i divides; for mu = 1 + i, c is 2i.
ComplexVector2D WardSoliton::Q3(double A, double B, double X, double Y, double T) const {
  return RememberedVector(kMemoQ3, {A, B, X, Y, T}, [&] {
    const complex z{X, Y};
    const complex c = ComplexQuotient(TwoI_C, complex{A, B} - kI);
    const M2 n1 = I2() - ProjectOnV1(z, T), n2 = I2() - ProjectOnV2(z, T);
    return (I2() + c * n2) * (I2() + c * n1) * Vec{One_C, P(A2, W(A, B, X, Y, T))};
  });
}

ComplexVector2D WardSoliton::Q4(double A, double B, double X, double Y, double T) const {
  const complex z{X, Y}, mu{A, B};
  // Since d = 1 + c, the factor d I - c p equals I + c (I - p), the same form as in Q3. For mu = 1
  // + i, c = 2i and d = 1 + 2i. Here too mu must not be i.
  const complex c = ComplexQuotient(TwoI_C, mu - kI), d = ComplexQuotient(mu + kI, mu - kI);
  const M2 p1 = ProjectOnV1(z, T), p2 = ProjectOnV2(z, T), p3 = ProjectOnV3(z, T);
  return (d * I2() - c * p3) * (d * I2() - c * p2) * (d * I2() - c * p1) * Vec{One_C, P(A3, W(A, B, X, Y, T))};
}

// Adds a second free pole mu2 after the double pole at i and the pole mu1. Each factor keeps the
// range of its projector and scales the complement, by d for the pole i and by e for mu1, so mu2
// may equal neither. With mu1 = 1 + i and mu2 = 3 - i, e = 2 / (2 - 2i) = (1 + i) / 2.
ComplexVector2D WardSoliton::QQ4(double P1_, double Q1, double P2_, double Q2, double X, double Y,
                                 double T) const {
  const complex z{X, Y}, mu1{P1_, Q1}, mu2{P2_, Q2};
  const Vec q3 = Q3(P1_, Q1, X, Y, T);
  const complex d = ComplexQuotient(mu2 + kI, mu2 - kI), e = ComplexQuotient(mu2 - Conjugate(mu1), mu2 - mu1);
  const M2 p1 = ProjectOnV1(z, T), p2 = ProjectOnV2(z, T);
  const M2 n1 = I2() - p1, n2 = I2() - p2;
  const M2 pq3 = ProjectorOfQ3(q3, [&] { return ProjectOnQ3(P1_, Q1, X, Y, T); });
  return (pq3 + e * (I2() - pq3)) * (p2 + d * n2) * (p1 + d * n1) * Vec{One_C, P(A3, W(P2_, Q2, X, Y, T))};
}

// What QQ4 tends to when mu2 merges into mu1: Q3 plus (mu - conj(mu)) nq times the derivative of
// the transformed data with respect to mu. s1 collects the change of the data, s2 the change of
// the factors g1 and g2.
ComplexVector2D WardSoliton::PQ4(double A, double B, double X, double Y, double T) const {
  const complex z{X, Y}, mu{A, B};
  const complex w = W(A, B, X, Y, T);
  const Vec q3 = Q3(A, B, X, Y, T);
  const complex c = ComplexQuotient(TwoI_C, mu - kI);
  const M2 n1 = I2() - ProjectOnV1(z, T), n2 = I2() - ProjectOnV2(z, T);
  const M2 g1 = I2() + c * n1, g2 = I2() + c * n2;
  const M2 nq = I2() - ProjectorOfQ3(q3, [&] { return ProjectOnQ3(A, B, X, Y, T); });
  const complex muDiff = mu - Conjugate(mu);
  const complex s1 = muDiff * (P(A3, w) + UMinusVOverMuSquared(A, B, Y, T) * P1(A2, w));
  // The derivative of c = 2i / (mu - i) is -2i / (mu - i)^2; the minus sign appears in the return
  // statement, where the product rule gives n2 g1 + g2 n1.
  const complex s2 = muDiff * ComplexQuotient(TwoI_C, ComplexProduct(mu - kI, mu - kI));
  return q3 + s1 * (nq * g2 * g1 * Vec{Zero_C, One_C}) - s2 * (nq * (n2 * g1 + g2 * n1) * Vec{One_C, P(A2, w)});
}

// ---------------------------------------------------------------- projectors

ComplexMatrix2D WardSoliton::ProjectOnU1(double A, double B, double X, double Y, double T) const {
  return Pi(U1(A, B, X, Y, T));
}
ComplexMatrix2D WardSoliton::ProjectOnU2(double P1_, double Q1, double P2_, double Q2, double X, double Y,
                                         double T) const {
  return Pi(U2(P1_, Q1, P2_, Q2, X, Y, T));
}
ComplexMatrix2D WardSoliton::ProjectOnXi(double A, double B, double X, double Y, double T) const {
  return Pi(Xi(A, B, X, Y, T));
}
ComplexMatrix2D WardSoliton::ProjectOnEta(double X, double Y, double T, double EPS) const {
  return Pi(Eta(X, Y, T, EPS));
}
// The projectors onto V1 to V4 and Q3 are remembered under the point and time, because both the
// differences and the higher vectors ask for them again. The other projectors are built anew at
// each call.
ComplexMatrix2D WardSoliton::ProjectOnV1(complex Z, double T) const {
  return RememberedProjector(kMemoV1, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] { return Pi(V1(Z, T)); });
}
ComplexMatrix2D WardSoliton::ProjectOnV2(complex Z, double T) const {
  return RememberedProjector(kMemoV2, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] { return Pi(V2(Z, T)); });
}
ComplexMatrix2D WardSoliton::ProjectOnV3(complex Z, double T) const {
  return RememberedProjector(kMemoV3, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] { return Pi(V3(Z, T)); });
}
ComplexMatrix2D WardSoliton::ProjectOnV4(complex Z, double T) const {
  return RememberedProjector(kMemoV4, {Z.Re, Z.Im, T, 0.0, 0.0}, [&] { return Pi(V4(Z, T)); });
}
ComplexMatrix2D WardSoliton::ProjectOnQ3(double A, double B, double X, double Y, double T) const {
  return RememberedProjector(kMemoQ3, {A, B, X, Y, T}, [&] { return Pi(Q3(A, B, X, Y, T)); });
}
ComplexMatrix2D WardSoliton::ProjectOnQ4(double A, double B, double X, double Y, double T) const {
  return Pi(Q4(A, B, X, Y, T));
}
ComplexMatrix2D WardSoliton::ProjectOnQQ4(double P1_, double Q1, double P2_, double Q2, double X, double Y,
                                          double T) const {
  return Pi(QQ4(P1_, Q1, P2_, Q2, X, Y, T));
}
ComplexMatrix2D WardSoliton::ProjectOnPQ4(double A, double B, double X, double Y, double T) const {
  return Pi(PQ4(A, B, X, Y, T));
}
// Reflections are not remembered themselves, but for V2 to V4 the vector under them comes from the
// memo while a point is being evaluated.
ComplexMatrix2D WardSoliton::ReflectionInV1(complex Z, double T) const { return Reflection(V1(Z, T)); }
ComplexMatrix2D WardSoliton::ReflectionInV2(complex Z, double T) const { return Reflection(V2(Z, T)); }
ComplexMatrix2D WardSoliton::ReflectionInV3(complex Z, double T) const { return Reflection(V3(Z, T)); }
ComplexMatrix2D WardSoliton::ReflectionInV4(complex Z, double T) const { return Reflection(V4(Z, T)); }

// ---------------------------------------------------------------- derivatives

#define ORLANVIS_POLE_DIFFS(Name, Proj)                                                                  \
  ComplexMatrix2D WardSoliton::Name##_X(double A, double B, double X, double Y, double T) const {        \
    return Central([&](double h) { return Proj(A, B, X + h, Y, T); });                                   \
  }                                                                                                      \
  ComplexMatrix2D WardSoliton::Name##_Y(double A, double B, double X, double Y, double T) const {        \
    return Central([&](double h) { return Proj(A, B, X, Y + h, T); });                                   \
  }                                                                                                      \
  ComplexMatrix2D WardSoliton::Name##_T(double A, double B, double X, double Y, double T) const {        \
    return Central([&](double h) { return Proj(A, B, X, Y, T + h); });                                   \
  }
// Each line defines three members, Name_X, Name_Y and Name_T, as central differences of the
// projector. The pole stays fixed while x, y or t moves.
ORLANVIS_POLE_DIFFS(PiU1, ProjectOnU1)
ORLANVIS_POLE_DIFFS(PiXi, ProjectOnXi)
ORLANVIS_POLE_DIFFS(PiQ3, ProjectOnQ3)
ORLANVIS_POLE_DIFFS(PiQ4, ProjectOnQ4)
ORLANVIS_POLE_DIFFS(PiPQ4, ProjectOnPQ4)
#undef ORLANVIS_POLE_DIFFS

#define ORLANVIS_TWO_POLE_DIFFS(Name, Proj)                                                              \
  ComplexMatrix2D WardSoliton::Name##_X(double P1_, double Q1, double P2_, double Q2, double X, double Y, \
                                        double T) const {                                                \
    return Central([&](double h) { return Proj(P1_, Q1, P2_, Q2, X + h, Y, T); });                       \
  }                                                                                                      \
  ComplexMatrix2D WardSoliton::Name##_Y(double P1_, double Q1, double P2_, double Q2, double X, double Y, \
                                        double T) const {                                                \
    return Central([&](double h) { return Proj(P1_, Q1, P2_, Q2, X, Y + h, T); });                       \
  }                                                                                                      \
  ComplexMatrix2D WardSoliton::Name##_T(double P1_, double Q1, double P2_, double Q2, double X, double Y, \
                                        double T) const {                                                \
    return Central([&](double h) { return Proj(P1_, Q1, P2_, Q2, X, Y, T + h); });                       \
  }
ORLANVIS_TWO_POLE_DIFFS(PiU2, ProjectOnU2)
ORLANVIS_TWO_POLE_DIFFS(PiQQ4, ProjectOnQQ4)
#undef ORLANVIS_TWO_POLE_DIFFS

ComplexMatrix2D WardSoliton::PiEta_X(double X, double Y, double T, double EPS) const {
  return Central([&](double h) { return ProjectOnEta(X + h, Y, T, EPS); });
}
ComplexMatrix2D WardSoliton::PiEta_Y(double X, double Y, double T, double EPS) const {
  return Central([&](double h) { return ProjectOnEta(X, Y + h, T, EPS); });
}
ComplexMatrix2D WardSoliton::PiEta_T(double X, double Y, double T, double EPS) const {
  return Central([&](double h) { return ProjectOnEta(X, Y, T + h, EPS); });
}

// X moves the real part of Z and Y the imaginary part, so both are ordinary real derivatives, not
// derivatives with respect to Z.
#define ORLANVIS_Z_DIFFS_XY(Name, Proj)                                                                  \
  ComplexMatrix2D WardSoliton::Name##_X(complex Z, double T) const {                                     \
    return Central([&](double h) { return Proj(complex{Z.Re + h, Z.Im}, T); });                          \
  }                                                                                                      \
  ComplexMatrix2D WardSoliton::Name##_Y(complex Z, double T) const {                                     \
    return Central([&](double h) { return Proj(complex{Z.Re, Z.Im + h}, T); });                          \
  }
// Kept apart from the x and y differences so that Pi1 can do without it: V1 does not depend on T
// and its time derivative is zero.
#define ORLANVIS_Z_DIFFS_T(Name, Proj)                                                                   \
  ComplexMatrix2D WardSoliton::Name##_T(complex Z, double T) const {                                     \
    return Central([&](double h) { return Proj(Z, T + h); });                                            \
  }
ORLANVIS_Z_DIFFS_XY(Pi1, ProjectOnV1)
ORLANVIS_Z_DIFFS_XY(Pi2, ProjectOnV2)
ORLANVIS_Z_DIFFS_T(Pi2, ProjectOnV2)
ORLANVIS_Z_DIFFS_XY(Pi3, ProjectOnV3)
ORLANVIS_Z_DIFFS_T(Pi3, ProjectOnV3)
ORLANVIS_Z_DIFFS_XY(Pi4, ProjectOnV4)
ORLANVIS_Z_DIFFS_T(Pi4, ProjectOnV4)
#undef ORLANVIS_Z_DIFFS_XY
#undef ORLANVIS_Z_DIFFS_T

double WardSoliton::Test(double X, double Y, double T) const {
  // Zero when the two projectors agree. EE must not be 0, because the pole EE + i would then be i,
  // where Q4 divides by zero.
  return Sq(ProjectOnQ4(EE, 1.0, X, Y, T) - ProjectOnV4(complex{X, Y}, T));
}

// ---------------------------------------------------------------- energy

double WardSoliton::EnergyDensityU1(double A, double B, double X, double Y, double T) const {
  // The factor is |1 - k|^2 for k = mu / conj(mu): 2 for the pole 1 + i and 4 for the pole i, the
  // 4 of EnergyDensity1. A real pole gives 0.
  const double f = 4 * B * B / (A * A + B * B);
  return f * (Sq(PiU1_X(A, B, X, Y, T)) + Sq(PiU1_Y(A, B, X, Y, T)) + Sq(PiU1_T(A, B, X, Y, T)));
}

// Write G = Mix(k, P), which is unitary because |k| = 1, with inverse Mix(conj(k), P). Each term
// is the squared norm of G1^-1 d(G1 G2) G2^-1 for one coordinate; g1 and g2 are those inverses,
// and dG = (1 - k) dP supplies the scalar factors.
double WardSoliton::EnergyDensityU2(double P1_, double Q1, double P2_, double Q2, double X, double Y,
                                    double T) const {
  const complex k1 = KByComponents(P1_, Q1), k2 = KByComponents(P2_, Q2);
  const complex kb1 = Conjugate(k1), kb2 = Conjugate(k2);
  const M2 g1 = Mix(kb1, ProjectOnU1(P1_, Q1, X, Y, T));
  const M2 g2 = Mix(kb2, ProjectOnU2(P1_, Q1, P2_, Q2, X, Y, T));
  auto term = [&](const M2& d1, const M2& d2) { return Sq((1.0 - k1) * (g1 * d1) + (1.0 - k2) * (d2 * g2)); };
  return term(PiU1_X(P1_, Q1, X, Y, T), PiU2_X(P1_, Q1, P2_, Q2, X, Y, T)) +
         term(PiU1_Y(P1_, Q1, X, Y, T), PiU2_Y(P1_, Q1, P2_, Q2, X, Y, T)) +
         term(PiU1_T(P1_, Q1, X, Y, T), PiU2_T(P1_, Q1, P2_, Q2, X, Y, T));
}

// The form of EnergyDensityU2 with both poles equal, so 1 - k is common to both parts and comes
// out as the factor |1 - k|^2 at the end.
double WardSoliton::EnergyDensityXi(double A, double B, double X, double Y, double T) const {
  const complex k = KByComponents(A, B), kb = Conjugate(k);
  const M2 gu = Mix(kb, ProjectOnU1(A, B, X, Y, T));
  const M2 gx = Mix(kb, ProjectOnXi(A, B, X, Y, T));
  auto term = [&](const M2& du, const M2& dx) { return Sq(gu * du + dx * gx); };
  const double s = term(PiU1_X(A, B, X, Y, T), PiXi_X(A, B, X, Y, T)) +
                   term(PiU1_Y(A, B, X, Y, T), PiXi_Y(A, B, X, Y, T)) +
                   term(PiU1_T(A, B, X, Y, T), PiXi_T(A, B, X, Y, T));
  return AbsSquare(1.0 - k) * s;
}

// There is no time term, because the projector on V1 does not change with T.
double WardSoliton::EnergyDensity1(complex Z, double T) const {
  return 4 * (Sq(Pi1_X(Z, T)) + Sq(Pi1_Y(Z, T)));
}

// At the pole i, k is -1, so 1 - k = 2 gives the factor 4 and reflections take the place of Mix.
// The time term has only the second projector's derivative, as the first one's is zero.
double WardSoliton::EnergyDensity2(complex Z, double T) const {
  const M2 r1 = ReflectionInV1(Z, T), r2 = ReflectionInV2(Z, T);
  return 4 * (Sq(r1 * Pi1_X(Z, T) + Pi2_X(Z, T) * r2) + Sq(r1 * Pi1_Y(Z, T) + Pi2_Y(Z, T) * r2) +
              Sq(Pi2_T(Z, T) * r2));
}

double WardSoliton::EnergyDensity3(complex Z, double T) const {
  const M2 r1 = ReflectionInV1(Z, T), r2 = ReflectionInV2(Z, T), r3 = ReflectionInV3(Z, T);
  auto term = [&](const M2& d1, const M2& d2, const M2& d3) { return Sq(r2 * r1 * d1 * r2 + r2 * d2 + d3 * r3); };
  return 4 * (term(Pi1_X(Z, T), Pi2_X(Z, T), Pi3_X(Z, T)) + term(Pi1_Y(Z, T), Pi2_Y(Z, T), Pi3_Y(Z, T)) +
              Sq(r2 * Pi2_T(Z, T) + Pi3_T(Z, T) * r3));
}

double WardSoliton::EnergyDensity4(complex Z, double T) const {
  const M2 r1 = ReflectionInV1(Z, T), r2 = ReflectionInV2(Z, T), r3 = ReflectionInV3(Z, T),
           r4 = ReflectionInV4(Z, T);
  auto term = [&](const M2& d1, const M2& d2, const M2& d3, const M2& d4) {
    return Sq(r3 * r2 * r1 * d1 * r2 * r3 + r3 * r2 * d2 * r3 + r3 * d3 + d4 * r4);
  };
  return 4 * (term(Pi1_X(Z, T), Pi2_X(Z, T), Pi3_X(Z, T), Pi4_X(Z, T)) +
              term(Pi1_Y(Z, T), Pi2_Y(Z, T), Pi3_Y(Z, T), Pi4_Y(Z, T)) +
              Sq(r3 * r2 * Pi2_T(Z, T) * r3 + r3 * Pi3_T(Z, T) + Pi4_T(Z, T) * r4));
}

// Two factors at i followed by one at mu. The poles have different scalars, 2 for i and 1 - k for
// mu, so these stay inside the norm instead of standing in front as a common 4.
double WardSoliton::EnergyDensityEIIK(double A, double B, double X, double Y, double T) const {
  const complex z{X, Y}, mu{A, B};
  const complex kb = ComplexQuotient(Conjugate(mu), mu), k = Conjugate(kb);
  const M2 r1 = ReflectionInV1(z, T), r2 = ReflectionInV2(z, T);
  const M2 g = Mix(kb, ProjectOnQ3(A, B, X, Y, T));
  auto term = [&](const M2& d1, const M2& d2, const M2& dq) {
    return Sq(2.0 * (r2 * r1 * d1 * r2) + 2.0 * (r2 * d2) + (1.0 - k) * dq * g);
  };
  return term(Pi1_X(z, T), Pi2_X(z, T), PiQ3_X(A, B, X, Y, T)) +
         term(Pi1_Y(z, T), Pi2_Y(z, T), PiQ3_Y(A, B, X, Y, T)) +
         Sq(2.0 * (r2 * Pi2_T(z, T)) + (1.0 - k) * PiQ3_T(A, B, X, Y, T) * g);
}

double WardSoliton::EnergyDensityEIKK(double A, double B, double X, double Y, double T) const {
  return EnergyDensityEIIK(A, B, X, Y, T);
}

double WardSoliton::EnergyDensityEIIIK(double A, double B, double X, double Y, double T) const {
  const complex z{X, Y};
  const complex k = KByComponents(A, B), kb = Conjugate(k);
  const M2 r1 = ReflectionInV1(z, T), r2 = ReflectionInV2(z, T), r3 = ReflectionInV3(z, T);
  const M2 g = Mix(kb, ProjectOnQ4(A, B, X, Y, T));
  auto term = [&](const M2& d1, const M2& d2, const M2& d3, const M2& dq) {
    // The expression of EnergyDensity3 with 2 for each factor at i, where the last factor belongs
    // to the free pole and ends in g, its inverse.
    return Sq(2.0 * (r3 * r2 * r1 * d1 * r2 * r3) + 2.0 * (r3 * r2 * d2 * r3) + 2.0 * (r3 * d3) + (1.0 - k) * dq * g);
  };
  return term(Pi1_X(z, T), Pi2_X(z, T), Pi3_X(z, T), PiQ4_X(A, B, X, Y, T)) +
         term(Pi1_Y(z, T), Pi2_Y(z, T), Pi3_Y(z, T), PiQ4_Y(A, B, X, Y, T)) +
         Sq(2.0 * (r3 * r2 * Pi2_T(z, T) * r3) + 2.0 * (r3 * Pi3_T(z, T)) + (1.0 - k) * PiQ4_T(A, B, X, Y, T) * g);
}

double WardSoliton::EnergyDensityEIIKK(double A, double B, double X, double Y, double T) const {
  const complex z{X, Y}, mu{A, B};
  const complex kb = ComplexQuotient(Conjugate(mu), mu), k = ComplexQuotient(mu, Conjugate(mu));
  const M2 r1 = ReflectionInV1(z, T), r2 = ReflectionInV2(z, T);
  const M2 q3 = ProjectOnQ3(A, B, X, Y, T);
  // g3 and h3 are inverse to each other, since k times kb is 1. They enclose the part carried over
  // from the earlier factors; after dq the pair has cancelled, leaving h3 on the left only.
  const M2 g3 = Mix(k, q3), h3 = Mix(kb, q3), h4 = Mix(kb, ProjectOnPQ4(A, B, X, Y, T));
  auto term = [&](const M2& d1, const M2& d2, const M2& dq, const M2& dp) {
    return Sq(2.0 * (h3 * r2 * r1 * d1 * r2 * g3) + 2.0 * (h3 * r2 * d2 * g3) + (1.0 - k) * h3 * dq +
              (1.0 - k) * dp * h4);
  };
  return term(Pi1_X(z, T), Pi2_X(z, T), PiQ3_X(A, B, X, Y, T), PiPQ4_X(A, B, X, Y, T)) +
         term(Pi1_Y(z, T), Pi2_Y(z, T), PiQ3_Y(A, B, X, Y, T), PiPQ4_Y(A, B, X, Y, T)) +
         Sq(2.0 * (h3 * r2 * Pi2_T(z, T) * g3) + (1.0 - k) * h3 * PiQ3_T(A, B, X, Y, T) +
            (1.0 - k) * PiPQ4_T(A, B, X, Y, T) * h4);
}

double WardSoliton::EnergyDensityEIIK1K2(double P1_, double Q1, double P2_, double Q2, double X, double Y,
                                         double T) const {
  const complex z{X, Y}, mu1{P1_, Q1}, mu2{P2_, Q2};
  const complex k1 = ComplexQuotient(mu1, Conjugate(mu1)), kb1 = ComplexQuotient(Conjugate(mu1), mu1);
  const complex k2 = ComplexQuotient(mu2, Conjugate(mu2)), kb2 = Conjugate(k2);
  const M2 r1 = ReflectionInV1(z, T), r2 = ReflectionInV2(z, T);
  const M2 q3 = ProjectOnQ3(P1_, Q1, X, Y, T);
  const M2 g3 = Mix(k1, q3), h3 = Mix(kb1, q3), h4 = Mix(kb2, ProjectOnQQ4(P1_, Q1, P2_, Q2, X, Y, T));
  // The same pattern as in EnergyDensityEIIKK, but the last factor has its own pole. dq therefore
  // goes with 1 - k1 and dqq with 1 - k2, and the two must not be exchanged.
  auto term = [&](const M2& d1, const M2& d2, const M2& dq, const M2& dqq) {
    return Sq(2.0 * (h3 * r2 * r1 * d1 * r2 * g3) + 2.0 * (h3 * r2 * d2 * g3) + h3 * ((1.0 - k1) * dq) +
              (1.0 - k2) * dqq * h4);
  };
  return term(Pi1_X(z, T), Pi2_X(z, T), PiQ3_X(P1_, Q1, X, Y, T), PiQQ4_X(P1_, Q1, P2_, Q2, X, Y, T)) +
         term(Pi1_Y(z, T), Pi2_Y(z, T), PiQ3_Y(P1_, Q1, X, Y, T), PiQQ4_Y(P1_, Q1, P2_, Q2, X, Y, T)) +
         Sq(2.0 * (h3 * r2 * Pi2_T(z, T) * g3) + h3 * ((1.0 - k1) * PiQ3_T(P1_, Q1, X, Y, T)) +
            (1.0 - k2) * PiQQ4_T(P1_, Q1, P2_, Q2, X, Y, T) * h4);
}

double WardSoliton::EnergyDensityEta(double X, double Y, double T, double EPS) const {
  const complex z{X, Y};
  // At EPS = 0 the second pole falls on i, which is the double pole that EnergyDensity2 handles
  // without dividing by the distance between the poles.
  if (EPS == 0.0) return EnergyDensity2(z, T);
  const complex mu{EPS, 1.0};
  const complex k = ComplexQuotient(mu, Conjugate(mu)), kb = Inverse(k);
  const M2 r1 = ReflectionInV1(z, T);
  const M2 g = Mix(kb, ProjectOnEta(X, Y, T, EPS));
  return Sq(2.0 * (r1 * Pi1_X(z, T)) + (1.0 - k) * PiEta_X(X, Y, T, EPS) * g) +
         Sq(2.0 * (r1 * Pi1_Y(z, T)) + (1.0 - k) * PiEta_Y(X, Y, T, EPS) * g) +
         Sq((1.0 - k) * PiEta_T(X, Y, T, EPS) * g);
}

// The gap between the density of two nearby poles and that of the double pole. With EPS = 0 both
// sides are the same call.
double WardSoliton::EnergyDensityDebug(double X, double Y, double T, double EPS) const {
  return EnergyDensityEta(X, Y, T, EPS) - EnergyDensity2(complex{X, Y}, T);
}

// ---------------------------------------------------------------- surface

namespace {

// The surface asks for the same points in drawing after drawing (every
// redraw of the item, a change of view or colouring, the picture opened from
// a file), so a height is remembered with its point and time aa for as long
// as everything else it is made from stays the same bit for bit: the item's
// type and order, its poles, the four polynomials and the scale. A change of
// any of them forgets every remembered height.
struct WardInputs {
  // A snapshot of what the heights depend on besides the point and AA, which are stored with each
  // height. Any further quantity that ComputedXYZ comes to use has to be added to the fields, to
  // Read and to operator==, or old heights would outlive its change. The pointers here serve for
  // comparison only.
  const WardSoliton* soliton = nullptr;
  double scale = 0.0;
  std::int16_t type = 0, number = 0;
  complex pole1{}, pole2{};
  const ComplexPoly* polys[4] = {};
  complex coeff[4][6] = {};

  // With ordinary comparison a NaN would differ from itself, and a single NaN coefficient would
  // make the inputs look changed at every point.
  static bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
  static bool Same(complex a, complex b) { return Same(a.Re, b.Re) && Same(a.Im, b.Im); }

  void Read(const WardSoliton& w) {
    soliton = &w;
    scale = EnergyScaleFactor;
    type = w.ItsType;
    number = w.SolitonNumber;
    pole1 = w.PoleLocation1;
    pole2 = w.PoleLocation2;
    const ComplexPoly* p[4] = {w.A0, w.A1, w.A2, w.A3};
    for (int i = 0; i < 4; ++i) {
      polys[i] = p[i];
      // A null polynomial is recorded as zeros, so the comparison needs no special case; the
      // pointer kept beside it still tells it from a polynomial whose coefficients are all zero.
      for (int k = 0; k <= 5; ++k) coeff[i][k] = p[i] != nullptr ? p[i]->Coeff[k] : complex{};
    }
  }
  bool AreCurrent(const WardSoliton& w) const {
    WardInputs now;
    now.Read(w);
    return now == *this;
  }
  void TakeCurrent(const WardSoliton& w) { Read(w); }
  bool operator==(const WardInputs& o) const {
    if (soliton != o.soliton || !Same(scale, o.scale) || type != o.type || number != o.number ||
        !Same(pole1, o.pole1) || !Same(pole2, o.pole2))
      return false;
    for (int i = 0; i < 4; ++i) {
      if (polys[i] != o.polys[i]) return false;
      for (int k = 0; k <= 5; ++k)
        if (!Same(coeff[i][k], o.coeff[i][k])) return false;
    }
    return true;
  }
};

// Each thread holds one set, shared by the items it draws. The item's address is part of the
// inputs, so going over to another item counts as a change.
thread_local RememberedHeights<WardInputs> tHeights;

}  // namespace

// Looks the height up first and computes it only on a miss. Storing Z alone is enough, since x and
// y of the surface point are U and V themselves.
vector WardSoliton::ItsXYZ(double U, double V) {
  RememberedHeights<WardInputs>& heights = tHeights;
  // Has to come before Find, so that heights made from other inputs are gone before the lookup.
  heights.UseCurrent(*this);
  const double t = AA;
  double height = 0.0;
  if (heights.Find(U, V, t, height)) return vector{U, V, height};
  // The flag is put aside and cleared so that it tells about this point alone. Afterwards the two
  // are joined, so an earlier zero vector is not lost.
  const bool seenBefore = tZeroVectorSeen;
  tZeroVectorSeen = false;
  const vector p = ComputedXYZ(U, V);
  if (!tZeroVectorSeen) heights.Store(U, V, t, p.Z);
  tZeroVectorSeen = seenBefore || tZeroVectorSeen;
  return p;
}

// Computes one height from scratch: it sets up a fresh memo, selects the density by the item's
// type, then scales and caps it.
vector WardSoliton::ComputedXYZ(double U, double V) const {
  PointMemo memo;
  PointMemo* const outer = tMemo;
  tMemo = &memo;
  // The destructor puts the previous pointer back on every way out, including the early return for
  // an unknown type and an exception. Without it tMemo would go on pointing at a local that no
  // longer exists.
  struct Restore {
    PointMemo* outer;
    ~Restore() { tMemo = outer; }
  } restore{outer};
  // The surface parameters are the plane coordinates and AA is the time, so morphing AA moves the
  // solitons.
  const double x = U, y = V, t = AA;
  const complex z{x, y};
  const double a1 = PoleLocation1.Re, b1 = PoleLocation1.Im, a2 = PoleLocation2.Re, b2 = PoleLocation2.Im;
  double E = 0.0;
  switch (ItsType) {
    case MultiplePoleAtI:
    case MultiSoliton_I:
      // For a pole at i the order picks the density; an order outside 1 to 4 gives a flat surface
      // at height 0.
      switch (SolitonNumber) {
        case 1: E = EnergyDensity1(z, t); break;
        case 2: E = EnergyDensity2(z, t); break;
        case 3: E = EnergyDensity3(z, t); break;
        case 4: E = EnergyDensity4(z, t); break;
        default: E = 0.0; break;
      }
      break;
    case OneSoliton_Z: E = EnergyDensityU1(a1, b1, x, y, t); break;
    case TwoSoliton_Z: E = EnergyDensityXi(a1, b1, x, y, t); break;
    case TwoSoliton_Z1_Z2: E = EnergyDensityU2(a1, b1, a2, b2, x, y, t); break;
    case ThreeSoliton_I_I_Z: E = EnergyDensityEIIK(a1, b1, x, y, t); break;
    case ThreeSoliton_I_Z_Z: E = EnergyDensityEIKK(a1, b1, x, y, t); break;
    case FourSoliton_I_I_I_Z: E = EnergyDensityEIIIK(a1, b1, x, y, t); break;
    case FourSoliton_I_I_Z_Z: E = EnergyDensityEIIKK(a1, b1, x, y, t); break;
    case FourSoliton_I_I_Z1_Z2: E = EnergyDensityEIIK1K2(a1, b1, a2, b2, x, y, t); break;
    default: return vector{U, V, 0.0};  // no density for this type: the plane
  }
  // The density is a sum of squared norms, so high narrow peaks are its extreme values; the cap
  // cuts them off at MaxVal.
  return vector{U, V, RealMin(EnergyScaleFactor * E, MaxVal)};
}

// ---------------------------------------------------------------- defaults

namespace {

// A row with a setsPole flag off leaves that pole as it is, and its pole entry is then only a
// placeholder. r is half the side of the square drawn.
struct WardRow {
  int id;
  std::int16_t number;
  bool setsPole1;
  complex pole1;
  bool setsPole2;
  complex pole2;
  double r;
  std::int32_t frames;
};

// A pole {1, 1} means 1 + i. The chosen poles avoid the divisions by zero above: where factors at
// i are combined with a free pole, that pole is not i, and where there are two free poles they
// differ. TwoSoliton_Z1_Z2, for instance, gets i and 1 + i on the square from -9 to 9 with 12
// frames.
constexpr WardRow kRows[] = {
    {MultiSoliton_I, 2, false, {}, false, {}, 6, 6},
    {OneSoliton_Z, 1, true, {1, 1}, false, {}, 6, 6},
    {TwoSoliton_Z, 2, true, {1, 1}, false, {}, 6, 6},
    {TwoSoliton_Z1_Z2, 2, true, {0, 1}, true, {1, 1}, 9, 12},
    {ThreeSoliton_I_I_Z, 3, true, {1, 1}, false, {}, 9, 6},
    {ThreeSoliton_I_Z_Z, 3, true, {-1, 1}, false, {}, 9, 6},
    {FourSoliton_I_I_I_Z, 4, true, {1, 1}, false, {}, 9, 6},
    {FourSoliton_I_I_Z_Z, 4, true, {1, 1}, false, {}, 9, 6},
    {FourSoliton_I_I_Z1_Z2, 4, true, {1, 1}, true, {3, -1}, 9, 6},
};

}  // namespace

// Clears the polynomials first, so that each one ends up with a single coefficient of 1 and
// nothing left over from an earlier item. An id that is not in the table still resets the
// polynomials but keeps type, order and poles.
void WardSoliton::SetItsObject(std::int32_t TheItemCmdID) {
  InitializeCoefficientsToZero();
  if (A0 != nullptr) A0->Coeff[1] = One_C;
  if (A1 != nullptr) A1->Coeff[3] = One_C;
  if (A2 != nullptr) A2->Coeff[5] = One_C;
  if (A3 != nullptr) A3->Coeff[2] = One_C;
  for (const WardRow& row : kRows) {
    if (row.id != TheItemCmdID) continue;
    ItsType = static_cast<std::int16_t>(row.id);
    SolitonNumber = row.number;
    if (row.setsPole1) PoleLocation1 = row.pole1;
    if (row.setsPole2) PoleLocation2 = row.pole2;
    break;
  }
}

// The view, the resolution and the polynomials are set for any id; the parameter texts, the ranges
// and the frame count change only when the table has a row for it.
void WardSoliton::SetItsDefaults(std::int32_t TheItemCmdID) {
  if (WhichPolynomialRadioButtonsAreSetUp) {
    if (WhichPolynomialRadioButtons != nullptr) WhichPolynomialRadioButtons->Hide();
    WhichPolynomialRadioButtonsAreSetUp = false;
  }
  TheSurfaceKind = 4;
  LookTowardsOriginFrom(20, -20, 28);
  ResolutionFactor = 6;
  Nominal_UResolution = 16;
  Nominal_VResolution = 16;
  SetScaling(0.25);
  SetUAndVResolutions();
  SetItsObject(TheItemCmdID);
  for (const WardRow& row : kRows) {
    if (row.id != TheItemCmdID) continue;
    AA_String = "-9";
    BB_String = "2";
    CC_String = "1";
    DD_String = "0";
    EE_String = "0.5";
    FF_String = "-3";
    GG_String = "2";
    HH_String = "1";
    II_String = "0";
    // The texts are turned into values here, so all of them must be assigned before the call; the
    // morphing texts below have a call of their own.
    AdjustParametersToExpressions();
    AA0_String = "-9";
    AA1_String = "9";
    AdjustMorphingParametersToTheirExpressions();
    // The square is centred on the origin: r = 6 gives -6 to 6 in both directions. Since AA is the
    // time, the morph set above runs from t = -9 to t = 9.
    UMin = VMin = -row.r;
    UMax = VMax = row.r;
    MorphingStripLength = row.frames;
    break;
  }
  // Read after SetItsObject, which is what gives ItsType the value for the chosen item.
  TheSurface = ItsType;
}
