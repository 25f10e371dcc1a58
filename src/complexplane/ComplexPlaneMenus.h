// Menu handlers and object defaults of the Conformal Maps and Fractals & Chaos categories.
//
// The command dispatcher routes its command ids here.
//
// A Conformal Maps item (2901-2927) sets the map's defaults and draws it; the
// user map (2927) opens its formula dialog on white instead. The composition
// items (2701-2707, 2801-2807) switch a map applied before or after the
// chosen one and redraw when an object exists.
//
// A Fractals & Chaos item (4801-4812) sets the fractal's defaults through
// SetDefaults2 and draws it; the two user iterations (4810, 4811) open their
// dialog instead, which draws them. SetFractalDefaults names the window after
// the item and sets the defaults of the id; any other id changes only the
// window title. Reselecting the current user iteration only reopens its
// dialog; reselecting the current Welling iteration keeps its view and its
// points.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoConformalMapMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoFractalMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoPrecomposeMenu2(int32_t theItemCmdID);
void DoPostcomposeMenu2(int32_t theItemCmdID);
void SetConformalMapDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetFractalDefaults(int32_t theItemCmdID, const Str255& theItemName);
// What the current fractal's drawing and dialogs read besides the values a
// settings file holds, set as its menu item sets it, so that the item and the
// open of its file draw the same: the Julia set's fixed points and periodic
// points of period 2 and 3 marked, no more periodic points, its type 11.
void SetTheFractalsOwnState();
// After the open read a fractal's file: the trees' morph ends are taken as
// the file holds them, and the Mandelbrot set's kept picture of the view
// before is forgotten.
void TakeTheFractalsStateAsOpened();
// The parameter texts and morph ends of the user x-y iteration, evaluated.
void SetUserXYIterationParameterTexts();
// The current ranges UMin .. VMax from the stored ranges of PreImageGridType
// (morph ends set to them unless WithRange), and back into the store; both
// only in the conformal-map category.
void SetConformal_U_V_RangesDefaults(bool WithRange);
void ResetConformal_U_V_RangesDefaults();

// The c-value submenu entries themselves choose nothing: their items are
// handled one by one by the command dispatcher.
void DoCValueMenu2(int32_t theItemCmdID);

// Which c-value submenu chose the Julia set's c (10 to 14), and the Siegel
// disk example; written by the c-value handlers, read by the Julia-set drawing.
inline int16_t TheJuliaType = 0;
inline int16_t TheSiegelDiskExample = 0;
// Which periodic points the Julia-set picture marks: the fixed points with
// the points of period 2 and 3, and those of period 4 and 5.
inline bool WantsToSeeFixedPointsAndPeriod2And3Points = false;
inline bool WantsToSeeMorePeriodicPoints = false;
