// The spherical ellipse's defaults and construction demo, and the linkage of
// the spherical lemniscate with its animation.
#include "spacecurves/SphericalConstructions.h"

#include <algorithm>
#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr long double kPiL = 3.1415926535898L;
constexpr double kPi = 3.1415926535898;
constexpr double kFourPi = 12.5663706143592;
constexpr double kQuarterPi = 0.78539816339745;

// The steps below share this one state and fill it in order: GetFoci sets N and F,
// GetPAndSecantFToP needs F, and GetPointEOnEllipse and GetMAndTangentToEllipseAtP need P of the
// same angle. A step left out means working with the values of an earlier angle.
SphericalEllipseState& S = EllipseConstruction;

void SetDotPen(std::int32_t w) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(w, 0, 32767));
  XGPort->XSetPenSize(s, s);
}

// Drawing steps choose colours only outside anaglyph stereo.
void Colour(const RGBColor& c) {
  if (!WantsAnaglyphStereo) XGPort->XSetForeColor(c);
}

vector Normalized(vector v) {
  Normalize(v);
  return v;
}

// TResolution samples have TResolution - 1 gaps, so the sample with that index falls on TMax. The
// ellipse defaults give 2 pi / 199, about 0.0316. TResolution has to be at least 2.
double Delta() { return (TMax - TMin) / (TResolution - 1); }

std::int16_t Steps(long double x) {
  return static_cast<std::int16_t>(std::clamp<long double>(std::nearbyint(x), -32768, 32767));
}

void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

}  // namespace

// ---- Defaults ---------------------------------------------------------------

void SetSphericalEllipseDefaults() {
  LookTowardsOriginFrom(-0.5, -3, 50);
  SetScaling(1.75);
  SetPreRenderingTranslation(0, 0, 0.5);
  TResolution = 200;
  // The focal distance bb, the angle aa = bb/2 + 0.15 and aa's morph ends
  // bb/2 + 0.005 and pi - bb/2 - 0.005, each to the 10 places a settings
  // file keeps: the curve sampled by arc length over a vast t range moves
  // with the last digit of aa and bb, and the file opens to these values.
  BB = 0.8915926536;
  AA = 0.5957963268;
  GG = 2000;
  HH = 1;
  II = 0.1;
  UpdateParameterReferences();
  GG0 = GG1 = 2000;
  BB0 = BB1 = BB;
  // At this end 2 aa is 0.9015926536, still 0.01 more than bb, so P on the circle of angle 2 aa
  // does not reach the focus F.
  AA0 = 0.4507963268;
  AA1 = 2.6907963268;
  HH0 = HH1 = 1;
  II0 = II1 = 0.1;
  UMin = UMin0 = UMin1 = -1;
  UMax = UMax0 = UMax1 = 1;
  MorphingStripLength = 32;
  // The range is one full turn, from 3 pi / 8 to 19 pi / 8, so the first and last longitudes
  // coincide.
  TMin = 1.178097245096175;
  TMax = 7.461282552275775;
  DrawingMicrosecondDelay = 32000;
}

// ---- Geometry of the ellipse construction -----------------------------------

namespace SphericalEllipse {

void GetFoci() {
  S.N = vector{0, 0, 1};
  S.F = vector{std::sin(BB), 0, std::cos(BB)};
}

vector LongitudeCircle(double theta, double T) { return GeographicCoordinates(2 * AA * T, theta); }
vector LietKreis(double theta) { return GeographicCoordinates(2 * AA, theta); }

void GetPAndSecantFToP(double theta) {
  S.P = LongitudeCircle(theta, 1);
  S.SecantFToP = Normalized(VectorDiffFcn(S.P, S.F));
}

// E is the point of the line N P at right angles to F - P and so equally far from F and P; scaling
// to length 1 keeps that. The arcs N E and E F therefore add up to the arc N P = 2 * AA at each
// longitude. Above pi the chord point projects to the short arc, while E belongs on the long one,
// so the opposite point is taken.
void GetPointEOnEllipse() {
  const vector FP = VectorDiffFcn(S.F, S.P);
  const double r = DotProd(S.P, FP) / DotProd(VectorDiffFcn(S.P, S.N), FP);
  vector E = ConvexCombination(r, S.N, S.P);
  if (2 * AA > kPi) E = MinusVector(E);
  S.E = Normalized(E);
}

// M halves the arc from F to P. As F and P have equal length, M is perpendicular to the secant and
// the cross product has length 1 already. The great circle through M in this direction holds the
// points equally far from F and P, E among them.
void GetMAndTangentToEllipseAtP(double) {
  S.M = Normalized(ConvexCombination(0.5, S.F, S.P));
  S.TangentToEllipseAtP = CrossFcn(S.M, S.SecantFToP);
}

}  // namespace SphericalEllipse

