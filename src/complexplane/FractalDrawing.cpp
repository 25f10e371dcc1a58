// The fractal constructions and the drawing of fractal curves.
#include "complexplane/FractalDrawing.h"

#include <algorithm>
#include <cmath>

#include "complexplane/FractalCurves.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "math/AnalyticContinuation.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

// The points of a curve that exist: a count cut to the array.
std::int32_t CurvePoints(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, MaxFractalCurveRes); }

// The parameter is 64 bits wide so that a length worked out in 64 bits reaches this test uncut; a
// product that wrapped to a small number would pass it wrongly.
bool FitsIntoACurve(std::int64_t n) { return n >= 1 && n <= MaxFractalCurveRes; }

complex ViewCentre() { return complex{XCenter, YCenter}; }

// Pauses of the constructions, in multiples of the drawing delay; Delete and
// Escape end them.
void PauseDrawingDelays(double times) {
  // A negative delay counts as none, since converting a negative double to an unsigned integer is
  // undefined. With a delay of 1000 and times 0.25 the pause is 250 microseconds.
  const double us = std::max(0, DrawingMicrosecondDelay) * times;
  MicroPause(static_cast<std::uint64_t>(us));
}

// The graphics window as the current port; false when there is none.
bool OnScreen() {
  // More than a test: the window becomes the current port, so a caller that must keep its own port
  // saves XGPort before calling this.
  SetGWorldOnScreenWorld();
  return XGPort != nullptr;
}

