// The Henon map, the user and Welling x-y maps, their curves, the periodic
// orbits of the Henon map and the hit-count list.
#include "complexplane/HenonMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "formula/ExpBindings.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SpentStops.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

complex ViewCentre() { return complex{XCenter, YCenter}; }

bool OnScreen() {
  SetGWorldOnScreenWorld();
  return XGPort != nullptr;
}

// The points of the curve that exist.
std::int32_t CurvePoints(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, MaxFractalCurveRes); }

template <typename T>
void Free(T*& p) {
  if (p == nullptr) return;
  if constexpr (std::is_same_v<T, FractalCurve>) {
    if (MyFractalCurve == p) MyFractalCurve = nullptr;
  }
  MBDisposePtr(p);
  p = nullptr;
}

void FreeHenonArrays() {
  Free(HenonCurve);
  Free(HenonCopyCurve);
  Free(TheFractalScreen);
  Free(CopyFractalScreen);
  Free(TheScreenHeight);
  Free(TheSortKey);
}

void TellNoMemory() {
  if (OnScreen()) CopyScreenToUpdateBits();
  TellUser(Str255(kFractalMemoryMessage));
}

// The pen colour of the background (black or white) and its background.
void BackgroundColours() {
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
}

// A marker point in window coordinates: the view centre is subtracted as
// for the dots of the curve.
void MoveToPlanePoint(complex z) { MoveToComplexNumber(z - ViewCentre()); }

void TellUserText(const std::string& text) {
  Str255 message;
  message.SetBytes(text);
  TellUser(message);
}

}  // namespace

// ---------------------------------------------------------------- the maps

Point2D HenonMap(double A, double B, Point2D PreImage) {
  const double x = PreImage.X, y = PreImage.Y;
  return Point2D{y + 1 - A * x * x, B * x};
}

complex HenonMapComplex(complex PreImage) {
  const Point2D p = HenonMap(AA, BB, Point2D{PreImage.Re, PreImage.Im});
  return complex{p.X, p.Y};
}

Point2D HenonMap2D(Point2D PreImage) { return HenonMap(AA, BB, PreImage); }

complex HenonMapPowerComplex(complex Z, std::int32_t NumIt) {
  for (std::int32_t k = 1; k <= NumIt; ++k) Z = HenonMapComplex(Z);
  return Z;
}

RealMatrix2D HenonDeriv(complex Z) {
  RealMatrix2D M{};
  M(1, 1) = -2 * AA * Z.Re;
  M(1, 2) = 1;
  M(2, 1) = BB;
  M(2, 2) = 0;
  return M;
}

RealMatrix2D HenonDerivInv(complex Z) {
  RealMatrix2D M{};
  M(1, 1) = 0;
  M(1, 2) = 1 / BB;
  M(2, 1) = 1;
  M(2, 2) = 2 * AA * Z.Re / BB;
  return M;
}

void EigenvaluesDH(complex Z, double& EWP, double& EWN) {
  const double ax = AA * Z.Re;
  const double s = std::sqrt(ax * ax + BB);
  EWP = -ax + s;
  EWN = -ax - s;
}

double UserXYIterationX(double X, double Y) {
  EXPR_X = X;
  EXPR_Y = Y;
  return GetExpRealValue(gExpRealUser1);
}

double UserXYIterationY(double X, double Y) {
  EXPR_X = X;
  EXPR_Y = Y;
  return GetExpRealValue(gExpRealUser2);
}

complex UserXYIteration(complex PreImage) {
  const double x = PreImage.Re, y = PreImage.Im;
  return complex{UserXYIterationX(x, y), UserXYIterationY(x, y)};
}

Point2D UserXYIteration2D(Point2D PreImage) {
  const complex z = UserXYIteration(complex{PreImage.X, PreImage.Y});
  return Point2D{z.Re, z.Im};
}

Point2D WellingIteration2D(Point2D PreImage) {
  const std::int32_t N = std::clamp<std::int32_t>(NumberOfWellingPoints, 1, 20);
  std::int32_t J = 1;
  double MaxDot = DotProduct2D(PreImage, WellingPoints[1]);
  for (std::int32_t j = 2; j <= N; ++j) {
    const double dot = DotProduct2D(PreImage, WellingPoints[j]);
    if (dot > MaxDot) {
      J = j;
      MaxDot = dot;
    }
  }
  return Point2D{PreImage.X - WellingPoints[J].X, PreImage.Y - WellingPoints[J].Y};
}

complex WellingXYIteration(complex PreImage) {
  const Point2D p = WellingIteration2D(Point2D{PreImage.Re, PreImage.Im});
  return complex{p.X, p.Y};
}

// ---------------------------------------------------------------- allocation

