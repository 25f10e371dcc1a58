// Wireframe rendering of the surface grid: the curves of constant u (along
// which v varies) and of constant v through the grid nodes, drawn as 3-D
// polylines with the current pen, once per eye in stereo. A segment with an
// end behind the clip plane or outside the clip box (when box clipping is on)
// is left out and the polyline resumes at the next visible segment.
#pragma once

#include <cstdint>

// The grid sizes of a wireframe: nu = UResolution; for a tube nv = TResolution
// and the constant-v curves every round(RF TResolution / 96) nodes (at least
// one), otherwise nv = VResolution and every RF nodes. uCount and vCount are
// the numbers of whole steps.
struct WireframeGrid {
  std::int32_t RF = 1;
  std::int32_t nu = 0, nv = 0;
  std::int32_t vStep = 1;
  std::int32_t uCount = 0, vCount = 0;
};
WireframeGrid GetWireframeGrid();

// The curve through nodes (i, 1) .. (i, n), respectively (1, j) .. (n, j).
void DrawConstantUCurve(std::int16_t i, std::int32_t n);
void DrawConstantVCurve(std::int16_t j, std::int32_t n);
// The whole grid with the closing curves in both directions.
void DrawWireframeSurface();
// The wireframe display style: every tile, the surface's own extras (the
// other family of lines of the one-sheet hyperboloid, focal rays), the
// post-processing decorations. clearFirst clears the window first for the
// Weierstrass surfaces, which are sketched by their own routine.
void SketchTheSurface(bool clearFirst);
// The constant-v (respectively constant-u) curves one after another, one tick
// apart and abortable; every curve in the waves category, every RF-th curve
// otherwise, and the closing curve unless aborted.
void DrawSurfaceVSlices(std::int32_t nu, std::int32_t nv);
void DrawSurfaceUSlices(std::int32_t nu, std::int32_t nv);
