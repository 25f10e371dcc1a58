// Curvature quantities against their analytic values: sphere, plane, cylinder
// and torus; the curvature sum H = k1 + k2 with its sign; the arrays, fields
// and extremes; reflection in the normal and the fallback normal.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/Vectors.h"
#include "surfaces/Curvature.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

constexpr double kTol = 1e-5;

class Curvature : public SurfaceTest {};

TEST_F(Curvature, SphereWithOutwardNormalHasHMinusTwoOverR) {
  // The torus with aa = 0 and cc = -r is the sphere of radius r with
  // XYZ_U x XYZ_V pointing outward.
  TheSurface = Torus;
  for (double r : {0.5, 1.0, 3.0}) {
    AA = 0, BB = r, CC = -r;
    for (double u : {-1.2, -0.3, 0.4, 1.1}) {
      for (double v : {0.0, 2.0, 4.5}) {
        double K, H;
        FindGaussAndMeanCurvatureAt(u, v, K, H);
        EXPECT_NEAR(K, 1.0 / (r * r), kTol / (r * r)) << r << " " << u << " " << v;
        EXPECT_NEAR(H, -2.0 / r, kTol / r) << r << " " << u << " " << v;
        // The normal points away from the centre.
        EXPECT_GT(DotProd(Nm, XYZ(u, v)), 0.0);
      }
    }
  }
}

TEST_F(Curvature, EllipsoidSphereUsesTheInwardNormal) {
  TheSurface = Ellipsoid;
  AA = BB = CC = 2.0;
  double K, H;
  FindGaussAndMeanCurvatureAt(1.0, 0.5, K, H);
  EXPECT_NEAR(K, 0.25, kTol);
  EXPECT_NEAR(H, 1.0, kTol);  // +2/r with the inward normal
  EXPECT_LT(DotProd(GaussMap(1.0, 0.5), XYZ(1.0, 0.5)), 0.0);
}

TEST_F(Curvature, PlaneAndCylinder) {
  TheSurface = PlaneAndCone;
  AA = 1, BB = 0.5, CC = 0, DD = 1, EE = 0.2, FF = -0.1;
  for (double u : {-1.0, 0.0, 2.0}) {
    double K, H;
    FindGaussAndMeanCurvatureAt(u, 0.7, K, H);
    EXPECT_NEAR(K, 0.0, kTol);
    EXPECT_NEAR(H, 0.0, kTol);
  }
  // The cylinder (r cos u, v, r sin u): the carrier of the torus curve.
  TheSurface = 0;
  TheSpaceCurve = ConstCurvatureOnTorus;
  ChooseSurfaceForCurve = 3;
  for (double r : {0.5, 2.0}) {
    AA = 1, BB = r, CC = r;
    double K, H;
    FindGaussAndMeanCurvatureAt(0.8, 0.3, K, H);
    EXPECT_NEAR(K, 0.0, kTol);
    EXPECT_NEAR(std::fabs(H), 1.0 / r, kTol);
    EXPECT_NEAR(std::fabs(MinCurvature(0.8, 0.3)) + std::fabs(MaxCurvature(0.8, 0.3)), 1.0 / r, 1e-4);
  }
  TheSpaceCurve = 0;
}

TEST_F(Curvature, TorusAgainstItsClosedForms) {
  TheSurface = Torus;
  const double R = 2.0, r = 0.5;
  AA = R, BB = r, CC = r;
  for (double u : {0.0, 0.9, 3.14159, 4.0}) {
    const double K = std::cos(u) / (r * (R + r * std::cos(u)));
    // XYZ_U x XYZ_V points into the tube: H = 1/r + cos u / (R + r cos u).
    const double H = (R + 2 * r * std::cos(u)) / (r * (R + r * std::cos(u)));
    double k, h;
    FindGaussAndMeanCurvatureAt(u, 1.3, k, h);
    EXPECT_NEAR(k, K, kTol) << u;
    EXPECT_NEAR(h, H, kTol) << u;
    EXPECT_NEAR(GaussCurvature(u, 1.3), K, kTol);
    EXPECT_NEAR(MeanCurvature(u, 1.3), H, kTol);
  }
}