// The size is cut to the 16-bit range before the cast, so a huge value does not wrap to a negative
// pen. XGPort is used unchecked: a port must have been set first.
void SetPen(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

// The polyline through map(z_i, i), i = 1 .. count, each segment in the
// rainbow colour of its end point; quarterTurn draws i times the mapped point.
template <typename Map>
void RainbowPolyline(const FractalCurve& curve, std::int32_t count, std::int16_t frequency, bool quarterTurn,
                     Map map) {
  if (count < 1) return;
  if (quarterTurn)
    MoveTo_iComplexNumber(map(curve[1], 1));
  else
    MoveToComplexNumber(map(curve[1], 1));
  // The first point has no colour of its own, because colours belong to segments. LocalColor gets
  // TResolution, not count, as the length over which the colour cycles are spread.
  for (std::int32_t i = 2; i <= count; ++i) {
    XGPort->XSetForeColor(LocalColor(TResolution, i, frequency));
    if (quarterTurn)
      LineTo_iComplexNumber(map(curve[i], i));
    else
      LineToComplexNumber(map(curve[i], i));
  }
}

// The rainbow polylines drawn in the window: clear when asked, freeze, draw,
// then keep the picture in the update buffer (and flush when asked).
template <typename Map>
void RainbowCurveInWindow(FractalCurvePtr curve, std::int16_t frequency, bool newScreen, bool quarterTurn,
                          bool flush, Map map) {
  if (curve == nullptr || !OnScreen()) return;
  // The space bar freezes the picture before it is cleared: a freeze (or
  // any other reading of the input) between the clear and the curve would
  // leave a blank pane, also while a drag's quick drawing is shown.
  IfSpaceBarIsPressedThenFreezeAction();
  if (newScreen) ClearGraphicsScreen();
  RainbowPolyline(*curve, CurvePoints(TResolution), frequency, quarterTurn, map);
  CopyScreenToUpdateBits();
  if (flush) FlushGraphicsWindowBuffer();
}

// A dot of the current pen at p, in the rainbow colour of point i on a black
// background, unless p lies so far from the centre that its pixel would
// leave the 16-bit range.
void RainbowDot(complex p, std::int32_t TRes, std::int32_t i, std::int16_t frequency) {
  const double limit = 32000.0 / Graphic_Scale;
  if (std::abs(p.Re) >= limit || std::abs(p.Im) >= limit) return;
  MoveToComplexNumber(p);
  if (TheBackground == BlackBackground) XGPort->XSetForeColor(LocalColor(TRes, i, frequency));
  // A line back to the point just moved to leaves one mark of the pen's size. On other backgrounds
  // than black it takes the foreground colour the caller set.
  LineToComplexNumber(p);
}

// ---------------------------------------------------------------- Koch family

bool Drawing012() { return Choose012 == 0 || Choose012 == 2; }

// What every refinement of the snowflake and the square fill does after its
// points are made: a short pause in animations; when the generation is shown,
// the pane cleared, the curve (and the snowflake's mirror image) drawn and a
// pause of `pauses` drawing delays.
void ShowKochGeneration(FractalCurvePtr curve, FractalCurvePtr mirror, std::int16_t frequency, double pauses) {
  if (AnimationInProgress) PauseDrawingDelays(0.25);
  if (!Drawing012()) return;
  // Cleared once here, so both curves below are drawn without a new screen; clearing for the
  // second would wipe out the first.
  if (OnScreen()) ClearGraphicsScreen();
  if (!AnimationInProgress) PrintSpeedUpMessage();
  DrawFractalCurveForBackground(curve, frequency, false);
  if (mirror != nullptr) DrawFractalCurveForBackground(mirror, frequency, false);
  if (!AnimationInProgress) PauseDrawingDelays(pauses);
}

// The generator's picture: the curve on a cleared window, the speed-up
// message and a pause of two drawing delays.
void ShowGenerator(FractalCurvePtr curve) {
  DrawFractalCurve(curve, true);
  FlushGraphicsWindowBuffer();
  PrintSpeedUpMessage();
  PauseDrawingDelays(2);
}

// A fractal without memory: the window as it is (cleared for a new picture)
// becomes the picture that exposes restore, then the user is told.
bool FractalCurvesCreated(bool created) {
  if (created) return true;
  if (OnScreen()) CopyScreenToUpdateBits();
  TellUser(Str255(kFractalMemoryMessage));
  return false;
}

// The snowflake turned by 180 degrees about (0.288675, 0), the midpoint of
// its right-hand side: the copy the Escher version draws beside it.
complex TurnedAboutTheRightSide(complex z) { return complex{0.57735027 - z.Re, -z.Im}; }

// Resets the curve to a closed triangle of side 1 centred at the origin. Three edges need four
// points, the first repeated as the last. The corners run clockwise, so the left side of each
// edge, where KochifySnowflakeCurve raises its tips for CH = 1, is the outside.
bool InitializeSnowflake() {
  if (!FractalCurvesCreated(CreateSnowflake())) return false;
  TResolution = 4;
  FractalCurve& s = *Snowflake;
  s[1] = complex{-0.57735, 0};
  s[2] = complex{0.288675, 0.5};
  s[3] = complex{0.288675, -0.5};
  s[4] = complex{-0.57735, 0};
  // The turned copy starts as the generator's: a drawing of the Escher
  // version stopped before its first refinement draws this triangle beside
  // the snowflake, not what the work array held from an earlier drawing (or
  // never held), which no file could give back.
  FractalCurve& turned = *KochifiedSnowflake;
  for (std::int32_t j = 1; j <= TResolution; ++j) turned[j] = TurnedAboutTheRightSide(s[j]);
  return true;
}

// A starting polygon of the square fill. Only the first Count entries of Points are meaningful,
// and they are copied to the curve's indices 1 to Count.
struct SquareFillGenerator {
  std::int32_t Count;
  complex Points[8];
};

// Neighbouring even and odd CH share a polygon up to 7 and differ only in how
// HilbertifySquareFillCurve joins the copies. Any other CH gets kOther. Each polygon runs from
// (-1, -1) to (1, -1), which the refinement relies on to make its four copies meet.
const SquareFillGenerator& SquareFillGeneratorOf(std::int16_t CH) {
  static const SquareFillGenerator k01{6, {{-1, -1}, {-0.5, -0.5}, {-0.5, 0.25}, {0.5, 0.25}, {0.5, -0.5}, {1, -1}}};
  // The repeated middle point counts as a point: the length is 4, and the first refinement for CH
  // = 2 makes 1 + 3 * 2 + 3 = 10 points.
  static const SquareFillGenerator k23{4, {{-1, -1}, {0, -0.75}, {0, -0.75}, {1, -1}}};
  static const SquareFillGenerator k45{
      6, {{-1, -1}, {-0.9375, -0.875}, {-0.875, -0.9375}, {0.875, -0.9375}, {0.9375, -0.875}, {1, -1}}};
  static const SquareFillGenerator k67{8,
                                       {{-1, -1},
                                        {-1, -0.875},
                                        {-0.875, -0.875},
                                        {-0.875, -1},
                                        {0.875, -1},
                                        {0.875, -0.875},
                                        {1, -0.875},
                                        {1, -1}}};
  static const SquareFillGenerator kOther{6, {{-1, -1}, {-0.5, -0.5}, {0.75, 0.25}, {0.5, 0}, {0, -0.875}, {1, -1}}};
  switch (CH) {
    case 0:
    case 1: return k01;
    case 2:
    case 3: return k23;
    case 4:
    case 5: return k45;
    case 6:
    case 7: return k67;
    default: return kOther;
  }
}

}  // namespace

// Gives the length the generator will set as TResolution, without allocating or changing anything.
std::int32_t SquareFillGeneratorLength(std::int16_t CH) { return SquareFillGeneratorOf(CH).Count; }

// The number of points after one refinement, or 0 when the old or the new length does not fit the
// array. Every edge becomes 4 or 3 edges and one end point is added: T = 4 gives 4 * 3 + 1 = 13
// for CH = 1 and 3 * 3 + 1 = 10 otherwise.
std::int32_t KochifiedLength(std::int32_t T, std::int16_t CH) {
  const std::int64_t made = std::int64_t{CH == 1 ? 4 : 3} * (T - 1) + 1;
  return FitsIntoACurve(T) && FitsIntoACurve(made) ? static_cast<std::int32_t>(made) : 0;
}