using namespace SphericalEllipse;

// ---- Drawing of the ellipse construction ------------------------------------

namespace {

// P1 and V must be perpendicular unit vectors, or Q leaves the sphere. The step is doubled, so
// half of TResolution steps close the circle: at 200, 100 steps of 4 pi / 199 reach 2.01 pi.
void DrawGreatCirclePointDirection(const vector& P1, const vector& V) {
  SetDotPen(DotSize + 1);
  const double s = kFourPi / (TResolution - 1);
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(P1);
    for (std::int32_t k = 1; k <= TResolution / 2; ++k) {
      const vector Q = LinearCombination(std::cos(k * s), std::sin(k * s), P1, V);
      if (DotProd(Q, ViewDirection) > 0)
        Dot(Q);
      else
        LineToPoint3D(Q);
    }
  });
  SetDotPen(1);
}

void DrawLongitudeCircleSegment(double theta) {
  SetDotPen(DotSize);
  // The number of points follows the arc: the defaults give 1.19 / 7.46 * 200, rounded to 32
  // points and 31 pieces. For n of 1 or less the loop does not run, so n - 1 does not divide by 0.
  const std::int16_t n = Steps(2 * AA / TMax * TResolution);
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(S.N);
    for (std::int32_t k = 1; k <= n - 1; ++k) LineToPoint3D(LongitudeCircle(theta, static_cast<double>(k) / (n - 1)));
  });
}

// Points of the straight chord are scaled to length 1, which puts them on the great-circle arc. A
// chord of length 1 at TResolution 200 gives n = 64. Opposite end points do not work, as their
// chord passes through the centre.
void DrawProjectSecant(const vector& P1, const vector& P2) {
  SetDotPen(DotSize);
  const std::int16_t n = Steps(static_cast<long double>(Distance3D(P1, P2)) / kPiL * TResolution);
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(P1);
    for (std::int32_t k = 1; k <= n - 1; ++k) {
      const double r = static_cast<double>(k) / (n - 1);
      LineToPoint3D(Normalized(LinearCombination(1 - r, r, P1, P2)));
    }
  });
}

void DrawFociE() {
  SetDotPen(2 * DotSize + 1);
  MarkPoint3D(S.N);
  MarkPoint3D(S.F);
  SetDotPen(DotSize);
}

void DrawLeitkreis() {
  SetDotPen(DotSize);
  MoveToPoint3D(LietKreis(TMin));
  for (std::int32_t k = 1; k <= TResolution - 1; ++k) LineToPoint3D(LietKreis(TMin + k * Delta()));
}

// Needs GetFoci before it, and leaves P, E and the secant of the last longitude in the shared
// state.
void DrawTheSphericalEllipse() {
  SetDotPen(DotSize + 1);
  UsingStereoWhenAppropriate([] {
    for (std::int32_t k = 0; k <= TResolution - 1; ++k) {
      GetPAndSecantFToP(TMin + k * Delta());
      GetPointEOnEllipse();
      if (k == 0)
        MoveToPoint3D(S.E);
      else
        LineToPoint3D(S.E);
    }
  });
  SetDotPen(1);
  if (WantsSatelliteKnot && WantsAnaglyphStereo && MovingSpaceCurve != nullptr)
    FastDrawMySpaceCurve(MovingSpaceCurve, TResolutionSat);
  FlushGraphicsWindowBuffer();
}

}  // namespace

// ---- Ellipse demo ------------------------------------------------------------

void PrepareForEllipseDemo() {
  if (TheOriginalCategory == SurfaceCategory)
    DotSize = std::max<std::int32_t>(2, DotSize);
  else
    DrawAffineNamedSurface(1, 1, 1, NumberOfPointsInStoredSurface3, StoredSurface3);
  Pause(30);
  GetFoci();
  SetDotPen(DotSize + 1);
  Colour(MyMagenta);
  DrawTheSphericalEllipse();
  Colour(ComplementRGBColor(TheChosenBackgroundRGB()));
  if (DisplayStyle == 1 && !WantsAnaglyphStereo)
    UsingStereoWhenAppropriate(DrawFociE);
  else
    UsingStereoWhenAppropriate(DrawFocis);
  Colour(MyBlue);
  UsingStereoWhenAppropriate(DrawLeitkreis);
  Pause(30);
}

