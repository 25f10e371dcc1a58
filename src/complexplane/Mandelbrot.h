// The Mandelbrot set of the family z -> z^2 - c: the parameter plane drawn
// pixel by pixel (the draw entry DrawMandelbrot is declared with the other
// fractal drawings), moving through it, reading out the parameter under the
// pointer, the switch between the Julia and Mandelbrot views, and choosing c
// or a morphing line from the picture.
//
// A pixel (h, v) of the view stands for c = X + (h - OX) / s + i (Y + (OY - v) / s)
// with the centre (X, Y) = MandelbrotScreenCenterPoint2D and s = Graphic_Scale.
// Because the family is z^2 - c, the main cardioid's cusp lies at c = -0.25
// and its large bud is the disc about c = 1.
#pragma once

#include <cstdint>
#include <optional>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// ---------------------------------------------------------------------------
// The scan.

// z^2 - c has a fixed point of multiplier at most 1 in modulus (boundary
// included).
bool InsideCardioid(double x, double y);
// The disc of radius 1/4 about c = 1, where the 2-cycle attracts.
bool InsideDisk(double x, double y);
// Steps of z -> z^2 - c from z = c while n < MaxIt and |z|^2 < 4.
std::int32_t MandelbrotEscapeCount(double x, double y, std::int32_t MaxIt);
// max(10, round FF) + 10 (level - 1); round FF is first held so that the
// limit stays below 32768, and the level is taken in 1 .. 100.
std::int32_t MandelbrotIterationLimit(double ff, std::int32_t level);
// round(MandelbrotGraphicsScale sqrt(2)^(level - 1)), held to 1 .. 2147483647
// (ScaledScale).
std::int32_t MandelbrotScaleAtLevel(std::int32_t level);
// The largest scale the view takes at a zoom level: the scale at that level
// of the largest first-level scale (kMandelbrotScaleRange), so that the
// first-level scale a scale gives stays in the 16 bits it is held in.
std::int32_t MandelbrotLargestScaleAtLevel(std::int32_t level);
// The set drawn for its view as it stands, whatever keys are held (the
// picture after the mouse moved or scaled the view).
void DrawMandelbrotOfView(bool ColorWanted);
// The picture the set's drawing makes (the stability regions with Shift
// held), painted and kept in buffer 3 with the view's scale, centre and
// level as the drawing keeps them, without showing it: the state of the set
// chosen with Option held.
void BuildMandelbrotUndrawn();
// The view takes the scale the mouse left in Graphic_Scale: its first level's
// scale is set so that its level draws at that scale, as near as whole
// pixels per unit allow, and Graphic_Scale becomes the scale drawn.
void TakeMandelbrotScaleFromView();
// The kept picture of the set moved to the origin of the view and scaled to
// its scale about that origin, into the update buffer (the quick picture of a
// drag that moves or scales the set); false when there is none.
bool DrawMandelbrotPreview();
// Whether the view's scale and centre are those that the drawing of the
// stability regions (Shift held) leaves and no drawing of the set at its
// level does: 70 pixels per unit about c = 0, where the level's scale is
// another.
bool ViewIsTheStabilityRegions();
// At the open of a fractal's file: the picture buffer 3 kept is of the view
// before the open and is not shown again.
void ForgetTheKeptMandelbrotPictureAtTheOpen();
// The escape-time colour of n steps (n = MaxIt: black) with hue offset aa and
// spread bb.
RGBColor MandelbrotEscapeColor(std::int32_t n, std::int32_t MaxIt, double aa, double bb);

// Threads of the scan: 0 uses every core. The picture does not depend on it.
inline int MandelbrotScanThreads = 0;

// The view and the saved picture.
inline bool SavedMandelbrotColorizationWanted = false;
inline std::int16_t SavedAA = 0, SavedBB = 0, Saved_FF = 0;

// ---------------------------------------------------------------------------
// Moving through the picture and switching views.

// Turns the current fractal into the Mandelbrot set (white, FF 70, the saved
// view when the picture is saved) or back into the Julia set with the scale,
// EE, FF and GG of its last construction.
void SwitchToMandelbrot();
void SwitchBackToJulia();
// Centre := CC + i DD, then the picture is drawn anew.
void RecenterScreenAtCCPlusIDD();
// The user clicks the new centre, which is shown under the pointer while it
// moves; then the picture is drawn anew at the same zoom level. Escape,
// Delete or Control-period leave centre and picture as they were: false then.
bool FindNewScreenCenter();
// Shows the coordinates under the pointer until a click (PollPointWait) and
// returns the point; ThePoint is not used. Escape, Delete or Control-period
// end the wait with no point, the picture as it was before it.
std::optional<Point2D> FollowTheMousePoint(Point ThePoint, bool WantsCross, bool WantsFastJulia);
// A rubber-band line from InitialPoint while the button is held; its end
// parameter goes to CC1 + i DD1.
void FollowMouseWithLine(Point InitialPoint, Point& FinalPoint);

// ---------------------------------------------------------------------------
// Choosing c.

// Shows the Mandelbrot set in black and white; a click chooses c and draws
// its Julia set, or, while JustLookingAtC, only shows where c lies and brings
// the Julia picture back unchanged.
void SelectParameterFromMandelbrotSet(bool WithFastJulia);
// A line dragged in the Mandelbrot set gives the two ends of a morph of c;
// false (with a message) when no click comes within 1000 ticks.
bool GetMorphingLineByMouse_Drag();
inline constexpr std::uint32_t kMorphingLineTimeoutTicks = 1000;
inline constexpr char kMorphingLineMessage[] =
    "After Choosing \"Choose Morphing Line By Mouse\" use the mouse to select a line.";