bool CreateHenonCurve() {
  TerminationFlag = false;
  if (HenonCurve != nullptr) return true;
  FreeHenonArrays();
  HenonCurve = MBNewPtrTo<FractalCurve>();
  HenonCopyCurve = MBNewPtrTo<FractalCurve>();
  TheFractalScreen = MBNewPtrTo<Fractalscreen>();
  CopyFractalScreen = MBNewPtrTo<Fractalscreen>();
  TheScreenHeight = MBNewPtrTo<CoordinatesKey>();
  TheSortKey = MBNewPtrTo<CoordinatesKey>();
  if (HenonCurve && HenonCopyCurve && TheFractalScreen && CopyFractalScreen && TheScreenHeight && TheSortKey)
    return true;
  FreeHenonArrays();
  TellNoMemory();
  return false;
}

void DestroyHenonCurve() { FreeHenonArrays(); }

bool CreateUserCurve() {
  if (UserIterateCurve != nullptr) return true;
  UserIterateCurve = MBNewPtrTo<FractalCurve>();
  if (UserIterateCurve != nullptr) return true;
  TellNoMemory();
  return false;
}

void DestroyUserCurve() { Free(UserIterateCurve); }

// ---------------------------------------------------------------- iteration

void DoSomeHenonIterations(std::int32_t NumIterate) {
  if (HenonCurve == nullptr) return;
  FractalCurve& c = *HenonCurve;
  const std::int32_t n = CurvePoints(TResolution);
  const double a = AA, b = BB;
  for (std::int32_t k = 1; k <= NumIterate; ++k)
    for (std::int32_t i = 1; i <= n; ++i) {
      const double x = c[i].Re, y = c[i].Im;
      c[i] = complex{y + 1 - a * x * x, b * x};
    }
}

namespace {

// The 32 TResolution points of the whole curve, at most the curve's 65000.
std::int32_t WholeCurveCount(std::int32_t setting) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{32} * setting, 0, MaxFractalCurveRes));
}

// The 16 TResolution points of each segment of the starting curve, at most
// the curve's 65000.
std::int32_t SegmentCount(std::int32_t setting) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{16} * setting, MaxFractalCurveRes));
}

// H^NumIt at Z and its Jacobian there; Z becomes the image.
void HenonMapPowerDerivative(complex& Z, RealMatrix2D& Der, std::int32_t NumIt) {
  Der = IdentityRealMatrix2D();
  for (std::int32_t k = 1; k <= NumIt; ++k) {
    Der = RealMatrix2DProd(HenonDeriv(Z), Der);
    Z = HenonMapComplex(Z);
  }
}

// F(z) = H^Per(z) - z.
complex PeriodDefect(complex Z, std::int32_t Per) { return HenonMapPowerComplex(Z, Per) - Z; }

Point2D AsPoint(complex z) { return Point2D{z.Re, z.Im}; }
complex AsComplex(Point2D p) { return complex{p.X, p.Y}; }

// (Der - I)^-1 R into D; false when Der - I is singular.
bool SolveShifted(const RealMatrix2D& Der, complex R, complex& D, RealMatrix2D* inverse = nullptr) {
  RealMatrix2D inv{};
  if (!RealMatrix2DInverse(RealMatrix2DDifference(Der, IdentityRealMatrix2D()), inv)) return false;
  D = AsComplex(RealMatrix2DTimesPoint2D(inv, AsPoint(R)));
  if (inverse != nullptr) *inverse = inv;
  return true;
}

// The refinement of a candidate of period Per: the grid search when
// methodChoice, otherwise damped Newton steps and one full step.
void DoNewtonStep(complex& Z, std::int32_t NStp, std::int32_t Per, bool methodChoice) {
  if (methodChoice) {
    std::int32_t WasImproved = 0;
    for (std::int32_t round = 1; round <= NStp; ++round) {
      complex W = Z;
      const complex f = PeriodDefect(Z, Per);
      const complex g = I_Times(f);
      double best = AbsSquare(f);
      for (std::int32_t j = -8; j <= 8; ++j)
        for (std::int32_t k = -8; k <= 8; ++k) {
          const complex c = Z + (j / 16.0) * f + (k / 64.0) * g;
          const double d = AbsSquare(c - HenonMapPowerComplex(c, Per));
          if (d < best) {
            W = c;
            best = d;
            ++WasImproved;
          }
        }
      Z = W;
    }
    if (TabIsPressed()) TellUserText("Number of improvements = " + StrOf(WasImproved));
    return;
  }
  complex R = PeriodDefect(Z, Per);
  if (TabIsPressed()) TellUserText("Before ODE " + StrOf(AbsComplex(R)));
  for (std::int32_t k = 1; k <= NStp; ++k) {
    const double h = 1.0 / (NStp + 1 - k);
    RealMatrix2D Der{};
    complex W = Z;
    HenonMapPowerDerivative(W, Der, Per);
    R = W - Z;
    complex D1, D2;
    if (!SolveShifted(Der, R, D1)) break;
    complex Zm = Z - (h / 2) * D1;
    HenonMapPowerDerivative(Zm, Der, Per);
    if (!SolveShifted(Der, R, D2)) break;
    Z = Z - h * D2;
  }
  RealMatrix2D Der{}, inv{};
  complex W = Z;
  HenonMapPowerDerivative(W, Der, Per);
  R = W - Z;
  if (TabIsPressed()) TellUserText("After ODE " + StrOf(AbsComplex(R)));
  complex D;
  if (SolveShifted(Der, R, D, &inv)) {
    Z = Z - D;
    const double det = RealMatrix2DDeterminant(inv);
    if (std::abs(det) > 64 && TabIsPressed()) TellUserText(StrOf(det));
  }
}

