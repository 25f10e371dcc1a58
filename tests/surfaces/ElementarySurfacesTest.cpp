// Quadrics, tori and other elementary surfaces: values at known points and the
// parameter write-backs.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/Vectors.h"
#include "surfaces/ElementarySurfaces.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

constexpr double kPi = 3.1415926535898;

void ExpectNear(const vector& a, const vector& b, double tol) {
  EXPECT_NEAR(a.X, b.X, tol);
  EXPECT_NEAR(a.Y, b.Y, tol);
  EXPECT_NEAR(a.Z, b.Z, tol);
}

class ElementarySurfaces : public SurfaceTest {};

TEST_F(ElementarySurfaces, PointsAtKnownParameters) {
  struct Case {
    int id;
    double aa, bb, cc, dd, u, v;
    vector p;
  };
  const Case cases[] = {
      {Torus, 2, 0.5, 0.5, 0, 0, 0, {2.5, 0, 0}},
      {Torus, 2, 0.5, 0.5, 0, kPi / 2, kPi / 2, {0, 2, 0.5}},
      {Ellipsoid, 1, 2, 3, 0, kPi / 2, kPi / 2, {0, 2, 0}},
      {Paraboloid, 1, 1, 1, 0.5, 2, 0, {2, 0, 3.5}},
      {HyperbolicParaboloid, 1, 2, 3, 0, 1, 1, {1, 2, 3}},
      {MonkeySaddle, 1, 1, 1, 0, 1, 1, {1, 1, -2}},
      {Hyperboloid1, 1, 1, 1, 0, 0, 0, {1, 0, 0}},
      {Oberwolfach, 1, 1, 2, 3, kPi / 2, 1, {kPi / 2, 1, 6}},
  };
  for (const Case& c : cases) {
    TheSurface = static_cast<std::int16_t>(c.id);
    AA = c.aa, BB = c.bb, CC = c.cc, DD = c.dd;
    const vector p = XYZ(c.u, c.v);
    EXPECT_NEAR(p.X, c.p.X, 1e-12) << c.id;
    EXPECT_NEAR(p.Y, c.p.Y, 1e-12) << c.id;
    EXPECT_NEAR(p.Z, c.p.Z, 1e-12) << c.id;
  }
}

// The torus remembers the sines and cosines of its recent arguments. Whatever
// the order of the calls (repeats, arguments a rounding apart, +0 and -0,
// more distinct arguments than it remembers, NaN), each point must be bit for
// bit the closed formula at its own arguments.
TEST_F(ElementarySurfaces, TorusPointsAreTheClosedFormulaBitForBitInAnyCallOrder) {
  TheSurface = Torus;
  AA = 2.0, BB = 0.5, CC = 0.75;
  const double h = 1.52587890625e-05;
  const double near1 = std::nextafter(1.0, 2.0);
  const double args[] = {0.0, -0.0, 1.0, near1, 1.0 + h, 1.0 - h, (1.0 + h) - h, 2.5, -2.5, 7.0,
                         0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, near1, 0.0, std::nan("")};
  const auto same = [](double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
  };
  for (double u : args) {
    for (double v : args) {
      for (int pass = 0; pass < 2; ++pass) {
        const double r = AA + BB * std::cos(u);
        const vector expected{r * std::cos(v), r * std::sin(v), CC * std::sin(u)};
        const vector p = XYZ(u, v);
        EXPECT_TRUE(same(p.X, expected.X) && same(p.Y, expected.Y) && same(p.Z, expected.Z))
            << "u = " << u << ", v = " << v << ", pass " << pass;
      }
    }
  }
}

TEST_F(ElementarySurfaces, LissajousRoundsItsParametersBeforeTheFirstPoint) {
  TheSurface = LissajousSurface;
  AA = 2.4, BB = -1.6, CC = 0, DD = 0;
  const vector p = XYZ(0.5, 0.25);
  EXPECT_EQ(AA, 2.0);
  EXPECT_EQ(BB, -2.0);
  EXPECT_EQ(CC, 1.0);
  EXPECT_NEAR(p.Z, std::sin(-2.0 * 0.5 + 2.0 * 0.25), 1e-15);
}

