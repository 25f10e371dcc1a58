// Fields along the current plane curve, one entry per sample: unit tangent,
// unit normal (the tangent turned by +90 degrees), chord length to the next
// sample and signed curvature; and the Action command that runs a tangent and
// a normal along the curve ("Show Tangents and Normals").
//
// The fields are shared arrays (PlanarTangentField, PlanarNormalField,
// SegmentLengths, CurvatureField); the space curves fill SegmentLengths and
// CurvatureField for their own curves, so whoever filled them last owns them.
#pragma once

// For i = 1 .. TResolution at t = CPAPtr[i]: the tangent from XYCoord by a
// central difference (step 2^-14; an off-centre one where that vanishes; the
// previous sample's where both vanish), the normal, and the chord to the next
// sample (sample 2 after the last one). Does nothing for the curves
// integrated from their curvature (2518, 2548), which fill these themselves.
void GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
// CurvatureField[i] := ThePlanarCurvature at the i-th value of the uniform
// grid TMin .. TMax (not CPAPtr).
void GetPlaneCurveCurvatureField();

// The Action command 7167: a red tangent and a normal in the highlight colour,
// each HH long, run along the current parametric curve frame by frame until
// the last sample or until the user aborts.
void DisplayTangentsAndNormalsToMyPlaneCurve();
