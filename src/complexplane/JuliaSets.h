// The Julia set of f(z) = z^2 - c (c = CC + i DD): the closed curve that is
// iterated backward towards the set, its fixed points, its periodic cycles and
// the markers drawn over the picture, and the iteration of a point picked by
// the user.
//
// The draw entry ShowJuliaSetConstruction is declared with the other fractal
// drawings (FractalDrawing.h); DestroyJuliaSet with the curve arrays
// (FractalCurves.h). The curve lives in JuliaSet (points 1 .. TResolution),
// the next generation is built in NextIterationOfJuliaSet; both stay allocated
// after a construction for the markers, the picked-point iterations and the
// parameter choice.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

// ---------------------------------------------------------------------------
// Curve data.

using BooleanFractalArray = Array1<bool, 1, MaxFractalCurveRes>;
using BooleanFractalArrayPtr = BooleanFractalArray*;

inline BooleanFractalArrayPtr IsClose = nullptr;   // pruning marks
inline double JuliaRadius = 0.0;                   // radius of the starting circle
inline double Tolerance = 0.0;                     // pruning tolerance, EE / 1e6
inline std::int32_t InitialTResolution = 0;        // points of the starting circle
inline Array1<complex, 1, 4200> PreImage;          // the binary curve
inline std::int16_t BinaryTResolution = 0;         // its points (4097)
inline complex Forward1;                           // f(c) = c^2 - c
inline bool BackwardIterating = false;             // a picked point's preimages are on the screen
// The curve length of the construction a settings file was saved from, set
// as the file is opened (0: none). The construction that follows ends at the
// generation with that many points, as the saved one did, also when the user
// had ended that one early; a length that none of its generations has lets
// it run to its own end. A click or an abort key (Escape, Ctrl+'.') ends it
// earlier, after the generation it is drawing, as it ends the construction
// the menu starts. The construction takes the value and sets it to 0.
inline std::int32_t JuliaCurveLengthToReach = 0;

// Which c-value submenu chose c.
inline constexpr std::int16_t AttractorJuliaType = 10;
inline constexpr std::int16_t BetweenAttractorJuliaType = 11;
inline constexpr std::int16_t SiegelDiskJuliaType = 12;
inline constexpr std::int16_t OneScOpenCompJuliaType = 13;
inline constexpr std::int16_t OutsideMandelbrotJuliaType = 14;
inline constexpr std::int16_t UnknownJuliaType = 15;

// Curves longer than this are thinned before a backward step, so that the
// step (2N - 1 points) fits the arrays.
inline constexpr std::int32_t kMaxJuliaPointsBeforeStep = 30498;
// The emergency thinning gives up after this many passes and cuts the curve.
inline constexpr int kMaxEmergencyPrunePasses = 8;

// ---------------------------------------------------------------------------
// Set-up and construction.

// Allocates the curve arrays (MyFractalCurve := JuliaSet) and builds the
// starting curve with the fixed and periodic points. False, with the arrays
// released and the user told once, when memory runs out.
bool InitializeJuliaSet(bool WantToBeFast);
// The generation drawing: one pixel per point into the update buffer, in
// rainbow colours on black, then shown in the window.
void DrawCurrentJuliaSet();
// The current curve drawn as a generation of the construction is drawn, kept
// in buffer 2, and the periodic points blinked over it.
void DrawGenerationWithMarkers();
// SavedJuliaGraphicScale := Graphic_Scale, whole: the Julia view's scale,
// which the way back from the Mandelbrot view takes again as it was.
void KeepJuliaGraphicScale();
// A construction that draws each generation: redraw of the current curve
// with the markers, as after a move of the view.
void FastDrawJuliaSet(bool WantToBeFast);

// The stop test: the mean points of the curve in 36 sectors of the right
// half-plane moved less than 15 pixels since the last call.
bool TimeToStopJuliaIteration();
std::int16_t TotalCGMotionInPixels();
std::int16_t GetZone(Point2D ThePoint);
inline constexpr std::int16_t MinimalStoppingMotion = 15;
// Forgets the sector means of earlier constructions.
void ResetJuliaStopTest();

// ---------------------------------------------------------------------------
// Backward iteration of the curve.