// Counts what the loops of HilbertifySquareFillCurve write: the first point, three copies of T - s
// points and a last copy of T - s + 1. For T = 6 an even CH (s = 2) gives 1 + 12 + 5 = 18 and an
// odd one (s = 1) gives 1 + 15 + 6 = 22. The two must be changed together; 0 means it does not
// fit.
std::int32_t HilbertifiedLength(std::int32_t T, std::int16_t CH) {
  const std::int32_t s = 2 - (CH % 2);
  const std::int64_t made = 1 + 3 * std::max<std::int64_t>(0, T - s) + std::max<std::int64_t>(0, T - s + 1);
  return FitsIntoACurve(T) && FitsIntoACurve(made) ? static_cast<std::int32_t>(made) : 0;
}

// The refinement builds the fine polygon of 6T - 5 points first.
std::int32_t SierpinskiIteratedLength(std::int32_t T) {
  // The limit is tested on the fine polygon, the larger of the two, though the curve's length is
  // returned. T = 4 makes 19 fine points and a curve of 10.
  return FitsIntoACurve(T) && FitsIntoACurve(6 * std::int64_t{T} - 5) ? 3 * T - 2 : 0;
}

namespace {

bool InitializeSquareFill(std::int16_t CH) {
  if (!FractalCurvesCreated(CreateSquareFill())) return false;
  const SquareFillGenerator& g = SquareFillGeneratorOf(CH);
  for (std::int32_t i = 1; i <= g.Count; ++i) (*SquareFill)[i] = g.Points[i - 1];
  TResolution = g.Count;
  return true;
}

// Puts the parameters into range in the globals themselves, then fills both arrays. The fine
// polygon must be set here too, because the first call of SierpinskiIterateCurve reads it as its
// input.
bool InitializeSierpinski() {
  if (!FractalCurvesCreated(CreateSierpinski())) return false;
  // Below 1/3 the square root in SierpinskiIterateCurve would have a negative argument. The clamp
  // yields exactly 1.0 / 3.0, the value that routine compares with for its straight case.
  BB = std::min(std::max(BB, 1.0 / 3.0), 0.5);
  AA = std::min(std::max(AA, 0.05), 0.95);
  const complex V1{-1, -0.57735027 - 0.25}, V2{1, -0.57735027 - 0.25}, V3{0, 1.15470054 - 0.25};
  const complex M1 = RealLinearCombination(1 - AA, AA, V1, V2);
  const complex M2 = RealLinearCombination(1 - AA, AA, V2, V3);
  const complex M3 = RealLinearCombination(1 - AA, AA, V3, V1);
  FractalCurve& fine = *NextGenerationSierpinski;
  // The triangle's corners sit at the even indices and the points dividing its sides at the odd
  // ones. The curve takes indices 1, 3, 5 and 7, so it is the closed triangle M1, M2, M3, M1.
  const complex finePolygon[7] = {M1, V2, M2, V3, M3, V1, M1};
  for (std::int32_t i = 1; i <= 7; ++i) fine[i] = finePolygon[i - 1];
  TResolution = 4;
  FractalCurve& curve = *SierpinskiCurve;
  for (std::int32_t i = 1; i <= 4; ++i) curve[i] = fine[2 * i - 1];
  return true;
}

}  // namespace

// Only exactly 1.0 gives the centred origin; any other variant gets a third of the width, which
// leaves room on the right for the turned copy.
std::int16_t SnowflakeOriginH(double variant) {
  return static_cast<std::int16_t>(variant == 1.0 ? MyRound(ScreenWidth * 0.5) : MyRound(ScreenWidth / 3.0));
}

// The origin moves only when it stands exactly at the other variant's default, so an origin put
// elsewhere is kept. With a width of 900 and CC = 1, an OX of 300 becomes 450, while 320 stays.
void PlaceSnowflakeOrigin() {
  const std::int16_t here = SnowflakeOriginH(CC), there = SnowflakeOriginH(CC == 1.0 ? 2.0 : 1.0);
  if (OX == there) OX = here;
}

// The curve is reset to the triangle for every Choose012, so the refinements can follow; only the
// value 0 also shows it.
void DrawSnowflakeGenerator() {
  if (!InitializeSnowflake()) return;
  PlaceSnowflakeOrigin();
  if (Choose012 == 0) ShowGenerator(Snowflake);
}