constexpr char kKeepOrbitMessage[] =
    "Terminate Iteration(s) with ESCAPE (No Save) or Button (This Orbit Saved)";

RGBColor OrbitColour() { return TheBackground == BlackBackground ? MyOrange : MyBlue; }

void RedrawCloudAndMarkers(bool clear) {
  if (!OnScreen()) return;
  if (clear) ClearGraphicsScreen();
  DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
  DrawHenonFixedPts(true);
}

}  // namespace

bool FarFromLowerPeriods(complex z0, std::int32_t Per) {
  const double bound = 4 * HH;
  const auto far = [&](std::int32_t n) { return AbsSquare(HenonMapPowerComplex(z0, n) - z0) >= bound; };
  if (Per == 1) return true;
  if (Per == 2 || Per % 2 != 0) return far(1);
  if (Per % 4 == 2) return far(2) && far(Per / 2);
  return far(Per / 2);
}

std::string NoCandidateMessage(std::int32_t Per) {
  return "No Candidate for Period ii = " + StrOf(Per, 2) + "  in Current Points. Try again or larger hh";
}

void CheckForOrbitsOfPeriod(std::int32_t Per, bool DoAllGraphic, bool& HaveOrbit, bool tells) {
  HaveOrbit = false;
  if (HenonCurve == nullptr || HenonCopyCurve == nullptr) return;
  bool HaveCandidate = false;
  std::int32_t NotTooMany = 0;
  const std::int32_t saved = TResolution;
  TResolution = WholeCurveCount(saved);
  DoSomeHenonIterations(2000);
  FractalCurve& curve = *HenonCurve;
  FractalCurve& copy = *HenonCopyCurve;
  for (std::int32_t i = 1; i <= TResolution; ++i) copy[i] = curve[i];
  DoSomeHenonIterations(Per);
  if (DoAllGraphic) {
    PeriodIIExists = false;
    RedrawCloudAndMarkers(true);
  }
  const std::int32_t lastOrbitPoint = std::min<std::int32_t>(8 + Per, 90);
  for (std::int32_t i = 1; i <= TResolution; ++i) {
    const complex z0 = copy[i], z1 = curve[i];
    if (!(AbsSquare(z1 - z0) < HH) || NotTooMany >= 32 || !FarFromLowerPeriods(z0, Per)) continue;
    HaveCandidate = true;
    ++NotTooMany;
    complex z = z0;
    if (DoAllGraphic) {
      DoNewtonStep(z, 40, Per, false);
      if (AbsComplex(PeriodDefect(z, Per)) >= HH / 128) DoNewtonStep(z, 40, Per, true);
      DoNewtonStep(z, 8, Per, false);
      copy[i] = z;
      curve[i] = HenonMapPowerComplex(z, Per);
      if (!(AbsComplex(curve[i] - z) < HH / 1024)) {
        HaveCandidate = false;
        continue;
      }
      if (OnScreen()) {
        DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
        DrawHenonFixedPts(false);
        MarkPeriodicOrbit(z, Per, OrbitColour());
        BlinkOrbit(z, kKeepOrbitMessage);
      }
      // A stop key (Escape, or "." with a modifier held) that ended the
      // blinking declines the orbit, whichever of them it was; it stays
      // queued, so the candidates after it are declined too.
      RereadPolledInput();
      if (StopKeyPending()) continue;
      PickablePoints[9] = z;
      for (std::int32_t k = 10; k <= lastOrbitPoint; ++k) PickablePoints[k] = HenonMapComplex(PickablePoints[k - 1]);
      if (ShiftIsLocked()) NotTooMany = 32;
      HaveOrbit = true;
      RedrawCloudAndMarkers(true);
    } else {
      DoNewtonStep(z, 40, Per, false);
      DoNewtonStep(z, 8, Per, false);
      copy[i] = z;
      Period4Orb = z;
      if (AbsComplex(PeriodDefect(z, Per)) < HH / 1024) {
        NotTooMany = 32;
        HaveOrbit = true;
      } else {
        HaveCandidate = false;
      }
    }
  }
  if (!HaveCandidate && tells) RightBottomMessage(360, NoCandidateMessage(Per));
  if (DoAllGraphic) RedrawCloudAndMarkers(true);
  TResolution = saved;
}

