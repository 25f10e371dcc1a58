// The Henon map H(x, y) = (y + 1 - a x^2, b x) with a = AA, b = BB, its
// derivatives, fixed points and periodic orbits; the user-defined and Welling
// x-y maps; the curves they iterate and the hit-count list of the Henon
// display. The displays themselves (ShowHenonIntervalOrbit,
// ShowUserXYCurveIteration, ShowWellingXYCurveIteration) and DestroyHenonCurve
// are declared with the other fractal drawings in FractalDrawing.h.
//
// The Henon curve holds 32 TResolution points while a routine works on the
// whole curve: every such routine multiplies TResolution by 32 on entry and
// divides it by 32 on exit; between commands TResolution is the object's
// setting (128 by default). Counts are cut to the 65000 points of a curve.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "math/Plane2D.h"

// ---------------------------------------------------------------- the maps

Point2D HenonMap(double A, double B, Point2D PreImage);
complex HenonMapComplex(complex PreImage);
Point2D HenonMap2D(Point2D PreImage);
// H applied NumIt times (Z itself for NumIt <= 0).
complex HenonMapPowerComplex(complex Z, std::int32_t NumIt);
// [[-2 a x, 1], [b, 0]] and its inverse [[0, 1/b], [1, 2 a x / b]], x = Re Z.
RealMatrix2D HenonDeriv(complex Z);
RealMatrix2D HenonDerivInv(complex Z);
// The eigenvalues -a x +- sqrt((a x)^2 + b) of HenonDeriv(Z); the
// eigenvector of the eigenvalue l is (l, b).
void EigenvaluesDH(complex Z, double& EWP, double& EWN);

// The user map (X(x, y), Y(x, y)) of the formulas gExpRealUser1 and
// gExpRealUser2 in the variables x and y; a formula that cannot be evaluated
// gives 0 for its component.
double UserXYIterationX(double X, double Y);
double UserXYIterationY(double X, double Y);
complex UserXYIteration(complex PreImage);
Point2D UserXYIteration2D(Point2D PreImage);

// z -> z - p_J, p_J the first of the NumberOfWellingPoints WellingPoints
// (1 .. 20) with the largest scalar product with z; an equal product later in
// the list never wins.
Point2D WellingIteration2D(Point2D PreImage);
complex WellingXYIteration(complex PreImage);

// ---------------------------------------------------------------- unit state

inline complex FixPt1, FixPt2, Period2Orb1, Period2Orb2, Period4Orb;
inline bool Period2Exists = false, Period4Exists = false, PeriodIIExists = false;
// The point-cloud mode of the Henon display; the hit-count display's stop.
inline bool RepeatImage = false, TerminationFlag = false;
// The marked periodic points: 1-2 the fixed points, 3-4 the period-2 orbit,
// 5-8 the period-4 orbit, 9 .. 8 + round(II) the period-II orbit.
inline Array1<complex, 1, 90> PickablePoints;

// The hit list of the Henon display: entries (h, v, n) in columns 1, 2, 3 of
// rows 1 .. NumHitPoints; keys h * 65536 + v and their sorted permutation in
// elements 1 .. of the key arrays, element 0 a sentinel.
inline constexpr std::int32_t MaxCoordinatesKey = 250000;
using CoordinatesKey = Array1<std::int32_t, 0, MaxCoordinatesKey>;
using CoordinatesKeyPtr = CoordinatesKey*;

inline FractalCurvePtr HenonCurve = nullptr, HenonCopyCurve = nullptr;
inline FractalCurvePtr UserIterateCurve = nullptr;
inline FractalscreenPtr TheFractalScreen = nullptr, CopyFractalScreen = nullptr;
inline CoordinatesKeyPtr TheScreenHeight = nullptr, TheSortKey = nullptr;

// TerminationFlag := false; the six Henon arrays when HenonCurve is nil. On
// failure nothing stays allocated, the user is told kFractalMemoryMessage and
// the result is false.
bool CreateHenonCurve();
// UserIterateCurve when it is nil; false (with the message) when memory runs out.
bool CreateUserCurve();
void DestroyUserCurve();

// ---------------------------------------------------------------- iteration

// H applied NumIterate times to points 1 .. TResolution of HenonCurve.
void DoSomeHenonIterations(std::int32_t NumIterate);

