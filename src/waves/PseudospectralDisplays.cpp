// The pictures of the pseudospectral solver: profile, amplitude bars with the
// L2 norm, the complex curve (optionally wrapped around a circle) and the
// red/green equalizer of the complex coefficients.
#include <algorithm>
#include <cmath>

#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "shell/ViewMenu.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveProfile.h"
#include "waves/WaveSolutions.h"

namespace Pseudospectral {

namespace {

// The segment from p to q when both ends lie before the clip plane and, with
// box clipping, inside the box; once per eye in stereo.
void DrawLineFromFirstPointToSecondPoint(const vector& p, const vector& q) {
  // A segment with one end outside is dropped whole, not trimmed at the edge, so curves lose up to
  // one sample step there.
  if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) return;
  if (BoxClippingIsWanted && !SegmentIsInClipBox(p, q)) return;
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(p);
    LineToPoint3D(q);
  });
}

// Number of bars and equalizer spikes: 2^min(7, round(EE)). A run has made
// EE at least 4; outside one the count is kept at two or more.
std::int32_t ShownModes() { return 1 << std::clamp(MyRound(EE), 1, 7); }

// Writes at the current pen position, so the caller has to move the pen first.
void DisplayReal(double Data) {
  XGPort->XSetTextFontStr("Monaco");
  XGPort->XSetTextSize(10);
  XGPort->XDrawString("L2-Norm = " + StrOf(Data, 2, 3));
}

}  // namespace

// When anaglyph is already on this returns at once, so background, colours and projection are set
// only at the moment of switching.
void SwitchToAnaglyphStereoViewingPS() {
  if (WantsAnaglyphStereo) return;
  WantsAnaglyphStereo = true;
  // A side-by-side mode chosen on the wave gives its window back.
  EndSideBySideStereo();
  WantsColorView = false;
  // The background is chosen before the port's colours are set, the same order as in
  // DrawTheSolution.
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  TheProjection = Perspective;
}

// The shape counts from 1 and U from 0, hence the i - 1. With FF = 20 and N = 16 the step is 1.25,
// and the samples run from -10 to 8.75; the point 10 is the periodic image of the first.
void SetupTheWaveShape() {
  WaveShape& shape = *MyWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n; ++i)
    shape[i] = Point2D{XMin + (i - 1) * XStep, VSF * RelativePeriod * (*U)[i - 1].Re};
}

// The curve runs along x with the real part in Y and the imaginary part in Z, both scaled like the
// real profile.
void SetupTheComplexWaveShape() {
  ComplexWaveShape& shape = *MyComplexWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n; ++i)
    shape[i] = vector{XMin + (i - 1) * XStep, VSF * RelativePeriod * (*U)[i - 1].Re,
                      VSF * RelativePeriod * (*U)[i - 1].Im};
}

// X becomes the angle, one full turn for each 2 pi RelativePeriod, and Y moves the point radially:
// Y = 0 gives radius 4, Y = 1 gives 4.6. Z passes through unchanged.
vector Circularize(const vector& ThePoint) {
  const double theta = ThePoint.X / RelativePeriod;
  const double R = 4.0 * (1.0 + 0.15 * ThePoint.Y);
  return vector{R * std::cos(theta), R * std::sin(theta), ThePoint.Z};
}

void DrawMyComplexWaveShape() {
  const ComplexWaveShape& shape = *MyComplexWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n - 1; ++i) {
    // The end points are copies, so wrapping them leaves the stored shape as it was.
    vector p = shape[i], q = shape[i + 1];
    if (WantsCircularization) {
      p = Circularize(p);
      q = Circularize(q);
    }
    DrawLineFromFirstPointToSecondPoint(p, q);
  }
}

// Sums over all SampleSize modes, not just the bars shown, and reads UFFT, so it can be called
// only while the work arrays exist. The result equals sqrt(2 pi sum) / N: a sum of 1 with N = 16
// gives about 0.157.
void ComputeL2Norm() {
  double sum = 0.0;
  for (std::int32_t k = 0; k < SampleSize; ++k) sum += AbsSquare((*UFFT)[k]);
  L2Norm = std::sqrt((6.2831853071796 / SampleSize) * sum / SampleSize);
}

