// Isometries of complex Weierstrass points: the explicit images of each
// coordinate map on both parts, involutions and fixed points, the angle
// routines against the coordinate ones, and zero directions.
#include "minimalsurfaces/ComplexIsometries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

ComplexVector CV(double xr, double xi, double yr, double yi, double zr, double zi) {
  return ComplexVector{complex{xr, xi}, complex{yr, yi}, complex{zr, zi}};
}

void ExpectNear(const ComplexVector& a, const ComplexVector& b, double tol, const std::string& what) {
  EXPECT_NEAR(a.X.Re, b.X.Re, tol) << what;
  EXPECT_NEAR(a.X.Im, b.X.Im, tol) << what;
  EXPECT_NEAR(a.Y.Re, b.Y.Re, tol) << what;
  EXPECT_NEAR(a.Y.Im, b.Y.Im, tol) << what;
  EXPECT_NEAR(a.Z.Re, b.Z.Re, tol) << what;
  EXPECT_NEAR(a.Z.Im, b.Z.Im, tol) << what;
}

// Fixed point: surface part (1, 2, 3), conjugate part (10, 20, 30).
const ComplexVector F = CV(1, 10, 2, 20, 3, 30);
// Preimage: surface part (5, 7, 11), conjugate part (50, 70, 110).
const ComplexVector P = CV(5, 50, 7, 70, 11, 110);

using Map = std::function<ComplexVector(const ComplexVector&, const ComplexVector&)>;
struct Named {
  const char* name;
  Map map;
};

std::vector<Named> Involutions() {
  const vector n{0.3, -1.2, 0.7};
  return {
      {"RotX", ComplexRotateAboutXFixing},
      {"RotY", ComplexRotateAboutYFixing},
      {"RotZ", ComplexRotateAboutZFixing},
      {"RefX", ComplexReflectInXFixing},
      {"RefY", ComplexReflectInYFixing},
      {"RefZ", ComplexReflectInZFixing},
      {"RotXY", ComplexRotateAboutXEqualsYFixing},
      {"RefA 0.4", [](const ComplexVector& f, const ComplexVector& p) { return ComplexReflectInAlphaFixing(f, p, 0.4); }},
      {"RefN", [n](const ComplexVector& f, const ComplexVector& p) { return ComplexReflectInNormalFixing(f, n, p); }},
      {"RotN", [n](const ComplexVector& f, const ComplexVector& p) { return ComplexRotateAboutNFixing(f, n, p); }},
      {"Pt", ComplexReflectInPoint},
  };
}

TEST(ComplexIsometries, CoordinateMapsGiveTheStatedImageOfEachPart) {
  struct Case {
    const char* name;
    Map map;
    ComplexVector expected;
  };
  const Case cases[] = {
      // Half-turn of the surface part, reflection of the conjugate part.
      {"RotX", ComplexRotateAboutXFixing, CV(5, -30, -3, 70, -5, 110)},
      {"RotY", ComplexRotateAboutYFixing, CV(-3, 50, 7, -30, -5, 110)},
      {"RotZ", ComplexRotateAboutZFixing, CV(-3, 50, -3, 70, 11, -50)},
      // Reflection of the surface part, half-turn of the conjugate part.
      {"RefX", ComplexReflectInXFixing, CV(-3, 50, 7, -30, 11, -50)},
      {"RefY", ComplexReflectInYFixing, CV(5, -30, -3, 70, 11, -50)},
      {"RefZ", ComplexReflectInZFixing, CV(5, -30, 7, -30, -5, 110)},
      {"RotXY", ComplexRotateAboutXEqualsYFixing, CV(6, -40, 6, -20, -5, 110)},
      {"Pt", ComplexReflectInPoint, CV(-3, -30, -3, -30, -5, -50)},
  };
  for (const Case& c : cases) ExpectNear(c.map(F, P), c.expected, 0.0, c.name);
  ExpectNear(ComplexTranslateBy(F, P), CV(6, 60, 9, 90, 14, 140), 0.0, "translate");
}

TEST(ComplexIsometries, HalfTurnsAndReflectionsAreInvolutionsFixingTheirPoint) {
  for (const Named& m : Involutions()) {
    ExpectNear(m.map(F, m.map(F, P)), P, 1e-12, std::string(m.name) + " twice");
    ExpectNear(m.map(F, F), F, 1e-12, std::string(m.name) + " of the fixed point");
  }
}