bool ImprovePickedPoint(Point2D MousePt, bool ComputeOnly, std::int32_t* found) {
  std::int32_t n = 4;
  if (Period4Exists) {
    n = 8;
    if (PeriodIIExists) n = std::clamp<std::int32_t>(8 + MyRound(II), 8, 90);
  }
  const complex z{MousePt.X, MousePt.Y};
  std::int32_t match = 0;
  for (std::int32_t k = 1; k <= n; ++k)
    if (AbsSquare(z - PickablePoints[k]) < 6.103515625e-5) match = k;
  if (found != nullptr) *found = match;
  if (match == 0) return false;
  if (!ComputeOnly && OnScreen()) {
    XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize + 2), static_cast<std::int16_t>(DotSize + 2));
    BlinkOrbit(PickablePoints[match], "Terminate Iteration(s) with ESCAPE or Button");
    XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  }
  return true;
}

void DrawHenonFixedPts(bool MoreThenFour) {
  if (!OnScreen()) return;
  if (UseHitCountColor)
    XGPort->XSetForeColor(MyGreen);
  else
    BackgroundColours();
  // Circles of 4 pixels about the fixed points.
  for (const complex p : {FixPt1, FixPt2}) {
    MoveToPlanePoint(p);
    DrawPixelCircle(4);
  }
  if (Period2Exists) {
    MoveToPlanePoint(Period2Orb1);
    DrawDagger(4);
    MoveToPlanePoint(Period2Orb2);
    DrawDagger(4);
  }
  if (Period4Exists) {
    MarkPeriodicOrbit(Period4Orb, 4, TheBackground == BlackBackground ? MyWhite : MyBlack);
    // The kept orbit has at most 80 points, whatever ii became since.
    if (PeriodIIExists && MoreThenFour)
      MarkPeriodicOrbit(PickablePoints[9], std::clamp<std::int32_t>(MyRound(std::abs(II)), 1, 80), OrbitColour());
  }
  if (OnScreen()) {
    CopyScreenToUpdateBits();
    FlushGraphicsWindowBuffer();
  }
}

void MarkPeriodicOrbit(complex Z, std::int32_t NumIt, RGBColor TheColor) {
  if (!OnScreen()) return;
  BackgroundColours();
  complex w = Z;
  for (std::int32_t k = 1; k <= NumIt; ++k) {
    w = HenonMapComplex(w);
    MoveToPlanePoint(w);
    if (NumIt == 4)
      DrawSquare(3);
    else
      DrawDiamond(5);
    if (k == 1) {
      RGBColor fore;
      XGPort->XGetForeColor(fore);
      XGPort->XSetForeColor(MyGreen);
      MoveToPlanePoint(w);
      DrawDiamond(6);
      XGPort->XSetForeColor(fore);
    }
    XGPort->XSetForeColor(TheColor);
  }
  FlushGraphicsWindowBuffer();
  CopyScreenToFirstOffscreenWorld();
}

void BlinkOrbit(complex Z, const std::string& Message) {
  if (!OnScreen()) return;
  TheBackground = BlackBackground;
  WaitWhileButtonStillDown();
  if (!OnScreen()) return;
  BackgroundColours();
  CopyFirstOffscreenWorldToScreen();
  RightBottomMessage(360, Message);
  if (!OnScreen()) return;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize + 2), static_cast<std::int16_t>(DotSize + 2));
  XGPort->XSetPenMode(10);
  complex z = Z;
  // The blinking is a wait for the user, and ends as one does: on a stop
  // key or Delete, or on a click of button 1 off the Pause field, held or
  // queued behind whatever came before it; a click in the pane is taken,
  // with the later presses of its burst, one outside it stays queued for
  // the bar it was meant for. Every other pass either pauses with the cross
  // off, or shows the cross, pauses, takes it off again and steps on, so a
  // wait never ends with a cross left on the picture.
  bool pauseNext = true;
  const PointWaitEnd end = WaitForAPoint(0, [&] {
    if (pauseNext) {
      pauseNext = false;
      MicroPauseNoDel(50000);
      return;
    }
    pauseNext = true;
    MoveToPlanePoint(z);
    DrawCross(6);
    FlushGraphicsWindowBuffer();
    MicroPauseNoDel(300000);
    MoveToPlanePoint(z);
    DrawCross(6);
    FlushGraphicsWindowBuffer();
    z = HenonMapComplex(z);
  });
  if (end == PointWaitEnd::Clicked) TakeHeldPointPress();
  WaitWhileButtonStillDown();
  if (!OnScreen()) return;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  XGPort->XSetPenMode(8);
}

