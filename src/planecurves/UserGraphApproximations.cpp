// Approximations of a user graph and the show that runs them (see
// UserGraphApproximations.h).
#include "planecurves/UserGraphApproximations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/Derivatives.h"
#include "math/FourierSeries.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"

namespace {

// Draws Taylor, interpolating and Fourier approximations over a user graph and runs them as a
// three-stage show. Each curve is a polyline through evenly spaced samples, drawn with a pen of 2
// that is set back to 1, while the port's colours are restored on leaving the scope.
// PostProcessUserGraphPlaneCurve draws into an offscreen buffer and copies it to the window. The
// partial sums use the coefficients computed last, so those must be computed before the Fourier
// pictures are drawn.
ApproximationObserver gObserver = nullptr;

void Report(ApproximationPicture picture, double value) {
  if (gObserver != nullptr) gObserver(picture, value);
}

void PenSize(std::int16_t s) { XGPort->XSetPenSize(s, s); }

void ForeFromHSL(double hue, double saturation, double lightness) {
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(hue);
  hsl.Saturation = Intensity2SmallFract(saturation);
  hsl.Lightness = Intensity2SmallFract(lightness);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  XGPort->XSetForeColor(rgb);
}

void LabelAt(double x, double y, std::int32_t order) {
  MoveToXY(x, y);
  XGPort->XDrawString(StrOf(order));
}

// Saves the port's colours and gives them back when it goes.
struct SavedColours {
  // Both ends go through the global XGPort, so the port must not be switched while an instance
  // lives. Copying is deleted because a second destructor would restore the colours again.
  RGBColor fore, back;
  SavedColours() { XGPort->XGetForeAndBackColor(fore, back); }
  ~SavedColours() { XGPort->XSetForeAndBackColor(fore, back); }
  SavedColours(const SavedColours&) = delete;
  SavedColours& operator=(const SavedColours&) = delete;
};

void ShowGraphTaylorPolyOfOrder(std::int16_t K, double X0) {
  Report(ApproximationPicture::TaylorPolynomial, K);
  // The width is negative, so the curve is drawn from right to left. With XMin = -5, XMax = 5 and
  // X0 = 0, w is -2 and x runs from 1 to -1 in 79 steps.
  const double w = (XMin - XMax) / 5;
  const double step = w / 79;
  double x = X0 - 0.5 * w;
  MoveToXY(x, UserGraphTaylorPoly(K, X0, x));
  for (int i = 1; i <= 79; ++i) {
    x = x + step;
    LineToXY(x, UserGraphTaylorPoly(K, X0, x));
  }
}

void ShowTaylorOrder(std::int16_t n, double X0) {
  ForeFromHSL(n / 6.0, 1.0, 0.45);
  ShowGraphTaylorPolyOfOrder(n, X0);
  LabelAt(0, -0.12 * (n + 1), n);
}

}  // namespace

void SetApproximationObserverForTesting(ApproximationObserver observer) { gObserver = observer; }

void ShowUserGraphTaylorSeriesAt(double X0) {
  Report(ApproximationPicture::TaylorFan, X0);
  GetUserGraphTaylorSeriesAt(X0);
  {
    SavedColours saved;
    PenSize(2);
    // The rounded limits stay in the globals after the call. With CC = 2.6 and DD = 9 the orders 3
    // to 8 are drawn; if CC ends up above DD the loop draws nothing. A held digit key bypasses
    // both limits.
    CC = std::max<double>(MyRound(CC), 1);
    DD = std::min<double>(MyRound(DD), 8);
    std::int16_t digit = 0;
    if (SomeNumberKeyIsPressed(digit)) {
      ShowTaylorOrder(digit, X0);
    } else {
      // cc is at least 1 and dd at most 8 now.
      const auto first = static_cast<std::int32_t>(CC), last = static_cast<std::int32_t>(DD);
      for (std::int32_t i = first; i <= last; ++i) ShowTaylorOrder(static_cast<std::int16_t>(i), X0);
    }
    PenSize(1);
  }
}

void ShowUserGraphInterpolationPolyOfOrder(std::int16_t K) {
  Report(ApproximationPicture::InterpolatingPolynomial, K);
  SavedColours saved;
  ForeFromHSL(0.5, 1.0, 0.45);
  PenSize(2);
  // GetInterpPolyForFunction is passed only the function, so the degree and the node range have to
  // be in these globals before the call.
  NumInterpNodes = K;
  MinNodeX = 0.9 * XMin;
  MaxNodeX = 0.9 * XMax;
  GetInterpPolyForFunction(UserGraphFunction);
  LabelAt(0, -0.25, K);
  const double step = 0.9 * (XMax - XMin) / 249;
  double x = 0.9 * XMin;
  MoveToXY(x, InterpPoly(x));
  for (int i = 1; i <= 249; ++i) {
    x = x + step;
    LineToXY(x, InterpPoly(x));
  }
  PenSize(1);
}

