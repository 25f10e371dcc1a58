// Creating and drawing the current plane curve (see PlaneCurveDrawing.h).
#include "planecurves/PlaneCurveDrawing.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "planecurves/CubicCurves.h"
#include "planecurves/CurveFromCurvature.h"
#include "planecurves/GeneralizedCycloids.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

void PenSize(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

int SampleCount() { return std::clamp<int>(TResolution, 1, MaxCurveRes); }

bool IsJump(const Point2D& a, const Point2D& b) {
  // Written as "not below the threshold" so that a NaN step is a jump too.
  return !(std::fabs(b.X - a.X) + std::fabs(b.Y - a.Y) < kPlaneCurveJump);
}

// The polyline through the samples, broken at jumps; Mirror negates x (the
// hyperbola's second branch).
void DrawSamples(const PlaneCurve& c, int n, bool Mirror) {
  const double sx = Mirror ? -1.0 : 1.0;
  MoveToXY(sx * c[1].X, c[1].Y);
  for (int i = 2; i <= n; ++i) {
    if (IsJump(c[i - 1], c[i])) {
      MoveToXY(sx * c[i].X, c[i].Y);
    } else {
      LineToXY(sx * c[i].X, c[i].Y);
    }
  }
}

void DoOneLoop(PlaneCurvePtr aPlaneCurve) {
  // Outside an animation the curve is drawn on a cleared pane, with the
  // buffers its decorations restore from cleared too, as the object's own
  // drawing starts it: drawn again over its own picture (Action >
  // "Parametrize By Arclength" samples it anew), the curve drawn before
  // would stay beside the new one, a picture no redraw gives back. The
  // user's curve restores its kept background below instead, and the
  // caustics' ruler is drawn before the curve.
  const bool keptBackground =
      ThePlaneCurve == UserParametricPlaneCurve && UserPlaneCurveType != GraphUserPlaneCurveType;
  if (!AnimationInProgress && !WantsCaustics && !keptBackground) {
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    CopyUpdateBitsToFirstOffscreen();
  }
  CreateCurveParameterArray(static_cast<std::int16_t>(SampleCount()), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(SampleCount()), aPlaneCurve);
  if (keptBackground) CopyFirstOffscreenWorldToScreen();  // the background the defaults kept
  if (ThePlaneCurve != ParametrizedCuspidalCubic) {
    PenSize(DotSize);
    PostProcessPlaneCurve(aPlaneCurve);
    PenSize(DotSize);
    JustDrawMyPlaneCurve();
    PenSize(1);
    CopyScreenToUpdateBits();
    return;
  }
  // The cuspidal cubic's demonstration swings back and forth over the frames
  // 0 .. MorphingStripLength and ends after its eleventh turn or on abort.
  PenSize(DotSize + 1);
  JustDrawMyPlaneCurve();
  PenSize(DotSize);
  CopyScreenToUpdateBits();
  // A strip shorter than one frame (a settings file may hold one) would never
  // reach a turning frame: it swings over frames 0 and 1.
  const std::int32_t L = std::max<std::int32_t>(MorphingStripLength, 1);
  std::int32_t frame = 1, direction = 1, turns = 0;
  if (DecorationShowsItsLastFrame) {
    // The frame the swinging ends in, drawn at once.
    std::int32_t last = frame;
    do {
      last = frame;
      AdvanceSwingingFrame(frame, direction, turns, L);
    } while (turns <= 10);
    CopyUpdateBitsToScreen();
    PostProcessParametrizedCuspidalCubic(last);
    return;
  }
  do {
    CopyUpdateBitsToScreen();
    PostProcessParametrizedCuspidalCubic(frame);
    AdvanceSwingingFrame(frame, direction, turns, L);
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) turns = 11;
  } while (turns <= 10);
}

