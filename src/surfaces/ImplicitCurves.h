// Traced implicit plane and space curves: their memory, the plane tracer and
// the space-curve seam.
#pragma once

#include <cstdint>
#include <functional>

// Free the traced implicit curve (if any) and mark it invalid.
void FreeMemoryForImplicitPlaneCurve();
void FreeMemoryForImplicitSpaceCurve();

// A plane function f(x, y); it may carry its caller's context.
using ImplicitFunction2D = std::function<double(double x, double y)>;

// One vertex of a traced plane curve: a Leader starts a new polyline.
struct vertex2D {
  bool Leader = false;
  double Place[2] = {0.0, 0.0};  // x, y
};
inline constexpr std::int32_t MaxNumVertices = 10000;

// The stored curve (vertices 1 .. NumVert2D live at TheCurve2D[0 ..]).
extern vertex2D* TheCurve2D;
extern std::int32_t NumVert2D;

// Traces the level set f = cc over the visible rectangle (XMin .. XMax,
// YMin .. YMax) and draws it with the current pen. A valid stored curve is
// only drawn again.
void CreateAndDrawImplicitCurve2D(const ImplicitFunction2D& theF, double cc);
// Draws the stored curve: from vertex 2 on, the last vertex left out.
void DrawImplicitCurve2D();
// Allocates the vertex list once; false (with the low-memory message once a
// run) when it cannot be had.
bool ReserveMemoryForImplicitPlaneCurve();

// Pieces of the plane tracer, open for tests. InitializeParameters2D sets the
// grids for g over the rectangle Corner + [0, Diagonal]; ImplicitCurve2D then
// traces every branch into TheCurve2D and is false only on overflow.
void InitializeParameters2D(const ImplicitFunction2D& g, std::int32_t PictWidth, std::int32_t PictHeight,
                            const double Corner[2], const double Diagonal[2]);
bool ImplicitCurve2D(const ImplicitFunction2D& g);
// Search cells and flag cells per side of the last tracing.
extern std::int32_t PPLine2D, FlagsPerLine2D;

// Seam: draws the animated decoration of the Cassinian oval. Until the mouse
// tools are built it draws nothing.
void DoImplicitCurveDecoration();
// Seam: traces the space curve F1 = c1, F2 = c2 in the view box unless a
// traced curve is stored, then draws it. Until the tracer is built it draws
// nothing.
using ImplicitFunction3D = double (*)(double x, double y, double z);
void CreateAndDrawImplicitCurve3D(ImplicitFunction3D theF1, ImplicitFunction3D theF2, double c1, double c2);
