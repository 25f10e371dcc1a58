// The Julia set of z^2 - c: the starting curve, the backward steps with their
// thinning, the stop test, the fixed points and cycles, and the markers.
#include "complexplane/JuliaSets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/ComplexPlaneMenus.h"
#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr double kPi = 3.14159265358979;

// A text shown with TellUser.
Str255 Text(const std::string& s) {
  OSErr err = 0;
  return MakeStr255(s, err);
}

// ---------------------------------------------------------------- helpers

complex Cee() { return CCC; }

// The three arrays are allocated together in InitializeJuliaSet, which gives them up again if one
// is null, so the steps test them together before using Curve() or Next().
bool HaveArrays() { return JuliaSet != nullptr && NextIterationOfJuliaSet != nullptr && IsClose != nullptr; }

// Dereferences without a test: a caller first checks HaveArrays() or that JuliaSet is not null.
FractalCurve& Curve() { return *JuliaSet; }
FractalCurve& Next() { return *NextIterationOfJuliaSet; }

// Numbered access to the points of an array without the index checks of the
// array type: the steps keep their indices within 1 .. 65000 themselves, and
// they touch every point many times per generation.
template <typename T>
struct Points {
  // Address of point 1. Indexing subtracts one, so k = 1 reads first[0] and k = 0 would read
  // before the array.
  T* first;
  T& operator[](std::int32_t k) const { return first[k - 1]; }
};
// These views hold raw addresses into the current arrays. They are taken afresh inside each step,
// because DestroyJuliaSet and a new set-up replace the arrays.
Points<complex> CurvePoints() { return {JuliaSet->begin()}; }
Points<complex> NextPoints() { return {NextIterationOfJuliaSet->begin()}; }
Points<bool> ClosePoints() { return {IsClose->begin()}; }

// The pen follows the first half of a new curve when JoinLineFlag is set.
void JoinMoveTo(bool flag, complex z) {
  if (flag && XGPort != nullptr) MoveToComplexNumber(z);
}
void JoinLineTo(bool flag, complex z) {
  if (flag && XGPort != nullptr) LineToComplexNumber(z);
}

// ---------------------------------------------------------------- special parameters

struct SpecialParameter {
  // The number that Dendrite takes for a parameter near c0; JoinByCircle and the fast step branch
  // on some of these numbers.
  std::int16_t dendrite;
  complex c0;
  // Compared with AbsSquare, so it is the square of the radius around c0: 0.005 reaches about
  // 0.071, 0.05 about 0.224.
  double squaredDistance;
  // The bulge of the joining arc for the slow and the fast step. Zero gives a plain half circle, a
  // negative value an arc drawn in towards the midpoint.
  double slowAmp, fastAmp;
};

constexpr SpecialParameter kSpecialParameters[] = {
    {1, {0.2282, 1.1151}, 0.05, 2.0, 3.0},   {2, {0.0172, 1.0377}, 0.005, 1.0, 6.0},
    {3, {0.0, 1.0}, 0.005, 0.0, 0.0},        {4, {1.239, -0.4126}, 0.005, -1.0, -1.0},
    {5, {-0.297, 0.61}, 0.02, 2.0, 3.0},     {7, {-0.4245, -0.2075}, 0.02, -1.0, -3.0},
    {23, {-0.395, 0.555}, 0.02, -1.0, -1.0},
};

// Dendrite and Amp are set by ChooseDendrite at the start of a step and read by JoinByCircle, so a
// step has to choose before it joins points.
std::int16_t Dendrite = 0;
double Amp = 2.0;

void ChooseDendrite(bool fastStep) {
  Dendrite = 0;
  Amp = fastStep ? 3.0 : 2.0;
  // There is no break, so where discs overlap the later entry wins. For c = (0, 1) the squared
  // distance to entry 2 is about 0.0017 and to entry 3 it is 0, both below 0.005; Dendrite ends as
  // 3 and Amp as 0. The order of the table therefore matters.
  for (const SpecialParameter& s : kSpecialParameters)
    if (AbsSquare(Cee() - s.c0) < s.squaredDistance) {
      Dendrite = s.dendrite;
      Amp = fastStep ? s.fastAmp : s.slowAmp;
    }
}

// The half turn of Start about the midpoint to Finish, bulged by Amp; or, for
// the fast step, the straight segment when the two values under the root lie
// on opposite sides.
constexpr int kSlowArcSteps = 32;
constexpr int kFastArcSteps = 16;
// Shared result buffer of JoinByCircle, valid until the next call. The fast step fills entries 0
// to 16 and leaves the rest as they were, so a reader must stop at the n it asked for.
Array1<complex, 0, kSlowArcSteps> Cir;

// Fills Cir[0 .. n] with a path from Start to Finish along which the steps can follow a square
// root continuously. n must be at least 1, since u divides by it, and at most kSlowArcSteps, the
// last index of Cir.
void JoinByCircle(complex Start, complex Finish, int n, bool fastStep) {
  bool arc = true;
  if (fastStep) {
    // A and B are the values whose roots the step will take. det is their cross product and sp
    // their dot product, so together they give the signed angle at the origin from A to B.
    const complex A = Start + Cee(), B = Finish + Cee();
    const double det = A.Re * B.Im - A.Im * B.Re;
    const double sp = A.Re * B.Re + A.Im * B.Im;
    // A counterclockwise turn from A to B keeps the arc. A clockwise one keeps it when sp < 16
    // |det|, which is a turn of more than about 3.6 degrees; for Dendrite 2 it needs sp < -2
    // |det|, more than about 153 degrees. Otherwise the straight segment is used.
    if (det < 0.0) arc = Dendrite == 2 ? (sp - 2.0 * det < 0.0) : (16.0 * det + sp < 0.0);
  }
  const complex M = 0.5 * (Start + Finish);
  // The turns e^(i pi u), u = i / n, of the last n asked for: every point of
  // a step is joined with the same n, so they are worked out once, not for
  // each of the step's points.
  thread_local std::vector<complex> turns;
  thread_local int turnsFor = -1;
  // The table is refilled when n changes, as between the 32 parts of the slow step and the 16 of
  // the fast one. A straight segment needs no turns and leaves the table alone.
  if (arc && turnsFor != n) {
    turns.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
    for (int i = 0; i <= n; ++i) {
      const double u = static_cast<double>(i) / n;
      turns[static_cast<std::size_t>(i)] = complex{std::cos(kPi * u), std::sin(kPi * u)};
    }
    turnsFor = n;
  }
  for (int i = 0; i <= n; ++i) {
    const double u = static_cast<double>(i) / n;
    if (arc) {
      const complex& turn = turns[static_cast<std::size_t>(i)];
      // The factor is 1 at both ends and 1 + Amp / 4 in the middle. From Start = 1 to Finish = -1
      // with Amp = 2, the point at u = 0.5 is 1.5 i instead of i.
      Cir[i] = M + (1.0 + Amp * u * (1.0 - u)) * (turn * (Start - M));
    } else {
      Cir[i] = (1.0 - u) * Start + u * Finish;
    }
  }
  // The ends are set exactly, because cos and sin of pi leave a rounding error and the last root
  // must belong to Finish itself.
  Cir[0] = Start;
  Cir[n] = Finish;
}

// ---------------------------------------------------------------- stop test

