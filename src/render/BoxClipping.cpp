// Box clipping.
#include "render/BoxClipping.h"

#include "math/MyGlobals.h"

// Seam: filled by the box clipping work.
void CheckIfBoxClippingIsWanted() {}

bool Point3DIsInClipBox(const vector& p) {
  return p.X <= ClipBoxXMax && p.X >= ClipBoxXMin && p.Y <= ClipBoxYMax && p.Y >= ClipBoxYMin &&
         p.Z <= ClipBoxZMax && p.Z >= ClipBoxZMin;
}

bool SegmentIsInClipBox(const vector& p, const vector& q) { return Point3DIsInClipBox(p) && Point3DIsInClipBox(q); }

bool TriangleIsInClipBox(const vector& p, const vector& q, const vector& r) {
  return Point3DIsInClipBox(p) && Point3DIsInClipBox(q) && Point3DIsInClipBox(r);
}

bool QuadrilateralIsInClipBox(const vector& p, const vector& q, const vector& r, const vector& s) {
  return Point3DIsInClipBox(p) && Point3DIsInClipBox(q) && Point3DIsInClipBox(r) && Point3DIsInClipBox(s);
}
