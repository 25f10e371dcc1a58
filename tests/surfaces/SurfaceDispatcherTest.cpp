// The surface dispatcher: the point by surface id, its central-difference
// derivatives, the torus-curve carrier, a defined point for ids without a
// formula, and the stereographic maps.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/Vectors.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

void ExpectNear(const vector& a, const vector& b, double tol) {
  EXPECT_NEAR(a.X, b.X, tol);
  EXPECT_NEAR(a.Y, b.Y, tol);
  EXPECT_NEAR(a.Z, b.Z, tol);
}

class SurfaceDispatcher : public SurfaceTest {};

TEST_F(SurfaceDispatcher, DerivativesOfThePlaneAreItsCoefficients) {
  TheSurface = PlaneAndCone;
  AA = 1.5, BB = -2, CC = 0.25, DD = 3, EE = -0.75, FF = 1;
  for (double u : {-3.0, 0.0, 0.7, 12.0}) {
    ExpectNear(XYZ_U(u, 0.3), vector{AA, CC, EE}, 1e-9);
    ExpectNear(XYZ_V(u, 0.3), vector{BB, DD, FF}, 1e-9);
  }
  ExpectNear(XYZ(1, 2), vector{1.5 - 4, 0.25 + 6, -0.75 + 2}, 1e-15);
}

TEST_F(SurfaceDispatcher, TheTorusCurvesCarrierOutsideTheSurfaces) {
  TheSurface = 0;
  TheSpaceCurve = ConstCurvatureOnTorus;
  ChooseSurfaceForCurve = 1;
  AA = BB = CC = 1.0;
  MM = 2.0;
  ExpectNear(XYZ(0, 0), vector{3, 0, 0}, 1e-15);
  ChooseSurfaceForCurve = 3;  // the cylinder (bb cos u, aa v, cc sin u)
  ExpectNear(XYZ(0, 2), vector{1, 2, 0}, 1e-15);
  // A surface of the table overwrites the carrier.
  TheSurface = Torus;
  AA = 2, BB = 1, CC = 1;
  ExpectNear(XYZ(0, 0), vector{3, 0, 0}, 1e-15);
  TheSpaceCurve = 0;
}

TEST_F(SurfaceDispatcher, AnIdWithoutAFormulaGivesADefinedPoint) {
  for (int id : {0, 1513, 9999, -5}) {
    TheSurface = static_cast<std::int16_t>(id);
    EXPECT_EQ(XYZ(0.3, 0.4), Origin) << id;
    EXPECT_FALSE(SurfaceHasFormula(id)) << id;
  }
  EXPECT_TRUE(SurfaceHasFormula(Torus));
  EXPECT_TRUE(SurfaceHasFormula(LissajousSurface));
  // Checking for a formula writes no parameter back.
  CC = 0;
  EXPECT_TRUE(SurfaceHasFormula(LissajousSurface));
  EXPECT_EQ(CC, 0.0);
}

TEST_F(SurfaceDispatcher, StereographicMaps) {
  ExpectNear(StereoProject2Sphere(0, 0), vector{0, 0, 1}, 0);
  ExpectNear(StereoProject2Sphere(1, 0), vector{1, 0, 0}, 1e-15);
  ExpectNear(StereoProj2Plane(vector{1, 0, 0}), vector{1, 0, 0}, 0);
  // The two maps are inverse to each other.
  const vector s = StereoProject2Sphere(0.3, -2.0);
  EXPECT_NEAR(Norm(s), 1.0, 1e-15);
  ExpectNear(StereoProj2Plane(s), vector{0.3, -2.0, 0}, 1e-14);
}

}  // namespace