// The 5-point curve p, r, -p, -r, p (r the preimage of -p nearer i p), ten
// slow steps to 4097 points, copied to PreImage.
void BeginJuliaSetApproximation(bool WantToBeFast);
// One backward step with an arc between every pair of neighbours; the last
// point is set equal to the first.
void SlowJuliaSetAlgorithm(bool JoinLineFlag);
// One backward step by the nearest-root rule, arcs only near the critical
// point; the curve is thinned first when it is longer than 30,498 points.
void IterateJuliaSetAlgorithm(bool JoinLineFlag);
void FindCloseConsecutivePairs();
// Removes close even points of the first half (only from 8,125 points on)
// and rebuilds the second half as its negative.
void PruneJuliaSet(double Multiplyer, std::int16_t N);
void EmergencyPruneJuliaSet();

// ---------------------------------------------------------------------------
// Fixed points and cycles.

inline complex FirstFixedPoint, SecondFixedPoint;
inline bool FirstFixedPointIsRepelling = true, SecondFixedPointIsNeutral = false,
            SecondFixedPointIsAttracting = false, SecondFixedPointIsRepelling = false;
inline RGBColor ColorOfFirstFixedPoint, ColorOfSecondFixedPoint;
inline bool ANeutralFixedPointExists = false;
inline complex ANeutralFixedPoint;
inline complex FirstPeriodTwoPoint, SecondPeriodTwoPoint;
inline bool PeriodTwoOrbitIsAttracting = false, PeriodTwoOrbitIsNeutral = false;
inline Array1<Point2D, 1, 20> DottedRadius;

complex FixedPoint1();
complex FixedPoint2();
// f'(z) = 2z at the fixed points: 2p and 2q, and their absolute values; a
// fixed point attracts when the absolute value is below 1.
complex DerivativeAtFixedPoint1();
complex DerivativeAtFixedPoint2();
double AbsoluteDerivativeAtFixedPoint1();
double AbsoluteDerivativeAtFixedPoint2();
// f of the point (P.X, P.Y): z^2 - c with c = CC + i DD.
complex ZSquaredMinusC(Point2D P);
void GetTheFixedPoints();
void GetPeriodTwoPoints();

// The cycles on the Julia set found from the binary curve.
inline Array1<complex, 1, 3> FirstPeriod3OrbitOnJulia, SecondPeriod3OrbitOnJulia;
inline Array1<Array1<complex, 1, 4>, 1, 3> Period4OrbitsOnJulia;
inline Array1<Array1<complex, 1, 5>, 1, 6> Period5OrbitsOnJulia;
inline complex Period2OrbitOnJulia1, Period2OrbitOnJulia2;
// Lengths of the inserted approach paths.
inline std::int16_t Orb2 = 0, Orb3_1 = 0, Orb3_2 = 0;
inline Array1<std::int16_t, 1, 3> OrbitL4;
inline Array1<std::int16_t, 1, 6> OrbitL5;

// First guesses come from PreImage[idx(m / d)], idx(x) = round(BTResolution x - 0.5).
std::int32_t BinaryCurveIndex(std::int32_t BTResolution, std::int32_t m, std::int32_t d);
void GetPeriodTwoOrbitOnJuliaSet(std::int32_t BTResolution);
void GetPeriodThreeOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice);
void GetPeriodFourOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice);
void GetPeriodFiveOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice);

// ---------------------------------------------------------------------------
// Markers over the picture.

void ShowFixedPointLocations();
void ShowPeriodTwoOrbit();
void ShowPeriod3Orbits();
void ShowPeriodNOrbits(std::int16_t N);
// Blinks the markers over the picture of off-screen buffer 2 (ten passes,
// longer while Shift is held) and leaves them in the window and the update
// buffer.
void MarkPeriodicPoints();
// Points near a neutral fixed point or cycle move under f, leaving trails.
void ForwardIterateRadiusFromANeutralFixedPoint();

// ---------------------------------------------------------------------------
// A picked point.

// The orbit of a point under the current fractal's map (at most 10,000
// points), with a cross at the current point and a trail of dots; a Julia
// orbit ends with two beeps when |z|^2 > 4.
void IterateForward(Point2D APoint2D);
// The preimages of a point, generation 3 to 15, then the construction over
// them; the fast variant draws only the last generation in grey into the
// current port.
void IterateBackward(Point2D APoint2D, bool WantsFastJulia);
// The map of a picked point for the iterated fractals other than the Julia
// set: the Henon, user and Welling maps of the plane, and the logistic map of
// y at parameter AA for the Feigenbaum views; any other view keeps the point.
Point2D IterateOtherFractalMap(Point2D z);
// The escape test of a Julia orbit (strict: |z|^2 = 4 stays).
inline bool JuliaOrbitEscapes(double x, double y) { return x * x + y * y > 4.0; }