void ShowFourierSeriesPartialSum(std::int16_t K) {
  Report(ApproximationPicture::FourierPartialSum, K);
  SavedColours saved;
  ForeFromHSL(0.5, 1.0, 0.45);
  PenSize(2);
  LabelAt(0, -0.25, K);
  const double step = (TMax - TMin) / 349;
  double x = TMin;
  MoveToXY(x, MyFourierSeriesPartialSum(x, K, TMin, TMax));
  for (int i = 1; i <= 349; ++i) {
    x = x + step;
    LineToXY(x, MyFourierSeriesPartialSum(x, K, TMin, TMax));
  }
  PenSize(1);
}

void ShowSequenceOfPartialSumsOfUserGraphFourierSeries() {
  // A GG that rounds to 0 or less gives no pictures. The abort is polled before each picture, so
  // one already pending ends the sequence at once.
  const std::int32_t IEnd = std::min<std::int32_t>(50, MyRound(GG));
  for (std::int32_t I = 1; I <= IEnd && !UserWantsAbort(); ++I) {
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    ShowFourierSeriesPartialSum(static_cast<std::int16_t>(I));
    CopyFirstOffscreenWorldToScreen();
    Pause(50);
    MarkTime();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  }
}

void PostProcessUserGraphPlaneCurve() {
  constexpr int NumSteps = 100;
  const Str255 SavedWindowTitle = XGraphicsWindow != nullptr ? XGraphicsWindow->GetTitle() : Str255();
  auto SetTitle = [](const Str255& title) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(title);
  };
  SetTitle(Str255(kTaylorStageTitle));
  const double Interval = (XMax - XMin) / NumSteps;
  SetGWorldFirstOffscreenWorld();

  // The 99 expansion points leave out both ends of the range: for -5 to 5 they run from -4.9 to
  // 4.9. The bare graph is copied to the window first, then the same picture with the Taylor
  // curves added.
  for (int I = 1; I <= NumSteps - 1; ++I) {
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    CopyFirstOffscreenWorldToScreen();
    FlushGraphicsWindowBuffer();
    ShowUserGraphTaylorSeriesAt(XMin + I * Interval);
    CopyFirstOffscreenWorldToScreen();
    FlushGraphicsWindowBuffer();
    if (UserWantsAbort()) {
      // Moving the counter past its limit ends the loop after this pass. An abort ends only this
      // stage, and waiting for the button's release keeps the same press from also ending the next
      // one.
      I = NumSteps;
      WaitWhileButtonStillDown();
    }
    Pause(3);
    MarkTime();
  }

  SetTitle(Str255(kInterpolationStageTitle));
  for (int I = 5; I <= 50; ++I) {
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    ShowUserGraphInterpolationPolyOfOrder(static_cast<std::int16_t>(I));
    CopyFirstOffscreenWorldToScreen();
    FlushGraphicsWindowBuffer();
    if (UserWantsAbort()) {
      I = 51;
      WaitWhileButtonStillDown();
    }
    Pause(10);
    MarkTime();
    if (I == 50) Pause(60);
  }

  SetTitle(Str255(kFourierStageTitle));
  GG = std::max<std::int32_t>(4, MyRound(GG));
  // The coefficient store holds 1024 samples, that is 512 orders; orders the
  // samples do not reach are 0 in the partial sums.
  const auto samples = static_cast<std::int16_t>(std::min<double>(GG, kMaxFourierSampleSize));
  // Cleared so that coefficients from an earlier, larger sample cannot enter the sums. With GG =
  // 20 the orders from 11 up are 0, so the pictures for orders 11 to 20 repeat the curve of order
  // 10.
  for (int J = samples / 2 + 1; J <= kMaxFourierTerms; ++J) {
    CosCoef[J] = 0;
    SinCoef[J] = 0;
  }
  GetFourierCoefficientsOf(UserGraphFunction, TMin, TMax, samples);
  ShowSequenceOfPartialSumsOfUserGraphFourierSeries();

  // The plain graph, and drawing goes to the window again.
  ClearGraphicsScreen();
  JustDrawMyPlaneCurve();
  // The graph has to be drawn before this switch, since the copy that follows takes its picture
  // from the offscreen buffer.
  SetGWorldOnScreenWorld();
  CopyFirstOffscreenWorldToScreen();
  FlushGraphicsWindowBuffer();
  SetTitle(SavedWindowTitle);
}
