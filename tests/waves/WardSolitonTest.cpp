// The Ward soliton's values: coefficient functions, vectors, projectors and
// their differences, energy densities and the height of the surface point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "ReplayedHeights.h"
#include "math/Complex.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "waves/WardSoliton.h"

namespace {

class WardValues : public ::testing::Test {
 protected:
  void SetUp() override {
    for (ComplexPoly*& p : {std::ref(w.A0), std::ref(w.A1), std::ref(w.A2), std::ref(w.A3)}) p = new ComplexPoly();
    // The items' default polynomials z, z^3, z^5 and z^2.
    w.InitializeCoefficientsToZero();
    w.A0->Coeff[1] = One_C;
    w.A1->Coeff[3] = One_C;
    w.A2->Coeff[5] = One_C;
    w.A3->Coeff[2] = One_C;
    savedAA = AA;
    savedScale = EnergyScaleFactor;
  }
  void TearDown() override {
    delete w.A0;
    delete w.A1;
    delete w.A2;
    delete w.A3;
    AA = savedAA;
    EnergyScaleFactor = savedScale;
  }
  static void ExpectMatrixNear(const ComplexMatrix2D& m, complex a, complex b, complex c, complex d, double tol) {
    const complex want[2][2] = {{a, b}, {c, d}};
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(m(i, j).Re, want[i - 1][j - 1].Re, tol) << i << "," << j;
        EXPECT_NEAR(m(i, j).Im, want[i - 1][j - 1].Im, tol) << i << "," << j;
      }
  }
  static void ExpectNear(complex a, complex b, double tol) {
    EXPECT_NEAR(a.Re, b.Re, tol);
    EXPECT_NEAR(a.Im, b.Im, tol);
  }
  WardSoliton w;
  double savedAA = 0, savedScale = 0;
};

// The coefficient functions of the default polynomials, at several points
// and times, against their closed forms (v = (t - y)/2).
TEST_F(WardValues, CoefficientFunctionsOfTheDefaultPolynomials) {
  const complex I{0, 1};
  for (const complex z : {complex{0, 0}, complex{0.3, -0.7}, complex{-1.2, 0.4}})
    for (const double t : {0.0, 1.5, -2.0}) {
      SCOPED_TRACE(testing::Message() << z.Re << "+" << z.Im << "i t " << t);
      const double v = (t - z.Im) / 2;
      const complex z2 = z * z, z4 = z2 * z2;
      ExpectNear(w.C0(z, t), z, 0);
      ExpectNear(w.C1(z, t), t + z2 * z, 1e-14);
      ExpectNear(w.C2(z, t), I * v + 3 * t * z2 + z4 * z, 1e-13);
      ExpectNear(w.C3(z, t), -v + 3 * t * t * z + 3 * v * (I * z2) + 5 * t * z4 + z2, 1e-12);
    }
  for (const complex c : {w.C1(Zero_C, 0), w.C2(Zero_C, 0), w.C3(Zero_C, 0)}) ExpectNear(c, Zero_C, 0);
}

// At z = 0: the first vector, its projector and reflection, and the
// differences of the projector, which do not depend on t.
TEST_F(WardValues, FirstVectorAndItsProjectorAtTheOrigin) {
  const ComplexVector2D v1 = w.V1(Zero_C, 0);
  ExpectNear(v1.Z1, One_C, 0);
  ExpectNear(v1.Z2, Zero_C, 0);
  ExpectMatrixNear(w.ProjectOnV1(Zero_C, 0), One_C, Zero_C, Zero_C, Zero_C, 0);
  ExpectMatrixNear(w.ReflectionInV1(Zero_C, 0), One_C, Zero_C, Zero_C, complex{-1, 0}, 0);
  for (const double t : {0.0, 3.0, -7.5}) {
    SCOPED_TRACE(t);
    const ComplexMatrix2D px = w.Pi1_X(Zero_C, t), py = w.Pi1_Y(Zero_C, t);
    ExpectMatrixNear(px, Zero_C, One_C, One_C, Zero_C, 1e-6);
    ExpectMatrixNear(py, Zero_C, complex{0, -1}, complex{0, 1}, Zero_C, 1e-6);
    EXPECT_NEAR(ComplexMatrix2DNormSquared(px), 2, 1e-6);
    EXPECT_NEAR(ComplexMatrix2DNormSquared(py), 2, 1e-6);
  }
}

// The pole formulas with the pole at i meet the multiple pole at i: w(i) = z.
TEST_F(WardValues, PoleAtIMeetsTheMultiplePole) {
  for (const double t : {0.0, 0.8, -2.5})
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{0.4, -0.3}, std::pair{-1.1, 0.9}}) {
      SCOPED_TRACE(testing::Message() << x << " " << y << " t " << t);
      const ComplexVector2D u = w.U1(0, 1, x, y, t), v = w.V1(complex{x, y}, t);
      ExpectNear(u.Z1, v.Z1, 0);
      ExpectNear(u.Z2, v.Z2, 1e-15);
      const double e1 = w.EnergyDensity1(complex{x, y}, t);
      EXPECT_NEAR(w.EnergyDensityU1(0, 1, x, y, t), e1, 1e-6 * (1 + e1));
      const double e2 = w.EnergyDensity2(complex{x, y}, t);
      EXPECT_NEAR(w.EnergyDensityXi(0, 1, x, y, t), e2, 1e-5 * (1 + e2));
    }
}