TEST_F(ElementarySurfaces, NormOneFamilyAtTheEquatorIsTheXUnitForEveryExponent) {
  TheSurface = NormOneFamily;
  for (double ee : {-0.5, 0.0, 0.3, 1.0}) {
    EE = ee;
    ExpectNear(XYZ(kPi / 2, 0), vector{1, 0, 0}, 1e-15);
  }
  EE = 0;  // p = 1: the unit sphere
  ExpectNear(XYZ(kPi / 4, kPi / 4), vector{0.5, 0.5, std::sqrt(0.5)}, 1e-12);
}

TEST_F(ElementarySurfaces, TwoSheetHyperboloidMirrorsOnTile2) {
  TheSurface = Hyperboloid2;
  AA = 1, BB = 2, CC = 3;
  CurrentTile = 1;
  const vector a = XYZ(0.7, 0.2);
  CurrentTile = 2;
  const vector b = XYZ(0.7, 0.2);
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(a.Z, -b.Z);
  EXPECT_GT(a.Z, 0.0);
}

TEST_F(ElementarySurfaces, ProjectedSphereChoicesAndTheirRangeWriteBacks) {
  // The choice of coordinates is given back at the end: a projected sphere
  // drawn later in this process would find none of its four.
  const std::int16_t savedChoice = SphereChoice;
  TheSurface = ProjectedSphere;
  SphereChoice = 3;
  BB = 0.5;
  UMin = -7, UMax = 7;
  const vector p = XYZ(0.6, 0.3);
  EXPECT_DOUBLE_EQ(UMin, 0.25 + 0.001);
  EXPECT_DOUBLE_EQ(UMax, kPi - 0.25 - 0.001);
  EXPECT_NEAR(Norm(p), 1.0, 1e-12);

  SphereChoice = 2;
  AA = 0.6;
  NeedsToCreateSpecialArrays = true;
  CC = 0;  // RotMat the identity
  CurrentTile = 1;
  const vector s = XYZ(0.1, 0.2);
  EXPECT_DOUBLE_EQ(BB, 0.8);
  EXPECT_DOUBLE_EQ(UMax, kPi * 0.8);
  EXPECT_DOUBLE_EQ(UMin, -kPi * 0.8);
  EXPECT_NEAR(Norm(s), 1.0, 1e-12);
  CurrentTile = 2;
  const vector t = XYZ(0.1, 0.2);
  EXPECT_DOUBLE_EQ(t.Z, 1.0);
  // Tile 2 is twice the stereographic image of tile 1.
  EXPECT_NEAR(t.X, 2 * s.X / (1 + s.Z), 1e-12);
  NeedsToCreateSpecialArrays = false;

  SphereChoice = 0;
  CurrentTile = 2;
  ExpectNear(XYZ(kPi / 2, 0), vector{1, 0, std::cos(kPi / 2)}, 1e-15);
  CurrentTile = 3;  // no point of its own: a defined one
  EXPECT_EQ(XYZ(0.5, 0.5), Origin);
  SphereChoice = 7;
  CurrentTile = 1;
  EXPECT_EQ(XYZ(0.5, 0.5), Origin);
  SphereChoice = savedChoice;
}

TEST_F(ElementarySurfaces, CyclideIsTheInvertedTorusRaisedByHH) {
  TheSurface = Cyclide;
  AA = 2, BB = 0.5, CC = 0.5, DD = 0, EE = 0, FF = 1, HH = 0.25;
  // The torus point (2.5, 0, 0) inverted in the unit sphere: (0.4, 0, 0), then z + 0.25.
  ExpectNear(XYZ(0, 0), vector{0.4, 0, 0.25}, 1e-15);
}

}  // namespace
