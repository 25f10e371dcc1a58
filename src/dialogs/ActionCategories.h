// The Action routines of the categories: for each, the command handler and
// the three passes of the menu rebuild (special actions, choices, enable and
// check). The Action menu reaches them through its table (ActionMenu.h).
//
// Each handler takes the command id, tests it against its commands one after
// another, keeps no state of its own and works by setting globals and calling
// its category's construction and drawing routines.
#pragma once

#include <cstdint>
#include <string>

#include "math/MyTypes.h"
#include "shell/LongCommands.h"

// Command 7001 "Create": draws the current object anew.
void DoCreateItem();

// The osculating circle of the level curve of the implicit plane curve
// through the mouse point: eleven level curves, then the circle and the level
// curve follow the mouse until the user clicks or aborts. One follow step
// redraws the saved level curves, the cross at the mouse, the circle and the
// level curve through the mouse point.
void DisplayOsculatingCirclesThroughMousePoint();
void FollowOsculatingCircleStep();

// Command handlers.
void DoPlaneCurveActionMenuItems(int32_t theItemCmdID);
void DoSpaceCurveActionMenuItems(int32_t theItemCmdID);
void DoSurfaceActionMenuItems(int32_t theItemCmdID);
void DoConformalMapActionMenuItems(int32_t theItemCmdID);
void DoPolyhedraActionMenuItems(int32_t theItemCmdID);
void DoWaveActionMenuItems(int32_t theItemCmdID);
void DoFractalActionMenuItems(int32_t theItemCmdID);
void DoODEActionMenuItems(int32_t theItemCmdID);
void DoLatticeModelActionMenuItems(int32_t theItemCmdID);

// Special actions (by TheCategory). The surface pass hands a space curve
// shown as a tube or developable over to the space-curve pass.
void AppendODESpecialActions();
void AppendLatticeModelSpecialActions();
void AppendPlaneCurveSpecialActions();
void AppendSpaceCurveSpecialActions();
void AppendSurfaceSpecialActions();
void AppendConformalMapSpecialActions();
void AppendPolyhedraSpecialActions();
void AppendWaveSpecialActions();
void AppendFractalSpecialActions();

// Choices (by TheCategory). The central-force and space-curve choices append nothing.
void AppendODEChoices();
void AppendCentralForceChoices();
void AppendLatticeModelChoices();
void AppendPlaneCurveChoices();
void AppendSpaceCurveChoices();
void AppendSurfaceChoices();
void AppendConformalMapGridChoices();
void AppendWaveChoices();

// Enable and check (by TheOriginalCategory).
void EnableDisableAndCheckODEItems();
void EnableDisableAndCheckCentralForceItems();
void EnableDisableAndCheckLatticeModelItems();
void EnableDisableAndCheckPlaneCurveItems();
void EnableDisableAndCheckSpaceCurveItems();
void EnableDisableAndCheckSurfaceItems();
void EnableDisableAndCheckConformalMapItems();
void EnableDisableAndCheckPolyhedralItems();
void EnableDisableAndCheckWaveItems();
void EnableDisableAndCheckFractalItems();

// The Henon map's period-search item: "Search Orbits of Period = ii =", the
// rounded ii right-aligned in two places, " below 80".
std::string HenonPeriodItemText(double ii);

// The closed curve on surface 1 (torus), 2 (ellipsoid) or 3 (cylinder),
// reflection-symmetric or rotation-symmetric: scaling, TMax, aa, bb, cc, ee
// and, for the reflection-symmetric curves, dd. Other numbers change nothing.
void SetDefaultsForChosenSurface(int16_t surfaceNr, bool symmetryChoice);

// The polyhedra's item texts computed at the rebuild: the standard
// truncation of the chosen polyhedron ("[aa = 0.7071]" for the cube,
// "[aa = 0.7236]" for the dodecahedron, "[aa = 0.6667]" otherwise) and the
// user coloration item, which names the dialog's buttons while faces are painted.
std::string StandardTruncationItemText(int16_t polyhedronName);
std::string PolyhedraColorationItemText(bool facePaint);

// A line or interval (point A, direction to B, phi the arctangent of the
// slope) and a circle (centre A through B, radius r) dragged with the mouse:
// the title asks for the press, which must come within 500 ticks; the plane
// points of the press and the release are taken. The wait's end comes back:
// Clicked with moved telling whether the mouse moved, Waiting on the time-out
// (with its message), Stopped on a stop key or a click outside the pane.
PointWaitEnd GetLineParametersByMouse(complex& A, complex& B, double& phi, bool& moved);
PointWaitEnd GetCircleParametersByMouse(complex& A, complex& B, double& r, bool& moved);

// The Mandelbrot zooms: one level in or out, with a beep at levels 100 and 1.
void DoMandelbrotZoomIn();
void DoMandelbrotZoomOut();

// Points of a fractal curve: tr random points in [-1, 1]^2 (randomCloud), or
// an n x n grid with n = round(sqrt(tr) - 0.5) and the rest on the line x = 1.
void MakeRandomFractal(FractalCurvePtr aFractal, int32_t tr, bool randomCloud);

// tr equally spaced points from A to B (one point: A), TResolution := tr
// (held in 1 .. the curve's points); IterationSegmentExists := true.
void MakeFractalCurveFromMouseData(FractalCurvePtr aFractal, int32_t tr, complex A, complex B);
