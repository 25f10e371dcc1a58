// Complex 3-vector algebra (see ComplexVector3.h).
#include "math/ComplexVector3.h"

#include "math/Complex.h"

// Builds, combines and splits vectors of three complex components without any shared state.
// Callers assemble a vector from components or from real and imaginary parts, combine vectors with
// real or complex factors, and finally take out a real vector of either part. Components never
// mix, so a result's X depends on the X inputs alone.
ComplexVector SetComponentsOfComplexVector3D(complex X, complex Y, complex Z) { return ComplexVector{X, Y, Z}; }

ComplexVector SetPartsOfComplexVector3D(vector VR, vector VI) {
  // Pairs equal coordinates: VR = (1, 2, 3) with VI = (4, 5, 6) gives 1+4i, 2+5i, 3+6i.
  return ComplexVector{complex{VR.X, VI.X}, complex{VR.Y, VI.Y}, complex{VR.Z, VI.Z}};
}

void SetRealOfComplexVector3D(vector RV, ComplexVector& CV) {
  CV = ComplexVector{complex{RV.X, 0.0}, complex{RV.Y, 0.0}, complex{RV.Z, 0.0}};
}

ComplexVector ScalarTimesComplexVector3D(complex Z, ComplexVector A) {
  return ComplexVector{Z * A.X, Z * A.Y, Z * A.Z};
}

ComplexVector RealTimesComplexVector3D(double H, ComplexVector A) {
  return ComplexVector{RealTimesComplex(H, A.X), RealTimesComplex(H, A.Y), RealTimesComplex(H, A.Z)};
}

ComplexVector ComplexVector3DSum(ComplexVector A, ComplexVector B) {
  return ComplexVector{A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}

ComplexVector ComplexVector3DDifference(ComplexVector A, ComplexVector B) {
  return ComplexVector{A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}

ComplexVector RealLinKombComplexVector3D(double R, double S, ComplexVector A, ComplexVector B) {
  return ComplexVector{RealLinearCombination(R, S, A.X, B.X), RealLinearCombination(R, S, A.Y, B.Y),
                       RealLinearCombination(R, S, A.Z, B.Z)};
}

namespace {
// Real factors act on both parts separately, so no complex product is needed. The grouping fixes
// the rounding: factors 1, 1, -1 with real parts 1e-20, 1, 1 give 0, whereas adding the last two
// first would give 1e-20.
complex Triple(double A, double B, double C, complex V1, complex V2, complex V3) {
  return complex{(A * V1.Re + B * V2.Re) + C * V3.Re, (A * V1.Im + B * V2.Im) + C * V3.Im};
}
}  // namespace

ComplexVector RealLinearTripleCombinationComplex3D(double A, double B, double C, ComplexVector V1, ComplexVector V2,
                                                   ComplexVector V3) {
  return ComplexVector{Triple(A, B, C, V1.X, V2.X, V3.X), Triple(A, B, C, V1.Y, V2.Y, V3.Y),
                       Triple(A, B, C, V1.Z, V2.Z, V3.Z)};
}

vector RealPartOfComplexVector3D(ComplexVector A) { return vector{A.X.Re, A.Y.Re, A.Z.Re}; }

vector ImaginaryPartOfComplexVector3D(ComplexVector A) { return vector{A.X.Im, A.Y.Im, A.Z.Im}; }