// Heights: mm times the density, capped at 6; t is aa.
TEST_F(WardValues, HeightIsTheScaledDensityCappedAtSix) {
  w.ItsType = MultiSoliton_I;
  EnergyScaleFactor = 0.1;
  AA = 0;
  w.SolitonNumber = 1;
  EXPECT_NEAR(w.EnergyDensity1(Zero_C, 0), 16, 1e-5);
  EXPECT_NEAR(w.ItsXYZ(0, 0).Z, 1.6, 1e-6);
  w.SolitonNumber = 2;
  EXPECT_NEAR(w.EnergyDensity2(Zero_C, 0), 32, 1e-4);
  const vector p = w.ItsXYZ(0, 0);
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
  EXPECT_NEAR(p.Z, 3.2, 1e-5);
  EnergyScaleFactor = 1;
  EXPECT_EQ(w.ItsXYZ(0, 0).Z, 6.0);  // the plateau
  // aa moves the solitons: the height at a point changes with it.
  EnergyScaleFactor = 0.1;
  AA = 0.5;
  const double later = w.ItsXYZ(0.3, 0.2).Z;
  AA = 0;
  EXPECT_GT(std::fabs(later - w.ItsXYZ(0.3, 0.2).Z), 1e-3);
  // No density: the order outside 1..4, an item outside the table.
  w.SolitonNumber = 7;
  EXPECT_EQ(w.ItsXYZ(0.5, -1).Z, 0.0);
  w.SolitonNumber = 2;
  w.ItsType = FourSoliton_I_Z_Z_Z;
  const vector q = w.ItsXYZ(0.5, -1);
  EXPECT_EQ(q.X, 0.5);
  EXPECT_EQ(q.Y, -1);
  EXPECT_EQ(q.Z, 0.0);
}

// A density that is not a number (the pole at 0 divides by zero) gives the
// plateau for a positive scale.
TEST_F(WardValues, NonFiniteDensityGivesThePlateau) {
  w.ItsType = OneSoliton_Z;
  w.PoleLocation1 = Zero_C;
  EnergyScaleFactor = 0.1;
  AA = 1;
  EXPECT_FALSE(std::isfinite(w.EnergyDensityU1(0, 0, 0.5, 0.5, 1)));
  EXPECT_EQ(w.ItsXYZ(0.5, 0.5).Z, 6.0);
}

// Each item's density at a point: finite and not negative, and the factor
// 4 B^2 / |mu|^2 = 2 of the pole 1 + i.
TEST_F(WardValues, EveryItemHasAFiniteDensity) {
  w.PoleLocation1 = complex{1, 1};
  w.PoleLocation2 = complex{3, -1};
  AA = 0.4;
  EnergyScaleFactor = 0.1;
  for (int id : {MultiSoliton_I, OneSoliton_Z, TwoSoliton_Z, TwoSoliton_Z1_Z2, ThreeSoliton_I_I_Z,
                 ThreeSoliton_I_Z_Z, FourSoliton_I_I_I_Z, FourSoliton_I_I_Z_Z, FourSoliton_I_I_Z1_Z2}) {
    SCOPED_TRACE(id);
    w.ItsType = static_cast<std::int16_t>(id);
    w.SolitonNumber = 4;
    const double h = w.ItsXYZ(0.7, -0.4).Z;
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_GE(h, 0.0);
  }
  const double sum = ComplexMatrix2DNormSquared(w.PiU1_X(1, 1, 0.7, -0.4, 0.4)) +
                     ComplexMatrix2DNormSquared(w.PiU1_Y(1, 1, 0.7, -0.4, 0.4)) +
                     ComplexMatrix2DNormSquared(w.PiU1_T(1, 1, 0.7, -0.4, 0.4));
  EXPECT_NEAR(w.EnergyDensityU1(1, 1, 0.7, -0.4, 0.4), 2 * sum, 1e-12 * (1 + sum));
  // The two three-soliton items differ only in their pole.
  EXPECT_EQ(w.EnergyDensityEIKK(-1, 1, 0.7, -0.4, 0.4), w.EnergyDensityEIIK(-1, 1, 0.7, -0.4, 0.4));
}

