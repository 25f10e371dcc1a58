// The fractal constructions and iterations as the object dispatcher runs
// them: generators and one refinement step of each fractal curve, the drawing
// of a fractal curve plainly or in rainbow colours, and the Julia, Mandelbrot,
// Henon, Feigenbaum and user iterations.
//
// A plane fractal is a list of complex points, points 1 .. TResolution of a
// FractalCurve (DrawDottedRainbowFractalCurve takes its count as an
// argument); counts beyond the array's 65000 points are cut to it. The
// drawing routines neither allocate nor free curves and draw nothing for a
// nil curve. Their last Boolean, newScreen, clears the target first.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

// ---------------------------------------------------------------------------
// The Koch family: snowflake (4801), square-fill curve (4802) and Sierpinski
// curve (4803). Each generator makes its pair of arrays anew, sets the
// polygon it starts from and, when Choose012 = 0, draws it and pauses. Each
// refinement makes one generation; it draws it when Choose012 is 0 or 2. A
// refinement does nothing when its pair is not allocated, and refuses a
// generation that would not fit into 65000 points: the last complete
// generation and its TResolution stay.

// The triangle of side 1 about 0; OX half the pane width for CC = 1, a third
// of it otherwise (the mirrored copy of the zig-zag rule lies beside it).
void DrawSnowflakeGenerator();
// The origin's h where the snowflake of variant (CC) stands when chosen.
std::int16_t SnowflakeOriginH(double variant);
// The snowflake stands at the pane's middle, the variants with the mirrored
// curve at its first third: an origin at the other variant's place moves to
// this one's; an origin the user moved elsewhere stays.
void PlaceSnowflakeOrigin();
// CH = 1: every segment becomes four of ratio AA (clamped to 0.25 .. 0.5 and
// written back), the peak outside. Any other CH: the zig-zag rule of three
// segments with angle BB; CH = 2 keeps the snowflake turned by 180 degrees
// about (0.288675, 0) in KochifiedSnowflake.
void KochifySnowflakeCurve(std::int16_t CH);
// The generator of variant CH from (-1, -1) to (1, -1).
void DrawSquareFillGenerator(std::int16_t CH);
// Four copies scaled by AA (clamped to 0.25 .. 0.5, written back) in the four
// quadrants; an even CH leaves out the first point of every copy.
void HilbertifySquareFillCurve(std::int16_t CH);
// BB is clamped to 1/3 .. 0.5 and AA to 0.05 .. 0.95 (both written back); the
// curve is the triangle through the points that cut the triangle's sides in
// the ratio AA.
void DrawSierpinskiGenerator();
// Every corner of the curve is cut in the ratio BB; the curve grows from T to
// 3T - 2 points.
void SierpinskiIterateCurve();
// The path U -> V -> W turns left at V (false when the points are collinear).
bool TurnsLeft(complex U, complex V, complex W);
// The point counts of the generators and of a curve of T points after one
// refinement, as the routines above make them; a refinement refused (its
// curve would not fit) gives 0.
std::int32_t SquareFillGeneratorLength(std::int16_t CH);
std::int32_t KochifiedLength(std::int32_t T, std::int16_t CH);
std::int32_t HilbertifiedLength(std::int32_t T, std::int16_t CH);
std::int32_t SierpinskiIteratedLength(std::int32_t T);

// ---------------------------------------------------------------------------
// The constructions of the other fractals, drawn by their own units.
// The Hilbert cube fill refined `level` times and drawn in the 3-D view
// (CubeFill.cpp).
void DrawCubeFillGenerator(std::int16_t level);
// The dragon curve's starting segment of n points, drawn when the rotation
// construction is chosen; one more generation of the curve; the curve moved
// so that its middle point lies at -0.3i (DragonCurve.cpp).
void DrawDragonCurveGenerator(std::int16_t n);
void DragonifyDragonCurve();
void CenterDragonCurve();
// The dragon curve's count after one generation of either construction: 2n - 1
// points; 0 when they would not fit.
std::int32_t DragonifiedLength(std::int32_t n);
// The rainbow's cycles along the dragon curve: min(64, round(TResolution / 8 + 1)).
std::int16_t DragonFrequency();
// The Julia set of z^2 - c built by backward iteration, every generation
// drawn (flag) or every fourth (JuliaSets.cpp).
void ShowJuliaSetConstruction(bool flag);
// The construction's curve, generation by generation to where the
// construction ends, without drawing: the Julia set chosen, or its
// parameters confirmed, with Option held holds what its drawing takes.
void BuildJuliaSetUndrawn();
// The Mandelbrot set of z^2 - c, pixel by pixel, or its cached picture
// (Mandelbrot.cpp).
void DrawMandelbrot(bool colorize);
// The Henon, user and Welling x-y curves iterated and drawn, the curves freed
// (HenonMap.cpp); the moving Feigenbaum tree and its density (FeigenbaumTree.cpp).
void DestroyHenonCurve();
void ShowHenonIntervalOrbit(std::int16_t n, bool a, bool b, bool c, std::int32_t delay);
// The Henon orbit as it stands, dotted over a cleared pane with its fixed
// points, as the orbit's display draws it after its iterations.
void ShowHenonOrbitAsItStands();
void ShowMovingFeigenbaum(double b, double c, bool flag, std::int32_t delay);
// Frame of the Feigenbaum density at parameter aa (choice: what is shown).
void ShowDensityAtAA(double aa, std::int16_t choice);
void ShowUserXYCurveIteration(std::int16_t n, bool a, bool b, std::int32_t delay);
void ShowWellingXYCurveIteration(std::int32_t n, bool a, bool b, std::int32_t delay);