Array1<Point2D, 1, 36> CurrentCGArray, PreviousCGArray;
// Points counted in each zone during the current pass; it is the divisor that turns the coordinate
// sums into centres.
Array1<std::int16_t, 1, 36> CurrentPointCount;

// cot(5k degrees), k = 1 .. 35, to 14 significant digits.
constexpr double kZoneCotangents[35] = {
    1.1430052302761e+01,  5.6712818196177e+00,  3.7320508075689e+00,  2.7474774194546e+00,  2.1445069205096e+00,
    1.7320508075689e+00,  1.4281480067421e+00,  1.1917535925942e+00,  1.0,                  8.3909963117728e-01,
    7.0020753820971e-01,  5.7735026918963e-01,  4.6630765815500e-01,  3.6397023426620e-01,  2.6794919243112e-01,
    1.7632698070847e-01,  8.7488663525924e-02,  0.0,                  -8.7488663525924e-02, -1.7632698070846e-01,
    -2.6794919243112e-01, -3.6397023426620e-01, -4.6630765815500e-01, -5.7735026918963e-01, -7.0020753820971e-01,
    -8.3909963117728e-01, -1.0,                 -1.1917535925942e+00, -1.4281480067421e+00, -1.7320508075689e+00,
    -2.1445069205096e+00, -2.7474774194546e+00, -3.7320508075689e+00, -5.6712818196177e+00, -1.1430052302761e+01};

// Gathers the centre of gravity of the curve's points in each of 36 zones of the right half plane.
// The sums are built in CurrentCGArray itself and divided at the end; a zone without points keeps
// its cleared value, which avoids a division by zero.
void GetCurrentCGs() {
  for (int z = 1; z <= 36; ++z) {
    CurrentPointCount[z] = 0;
    CurrentCGArray[z] = Point2D{};
  }
  if (JuliaSet == nullptr) return;
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 0, MaxFractalCurveRes);
  for (std::int32_t k = 1; k <= n; ++k) {
    const Point2D p = ComplexToPoint2D(Curve()[k]);
    // The curve is symmetric under z to -z, so the right half already tells whether it still
    // moves. The test also meets GetZone's need for a positive X.
    if (p.X > 0.0) {
      const std::int16_t z = GetZone(p);
      CurrentPointCount[z] = static_cast<std::int16_t>(CurrentPointCount[z] + 1);
      CurrentCGArray[z].X += p.X;
      CurrentCGArray[z].Y += p.Y;
    }
  }
  for (int z = 1; z <= 36; ++z)
    if (CurrentPointCount[z] > 0) {
      CurrentCGArray[z].X /= CurrentPointCount[z];
      CurrentCGArray[z].Y /= CurrentPointCount[z];
    }
}

// ---------------------------------------------------------------- drawing

RGBColor SavedFore, SavedBack;

// Common ending of the drawing routines, run on their failure paths too: without it the spinning
// cursor would stay wanted after a construction has ended.
void DoCleanup() {
  SpinningWanted = false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  CopyScreenToUpdateBits();
}

// Builds the starting curve for a drawn construction. ok is false when InitializeJuliaSet could
// not get its arrays; the caller must then not go on to draw or iterate.
void InitializeJGraphicEnvironment(bool WantToBeFast, bool& ok) {
  SpinningWanted = true;
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
  NavigatingMandelbrotSet = false;
  DestroyJuliaSet();
  ok = InitializeJuliaSet(WantToBeFast);
  // The second offscreen world holds the picture without markers, which MarkPeriodicPoints copies
  // back on each blink.
  CopyScreenToSecondOffscreenWorld();
}

void OldDrawCurrentJuliaSet() {
  if (XGPort == nullptr) return;
  XGPort->XSetPenSize(1, 1);
  DrawRainbowFractalCurveToUpdateBits(JuliaSet, 4, true);
  CopyUpdateBitsToScreen();
  CopyScreenToSecondOffscreenWorld();
  MicroPause(80000);
}

// ---------------------------------------------------------------- markers

void SetPen(std::int16_t s) { XGPort->XSetPenSize(s, s); }

// Radius is in the coordinates of the plane, like Center, so a marker of constant size on the
// screen needs a radius scaled by MinStep.
void DrawMyCircle(const Point2D& Center, double Radius) {
  Rect r;
  r.Top = D(Center.Y + Radius);
  r.Left = R(Center.X - Radius);
  r.Bottom = D(Center.Y - Radius);
  r.Right = R(Center.X + Radius);
  XGPort->XFrameOval(r);
}

// Each marker routine restores the fore colour and a 1 x 1 pen.
template <typename Body>
void WithMarkerPen(std::int16_t pen, Body body) {
  // The body runs with a port that is not null and so does not test it again.
  if (XGPort == nullptr) return;
  RGBColor fore;
  XGPort->XGetForeColor(fore);
  SetPen(pen);
  body();
  XGPort->XSetForeColor(fore);
  SetPen(1);
}

// ---------------------------------------------------------------- cycles

// The paths inserted into the curve in this construction: after which point
// of the binary curve, and how long.
struct InsertedPath {
  std::int32_t binaryIndex;
  std::int32_t length;
};
// Translates indices of the binary curve to the longer current curve. It has to be reset whenever
// the curve is rebuilt, or later paths would land at shifted places.
std::vector<InsertedPath> InsertedPaths;

// Inserts a path after point binaryIndex of the binary numbering, shifted by
// the paths already inserted at or before that point. A point beyond the
// current curve (a circle shorter than the binary curve) gets no path.
bool InsertApproachPath(std::int32_t binaryIndex, const std::vector<complex>& path) {
  if (!HaveArrays() || path.empty()) return false;
  std::int32_t pos = binaryIndex;
  // If 5 points were inserted after point 100, a path for binary point 200 goes after current
  // point 205. Two paths with the same index follow each other in order of insertion.
  for (const InsertedPath& p : InsertedPaths)
    if (p.binaryIndex <= binaryIndex) pos += p.length;
  const auto len = static_cast<std::int32_t>(path.size());
  // A path that would exceed the array is refused whole, and neither the curve nor the list of
  // paths changes.
  if (pos < 0 || pos > TResolution || TResolution + len > MaxFractalCurveRes) return false;
  FractalCurve& J = Curve();
  FractalCurve& copy = Next();
  // The tail is parked in the second array, because shifting it upwards in place from its low end
  // would overwrite points not yet moved. This destroys what that array held, so no step may be in
  // progress here.
  for (std::int32_t k = pos + 1; k <= TResolution; ++k) copy[k] = J[k];
  for (std::int32_t i = 0; i < len; ++i) J[pos + 1 + i] = path[i];
  for (std::int32_t k = pos + 1; k <= TResolution; ++k) J[k + len] = copy[k];
  TResolution += len;
  InsertedPaths.push_back({binaryIndex, len});
  return true;
}