// Sets the foci itself, because a single frame with chooseSingle of 2 or more comes here without
// PrepareForEllipseDemo.
void AddEllipseConstructionAt(double t) {
  GetFoci();
  Colour(MyBlue);
  SetDotPen(DotSize + 1);
  DrawLongitudeCircleSegment(t);
  GetPAndSecantFToP(t);
  UsingStereoWhenAppropriate([] { MarkPoint3D(S.P); });
  Colour(MyDarkGreen);
  GetMAndTangentToEllipseAtP(t);
  UsingStereoWhenAppropriate([] { MarkPoint3D(S.M); });
  SetDotPen(DotSize + 2);
  DrawGreatCirclePointDirection(S.M, S.TangentToEllipseAtP);
  SetDotPen(DotSize + 1);
  GetPointEOnEllipse();
  UsingStereoWhenAppropriate([] { MarkPoint3D(S.E); });
  Colour(MyBlue);
  DrawProjectSecant(S.F, S.P);
  DrawProjectSecant(S.F, S.E);
  FlushGraphicsWindowBuffer();
}

double EllipseDemoLongitude(std::int32_t i) { return TMin + i * Delta(); }

void CreateSphericalEllipseDemo(std::int32_t chooseSingle) {
  EllipseDemoFramesDrawn = 0;
  if (chooseSingle < 2) {
    PrepareForEllipseDemo();
    CopyScreenToFirstOffscreenWorld();
  }
  SetDotPen(DotSize);
  // Outside the space curves the demo starts at TMin as well.
  std::int32_t i = chooseSingle;
  bool abort = false;
  do {
    // Putting the stored background back removes the construction of the previous pass. With
    // chooseSingle of 2 or more it is the one an earlier call has stored.
    CopyFirstOffscreenWorldToScreen();
    EllipseDemoLastLongitude = EllipseDemoLongitude(i);
    AddEllipseConstructionAt(EllipseDemoLastLongitude);
    ++EllipseDemoFramesDrawn;
    if (DrawingMicrosecondDelay != 0) CheckForSlowMotionRendering(DrawingMicrosecondDelay);
    if (UserWantsAbort()) abort = true;
    WaitWhileButtonStillDown();
    // The body runs at least once. 0 goes through i = 0 .. TResolution - 1 unless aborted; a
    // positive k draws the one frame at TMin + k * Delta().
    ++i;
  } while (!(i >= TResolution || chooseSingle > 0 || abort));
  // The last construction stays when the window is exposed again.
  if (chooseSingle == 0) CopyScreenToUpdateBits();
  DotSize = 1;
}

void ShowSphericalEllipseDemo(std::int32_t chooseSingle) {
  SavedWantsAnaglyphStereo = WantsAnaglyphStereo;
  const double savedH = HH, savedI = II;
  HH = 0;
  II = 0;
  SetGWorldOnScreenWorld();
  CreateSphericalEllipseDemo(chooseSingle);
  HH = savedH;
  II = savedI;
  WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
}

// ---- Lemniscate construction -------------------------------------------------

bool IntersectGreatCircles(const vector& P1, const vector& P2, const vector& Q1, const vector& Q2, vector& Result) {
  Result = CrossFcn(CrossFcn(P1, P2), CrossFcn(Q1, Q2));
  if (DotProd(Result, Result) > 0) {
    Normalize(Result);
    return true;
  }
  return false;
}

void DrawGreatCircleArc(vector StartPt, vector EndPt, bool Modus) {
  Normalize(StartPt);
  Normalize(EndPt);
  // Rounding can carry the product just past 1, where acos is undefined, hence the clamp. A
  // quarter circle gives n = 32 + 5 = 37, and the 5 keeps n above 0 when the ends coincide.
  const double c = std::clamp(DotProd(StartPt, EndPt), -1.0, 1.0);
  const std::int32_t n = MyRound(64 * std::acos(c) / kPi) + 5;
  auto at = [&](std::int32_t k) {
    const double r = static_cast<double>(k) / n;
    return Normalized(LinearCombination(1 - r, r, StartPt, EndPt));
  };
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(StartPt);
    if (Modus) {
      for (std::int32_t k = 1; k <= n; ++k) LineToPoint3D(at(k));
    } else {
      SetDotPen(DotSize + 1);
      for (std::int32_t k = 0; k <= n; ++k) Dot(at(k));
      SetDotPen(DotSize);
    }
  });
}