void DrawEigenvectorsDH() {
  if (HenonCurve == nullptr || !OnScreen()) return;
  const std::int32_t n = std::min<std::int32_t>(100, CurvePoints(TResolution));
  const FractalCurve& curve = *HenonCurve;
  const auto line = [](complex z, double l, double length) {
    const complex dir{l, BB};
    const double norm = AbsComplex(dir);
    if (!(norm > 0)) return;
    MoveToPlanePoint(z);
    LineToComplexNumber(z + (length / norm) * dir - ViewCentre());
  };
  XGPort->XSetForeColor(MyGreen);
  for (std::int32_t i = 1; i <= n; ++i) {
    double EWP = 0, EWN = 0;
    EigenvaluesDH(curve[i], EWP, EWN);
    line(curve[i], curve[i].Re >= 0 ? EWP : EWN, 0.05);
  }
  XGPort->XSetForeColor(MyRed);
  for (std::int32_t i = 1; i <= n; ++i) {
    double EWP = 0, EWN = 0;
    EigenvaluesDH(curve[i], EWP, EWN);
    line(curve[i], curve[i].Re < 0 ? EWP : EWN, 0.1);
  }
  BackgroundColours();
  FlushGraphicsWindowBuffer();
}

// ---------------------------------------------------------------- starting curve

namespace {

// The straight segment from P to Q in N points, into curve[first + 1 ..].
void Segment(FractalCurve& curve, std::int32_t first, std::int32_t N, complex P, complex Q) {
  for (std::int32_t i = 1; i <= N && first + i <= MaxFractalCurveRes; ++i) {
    const double t = N > 1 ? static_cast<double>(i - 1) / (N - 1) : 0.0;
    curve[first + i] = RealLinearCombination(1 - t, t, P, Q);
  }
}

void SetInitialCurve(std::int32_t N) {
  FractalCurve& curve = *HenonCurve;
  Segment(curve, 0, N, FixPt1, FixPt2);
  if (std::int64_t{2} * N != TResolution) return;
  if (Period2Exists) {
    Segment(curve, N, N, Period2Orb1, Period2Orb2);
  } else {
    for (std::int32_t i = 1; i <= N && N + i <= MaxFractalCurveRes; ++i)
      curve[N + i] = curve[i] + complex{0, 0.25};
  }
}

}  // namespace

void InitializeHenonIterationCurve(std::int32_t TResolution2, bool& P2Exists, bool& P4Exists, bool shown) {
  BB = std::abs(BB) + kHenonBStep;
  if (!CreateHenonCurve()) return;
  RepeatImage = false;
  const double a = AA, b = BB;
  const double p = (1 - b) / (2 * a), r = std::sqrt(p * p + 1 / a);
  FixPt1 = complex{-p - r, b * (-p - r)};
  FixPt2 = complex{-p + r, b * (-p + r)};
  PickablePoints[1] = FixPt1;
  PickablePoints[2] = FixPt2;
  const double D = 1 / a - 3 * p * p;
  P2Exists = D >= 0;
  if (P2Exists) {
    const double x1 = p + std::sqrt(D);
    Period2Orb1 = complex{x1, b * (2 * p - x1)};
    Period2Orb2 = complex{2 * p - x1, b * x1};
    PickablePoints[3] = Period2Orb1;
    PickablePoints[4] = Period2Orb2;
  }
  const std::int32_t N = std::min<std::int32_t>(TResolution2, MaxFractalCurveRes);
  SetInitialCurve(N);
  if (shown) {
    DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
    if (OnScreen()) FlushGraphicsWindowBuffer();
  }
  // The period-4 search works on the object's setting times 32.
  const std::int32_t whole = TResolution;
  TResolution = whole / 32;
  HHCopy = HH;
  HH = 0.001;
  CheckForOrbitsOfPeriod(4, false, P4Exists, shown);
  HH = HHCopy;
  if (P4Exists) {
    PickablePoints[5] = Period4Orb;
    for (std::int32_t k = 1; k <= 3; ++k) PickablePoints[k + 5] = HenonMapComplex(PickablePoints[k + 4]);
  }
  TResolution = whole;
  SetInitialCurve(N);
  IterationSegmentExists = false;
}

// ---------------------------------------------------------------- hit counts

void SortByArrayPointers(CoordinatesKeyPtr ScreenPtr, std::int32_t NumberOfPoints, CoordinatesKeyPtr XKeyPtr) {
  if (ScreenPtr == nullptr || XKeyPtr == nullptr) return;
  const std::int32_t n = std::clamp<std::int32_t>(NumberOfPoints, 0, MaxCoordinatesKey);
  CoordinatesKey& screen = *ScreenPtr;
  CoordinatesKey& xkey = *XKeyPtr;
  for (std::int32_t k = 0; k <= n; ++k) xkey[k] = k;
  screen[0] = 2147483647;
  std::int32_t* first = &xkey[1];
  std::sort(first, first + n, [&screen](std::int32_t a, std::int32_t b) { return screen[a] > screen[b]; });
  if (HitListSortPauseMicroseconds > 0) MicroPause(HitListSortPauseMicroseconds);
}

