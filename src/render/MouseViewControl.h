// Mouse view control: the virtual trackball and the interactive view change
// built on it.
//
// The trackball is a sphere of radius RadiusOfVirtualSphere about the origin
// of the image plane; a mouse point maps to the unit ray towards its point on
// the sphere's front half (or on its rim, outside its disc). Dragging turns
// the camera by the rotation that carries the new ray onto the previous one,
// so that the object seems to follow the mouse. With Ctrl (the Command
// modifier bit) the drag translates the view, with Shift it dollies (zooms),
// and while a toolbar scaling button is held it dollies by 6 pixels a step.
//
// A press of button 1 in the graphics window while no command runs enters
// RotateTranslateAndDollyWindowContents, or ZoomWindowByMouse with Shift and
// Alt on a plane picture (xGWindow::DoContentClick); DrawSelectedObject sets
// the radius for every view, and the spinning of objects uses the radius and
// ConvertMousePoint2Ray.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// Option held without Command: a drawing leaves the object undrawn (so that
// several settings can be changed before one redraw), except while a drag
// draws, where Option is the drag's key and the drawings take none of its
// keys as their own.
bool OptionLeavesTheObjectUndrawn();

// Computes RadiusOfVirtualSphere for the current pane and scale unless
// RadiusOfVirtualSphereComputed: 0.48 min(pane bottom, pane right) /
// Graphic_Scale.
void GetRadiusOfVirtualSphere();
// The unit ray of the trackball under the window pixel pt.
void ConvertMousePoint2Ray(const Point& pt, vector& ray);

// The drag state.
inline std::int16_t WhichCursor = 4;
inline Point Initial_Point{}, Previous_Point{}, New_Point{}, Saved_Previous_Point{}, Saved_New_Point{};
inline vector First_Ray{}, Previous_Ray{}, Next_Ray{}, Saved_Previous_Ray{}, Saved_Next_Ray{}, PointOnSphere{};
inline std::int32_t OldScale = 0;
inline double ScaleRatio = 1.0, XMid = 0.0, YMid = 0.0, NewHalfWidth = 0.0, NewHalfHeight = 0.0;
// The tick of the last dolly step.
inline std::uint32_t LastDollyTick = 0;

// One step of the current motion mode from Previous_Point to New_Point.
void DoRotate();
void DoTranslate();
// The dolly follows the pointer while Shift is held; the step that takes
// the view to where the button came up (atTheRelease) follows it also when
// Shift came up right after the button.
void DoDolly(bool atTheRelease = false);
// The motion mode of a drag by the modifier keys and the category; false
// when the drag does not go on.
bool CheckForMotionModeChange();
// Waits (at most 500 ticks) for the press that starts a mouse action; sets
// Initial_Point and First_Ray.
bool GetFirstMousePoint();
// The previews of the fractals drawn from a stored curve: the Julia set's
// curve dotted in rainbow frequency 4 on a new screen, the dragon curve in
// rainbow frequency min(64, round(TResolution / 8 + 1)). False, with nothing
// drawn, for other objects or when the curve does not exist.
bool DrawFractalPreview();
// The quick redraw after each step: the fractal preview, else the fast
// drawing of the category; then the decorations of the step.
void DoFastDrawing();
// The small square tangent to the virtual sphere under the mouse, and the
// sphere's equator in the plane of the screen.
void CreateAndDrawTangentSquareToVirtualSphere();
void DrawEquator();
// Redraws a plane curve after a zoom.
void SpecialCreateMyPlaneCurve();
// The mouse view control and the mouse zoom.
void RotateTranslateAndDollyWindowContents();
void ZoomWindowByMouse();
