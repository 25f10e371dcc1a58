// The plane curve shown as a graph (see PlaneCurveAsGraph.h).
#include "planecurves/PlaneCurveAsGraph.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Traces the current plane curve as a flat image and, at the same time, as a graph in space over
// its parameter. ShowThePlanarCurveAsGraph draws the text and the complete curves once and keeps
// them in the first offscreen world. Each frame then copies that background into the update
// buffer, adds the trace up to sample k and copies the result to the window.
GraphViewFrameObserver gObserver = nullptr;

void SetPen(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

// Puts the planar curve into the plane x = 0, which leaves the x direction free for the parameter.
vector PlanarPoint(std::int32_t i) {
  const Point2D p = XYCoord(GraphViewParameter(i));
  return vector{0, p.X, p.Y};
}
vector GraphPoint(std::int32_t i) { return GraphOfPlanarXYZCoord(GraphViewParameter(i)); }

// Samples count from 1; with last equal to 1 the pen is placed but no line is drawn.
template <typename PointOf>
void Polyline(std::int32_t last, PointOf&& point) {
  MoveToPoint3D(point(1));
  for (std::int32_t i = 2; i <= last; ++i) LineToPoint3D(point(i));
}

void WriteExplanation() {
  XGPort->XSetTextFace(0);
  XGPort->XSetTextFontStr(Str255("Geneva"));
  XGPort->XSetTextSize(static_cast<std::int16_t>(std::clamp<std::int32_t>(2 * DotSize + 12, 1, 32767)));
  // Line spacing grows with the text size: DotSize 1 gives baselines at 15, 33, 51 and so on, and
  // an empty line still takes up its space.
  const std::int32_t lineHeight = 2 * DotSize + 16;
  std::int32_t v = 15;
  auto Line = [&](const char* text) {
    XGPort->XMoveTo(15, static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32000, 32000)));
    XGPort->XDrawString(std::string_view(text));
    v += lineHeight;
  };
  XGPort->XSetForeColor(WantsAnaglyphStereo ? BlueYellow() : MyMagenta);
  Line("Magenta Drawing: ");
  Line("Show Curve as Graph, i.e. as (t,c(t)) in R^3.");
  Line("The Graph Contains the Parametrization.");
  Line("");
  SetAppropriateForeAndBackColors(XGPort);
  Line("Black Drawing: ");
  Line("Show Curve c(t) as usual, as its Planar Image.");
  Line("The Image does NOT show the Parametrization.");
  XGPort->XSetTextSize(14);
}

void DrawGraph() {
  MoveToXYZ(0, 0, 0);
  LineToXYZ(GraphViewTimeFactor() * (TMax - TMin), 0, 0);
  Polyline(TResolution, PlanarPoint);
  Polyline(TResolution, GraphPoint);
  // Stores the finished background that ShowThePlanarCurveAsGraph copies back before every frame.
  CopyScreenToFirstOffscreenWorld();
}

void DrawGraphDeco(std::int32_t k) {
  // The previous frame ended in magenta, so the normal colour is set again for the image trace. In
  // anaglyph stereo the colour is left as this routine finds it.
  if (!WantsAnaglyphStereo) SetAppropriateForeAndBackColors(XGPort);
  Polyline(k, PlanarPoint);
  const vector G = GraphPoint(k);
  MoveToPoint3D(PlanarPoint(k));
  LineToPoint3D(G);
  if (!WantsAnaglyphStereo) XGPort->XSetForeColor(MyMagenta);
  // From the graph point the line drops to its parameter value on the axis and runs back along the
  // axis to the origin.
  MoveToPoint3D(G);
  LineToXYZ(G.X, 0, 0);
  LineToXYZ(0, 0, 0);
  Polyline(k, GraphPoint);
  CopyUpdateBitsToScreen();
}

}  // namespace

double GraphViewTimeFactor() {
  switch (ThePlaneCurve) {
    case Clothoid:
    case ArchimedeanSpiral:
    case LogarithmicSpiral:
    case UserCurvaturePlaneCurve:
      return 1.0;
    default:
      return 2.1;
  }
}

double GraphViewParameter(std::int32_t i) {
  // At least one step, so a resolution of 1 does not divide by zero. With TMin 0, TMax 6,
  // resolution 4 and factor 2.1, sample 4 lies at 12.6, beyond TMax.
  const double steps = std::max<std::int32_t>(TResolution - 1, 1);
  return TMin + GraphViewTimeFactor() * (i - 1) * (TMax - TMin) / steps;
}

void SetGraphViewFrameObserverForTesting(GraphViewFrameObserver observer) { gObserver = observer; }

void ShowThePlanarCurveAsGraph(std::int32_t K) {
  AdjustScale(true);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
  SetGWorldOnScreenWorld();
  SetPen(DotSize);
  ClearGraphicsScreen();
  WriteExplanation();
  UsingStereoWhenAppropriate([] { DrawGraph(); });
  SetGWorldUpdateWorld();
  SetPen(DotSize + 1);
  // K equal to 1 starts the animation, whose first frame reaches sample 2. For other values Stop
  // is already set, and the loop body runs once for a single frame at K + 1.
  bool Stop = K != 1;
  std::int32_t k = K;
  do {
    k = k + 1;
    CopyFirstOffscreenWorldToUpdateBits();
    UsingStereoWhenAppropriate([k] { DrawGraphDeco(k); });
    FlushGraphicsWindowBuffer();
    if (gObserver != nullptr) gObserver(k);
    // An abort lets the current frame finish its pause before the loop ends.
    if (UserWantsAbort()) Stop = true;
    MicroPause(20000);
  } while (!(k >= TResolution || Stop));
  SetPen(DotSize);
  SetGWorldOnScreenWorld();
  AdjustScale(false);
}