// Replaces each edge of the snowflake by four edges (CH = 1) or three (any other CH), building the
// result in the work array and copying it back. It does nothing, and leaves TResolution alone,
// when the generator has not run or the result would not fit.
void KochifySnowflakeCurve(std::int16_t CH) {
  if (Snowflake == nullptr || KochifiedSnowflake == nullptr) return;
  const std::int32_t T = TResolution;
  const std::int32_t N = (CH == 1) ? 4 : 3;
  if (KochifiedLength(T, CH) == 0) return;

  // Below 0.25 the root for h would be of a negative number. At 0.25 the edge stays straight; at
  // 0.5 the two inner points meet at its middle and the tip becomes a spike.
  AA = std::min(std::max(AA, 0.25), 0.5);
  const complex r = Exponential(complex{0, BB});
  const double h = std::sqrt(AA - 0.25) / AA;
  FractalCurve& snow = *Snowflake;
  FractalCurve& koch = *KochifiedSnowflake;
  koch[1] = snow[1];
  for (std::int32_t j = 1; j <= T - 1; ++j) {
    const complex P1 = snow[j], P2 = snow[j + 1];
    const complex D = P2 - P1, M = 0.5 * (P1 + P2);
    // Each edge writes its end at base + N, which is the next edge's base, so neighbours share
    // that point. For T = 4 and N = 4 the bases are 1, 5 and 9, and the last point written is 13.
    const std::int32_t base = N * (j - 1) + 1;
    if (CH == 1) {
      const complex d = AA * D;
      koch[base] = P1;
      koch[base + 1] = P1 + d;
      // The tip stands sqrt(AA - 0.25) edge lengths off the middle, which makes all four new edges
      // AA times as long as the old one: (0.5 - AA)^2 + (AA - 0.25) = AA^2. AA = 1/3 gives the
      // equilateral Koch bump.
      koch[base + 2] = M + I_Times(h * d);
      koch[base + 3] = P2 - d;
      koch[base + 4] = P2;
    } else {
      // The two inner points lie symmetrically about the middle M. For BB = 0 the factor is -0.5,
      // so d = -D / 6 and the points cut the edge into equal thirds; other angles swing them off
      // the edge to opposite sides.
      const complex d = (1.0 / 3.0) * (D * complex{0.5 - r.Re, r.Im});
      koch[base] = P1;
      koch[base + 1] = M + d;
      koch[base + 2] = M - d;
      koch[base + 3] = P2;
    }
  }
  TResolution = N * (T - 1) + 1;
  for (std::int32_t j = 1; j <= TResolution; ++j) {
    // The curve takes the new point before the work array is overwritten with its turned copy. The
    // work array may be reused this way because the next refinement rebuilds it from the curve.
    snow[j] = koch[j];
    if (CH == 2) koch[j] = TurnedAboutTheRightSide(snow[j]);
  }
  ShowKochGeneration(Snowflake, CH == 2 ? KochifiedSnowflake : nullptr, 3, 3);
}

void DrawSquareFillGenerator(std::int16_t CH) {
  if (!InitializeSquareFill(CH)) return;
  if (Choose012 == 0) ShowGenerator(SquareFill);
}

// Joins four copies of the curve, each scaled by AA, into the next generation. The copies are all
// read from the old curve, so the result is collected in the work array and copied back only at
// the end.
void HilbertifySquareFillCurve(std::int16_t CH) {
  if (SquareFill == nullptr || HilbertifiedSquareFill == nullptr) return;
  const std::int32_t T = TResolution;
  // For odd CH (s = 1) each copy keeps its starting point, so a joint appears once. For even CH (s
  // = 2) the starts are left out as well, and the curve passes straight from the last inner point
  // of one copy to the first of the next, cutting the joint off.
  const std::int32_t s = 2 - (CH % 2);
  if (HilbertifiedLength(T, CH) == 0) return;

  FractalCurve& curve = *SquareFill;
  FractalCurve& work = *HilbertifiedSquareFill;
  work[1] = curve[1];
  std::int32_t k = 1;
  // The range keeps the argument of the root for w from being negative. AA is changed in the
  // global, not in a copy.
  AA = std::max(std::min(AA, 0.5), 0.25);
  const double u = 0.5 - AA, w = std::sqrt(AA - 0.25);
  const complex S{1, 1};
  // A turns and scales each copy and B is where it starts; u * u + w * w = AA * AA, so all four
  // have the same size. Shifted by S, the old curve runs from 0 to 2, so each copy ends at B + 2A,
  // the next copy's B, and the last ends at (1, -1). Changing one entry alone breaks the chain.
  const complex A[4] = {{u, w}, {AA, 0}, {AA, 0}, {u, -w}};
  const complex B[4] = {{-1, -1}, {2 * u - 1, 2 * w - 1}, {0, 2 * w - 1}, {2 * u - 1 + 4 * AA, 2 * w - 1}};
  for (int q = 0; q <= 3; ++q) {
    // The first three copies leave out their last point, which the next copy's start stands for;
    // the fourth has no successor and keeps it.
    const std::int32_t last = (q == 3) ? T : T - 1;
    for (std::int32_t i = s; i <= last; ++i) {
      // The outer copies are mirrored by conjugation before they are turned, the inner two are
      // not. The end points 0 and 2 are real, so the mirroring does not disturb the joints.
      const complex z = (q == 1 || q == 2) ? curve[i] + S : Conjugate(curve[i] + S);
      work[k + 1] = B[q] + A[q] * z;
      ++k;
    }
  }
  TResolution = k;
  for (std::int32_t i = s; i <= TResolution; ++i) curve[i] = work[i];
  ShowKochGeneration(SquareFill, nullptr, 4, 2);
}

