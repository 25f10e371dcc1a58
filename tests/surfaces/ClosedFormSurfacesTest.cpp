// The closed-form surfaces: non-orientable and Boy's surfaces, the classical
// minimal surfaces with their associate family, and the surfaces of constant
// curvature, through the dispatcher XYZ with parameters set here.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "SurfaceFixture.h"
#include "math/Vectors.h"
#include "render/SpecialArrays.h"
#include "render/SurfaceDrawingDriver.h"
#include "surfaces/ConstantCurvatureSurfaces.h"
#include "surfaces/Curvature.h"
#include "surfaces/NonOrientableSurfaces.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {
// The comparison of Psi further down allows only four units in the last place, so this constant
// must agree with the program's pi to that precision. These 13 decimals differ from a full double
// pi by about 7e-15, which is already too much there.
constexpr double kPi = 3.1415926535898;

void ExpectNear(const vector& a, const vector& b, double tol) {
  EXPECT_NEAR(a.X, b.X, tol);
  EXPECT_NEAR(a.Y, b.Y, tol);
  EXPECT_NEAR(a.Z, b.Z, tol);
}

// A member of the associate family from its two ends: theta 0 gives a, pi/2 gives b, and pi/4
// gives (a + b)/√2.
vector Mix(const vector& a, const vector& b, double theta) {
  return LinearCombination(std::cos(theta), std::sin(theta), a, b);
}

// The surfaces read their parameters from globals, so the switches that change a formula are
// cleared before each test, after the base fixture has set up. The shape parameters AA, BB and so
// on are left to the tests.
class ClosedFormSurfaces : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    AssociateFamilyParameter = 0.0;
    WantsCyclicMorphing = false;
    WantsEnneperInPolarCoordinates = false;
    WantsSurfaceInverted = false;
    InvertBoy = 0;
  }
  void TearDown() override {
    AssociateFamilyParameter = 0.0;
    InvertBoy = 0;
    WantsSurfaceInverted = false;
    SurfaceTest::TearDown();
  }
  // TheSurface stays set after the call, so a later direct XYZ, XYZ_U or GaussCurvature works on
  // the surface last asked for.
  vector At(int id, double u, double v) {
    TheSurface = static_cast<std::int16_t>(id);
    return XYZ(u, v);
  }
};

// A minimal surface in conformal coordinates is harmonic: X_u . X_v = 0,
// |X_u| = |X_v| and X_uu + X_vv = 0. The closed forms of the minimal surfaces
// are all of this kind, for every member of the associate family.
void ExpectConformalAndHarmonic(double u, double v) {
  const vector xu = XYZ_U(u, v), xv = XYZ_V(u, v);
  // Dividing by |X_u|² makes the checks independent of the surface's size, so one tolerance serves
  // all parameters.
  const double scale = NormSquare(xu);
  // At a point where X_u vanishes the quotients below mean nothing. The assertion leaves only this
  // helper; the calling test goes on.
  ASSERT_GT(scale, 1e-6);
  EXPECT_NEAR(DotProd(xu, xv) / scale, 0.0, 1e-7);
  EXPECT_NEAR(NormSquare(xv) / scale, 1.0, 1e-7);
  const double h = 1e-3;
  // The five-point stencil: the four neighbours minus four times the centre is about h² (X_uu +
  // X_vv), hence the division by h² below.
  const vector lap = VectorDiffFcn(
      VectorSumFcn(VectorSumFcn(XYZ(u + h, v), XYZ(u - h, v)), VectorSumFcn(XYZ(u, v + h), XYZ(u, v - h))),
      ScalarTimesVector(4.0, XYZ(u, v)));
  EXPECT_LT(Norm(lap) / (h * h) / std::sqrt(scale), 1e-3);
}

TEST_F(ClosedFormSurfaces, EnneperWithAA1IsTheClassicalSurface) {
  AA = 1, BB = 0, CC = 0;
  for (auto [u, v] : {std::pair{0.0, 0.0}, {0.5, -0.3}, {1.2, 0.7}, {-1.5, 2.0}}) {
    // For example u = 0.5, v = -0.3 gives (-0.50333, 0.366, 0.16).
    ExpectNear(At(Enneper, u, v),
               vector{u * u * u / 3 - u * v * v - u, v * v * v / 3 - u * u * v - v, u * u - v * v}, 1e-12);
  }
}