// Periods 4 and 5: the orbits whose last numerators are given, found by
// cyclic backward iteration; with ApprChoice their paths are inserted.
template <int n, int orbits>
void FindLongOrbits(std::int32_t BTResolution, bool ApprChoice, const int (&lastNumerators)[orbits], int d,
                    Array1<Array1<complex, 1, n>, 1, orbits>& store, Array1<std::int16_t, 1, orbits>& lengths) {
  for (int o = 1; o <= orbits; ++o) {
    int m[n + 1];
    m[n] = lastNumerators[o - 1];
    // Numerators over d double from k + 1 to k, because the map z^2 - c doubles the position on
    // the curve. With d = 15 and last numerator 1 they are 8, 4, 2, 1 for k = 1 to 4, and doubling
    // 8 gives 16, which is 1 again.
    for (int k = n - 1; k >= 1; --k) m[k] = (2 * m[k + 1]) % d;
    // PreImage is the binary curve kept by BeginJuliaSetApproximation, so that must have run. Its
    // nearest points choose the root branches which belong to this cycle.
    auto guess = [&](int k) { return PreImage[BinaryCurveIndex(BTResolution, m[k], d)]; };
    std::array<complex, n + 2> P{};
    // The extra slot n + 1 keeps P[1] from the pass before, for the stop test. At first it holds
    // the guess for point n, from which P[1] is taken.
    P[n + 1] = guess(n);
    for (int k = 1; k <= n; ++k) P[k] = TheSquareRootNearer(guess(k), P[k == 1 ? n + 1 : k - 1] + Cee());
    std::array<std::vector<complex>, n + 1> paths;
    int count = 0;
    // Stops once P[1] moves by no more than about 3.2e-5 in a pass, or after 256 passes when the
    // cycle attracts backward steps too weakly.
    while (count < 256 && AbsSquare(P[n + 1] - P[1]) > 1e-9) {
      ++count;
      P[n + 1] = P[1];
      // The rounds per pass grow, about 3 for count = 1 and 55 for count = 64. Slow convergence is
      // thus overcome while the path gains a single point per pass.
      const std::int32_t reps = MyRound16(std::exp((1.0 + count / 64.0) * (1.0 + count / 64.0)));
      // Going backward, P[k] is a root over P[k - 1], and P[1] one over P[n], which closes the
      // cycle. Taking the root nearer the old P[k] keeps the branch, and a repelling cycle draws
      // these steps in.
      for (std::int32_t r = 0; r < reps; ++r)
        for (int k = 1; k <= n; ++k) P[k] = TheSquareRootNearer(P[k], P[k == 1 ? n : k - 1] + Cee());
      for (int k = 1; k <= n; ++k) paths[k].push_back(P[k]);
    }
    for (int k = 1; k <= n; ++k) store[o][k] = P[k];
    lengths[o] = static_cast<std::int16_t>(count);
    // A cycle that met the stop test at once has empty paths, which InsertApproachPath refuses.
    // The index is raised by one so that the path starts behind the last binary point before the
    // cycle point.
    if (ApprChoice)
      for (int k = 1; k <= n; ++k) InsertApproachPath(BinaryCurveIndex(BTResolution, m[k], d) + 1, paths[k]);
  }
}

}  // namespace

// ---------------------------------------------------------------- set-up

void KeepJuliaGraphicScale() {
  SavedJuliaGraphicScale = Graphic_Scale;
}

// Sets the parameter, allocates the arrays and builds the starting curve. CCC comes first because
// the backward steps read it, the fixed points come before the approximation that starts from
// them, and the cycles come last because they need the binary curve. On false no arrays are left.
bool InitializeJuliaSet(bool WantToBeFast) {
  KeepJuliaGraphicScale();
  CCC = complex{CC, DD};
  // Second image of the critical point: 0 goes to -c, and -c to c^2 - c. FindCloseConsecutivePairs
  // spares points near it.
  Forward1 = CCC * CCC - CCC;
  // Slightly more than 1/2 + sqrt(|c| + 1/4), beyond which |z^2 - c| exceeds |z|, so the circle
  // encloses the Julia set. For c = 0 the radius is 1.001 around the unit circle.
  JuliaRadius = std::sqrt(AbsComplex(CCC) + 0.25) + 0.501;
  Tolerance = EE / 1000000.0;
  SavedJulia_FF = MyRound16(FF);
  SavedJulia_EE = EE;
  SavedJulia_GG = MyRound16(GG);
  DestroyJuliaSet();  // arrays of an earlier construction are not kept twice
  JuliaSet = MBNewPtrTo<FractalCurve>();
  MyFractalCurve = JuliaSet;
  NextIterationOfJuliaSet = MBNewPtrTo<FractalCurve>();
  IsClose = MBNewPtrTo<BooleanFractalArray>();
  if (!HaveArrays()) {
    DestroyJuliaSet();
    TellUser(kFractalMemoryMessage);
    return false;
  }
  TResolution = 0;
  InsertedPaths.clear();
  GetTheFixedPoints();
  GetPeriodTwoPoints();
  BeginJuliaSetApproximation(WantToBeFast);
  if (JuliaApproximationType) {
    Orb2 = Orb3_1 = Orb3_2 = 0;
    // This must precede the longer cycles: it rebuilds the curve from the binary one and would
    // drop paths inserted earlier. The index passed leaves out the closing point.
    GetPeriodTwoOrbitOnJuliaSet(BinaryTResolution - 1);
    GetPeriodThreeOrbitsOnJuliaSet(BinaryTResolution - 1, true);
  } else {
    // With the circle as starting curve the binary curve is still needed for its guesses; the
    // cycles of period 3 are stored for their markers but not inserted.
    GetPeriodThreeOrbitsOnJuliaSet(BinaryTResolution - 1, false);
    // FF sets the number of points on the circle, held between 10 and 15000.
    InitialTResolution = std::min<std::int32_t>(15000, std::max<std::int32_t>(10, MyRound(FF)));
    TResolution = InitialTResolution;
    InsertedPaths.clear();
    // Dividing by the number of points less one brings the last point back onto the first, so the
    // circle is closed.
    const double Freq = kTwoPi / (TResolution - 1);
    for (std::int32_t k = 1; k <= TResolution; ++k)
      Curve()[k] = JuliaRadius * complex{std::cos((k - 1) * Freq), std::sin((k - 1) * Freq)};
  }
  GetPeriodFourOrbitsOnJuliaSet(BinaryTResolution - 1, true);
  GetPeriodFiveOrbitsOnJuliaSet(BinaryTResolution - 1, true);
  return true;
}

// ---------------------------------------------------------------- construction

namespace {

// A c with a non-finite or huge part gives no curve: the arithmetic of the
// steps would overflow.
bool UsableParameter() { return std::isfinite(CC) && std::isfinite(DD) && std::fabs(CC) < 1e100 && std::fabs(DD) < 1e100; }

// Generation I of the construction: its pruning and iteration steps (twice
// as many every second generation, at most 64), until a stop.
void GrowJuliaSetGeneration(std::int32_t I) {
  const bool LeftArrowFlag = LeftArrowIsPressed();
  // Generations 1 and 2 take one step, 3 and 4 two, 5 and 6 four, and from generation 13 on it is
  // 64.
  const std::int32_t steps = 1 << std::min<std::int32_t>((I - 1) / 2, 6);
  for (std::int32_t s = 0; s < steps; ++s) {
    // A step almost doubles the number of points, so the curve is thinned before it. Short curves
    // pass through PruneJuliaSet unchanged.
    PruneJuliaSet(2.0, 2);
    IterateJuliaSetAlgorithm(LeftArrowFlag);
    // This leaves the current generation early; the caller makes its own test to end the
    // construction.
    if (UserWantsSlowAbort() || StopKeyPending()) break;
  }
}

}  // namespace

