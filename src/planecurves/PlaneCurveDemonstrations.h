// The decorations, constructions and demonstrations that the plane-curve
// drawing calls after (or instead of) sampling a curve: moving decorations of
// the classical curves, reflecting rays of the conics, the parabola's
// post-processing, the Kepler orbit and its dotted orbit, generalized cycloids
// and osculating circles, the user graph's show, caustic segments, the
// cone-and-plane view of the conic section, and the curve shown as a graph.
//
// The moving decorations, the reflecting rays, the Kepler orbit, the caustic
// segments, the cone-and-plane view and the projection to the axes are drawn
// in PlaneCurveDemonstrations.cpp; the generalized cycloids, the user graph's
// approximations, the inverse-square-law diagram and the curve as a graph have
// units of their own.
#pragma once

#include <cstdint>
#include <string>

#include "math/MyTypes.h"

// The moving decoration of the current curve: after the curve is drawn a
// point runs along it, the travelled part is drawn again in magenta and the
// curve's construction stands at the moving point; non-rolling curves end
// after one pass with a still picture at a third of the curve, rolling curves
// go on until stopped. Repeat 2 gives the astroid's two ladders. Frame is the
// sample shown in a movie frame; inside an animation one frame is drawn.
void DrawSpecialDecoration(PlaneCurvePtr aPlaneCurve, std::int16_t Repeat, std::int32_t Frame);
// The dotted square of the curves whose moving construction shows one (the
// tractrix, cissoid, conchoid, lemniscate and the cycloids), stored as that
// construction stores it: also for a curve chosen with Option held, which is
// not drawn, so that its file holds the square the open's drawing makes.
void StoreTheDecorationsDottedSquare();
// Fills StoredPlane1 with min(Resolution, 48000) random points of the square
// of edge Edge about the origin (none for Resolution <= 0); the generator is
// seeded with (1, 100) first, so the square is the same in every run.
void CreateAndStoreDottedSquare(std::int32_t Resolution, double Edge);
// The two parallel lines that touch the convex curve given by its support
// function, turned by gg, from above and below.
void DrawCurveBySupportDecoration();

// What the construction of the current curve computes for one frame (P the
// moving point, T its velocity, Ti its parameter): its defining points,
// without drawing. Defined is false where a divisor of the construction is 0
// (or a point is not finite); such a frame draws the curve without it.
struct DecorationGeometry {
  bool Defined = true;
  // The tractrix's normal and tangent at P (bb not 0); the lemniscate's
  // inversion lines (ff exactly 0.5 and P not the origin).
  bool ShowsExtra = false;
  // The dotted square's origin and axis direction, when attached.
  bool HasDottedSquare = false;
  Point2D SquareOrigin, SquareAxis;
  // Circle: the end B of the radius opposite to P. Sine: (unrolled length,
  // start of the unrolled segment). Cissoid: the hinge end. Lemniscate: the
  // joints Corn1 and Corn2 in A and C.
  Point2D A, B, C;
  // The instantaneous centre of rotation, where the construction shows one.
  Point2D RotCenter;
  // Rolling curves: the fixed radius, the signed rolling radius (negative
  // rolls outside), the rolling angle (the rolled distance for the cycloid)
  // and the contact point.
  double Rad = 0, Rol = 0, Aux = 0;
  Point2D ContactPt;
  // The astroid's ladders: each end point pair is defined or left out.
  bool FirstLadder = false, SecondLadder = false;
  // The inverted lemniscate's hyperbola value at P.
  double Value = 0;
};
// The geometry at sample I of the current curve (1 .. TResolution, the
// parameter spread evenly over TMin .. TMax and CPAPtr read where the
// construction reads it); Repeat as for DrawSpecialDecoration.
DecorationGeometry DecorationGeometryAt(std::int32_t I, std::int16_t Repeat);

// Called with the sample index each time a construction is drawn (nullptr:
// none): the moving decorations' sample, the reflecting rays' curve point,
// the Kepler animation's frame number (1, 2, ...), the sample of each caustic
// segment and of each frame of the projection to the axes. For tests.
using DecorationFrameObserver = void (*)(std::int32_t I);
void SetDecorationFrameObserverForTesting(DecorationFrameObserver observer);

// The focal property of the ellipse, parabola and hyperbola: for each point
// of MyPlaneCurve the ray from one focus, its reflection, the tangent and the
// point S of the proof, each frame built in the update buffer and shown
// whole. ChooseSingle > 0 draws the one frame of that curve point (held to
// 1 .. TResolution) without polling; 0 runs over the points 1 .. TResolution
// - 1 again and again until the user stops it (StopPlaneCurveAnimation set),
// then shows the last frame once more. The curve argument is not read.
void DrawReflectingRays(PlaneCurvePtr aPlaneCurve, std::int32_t ChooseSingle);
// The parabola after it is drawn: the reflecting rays until stopped, the
// curve sampled and drawn again, its concurrent normals in green unless
// Escape or Delete is pending, then the update buffer on the screen.
void PostProcessParabola();