// The search for orbits of period Per among the 32 TResolution points of the
// Henon curve (after 2000 settling iterates), each candidate refined by a
// damped Newton method; with DoAllGraphic the candidates are drawn, blinked
// and offered to the user (Escape rejects, a click keeps one in
// PickablePoints[9 ..]); without it the first converging candidate becomes
// Period4Orb. HaveOrbit tells whether an orbit was kept. A search without
// candidate says so at the pane's lower right when it tells.
void CheckForOrbitsOfPeriod(std::int32_t Per, bool DoAllGraphic, bool& HaveOrbit, bool tells = true);
// Whether candidate z0 (with z1 = H^Per(z0) close to it) lies away from the
// orbits of the lower periods that divide Per, judged with 4 HH.
bool FarFromLowerPeriods(complex z0, std::int32_t Per);
// The message of a search without candidate.
std::string NoCandidateMessage(std::int32_t Per);

// The marked point within 1/128 of MousePt with the highest index (k up to
// 4, 8 with a period-4 orbit, 8 + round(II) with the period-II orbit too);
// unless ComputeOnly its orbit blinks. The index found (0 for none) is put
// into *found when given.
bool ImprovePickedPoint(Point2D MousePt, bool ComputeOnly, std::int32_t* found = nullptr);

// The markers: circles at the fixed points, daggers at the period-2 orbit,
// the period-4 orbit and (with MoreThenFour) the period-II orbit.
void DrawHenonFixedPts(bool MoreThenFour);
void MarkPeriodicOrbit(complex Z, std::int32_t NumIt, RGBColor TheColor);
void BlinkOrbit(complex Z, const std::string& Message);
// Short lines along the eigenvectors at the first 100 points of the curve.
void DrawEigenvectorsDH();

// What every start of the curve adds to b after making it positive (2^-18).
inline constexpr double kHenonBStep = 3.814697265625e-6;
// A b that no start of the curve leaves (below the step: 0, negative or
// tiny), as an opened settings file may hold it; NaN when there is none. The
// next drawing of the Henon map starts its curve with |b| + step as always,
// and then gives BB this value back, so that the opened state saves as its
// file. That drawing takes the value, whether it starts the curve or not.
inline double HenonBKeptThroughTheNextDrawing = std::numeric_limits<double>::quiet_NaN();
// The starting curve: fixed points, the period-2 orbit, the period-4 search
// and the segments between them (TResolution2 points each); drawn, and the
// search's finding told, when shown.
void InitializeHenonIterationCurve(std::int32_t TResolution2, bool& P2Exists, bool& P4Exists, bool shown = true);
// The curve a drawing of the map from its menu item leaves, without drawing:
// started anew (b := |b| + step, or the b an open keeps) and iterated
// NumberOfIterations times. The state of the map chosen with Option held.
void MakeHenonCurveUndrawn(std::int16_t NumberOfIterations);
// The user x y iteration's start as its display makes it, without drawing:
// the segment anew and hh a whole number of at least 1. The state of the map
// made with Option held.
void StartUserXYIterationUndrawn();

// ---------------------------------------------------------------- hit counts

// The key of a pixel: h * 65536 + v.
inline std::int32_t HitKey(std::int16_t h, std::int16_t v) { return std::int32_t{h} * 65536 + v; }
// XKey[1 .. NumberOfPoints] ordered so that the keys Screen[XKey[k]] descend;
// Screen[0] becomes the sentinel 2147483647.
void SortByArrayPointers(CoordinatesKeyPtr ScreenPtr, std::int32_t NumberOfPoints, CoordinatesKeyPtr XKeyPtr);
// The hit list from the current points and their images; two more iterates.
void StartNewFractalScreen(std::int32_t& NumHits);
void AddIterationToHitPoints(std::int32_t& NumHits);
// Every live entry as a bar of its count's colour; sets TerminationFlag.
void DrawTheHitPoints();
// The colour and bar height of a count.
RGBColor HitCountColor(std::int32_t n);
inline constexpr std::int16_t kMaxHitCount = 32767;
// The pause after every sort of the hit list (0 for measurements).
inline std::uint64_t HitListSortPauseMicroseconds = 3000;