// The copy to the second offscreen world has to lie between drawing and marking: made later, it
// would hold the markers and they would no longer blink.
void DrawGenerationWithMarkers() {
  DrawCurrentJuliaSet();
  CopyScreenToSecondOffscreenWorld();
  MarkPeriodicPoints();
  FlushGraphicsWindowBuffer();
}

void ShowJuliaSetConstruction(bool DrawAll) {
  // The length is taken and cleared at once, so that it applies to this construction alone, even
  // when the construction fails below.
  const std::int32_t curveToReach = std::exchange(JuliaCurveLengthToReach, 0);
  if (!UsableParameter()) {
    DestroyJuliaSet();
    SetGWorldOnScreenWorld();
    if (XGPort != nullptr) {
      SetAppropriateForeAndBackColors(XGPort);
      ClearGraphicsScreen();
    }
    DoCleanup();
    return;
  }
  bool ok = false;
  if (DrawAll) {
    InitializeJGraphicEnvironment(false, ok);
    if (!ok) {
      DoCleanup();
      return;
    }
    DrawCurrentJuliaSet();
    MarkPeriodicPoints();
    FlushGraphicsWindowBuffer();
    Pause(30);
  } else {
    InitializeJGraphicEnvironment(true, ok);
    if (!ok) {
      DoCleanup();
      return;
    }
  }
  std::int32_t I = 0;
  const double g = std::fabs(GG);
  // The number of generations is |GG|, between 1 and 32767, and 1 when GG is not finite. The limit
  // is applied before rounding, so a huge value does not reach the conversion.
  const std::int32_t J = std::max<std::int32_t>(1, std::isfinite(g) ? MyRound(std::min(g, 32767.0)) : 1);
  while (I < J) {
    ++I;
    // Delete switches to the quick way for the rest of the construction: from here on every fourth
    // generation is drawn.
    if (DeleteIsPressed() && DrawAll) DrawAll = false;
    if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
    GrowJuliaSetGeneration(I);
    if (OptionIsPressed() && DrawAll) {
      TellUser(Text("tRes=" + StrOf(TResolution)));
      DrawDottedRainbowFractalCurve(TResolution, JuliaSet, 4, true);
      MicroPause(100000);
    }
    if (DrawAll || I % 4 == 0) {
      DrawGenerationWithMarkers();
      if (I < 8) Pause(30);
    }
    MarkTime();
    StopAnimationInProgressNow = UserWantsFastAbort() && CommandIsPressed();
    // Escape or another abort key ends the construction after this
    // generation, as a click does: the construction of an open as well,
    // before the generation its file holds, with the curve drawn so far.
    bool stop = UserWantsMouseAbort() || StopAnimationInProgressNow || UserWantsFastAbort();
    // The generation where the construction a settings file was saved from
    // ended: the file's state, opened.
    if (!stop) stop = curveToReach > 0 && TResolution == curveToReach;
    // The motion test stands first on purpose. It stores the present centres for the next
    // comparison, and with I > 5 in front the first real test would compare with outdated ones.
    if (!stop) stop = TimeToStopJuliaIteration() && I > 5;
    if (stop) {
      ForwardIterateRadiusFromANeutralFixedPoint();
      // In the quick way the generation that stopped may not have been drawn yet.
      if (!DrawAll) DrawGenerationWithMarkers();
      DoCleanup();
      return;
    }
  }
  ForwardIterateRadiusFromANeutralFixedPoint();
  if (!DrawAll) {
    // On a black background DrawCurrentJuliaSet colours the points by their place on the curve, so
    // the finished curve appears in colours.
    TheBackground = BlackBackground;
    DrawGenerationWithMarkers();
  }
  DoCleanup();
}

// Runs the generations of ShowJuliaSetConstruction without its drawing and leaves the result in
// JuliaSet and TResolution. The limit on generations and the wanted length are handled the same
// way in both, so a change to one belongs in the other.
void BuildJuliaSetUndrawn() {
  const std::int32_t curveToReach = std::exchange(JuliaCurveLengthToReach, 0);
  if (!UsableParameter()) {
    DestroyJuliaSet();
    return;
  }
  NavigatingMandelbrotSet = false;
  // Its start made without showing the approximation's steps.
  if (!InitializeJuliaSet(true)) return;
  const double g = std::fabs(GG);
  const std::int32_t J = std::max<std::int32_t>(1, std::isfinite(g) ? MyRound(std::min(g, 32767.0)) : 1);
  for (std::int32_t I = 1; I <= J; ++I) {
    GrowJuliaSetGeneration(I);
    // The generations where the construction ends: an abort, the length
    // an opened file holds, the curve come to rest.
    if (UserWantsMouseAbort() || UserWantsFastAbort()) return;
    if (curveToReach > 0 && TResolution == curveToReach) return;
    // As in the drawn construction, the motion test runs before the count is looked at, to keep
    // its stored centres up to date.
    if (TimeToStopJuliaIteration() && I > 5) return;
  }
}

// Draws the points into the update world and then copies the finished picture to the screen, so
// the curve does not appear point by point.
void DrawCurrentJuliaSet() {
  if (JuliaSet == nullptr) return;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  // Selecting the update world changes XGPort; the port is kept here to be put back, with its
  // colours, before the copy to the screen.
  xGraphPort* const port = XGPort;
  if (port == nullptr) return;
  RGBColor fore, back;
  port->XGetForeAndBackColor(fore, back);
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  IfSpaceBarIsPressedThenFreezeAction();
  ClearGraphicsScreen();
  // While iterating backward, the curve is drawn over the picture kept in the second offscreen
  // world instead of an empty one.
  if (BackwardIterating) CopySecondOffscreenWorldToUpdateBits();
  XGPort->XSetPenMode(9);
  RGBColor drawing;
  XGPort->XGetForeColor(drawing);
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 0, MaxFractalCurveRes);
  for (std::int32_t k = 1; k <= n; ++k) {
    XGPort->XSetForeColor(TheBackground == BlackBackground ? LocalColor(TResolution, k, 4) : drawing);
    SetComplexPixel(Curve()[k]);
  }
  XGPort->XSetPenMode(8);
  XGPort->XSetForeColor(drawing);
  FlushGraphicsWindowBuffer();
  XGPort = port;
  XGPort->XSetForeAndBackColor(fore, back);
  CopyUpdateBitsToScreen();
}

// Shows the starting curve without any generations. The fast way draws the fixed points and the
// cycle of period 2 once; the other way blinks the full set of markers.
void FastDrawJuliaSet(bool WantToBeFast) {
  const std::int16_t background = TheBackground;
  SetGWorldOnScreenWorld();
  if (XGPort != nullptr) ClearGraphicsScreen();
  CopyScreenToSecondOffscreenWorld();
  bool ok = false;
  InitializeJGraphicEnvironment(WantToBeFast, ok);
  if (ok) {
    DrawCurrentJuliaSet();
    if (!WantToBeFast) {
      MarkPeriodicPoints();
    } else {
      SetGWorldOnScreenWorld();
      ShowFixedPointLocations();
      ShowPeriodTwoOrbit();
      FlushGraphicsWindowBuffer();
    }
  }
  // The background chosen before the call is put back, whatever the set-up or the drawing did to
  // it.
  TheBackground = background;
  DoCleanup();
}

// ---------------------------------------------------------------- stop test