TEST_F(ClosedFormSurfaces, EnneperPolynomialDataGivesAMinimalSurfaceForEveryAngle) {
  AA = 0.8, BB = -0.6, CC = 0.45;
  TheSurface = Enneper;
  for (double phi : {0.0, 0.3, 1.0}) {
    // The cyclic switch changes only how the parameter becomes an angle, so the surface must stay
    // minimal with it on or off.
    for (bool cyclic : {false, true}) {
      AssociateFamilyParameter = phi;
      WantsCyclicMorphing = cyclic;
      SCOPED_TRACE(phi);
      ExpectConformalAndHarmonic(0.4, -0.7);
      ExpectConformalAndHarmonic(-1.1, 0.35);
    }
  }
}

TEST_F(ClosedFormSurfaces, EnneperAssociateFamilyMixesTheRealAndImaginaryEnds) {
  AA = 0.8, BB = -0.6, CC = 0.45;
  const double u = 0.6, v = -0.4;
  const vector p0 = At(Enneper, u, v);
  // Parameter 1 means the angle pi/2, so p0 and p1 are the pure real and imaginary ends. Both are
  // taken with cyclic morphing off, and every mixture below is built from them.
  AssociateFamilyParameter = 1.0;
  const vector p1 = At(Enneper, u, v);
  AssociateFamilyParameter = 0.5;
  ExpectNear(At(Enneper, u, v), Mix(p0, p1, kPi / 4), 1e-12);
  WantsCyclicMorphing = true;  // theta = pi phi + 0.0001
  AssociateFamilyParameter = 0.25;
  ExpectNear(At(Enneper, u, v), Mix(p0, p1, kPi / 4 + 0.0001), 1e-12);
  // Polar coordinates: z = u e^(iv).
  WantsCyclicMorphing = false;
  AssociateFamilyParameter = 0.0;
  WantsEnneperInPolarCoordinates = true;
  // In polar mode u is the radius and v the angle, so (1.3, 0.9) must land where the Cartesian
  // call with 1.3 cos 0.9 and 1.3 sin 0.9 does.
  const vector polar = At(Enneper, 1.3, 0.9);
  WantsEnneperInPolarCoordinates = false;
  ExpectNear(polar, At(Enneper, 1.3 * std::cos(0.9), 1.3 * std::sin(0.9)), 1e-12);
}

TEST_F(ClosedFormSurfaces, HennebergCatalanAndHelicoidCatenoidAreMinimalAndFollowAA) {
  for (int id : {Henneberg, Catalan, Helcat}) {
    for (double aa : {0.0, 0.35, 1.0}) {
      AA = aa, BB = 1.3, CC = 0.7;
      // 0.9 is none of the values of aa, so the equality at the end of the loop can hold only if
      // the evaluation itself wrote the parameter.
      AssociateFamilyParameter = 0.9;
      TheSurface = static_cast<std::int16_t>(id);
      SCOPED_TRACE(id);
      SCOPED_TRACE(aa);
      ExpectConformalAndHarmonic(0.45, 0.6);
      // The angle always follows aa, whatever the parameter held.
      EXPECT_EQ(AssociateFamilyParameter, aa);
    }
  }
}

TEST_F(ClosedFormSurfaces, HelicoidCatenoidEndsAndHennebergScale) {
  // aa = 1 is the catenoid end, with radius bb cosh v at height bb v; aa = 0 below is the
  // helicoid, whose height depends on u alone.
  AA = 1, BB = 1.7;
  for (auto [u, v] : {std::pair{0.3, 0.4}, {2.0, -1.0}}) {
    ExpectNear(At(Helcat, u, v), vector{BB * std::cosh(v) * std::cos(u), BB * std::cosh(v) * std::sin(u), BB * v},
               1e-12);
  }
  AA = 0;
  ExpectNear(At(Helcat, 0.3, 0.4), vector{BB * std::sinh(0.4) * std::sin(0.3), -BB * std::sinh(0.4) * std::cos(0.3),
                                          BB * 0.3},
             1e-12);
  // Henneberg's scale 2/(|bb| + 0.005): 400 at bb = 0, 1 at bb = 1.995.
  AA = 0.3, CC = 0.2;
  BB = 1.995;
  const vector unit = At(Henneberg, 0.2, 0.5);
  BB = 0;
  ExpectNear(At(Henneberg, 0.2, 0.5), ScalarTimesVector(400, unit), 1e-9);
}

