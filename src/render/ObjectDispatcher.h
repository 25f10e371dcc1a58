// The one redraw entry: DrawSelectedObject redraws the current object into
// the graphics window from the program-wide state. Menus, dialogs, the
// settings reader and animations call it after they change anything. It
// prepares the window and the view, then DrawTheObject dispatches on the
// current category (and inside a category on the object or its kind) to the
// drawing routine of the subsystem that owns the object.
//
// The unit also holds the camera save and restore of animations, the fast
// drawing switches, the search rectangle of implicit curves that follows the
// picture, and the two surface demonstrations drawn here (the Dirac belt and
// the plate trick).
#pragma once

#include <cstdint>
#include <vector>

#include "math/MyGlobals.h"
#include "shell/LongCommands.h"

// Full redraw of the current object; "Programming Error: Attempt to Draw
// Non-existent Object" when there is none.
void DrawSelectedObject();
// The same redraw without placing an anaglyph object at its standard depth:
// the object stands where the translation puts it, as a settings file holds
// it after a drag moved it.
void DrawSelectedObjectWhereItStands();
// What the object's drawing makes before it draws, made without drawing (the
// surface's grid, the curve's points, the wave's sampling and own view, the
// cube fill's black, ...): what a redraw with Option held makes, so that a
// save then holds the state the open's drawing makes.
void BuildTheObjectUndrawn();
// Dispatch to the category's drawing routine.
void DrawTheObject();
// The reduced drawing of a view step (spinning, the mouse view control, the
// polyhedra's Action menu), into the update buffer. The ODE and wave
// categories have none: they are told so and redrawn in full.
void VSFastDrawTheObject();
// The stored Koch snowflake, square fill, Sierpinski or dragon curve drawn on
// a cleared pane as its construction draws it last, without building it
// again, or the cube fill of its last generation: the picture of the view
// after the mouse moved it. False for the other objects.
bool DrawFinishedFractalCurve();
// The reduced drawings of a surface in a view step, the first that applies
// in this order: a Weierstrass minimal surface; a tube around a space curve; "Planes, Cones, and Spheres!"
// (1501); a held Tab key (the picture cleared first); otherwise the grid
// point cloud when it is wanted, the wireframe with its contours when
// contours are wanted, else the painted grid.
enum class FastSurfaceDrawing : std::uint8_t {
  Tube,                   // the grid at UResolution x TResolution, or its point cloud
  PlanesConesAndSpheres,  // the Dandelin spheres, or the plane and the cone
  TabHeld,                // the grid at UResolution x VResolution, or its point cloud
  GridPointCloud,
  WireframeWithContours,
  PaintedGrid,            // the painter at UResolution x VResolution
  // A Weierstrass minimal surface: cleared, then its grid point cloud; or,
  // with refined Phong shading off for the step, in a mouse mode without
  // reflections the painter at UResolution x VResolution, else the complete
  // wireframe (with contours when they are wanted).
  MinimalSurface,
};
struct FastSurfacePlan {
  FastSurfaceDrawing Drawing = FastSurfaceDrawing::PaintedGrid;
  // Tube and Tab held: the grid point cloud in place of the painter.
  bool PointCloud = false;
  // The constant-width surface (1545) in its support box, around its cloud.
  bool SupportBox = false;
  // Henneberg's surface (903) with its Moebius band drawn over the picture.
  bool HennebergMobius = false;
};
// Which fast drawing the current surface state gets.
FastSurfacePlan PlanFastSurfaceDrawing();
// The implicit surfaces (TheSurfaceKind 3) in a view step: the voxel and
// point-cloud renderings chosen by their flags, else by the render style a
// preview of 7-pixel blocks (style 1, anaglyph off for the step), the point
// cloud (2) or the implicit renderer (3).
void FastDrawTheImplicitSurface();
// The surface branch of VSFastDrawTheObject: the implicit surfaces, else the
// plan of the state.
void FastDrawTheSurface();
// The fast redraw of a plane curve on its own, all of it into the update
// buffer: current with the standard colours and cleared, the planar axes when
// VisibleAxes, then the implicit curve (ThePlaneCurveType 1) at level FF or
// DrawTheParametricCurve. The window is left alone.
void DoFastPlaneCurveDrawing();
// The implicit plane curve of the current formula at level FF.
void DrawTheImplicitCurve();
// Plane curve 2505 draws the projected cone and plane; space curve 2631
// shows its plane curve as a graph; otherwise the plain plane-curve drawing.
// A held digit key sets DotSize first.
void DrawTheParametricCurve();

