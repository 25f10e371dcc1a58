// The dragon curve by rotation and by roofs, with the tiles of the plane.
#include "complexplane/DragonCurve.h"

#include <algorithm>
#include <cmath>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Drawing3D.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

bool OnScreen() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  return XGPort != nullptr;
}

void SetPen(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

bool CurvesExist() { return DragonCurve != nullptr && RotatedDragonCurve != nullptr && NextStepDragonCurve != nullptr; }

// TResolution is shared with other curves, so it is clamped here before it serves as an index
// limit.
std::int32_t Points() { return std::clamp<std::int32_t>(TResolution, 0, MaxFractalCurveRes); }

// The drawing helpers place copies of the curve by moving this shared view centre, so whoever
// changes it must set it back to 0 when done.
void SetViewCentre(complex c) {
  XCenter = c.Re;
  YCenter = c.Im;
}

// ------------------------------------------------------------ rotation

// One frame of the turning stages: the curve in rainbow colours (black on
// white), a small circle about the origin and, in the second stage, the
// turned copy in red.
void DrawTurningFrame(bool withCopy) {
  if (!OnScreen()) return;
  ClearGraphicsScreen();
  const std::int32_t n = Points();
  const bool white = TheBackground == WhiteBackground;
  const FractalCurve& c = *DragonCurve;
  if (n >= 1) MoveToComplexNumber(c[1]);
  for (std::int32_t i = 2; i <= n; ++i) {
    XGPort->XSetForeColor(white ? MyBlack : LocalColor(TResolution, i, DragonFrequency()));
    LineToComplexNumber(c[i]);
  }
  DrawCircleInColor(white ? MyBlack : MyWhite, Point2D{0, 0}, 1.0 / 64);
  if (withCopy) {
    const FractalCurve& r = *RotatedDragonCurve;
    XGPort->XSetForeColor(white ? MyBlack : MyRed);
    if (n >= 1) MoveToComplexNumber(r[1]);
    for (std::int32_t i = 2; i <= n; ++i) LineToComplexNumber(r[i]);
  }
  FlushGraphicsWindowBuffer();
  PauseDelete(3);
}

// Each point depends only on its own old value, so from and to may be the same curve. A factor of
// modulus 1 turns the curve about the origin.
void MultiplyCurve(const FractalCurve& from, FractalCurve& to, complex factor) {
  const std::int32_t n = Points();
  for (std::int32_t i = 1; i <= n; ++i) to[i] = from[i] * factor;
}

// One step is pi / 16, or 11.25 degrees clockwise; four steps make 45 degrees and eight make 90.
const complex& SixteenthTurn() {
  static const complex t{std::cos(-kPi / 16), std::sin(-kPi / 16)};
  return t;
}

// The turns are about the origin, so the end point must lie there to act as the pivot and as the
// joint with the turned copy.
void TranslateDragonCurveEndPointToOrigin() { TranslateFractalCurve(-(*DragonCurve)[Points()], DragonCurve); }

void ScaleDragonCurveBySqrareRootOfHalf() { ScaleFractalCurve(std::sqrt(0.5), DragonCurve); }

// The turns below draw their frames and pause only when shown.
void ShowProgressive45DegreeRotationOfFirstPart(bool shown) {
  for (int k = 0; k < 4; ++k) {
    MultiplyCurve(*DragonCurve, *DragonCurve, SixteenthTurn());
    if (shown) DrawTurningFrame(false);
  }
  if (shown) PauseDelete(10);
}

void ShowProgressive90DegreeRotationOfSecondPart(bool shown) {
  // The first step also fills RotatedDragonCurve from the curve; the seven steps below then turn
  // it in place to a full 90 degrees.
  MultiplyCurve(*DragonCurve, *RotatedDragonCurve, SixteenthTurn());
  if (shown) DrawTurningFrame(true);
  for (int k = 0; k < 7; ++k) {
    MultiplyCurve(*RotatedDragonCurve, *RotatedDragonCurve, SixteenthTurn());
    if (shown) DrawTurningFrame(true);
  }
  if (shown) PauseDelete(30);
}

void Adjoin90DegreeRotatedDragonCurveToEndOfDragonCurve() {
  const std::int32_t n = Points();
  FractalCurve& c = *DragonCurve;
  const FractalCurve& r = *RotatedDragonCurve;
  // The copy is appended backwards, from the pivot outwards. Its point n is the pivot itself,
  // already held in c[n], so it is skipped: n = 3 gives c[4] = r[2] and c[5] = r[1]. Nothing
  // checks the capacity here; DragonifyDragonCurve does so before the generation starts.
  for (std::int32_t i = 1; i <= n - 1; ++i) c[n + i] = r[n - i];
  TResolution = 2 * n - 1;
}

// One generation by rotation, each of its stages drawn when shown.
void RotationGeneration(bool shown) {
  TranslateDragonCurveEndPointToOrigin();
  if (shown) {
    DebugDraw(DragonCurve, true, true, 1);
    PauseDelete(20);
  }
  ScaleDragonCurveBySqrareRootOfHalf();
  if (shown) {
    DebugDraw(DragonCurve, true, true, 1);
    PauseDelete(20);
  }
  ShowProgressive45DegreeRotationOfFirstPart(shown);
  ShowProgressive90DegreeRotationOfSecondPart(shown);
  Adjoin90DegreeRotatedDragonCurveToEndOfDragonCurve();
  if (!shown) return;
  DebugDraw(DragonCurve, true, true, 1);
  if (!DeleteIsPressed()) {
    PrintSpeedUpMessage();
    MicroPause(1000000);
  }
}

// The curve shifted by -c (c the view centre) in the port's colour.
void DrawShifted(complex c) {
  SetViewCentre(c);
  DrawRainbowFractalCurve(DragonCurve, 0, false);
}

void DrawHalfTurned(complex about) {
  SetViewCentre(about);
  DrawRainbowFractalCurve_1(DragonCurve, 0, false);
}

}  // namespace