// Shows the triangle in grey with the inner curve over it. During animations, and when Choose012
// is not 0, only the arrays are prepared.
void DrawSierpinskiGenerator() {
  if (!InitializeSierpinski()) return;
  if (Choose012 != 0 || AnimationInProgress) return;
  // The drawing routines take their point count from TResolution, so it is 7 just for the triangle
  // and must return to 4, the curve's length, before the curve is drawn and before any refinement.
  TResolution = 7;
  if (OnScreen()) XGPort->XSetForeColor(GrayColors[8]);
  DrawFractalCurve(NextGenerationSierpinski, true);
  TResolution = 4;
  SetAppropriateForeAndBackColors(XGPort);
  DrawFractalCurve(SierpinskiCurve, false);
  PrintSpeedUpMessage();
  PauseDrawingDelays(2);
}

// The sign of the cross product of V - U and W - V. For 0, 1, 1 + i it is 1, a left turn; three
// points on one line give 0 and count as not left.
bool TurnsLeft(complex U, complex V, complex W) {
  return (V.Re - U.Re) * (W.Im - V.Im) - (V.Im - U.Im) * (W.Re - V.Re) > 0;
}

// Cuts every corner of the fine polygon the last step left, and takes the new curve from the odd
// points of the result. It therefore needs both arrays and TResolution as the generator or its own
// previous call left them.
void SierpinskiIterateCurve() {
  if (SierpinskiCurve == nullptr || NextGenerationSierpinski == nullptr) return;
  const std::int32_t T = TResolution;
  if (SierpinskiIteratedLength(T) == 0) return;

  const bool thirds = (BB == 1.0 / 3.0);
  // With this root c2 has length BB, and c1 + c2 = 1, so the first new point lies BB side lengths
  // from A. The three new edges from A to B are then equally long. At BB = 1/3 the root's argument
  // is 0 and the points are in line; at BB = 0.5 the root is about 0.433.
  const double sq = std::sqrt((1.5 * BB + 1) * (0.5 * BB) - 0.25);
  const complex c1{(1 + BB) / 2, -sq}, c2{(1 - BB) / 2, sq};
  FractalCurve& curve = *SierpinskiCurve;
  FractalCurve& fine = *NextGenerationSierpinski;
  // For a curve of T points the old fine polygon has 2T - 1. It is copied into the curve array,
  // which serves as input while the fine array is overwritten.
  TResolution = 2 * T - 1;
  for (std::int32_t i = 1; i <= TResolution; ++i) curve[i] = fine[i];
  fine[1] = curve[1];
  std::int32_t k = 1;
  // Each step takes two edges, A to B and B to C, and adds six points, so C is the next step's A.
  // From 7 points, i = 1, 3 and 5 bring k to 19.
  for (std::int32_t i = 1; i <= TResolution - 2; i += 2) {
    const complex A = curve[i], B = curve[i + 1], C = curve[i + 2];
    // The direction of the turn at B picks the factors or their conjugates, so that the new points
    // of both edges lie on matching sides of the corner whichever way the polygon bends.
    const bool left = TurnsLeft(A, B, C);
    if (thirds)
      fine[k + 1] = RealLinearCombination(2.0 / 3.0, 1.0 / 3.0, A, B);
    else if (left)
      fine[k + 1] = c1 * A + c2 * B;
    else
      fine[k + 1] = Conjugate(c1) * A + Conjugate(c2) * B;
    fine[k + 2] = RealLinearCombination(BB, 1 - BB, A, B);
    fine[k + 3] = B;
    fine[k + 4] = RealLinearCombination(1 - BB, BB, B, C);
    if (thirds)
      fine[k + 5] = RealLinearCombination(1.0 / 3.0, 2.0 / 3.0, B, C);
    else if (left)
      fine[k + 5] = Conjugate(c2) * B + Conjugate(c1) * C;
    else
      fine[k + 5] = c2 * B + c1 * C;
    fine[k + 6] = C;
    k += 6;
  }
  TResolution = k;
  if (Drawing012()) {
    if (AnimationInProgress) {
      PauseDrawingDelays(0.25);
    } else {
      if (OnScreen()) XGPort->XSetForeColor(GrayColors[TheBackground == WhiteBackground ? 5 : 11]);
      DrawFractalCurve(NextGenerationSierpinski, true);
      if (!DeleteIsPressed()) {
        PrintSpeedUpMessage();
        PauseDrawingDelays(1);
      }
      IfSpaceBarIsPressedThenFreezeAction();
    }
  }
  // TResolution was k for drawing the fine polygon; now it becomes the curve's length. k is odd,
  // so 19 / 2 + 1 = 10 points, taken from fine indices 1 to 19. Leaving it at k would make the
  // next call treat the curve as longer than it is.
  TResolution = k / 2 + 1;
  for (std::int32_t j = 1; j <= TResolution; ++j) curve[j] = fine[2 * j - 1];
  if (Drawing012() && !AnimationInProgress) {
    PrintSpeedUpMessage();
    // The curve in the background's own colours over the grey fine polygon,
    // also when a pending Delete kept the speed-up message from setting them.
    if (OnScreen()) SetAppropriateForeAndBackColors(XGPort);
    DrawFractalCurveForBackground(SierpinskiCurve, 3, false);
    PauseDrawingDelays(3);
  }
}

