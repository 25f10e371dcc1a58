// Creating and drawing the current plane curve: the create-and-draw entry of
// the Plane Curves category (CreatePlaneCurve), the drawing of the sampled
// curve with its extras, the off-screen redraw that animations use, the
// implicit curve's redraw, the per-curve post-processing, and small drawing
// services of the constructions (the highlight colour, circles, the scale of
// the ellipse's special views).
//
// Everything draws through the current port XGPort with the 2-D pen; a
// finished picture is copied into the update buffer so that an expose
// restores it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// A step between neighbouring samples of this L1 length or more (in curve
// units) is a jump: the polyline is broken there.
inline constexpr double kPlaneCurveJump = 2.0;

// Computes and draws the current curve into the graphics window (callers
// pass MyPlaneCurve) and leaves the picture in the update buffer.
void CreatePlaneCurve(PlaneCurvePtr aPlaneCurve);
// Draws MyPlaneCurve[1 .. TResolution] with the curve's extras (the
// hyperbola's second branch, the pendulum's texts, the axes, the caustics or
// the conics' decorations) into the current port. A digit key held down sets
// DotSize first.
void JustDrawMyPlaneCurve();
// The first k samples with pen size s in colour MyRGB (the port's colours are
// given back; the pen is left at 1 x 1).
void DrawMyPlaneCurvePartly(std::int32_t k, std::int32_t s, const RGBColor& MyRGB);
// Redraws the current curve into the update buffer over the existing
// parameter array and copies it to the screen. With Option (without
// Command) held it draws nothing.
void DrawThePlaneCurveOffscreen();
// The parameter array of a sampled parametric curve made anew over the
// current t range and parameters, as the curve's own drawing makes it (after
// an animation whose frames sampled it over theirs). The curves drawn from
// their curvature, the conic section and the implicit curves keep theirs.
void ResampleThePlaneCurveParameters();
// The still picture of the conic section: its cone and cutting plane, as its
// choice and its film frames draw them (it has no sampled curve of its own).
void DrawTheConicSectionStill();
// The still picture of a curve whose drawing ends in a construction that
// stands still at its end (the group law on the rational cubic graphs, the
// moving constructions of the circle, the sine curve, the cycloids and the
// others that end in one): the curve's own drawing with the construction at
// its end, as its choice leaves it. False, drawing nothing, for every other
// curve.
bool DrawTheCurveWithItsStillConstruction();
// Clears the window and draws the current implicit curve, for a step of the
// mouse zoom: the stored curve its quick drawing showed (traced when none is
// stored).
void CreateImplicitPlaneCurve();
// The decorations and demonstrations of the current curve, drawn before the
// curve so that the curve lies on top.
void PostProcessPlaneCurve(PlaneCurvePtr aPlaneCurve);
// While one lives, the decorations of the curve drawn go straight to where
// they end: one that runs until the user stops it stops at its first frame
// as the user's stop leaves it, one that ends on its own shows its last
// frame at once. For the drawings after the mouse moved the view. When it
// ends, the two flags it sets are as it found them.
class DecorationsAtTheirEnd {
 public:
  DecorationsAtTheirEnd();
  ~DecorationsAtTheirEnd();
  DecorationsAtTheirEnd(const DecorationsAtTheirEnd&) = delete;
  DecorationsAtTheirEnd& operator=(const DecorationsAtTheirEnd&) = delete;

 private:
  bool stoppedBefore_, lastFrameBefore_;
};
// After the mouse moved the view: the full drawing of a parametric curve
// whose post-processing animates (the moving constructions, the reflected
// rays of the conics, the Kepler orbit, the osculating circles of the
// logarithmic spiral, the cubics' group laws), its decoration at its end, so
// that nothing runs on; and the curves made from their curvature. False,
// with nothing drawn, for the other curves.
bool DrawPlaneCurveWithDecorationStopped();
// The same drawing, also with caustics or cycloids wanted; false, with
// nothing drawn, for the other curves.
bool DrawTheCurveWithItsDecorationAtItsEnd();
// The still picture after an animation of a plane curve (not the conic
// section's): the curve as its own drawing leaves it, a decoration that ends
// on its own at its end, on the pane as it stands.
void DrawThePlaneCurveStill();
// After the mouse moved or scaled the view of a curve traced as a level set:
// the pane of the view reached becomes the search rectangle, at the origin
// it has now, and the stored trace is given up.
void TakeThePaneAsSearchRectangle();
// After the mouse moved or scaled the view of an implicit curve: the curve
// traced again over the whole pane of the view reached, which becomes the
// search rectangle, with its demonstration at its end, as the curve's own
// drawing shows it. A Shift still held from the drag rolls no roulette.
void DrawImplicitPlaneCurveOfTheView();
void PostProcessLogarithmicSpiral();
// What the curve's drawing takes before it draws, taken without drawing: the
// dotted square of its moving construction, the logarithmic spiral's
// osculating circles and the first of them. A curve chosen, or its
// parameters confirmed, with Option held is not drawn: it holds then what its
// drawing takes, so that a save holds the state the open's drawing makes.
void BuildPlaneCurveUndrawn();

// The highlight colour of constructions: MyBlue on the white background,
// MyYellow otherwise.
RGBColor BlueYellow();
// A circle of radius Rad about MPt as 120 chords, with the current pen.
void DrawCircle2Inv(const Point2D& MPt, double Rad);
// The ellipse is drawn at 70 pixels per unit during the graph and projection
// views (Before) and at its default 40 otherwise; MinStep follows the scale.
void AdjustScale(bool Before);