std::int16_t DragonFrequency() {
  // The value is capped at 64 before it is narrowed to 16 bits. TResolution = 17 gives 3, and from
  // 504 points on the result is 64.
  return static_cast<std::int16_t>(std::min<std::int32_t>(64, MyRound(0.125 * TResolution + 1)));
}

void RotateDragonCurveByMinus45Degrees() {
  if (DragonCurve == nullptr) return;
  const complex eighthTurn{std::cos(-kPi / 4), std::sin(-kPi / 4)};
  MultiplyCurve(*DragonCurve, *DragonCurve, eighthTurn);
}

bool InitializeDragonCurve(std::int16_t TRes) {
  if (!CreateDragonCurve()) {
    if (OnScreen()) CopyScreenToUpdateBits();
    TellUser(Str255(kFractalMemoryMessage));
    return false;
  }
  // TRes is a number of points, not a stage, and at least one point is made.
  TResolution = std::clamp<std::int32_t>(TRes, 1, MaxFractalCurveRes);
  FractalCurve& c = *DragonCurve;
  for (std::int32_t i = 1; i <= TResolution; ++i)
    c[i] = complex{TResolution > 1 ? static_cast<double>(i - 1) / (TResolution - 1) - 1 : -1.0, 0};
  return true;
}

void DrawDragonCurveGenerator(std::int16_t n) {
  if (!InitializeDragonCurve(n)) return;
  if (Choose012 == 0) {
    DrawFractalCurve(DragonCurve, true);
    if (OnScreen()) FlushGraphicsWindowBuffer();
  }
}

void DragonifyDragonCurve() {
  if (!CurvesExist()) return;
  // A morph's two-step construction (Choose012 1 or 2) adds roofs; 0 turns
  // the curve in view, 3 (no generation shown) turns it unseen.
  if (Choose012 == 1 || Choose012 == 2) {
    DoNextStepDragonCurve(1, 1);
    return;
  }
  // Refusing here leaves the curve and TResolution untouched when the doubled curve would not fit.
  if (DragonifiedLength(Points()) == 0) return;
  RotationGeneration(Choose012 == 0);
}

std::int32_t DragonifiedLength(std::int32_t n) {
  // Each of the n - 1 segments becomes two, so 2 points grow to 3, 5, 9, 17. The test is made in
  // 64 bits so that 2n cannot overflow.
  return n >= 1 && std::int64_t{2} * n - 1 <= MaxFractalCurveRes ? 2 * n - 1 : 0;
}