namespace {

// Entry i of a hit list: h, v and n in columns 1, 2, 3.
struct HitRow {
  Fractalscreen& s;
  std::int32_t i;
  std::int16_t& h() { return s(i, 1); }
  std::int16_t& v() { return s(i, 2); }
  std::int16_t& n() { return s(i, 3); }
};

// Appends the pixels of the current points with count 1 after the live
// entries, as long as the list has room.
void AppendPixelsOfCurve(Fractalscreen& list, std::int32_t& NumHits) {
  const FractalCurve& curve = *HenonCurve;
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t i = 1; i <= n && NumHits < MaxFractalCurveRes; ++i) {
    const complex z = curve[i];
    if (!std::isfinite(z.Re) || !std::isfinite(z.Im)) continue;
    HitRow e{list, ++NumHits};
    e.h() = R(z.Re);
    e.v() = D(z.Im);
    e.n() = 1;
  }
}

// Sorts entries 1 .. NumHits of TheFractalScreen by descending key, merges
// entries of the same pixel (counts added, at most kMaxHitCount) and leaves
// the distinct pixels in order in TheFractalScreen.
void SortAndMerge(std::int32_t& NumHits) {
  Fractalscreen& from = *TheFractalScreen;
  Fractalscreen& to = *CopyFractalScreen;
  CoordinatesKey& keys = *TheScreenHeight;
  CoordinatesKey& order = *TheSortKey;
  for (std::int32_t i = 1; i <= NumHits; ++i) keys[i] = HitKey(from(i, 1), from(i, 2));
  SortByArrayPointers(TheScreenHeight, NumHits, TheSortKey);
  std::int32_t live = 0;
  for (std::int32_t k = 1; k <= NumHits; ++k) {
    const std::int32_t i = order[k];
    if (live > 0 && keys[order[k - 1]] == keys[i]) {
      std::int16_t& n = to(live, 3);
      n = static_cast<std::int16_t>(std::min<std::int32_t>(kMaxHitCount, std::int32_t{n} + from(i, 3)));
    } else {
      ++live;
      to(live, 1) = from(i, 1);
      to(live, 2) = from(i, 2);
      to(live, 3) = from(i, 3);
    }
  }
  NumHits = live;
  std::swap(TheFractalScreen, CopyFractalScreen);
}

bool HitListExists() {
  return HenonCurve != nullptr && TheFractalScreen != nullptr && CopyFractalScreen != nullptr &&
         TheScreenHeight != nullptr && TheSortKey != nullptr;
}

}  // namespace

void StartNewFractalScreen(std::int32_t& NumHits) {
  NumHits = 0;
  if (!HitListExists()) return;
  AppendPixelsOfCurve(*TheFractalScreen, NumHits);
  DoSomeHenonIterations(1);
  AppendPixelsOfCurve(*TheFractalScreen, NumHits);
  SortAndMerge(NumHits);
}

void AddIterationToHitPoints(std::int32_t& NumHits) {
  if (!HitListExists()) return;
  for (int pass = 0; pass < 2; ++pass) {
    DoSomeHenonIterations(1);
    AppendPixelsOfCurve(*TheFractalScreen, NumHits);
    SortAndMerge(NumHits);
  }
}

RGBColor HitCountColor(std::int32_t n) {
  const double w = std::min(1.0, std::sqrt(n / 1024.0));
  return RGBValue2RGBColor(RGBValue{0, w, (w + 0.5) / 2});
}

void DrawTheHitPoints() {
  if (TheFractalScreen == nullptr || !OnScreen()) return;
  Fractalscreen& list = *TheFractalScreen;
  const std::int32_t live = std::clamp<std::int32_t>(NumHitPoints, 0, MaxFractalCurveRes);
  TerminationFlag = false;
  for (std::int32_t i = 1; i <= live; ++i) {
    const std::int16_t h = list(i, 1), v = list(i, 2), n = list(i, 3);
    if (n > 30720) TerminationFlag = true;
    XGPort->XSetForeColor(HitCountColor(n));
    XGPort->XMoveTo(h, v);
    XGPort->XLineTo(h, static_cast<std::int16_t>(v - (n - 1) / 8));
  }
  FlushGraphicsWindowBuffer();
}

// ---------------------------------------------------------------- displays

namespace {

// Pauses of the displays; Delete and Escape end them.
void PauseMicroseconds(std::int64_t us) {
  if (us > 0) MicroPause(static_cast<std::uint64_t>(us));
}

void SpeedUpMessageWhenWanted() {
  if (MessageControl) PrintSpeedUpMessage();
}

// Delete ends the speed-up message for the rest of the display.
void EraseSpeedUpMessageOnDelete() {
  if (MessageControl && DeleteIsPressed()) {
    EraseSpeedUpMessage();
    if (OnScreen()) CopyScreenToUpdateBits();
    MessageControl = false;
  }
}

// The hit-count display: the list grows by two iterates per frame until a
// click, an abort or a count above 30720; three red iterates end it. The
// click is the first press of button 1 off the Pause field, held or queued
// anywhere: one in the pane is the display's and is taken with the later
// presses of its burst, one on the menu bar or the toolbar stays queued for
// it, as after a spin.
void ShowHitCounts() {
  DoSomeHenonIterations(20);
  StartNewFractalScreen(NumHitPoints);
  do {
    AddIterationToHitPoints(NumHitPoints);
    if (OnScreen()) ClearGraphicsScreen();
    DrawTheHitPoints();
    DrawHenonFixedPts(true);
    IfSpaceBarIsPressedThenFreezeAction();
    BeAGoodCitizen(1);
  } while (!ClickEndsAndIsTaken() && !UserWantsAbort() && !TerminationFlag);
  UseHitCountColor = false;
  if (OnScreen()) XGPort->XSetForeColor(MyRed);
  for (int k = 0; k < 3; ++k) {
    DoSomeHenonIterations(1);
    if (OnScreen()) XGPort->XSetForeColor(MyRed);
    DrawDottedFractalCurve(HenonCurve, false);
  }
  DrawHenonFixedPts(true);
  WaitWhileButtonStillDown();
}

}  // namespace