// The pendulum's two caption lines, in one lettering of their own wherever
// the curve is drawn (the window or the update buffer: the quick drawing of
// a drag, the frames of a morph, the still picture after them): the
// window's lettering is whatever the toolbar, a film's playback or a status
// line last wrote with, and a caption that took it would change with what
// was shown before. The port's lettering is given back.
void DrawPendulumCaption() {
  xGraphPort& port = *XGPort;
  const Str255 font = port.XGetTextFontStr();
  const std::int16_t size = port.XGetTextSize(), mode = port.XGetTextMode();
  const StyleByte face = port.XGetTextFace();
  port.XSetTextFontStr(Str255("Times"));
  port.XSetTextSize(12);
  port.XSetTextFace(1);
  port.XSetTextMode(srcOr);
  port.XMoveTo(2, 36);
  port.XDrawString(" f\"(x) = -cc/aa*sin(aa*x), f(0) = hh, df/dx(0) = bb");
  port.XMoveTo(2, 56);
  port.XDrawString("-cc = aa = 1: Sine-Gordon solutions, depend on bb and hh");
  port.XSetTextFontStr(font);
  port.XSetTextSize(size);
  port.XSetTextFace(face);
  port.XSetTextMode(mode);
}

}  // namespace

RGBColor BlueYellow() { return (TheBackground == WhiteBackground) ? MyBlue : MyYellow; }

void CreatePlaneCurve(PlaneCurvePtr aPlaneCurve) {
  StopPlaneCurveAnimation = false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  if (TheSpaceCurve == GraphOfPlanar) {
    ShowThePlanarCurveAsGraph(1);
    return;
  }
  SetAppropriateForeAndBackColors(XGPort);
  if (ThePlaneCurve == ConicSection) {
    DrawMyProjectedPlaneAndCone();
  } else if (ThePlaneCurve == KeplerOrbit) {
    // The orbit's samples, which the quick drawing of a drag draws: the
    // motion below draws the orbit without them, and the curve chosen
    // before would be left in their place.
    CreateCurveParameterArray(static_cast<std::int16_t>(SampleCount()), TMin, TMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(SampleCount()), aPlaneCurve);
    ClearGraphicsScreen();
    if (DecorationShowsItsLastFrame) {
      ShowLastKeplerFrame();
    } else {
      ShowKeplerOrbit();
    }
    DrawDottedKeplerOrbit(0, kTwoPi, 0.001 * (EE / 0.79) * (EE / 0.79));
  } else if (ThePlaneCurve == Clothoid || ThePlaneCurve == UserCurvaturePlaneCurve) {
    CreatePlaneCurveFromCurvature(static_cast<std::int16_t>(std::clamp<std::int32_t>(MyRound(GG), -32768, 32767)));
    DrawThePlaneCurveOffscreen();
  } else if (ThePlaneCurveType == ImplicitPlaneCurveType) {
    ClearGraphicsScreen();
    if (VisibleAxes) DrawAxes();
    if (ThePlaneCurve == CuspidalCubic) {
      DrawCurveUsingParametricRepresentation(191, 1);
      DrawCurveUsingParametricRepresentation(Parabola, 1);
    } else if (ThePlaneCurve == EllipticCubic) {
      DrawCurveUsingParametricRepresentation(EllipticCubic, 1);
      DrawCurveUsingParametricRepresentation(EllipticCubic, 2);
    } else {
      CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, FF);
    }
    PostProcessPlaneCurve(aPlaneCurve);
  } else if (ThePlaneCurve == LogarithmicSpiral && !AnimationInProgress) {
    // Runs until a demonstration reports the user's abort; the loop asks for
    // the abort itself too, so that it ends even where none does.
    do {
      DoOneLoop(aPlaneCurve);
      if (!DecorationStopsAtFirstFrame) Pause(60);
      if (UserWantsAbort()) StopPlaneCurveAnimation = true;
    } while (!StopPlaneCurveAnimation);
  } else if (ThePlaneCurve == LogarithmicSpiral || !StopPlaneCurveAnimation) {
    DoOneLoop(aPlaneCurve);
  }
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  MicroPause(3000);
}

void JustDrawMyPlaneCurve() {
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
  PenSize(DotSize);
  SetAppropriateForeAndBackColors(XGPort);
  const PlaneCurve& c = *MyPlaneCurve;
  const int n = SampleCount();
  DrawSamples(c, n, false);
  if (ThePlaneCurve == Hyperbola) DrawSamples(c, n, true);
  if (ThePlaneCurve == PendulumODEFunction) DrawPendulumCaption();
  if (VisibleAxes) DrawAxes();
  if (WantsCaustics) {
    AddCausticSegments(UMax);
  } else {
    DrawDecorations();
  }
}