// ---------------------------------------------------------------------------
// Drawing a fractal curve. The view centre c is (XCenter, YCenter); a
// complex number is drawn at (Re, Im) scaled by Graphic_Scale about (OX, OY).

// The rainbow colour of point I of a curve of TRes points: with the period
// P = TRes div Frequency (1 when that is 0), hue (I mod P) / P at full
// saturation and half lightness, so the hue runs Frequency times round the
// colour circle along the curve. Frequency 0 (or less) gives the current
// port's fore colour.
RGBColor LocalColor(std::int32_t TRes, std::int32_t I, std::int16_t Frequency);

// The plain drawing on a white background, the rainbow drawing with that
// frequency on black or custom backgrounds.
void DrawFractalCurveForBackground(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// The polyline through the points, in the graphics window, with the pen
// colour and a DotSize pen (left so); then the window to the update buffer.
void DrawFractalCurve(FractalCurvePtr curve, bool newScreen);
// The polyline through z - c in the window, each segment in the rainbow
// colour of its end point (frequency cycles); the pen is not changed; then
// the window to the update buffer. Space freezes before the points are drawn.
void DrawRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// The same through 2c - z (turned by 180 degrees about c), then a flush.
void DrawRainbowFractalCurve_1(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// The same through i (z - (1 + i) c), then a flush.
void DrawRainbowFractalCurve_I(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// The same through i (z - (1 - i) c), then a flush.
void DrawRainbowFractalCurve_1_I(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// The rainbow polyline through z (not centred) into the update buffer, with a
// DotSize pen that is set back to 1 x 1; newScreen clears the window and
// copies it to the update buffer first. The current port is restored.
void DrawRainbowFractalCurveToUpdateBits(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
// One pixel per point, in the window's fore colour.
void DrawDottedFractalCurve(FractalCurvePtr curve, bool newScreen);
// Points 1 .. TRes as dots of the DotSize pen (for the Julia set a pen of
// DotSize / 1.6) at z - c, in rainbow colours on black and in the port's
// colour on other backgrounds; a point 32000 / Graphic_Scale or farther from
// c in either coordinate is left out. The pen is 1 x 1 afterwards.
void DrawDottedRainbowFractalCurve(std::int32_t TRes, FractalCurvePtr curve, std::int16_t frequency,
                                   bool newScreen);
// The same dots into the update buffer with the pen as it is; every
// round(EE)-th call (J a multiple of it) shows the update buffer in the
// window. The window is the current port afterwards.
void DrawTheDottedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen,
                                      std::int32_t J);
// The rainbow polyline through PresentMap(z - ZP, i, Chc) + ZP in the window.
void DrawMappedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen, complex ZP,
                                   std::int16_t Chc);
// The same points as rainbow pixels; for Chc = 1 only the first half of the
// curve.
void DrawMappedDottedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen,
                                         complex ZP, std::int16_t Chc);
// One pixel per point (not centred) into the update buffer, in rainbow
// colours on black; the window's colours and the current port are restored.
void DrawDottedRainbowFractalCurveToUpdateBits(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);

// The fixed maps a curve can be shown under, by Chc: 1 Z^2 - (CC + i DD);
// 2 the graph of Re Z against the point number Nr; 3 0.75 e^Z - 1; 4 0.5 Z^2;
// any other Chc leaves Z as it is.
complex PresentMap(complex Z, std::int32_t Nr, std::int16_t Chc);

// Rigid motions of points 1 .. TResolution, in place.
void TranslateFractalCurve(complex TheTranslation, FractalCurvePtr curve);
void RotateFractalCurve(double AngleInDegrees, FractalCurvePtr curve);
void ScaleFractalCurve(double ScaleFactor, FractalCurvePtr curve);

// ---------------------------------------------------------------------------
// The polar grid that shows z -> z^2 - c near the Julia set: first index the
// radius, second the angle. Whoever shows it allocates DomainPolar and
// ImagePolar and frees them afterwards; the routines below do nothing for a
// nil grid. At most 61 x 61 nodes are used (UResolution x VResolution).
using PolarGridArray = Array2<complex, 1, 61, 1, 61>;
using PolarGridA = PolarGridArray*;
inline PolarGridA DomainPolar = nullptr;
inline PolarGridA ImagePolar = nullptr;

// The half-disc sector from radius 0.2 out to the repelling fixed point beta
// of z^2 - c (c = CC + i DD), its angles from arg beta over 3.1 radians; sets
// UMin, UMax, VMin, VMax to those bounds.
void CreatePolarGrid();
// ImagePolar := the domain grid under z^2 - c; C and D are CC and DD.
void CreatePresentImage(double C, double D);
// Every fourth radius and every fourth angle line of the grid, in MyGray, in
// the window.
void DrawGridDirect(PolarGridA AGridArray, bool newScreen);
