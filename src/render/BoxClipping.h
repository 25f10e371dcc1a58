// Box clipping of drawings in space: with a clip box other than the default
// -1000 .. 1000 on every axis, pieces with a vertex outside the box are not
// drawn.
#pragma once

#include "math/MyTypes.h"

// Sets BoxClippingIsWanted from the clip box.
void CheckIfBoxClippingIsWanted();
// The box tests (bounds included; a coordinate that is not a number is
// outside). Callers test BoxClippingIsWanted first.
bool Point3DIsInClipBox(const vector& p);
bool SegmentIsInClipBox(const vector& p, const vector& q);
bool TriangleIsInClipBox(const vector& p, const vector& q, const vector& r);
bool QuadrilateralIsInClipBox(const vector& p, const vector& q, const vector& r, const vector& s);