void ShowHenonOrbitAsItStands() {
  if (HenonCurve == nullptr || UseHitCountColor || !OnScreen()) return;
  RGBColor savedFore, savedBack;
  XGPort->XGetForeAndBackColor(savedFore, savedBack);
  const std::int32_t n = IterationSegmentExists ? TResolution : WholeCurveCount(TResolution);
  BackgroundColours();
  DrawDottedRainbowFractalCurve(n, HenonCurve, 1, true);
  DrawHenonFixedPts(true);
  if (OnScreen()) XGPort->XSetForeAndBackColor(savedFore, savedBack);
}

void ShowHenonIntervalOrbit(std::int16_t NumberOfIterations, bool ShowAll, bool NewScreen, bool WantContinue,
                            std::int32_t TheMicroseconds) {
  double keptB = HenonBKeptThroughTheNextDrawing;
  HenonBKeptThroughTheNextDrawing = std::numeric_limits<double>::quiet_NaN();
  // The still picture after an animation or its playback (a stop spent, or
  // the film's end) keeps b as the animation gave it back: the next drawing
  // of that state, which starts its curve with the same |b| + step, shows
  // this very picture, where a b moved on by the step would draw another.
  if (std::isnan(keptB) && AStopIsSpent()) keptB = BB;
  if (!OnScreen()) return;
  MessageControl = NumberOfIterations > 5;
  RGBColor savedFore, savedBack;
  XGPort->XGetForeAndBackColor(savedFore, savedBack);
  const std::int32_t savedTResolution = TResolution;
  const auto restore = [&] {
    TResolution = savedTResolution;
    if (!std::isnan(keptB)) BB = keptB;
    if (OnScreen()) XGPort->XSetForeAndBackColor(savedFore, savedBack);
  };
  std::int32_t TResolution2 = 0;
  if (!IterationSegmentExists) {
    TResolution2 = SegmentCount(TResolution);
    TResolution = WholeCurveCount(TResolution);
  }
  if (UseHitCountColor && HenonCurve != nullptr) {
    ShowHitCounts();
    restore();
    return;
  }
  const bool reinitialise = (HenonCurve == nullptr || NumberOfIterations == 0 || (ShowAll && !FilmStripCreated)) &&
                            !(WantContinue && HenonCurve != nullptr) && !IterationSegmentExists;
  if (reinitialise) {
    UseHitCountColor = false;
    WantContinue = false;
    InitializeHenonIterationCurve(TResolution2, Period2Exists, Period4Exists);
    if (HenonCurve == nullptr) {
      restore();
      return;
    }
    DrawHenonFixedPts(false);
    PauseMicroseconds(TheMicroseconds / 16);
  }
  if (HenonCurve == nullptr) {
    restore();
    return;
  }
  for (std::int32_t k = 1; k <= NumberOfIterations; ++k) {
    const bool IterationScreen = k < 16 && !WantContinue;
    if (RepeatImage && OnScreen()) {
      ClearGraphicsScreen();
      BackgroundColours();
      SpeedUpMessageWhenWanted();
      DrawHenonFixedPts(true);
      DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, false);
      PauseMicroseconds(TheMicroseconds);
    }
    DoSomeHenonIterations(1);
    if (OnScreen()) FlushGraphicsWindowBuffer();
    PauseMicroseconds(TheMicroseconds);
    if (k == NumberOfIterations || RepeatImage || (ShowAll && !FilmStripCreated && !DeleteIsPressed())) {
      if (RepeatImage) {
        DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, false);
      } else if (NewScreen) {
        if (OnScreen()) BackgroundColours();
        DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
        SpeedUpMessageWhenWanted();
        DrawHenonFixedPts(true);
      } else {
        DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, IterationScreen);
      }
      if (!NewScreen || RepeatImage) {
        if (OnScreen()) BackgroundColours();
        SpeedUpMessageWhenWanted();
        DrawHenonFixedPts(true);
      }
    }
    EraseSpeedUpMessageOnDelete();
    IfSpaceBarIsPressedThenFreezeAction();
    // Escape stops the iterations at any delay, one at or below a
    // millisecond too.
    if (UserWantsAbort()) {
      if (MessageControl) {
        EraseSpeedUpMessage();
        if (OnScreen()) CopyScreenToUpdateBits();
        MessageControl = false;
      }
      break;
    }
  }
  if (RepeatImage) {
    DoSomeHenonIterations(1000);
    FractalCurve& curve = *HenonCurve;
    const std::int32_t n = CurvePoints(TResolution);
    for (std::int32_t i = 1; i <= n; ++i) {
      const double r2 = AbsSquare(curve[i]);
      if (!(r2 >= 1.0 / 1024 && r2 <= 32)) curve[i] = Period2Orb1;
    }
  }
  restore();
}