// ---------------------------------------------------------------- drawing

RGBColor LocalColor(std::int32_t TRes, std::int32_t I, std::int16_t Frequency) {
  // No cycles asked for means that the port's present foreground colour is kept; without a port
  // the result is a default RGBColor.
  if (Frequency <= 0) {
    RGBColor fore;
    if (XGPort != nullptr) XGPort->XGetForeColor(fore);
    return fore;
  }
  std::int32_t P = TRes / Frequency;
  if (P == 0) P = 1;  // more cycles than points: every point starts one
  HSLColor hsl;
  // The hue runs once round in P points. With TRes = 13 and Frequency = 3, P is 4 and point 5 has
  // hue 1 / 4.
  hsl.Hue = Intensity2SmallFract(static_cast<double>(I % P) / P);
  hsl.Saturation = Intensity2SmallFract(1.0);
  hsl.Lightness = Intensity2SmallFract(0.5);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

void DrawFractalCurveForBackground(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  if (TheBackground == WhiteBackground)
    DrawFractalCurve(curve, newScreen);
  else
    DrawRainbowFractalCurve(curve, frequency, newScreen);
}

void DrawFractalCurve(FractalCurvePtr curve, bool newScreen) {
  if (curve == nullptr) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  if (!OnScreen()) return;
  if (newScreen) ClearGraphicsScreen();
  SetPen(DotSize);
  const std::int32_t n = CurvePoints(TResolution);
  // An empty curve has no first point to move to, but the window, cleared or not, is still copied
  // to the update buffer below.
  if (n >= 1) {
    MoveToComplexNumber((*curve)[1]);
    for (std::int32_t i = 2; i <= n; ++i) LineToComplexNumber((*curve)[i]);
  }
  CopyScreenToUpdateBits();
}

void DrawRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  const complex c = ViewCentre();
  RainbowCurveInWindow(curve, frequency, newScreen, false, false, [c](complex z, std::int32_t) { return z - c; });
}

void DrawRainbowFractalCurve_1(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  // 2c - z is z turned by 180 degrees about the view's centre c: with c = 1, z = 3 goes to -1.
  const complex c2 = 2.0 * ViewCentre();
  RainbowCurveInWindow(curve, frequency, newScreen, false, true, [c2](complex z, std::int32_t) { return c2 - z; });
}

void DrawRainbowFractalCurve_I(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  // After the quarter turn the point is i(z - (1 + i)c) = c + i(z - c), a turn by 90 degrees about
  // the view's centre c. Subtracting c alone would turn it about the wrong point.
  const complex shift = complex{1, 1} * ViewCentre();
  RainbowCurveInWindow(curve, frequency, newScreen, true, true,
                       [shift](complex z, std::int32_t) { return z - shift; });
}

void DrawRainbowFractalCurve_1_I(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  const complex shift = complex{1, -1} * ViewCentre();
  RainbowCurveInWindow(curve, frequency, newScreen, true, true,
                       [shift](complex z, std::int32_t) { return z - shift; });
}

void DrawRainbowFractalCurveToUpdateBits(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  if (curve == nullptr) return;
  // Saved before anything that can change the port, and put back at the end, so the caller goes on
  // drawing where it was.
  xGraphPort* entryPort = XGPort;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  // The window is cleared and copied to the buffer first, so both start from the same blank
  // picture before the curve goes into the buffer alone.
  if (newScreen && OnScreen()) {
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
  }
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  IfSpaceBarIsPressedThenFreezeAction();
  SetPen(DotSize);
  RainbowPolyline(*curve, CurvePoints(TResolution), frequency, false, [](complex z, std::int32_t) { return z; });
  XGPort->XSetPenSize(1, 1);
  FlushGraphicsWindowBuffer();
  XGPort = entryPort;
}

void DrawDottedFractalCurve(FractalCurvePtr curve, bool newScreen) {
  if (curve == nullptr) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  if (!OnScreen()) return;
  if (newScreen) ClearGraphicsScreen();
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) SetComplexPixel((*curve)[i]);
  FlushGraphicsWindowBuffer();
}