void DrawMyWaveShapeTransform() {
  const std::int32_t M = ShownModes();
  const double W = 1.6 * RInv(static_cast<std::int16_t>(GraphicsScreen.Right - GraphicsScreen.Left));
  const double X0 = RInv(GraphicsScreen.Left) + 0.1 * W;
  const double Y0 = DInv(GraphicsScreen.Bottom) + 0.1 * W;
  const double H =
      (TheWaveEquation == KdVEquation && KdVInitialCondition == KdVZabuskyKruskalInitialCondition) ? 8.0 : 32.0;
  // The condition is the exact opposite of the one under which DrawTheSolution draws the profile:
  // bars that stand alone are drawn 1.6 times as high. Change both together.
  const double A = (WantsFourierAmplitudes && (OptionAndCommandWerePressed || !WantsWaveformDisplay)) ? 1.6 : 1.0;
  // M bars have M - 1 gaps between them; ShownModes gives at least 2, which keeps the divisor from
  // being 0.
  const double spacing = (4.0 * W / 5.0) / (M - 1);
  for (std::int32_t k = 0; k < M; ++k) {
    const double x = X0 + spacing * k;
    MoveToXY(x, Y0);
    LineToXY(x, Y0 + A * H * VSF * AbsComplex((*UFFT)[k]));
  }
  ComputeL2Norm();
  const double xL = X0 - spacing * 5.0;
  MoveToXY(xL, Y0);
  LineToXY(xL, Y0 + 80.0 * A * H * VSF * L2Norm);
  MoveToXY(xL, Y0 - 0.05 * W);
  DisplayReal(L2Norm);
}

// The spikes stand from -0.3 to 0.5 of the period along x. Real and imaginary parts go to Y and Z,
// so a spike's length shows the amplitude and its direction the phase.
void Draw3DEqualizer() {
  const std::int32_t M = ShownModes();
  ClearGraphicsScreen();
  for (std::int32_t k = 0; k < M; ++k) {
    const double x = (4.0 * Period / 5.0) * k / (M - 1) - 3.0 * Period / 10.0;
    DrawLineFromFirstPointToSecondPoint(vector{x, 0.0, 0.0},
                                        vector{x, 0.04 * (*UFFT)[k].Re, 0.04 * (*UFFT)[k].Im});
  }
}

void ShowCompleteWaveShapeTransform() { Draw3DEqualizer(); }

void TakeSolutionDisplay() {
  if (WantsFourierAmplitudesAndPhases || (TheWaveEquation == CubicSchrodingerEquation && !ShowModulusOnly))
    SwitchToAnaglyphStereoViewingPS();
  else
    TheBackground = 0;
}

void DrawTheSolution() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  // Holding both keys skips the equalizer and falls through to the pictures below.
  if (WantsFourierAmplitudesAndPhases && !OptionAndCommandWerePressed) {
    SwitchToAnaglyphStereoViewingPS();
    ClearGraphicsScreen();
    Draw3DEqualizer();
  } else if (TheWaveEquation == CubicSchrodingerEquation && !ShowModulusOnly) {
    SwitchToAnaglyphStereoViewingPS();
    SetupTheComplexWaveShape();
    ClearGraphicsScreen();
    DrawMyComplexWaveShape();
  } else {
    TheBackground = 0;
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    SetupTheWaveShape();
    // These two tests cannot both fail: the profile is left out only when the amplitudes are
    // wanted, and then the bars are drawn. With neither wanted, both appear.
    if (!WantsFourierAmplitudes || (!OptionAndCommandWerePressed && WantsWaveformDisplay)) DrawMyWaveShape();
    if (WantsFourierAmplitudes || OptionAndCommandWerePressed || !WantsWaveformDisplay) DrawMyWaveShapeTransform();
  }
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

}  // namespace Pseudospectral