// The surface point shares the vectors and projectors that one point's
// density asks for again and again (at the point and its six neighbours of
// the central differences); the height must have the same bits as the
// density evaluated function by function, outside a surface point, where
// nothing is shared.
TEST_F(WardValues, TheHeightIsTheDensityEvaluatedWithoutSharing) {
  w.PoleLocation1 = complex{1, 1};
  w.PoleLocation2 = complex{3, -1};
  EnergyScaleFactor = 0.01;
  struct Item {
    int id, number;
    std::function<double(double, double, double)> density;
  };
  const double a1 = 1, b1 = 1, a2 = 3, b2 = -1;
  const Item items[] = {
      {MultiSoliton_I, 2, [&](double x, double y, double t) { return w.EnergyDensity2(complex{x, y}, t); }},
      {MultiSoliton_I, 3, [&](double x, double y, double t) { return w.EnergyDensity3(complex{x, y}, t); }},
      {MultiSoliton_I, 4, [&](double x, double y, double t) { return w.EnergyDensity4(complex{x, y}, t); }},
      {ThreeSoliton_I_I_Z, 3, [&](double x, double y, double t) { return w.EnergyDensityEIIK(a1, b1, x, y, t); }},
      {FourSoliton_I_I_I_Z, 4, [&](double x, double y, double t) { return w.EnergyDensityEIIIK(a1, b1, x, y, t); }},
      {FourSoliton_I_I_Z_Z, 4, [&](double x, double y, double t) { return w.EnergyDensityEIIKK(a1, b1, x, y, t); }},
      {FourSoliton_I_I_Z1_Z2, 4,
       [&](double x, double y, double t) { return w.EnergyDensityEIIK1K2(a1, b1, a2, b2, x, y, t); }},
  };
  int compared = 0;
  for (const Item& item : items) {
    SCOPED_TRACE(testing::Message() << item.id << " order " << item.number);
    w.ItsType = static_cast<std::int16_t>(item.id);
    w.SolitonNumber = static_cast<std::int16_t>(item.number);
    for (const double t : {-9.0, 0.4})
      for (const double x : {-1.5, 0.25, 2.0})
        for (const double y : {-0.75, 0.5}) {
          AA = t;
          const double want = RealMin(EnergyScaleFactor * item.density(x, y, t), WardSoliton::MaxVal);
          const double got = w.ItsXYZ(x, y).Z;
          EXPECT_EQ(got, want) << "at x " << x << " y " << y << " t " << t;
          ++compared;
        }
  }
  EXPECT_EQ(compared, 84);
}

// Heights are remembered from drawing to drawing: a drawing asked for again
// has the heights computed afresh, and after any change of what they are made
// from (the points, the time aa, the scale, the item's type and order, each
// pole, each polynomial) the drawing has the fresh heights of the new data.
TEST_F(WardValues, ARememberedPointIsTheFreshOneOfTheCurrentData) {
  w.PoleLocation1 = complex{1, 1};
  w.PoleLocation2 = complex{3, -1};
  w.ItsType = FourSoliton_I_I_Z1_Z2;
  w.SolitonNumber = 4;
  EnergyScaleFactor = 0.01;
  AA = 0.4;
  double u = 0.7, v = -0.4;
  const HeightsChange changes[] = {
      {"u", [&] { u += 0.125; }},
      {"v", [&] { v -= 0.25; }},
      {"aa", [] { AA += 0.5; }},
      {"scale", [] { EnergyScaleFactor *= 1.5; }},
      {"second pole", [&] { w.PoleLocation2 = complex{2.5, -1}; }},
      {"first pole", [&] { w.PoleLocation1 = complex{1, 1.25}; }},
      {"A0", [&] { w.A0->Coeff[0] = complex{0.25, 0}; }},
      {"A1", [&] { w.A1->Coeff[1] = complex{0, 0.5}; }},
      {"A2", [&] { w.A2->Coeff[2] = complex{0.5, 0}; }},
      {"A3", [&] { w.A3->Coeff[0] = complex{0, 0.25}; }},
      {"type", [&] { w.ItsType = FourSoliton_I_I_Z_Z; }},
      {"order", [&] {
         w.ItsType = MultiSoliton_I;
         w.SolitonNumber = 3;
       }},
      {"order again", [&] { w.SolitonNumber = 2; }},
  };
  // A drawing asks for its points in order; drawn again, they are replayed.
  const auto points = [&] { return std::vector<std::pair<double, double>>{{u, v}, {u + 0.5, v}, {u, v - 0.5}}; };
  const auto draw = [&](bool computed) {
    std::vector<double> heights;
    for (const auto& [x, y] : points()) {
      const vector p = computed ? w.ComputedXYZ(x, y) : w.ItsXYZ(x, y);
      EXPECT_EQ(p.X, x);
      EXPECT_EQ(p.Y, y);
      heights.push_back(p.Z);
    }
    return heights;
  };
  ExpectReplayedHeightsFollowEachChange(changes, draw);
}

// Eta reads ee, not its EPS argument.
TEST_F(WardValues, EtaDependsOnEeOnly) {
  const double saved = EE;
  EE = 0.5;
  const ComplexVector2D a = w.Eta(0.3, 0.2, 1, 0.1), b = w.Eta(0.3, 0.2, 1, 7);
  ExpectNear(a.Z1, b.Z1, 0);
  ExpectNear(a.Z2, b.Z2, 0);
  EE = 0.7;
  const ComplexVector2D c = w.Eta(0.3, 0.2, 1, 0.1);
  EXPECT_GT(AbsComplex(c.Z2 - a.Z2) + AbsComplex(c.Z1 - a.Z1), 1e-6);
  EE = saved;
}

}  // namespace