std::int16_t GetZone(Point2D ThePoint) {
  // Avoids dividing by zero; a point on the vertical axis counts as zone 1.
  if (ThePoint.X == 0.0) return 1;
  const double s = ThePoint.Y / ThePoint.X;
  // The cotangents fall, so the first one below the slope gives the wedge of 5 degrees, counted
  // clockwise from the upward axis. Slope 1 is not above cot 45 = 1 (k = 9) but is above 0.839,
  // giving zone 10; slope 0 gives zone 19. X is expected to be positive.
  for (std::int16_t k = 1; k <= 35; ++k)
    if (s > kZoneCotangents[k - 1]) return k;
  return 36;
}

// Adds up how far the 36 centres moved on the screen since the last call. The call has a side
// effect: it makes the current centres the previous ones, so a second call on an unchanged curve
// returns 0.
std::int16_t TotalCGMotionInPixels() {
  GetCurrentCGs();
  std::int32_t Motion = 0;
  for (int z = 1; z <= 36; ++z) {
    const Point P = Point2DToPoint(CurrentCGArray[z]);
    const Point Q = Point2DToPoint(PreviousCGArray[z]);
    Motion += std::abs(P.H - Q.H) + std::abs(P.V - Q.V);
  }
  // Capped, so that a large sum does not turn negative in 16 bits and look like a curve at rest.
  const auto result = static_cast<std::int16_t>(std::min<std::int32_t>(Motion, 32767));
  if (ShiftIsPressed()) TellUser(Text(StrOf(static_cast<std::int32_t>(result))));
  PreviousCGArray = CurrentCGArray;
  return result;
}

// Each call also advances the stored centres; call it once per generation.
bool TimeToStopJuliaIteration() { return TotalCGMotionInPixels() < MinimalStoppingMotion; }

void ResetJuliaStopTest() {
  for (int z = 1; z <= 36; ++z) PreviousCGArray[z] = Point2D{};
}

// ---------------------------------------------------------------- backward steps

void BeginJuliaSetApproximation(bool WantToBeFast) {
  if (!HaveArrays()) return;
  const complex p = FirstFixedPoint;
  FractalCurve& J = Curve();
  J[1] = p;
  // Both p and -p map to p, which places them at the fractions 0 and 1/2. The root of -p + c
  // nearer i p is the point at 1/4, its negative the one at 3/4, and p again closes the curve.
  J[3] = -p;
  J[2] = TheSquareRootNearer(I_Times(p), -p + Cee());
  J[4] = -J[2];
  J[5] = p;
  TResolution = 5;
  const bool JoinLineFlag = LeftArrowIsPressed();
  const bool drawing = JuliaApproximationType && !WantToBeFast;
  if (drawing) OldDrawCurrentJuliaSet();
  for (int step = 1; step <= 10; ++step) {
    SlowJuliaSetAlgorithm(JoinLineFlag);
    if (drawing) {
      if (step < 10)
        OldDrawCurrentJuliaSet();
      else
        DrawCurrentJuliaSet();
    }
  }
  // This copy outlives the changes that later steps make to JuliaSet; the cycle finders take their
  // guesses from it.
  for (std::int32_t k = 1; k <= TResolution; ++k) PreImage[k] = J[k];
  BinaryTResolution = static_cast<std::int16_t>(TResolution);
}

// One careful backward step: the curve J is replaced by its two square-root halves, z and -z,
// going from N to 2 N - 1 points. Nothing changes when the longer curve would not fit.
void SlowJuliaSetAlgorithm(bool JoinLineFlag) {
  if (!HaveArrays()) return;
  const std::int32_t N = TResolution;
  if (N < 2 || 2 * N - 1 > MaxFractalCurveRes) return;
  ChooseDendrite(false);
  const Points<complex> J = CurvePoints();
  const Points<complex> X = NextPoints();
  const complex q = SecondFixedPoint;
  // J[1] is the fixed point p, and p + c = p^2, so the root nearer p is p itself and the new curve
  // starts where the old one did.
  complex z = TheSquareRootNearer(FirstFixedPoint, J[1] + Cee());
  JoinMoveTo(JoinLineFlag, z);
  X[1] = z;
  double r = AbsComplex(z);
  double d = AbsComplex(z - q);
  for (std::int32_t k = 2; k <= N; ++k) {
    const double rOld = r;
    z = X[k - 1];
    r = AbsComplex(z);
    d = AbsComplex(z - q);
    // Far from both the origin and the second fixed point the nearer root is taken directly.
    // Elsewhere a jump between neighbouring points could switch the branch, so the root is
    // followed along an arc.
    if (r >= 4.0 && d >= 2.0) {
      z = TheSquareRootNearer(z, J[k] + Cee());
      JoinLineTo(JoinLineFlag, z);
    } else {
      JoinByCircle(J[k - 1], J[k], kSlowArcSteps, false);
      if (r < rOld / 16.0 || r < 0.0009765625) {
        // The previous root is unreliable: restart two points back (from the
        // first point at k = 2, which has no point before it).
        const std::int32_t back = std::max<std::int32_t>(1, k - 2);
        z = X[back];
        JoinByCircle(J[back], J[k], kSlowArcSteps, false);
      }
      // The branch is carried from one arc point to the next. Cir[0] belongs to the starting root,
      // and the last entry is J[k], so z ends as a root of J[k] + c.
      for (int i = 0; i <= kSlowArcSteps; ++i) {
        z = TheSquareRootNearer(z, Cir[i] + Cee());
        JoinLineTo(JoinLineFlag, z);
      }
    }
    r = AbsComplex(z);
    d = AbsComplex(z - q);
    X[k] = z;
    // The other root gives the second half. Over the closed curve z runs from p to -p, so point N
    // joins the halves.
    X[k + N - 1] = -z;
  }
  TResolution = 2 * N - 1;
  for (std::int32_t k = 1; k <= TResolution; ++k) J[k] = X[k];
  // Rounding may leave the end beside the start; the curve is closed exactly.
  J[TResolution] = J[1];
}

