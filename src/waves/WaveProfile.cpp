// The wave profile animation.
#include "waves/WaveProfile.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"
#include "waves/WaveSolutions.h"

namespace {

// Animates a wave as a curve, frame by frame. Each frame first fills a shared sample array for
// time t, plane points for a real wave or space points for the complex NLS display, and then draws
// from that array, so filling has to precede drawing. The frame is built in the update world and
// copied to the window when finished. ContinueWaveEvolution runs this loop, hands initial-value
// problems to ShowIVPEvolution, and keeps the time in Current_Time between runs.
bool TimeToStop = false;
WaveFrameObserver gFrameObserver = nullptr;

// One reading of the modifier state (each reading asks the X server).
bool OptionAndCommandHeld() {
  const std::uint32_t m = GetGdkModifierMask();
  return (m & kMBOptionModifier) != 0 && (m & kMBCommandModifier) != 0;
}

// With ShowModulusOnly an NLS wave counts as real and takes the plane path through
// SetupMyWaveShape.
bool IsComplexDisplay() { return TheWaveEquation == CubicSchrodingerEquation && !ShowModulusOnly; }

void SetupEnvelope(double Time, double sign) {
  WaveShape& shape = *MyWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n; ++i) {
    const double x = XMin + (i - 1) * XStep;
    // With EE = 4, sign 1 and x and Time both 0 this gives 8. The samples replace those of the
    // wave in MyWaveShape.
    shape[i] = Point2D{x, sign * 2.0 * EE * std::cos(0.5 * BB * x - 0.5 * DD * Time)};
  }
}

void DrawGroupEnvelope(double T) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyBlue);
  SetupEnvelopePlus(T);
  DrawMyWaveShape();
  SetupEnvelopeMinus(T);
  DrawMyWaveShape();
  XGPort->XSetForeAndBackColor(fore, back);
}

}  // namespace

void SetWaveFrameObserverForTesting(WaveFrameObserver observer) { gFrameObserver = observer; }

void NotifyWaveFrameShown(double t) {
  if (gFrameObserver != nullptr) gFrameObserver(t);
}

void SetupMyWaveShape(double Time) {
  SetParameterConstants();
  // The flag swaps solution and derivative of a sine-Gordon wave and nothing
  // else, so the keys (a round trip to the X server) are read only for one.
  OptionCommandFlag = TheWaveEquation == SineGordonEquation && OptionAndCommandHeld();
  // Only the user wave reads the compiled formula.
  const bool userWave = TheWaveEquation == UserDefinedWave;
  ExpTree tree;
  // Compiled once for the whole frame, not per sample, and released by ExpTreeDone under the same
  // condition after the loop.
  if (userWave) CompileUserWaveTree(tree);
  WaveShape& shape = *MyWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n; ++i) {
    const double x0 = XMin + (i - 1) * XStep;
    if (TheWaveEquation == InviscidBurgersEquation) {
      const double u0 = WaveEquationSolution(tree, x0, 0.0);
      // The height is the one at time 0 and only x moves: a sample at x0 = 2 with u0 = 0.5 stands
      // at 2.2 when Time is 0.4. Higher points travel faster, so the curve steepens and may fold
      // over.
      shape[i] = Point2D{x0 + Time * u0, u0};
    } else {
      shape[i] = Point2D{x0, WaveEquationSolution(tree, x0, Time)};
    }
  }
  if (userWave) ExpTreeDone(tree);
}

void SetupMyComplexWaveShape(double Time) {
  SetParameterConstants();
  ComplexWaveShape& shape = *MyComplexWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n; ++i) {
    const double x = XMin + (i - 1) * XStep;
    const complex psi = ComplexWaveEquationSolution(x, Time);
    shape[i] = vector{x, psi.Re, psi.Im};
  }
}

void SetupEnvelopePlus(double Time) { SetupEnvelope(Time, 1.0); }