TEST_F(ClosedFormSurfaces, ScherkTranslatesPerTileAndIsNaNOutsideItsSquare) {
  BB = 2;
  CurrentTile = 1;
  ExpectNear(At(Scherk, 0.3, 0.5), vector{0.15, 0.25, std::log(std::cos(0.5) / std::cos(0.3)) / 2}, 1e-14);
  struct TileCase {
    std::int16_t tile;
    double shiftX, y;  // x = u + shiftX, y as a function of v = 0.5
  };
  const double v = 0.5;
  // Both cosines change sign under the shift, so their quotient stays positive and the logarithm
  // finite. Tile 2 has x = 3.4416 and y = 2.6416, with cosines -0.955 and -0.878.
  for (const TileCase& c : {TileCase{2, kPi, kPi - v}, TileCase{3, -kPi, kPi - v}, TileCase{4, kPi, -v - kPi},
                            TileCase{5, -kPi, -v - kPi}}) {
    CurrentTile = c.tile;
    const double x = 0.3 + c.shiftX;
    ExpectNear(At(Scherk, 0.3, v), vector{x / BB, c.y / BB, std::log(std::cos(c.y) / std::cos(x)) / BB}, 1e-12);
  }
  CurrentTile = 1;
  // cos 2.0 is negative and cos 0.1 positive, so this is the logarithm of a negative number.
  EXPECT_TRUE(std::isnan(At(Scherk, 2.0, 0.1).Z));
  // The tile count comes from ee, clamped to 1 .. 5.
  for (auto [ee, tiles] : {std::pair{7.0, 5}, {3.2, 3}, {0.0, 1}}) {
    EE = ee;
    TheSurface = Scherk;
    // The flag is raised again for every ee, and XYZ is then called only for its effect on
    // NumberOfTiles; the point itself is dropped.
    NeedsToCreateSpecialArrays = true;
    XYZ(0, 0);
    EXPECT_EQ(NumberOfTiles, tiles) << ee;
  }
  // The tile count is a global, so it is put back to a single tile.
  NumberOfTiles = 1;
}

// An independent evaluation of the Kusner-Bryant quotient of order k.
struct Quotient {
  std::complex<double> g1, g2, g3;
};
// Needs k of at least 2, since m = k - 1 is a divisor, and z other than 0, since the powers are
// inverted. Order 3 gives m = 2, s = √5 and the factor 2/3 in g3.
Quotient Reference(std::complex<double> z, int k) {
  const int m = k - 1;
  const double s = 2 * std::sqrt(2.0 * k - 1) / m;
  const std::complex<double> i(0, 1);
  const auto a = std::pow(z, m), b = std::pow(z, k);
  const auto w = b - 1.0 / b + s;
  return Quotient{i * (a - 1.0 / a) / w, (a + 1.0 / a) / w, i * (double(m) / k) * (b + 1.0 / b) / w};
}

// Takes the real part, moves it by aa along z and inverts it in the unit sphere: (0, 0, 2) goes to
// (0, 0, 0.5). Close to the origin the factor is held at 100000 instead of growing without bound.
vector Inverted(const Quotient& q, double aa) {
  const vector g{q.g1.real(), q.g2.real(), q.g3.real() + aa};
  const double d = NormSquare(g);
  return ScalarTimesVector(d < 1e-5 ? 100000.0 : 1.0 / d, g);
}

