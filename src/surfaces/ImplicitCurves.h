// Traced implicit plane and space curves: their memory, the plane tracer
// (level sets f = c) and the space tracer (the intersection of two level
// surfaces).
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
// YMin .. YMax) into the window with the current pen. A valid stored curve
// traced for the same level, rectangle and scale is only drawn again.
void CreateAndDrawImplicitCurve2D(const ImplicitFunction2D& theF, double cc);
// The tracing alone: keeps the stored curve while ImplicitPlaneCurveIsValid
// holds (cleared whenever the function changes), the function has the form
// it had (ImplicitPlaneCurveForm) and the level, the rectangle and the pixel
// size it spans at Graphic_Scale are those it was traced for; else traces
// the level set into the stored curve. False when the vertex
// list cannot be had.
bool TraceImplicitCurve2D(const ImplicitFunction2D& theF, double cc);
// For the quick drawings while the mouse moves the view: the stored curve of
// the current function as it is, moved and scaled with the picture (one
// trace serves the whole move, where a trace at every step would hold the
// mouse up); traced only when none is stored, or the stored one is of the
// function's other form. The drawing after the move
// traces the view it reached.
bool TraceImplicitCurve2DForQuickDrawing(const ImplicitFunction2D& theF, double cc);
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

// The animated construction of the Cassinian oval from its foci, drawn over
// the traced oval (surfaces/ImplicitCurveDecorations.cpp).
void DoImplicitCurveDecoration();
// A space function f(x, y, z); it may carry its caller's context.
using ImplicitFunction3D = std::function<double(double x, double y, double z)>;

// One vertex of a traced space curve: a Leader starts a new polyline.
struct vertex3D {
  bool Leader = false;
  double Place[3] = {0.0, 0.0, 0.0};  // x, y, z
};

// The stored space curve (vertices 1 .. NumVert3D live at TheCurve3D[0 ..]).
extern vertex3D* TheCurve3D;
extern std::int32_t NumVert3D;
// Search cubes and flag cells per side of the last space tracing, and the
// lengths it stepped with.
extern std::int32_t PPLine3D, FlagsPerLine3D;
extern double Radius3D, MaxSegmentLength3D;

// Traces the curve F1 = c1, F2 = c2 in the view box (XMin .. XMax, YMin ..
// YMax, ZMin .. ZMax) and draws it. A valid stored curve is only drawn again.
void CreateAndDrawImplicitCurve3D(const ImplicitFunction3D& theF1, const ImplicitFunction3D& theF2, double c1,
                                  double c2);
// Draws the stored space curve (from vertex 2 on, the last vertex left out),
// the axes and the shapes that go with the current space curve.
void DrawImplicitCurve3D();
bool ReserveMemoryForImplicitSpaceCurve();

// Pieces of the space tracer, open for tests. InitializeParameters3D sets the
// grids for g1, g2 over the box Corner + [0, Diagonal]; ImplicitCurve3D calls
// it and then traces every branch into TheCurve3D, false only on overflow.
void InitializeParameters3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, std::int32_t PictWidth,
                            std::int32_t PictHeight, const double Corner[3], const double Diagonal[3]);
bool ImplicitCurve3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, std::int32_t PictWidth,
                     std::int32_t PictHeight, const double Corner[3], const double Diagonal[3]);

// The shapes drawn with the implicit space curves (spacecurves/
// DottedCylinders.cpp): the dotted two cylinders stored in StoredSurface1
// (returns the number of dots stored) and the dotted sphere and cylinder of
// Viviani's curve, drawn directly.
std::int32_t CreateAndStoreDottedTwoCylinders(double Height, std::int32_t Resolution);
void DrawDottedVivianiSphereAndCylinder(double Height, double CylinderRadius, double SphereRadius,
                                        std::int32_t Resolution);
// The two surfaces of the user implicit space curve as one point cloud; the
// number of points of the first surface.
std::int32_t CreateTheTwoIntersectingSurfacesAsPointClouds();
