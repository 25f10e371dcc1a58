// A surface patch described by the coefficients of its frame equations.
//
// Given the first and second fundamental forms (or the equivalent data of
// special coordinates) the class yields two 4 x 4 coefficient matrices Q1(u, v)
// and Q2(u, v). A point-and-frame matrix X, with row 0 zero, the point in
// column 0 and the frame vectors in columns 1..3 (rows 1..3 the x, y, z
// coordinates), obeys X_u = X Q1 and X_v = X Q2; the surface builder
// (SurfaceFromFundamentalForms.h) integrates these over the u-v rectangle.
//
// ItsType chooses the kind; six kinds carry built-in example data. Every
// derivative is a central difference of half-width Delta that calls the
// method it differentiates through the virtual table, so a descendant that
// overrides Phi, Alpha, ATSGE, F or FFF changes its derivatives too.
//
// There are no guards: a singular first form or a soliton pair with A = B
// gives infinities and NaNs (floating-point exceptions are masked).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "math/Plane2D.h"
#include "toolbox/Str255.h"

// Kinds of surface (values of ItsType); 0 means no kind.
inline constexpr std::int16_t GraphSurfaceType = 1;
inline constexpr std::int16_t SurfaceOfRevolutionType = 2;
inline constexpr std::int16_t GeneralSurfaceType = 3;
inline constexpr std::int16_t LineOfCurvatureCoordType = 4;  // declared, no data
inline constexpr std::int16_t IsothermalCoordType = 5;
inline constexpr std::int16_t PlanarType = 6;
inline constexpr std::int16_t SineGordonSolutionType = 7;

class FundamentalForms {
 public:
  // Half-width of every central difference; quotients divide by 2 Delta
  // written out as 4e-5, or multiply by its inverse 25000.
  static constexpr double Delta = 2e-05;

  virtual ~FundamentalForms() = default;

  std::int16_t ItsType = 0;
  vector E0Initial;  // initial point at (UMin, VMin)
  vector E1Initial;  // initial first frame vector
  vector E2Initial;  // initial second frame vector
  vector E3Initial;  // initial unit normal, E1Initial x E2Initial normalised

  // Graph height sin(pi u) sin(pi v) and its derivatives.
  virtual double Phi(double u, double v);
  virtual double Phi_U(double u, double v);
  virtual double Phi_V(double u, double v);
  virtual double Phi_UU(double u, double v);
  virtual double Phi_VV(double u, double v);
  virtual double Phi_UV(double u, double v);
  // Profile curve (cos u, sin u) of the surface of revolution.
  virtual Point2D Alpha(double u);
  virtual Point2D Alpha_U(double u);
  virtual Point2D Alpha_UU(double u);
  // tan(theta / 4) of a sine-Gordon n-soliton, n = MyRound(II) held to 1..4,
  // with the soliton parameters AA..DD.
  virtual double ATSGE(double u, double v);
  virtual double ATSGE_U(double u, double v);
  virtual double ATSGE_V(double u, double v);
  // Conformal factor ln(1 + u^2 + v^2) - ln 2 of the isothermal kind.
  virtual double F(double u, double v);
  virtual double F_U(double u, double v);
  virtual double F_V(double u, double v);
  virtual double R1(double u, double v);  //  2 / (1 + u^2 + v^2)
  virtual double R2(double u, double v);  // -2 / (1 + u^2 + v^2)
  // First form (E, F; F, G) by kind, its determinant and its derivatives.
  virtual RealMatrix2D FFF(double u, double v);
  virtual double DetFFF(double u, double v);
  virtual RealMatrix2D FFF_U(double u, double v);
  virtual RealMatrix2D FFF_V(double u, double v);
  // Second form (L, M; M, N) by kind.
  virtual RealMatrix2D SFF(double u, double v);
  virtual RealMatrix2D FFFInv(double u, double v);
  // The first form and its inverse in the upper left block, [3, 3] = 1.
  virtual Matrix G(double u, double v);
  virtual Matrix GInv(double u, double v);
  // Connections: column k holds the inner products of the u- (v-)derivative
  // of the k-th frame vector (x_u, x_v, n) with the frame vectors.
  virtual Matrix A1(double u, double v);
  virtual Matrix A2(double u, double v);
  // d/du [x_u, x_v, n] = [x_u, x_v, n] P1 and d/dv likewise with P2.
  virtual Matrix P1(double u, double v);
  virtual Matrix P2(double u, double v);
  // Coefficients of the u- and v-equation of the point-and-frame matrix;
  // zero for the kinds without data (0, 4 and values outside 1..7).
  virtual Matrix4D Q1(double u, double v);
  virtual Matrix4D Q2(double u, double v);
  // Integrability of P1 and P2 at every third grid node, reported in the
  // graphics window's title.
  virtual void GaussCodazziCheck();
  // Moves UMin and UMax inside the range away from degenerate points.
  virtual void SingularityCheck();
};

// The program's one instance, created at start-up with every field zero.
inline FundamentalForms* MyFundamentalForms = nullptr;

namespace SurfaceFromFundForms {
// The window title kept by GaussCodazziCheck; the surface builder writes it
// back at its end.
inline Str255 TheSavedWindowTitle;
}  // namespace SurfaceFromFundForms

// The sine-Gordon soliton functions tan(theta / 4) of one to four solitons.
double ATSGE1(double A, double U, double V);
double ATSGE2(double A, double B, double U, double V);
double ATSGE3(double A, double B, double C, double U, double V);
double ATSGE4(double A, double B, double C, double D, double U, double V);
// The largest |M[i, j]|, starting from 0 (NaN entries never win).
double SupMatrixNorm(const Matrix& M);
// Chooses no kind: ItsType stays as it is.
void ChooseItsType();
// Initial point and frame of MyFundamentalForms from its kind and the ranges.
void InitializeMyFundamentalForms();
