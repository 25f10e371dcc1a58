// Steppers that carry a point and an orthonormal frame along a curve given by
// its frame equations: the general stepper of curves from curvature and
// torsion, the stepper of curves on the implicit torus and the stepper of the
// constant-curvature autoevolutes.
//
// Seams: until the integrators are built each stepper hands back the old
// point and frame unchanged.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

using RealFunctionOfT = double (*)(double t);

// Advances (oldP, oldE1, oldE2, oldE3) from t over stepSize in subdivider
// substeps of e1' = A12 e2 + A13 e3, e2' = -A12 e1 + A23 e3,
// e3' = -A13 e1 - A23 e2 with velocity F1 e1 + F2 e2.
void GetTheNextCurve3DPointAndFrameSO(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT A12, RealFunctionOfT A13,
                                      RealFunctionOfT A23, RealFunctionOfT F1, RealFunctionOfT F2, vector& newP,
                                      vector& newE1, vector& newE2, vector& newE3, double t, double stepSize,
                                      std::int16_t subdivider);

// Advances a point of a curve on the current implicit torus with tangent T0
// and surface normal direction GradF by TStep in Subdivider substeps.
void GetNext3DPointOnTorusPlusFrame(const vector& P0, const vector& T0, const vector& GradF, vector& NewP,
                                    vector& NewE1, vector& NewE2, vector& NewE3, double TStep,
                                    std::int16_t Subdivider);

// Advances point and Frenet frame of a curve of constant curvature kKappa
// run at speed vel(t) over stpSz in subdivider substeps.
void GetNext3DPointAndFrameBrannic(const vector& oldP, const vector& oldT, const vector& oldN, const vector& oldB,
                                   std::int32_t subdivider, double t, double stpSz, double kKappa,
                                   RealFunctionOfT vel, vector& newP, vector& newT, vector& newN, vector& newB);