void DrawSphericalLemniscateConstruction(std::int32_t i) {
  LemniscateLinkage& L = LastLemniscateLinkage;
  const double t = TMin + (i - 1) * Delta();
  L.C1 = vector{0, 0, 1};
  L.C2 = vector{std::sin(2 * DD), 0, std::cos(2 * DD)};
  L.P = vector{std::sin(CC) * std::cos(t), std::sin(CC) * std::sin(t), std::cos(CC)};
  L.R = SphericalLemniscateXYZCoord(t);
  if (FF == 0.5) {
    L.Q = ReflectionInAxis(L.R, L.P);
  } else {
    // (P x R) x P is the part of R perpendicular to P, so U points from P towards R. Q lies 2 * DD
    // along that arc, which makes P Q as long as the arc C1 C2.
    const vector U = Normalized(CrossFcn(CrossFcn(L.P, L.R), L.P));
    L.Q = LinearCombination(std::cos(2 * DD), std::sin(2 * DD), L.P, U);
  }
  SetDotPen(DotSize + 2);
  Colour(MyRed);
  DrawGreatCircleArc(L.C1, L.P, true);
  DrawGreatCircleArc(L.P, L.Q, true);
  DrawGreatCircleArc(L.Q, L.C2, true);
  SetDotPen(DotSize);
  const bool deleting = DeleteIsPressed();
  // The intersection stands first in the condition, so it is computed with DELETE held too; X is
  // then overwritten with (0, 0, 1), where its mark falls on C1.
  L.HasPole = IntersectGreatCircles(L.C1, L.P, L.C2, L.Q, L.X) && !deleting;
  if (L.HasPole) {
    if (L.X.Z < 0) L.X = MinusVector(L.X);
    const vector mX = MinusVector(L.X);
    Colour(MyDarkGreen);
    // A larger product means nearer to X. When P is nearer than C1, the dotted arcs run from P to
    // X and from C1 to the opposite point, so they prolong the red arc C1 P instead of covering
    // it.
    if (DotProd(L.P, L.X) > DotProd(L.C1, L.X)) {
      DrawGreatCircleArc(L.P, L.X, false);
      DrawGreatCircleArc(L.C2, L.X, false);
      DrawGreatCircleArc(L.Q, mX, false);
      DrawGreatCircleArc(L.C1, mX, false);
    } else {
      DrawGreatCircleArc(L.C1, L.X, false);
      DrawGreatCircleArc(L.Q, L.X, false);
      DrawGreatCircleArc(L.C2, mX, false);
      DrawGreatCircleArc(L.P, mX, false);
    }
    Colour(BlueYellow());
    DrawGreatCircleArc(L.R, L.X, true);
    DrawGreatCircleArc(L.R, mX, true);
    // T is perpendicular to both R and X. The ends lie 45 degrees to either side of R, so the arc
    // passes through R at a right angle to the arc R X.
    const vector T = Normalized(CrossFcn(L.R, L.X));
    DrawGreatCircleArc(LinearCombination(std::cos(kQuarterPi), std::sin(kQuarterPi), L.R, T),
                       LinearCombination(std::cos(kQuarterPi), -std::sin(kQuarterPi), L.R, T), true);
  } else {
    L.X = vector{0, 0, 1};
  }
  SetAppropriateForeAndBackColors(XGPort);
  UsingStereoWhenAppropriate([&] {
    // DotSize is raised and lowered within the lambda, so a repeated run starts from the same
    // size.
    ++DotSize;
    MarkPoint3D(L.R);
    --DotSize;
    for (const vector& p : {L.C1, L.C2, L.P, L.Q, L.X}) MarkPoint3D(p);
    if (!deleting) {
      Colour(MyDarkGreen);
      MoveToPoint3D(L.X);
      LineToPoint3D(MinusVector(L.X));
      SetAppropriateForeAndBackColors(XGPort);
      if (!AnimationInProgress) RightBottomMessage(280, "Press DELETE to omit Tangent Construction");
    }
  });
}

void ShowSpaceCurveConstruction(std::int16_t aSpaceCurve) {
  LemniscateFramesDrawn = 0;
  SetGWorldOnScreenWorld();
  if (TheOriginalCategory == SurfaceCategory && TheSurface == ProjectedSphere) {
    if (DisplayStyle == 1) XGPort->XSetForeColor(MyBlack);
    DrawSpaceCurveOntoSurface(aSpaceCurve, 1);
  }
  CopyScreenToSecondOffscreenWorld();
  if (aSpaceCurve != Spherical_Lemniscate) return;
  // i starts at 1 because the drawing subtracts 1, which covers TMin to TMax. The abort test
  // follows the drawing, so the last linkage stays on the screen.
  for (std::int32_t i = 1; i <= TResolution; ++i) {
    CopySecondOffscreenWorldToScreen();
    DrawSphericalLemniscateConstruction(i);
    ++LemniscateFramesDrawn;
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) break;
  }
}