void MakeHenonCurveUndrawn(std::int16_t NumberOfIterations) {
  const double keptB = std::exchange(HenonBKeptThroughTheNextDrawing, std::numeric_limits<double>::quiet_NaN());
  const std::int32_t setting = TResolution;
  IterationSegmentExists = false;
  DestroyHenonCurve();
  UseHitCountColor = false;
  TResolution = WholeCurveCount(setting);
  InitializeHenonIterationCurve(SegmentCount(setting), Period2Exists, Period4Exists, false);
  DoSomeHenonIterations(NumberOfIterations);
  TResolution = setting;
  if (!std::isnan(keptB)) BB = keptB;
}

// ---------------------------------------------------------------- user and Welling

namespace {

// The starting segment of the user and Welling displays from P1 to P2.
bool InitializeIterationCurve(complex P1, complex P2) {
  if (!CreateUserCurve()) return false;
  Segment(*UserIterateCurve, 0, CurvePoints(TResolution), P1, P2);
  IterationSegmentExists = false;
  return true;
}

// Step 1 of both displays: the segment anew (unless continuing an existing
// curve) and its dots.
bool StartXYDisplay(bool NewScreen, bool WantContinue, complex P1, complex P2) {
  if (!WantContinue || UserIterateCurve == nullptr) {
    if (!InitializeIterationCurve(P1, P2)) return false;
    DrawDottedRainbowFractalCurve(TResolution, UserIterateCurve, 1, NewScreen);
  } else {
    DrawDottedRainbowFractalCurve(TResolution, UserIterateCurve, 1, false);
  }
  return true;
}

// An abort without Shift ends the display after a short pause.
bool AbortWithoutShift() {
  if (UserWantsAbort() && !ShiftIsPressed()) {
    MicroPause(3000);
    return true;
  }
  return false;
}

// The user map's start: the segment from (cc, dd) ii to (cc, dd); hh, the
// applications of the map between two frames, is made a whole number of at
// least 1.
complex UserXYSegmentStart() { return complex{CC * II, DD * II}; }
complex UserXYSegmentEnd() { return complex{CC, DD}; }
void WholeUserXYApplications() { HH = std::max(1, MyRound(HH)); }

}  // namespace

void StartUserXYIterationUndrawn() {
  if (!InitializeIterationCurve(UserXYSegmentStart(), UserXYSegmentEnd())) return;
  WholeUserXYApplications();
}

void ShowUserXYCurveIteration(std::int16_t NumberOfIterations, bool NewScreen, bool WantContinue, std::int32_t) {
  if (!StartXYDisplay(NewScreen, WantContinue, UserXYSegmentStart(), UserXYSegmentEnd())) return;
  WholeUserXYApplications();
  const std::int32_t HBound = Rotate_Translate_Dolly_Mode ? 1 : MyRound(HH);
  FractalCurve& curve = *UserIterateCurve;
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t J = 1; J <= NumberOfIterations; ++J) {
    if (NumberOfIterations < 32) MicroPause(5500);
    for (std::int32_t h = 1; h <= HBound; ++h)
      for (std::int32_t i = 1; i <= n; ++i) curve[i] = UserXYIteration(curve[i]);
    DrawDottedRainbowFractalCurve(TResolution, UserIterateCurve, 1, false);
    if (AbortWithoutShift()) return;
    IfSpaceBarIsPressedThenFreezeAction();
  }
}

void ShowWellingXYCurveIteration(std::int32_t NumberOfIterations, bool NewScreen, bool WantContinue, std::int32_t) {
  if (!StartXYDisplay(NewScreen, WantContinue, complex{AA, BB}, complex{CC, DD})) return;
  FractalCurve& curve = *UserIterateCurve;
  const std::int32_t n = CurvePoints(TResolution);
  for (std::int32_t J = 1; J <= NumberOfIterations; ++J) {
    if (NumberOfIterations < 32) MicroPause(5500);
    for (std::int32_t i = 1; i <= n; ++i) curve[i] = WellingXYIteration(curve[i]);
    if (J >= 101) DrawTheDottedRainbowFractalCurve(UserIterateCurve, 1, false, J);
    IfSpaceBarIsPressedThenFreezeAction();
    if (AbortWithoutShift()) return;
  }
}