// The comet on the Kepler orbit r = dd ee / (1 - ee cos theta) about the sun
// at the origin, moving with angular momentum 300 (mass 1) in explicit Euler
// steps of DeltaTime; Theta[7] is the current angle, Theta[0] that of seven
// steps before.
struct KeplerMotion {
  double SpecialScaling = 1;  // (0.79 / ee)^1.25, the drawing scale
  double AngularMomentum = 300, Mass = 1;
  double DeltaTime = 0.001;  // 0.001 (ee / 0.79)^2
  double InitialTheta = 0, FinalTheta = 0;
  double Time = 0;
  double Theta[8] = {};
  Point2D R7, R8;  // drawn positions at Theta[6] and Theta[7]
};
// Clamps EE into [0.05, 0.999] (the value is kept) and sets up the motion:
// from theta 0 to 2 pi for ee < 0.9, else from 0.42 to 2 pi - 0.42; Time
// starts at TMin; the first eight angles are stepped through.
KeplerMotion StartKeplerMotion();
// One time step: the angles shift and a new current angle is stepped to.
void AdvanceKeplerMotion(KeplerMotion& m);
Point2D KeplerCometPosition(const KeplerMotion& m, double Theta);
// The area of the triangle sun, R7, R8 (Heron's formula).
double KeplerAreaSwept(const KeplerMotion& m);
// "Area Swept in Last Time Step =" and round(10000 KeplerAreaSwept).
std::string KeplerAreaLabel(const KeplerMotion& m);
// One picture of the motion on the current port: the grey sector swept in
// the last seven steps, the comet, its tail and the area label.
void DrawKeplerFrame(const KeplerMotion& m);
// The animation: the dotted orbit as background, then one frame per time
// step (with a 1 ms pause) until Time reaches TMax, the comet passes
// FinalTheta or the user stops it; the last picture stays until the mouse
// button is released.
void ShowKeplerOrbit();
// The picture ShowKeplerOrbit ends in when nothing stops it, drawn at once.
void ShowLastKeplerFrame();
// The orbit as dots at equal time steps, from InitialAngle while below
// FinalAngle, at most 1,000,000 dots, each followed by a 1 ms pause; an abort
// ends it at once. EE is not clamped here. Returns the number of dots drawn.
std::int32_t DrawDottedKeplerOrbit(double InitialAngle, double FinalAngle, double TimeStep);
void CreateGeneralizedCycloid();
void PostProcessUserGraphPlaneCurve();
// Caustics from rotated normals: through every sample runs the line whose
// direction is the normal turned by 2 pi U towards the tangent; the envelope
// of these lines is a caustic of the curve (the evolute for U = 0).
// The angle 2 pi U (T is not used).
double CausticAngle(double T, double U);
// cos(2 pi U) N(t) + sin(2 pi U) T(t), T the unit tangent of the curve
// formula at t and N the tangent turned by +90 degrees.
Point2D CausticUnitVector(double T, double U);
// The vector from the curve point at T to where the family lines at T -+
// 2^-10 meet, along the first of them; not finite where they are parallel.
Point2D CausticLengthVector(double T, double U);
// Draws the segments from every second sample (every sample of the convex
// curve, then its support lines) to the envelope, in red with a pen of
// round(0.5 DotSize + 0.25), after the axes when they are visible; a sample
// without an envelope point has no segment. The observer hears each sample
// whose segment is drawn. Ends with the pen at DotSize and the standard
// colours.
void AddCausticSegments(double U);
void DrawMyProjectedPlaneAndCone();
void ShowThePlanarCurveAsGraph(std::int32_t Resolution);
// The curve at half scale in the upper left with the graphs of y(t) to its
// right and x(t) below it, drawn once into work buffer 1 (also the update
// buffer's picture); a point then runs along the curve with its projections
// onto both graphs, the travelled parts drawn thick, until the mouse button
// or Escape. MorphingSelector 1 draws the one frame at sample Frame, 2 the
// one frame at TResolution div 3; any other value starts at sample 1. The
// routine first waits for the mouse button's release, and gives back the
// scale, the origin and the window's colours. The observer hears the sample
// of every frame.
void ProjectTo_X_Y_Axes(PlaneCurvePtr aPlaneCurve, std::int32_t Frame);
// Frame of the Kepler orbit's 1/r diagram at sample Frame.
void ShowOneOverRDiagram(std::int32_t Frame);
