// The Ward soliton: its polynomial data and poles, the coefficient functions,
// the vectors, projectors and reflections built from them with their
// finite-difference derivatives, the energy densities and the surface point.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

class ComplexPoly;
class xRadioGroup;

inline constexpr int MultiplePoleAtI = 1, OnePole = 2, TwoPoles = 3, DoublePoleAtZ = 4;

// Argument lists: a pole (A, B, X, Y, T) is mu = A + iB at x = X, y = Y,
// t = T; two poles (P1, Q1, P2, Q2, X, Y, T); the multiple pole at i takes
// (Z, T) with z = Z.
class WardSoliton {
 public:
  virtual ~WardSoliton() = default;

  // The step of the central differences, 2^-20, and 1 / (2 step).
  static constexpr double Delta = 9.5367431640625e-07;
  static constexpr double InvTwoDelta = 524288.0;
  // The largest height of a surface.
  static constexpr double MaxVal = 6.0;

  std::int16_t SolitonNumber = 0;
  ComplexPoly* A0 = nullptr;
  ComplexPoly* A1 = nullptr;
  ComplexPoly* A2 = nullptr;
  ComplexPoly* A3 = nullptr;
  ComplexPoly* F = nullptr;
  std::int16_t ItsType = 0;
  complex PoleLocation1{};
  complex PoleLocation2{};

  // The item's soliton and the program's defaults for it (view, grid,
  // parameters and their texts, ranges, frames), then TheSurface.
  void SetItsDefaults(std::int32_t TheItemCmdID);
  // The soliton of the item: its type, number, poles and polynomials, which
  // no settings file holds (SetItsDefaults sets them with the item's view,
  // grid, ranges and parameters).
  void SetItsObject(std::int32_t TheItemCmdID);
  // (U, V, height) with t = aa; the height is the scaled energy density, at
  // most 6. Heights already computed for the same item, poles, polynomials
  // and scale (compared bit for bit) are remembered: the surface's drawings
  // ask for the same points again and again.
  virtual vector ItsXYZ(double U, double V);
  // The same point computed afresh, remembering nothing from other points.
  vector ComputedXYZ(double U, double V) const;
  void InitializeCoefficientsToZero();
  complex C0(complex Z, double T) const;
  complex C1(complex Z, double T) const;
  complex C2(complex Z, double T) const;
  complex C3(complex Z, double T) const;

  ComplexVector2D U1(double A, double B, double X, double Y, double T) const;
  ComplexVector2D U1Perp(double A, double B, double X, double Y, double T) const;
  complex U1NormSquared(double A, double B, double X, double Y, double T) const;
  ComplexVector2D U2(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexVector2D Xi(double A, double B, double X, double Y, double T) const;
  ComplexVector2D Eta(double X, double Y, double T, double EPS) const;
  ComplexVector2D V1(complex Z, double T) const;
  ComplexVector2D V1Perp(complex Z, double T) const;
  complex V1NormSquared(complex Z, double T) const;
  ComplexVector2D V2(complex Z, double T) const;
  ComplexVector2D V3(complex Z, double T) const;
  ComplexVector2D V4(complex Z, double T) const;
  ComplexVector2D Q3(double A, double B, double X, double Y, double T) const;
  ComplexVector2D Q4(double A, double B, double X, double Y, double T) const;
  ComplexVector2D QQ4(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexVector2D PQ4(double A, double B, double X, double Y, double T) const;

  ComplexMatrix2D ProjectOnU1(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnU2(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnXi(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnEta(double X, double Y, double T, double EPS) const;
  ComplexMatrix2D ProjectOnV1(complex Z, double T) const;
  ComplexMatrix2D ProjectOnV2(complex Z, double T) const;
  ComplexMatrix2D ProjectOnV3(complex Z, double T) const;
  ComplexMatrix2D ProjectOnV4(complex Z, double T) const;
  ComplexMatrix2D ProjectOnQ3(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnQ4(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnQQ4(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D ProjectOnPQ4(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D ReflectionInV1(complex Z, double T) const;
  ComplexMatrix2D ReflectionInV2(complex Z, double T) const;
  ComplexMatrix2D ReflectionInV3(complex Z, double T) const;
  ComplexMatrix2D ReflectionInV4(complex Z, double T) const;

  // Central differences of the projectors in x, y and t.
  ComplexMatrix2D PiU1_X(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiU1_Y(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiU1_T(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiU2_X(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiU2_Y(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiU2_T(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiXi_X(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiXi_Y(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiXi_T(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiEta_X(double X, double Y, double T, double EPS) const;
  ComplexMatrix2D PiEta_Y(double X, double Y, double T, double EPS) const;
  ComplexMatrix2D PiEta_T(double X, double Y, double T, double EPS) const;
  ComplexMatrix2D Pi1_X(complex Z, double T) const;
  ComplexMatrix2D Pi1_Y(complex Z, double T) const;
  ComplexMatrix2D Pi2_X(complex Z, double T) const;
  ComplexMatrix2D Pi2_Y(complex Z, double T) const;
  ComplexMatrix2D Pi2_T(complex Z, double T) const;
  ComplexMatrix2D Pi3_X(complex Z, double T) const;
  ComplexMatrix2D Pi3_Y(complex Z, double T) const;
  ComplexMatrix2D Pi3_T(complex Z, double T) const;
  ComplexMatrix2D Pi4_X(complex Z, double T) const;
  ComplexMatrix2D Pi4_Y(complex Z, double T) const;
  ComplexMatrix2D Pi4_T(complex Z, double T) const;
  ComplexMatrix2D PiQ3_X(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQ3_Y(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQ3_T(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQ4_X(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQ4_Y(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQ4_T(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiQQ4_X(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiQQ4_Y(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiQQ4_T(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  ComplexMatrix2D PiPQ4_X(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiPQ4_Y(double A, double B, double X, double Y, double T) const;
  ComplexMatrix2D PiPQ4_T(double A, double B, double X, double Y, double T) const;
  // |ProjectOnQ4(ee, 1) - ProjectOnV4|^2 at the point.
  double Test(double X, double Y, double T) const;

  double EnergyDensityU1(double A, double B, double X, double Y, double T) const;
  double EnergyDensityU2(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  double EnergyDensity1(complex Z, double T) const;
  double EnergyDensity2(complex Z, double T) const;
  double EnergyDensity3(complex Z, double T) const;
  double EnergyDensity4(complex Z, double T) const;
  double EnergyDensityXi(double A, double B, double X, double Y, double T) const;
  double EnergyDensityEta(double X, double Y, double T, double EPS) const;
  double EnergyDensityDebug(double X, double Y, double T, double EPS) const;
  double EnergyDensityEIIK(double A, double B, double X, double Y, double T) const;
  double EnergyDensityEIKK(double A, double B, double X, double Y, double T) const;
  double EnergyDensityEIIIK(double A, double B, double X, double Y, double T) const;
  double EnergyDensityEIIK1K2(double P1, double Q1, double P2, double Q2, double X, double Y, double T) const;
  double EnergyDensityEIIKK(double A, double B, double X, double Y, double T) const;
};

// The program's one instance, created at start-up.
inline WardSoliton* MyWardSoliton = nullptr;
// Which of the four polynomials a dialog edits, and whether the dialog has
// built and shown that group.
inline xRadioGroup* WhichPolynomialRadioButtons = nullptr;
inline bool WhichPolynomialRadioButtonsAreSetUp = false;
