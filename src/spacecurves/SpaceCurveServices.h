// Services of the space-curve category that the shell calls after a
// settings file is read and from the Animate menu: tubes, braids, the moving
// decorations, the still and film-strip pictures of the current curve and
// the closing of the constant-curvature and constant-torsion curves.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "toolbox/Str255.h"

// Prepares the tube around the current space curve for drawing.
void PrepareToDrawTube();
// Fills the tube grid from the current curve's samples and frames, once
// while it stays valid.
void PrepareMyTubeArray();
// Braids: the list of braid words, decoding of word number n, and the
// segments of the decoded braid.
void MakeBraidList();
// The braid words of the list, entries 1 .. 260 (empty until MakeBraidList
// fills them); the Set Parameters dialog shows entry gg in the aa field.
inline Array1<Str255, 1, 260> BraidList;
// The names of the entries (empty for most) and the signed generators of
// the decoded word, in order.
inline Array1<Str255, 1, 260> BraidName;
inline Array1<std::int16_t, 1, 20> CrossPosition;
void DecodeWord(std::int32_t n);
void CreateMyArrayOfSegments3DFromBraidWord();
// Runs the moving decoration deco along the current space curve: chooseSingle
// 0 animates all samples (code 2 until aborted), k >= 1 draws the frame of
// sample k (1 also prepares the background and the rotating frame; k >= 2
// draws over the existing background). A non-parametric curve, no object or
// a tube or developable shown: nothing happens.
void ShowMovingSpaceCurveDecoration(std::int16_t deco, std::int32_t chooseSingle);
// Draws the current curve into the current port with its helper sets and
// axes and saves the picture in the update buffer; microsecondDelay is the
// slow-motion pause handed to the segment drawing. A curve that is still
// invalid after its preparation draws no curve.
void DrawTheSpaceCurve(std::int32_t microsecondDelay);
// The still picture a movie leaves: the curve drawn anew on a cleared pane as
// its Create draws it, except that the solid body's polhodes are drawn in
// their first view at once instead of blinking until a stop (the stop that
// ended the movie has been spent on it).
void DrawTheSpaceCurveStill();
// What DrawTheSpaceCurve builds before it draws, built without drawing: the
// dotted helper set, and the points, frames and lengths of a curve given by
// formulas. A curve chosen,
// or its parameters confirmed, with Option held is not drawn: it holds then
// what its drawing takes, so that a save holds the state the open's drawing
// makes.
void BuildSpaceCurveUndrawn();
// One film-strip frame of the current curve in the update buffer, from the
// arrays as they are; chooseSingle is the sample of the moving decoration.
void DrawTheSpaceCurveOffscreen(std::int32_t chooseSingle);

// Closed curves of constant curvature and constant torsion (2612, 2613,
// 2634).
//
// The closing tests recognise a cosine cosVal of the form +-cos(k pi / q):
// bdFlag tells whether one matched, sp and ClosingCos receive the matched
// cosine and the result is the symmetry order q (0 without a match).
// CheckBBClosing tries cos(k pi / q), q = 2 .. 15, k = 1 .. 4, and examines
// nothing when bdFlag comes in true; CheckDDClosing resets bdFlag, sets
// ClosingCos to 1 outside animations and tries -cos then +cos (k = 1 only
// for the constant-torsion curve).
std::int16_t CheckBBClosing(bool& bdFlag, double& sp, double cosVal);
std::int16_t CheckDDClosing(bool& bdFlag, double& sp, double cosVal);
// Residuals: each sets one parameter to x, integrates the curve over the
// current range and measures the defect at the last sample: the end
// tangent's x component (E: ee, A: aa) or the normals' cosine (K: aa) minus
// ClosingCos, the gap along the normals' common perpendicular (B: bb).
// Outer_BBClosingFunction closes the gap in bb first and is NaN when that
// fails.
double E_ClosingFunction(double x);
double A_ClosingFunction(double x);
double K_ClosingFunction(double x);
double B_ClosingFunction(double x);
double Outer_BBClosingFunction(double x);
// The closing searches: true when the curve was closed; the moved parameter
// and both its morph ends then hold the root and the arrays the closed
// curve. A failure keeps the parameter and tells the user. Each leaves
// MyCurveIsValid false. CloseConstantCurvatureCurve sets bb and its morph
// ends to 0 first and moves ee (byEE) or aa; BBCloseDistanceConstCurv moves
// bb and Close2ParamConstCurv aa with bb, both setting dd and its morph ends
// to 0 except for the autoevolutes.
bool CloseConstantCurvatureCurve(bool byEE);
bool BBCloseDistanceConstCurv();
bool Close2ParamConstCurv();