// The backward step used by the generations. It takes the direct root where the last root has size
// 1/32 or more and goes along a 16-part arc nearer the critical point 0, where both roots are
// close together.
void IterateJuliaSetAlgorithm(bool JoinLineFlag) {
  if (!HaveArrays()) return;
  ChooseDendrite(true);
  // Has to run before N is read, because it may shorten the curve so that 2 N - 1 points fit.
  EmergencyPruneJuliaSet();
  const std::int32_t N = TResolution;
  if (N < 2 || 2 * N - 1 > MaxFractalCurveRes) return;
  const Points<complex> J = CurvePoints();
  const Points<complex> X = NextPoints();
  const complex p = FirstFixedPoint;
  complex z = TheSquareRootNearer(p, J[1] + Cee());
  if (XGPort != nullptr) {
    SetComplexPixel(complex{0.0, 0.0});
    MoveToComplexNumber(z);
  }
  X[1] = z;
  double r = AbsComplex(z);
  double rPrev = r;
  X[N] = -z;
  for (std::int32_t k = 2; k <= N; ++k) {
    if (r >= 0.03125) {
      z = TheSquareRootNearer(X[k - 1], J[k] + Cee());
      // Here the last root is under 1/32 and at most a quarter of the one before it.
      JoinLineTo(JoinLineFlag, z);
    } else if (rPrev >= 4.0 * r) {
      // The curve runs into the critical point: go round it from two points
      // back (from the first point at k = 2).
      const std::int32_t back = std::max<std::int32_t>(1, k - 2);
      JoinByCircle(J[back], J[k], kFastArcSteps, true);
      z = X[back];
      for (int i = 0; i <= kFastArcSteps; ++i) {
        z = TheSquareRootNearer(z, Cir[i] + Cee());
        JoinLineTo(JoinLineFlag, z);
      }
    } else {
      JoinByCircle(J[k - 1], J[k], kFastArcSteps, true);
      z = X[k - 1];
      for (int i = 0; i <= kFastArcSteps; ++i) {
        z = TheSquareRootNearer(z, Cir[i] + Cee());
        // For these two parameters the branch is fixed by a constant reference point, p or (-1,
        // -0.2), instead of by the root before it. The value after the last arc point is the one
        // stored.
        if (Dendrite == 4) z = TheSquareRootNearer(p, J[k] + Cee());
        if (Dendrite == 5) z = TheSquareRootNearer(complex{-1.0, -0.2}, J[k] + Cee());
        JoinLineTo(JoinLineFlag, z);
      }
    }
    X[k] = z;
    rPrev = r;
    r = AbsComplex(z);
    X[k + N - 1] = -z;
  }
  if (JoinLineFlag) {
    FlushGraphicsWindowBuffer();
    MicroPause(1200000);
  }
  IfSpaceBarIsPressedThenFreezeAction();
  TResolution = 2 * N - 1;
  // Until this copy J holds the old curve, which the loop still reads while X receives the new
  // one.
  for (std::int32_t k = 1; k <= TResolution; ++k) J[k] = X[k];
}

// Marks points that PruneJuliaSet may drop. Only even places are examined, so with N = 2 two
// neighbours are not removed in one pass.
void FindCloseConsecutivePairs() {
  if (!HaveArrays()) return;
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 0, MaxFractalCurveRes);
  const Points<complex> J = CurvePoints();
  const Points<bool> close = ClosePoints();
  for (std::int32_t k = 1; k <= n; ++k) close[k] = false;
  const complex c = Cee();
  // True for c within about 0.354 of 1.25 or with real part above 1.3515625; the protection around
  // Forward1 is then lifted.
  const bool CCCFlag = AbsSquare(c - complex{1.25, 0.0}) < 0.125 || c.Re > 1.3515625;
  for (std::int32_t k = 2; k <= n / 2; ++k) {
    const std::int32_t j = 2 * k;
    double d = AbsSquare(J[j] - J[j - 1]);
    // An exact duplicate is dropped wherever it lies, even in the protected discs below.
    if (d == 0.0) {
      close[j] = true;
      continue;
    }
    // Within 1/8 of -c nothing is dropped: the roots taken there lie near 0, where the square root
    // spreads points widely and gaps would open.
    if (AbsSquare(J[j] + c) <= 0.015625) continue;
    if (AbsSquare(J[j] - Forward1) <= 0.015625 && !CCCFlag) continue;
    const double m = AbsSquare(J[j]);
    d = std::min(d, AbsSquare(J[j] - J[j - 2]));
    // d is a squared distance and m is |z|^2, so the limit grows with the sixth power of |z|:
    // about 4.008 times Tolerance at |z| = 1, but 256.008 times at |z| = 2.
    close[j] = (4.0 * m * m * m + 0.0078125) * Tolerance > d;
  }
}

// Thins the first half of the curve and rebuilds the second half as its negative, which keeps the
// symmetry exact. Points whose index is not a multiple of N stay. N = 0 is turned away because the
// loop takes a remainder by N.
void PruneJuliaSet(double Multiplyer, std::int16_t N) {
  if (!HaveArrays() || N == 0) return;
  // Below this length the curve is cheap to iterate and keeps its points.
  if (TResolution < 8125) return;
  TResolution = std::min<std::int32_t>(TResolution, MaxFractalCurveRes);
  if (TResolution > 32500) Multiplyer = 1.1 * Multiplyer;
  // FindCloseConsecutivePairs reads the global Tolerance, so it is scaled for that call and scaled
  // back directly afterwards.
  Tolerance = Multiplyer * Tolerance;
  FindCloseConsecutivePairs();
  Tolerance = Tolerance / Multiplyer;
  const Points<complex> J = CurvePoints();
  const Points<complex> X = NextPoints();
  for (std::int32_t k = 1; k <= TResolution; ++k) X[k] = J[k];
  std::int32_t JCount = 0;
  // With 10001 points the first half has 5000. If 1000 of its even points are marked, 4000 remain
  // and the new length is 2 * 4000 + 1 = 8001, with the closing point.
  for (std::int32_t k = 1; k <= (TResolution - 1) / 2; ++k)
    if (k % N != 0 || !ClosePoints()[k]) J[++JCount] = X[k];
  TResolution = 2 * JCount + 1;
  for (std::int32_t k = 1; k <= JCount; ++k) J[JCount + k] = -J[k];
  J[TResolution] = J[1];
}

void EmergencyPruneJuliaSet() {
  double Multiply = 2.0;
  // The multiplier runs 2, 16, 128 and so on, since a gentler pass may not shorten the curve
  // enough. The number of passes is limited because thinning can stop making progress.
  for (int pass = 0; pass < kMaxEmergencyPrunePasses && TResolution > kMaxJuliaPointsBeforeStep; ++pass) {
    PruneJuliaSet(Multiply, 2);
    Multiply = 8.0 * Multiply;
  }
  // A curve that cannot be thinned enough is cut, so the step still fits.
  if (TResolution > kMaxJuliaPointsBeforeStep) TResolution = kMaxJuliaPointsBeforeStep;
}

// ---------------------------------------------------------------- fixed points

complex FixedPoint1() {
  const complex c{CC, DD};
  // Fixed points solve z^2 - z - c = 0. The root nearer 1 has a real part of at least 0, so this
  // is the one of larger size: for c = 2 the root is 3, giving 2 here and -1 from FixedPoint2.
  return 0.5 * (1.0 + TheSquareRootNearer(complex{1.0, 0.0}, 1.0 + 4.0 * c));
}

complex FixedPoint2() {
  const complex c{CC, DD};
  return 0.5 * (1.0 - TheSquareRootNearer(complex{1.0, 0.0}, 1.0 + 4.0 * c));
}

// The derivative of z^2 - c is 2 z; its size tells whether the point attracts (below 1) or repels
// (above 1).
complex DerivativeAtFixedPoint1() { return 2.0 * FixedPoint1(); }

complex DerivativeAtFixedPoint2() { return 2.0 * FixedPoint2(); }

double AbsoluteDerivativeAtFixedPoint1() { return AbsComplex(DerivativeAtFixedPoint1()); }

double AbsoluteDerivativeAtFixedPoint2() { return AbsComplex(DerivativeAtFixedPoint2()); }

complex ZSquaredMinusC(Point2D P) {
  const complex z{P.X, P.Y};
  return z * z - complex{CC, DD};
}

