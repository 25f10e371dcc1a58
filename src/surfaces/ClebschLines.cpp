// The 27 lines on the Clebsch cubic.
#include "surfaces/ClebschLines.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "render/Drawing3D.h"
#include "render/ObjectDispatcher.h"
#include "render/Stereo.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/GraphPort.h"

namespace {

// Stores the unscaled base point in column 1 and the direction in column 2. The scale AA is left
// to ClebschLine, so a new AA needs no refill of the table.
void SetLine(int L, double bx, double by, double bz, double dx, double dy, double dz) {
  ClebschArray[L][1][1] = bx;
  ClebschArray[L][2][1] = by;
  ClebschArray[L][3][1] = bz;
  ClebschArray[L][1][2] = dx;
  ClebschArray[L][2][2] = dy;
  ClebschArray[L][3][2] = dz;
}

// Sets neither colour nor eye: DrawTheSegment changes ViewPoint and OX first and calls this once
// for each stereo image.
void DrawPieceOnce(std::int16_t L, double ta, double tb) {
  MoveToPoint3D(ClebschLine(L, ta));
  LineToPoint3D(ClebschLine(L, tb));
}

void DrawTheSegment(std::int16_t L, double ta, double tb) {
  RGBColor fore, back;
  if (XGPort != nullptr) {
    XGPort->XGetForeAndBackColor(fore, back);
    XGPort->XSetForeColor(MyRed);
  }
  // With both stereo flags set, the cross-eyed shift is used. The two modes shift in opposite
  // directions: for a translation of 100 and an adjustment of 10 the shift is -90 cross-eyed and
  // +90 parallel, added to OX for the right eye and subtracted for the left.
  if (WantsCrossEyedStereo || WantsParallelViewStereo) {
    const std::int16_t ox0 = OX;
    const vector savedViewPoint = ViewPoint;
    const int shift = WantsCrossEyedStereo
                          ? -CrossEyedStereoTranslation + CrossEyedStereoImageSeparationAdjustment
                          : ParallelViewStereoTranslation - ParallelStereoImageSeparationAdjustment;
    // Must come before RightEyeLocation and LeftEyeLocation are read below.
    SetLeftAndRightEyeViewPoints();
    TheEye = 1;
    ViewPoint = RightEyeLocation;
    OX = static_cast<std::int16_t>(ox0 + shift);
    DrawPieceOnce(L, ta, tb);
    TheEye = 0;
    ViewPoint = LeftEyeLocation;
    OX = static_cast<std::int16_t>(ox0 - shift);
    DrawPieceOnce(L, ta, tb);
    // Both images are placed relative to ox0, and OX and ViewPoint go back to their saved values
    // so that the next segment starts from the unshifted centre. TheEye stays at 0.
    OX = ox0;
    ViewPoint = savedViewPoint;
  } else {
    DrawPieceOnce(L, ta, tb);
  }
  if (XGPort != nullptr) XGPort->XSetForeAndBackColor(fore, back);
  // A negative delay is replaced by 0 because the cast to unsigned would turn it into an enormous
  // pause.
  MicroPause(static_cast<std::uint64_t>(DrawingMicrosecondDelay > 0 ? DrawingMicrosecondDelay : 0));
  FlushGraphicsWindowBuffer();
}

}  // namespace

void InitializeClebschArray() {
  const double s5 = std::sqrt(5.0);
  SetLine(1, -1.0 / 3, 0, 0, 0, -1, 1);
  SetLine(2, -1.0 / 3, 0, 0, 3, 0, 1);
  SetLine(3, 0, -1.0 / 3, 0, -1, 0, 1);
  SetLine(4, 0, -1.0 / 3, 0, 0, 3, 1);
  SetLine(5, 0, 1.0 / 9, 0, 0, 1.0 / 3, 1);
  SetLine(6, 0, 1.0 / 3, 0, 0, -1, 1);
  SetLine(7, 1.0 / 9, 0, 0, 1.0 / 3, 0, 1);
  SetLine(8, 1.0 / 3, 0, 0, -1, 0, 1);
  SetLine(9, 1.0 / 3, 2.0 / 3, 0, 0, -1, 1);
  SetLine(10, 2.0 / 3, 1.0 / 3, 0, -1, 0, 1);
  SetLine(11, (5 - 3 * s5) / 30, (5 - s5) / 30, 0, s5 / 5, (5 - 3 * s5) / 5, 1);
  SetLine(12, (7 - 3 * s5) / 6, (3 - s5) / 6, 0, -3 + s5, s5, 1);
  SetLine(13, (1 - s5) / 12, (3 + s5) / 12, 0, (-5 + 3 * s5) / 4, (-3 + s5) / 4, 1);
  SetLine(14, (3 - s5) / 12, (1 + s5) / 12, 0, (-3 - s5) / 4, (-5 - 3 * s5) / 4, 1);
  SetLine(15, (3 - s5) / 6, (7 - 3 * s5) / 6, 0, s5, -3 + s5, 1);
  SetLine(16, (5 - s5) / 30, (5 - 3 * s5) / 30, 0, (5 - 3 * s5) / 5, s5 / 5, 1);
  SetLine(17, (1 + s5) / 12, (3 - s5) / 12, 0, (-5 - 3 * s5) / 4, (-3 - s5) / 4, 1);
  SetLine(18, (3 + s5) / 12, (1 - s5) / 12, 0, (-3 + s5) / 4, (-5 + 3 * s5) / 4, 1);
  SetLine(19, (3 + s5) / 6, (7 + 3 * s5) / 6, 0, -s5, -3 - s5, 1);
  SetLine(20, (5 + s5) / 30, (5 + 3 * s5) / 30, 0, (5 + 3 * s5) / 5, -s5 / 5, 1);
  SetLine(21, (5 + 3 * s5) / 30, (5 + s5) / 30, 0, -s5 / 5, (5 + 3 * s5) / 5, 1);
  SetLine(22, (7 + 3 * s5) / 6, (3 + s5) / 6, 0, -3 - s5, -s5, 1);
  SetLine(23, -1.0 / 3, 0, 0, 3, 1, 0);
  SetLine(24, 0, 0, -1.0 / 3, -1, 1, 0);
  SetLine(25, 1.0 / 9, 0, 0, 1.0 / 3, 1, 0);
  SetLine(26, 1.0 / 3, 0, 0, -1, 1, 0);
  SetLine(27, 2.0 / 3, 0, 1.0 / 3, -1, 1, 0);
}