void CenterDragonCurve() {
  // Points are numbered from 1, so a curve of fewer than two points has no point TResolution / 2
  // to centre on.
  if (DragonCurve == nullptr || TResolution / 2 < 1) return;
  TranslateFractalCurve(complex{0, -0.3} - (*DragonCurve)[TResolution / 2], DragonCurve);
}

// The roof point is the midpoint of A and B moved at right angles by AA times their distance, to
// the side given by Sig. With A = 0, B = 1, AA = 0.5 and Sig = -1 it is 0.5 - 0.5i, the corner of
// a right-angled roof.
complex AddRoof(complex A, complex B, std::int16_t Sig) { return 0.5 * (A + B) + I_Times((Sig * AA) * (B - A)); }

void DoNextStepDragonCurve(std::int16_t NoTiles, std::int16_t Count) {
  if (!CurvesExist()) return;
  const std::int32_t n = Points();
  if (DragonifiedLength(n) == 0) return;
  FractalCurve& c = *DragonCurve;
  FractalCurve& next = *NextStepDragonCurve;
  // The roofs alternate in side from segment to segment, beginning with -1.
  std::int16_t s = -1;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    // Old points move to the odd places and roof points fill the even ones. Writing them straight
    // into c would overwrite points still to be read, hence the second array.
    next[2 * i - 1] = c[i];
    next[2 * i] = AddRoof(c[i], c[i + 1], s);
    s = static_cast<std::int16_t>(-s);
  }
  next[2 * n - 1] = c[n];
  TResolution = 2 * n - 1;
  for (std::int32_t i = 1; i <= TResolution; ++i) c[i] = next[i];

  // Choose012 = 0 shows the step in stages and 2 draws just the result; with other values the
  // curve is refined without drawing.
  if (Choose012 == 0) {
    if (!DeleteIsPressed()) {
      PrintSpeedUpMessage();
      MicroPause(1000000);
    }
    IfSpaceBarIsPressedThenFreezeAction();
    if (NoTiles == 1 && OnScreen()) {
      ClearGraphicsScreen();
      // A step from the two-point generator yields 3 points and skips this part; later steps first
      // bring back the stored picture and lay the new curve over it.
      if (TResolution >= 4) {
        CopyFirstOffscreenWorldToScreen();
        PrintSpeedUpMessage();
        DebugDraw(DragonCurve, false, true, 1);
        PauseDelete(60);
      }
      IfSpaceBarIsPressedThenFreezeAction();
    }
    // With an even Count the screen is not cleared, so the new stage is drawn over what is already
    // there.
    if (Count % 2 == 1 && OnScreen()) ClearGraphicsScreen();
    PrintSpeedUpMessage();
    CopyScreenToFirstOffscreenWorld();
    DebugDraw(DragonCurve, Count % 2 == 1, false, NoTiles);
    // The picture is stored before the rainbow version is drawn, so the next step starts from the
    // plain one.
    CopyScreenToFirstOffscreenWorld();
    if (NoTiles == 1) DebugDraw(DragonCurve, true, true, 1);
  } else if (Choose012 == 2) {
    if (OnScreen()) ClearGraphicsScreen();
    DebugDraw(DragonCurve, true, true, NoTiles);
  }
}

void DebugDraw(FractalCurvePtr TheCurve, bool NewScreen, bool Rainbow, std::int16_t NoTiles) {
  if (TheCurve == nullptr || !OnScreen()) return;
  SetAppropriateForeAndBackColors(XGPort);
  if (TheCurve == DragonCurve && NewScreen) ClearGraphicsScreen();
  // A white background takes precedence over NoTiles: the curve is drawn in black and no tiles are
  // added.
  if (TheBackground == WhiteBackground) {
    XGPort->XSetForeColor(MyBlack);
    DrawFractalCurve(TheCurve, false);
  } else if (NoTiles == 1) {
    if (Rainbow) {
      DrawRainbowFractalCurve(TheCurve, DragonFrequency(), NewScreen);
    } else {
      XGPort->XSetForeColor(MyRed);
      DrawFractalCurve(TheCurve, false);
    }
  } else {
    XGPort->XSetForeColor(MyLilaBlue);
    if (Rainbow) {
      SetPen(DotSize);
      DrawRainbowFractalCurve(TheCurve, 0, NewScreen);
    } else {
      DrawFractalCurve(TheCurve, false);
    }
    // NoTiles = 2 surrounds the curve with shifted and half-turned copies; other values except 1
    // use copies placed about its end points and middle.
    if (NoTiles == 2) {
      TranslateAndDraw();
      TranslateAndDraw_1();
    } else {
      RotateAndDraw();
    }
  }
  if (OnScreen()) FlushGraphicsWindowBuffer();
  PauseDelete(20);
}