void DrawMyPlaneCurvePartly(std::int32_t k, std::int32_t s, const RGBColor& MyRGB) {
  XGPort->XSetPenMode(patCopy);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyRGB);
  PenSize(s);
  const PlaneCurve& c = *MyPlaneCurve;
  MoveToXY(c[1].X, c[1].Y);
  const int last = std::max(2, std::min<int>(k, SampleCount()));
  for (int i = 2; i <= last; ++i) {
    if (!IsJump(c[i - 1], c[i]) || TheCategory == WaveCategory) {
      LineToXY(c[i].X, c[i].Y);
    } else {
      MoveToXY(c[i].X, c[i].Y);
    }
  }
  XGPort->XSetForeAndBackColor(fore, back);
  PenSize(1);
}

void DrawThePlaneCurveOffscreen() {
  if (TheSpaceCurve == GraphOfPlanar) {
    ShowThePlanarCurveAsGraph(TResolution / 3);
    return;
  }
  PenSize(DotSize);
  if (!OptionButNotCommandIsPressed()) {
    SetGWorldUpdateWorld();
    if (!WantsColorMorphing) SetAppropriateForeAndBackColors(XGPort);
    // Outside an animation the caustics of earlier drawings stay and accumulate.
    if (!(WantsCaustics && !AnimationInProgress)) ClearGraphicsScreen();
    if (ThePlaneCurveType == ImplicitPlaneCurveType) {
      if (VisibleAxes) DrawPlanarAxes();
      CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, FF);
    } else {
      CreatePlaneCurveArray(static_cast<std::int16_t>(SampleCount()), MyPlaneCurve);
      if (VisibleAxes) DrawPlanarAxes();
      JustDrawMyPlaneCurve();
      if (WantsCaustics) AddCausticSegments(UMax);
    }
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
  }
  PenSize(1);
}

void ResampleThePlaneCurveParameters() {
  if (ThePlaneCurveType != ParametricPlaneCurveType || ThePlaneCurve == ConicSection || ThePlaneCurve == 2518 ||
      ThePlaneCurve == 2548)
    return;
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  // The pendulum's points come from its table, which its sampling builds for
  // the parameters: spaced by arc length, they are spaced over the table of
  // the parameters given back, built first.
  if (ThePlaneCurve == PendulumODEFunction && WantsParametrizationByArclength && MyPlaneCurve != nullptr) {
    CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
    CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  }
}

namespace {
bool EndsInOneSpecialDecoration(std::int32_t curve);
}  // namespace

bool DrawTheCurveWithItsStillConstruction() {
  if ((ThePlaneCurve != RationalCubicGraphI && ThePlaneCurve != RationalCubicAsGraphII &&
       !(ThePlaneCurveType == ParametricPlaneCurveType && EndsInOneSpecialDecoration(ThePlaneCurve))) ||
      MyPlaneCurve == nullptr)
    return false;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  const DecorationsAtTheirEnd atTheirEnd;
  CreatePlaneCurve(MyPlaneCurve);
  return true;
}

void DrawTheConicSectionStill() {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawMyProjectedPlaneAndCone();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

void CreateImplicitPlaneCurve() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (VisibleAxes) DrawAxes();
  // A step of the mouse zoom: the curve its quick drawing showed.
  if (TraceImplicitCurve2DForQuickDrawing(ImplicitPlaneCurveFunction, FF)) DrawImplicitCurve2D();
  CopyScreenToUpdateBits();
  SetGWorldOnScreenWorld();
  CurrentDisplayedFrame = -2;
}

namespace {

// The curves whose drawing ends in one moving construction of their own.
bool EndsInOneSpecialDecoration(std::int32_t curve) {
  switch (curve) {
    case Circle:
    case SineCurve:
    case CurveBySupport:
    case Tractrix:
    case Cissoid:
    case Conchoid:
    case Lemniscate:
    case Cycloid:
    case EpiHypoCycloid:
    case Cardioid:
    case Limacon:
    case Deltoid:
    case Nephroid: return true;
    default: return false;
  }
}

}  // namespace