// The curvature at a point shares the surface points its differences need;
// the result must be bit for bit the plain composition of the derivatives,
// the Gauss map and its derivatives, for normals from Xu x Xv, from the
// implicit gradient and of the ellipsoid, and at a point where Xu x Xv = 0.
TEST_F(Curvature, SharedPointsGiveExactlyThePlainComposition) {
  struct Case {
    int surface;
    double aa, bb, cc;
    double u, v;
  };
  const Case cases[] = {
      {Torus, 2.0, 0.5, 0.5, 0.7, 1.3},   {Torus, 2.0, 0.5, 0.5, 0.0, 0.0},
      {Torus, 0.0, 1.0, -1.0, 1.5707963267949, 0.3},  // the sphere's pole: Xv = 0 there
      {Torus, 2.0, 0.5, 0.5, 6.2831853071796, -3.0},
      {Torus, 2.0, 0.5, 0.5, 1e-6, -3e-7},  // (u + h) - h differs from u here
      {MonkeySaddle, 1.0, 1.0, 1.0, 0.4, -0.9},
      {Cyclide, 2.0, 0.5, 0.5, 1.1, 2.2},  {Ellipsoid, 3.0, 2.0, 1.0, 0.6, 0.9},
      {Paraboloid, 1.0, 1.0, 1.0, 0.5, 0.25}, {Hyperboloid2, 1.0, 1.0, 1.0, 0.5, 0.25},
  };
  DD = 0.3, EE = 0.2, FF = 1.5, HH = 0.1;
  for (const Case& c : cases) {
    TheSurface = c.surface;
    AA = c.aa, BB = c.bb, CC = c.cc;
    const vector Xu = XYZ_U(c.u, c.v), Xv = XYZ_V(c.u, c.v);
    const vector N = GaussMap(c.u, c.v), Nu = GaussMap_U(c.u, c.v), Nv = GaussMap_V(c.u, c.v);
    const double normXu = Norm(Xu);
    const vector e1 = ScalarTimesVector(1.0 / normXu, Xu);
    const double d = DotProd(Xv, e1);
    const vector w = VectorDiffFcn(Xv, ScalarTimesVector(d, e1));
    const double normW = Norm(w);
    const vector e2 = ScalarTimesVector(1.0 / normW, w);
    const vector dNe1 = ScalarTimesVector(1.0 / normXu, Nu);
    const vector dNe2 = ScalarTimesVector(1.0 / normW, VectorDiffFcn(Nv, ScalarTimesVector(d, dNe1)));
    const double a11 = -DotProd(dNe1, e1), a22 = -DotProd(dNe2, e2);
    const double a12 = (-DotProd(VectorSumFcn(dNe1, dNe2), VectorSumFcn(e1, e2)) - a11 - a22) / 2.0;
    double K, H;
    FindGaussAndMeanCurvatureAt(c.u, c.v, K, H);
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    EXPECT_TRUE(same(H, a11 + a22)) << c.surface << " " << H << " " << a11 + a22;
    EXPECT_TRUE(same(K, a11 * a22 - a12 * a12)) << c.surface << " " << K;
    EXPECT_TRUE(same(AA11, a11) && same(AA12, a12) && same(AA22, a22)) << c.surface;
    EXPECT_TRUE(same(Nm.X, N.X) && same(Nm.Y, N.Y) && same(Nm.Z, N.Z)) << c.surface;
    EXPECT_TRUE(same(EE1Vector.X, e1.X) && same(EE1Vector.Y, e1.Y) && same(EE1Vector.Z, e1.Z)) << c.surface;
  }
}