vector ClebschLine(std::int16_t L, double T) {
  return vector{AA * ClebschArray[L][1][1] + T * ClebschArray[L][1][2],
                AA * ClebschArray[L][2][1] + T * ClebschArray[L][2][2],
                AA * ClebschArray[L][3][1] + T * ClebschArray[L][3][2]};
}

bool GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(std::int16_t L, double& T1, double& T2) {
  auto g = [L](double t) {
    vector p = ClebschLine(L, t);
    SubtractThePreRenderingTranslationFromVector(p);
    return p.X * p.X + p.Y * p.Y + p.Z * p.Z - ORB * ORB;
  };
  const double c = g(0.0);
  const double gp = g(1.0);
  const double B = (gp - g(-1.0)) / 2.0;
  const double A = gp - B - c;
  const double delta = B * B - 4.0 * A * c;
  // Written as a negated comparison so that a NaN delta counts as a miss too.
  if (!(delta >= 0.0)) return false;
  const double root = std::sqrt(delta);
  // A is the squared length of the direction, positive for a filled table, which puts T1 before
  // T2.
  T1 = (-B - root) / (2.0 * A);
  T2 = (-B + root) / (2.0 * A);
  return true;
}

void DrawVisibleSegmentOfClebschLine(std::int16_t L) {
  double T1 = 0.0, T2 = 0.0;
  if (!GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(L, T1, T2)) return;
  RGBColor fore, back;
  // Under anaglyph stereo the pen keeps its current colours instead of turning red.
  const bool ownPen = !WantsAnaglyphStereo && XGPort != nullptr;
  if (ownPen) {
    XGPort->XGetForeAndBackColor(fore, back);
    XGPort->XSetForeColor(MyRed);
  }
  MoveToPoint3D(ClebschLine(L, T1));
  LineToPoint3D(ClebschLine(L, T2));
  if (ownPen) XGPort->XSetForeAndBackColor(fore, back);
}

void DrawClebschLines() {
  for (std::int16_t L = 1; L <= 27; L++) DrawVisibleSegmentOfClebschLine(L);
}

void DrawUnhiddenSegmentsOfClebschLine(std::int16_t L) {
  if (ClebschLinePointIsVisible == nullptr) return;
  double T1 = 0.0, T2 = 0.0;
  if (!GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(L, T1, T2)) return;
  // A line that only touches the sphere (or a chord that is not a number)
  // would give a zero step and no end to the walk below.
  if (!(T2 - T1 > 0.0) || !std::isfinite(T2 - T1)) return;
  auto visible = [L](double t) { return ClebschLinePointIsVisible(ClebschLine(L, t)); };
  // Visibility is sampled at steps of a hundredth of the chord, so shorter gaps or pieces can go
  // unnoticed. For a chord from -2 to 2 the step is 0.04; if the samples from -1.00 to 0.00 are
  // visible, the piece drawn runs from -1.00 to 0.04, the first hidden sample.
  const double delta = (T2 - T1) / 100.0;
  double ta = T1;
  for (;;) {
    // Skips a hidden stretch, stopping at the first visible sample or at the end of the chord.
    if (!visible(ta)) {
      do {
        ta += delta;
      } while (!(visible(ta) || ta >= T2));
    }
    double tb = ta + delta;
    while (visible(tb) && tb <= T2) tb += delta;
    if (tb <= T2) {
      DrawTheSegment(L, ta, tb);
    } else {
      // The walk has passed T2, so the piece ends one step earlier, inside the chord. If the
      // search above already ran beyond T2, stepping back returns to ta and nothing is drawn. tb
      // is then advanced again so that the loop ends.
      tb -= delta;
      if (tb <= T2) DrawTheSegment(L, ta, tb);
      tb += delta;
    }
    ta = tb;
    if (ta >= T2) break;
  }
}

void DrawUnhiddenClebschLines() {
  for (std::int16_t L = 1; L <= 27; L++) DrawUnhiddenSegmentsOfClebschLine(L);
}

void DrawThe27ClebschLines() { DrawUnhiddenClebschLines(); }

void ToggleThe27ClebschLines() {
  if (!WantsToSee27Lines) {
    WantsToSee27Lines = true;
    DrawThe27ClebschLines();
  } else {
    WantsToSee27Lines = false;
    // Lines painted into the picture can only be removed by drawing the object anew.
    DrawSelectedObject();
  }
}