// Classifies the second fixed point by the size of its derivative. It clears
// ANeutralFixedPointExists, which GetPeriodTwoPoints may set again, so it has to be called first.
void GetTheFixedPoints() {
  FirstFixedPoint = FixedPoint1();
  SecondFixedPoint = FixedPoint2();
  ANeutralFixedPointExists = false;
  SecondFixedPointIsNeutral = false;
  const double a = AbsoluteDerivativeAtFixedPoint2();
  if (std::fabs(a - 1.0) <= 1e-8) {
    SecondFixedPointIsNeutral = true;
    ANeutralFixedPointExists = true;
    ANeutralFixedPoint = SecondFixedPoint;
    ColorOfSecondFixedPoint = MyGreen;
  }
  SecondFixedPointIsAttracting = false;
  if (a < 0.99999999) {
    SecondFixedPointIsAttracting = true;
    ColorOfSecondFixedPoint = MyRed;
  }
  // Set without a test: twice this point is 1 + w with the real part of w at least 0, so its size
  // is at least 1.
  FirstFixedPointIsRepelling = true;
  ColorOfFirstFixedPoint = MyYellow;
  SecondFixedPointIsRepelling = false;
  if (a > 1.000000000001) {
    SecondFixedPointIsRepelling = true;
    ColorOfSecondFixedPoint = MyYellow;
  }
}

void GetPeriodTwoPoints() {
  const complex c{CC, DD};
  // Dividing the fixed points out of the twice applied map leaves z^2 + z + 1 - c = 0, with roots
  // -1/2 plus or minus sqrt(c - 3/4). For c = 1 the cycle is 0 and -1.
  const complex w = SquareRoot(c - 0.75);
  FirstPeriodTwoPoint = -0.5 + w;
  SecondPeriodTwoPoint = -0.5 - w;
  // The derivative along the cycle is 4 z1 z2 = 4 (1 - c), so it attracts when |1 - c| is below
  // 1/4. Equality is tested within about 1e-10 because of rounding.
  const double m = AbsComplex(1.0 - c);
  PeriodTwoOrbitIsAttracting = m < 0.25;
  PeriodTwoOrbitIsNeutral = std::fabs(m - 0.25) < std::exp(-23.0);
  if (PeriodTwoOrbitIsNeutral) {
    ANeutralFixedPointExists = true;
    ANeutralFixedPoint = FirstPeriodTwoPoint;
  }
}

// ---------------------------------------------------------------- cycles on J

std::int32_t BinaryCurveIndex(std::int32_t BTResolution, std::int32_t m, std::int32_t d) {
  // For 4096 segments and 1/7, 4096 / 7 - 0.5 is about 584.64 and rounds to 585. Point 586 then
  // lies just before the fraction 1/7 and point 587 just behind it.
  const std::int32_t i = MyRound(static_cast<double>(BTResolution) * m / d - 0.5);
  return std::clamp<std::int32_t>(i, 1, 4200);
}

// Finds the cycle at the fractions 1/3 and 2/3 by alternate backward steps, then rebuilds the
// current curve from the binary one with both approach paths in it. Paths inserted before are
// lost.
void GetPeriodTwoOrbitOnJuliaSet(std::int32_t BTResolution) {
  const std::int32_t i1 = BinaryCurveIndex(BTResolution, 1, 3);
  const std::int32_t i2 = BinaryCurveIndex(BTResolution, 2, 3);
  complex w1 = PreImage[i1];
  complex z = TheSquareRootNearer(PreImage[i2], w1 + Cee());
  complex w = TheSquareRootNearer(PreImage[i1], z + Cee());
  std::vector<complex> pathW, pathZ;
  int count = 0;
  while (count < 128 && AbsSquare(w - w1) > 1e-8) {
    ++count;
    w1 = w;
    // About 3 rounds in the first pass, 7 in pass 32 and 148 in pass 128, so that slow convergence
    // still yields a short path.
    const std::int32_t reps = MyRound(std::exp(1.0 + count / 32.0));
    for (std::int32_t r = 0; r < reps; ++r) {
      z = TheSquareRootNearer(z, w + Cee());
      w = TheSquareRootNearer(w, z + Cee());
    }
    pathW.push_back(w);
    pathZ.push_back(z);
  }
  Period2OrbitOnJulia1 = w;
  Period2OrbitOnJulia2 = z;
  Orb2 = static_cast<std::int16_t>(count);
  if (!HaveArrays()) return;
  // Rebuilt from the binary curve, without its closing point.
  TResolution = 0;
  FractalCurve& J = Curve();
  // Appending advances TResolution, so the curve's length is right after the last piece without
  // separate counting.
  auto append = [&](complex v) { J[++TResolution] = v; };
  for (std::int32_t k = 1; k <= i1; ++k) append(PreImage[k]);
  for (const complex& v : pathW) append(v);
  for (std::int32_t k = i1 + 1; k <= i2; ++k) append(PreImage[k]);
  for (const complex& v : pathZ) append(v);
  for (std::int32_t k = i2 + 1; k <= BTResolution; ++k) append(PreImage[k]);
  // The list now describes the rebuilt curve, so that later insertions shift their places past
  // these two paths.
  InsertedPaths.clear();
  InsertedPaths.push_back({i1, Orb2});
  InsertedPaths.push_back({i2, Orb2});
}

void GetPeriodThreeOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice) {
  // Numerators over 7 of the two cycles, in the stored order.
  const int cycles[2][3] = {{1, 4, 2}, {6, 3, 5}};
  for (int o = 0; o < 2; ++o) {
    // Each numerator is the double of the next one modulo 7, as in 1, 4, 2, because the points are
    // found backward: b is a root over a, e over b, and w over e returns to the first.
    const int m1 = cycles[o][0], m2 = cycles[o][1], m3 = cycles[o][2];
    auto guess = [&](int m) { return PreImage[BinaryCurveIndex(BTResolution, m, 7)]; };
    complex a = guess(m1);
    complex b = TheSquareRootNearer(guess(m2), a + Cee());
    complex e = TheSquareRootNearer(guess(m3), b + Cee());
    complex w = TheSquareRootNearer(guess(m1), e + Cee());
    std::vector<complex> pathW, pathB, pathE;
    int count = 0;
    while (count < 256 && AbsSquare(w - a) > 1e-8) {
      ++count;
      a = w;
      const std::int32_t reps = MyRound(std::exp(1.0 + count / 32.0));
      for (std::int32_t r = 0; r < reps; ++r) {
        b = TheSquareRootNearer(b, w + Cee());
        e = TheSquareRootNearer(e, b + Cee());
        w = TheSquareRootNearer(w, e + Cee());
      }
      pathW.push_back(w);
      pathB.push_back(b);
      pathE.push_back(e);
    }
    Array1<complex, 1, 3>& orbit = o == 0 ? FirstPeriod3OrbitOnJulia : SecondPeriod3OrbitOnJulia;
    orbit[1] = w;
    orbit[2] = b;
    orbit[3] = e;
    if (ApprChoice) {
      (o == 0 ? Orb3_1 : Orb3_2) = static_cast<std::int16_t>(count);
      // The list of inserted paths grows with each call, so all three places are given in the
      // numbering of the binary curve.
      InsertApproachPath(BinaryCurveIndex(BTResolution, m1, 7) + 1, pathW);
      InsertApproachPath(BinaryCurveIndex(BTResolution, m2, 7) + 1, pathB);
      InsertApproachPath(BinaryCurveIndex(BTResolution, m3, 7) + 1, pathE);
    }
  }
}

void GetPeriodFourOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice) {
  // Doubling modulo 15 from 1, 3 and 14 covers 12 of the 14 numerators. The remaining 5 and 10 are
  // 1/3 and 2/3, the cycle of period 2.
  static constexpr int last[3] = {1, 3, 14};
  FindLongOrbits<4, 3>(BTResolution, ApprChoice, last, 15, Period4OrbitsOnJulia, OrbitL4);
}

void GetPeriodFiveOrbitsOnJuliaSet(std::int32_t BTResolution, bool ApprChoice) {
  // Six cycles of five points account for the 30 numerators over 31.
  static constexpr int last[6] = {1, 3, 5, 26, 28, 30};
  FindLongOrbits<5, 6>(BTResolution, ApprChoice, last, 31, Period5OrbitsOnJulia, OrbitL5);
}

// ---------------------------------------------------------------- markers

void ShowFixedPointLocations() {
  if (!WantsToSeeFixedPointsAndPeriod2And3Points) return;
  WithMarkerPen(2, [] {
    XGPort->XSetForeColor(ColorOfFirstFixedPoint);
    MoveToPoint2D(ComplexToPoint2D(FirstFixedPoint));
    DrawCross(6);
    XGPort->XSetForeColor(ColorOfSecondFixedPoint);
    MoveToPoint2D(ComplexToPoint2D(SecondFixedPoint));
    DrawCross(6);
  });
}

void ShowPeriodTwoOrbit() {
  if (!WantsToSeeFixedPointsAndPeriod2And3Points) return;
  WithMarkerPen(2, [] {
    XGPort->XSetForeColor(PeriodTwoOrbitIsNeutral ? MyGreen : PeriodTwoOrbitIsAttracting ? MyRed : MyYellow);
    // MinStep scales the circle, so that it keeps its size as the picture is magnified.
    DrawMyCircle(ComplexToPoint2D(FirstPeriodTwoPoint), 6.0 * MinStep);
    DrawMyCircle(ComplexToPoint2D(SecondPeriodTwoPoint), 6.0 * MinStep);
  });
}

void ShowPeriod3Orbits() {
  if (!WantsToSeeFixedPointsAndPeriod2And3Points) return;
  WithMarkerPen(1, [] {
    XGPort->XSetForeColor(MyCyan);
    for (int k = 1; k <= 3; ++k) {
      MoveToPoint2D(ComplexToPoint2D(FirstPeriod3OrbitOnJulia[k]));
      DrawTriangle(6);
      MoveToPoint2D(ComplexToPoint2D(SecondPeriod3OrbitOnJulia[k]));
      DrawTriangle(-6);
    }
  });
}

// Handles N = 4 and N = 5; another value draws nothing. The arrays are indexed by cycle first,
// then by point.
void ShowPeriodNOrbits(std::int16_t N) {
  if (!WantsToSeeMorePeriodicPoints) return;
  WithMarkerPen(1, [N] {
    XGPort->XSetForeColor(MyCyan);
    if (N == 4) {
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) {
          MoveToPoint2D(ComplexToPoint2D(Period4OrbitsOnJulia[j][i]));
          if (j == 2)
            DrawDiamond(6);
          else
            DrawSquare(4);
        }
    } else if (N == 5) {
      for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 6; ++j) {
          MoveToPoint2D(ComplexToPoint2D(Period5OrbitsOnJulia[j][i]));
          DrawNStar2(6, 5);
        }
    }
  });
}

// Needs the picture without markers in the second offscreen world. It ends with the markers on the
// screen and in the update world.
void MarkPeriodicPoints() {
  SetGWorldOnScreenWorld();
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  // The blinking: the picture alone for a tick, with the markers for eight.
  // Delete, Escape, the other abort keys or a click end a wait and the
  // blinking with the markers shown, so that a construction (also one that a
  // settings file opens) is not held by its markers.
  int passes = 0;
  bool ended = false;
  do {
    CopySecondOffscreenWorldToScreen();
    FlushGraphicsWindowBuffer();
    ended = Pause(1);
    ShowFixedPointLocations();
    ShowPeriodTwoOrbit();
    ShowPeriod3Orbits();
    ShowPeriodNOrbits(4);
    ShowPeriodNOrbits(5);
    FlushGraphicsWindowBuffer();
    // Skipped when the first wait was already ended, so that one key press or click is enough.
    if (!ended) ended = Pause(8);
    ended = ended || UserWantsAbort();
    // Ten passes unless ended earlier; holding Shift continues the blinking.
    ++passes;
  } while (!ended && (passes < 10 || ShiftIsPressed()));
  CopyScreenToUpdateBits();
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  XGPort->XSetPenSize(1, 1);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

// Shows how a neutral point turns its surroundings: a row of dots to its right is moved by z^2 - c
// up to 50 times. It returns at once when neither the second fixed point nor the cycle of period 2
// is neutral.
void ForwardIterateRadiusFromANeutralFixedPoint() {
  if (!ANeutralFixedPointExists || !WantsToSeeFixedPointsAndPeriod2And3Points) return;
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  const double Spacing = PeriodTwoOrbitIsNeutral ? 0.02 : 0.035;
  // Entry 1 stays on the neutral point as the origin of the row; the loops below move and draw
  // entries 2 to 9.
  DottedRadius[1] = ComplexToPoint2D(ANeutralFixedPoint);
  for (int k = 2; k <= 10; ++k) DottedRadius[k] = Point2D{DottedRadius[k - 1].X + Spacing, DottedRadius[k - 1].Y};
  MBFlushEvents(256);
  // The first offscreen world starts as the present picture and collects the dots of each step, so
  // the traces add up.
  CopyScreenToFirstOffscreenWorld();
  SetGWorldUpdateWorld();
  XGPort->XSetForeColor(MyWhite);
  auto cleanUp = [] {
    CopyFirstOffscreenWorldToUpdateBits();
    CopyUpdateBitsToScreen();
    SetGWorldOnScreenWorld();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  };
  for (int step = 0; step < 50; ++step) {
    IfSpaceBarIsPressedThenFreezeAction();
    // A click of button 1 wherever it lies in the queue ends it (UserWantsAbort);
    // a tap on the Pause field or a press of another button at the head of the
    // queue does not, nor is a key there taken.
    if (UserWantsAbort()) {
      cleanUp();
      return;
    }
    for (int k = 2; k <= 9; ++k) {
      // Both old coordinates are read before the entry is replaced, because each new one depends
      // on both.
      const double x = DottedRadius[k].X, y = DottedRadius[k].Y;
      DottedRadius[k] = Point2D{x * x - y * y - CC, 2.0 * x * y - DD};
    }
    ClearGraphicsScreen();
    // The copy comes before the new dots are plotted, so a step's dots reach the screen with the
    // next step, and the last ones through cleanUp.
    CopyFirstOffscreenWorldToUpdateBits();
    SetGWorldFirstOffscreenWorld();
    for (int k = 2; k <= 9; ++k) XGPort->XSetCPixel(R(DottedRadius[k].X), D(DottedRadius[k].Y), MyWhite);
    SetGWorldUpdateWorld();
    CopyUpdateBitsToScreen();
    FlushGraphicsWindowBuffer();
    MarkTime();
    FlushGraphicsWindowBuffer();
    Pause(10);
    MarkTime();
  }
  cleanUp();
  XGPort->XSetForeAndBackColor(fore, back);
}