void TranslateAndDraw() {
  if (DragonCurve == nullptr || !OnScreen()) return;
  const std::int32_t n = Points();
  if (n < 1) return;
  const FractalCurve& P = *DragonCurve;
  const complex v = P[1] - P[n];
  // Multiplying before dividing keeps the indices exact for 17, 33, 65, ... points: n = 17 gives
  // points 6 and 13. For smaller curves the division truncates, though the indices stay within 1
  // to n, and w is used only from 17 points on.
  const complex w = P[(n - 1) * 10 / 32 + 1] - P[(n - 1) * 24 / 32 + 1];
  XGPort->XSetForeColor(MyDarkGreen);
  SetPen(DotSize);
  DrawShifted(v);
  DrawShifted(-v);
  if (n >= 17) {
    DrawShifted(2.0 * w + v);
    DrawShifted(2.0 * w - v);
    XGPort->XSetForeColor(MyLilaBlue);
    SetPen(DotSize);
    DrawShifted(2.0 * w);
  }
  // Without this reset, later drawings would appear shifted by the last copy's offset.
  SetViewCentre(complex{0, 0});
}

void TranslateAndDraw_1() {
  if (DragonCurve == nullptr || !OnScreen()) return;
  const std::int32_t n = Points();
  if (n >= 17) {
    const FractalCurve& P = *DragonCurve;
    const complex v = P[1] - P[n];
    for (std::int32_t m : {10, 24}) {
      const complex p = P[(n - 1) * m / 32 + 1];
      XGPort->XSetForeColor(MyYellow);
      DrawHalfTurned(p);
      XGPort->XSetForeColor(MyOrange);
      // Moving the centre of a half turn by 0.5 v moves its image by v, since 2(p + 0.5v) - z =
      // (2p - z) + v. The three copies for each p are thus spaced by the vector between the
      // curve's ends.
      DrawHalfTurned(p - 0.5 * v);
      DrawHalfTurned(p + 0.5 * v);
    }
  }
  SetViewCentre(complex{0, 0});
}

void RotateAndDraw() {
  if (DragonCurve == nullptr || !OnScreen()) return;
  const std::int32_t n = Points();
  if (n < 1) return;
  const FractalCurve& P = *DragonCurve;
  const complex e = P[n], s = P[1];
  SetPen(DotSize);
  // Both end points serve as centres, each with three further positions of the curve in different
  // colours.
  for (const complex c : {e, s}) {
    SetViewCentre(c);
    XGPort->XSetForeColor(MyDarkGreen);
    DrawRainbowFractalCurve_1(DragonCurve, 0, false);
    XGPort->XSetForeColor(MyYellow);
    DrawRainbowFractalCurve_I(DragonCurve, 0, false);
    XGPort->XSetForeColor(MyOrange);
    DrawRainbowFractalCurve_1_I(DragonCurve, 0, false);
  }
  // With fewer than three points the middle point would coincide with an end point.
  if (n >= 3) {
    // The middle point is where the two halves of the last rotation step meet; n = 17 gives point
    // 9.
    const complex m = P[(n - 1) / 2 + 1];
    XGPort->XSetForeColor(MyDarkGreen);
    DrawHalfTurned(m);
    XGPort->XSetForeColor(MyLilaBlue);
    // A half turn about m followed by one about e is a shift by -2(m - e), which is the shift
    // drawn here.
    DrawShifted(2.0 * (m - e));
  }
  SetViewCentre(complex{0, 0});
}
