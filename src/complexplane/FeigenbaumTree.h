// The Feigenbaum tree: the logistic map y -> 4 mu y (1 - y) (floored at -1)
// or, for the user Feigenbaum iteration, the y formula of the user x-y map
// with aa = mu; the cloud of 16 rows x TResolution columns of points
// (mu XScaleFactor, y) iterated at once (the moving tree), its later
// iterations and the density of the orbits at one mu. ShowMovingFeigenbaum
// and ShowDensityAtAA are declared with the other fractal drawings.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

double LogisticMap(double MU, double Y);
// The scaling the cloud is drawn at: 3.3 for the tree, 0.3 for the user
// iteration, whose defaults are made for it.
double FeigenbaumScaling();
// Allocates the cloud when it is nil (false, with the message, when memory
// runs out) and sets the scaling of FeigenbaumScaling.
bool CreateFeigenbaum();
// One map step for every point of the cloud.
void DoOneIteration();
// The moving tree of [bb, cc] as its drawing leaves it after its ee steps
// (the cloud, the view, aa and the morph ends), without drawing: the state
// of a tree chosen with Option held.
void MakeFeigenbaumTreeUndrawn();
// A drawing of the tree sets the morph ends of aa, bb and cc from its range
// [bb, cc] while they are the ends it set last; ends set otherwise (typed
// into the morphing dialog) stay through the drawings. After this (the
// cloud freed, as every object's choice and every open frees it) the next
// drawing sets them.
void ForgetTheTreesMorphEnds();
// At the open of a tree's file: the file's ends are the range's when they
// equal the ends its range gives (the drawings go on moving them with the
// range), else the user's, which the drawings keep.
void TakeTheTreesMorphEndsAsOpened();
// 81 silent steps first when asked; then 17 steps drawn on one screen.
void ShowLaterIterations(bool WantExtraIterations);
// The frame of step J of the moving tree (ee steps, frames accumulating from
// step ff): whether it is drawn (on the square-root schedule while Delete is
// not held, and always in the last 22 steps) and whether on a cleared screen;
// K counts the drawn frames and is updated.
struct FeigenbaumFrame {
  bool Drawn = false;
  bool NewScreen = false;
};
FeigenbaumFrame NextFeigenbaumFrame(std::int32_t J, std::int32_t ee, std::int32_t ff, bool DeleteHeld,
                                    std::int32_t& K);
// The tree's view is its mu range [BB, CC]: its drawing puts the origin in
// the pane's middle and takes its own scale, so a drag that moved the origin
// or changed the scale is taken into the range here (the mouse zoom's steps
// below), the origin and the scale set back. The tree is then drawn where the mouse put
// it along the mu axis; the heights are the orbits' own and do not move. A
// step that would take the range below 1e-8 wide or beyond +-1e6 leaves
// the range as it was. The ends are kept to the 10 decimals a settings file holds.
// Nothing happens for other objects or when the view is where the drawing
// puts it.
void TakeFeigenbaumRangeFromView();
// The same for a view moved without drawing (the translation dialog's OK):
// when the range moved, the tree of the new range is made as its drawing
// makes it (the cloud, aa, the morph ends and the view's centre), the
// picture left as it was.
void MoveFeigenbaumRangeUndrawn();
// The mouse zoom of the trees. The zoom adds the mouse's pixels to the
// scale at every step, and the trees' drawing sets their own scale back: the
// zoom goes on from the scale it reached, and each step takes the range from
// the one the zoom started with at the tree's own scale, seen at the scale
// reached about the pane's middle. A zoom back out along the same pixels so
// brings the range back, its texts too, as it brings back the scale of
// every other view. The scale reached is kept from one zoom to the next
// while the tree shows the range the zoom left; any other range (a drag,
// the dialog, the tree chosen anew) starts the next zoom at the tree's own
// scale. The same limits and grid hold for the range. For other objects the
// zoom's scale is Graphic_Scale and these do nothing.
// At the zoom's start.
void StartFeigenbaumZoom();
// The scale the zoom's next step goes on from.
std::int32_t FeigenbaumZoomScale();
// After a step set Graphic_Scale: the range seen at it, the tree's own scale
// set back.
void TakeFeigenbaumRangeFromZoom();
// The points of the cloud: 16 TResolution, at most the curve's 65000.
std::int32_t FeigenbaumCloudPoints();

// The density view's orbits: image-plane abscissa and value, and the
// histogram bins; TResLoc of them are used (at most 6000).
inline constexpr std::int32_t MaxDensityOrbits = 6000;
inline Array1<double, 1, MaxDensityOrbits> IterateXArray, IterateYArray;
inline Array1<std::int32_t, 1, MaxDensityOrbits> OnlyArray;
// The pause between histogram frames of the density view (0 for measurements).
inline std::uint64_t DensityFrameMicroseconds = 200000;