TEST_F(ClosedFormSurfaces, BoyAndMorinSurfacesInvertTheQuotient) {
  AA = 0.4;
  for (auto [u, v] : {std::pair{0.3, 0.5}, {0.9, 2.2}, {1.4, -1.0}}) {
    const auto z = std::polar(u, v);
    ExpectNear(At(BoysSurface_Bryant_Kusner, u, v), Inverted(Reference(z, 3), AA), 1e-10);
    // Morin's midpoint with ee 3 is the same quotient.
    EE = 3;
    ExpectNear(At(MorinEversionMidpoint, u, v), At(BoysSurface_Bryant_Kusner, u, v), 1e-12);
    EE = 4.2;  // rounded to order 4
    ExpectNear(At(MorinEversionMidpoint, u, v), Inverted(Reference(z, 4), AA), 1e-10);
  }
  // They differ at u = 0, replaced by 1e-5 and by 0.001.
  EE = 3;
  // Tolerance 0 asks for identical results: u = 0 must follow the same computation as the value
  // that replaces it.
  ExpectNear(At(BoysSurface_Bryant_Kusner, 0, 0.7), At(BoysSurface_Bryant_Kusner, 1e-5, 0.7), 0);
  ExpectNear(At(MorinEversionMidpoint, 0, 0.7), At(MorinEversionMidpoint, 0.001, 0.7), 0);
  EXPECT_NE(At(MorinEversionMidpoint, 0, 0.7).X, At(BoysSurface_Bryant_Kusner, 0, 0.7).X);
  // ee at most 2 gives order 2 (s = 2 sqrt 3, factor i/2), and ee is not stored.
  for (double ee : {2.0, 1.2, -3.0}) {
    EE = ee;
    ExpectNear(At(MorinEversionMidpoint, 0.8, 0.3), Inverted(Reference(std::polar(0.8, 0.3), 2), AA), 1e-10);
    EXPECT_EQ(EE, ee);
  }
}

TEST_F(ClosedFormSurfaces, InvertedBoyMixesScalesAndTurnsItsTiles) {
  AA = 1.5;
  const double u = -0.2, v = 0.9;
  // This surface takes logarithmic coordinates, z = e^(u + iv), where the Bryant-Kusner form above
  // takes u as the radius itself.
  const Quotient q = Reference(std::exp(std::complex<double>(u, v)), 3);
  const vector re{q.g1.real(), q.g2.real(), q.g3.real()};
  // As z tends to 0, g3 tends to -2i/3, so the added 2/3 brings that end of the imaginary part to
  // height 0. The real part needs no shift.
  const vector im{q.g1.imag(), q.g2.imag(), q.g3.imag() + 2.0 / 3.0};
  ExpectNear(At(InvertedBoys, u, v), ScalarTimesVector(AA, re), 1e-10);
  AssociateFamilyParameter = 1;
  ExpectNear(At(InvertedBoys, u, v), ScalarTimesVector(AA, im), 1e-10);
  AssociateFamilyParameter = 0.5;
  const vector mixed = At(InvertedBoys, u, v);
  ExpectNear(mixed, ScalarTimesVector(AA, Mix(re, im, kPi / 4)), 1e-10);
  // Tiles 2 and 3 turn by -120 and +120 degrees about z when InvertBoy = 3.
  InvertBoy = 3;
  // Cosine and sine of 120 degrees. Tile 2 sends (1, 0) to (-0.5, -0.866) and tile 3 sends it to
  // (-0.5, 0.866).
  const double c = -0.5, s = std::sqrt(0.75);
  CurrentTile = 2;
  ExpectNear(At(InvertedBoys, u, v), vector{c * mixed.X + s * mixed.Y, -s * mixed.X + c * mixed.Y, mixed.Z}, 1e-12);
  CurrentTile = 3;
  ExpectNear(At(InvertedBoys, u, v), vector{c * mixed.X - s * mixed.Y, s * mixed.X + c * mixed.Y, mixed.Z}, 1e-12);
  InvertBoy = 0;
  // CurrentTile is still 3 here, so the exact match shows that the turn depends on InvertBoy and
  // not on the tile alone.
  ExpectNear(At(InvertedBoys, u, v), mixed, 0);
  CurrentTile = 1;
}