void DrawDottedRainbowFractalCurve(std::int32_t TRes, FractalCurvePtr curve, std::int16_t frequency,
                                   bool newScreen) {
  if (curve == nullptr || !OnScreen()) return;
  // Frozen before the clear, as the rainbow curves are.
  IfSpaceBarIsPressedThenFreezeAction();
  SetAppropriateForeAndBackColors(XGPort);
  if (newScreen) ClearGraphicsScreen();
  // The Julia set's many dots are drawn smaller.
  const auto slowThick = [](std::int32_t J) { return std::max<std::int32_t>(1, MyRound(J / 1.6)); };
  // For the Julia set a DotSize of 3 gives 1.875, rounded to 2; the lower limit of 1 keeps the
  // smallest dots visible.
  SetPen(TheFractal == kCmdFractalsJuliaSetOfZ2_C ? slowThick(DotSize) : DotSize);
  const complex c = ViewCentre();
  const std::int32_t n = CurvePoints(TRes);
  for (std::int32_t i = 1; i <= n; ++i) RainbowDot((*curve)[i] - c, TRes, i, frequency);
  XGPort->XSetPenSize(1, 1);
  CopyScreenToUpdateBits();
}

void DrawTheDottedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen,
                                      std::int32_t J) {
  if (curve == nullptr) return;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (newScreen) ClearGraphicsScreen();
  IfSpaceBarIsPressedThenFreezeAction();
  const complex c = ViewCentre();
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) RainbowDot((*curve)[i] - c, TResolution, i, frequency);
  // The window shows the buffer every round(EE) calls (at least every call).
  const std::int32_t period = std::max<std::int32_t>(1, MyRound(EE));
  // The dots gather in the buffer between showings. With EE = 4 the window changes at J = 0, 4, 8;
  // a period of at least 1 also keeps the remainder from dividing by zero.
  if (J % period == 0) {
    CopyUpdateBitsToScreen();
    FlushGraphicsWindowBuffer();
  }
  SetGWorldOnScreenWorld();
}

void DrawMappedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen, complex ZP,
                                   std::int16_t Chc) {
  if (XGraphicsWindow != nullptr && curve != nullptr) XGraphicsWindow->Select();
  RainbowCurveInWindow(curve, frequency, newScreen, false, true,
                       [ZP, Chc](complex z, std::int32_t i) { return PresentMap(z - ZP, i, Chc) + ZP; });
}

void DrawMappedDottedRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen,
                                         complex ZP, std::int16_t Chc) {
  if (curve == nullptr) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  if (!OnScreen()) return;
  if (newScreen) ClearGraphicsScreen();
  IfSpaceBarIsPressedThenFreezeAction();
  // Map 1 sends ZP + w and ZP - w to the same point, so for a curve whose second half mirrors the
  // first through ZP, half the points give the whole image.
  const std::int32_t n = CurvePoints(Chc == 1 ? TResolution / 2 : TResolution);
  for (std::int32_t i = 1; i <= n; ++i) {
    XGPort->XSetForeColor(LocalColor(TResolution, i, frequency));
    SetComplexPixel(PresentMap((*curve)[i] - ZP, i, Chc) + ZP);
  }
  CopyScreenToUpdateBits();
  FlushGraphicsWindowBuffer();
}

void DrawDottedRainbowFractalCurveToUpdateBits(FractalCurvePtr curve, std::int16_t frequency, bool newScreen) {
  if (curve == nullptr) return;
  xGraphPort* entryPort = XGPort;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  if (!OnScreen()) return;
  RGBColor fore, back;
  // These are the window's colours, because OnScreen has just made it the current port. They are
  // read before the switch to the buffer and given back to the window, not to the buffer, at the
  // end.
  XGPort->XGetForeAndBackColor(fore, back);
  xGraphPort* window = XGPort;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (newScreen) ClearGraphicsScreen();
  IfSpaceBarIsPressedThenFreezeAction();
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (TheBackground == BlackBackground) XGPort->XSetForeColor(LocalColor(TResolution, i, frequency));
    SetComplexPixel((*curve)[i]);
  }
  FlushGraphicsWindowBuffer();
  window->XSetForeAndBackColor(fore, back);
  XGPort = entryPort;
}

// The maps applied to curves and to the polar grid. Nr matters only for case 2, where it gives the
// place along the curve; the others depend on Z alone.
complex PresentMap(complex Z, std::int32_t Nr, std::int16_t Chc) {
  const double x = Z.Re, y = Z.Im;
  const double t = static_cast<double>(Nr) / TResolution;
  switch (Chc) {
    // The square of Z minus the constant CC + i DD: Z = 1 + i with CC = 1 and DD = 0 gives -1 +
    // 2i.
    case 1: return complex{x * x - y * y - CC, 2 * x * y - DD};
    case 2:
      if (TheFractal == kCmdFractalsJuliaSetOfZ2_C) return complex{3.5 * t - 1.5, x / 1.4};
      if (TheFractal == kCmdFractalsDragonCurve) return complex{2 * t - 1.2, x + 0.4};
      // A graph of the real part against the point's number: t rises to 1 at the last point, so
      // the abscissa goes from about -1.1 to 0.7.
      return complex{1.8 * t - 1.1, x};
    case 3: return 0.75 * Exponential(Z) - 1.0;
    case 4: return 0.5 * ZSquare(Z);
    default: return Z;
  }
}

