// Euclidean isometries acting on complex Weierstrass points. The real parts
// of a ComplexVector are a point of the minimal surface (the surface part),
// the imaginary parts the point of its conjugate surface (the conjugate part).
// A half-turn of the surface about a line reflects the conjugate surface in
// the plane orthogonal to that line through the fixed point, and a
// reflection of the surface in a plane half-turns the conjugate surface about
// the orthogonal line: "RotateAbout" and "ReflectIn" name what happens to the
// surface part. The rotations by an angle, the half-turn about a direction,
// the point reflection and the translation move both parts alike.
//
// Every routine is pure: no state, no globals, no allocation. Angles are in
// radians. A zero Direction is left zero (NormalizationFailed is set) and
// gives the results written at those routines.
#pragma once

#include "math/MyTypes.h"

// Half-turns of the surface part about the line through F parallel to an
// axis; the conjugate part is reflected in the plane x = a (y = b, z = c).
ComplexVector ComplexRotateAboutXFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
ComplexVector ComplexRotateAboutYFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
ComplexVector ComplexRotateAboutZFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
// Reflections of the surface part in the plane x = a (y = b, z = c); the
// conjugate part is half-turned about the parallel to the axis through F.
ComplexVector ComplexReflectInXFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
ComplexVector ComplexReflectInYFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
ComplexVector ComplexReflectInZFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
// Half-turn of the surface part about the line through F with direction
// (1, 1, 0); the conjugate part is reflected in the plane through F
// orthogonal to it.
ComplexVector ComplexRotateAboutXEqualsYFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
// Reflection of the surface part in the vertical plane through F with normal
// (cos Alpha, sin Alpha, 0); the conjugate part is half-turned about the
// horizontal line through F with that direction.
ComplexVector ComplexReflectInAlphaFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage,
                                          double Alpha);
// Rotation of both parts by Alpha, counter-clockwise seen from +z, about the
// vertical line through F. Z is copied unchanged.
ComplexVector ComplexRotateByAlphaAboutZFixing(const ComplexVector& FixedPoint, const ComplexVector& Preimage,
                                               double Alpha);
// Rotation of both parts by Alpha about the x-axis.
ComplexVector ComplexRotateByAlphaAboutXFixingOrigin(const ComplexVector& Preimage, double Alpha);
// Rotation of both parts by Alpha about the horizontal axis through the
// origin with direction (cos Beta, sin Beta, 0).
ComplexVector ComplexRotateByAlphaAboutDirectionBetaFixingOrigin(const ComplexVector& Preimage, double Alpha,
                                                                 double Beta);
// Reflection of the surface part in the plane through F orthogonal to
// Direction; the conjugate part is half-turned about the line through F with
// that direction. A zero Direction keeps the surface part and reflects the
// conjugate part in the point F.
ComplexVector ComplexReflectInNormalFixing(const ComplexVector& FixedPoint, const vector& Direction,
                                           const ComplexVector& Preimage);
// Half-turn of both parts about the line through F with Direction. A zero
// Direction gives the point reflection 2F - P.
ComplexVector ComplexRotateAboutNFixing(const ComplexVector& FixedPoint, const vector& Direction,
                                        const ComplexVector& Preimage);
// 2F - P in both parts.
ComplexVector ComplexReflectInPoint(const ComplexVector& FixedPoint, const ComplexVector& Preimage);
// P + T in both parts.
ComplexVector ComplexTranslateBy(const ComplexVector& TranslationVector, const ComplexVector& Preimage);