TEST_F(ClosedFormSurfaces, DihedralKusnerIsMixedButNotScaled) {
  DD = 0.3, EE = 5;
  const double u = 0.1, v = 0.6;
  // dd is added to e^(u + iv) before the quotient is formed, and ee is its order.
  const Quotient q = Reference(std::exp(std::complex<double>(u, v)) + 0.3, 5);
  const vector re{q.g1.real(), q.g2.real(), q.g3.real()};
  const vector im{q.g1.imag(), q.g2.imag(), q.g3.imag()};
  for (double aa : {1.0, 7.0}) {
    AA = aa;
    ExpectNear(At(DihedralSymmetryKusner, u, v), re, 1e-10);
  }
  AssociateFamilyParameter = 0.4;
  // Parameter 0.4 is the angle 0.4 · pi/2 = 0.2 pi. AA is still 7 from the loop and must not show
  // in the result.
  ExpectNear(At(DihedralSymmetryKusner, u, v), Mix(re, im, kPi * 0.2), 1e-10);
  // An ee below 2 is taken as order 2, the lowest for which the quotient exists.
  EE = 1;
  const Quotient q2 = Reference(std::exp(std::complex<double>(u, v)) + 0.3, 2);
  AssociateFamilyParameter = 1;
  ExpectNear(At(DihedralSymmetryKusner, u, v), vector{q2.g1.imag(), q2.g2.imag(), q2.g3.imag()}, 1e-10);
}

TEST_F(ClosedFormSurfaces, NonOrientableRowsAtKnownPoints) {
  struct Row {
    int id;
    double aa, bb, cc, ff, u, v;
    vector expected;
  };
  const double r2 = std::sqrt(2.0);
  const Row rows[] = {
      {Moebius, 1.5, 0, 0, 1, 0, 1.0, {1.5 * std::cos(1.0), 1.5 * std::sin(1.0), 0}},
      {Moebius, 2, 0, 0, 1, 0.5, kPi, {-2, 0, 1}},
      {Klein, 3, 1, 2, 1, kPi / 2, 0, {4, 0, 0}},
      {Steiner, 3, 0, 0, 0, kPi / 4, kPi / 4, {0.75, 3 * r2 / 4, 3 * r2 / 4}},
      {CrossCap, 2, 3, 0.5, 0, kPi / 2, 0, {2, 0, -1.5}},
      {BoysSurface_Apery, 0, 0, 0, 0, 0, 0, {1 / (1.5 * r2), 0, 1 / 1.5}},
  };
  for (const Row& r : rows) {
    AA = r.aa, BB = r.bb, CC = r.cc, FF = r.ff;
    ExpectNear(At(r.id, r.u, r.v), r.expected, 1e-12);
  }
}

TEST_F(ClosedFormSurfaces, SymmetricKleinBottleProfileAndItsDegenerateNormal) {
  AA = 2, BB = 0.2, CC = 1.2, DD = 1.5, EE = 0.5;
  // DKlbTy is half the derivative of KlbTy on both halves.
  for (double t : {0.7, 2.5, 4.0, 5.9}) {
    // A central difference, halved once more. The sample values lie on both sides of pi and well
    // away from it, so no difference reaches across the two halves of the profile.
    const double h = 1e-6;
    EXPECT_NEAR(DKlbTy(t), (KlbTy(t + h) - KlbTy(t - h)) / (2 * h) / 2, 1e-6) << t;
  }
  EXPECT_NEAR(KlbTy(4.0), -0.5 * std::sin(std::pow(2 * kPi - 4.0, 3) / (kPi * kPi)), 1e-12);
  // At u = 0 both parts of the normal vanish: the normal is (-1, 0).
  const double c = std::cos(0.5 / 2.85);
  // The radius of the tube at u = 0. As dd is 1.5 and the sine is at least -1, r is at least bb/2
  // = 0.1, so a wrong normal would visibly move the point.
  const double r = BB * (DD + std::sin(1.5 * kPi * (1 - c * c * c)));
  ExpectNear(At(KleinSym, 0, 0.4), vector{AA * (-CC - r * std::cos(0.4)), 0, AA * r * std::sin(0.4)}, 1e-12);
}