TEST_F(Curvature, ArraysFieldsAndExtremesOfATorus) {
  TheSurface = Torus;
  const double R = 2.0, r = 0.5;
  AA = R, BB = r, CC = r;
  UResolution = 17;
  VResolution = 9;
  SurfaceColorationOption = 0;  // no curvature colouring: nothing is filled
  CreateGaussAndMeanCurvatureArrays();
  EXPECT_FALSE(CurvatureArraysAreCreated);
  for (int option : {GaussianCurvatureColorationOption, MeanCurvatureColorationOption,
                     WillmoreDensityColorationOption}) {
    CurvatureArraysAreCreated = false;
    SurfaceColorationOption = static_cast<std::int16_t>(option);
    CreateGaussAndMeanCurvatureArrays();
    EXPECT_TRUE(CurvatureArraysAreCreated) << option;
  }
  const double step = (UMax - UMin) / 16;
  for (int i : {1, 5, 9, 17}) {
    const double u = UMin + (i - 1) * step;
    const double K = std::cos(u) / (r * (R + r * std::cos(u)));
    EXPECT_NEAR((*GaussCurvatureArray)(i, 3), K, 1e-4) << i;
  }
  // Extremes of K: outer equator 1/(r(R + r)) and inner equator -1/(r(R - r)).
  EXPECT_NEAR(MaxGaussCurvature, 1.0 / (r * (R + r)), 1e-4);
  EXPECT_NEAR(MinGaussCurvature, -1.0 / (r * (R - r)), 1e-4);
  // Cell fields: unit normals, unit first frame vectors.
  EXPECT_NEAR(Norm((*SurfaceNormalFieldM)(4, 4)), 1.0, 1e-9);
  EXPECT_NEAR(Norm((*FirstBasisFieldE1)(4, 4)), 1.0, 1e-9);
  // The shape operator of cell (4, 4) is taken at the cell's centre.
  const vector a = (*A11_A12_A22Field)(4, 4);
  const double vstep = (VMax - VMin) / 8;
  const double uc = UMin + 3.5 * step, vc = VMin + 3.5 * vstep;
  EXPECT_NEAR(a.X + a.Z, MeanCurvature(uc, vc), 1e-6);
  EXPECT_NEAR(a.X * a.Z - a.Y * a.Y, GaussCurvature(uc, vc), 1e-6);
  SurfaceColorationOption = 0;
}

TEST_F(Curvature, ExtremesStartAtTenThousandAndAreNotClamps) {
  UResolution = VResolution = 3;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      (*GaussCurvatureArray)(i, j) = -20000.0 - i;
      (*MeanCurvatureArray)(i, j) = 5.0;
      (*WillmoreDensityArray)(i, j) = 20000.0;
    }
  GetMinAndMaxCurvatures();
  EXPECT_EQ(MaxGaussCurvature, -10000.0);
  EXPECT_EQ(MinGaussCurvature, -20003.0);
  EXPECT_EQ(MaxMeanCurvature, 5.0);
  EXPECT_EQ(MinMeanCurvature, 5.0);
  EXPECT_EQ(MinWillmoreDensity, 10000.0);
  EXPECT_EQ(MaxWillmoreDensity, 20000.0);
}

TEST_F(Curvature, ReflectionInTheNormalAndTheFallbackNormal) {
  TheSurface = Torus;
  const vector N = GaussMap(0.4, 0.9);
  const vector reflected = ReflectVectorInNormalAt(0.4, 0.9, N);
  EXPECT_NEAR(Distance3D(reflected, MinusVector(N)), 0.0, 1e-12);
  const vector t = XYZ_V(0.4, 0.9);
  EXPECT_NEAR(Distance3D(ReflectVectorInNormalAt(0.4, 0.9, t), t), 0.0, 1e-9);
  // A zero cross product gives (1, 0, 0).
  TheSurface = PlaneAndCone;
  AA = BB = CC = DD = EE = FF = 0;
  EXPECT_EQ(GaussMap(0.1, 0.2), XUnit);
  AA = 1, DD = 1;  // then (u, v, 0): normal (0, 0, 1)
  EXPECT_EQ(GaussMap(0.1, 0.2), ZUnit);
}

TEST_F(Curvature, FundamentalFormsOfTheSphere) {
  TheSurface = Torus;
  AA = 0, BB = 2, CC = -2;  // sphere of radius 2, u the latitude
  const double u = 0.5, v = 1.0;
  EXPECT_NEAR(FFF_E(u, v), 4.0, 1e-6);
  EXPECT_NEAR(FFF_F(u, v), 0.0, 1e-6);
  EXPECT_NEAR(FFF_G(u, v), 4.0 * std::cos(u) * std::cos(u), 1e-6);
  // The shape operator is -1/r (outward normal) times the identity.
  EXPECT_NEAR(Shape_11(u, v), -0.5, 1e-4);
  EXPECT_NEAR(Shape_22(u, v), -0.5, 1e-4);
  EXPECT_NEAR(Shape_12(u, v), 0.0, 1e-4);
}

}  // namespace