void SetupEnvelopeMinus(double Time) { SetupEnvelope(Time, -1.0); }

void DrawMyWaveShape() {
  const WaveShape& shape = *MyWaveShape;
  const int n = WaveSampleCount();
  XGPort->XSetPenMode(patCopy);
  if (VisibleAxes) DrawPlanarAxes();
  // The pen is placed after the axes are drawn, since drawing them can move it.
  MoveToXY(shape[1].X, shape[1].Y);
  XGPort->XSetPenSize(1, 1);
  for (int i = 2; i <= n; ++i) LineToXY(shape[i].X, shape[i].Y);
}

void DrawMyComplexWaveShape() {
  const ComplexWaveShape& shape = *MyComplexWaveShape;
  const int n = WaveSampleCount();
  for (int i = 1; i <= n - 1; ++i) {
    const vector p = shape[i], q = shape[i + 1];
    // A segment with either end behind the clip plane is left out whole, not cut at the plane.
    if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) continue;
    if (BoxClippingIsWanted && !SegmentIsInClipBox(p, q)) continue;
    UsingStereoWhenAppropriate([&] {
      // The move belongs inside the lambda, so that each pass starts its line at p.
      MoveToPoint3D(p);
      LineToPoint3D(q);
    });
  }
}

void TakeWaveProfileDisplay() {
  if (IsComplexDisplay()) {
    if (WantsAnaglyphStereo && TheBackground != 1) {
      TheBackground = 1;
      XGPort->XSetForeColor(MyWhite);
      XGPort->XSetBackColor(MyBlack);
    }
  } else {
    SetGWorldOnScreenWorld();
    SurfaceColorationOption = WhitePaintOption;
    WantsAnaglyphStereo = false;
    WantsColorView = true;
    TheBackground = 0;
    SetAppropriateForeAndBackColors(XGPort);
  }
}

void ContinueWaveEvolution() {
  // Option held alone returns before anything is cleared or drawn.
  if (OptionButNotCommandIsPressed()) return;
  if ((TheWaveEquation == KdVEquation && TheWaveForm == KdVIVP) ||
      (TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP)) {
    ShowIVPEvolution();
    return;
  }
  // Read once, so the kind of curve stays matched to the display taken here for the whole run.
  const bool complexDisplay = IsComplexDisplay();
  TakeWaveProfileDisplay();
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  ClearGraphicsScreen();
  TimeToStop = false;
  // Discards events queued before the run, so that an old click or key does not end it at once.
  MBFlushEvents(kMBEveryEventMask);
  FastAbortWanted = false;
  double t = Current_Time;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
  do {
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    // Delete skips the slow-motion check and doubles the advance, for example 0.4 per frame for a
    // step of 0.2.
    const bool fast = DeleteIsPressed();
    if (complexDisplay) {
      SetupMyComplexWaveShape(t);
      ClearGraphicsScreen();
      DrawMyComplexWaveShape();
    } else {
      SetupMyWaveShape(t);
      ClearGraphicsScreen();
      DrawMyWaveShape();
    }
    if (!fast && !AnimationInProgress) CheckForSlowMotionRendering(30000);
    // Has to follow the drawing of the wave, whose samples the envelope overwrites.
    if (TheWaveEquation == ModulatedSineWave) DrawGroupEnvelope(t);
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
    NotifyWaveFrameShown(t);
    t = fast ? t + 2.0 * StepSize : t + StepSize;
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) TimeToStop = true;
    // Tests the time already advanced, so the loop ends before a frame past TimeSpan is drawn.
    if (TheWaveEquation == InviscidBurgersEquation && t > TimeSpan) TimeToStop = true;
  } while (!TimeToStop);
  Current_Time = t;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

// The envelope needs no call here, because the frame loop adds it whenever the equation is
// ModulatedSineWave.
void ShowWaveGroupAndEnvelope() { ShowWaveEvolution(); }