TEST_F(ClosedFormSurfaces, BryantWillmoreInversionFollowsTheSwitchAtEveryCall) {
  AA = 0.3, BB = 0.2, CC = 0.1;
  FF = 2, GG = 0.5, HH = -0.25, II = 1;
  TheSurface = BryantsWillmoreRP2S;
  CreateSpecialVariables();
  const vector plain = At(BryantsWillmoreRP2S, 0.1, 0.8);
  // CreateSpecialVariables is not called again after either change of the switch, so each
  // evaluation has to read it afresh. Turning it off must give back exactly the plain point.
  WantsSurfaceInverted = true;
  vector expected;
  Inversion(FF, vector{GG, HH, II}, plain, expected);
  ExpectNear(At(BryantsWillmoreRP2S, 0.1, 0.8), expected, 1e-12);
  WantsSurfaceInverted = false;
  ExpectNear(At(BryantsWillmoreRP2S, 0.1, 0.8), plain, 0);
}

TEST_F(ClosedFormSurfaces, ConstantCurvatureValuesAndWriteBacks) {
  ExpectNear(At(KuenSurface, 0, 0), vector{2, 0, 0}, 1e-15);
  AA = 0.6, BB = 1.5;
  ExpectNear(At(ParametricBreather, 0, 0), vector{0, -2 * BB / AA, 0}, 1e-12);
  AA = 1.2;
  EXPECT_TRUE(std::isnan(At(ParametricBreather, 0.3, 0.3).X));
  AA = 0.5;
  // Called for its side effect: an aa of 0.5 is raised to 1.01 in the global itself, while 1.5 is
  // left alone.
  At(ParametricTwoSoliton, 0.2, 0.3);
  EXPECT_EQ(AA, 1.01);
  AA = 1.5;
  At(ParametricTwoSoliton, 0.2, 0.3);
  EXPECT_EQ(AA, 1.5);
  // Psi is aa · pi with aa held between 0.001 and 0.999, so 0 and 2 show the two limits and 0.4
  // passes unchanged. Evaluating a point is what refreshes Psi and its sine and cosine.
  for (auto [aa, psi] : {std::pair{0.0, 0.001 * kPi}, {2.0, 0.999 * kPi}, {0.4, 0.4 * kPi}}) {
    AA = aa;
    At(DiniSurface, 0.3, 0.2);
    EXPECT_DOUBLE_EQ(Psi, psi);
    EXPECT_DOUBLE_EQ(SinPsi, std::sin(psi));
    EXPECT_DOUBLE_EQ(CosPsi, std::cos(psi));
  }
  // Sievert-Enneper is not finite on its edge v = 0.
  AA = 0.2;
  // Only Y is tested, and by isfinite, so either an infinity or a NaN will do.
  const vector edge = At(SievertEnneperSurface, 0.3, 0.0);
  EXPECT_FALSE(std::isfinite(edge.Y));
}

TEST_F(ClosedFormSurfaces, PseudosphericalClosedFormsHaveGaussCurvatureMinusOne) {
  struct KCase {
    int id;
    double aa, bb, u, v, k;
  };
  // The breather's bb scales it: K = -1/bb^2.
  for (const KCase& c : {KCase{DiniSurface, 0.2, 0, 0.4, 0.5, -1}, KCase{DiniSurface, 0.7, 0, 1.1, -0.6, -1},
                         KCase{KuenSurface, 0, 0, 0.9, 0.4, -1}, KCase{ParametricBreather, 0.4, 1, 0.7, 1.3, -1},
                         KCase{ParametricBreather, 0.6, 2, -0.5, 0.8, -0.25},
                         KCase{SievertEnneperSurface, 0.3, 0, 0.4, 1.2, 1}}) {
    AA = c.aa, BB = c.bb;
    TheSurface = static_cast<std::int16_t>(c.id);
    // The expected curvature belongs to the case: -1 for Dini and Kuen, -1/4 for the breather with
    // bb = 2, and +1 for Sievert-Enneper, which is sampled at v = 1.2, off its edge.
    EXPECT_NEAR(GaussCurvature(c.u, c.v), c.k, 2e-4) << c.id;
  }
}

}  // namespace
