// Complex 3-vector algebra on ComplexVector (three complex components X, Y,
// Z): the minimal surfaces integrate their Weierstrass data as such vectors
// and take the real part (the surface point) or the imaginary part (the
// conjugate surface) at the end. Every operation works component by component
// and returns a new value, except the one that writes its last argument.
#pragma once

#include "math/MyTypes.h"

ComplexVector SetComponentsOfComplexVector3D(complex X, complex Y, complex Z);
// Real parts VR, imaginary parts VI.
ComplexVector SetPartsOfComplexVector3D(vector VR, vector VI);
// CV := RV with imaginary parts 0.
void SetRealOfComplexVector3D(vector RV, ComplexVector& CV);
ComplexVector ScalarTimesComplexVector3D(complex Z, ComplexVector A);
ComplexVector RealTimesComplexVector3D(double H, ComplexVector A);
ComplexVector ComplexVector3DSum(ComplexVector A, ComplexVector B);
ComplexVector ComplexVector3DDifference(ComplexVector A, ComplexVector B);
// R A + S B.
ComplexVector RealLinKombComplexVector3D(double R, double S, ComplexVector A, ComplexVector B);
// A V1 + B V2 + C V3, each part summed as ((A V1 + B V2) + C V3).
ComplexVector RealLinearTripleCombinationComplex3D(double A, double B, double C, ComplexVector V1, ComplexVector V2,
                                                   ComplexVector V3);
vector RealPartOfComplexVector3D(ComplexVector A);
vector ImaginaryPartOfComplexVector3D(ComplexVector A);