void PostProcessPlaneCurve(PlaneCurvePtr aPlaneCurve) {
  PenSize(DotSize);
  if (EndsInOneSpecialDecoration(ThePlaneCurve)) {
    DrawSpecialDecoration(aPlaneCurve, 1, 0);
    PenSize(1);
    return;
  }
  switch (ThePlaneCurve) {
    case Astroid:
      DrawSpecialDecoration(aPlaneCurve, 1, 0);
      MicroPause(90000);
      DrawSpecialDecoration(aPlaneCurve, 2, 0);
      break;
    case Ellipse:
    case Hyperbola:
      DrawReflectingRays(aPlaneCurve, 0);
      break;
    case Parabola:
      PostProcessParabola();
      break;
    case LogarithmicSpiral:
      PostProcessLogarithmicSpiral();
      break;
    case CubicPolynomialGraph:
      PostProcessCubicPolynomialGraph();
      break;
    case RationalCubicGraphI:
    case RationalCubicAsGraphII:
      PostProcessRationalCubicGraphs();
      break;
    case EllipticCubic:
      PostProcessEllipticCubic();
      break;
    case CassinianOval:
      DoImplicitCurveDecoration();
      break;
    case UserParametricPlaneCurve:
      if (UserPlaneCurveType == GraphUserPlaneCurveType) PostProcessUserGraphPlaneCurve();
      break;
    default:
      break;
  }
  PenSize(1);
}

DecorationsAtTheirEnd::DecorationsAtTheirEnd()
    : stoppedBefore_(DecorationStopsAtFirstFrame), lastFrameBefore_(DecorationShowsItsLastFrame) {
  DecorationStopsAtFirstFrame = true;
  DecorationShowsItsLastFrame = true;
}

DecorationsAtTheirEnd::~DecorationsAtTheirEnd() {
  DecorationStopsAtFirstFrame = stoppedBefore_;
  DecorationShowsItsLastFrame = lastFrameBefore_;
}

void TakeThePaneAsSearchRectangle() {
  // Traced over the whole pane of the view reached. The search rectangle
  // the drag carried along with the picture covers other parts of the plane
  // than the pane shows now: a choice's rectangle may be smaller than the
  // pane, and every step of a dolly scales it by the ratio to the scale the
  // drag started at. The rectangle is the pane's from here on, at the
  // origin it has now.
  XMin = RInv(GraphicsScreen.Left);
  XMax = RInv(GraphicsScreen.Right);
  YMin = DInv(GraphicsScreen.Bottom);
  YMax = DInv(GraphicsScreen.Top);
  OldOX = OX;
  OldOY = OY;
  ImplicitPlaneCurveIsValid = false;
}

bool DrawPlaneCurveWithDecorationStopped() {
  if (WantsGeneralizedCycloids || WantsCaustics || AnimationInProgress) return false;
  return DrawTheCurveWithItsDecorationAtItsEnd();
}

bool DrawTheCurveWithItsDecorationAtItsEnd() {
  if (MyPlaneCurve == nullptr) return false;
  switch (ThePlaneCurve) {
    case Astroid:
    case Ellipse:
    case Hyperbola:
    case Parabola:
    case KeplerOrbit:
    case LogarithmicSpiral:
    case CubicPolynomialGraph:
    case ParametrizedCuspidalCubic:
    case RationalCubicGraphI:
    // The quick drawing of a mouse zoom leaves the integration's own trace
    // of a curve made from its curvature, not the curve's drawing.
    case Clothoid:
    case UserCurvaturePlaneCurve: break;
    default:
      if (!EndsInOneSpecialDecoration(ThePlaneCurve)) return false;
  }
  // The rational cubic graph's group law traces the cubic over the search
  // rectangle, which a translation leaves where it was and a dolly scales
  // by steps: the cubic is traced over the pane of the view reached, as
  // the implicit curves are.
  if (ThePlaneCurve == RationalCubicGraphI && FF == 0) TakeThePaneAsSearchRectangle();
  const DecorationsAtTheirEnd atTheirEnd;
  CreatePlaneCurve(MyPlaneCurve);
  return true;
}