// The camera copy of animations.
inline vector SavedImagePlaneCenter, SavedViewPoint, SavedViewDirection, SavedImagePlaneXDirection,
    SavedImagePlaneYDirection;
void SaveAspect();
void RestoreAspect();

// Surfaces only: note the resolution the fast drawing lowers, then
// DoingFastRenderedDrawing := true; respectively false.
void TurnOnFastRenderedDrawing();
void TurnOffFastRenderedDrawing();

// The image-plane origin when the search rectangle was last moved.
inline std::int16_t OldOX = 0, OldOY = 0;
// Moves XMin .. YMax with the image-plane origin since the last call.
void ResetSearchRect();

// The Dirac belt (1524) and the plate trick (1525): drawn into the update
// buffer, then shown.
void ShowDiracBeltTrick();
void ShowFeynmannPlateTrick();

// When a digit key 0-9 is pending, DotSize becomes its value.
void DigitKeySetsDotSize();

// The curve length (TResolution) a settings file opened holds for a fractal
// curve refined by the loop below; 0: none. The next refinement loop takes
// it: the curve is refined until it has that many points, within the
// loop's bound or past it (an Action item refines the Sierpinski curve
// further than its drawing does) and not further (a drawing stopped by the
// user saved fewer). An abort does not end that loop, so that an open
// stopped by the user still leaves the file's curve (the abort keys stay
// pending and end the waits of the remaining steps).
inline std::int32_t FractalCurveLengthToReach = 0;

// The refinement loop of the fractal curves: for i = 1, 2, ... while i is
// within bound (strictly below it when strictlyBelow) and no abort came, or
// while the curve is shorter than FractalCurveLengthToReach when that is set
// and refine() still lengthens it: before the step whose i is round(EE),
// Choose012 1 becomes 2; the space bar freezes; an abort (not while a length
// is to be reached) waits for the button's release and ends the loop;
// otherwise refine() runs. Returns the number of refinements made.
template <typename Refine>
std::int32_t IterateFractalRefinements(std::int32_t bound, bool strictlyBelow, Refine&& refine) {
  const std::int32_t toReach = FractalCurveLengthToReach;
  FractalCurveLengthToReach = 0;
  std::int32_t made = 0;
  bool keepOn = true;
  for (std::int32_t i = 1; keepOn; ++i) {
    if (toReach > 0 ? TResolution >= toReach : !(strictlyBelow ? i < bound : i <= bound)) break;
    if (i == MyRound(EE) && Choose012 == 1) Choose012 = 2;
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort() && toReach == 0) {
      WaitWhileButtonStillDown();
      keepOn = false;
    } else {
      const std::int32_t before = TResolution;
      refine();
      ++made;
      // The longest curve the arrays hold: no refinement lengthens it.
      if (toReach > 0 && TResolution <= before) keepOn = false;
    }
  }
  return made;
}
// After the loop: Choose012 := 1 if it is 2, else 0.
void FractalChooseEpilogue();
// The point counts the current fractal's curve has, generation by generation
// from its generator's, when the loop above refines it (the Koch snowflake,
// the square-fill, Sierpinski and dragon curves, of the variant CC and the
// construction Choose012 chooses) or the cube fill's stages are drawn, as far
// as the curve arrays hold them; empty for the other fractals. A drawing
// makes the curve of any of them when FractalCurveLengthToReach names it.
std::vector<std::int32_t> FractalCurveLengths();
// The EE whose full drawing of the current fractal's curve ends at length,
// one of FractalCurveLengths(): the number of refinements (of stages past the
// generator, for the cube fill), one more for the Sierpinski curve, whose
// loop stops below EE. -1 when no EE's drawing ends there: the square-fill
// and Sierpinski curves stop after six refinements, the cube fill after five
// stages, however large EE is.
std::int32_t FractalCurveGeneration(std::int32_t length);
// Whether the current fractal's curve (TResolution points) holds more
// refinements than its full drawing at EE makes: the Sierpinski curve
// continued by its Action item, also when opened from its file. A redraw at
// the same EE refines it to that length again.
bool FractalCurveRefinedPastEE();