TEST(ComplexIsometries, AngleRoutinesMatchTheCoordinateMaps) {
  // Alpha = 0 is the reflection in x = a exactly; pi/2 the one in y = b.
  EXPECT_EQ(ComplexReflectInAlphaFixing(F, P, 0.0), ComplexReflectInXFixing(F, P));
  ExpectNear(ComplexReflectInAlphaFixing(F, P, kPi / 2), ComplexReflectInYFixing(F, P), 1e-12, "RefA pi/2");
  // Turning by pi about the vertical through F is the half-turn of both
  // parts' x and y; a quarter turn sends (1, 0) to (0, 1).
  const ComplexVector q = ComplexRotateByAlphaAboutZFixing(ComplexZeroVector, CV(1, 2, 0, 0, 5, 6), kPi / 2);
  ExpectNear(q, CV(0, 0, 1, 2, 5, 6), 1e-15, "quarter turn");
  // The axis at angle beta = 0 is the x-axis.
  for (double a : {0.3, -1.1, 2.5})
    ExpectNear(ComplexRotateByAlphaAboutDirectionBetaFixingOrigin(P, a, 0.0),
               ComplexRotateByAlphaAboutXFixingOrigin(P, a), 1e-12, "beta 0");
  // A half-turn about the axis (cos b, sin b, 0) keeps a point on it.
  const double b = 0.7;
  const ComplexVector onAxis = CV(2 * std::cos(b), -3 * std::cos(b), 2 * std::sin(b), -3 * std::sin(b), 0, 0);
  ExpectNear(ComplexRotateByAlphaAboutDirectionBetaFixingOrigin(onAxis, kPi, b), onAxis, 1e-12, "point on the axis");
}

TEST(ComplexIsometries, TurnAboutZKeepsZBitForBit) {
  const ComplexVector f = CV(0.1, -0.2, 0.3, 0.4, 1.0 / 3.0, -2.0 / 7.0);
  const ComplexVector p = CV(1.7, 2.9, -0.3, 0.11, 0.1 + 0.2, 1e-300);
  for (double a : {0.0, 0.1, kPi / 3, -2.0, 100.0}) {
    const ComplexVector r = ComplexRotateByAlphaAboutZFixing(f, p, a);
    EXPECT_EQ(r.Z.Re, p.Z.Re);
    EXPECT_EQ(r.Z.Im, p.Z.Im);
  }
}

TEST(ComplexIsometries, DirectionRoutinesAgainstTheAxisMaps) {
  const vector x{1, 0, 0}, longX{4.5, 0, 0};
  const ComplexVector rotN = ComplexRotateAboutNFixing(F, x, P);
  const ComplexVector rotX = ComplexRotateAboutXFixing(F, P);
  // Same half-turn of the surface part ...
  EXPECT_DOUBLE_EQ(rotN.X.Re, rotX.X.Re);
  EXPECT_DOUBLE_EQ(rotN.Y.Re, rotX.Y.Re);
  EXPECT_DOUBLE_EQ(rotN.Z.Re, rotX.Z.Re);
  // ... but the conjugate part is half-turned too, not reflected.
  EXPECT_DOUBLE_EQ(rotN.X.Im, P.X.Im);
  EXPECT_DOUBLE_EQ(rotN.Y.Im, 2 * F.Y.Im - P.Y.Im);
  EXPECT_NE(rotN.X.Im, rotX.X.Im);
  ExpectNear(ComplexReflectInNormalFixing(F, x, P), ComplexReflectInXFixing(F, P), 1e-12, "RefN x");
  ExpectNear(ComplexReflectInNormalFixing(F, longX, P), ComplexReflectInNormalFixing(F, x, P), 1e-12, "length");
  const vector n{1, 2, -2}, n3{3, 6, -6};
  ExpectNear(ComplexRotateAboutNFixing(F, n3, P), ComplexRotateAboutNFixing(F, n, P), 1e-12, "RotN length");
}

TEST(ComplexIsometries, ZeroDirectionGivesPointReflectionsWithoutFailing) {
  const vector zero{0, 0, 0};
  const ComplexVector refN = ComplexReflectInNormalFixing(F, zero, P);
  const ComplexVector pt = ComplexReflectInPoint(F, P);
  // Surface part unchanged, conjugate part reflected in F.
  EXPECT_DOUBLE_EQ(refN.X.Re, P.X.Re);
  EXPECT_DOUBLE_EQ(refN.Y.Re, P.Y.Re);
  EXPECT_DOUBLE_EQ(refN.Z.Re, P.Z.Re);
  EXPECT_DOUBLE_EQ(refN.X.Im, pt.X.Im);
  EXPECT_DOUBLE_EQ(refN.Y.Im, pt.Y.Im);
  EXPECT_DOUBLE_EQ(refN.Z.Im, pt.Z.Im);
  ExpectNear(ComplexRotateAboutNFixing(F, zero, P), pt, 0.0, "RotN zero");
}

}  // namespace