void DrawThePlaneCurveStill() {
  // Neither a frame of a movie nor the cycloids' picture: the curve as its
  // own drawing leaves it (a redraw draws the curve alone where cycloids
  // were shown). Of the decorations that move, those that end on their own
  // are drawn at their end (the Astroid's construction, the Kepler orbit's
  // comet, the cubic graph's group law, an implicit curve's); those that run
  // until stopped (the conics' rays, the spiral's circles) are left out, as
  // a stop leaves them.
  const bool movie = WantsAnimationAsMovie, cycloids = WantsGeneralizedCycloids;
  WantsAnimationAsMovie = false;
  WantsGeneralizedCycloids = false;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  const bool endsOnItsOwn = TheSpaceCurve != GraphOfPlanar &&
                            (ThePlaneCurve == Astroid || ThePlaneCurve == KeplerOrbit ||
                             ThePlaneCurve == CubicPolynomialGraph);
  if (ThePlaneCurveType == ImplicitPlaneCurveType && MyPlaneCurve != nullptr) {
    // Traced again over the parameters given back, its decoration on it.
    MyCurveIsValid = false;
    ImplicitPlaneCurveIsValid = false;
    XGPort->XSetPenSize(1, 1);
    const DecorationsAtTheirEnd atTheirEnd;
    CreatePlaneCurve(MyPlaneCurve);
  } else if (endsOnItsOwn && DrawTheCurveWithItsDecorationAtItsEnd()) {
    // Drawn whole, its decoration at its end.
  } else if (WantsCaustics) {
    MoveMouseRuler1();
  } else {
    DrawThePlaneCurveOffscreen();
  }
  WantsAnimationAsMovie = movie;
  WantsGeneralizedCycloids = cycloids;
}

void DrawImplicitPlaneCurveOfTheView() {
  // As the object's own drawing starts: the toolbar drawn again.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
  if (!AnObjectExists || WantsGeneralizedCycloids) return;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  CopyUpdateBitsToFirstOffscreen();
  TakeThePaneAsSearchRectangle();
  const DecorationsAtTheirEnd atTheirEnd;
  CreatePlaneCurve(MyPlaneCurve);
}

namespace {

// The spiral shows its osculating circles rolling along it, without their
// normals. Its drawing borrows the rolling circles' mode and radius and gives
// them back: they are what the Action menu's cycloids and osculating circles
// last took, which the settings file holds, and a drawing of the spiral
// (the open's among them) leaves them as the user's item set them.
class TheSpiralsOsculatingCircles {
 public:
  TheSpiralsOsculatingCircles() {
    WantsOsculatingCircles = true;
    WantsOsculatingCirclesAndNormals = false;
  }
  ~TheSpiralsOsculatingCircles() {
    WantsOsculatingCircles = circles_;
    WantsOsculatingCirclesAndNormals = withNormals_;
    RollRadius = rollRadius_;
  }
  TheSpiralsOsculatingCircles(const TheSpiralsOsculatingCircles&) = delete;
  TheSpiralsOsculatingCircles& operator=(const TheSpiralsOsculatingCircles&) = delete;

 private:
  bool circles_ = WantsOsculatingCircles;
  bool withNormals_ = WantsOsculatingCirclesAndNormals;
  double rollRadius_ = RollRadius;
};

}  // namespace

void PostProcessLogarithmicSpiral() {
  const TheSpiralsOsculatingCircles borrowed;
  CreateGeneralizedCycloid();
}

void BuildPlaneCurveUndrawn() {
  if (WantsGeneralizedCycloids || ThePlaneCurveType == ImplicitPlaneCurveType) return;
  StoreTheDecorationsDottedSquare();
  if (ThePlaneCurve == LogarithmicSpiral) {
    const TheSpiralsOsculatingCircles borrowed;
    cycloids::PrepareTheFirstRollingCircle();
  }
}

void DrawCircle2Inv(const Point2D& MPt, double Rad) {
  MoveToXY(MPt.X + Rad, MPt.Y);
  for (int k = 1; k <= 120; ++k) {
    const double a = k * 0.05235987755983;
    LineToXY(MPt.X + Rad * std::cos(a), MPt.Y + Rad * std::sin(a));
  }
}

void AdjustScale(bool Before) {
  if (ThePlaneCurve == Ellipse) Graphic_Scale = Before ? 70 : 40;
  MinStep = 1.0 / Graphic_Scale;
}
