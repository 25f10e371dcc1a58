// Box clipping.
#include "render/BoxClipping.h"

#include "math/MyGlobals.h"

// The default box (exactly -1000 .. 1000 on every axis) means no clipping;
// any other box, a larger one too, turns clipping on.
void CheckIfBoxClippingIsWanted() {
  const bool defaultBox = ClipBoxXMax == 1000.0 && ClipBoxYMax == 1000.0 && ClipBoxZMax == 1000.0 &&
                          ClipBoxXMin == -1000.0 && ClipBoxYMin == -1000.0 && ClipBoxZMin == -1000.0;
  BoxClippingIsWanted = !defaultBox;
}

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
