// Services of the space-curve category that the shell calls after a
// settings file is read and from the Animate menu.
//
// Seams: the space-curve work fills them.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "toolbox/Str255.h"

// Prepares the tube around the current space curve for drawing.
void PrepareToDrawTube();
// Braids: the list of braid words, decoding of word number n, and the
// segments of the decoded braid.
void MakeBraidList();
// The braid words of the list, entries 1 .. 260 (empty until MakeBraidList
// fills them); the Set Parameters dialog shows entry gg in the aa field.
inline Array1<Str255, 1, 260> BraidList;
void DecodeWord(std::int32_t n);
void CreateMyArrayOfSegments3DFromBraidWord();
// Starts the moving decoration deco of the current space curve.
void ShowMovingSpaceCurveDecoration(std::int16_t deco, std::int16_t start);
// Draws the current curve into the current port with its helper sets and
// axes and saves the picture in the update buffer; microsecondDelay is the
// slow-motion pause handed to the segment drawing. A curve whose route is
// not built draws no curve.
void DrawTheSpaceCurve(std::int32_t microsecondDelay);
// One film-strip frame of the current curve in the update buffer, from the
// arrays as they are; chooseSingle is the sample of the moving decoration.
void DrawTheSpaceCurveOffscreen(std::int32_t chooseSingle);

// Closed curves of constant curvature (space curves 2612 and 2634).
// SaveRealParameters / RestoreRealParameters keep aa..ii around a closing
// (files/Animation.h).
// The closing defect of the curve as a function of ee, respectively aa.
double E_ClosingFunction(double ee);
double K_ClosingFunction(double aa);
// Whether the defect v means a closed curve; may adjust ClosingCos.
void CheckBBClosing(double v, bool& closed, double& closingCos);
void CheckDDClosing(double v, bool& closed, double& closingCos);
// Adjust bb (respectively two parameters) so that the curve closes; false
// when that fails.
bool BBCloseDistanceConstCurv();
bool Close2ParamConstCurv();