// Changes the stored points, not just the picture, so repeated calls add up. The same holds for
// the rotation and the scaling below, and all three touch only the first TResolution points.
void TranslateFractalCurve(complex TheTranslation, FractalCurvePtr curve) {
  if (curve == nullptr) return;
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) (*curve)[i] = (*curve)[i] + TheTranslation;
}

// The turn is about the origin, not the view's centre, and counterclockwise for positive angles:
// 90 degrees takes 1 to i.
void RotateFractalCurve(double AngleInDegrees, FractalCurvePtr curve) {
  if (curve == nullptr) return;
  const double t = AngleInDegrees * kPi / 180;
  const complex turn{std::cos(t), std::sin(t)};
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) (*curve)[i] = (*curve)[i] * turn;
}

void ScaleFractalCurve(double ScaleFactor, FractalCurvePtr curve) {
  if (curve == nullptr) return;
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n; ++i) (*curve)[i] = ScaleFactor * (*curve)[i];
}

// ---------------------------------------------------------------- polar grid

namespace {

// More than 61 nodes are never used in a direction. A resolution of 100 gives 61 nodes still
// spread over the full range, and a negative one gives none.
std::int32_t PolarNodes(std::int32_t resolution) { return std::clamp<std::int32_t>(resolution, 0, 61); }

// The n values from lo to hi (lo alone when n is 1).
double Node(double lo, double hi, std::int32_t i, std::int32_t n) {
  // A single node would divide by n - 1 = 0, hence the separate case. From 0.2 to 1.6 with 8 nodes
  // the step is 0.2, so node 2 is 0.4.
  return n > 1 ? lo + (i - 1) * (hi - lo) / (n - 1) : lo;
}

}  // namespace

// Fills the domain with half a ring around the origin and sets the U and V ranges in the globals
// to match. CreatePresentImage reads the grid, so it has to run after this.
void CreatePolarGrid() {
  if (DomainPolar == nullptr) return;
  const complex c{CC, DD};
  const complex r = TheSquareRootNearer(complex{1, 0}, 1.0 + 4.0 * c);
  // beta solves z^2 - c = z: for c = 2 the root is 3, beta is 2, and 2^2 - 2 = 2.
  const complex beta = 0.5 * (1.0 + r);  // the repelling fixed point of z^2 - c
  const double phi = std::atan(beta.Im / beta.Re);
  const std::int32_t nU = PolarNodes(UResolution), nV = PolarNodes(VResolution);
  UMin = 0.2;
  UMax = AbsComplex(beta);
  VMin = phi;
  // The angles start at beta's own and cover a little less than pi. As z and -z have the same
  // image under z^2 - c, a half turn is nearly enough for the whole image.
  VMax = phi + 3.1;
  for (std::int32_t i = 1; i <= nU; ++i) {
    const double radius = Node(UMin, UMax, i, nU);
    for (std::int32_t j = 1; j <= nV; ++j) {
      const double theta = Node(VMin, VMax, j, nV);
      (*DomainPolar)(i, j) = complex{radius * std::cos(theta), radius * std::sin(theta)};
    }
  }
}

// The two arguments are ignored; the constant comes from CC and DD through map 1. The point number
// 1 is a filler, since that map does not use it.
void CreatePresentImage(double, double) {
  if (DomainPolar == nullptr || ImagePolar == nullptr) return;
  const std::int32_t nU = PolarNodes(UResolution), nV = PolarNodes(VResolution);
  for (std::int32_t i = 1; i <= nU; ++i)
    for (std::int32_t j = 1; j <= nV; ++j) (*ImagePolar)(i, j) = PresentMap((*DomainPolar)(i, j), 1, 1);
}

void DrawGridDirect(PolarGridA AGridArray, bool newScreen) {
  if (AGridArray == nullptr) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  if (!OnScreen()) return;
  if (newScreen) ClearGraphicsScreen();
  XGPort->XSetForeColor(MyGray);
  const PolarGridArray& grid = *AGridArray;
  const std::int32_t nU = PolarNodes(UResolution), nV = PolarNodes(VResolution);
  for (std::int32_t i = 1; i <= nU; i += 4) {
    MoveToComplexNumber(grid(i, 1));
    for (std::int32_t j = 2; j <= nV; ++j) LineToComplexNumber(grid(i, j));
  }
  for (std::int32_t j = 1; j <= nV; j += 4) {
    MoveToComplexNumber(grid(1, j));
    for (std::int32_t i = 2; i <= nU; ++i) LineToComplexNumber(grid(i, j));
  }
  FlushGraphicsWindowBuffer();
  IfSpaceBarIsPressedThenFreezeAction();
}
