// Wireframe rendering (see Wireframe.h).
#include "render/Wireframe.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/WeierstrassWireframe.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/PatchOrnaments.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "render/SurfacePostProcessing.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/FocalRays.h"
#include "toolbox/GraphPort.h"

namespace {
void SetPenSize(std::int32_t s) { XGPort->XSetPenSize(static_cast<std::int16_t>(s), static_cast<std::int16_t>(s)); }

bool IsFinite(const vector& P) { return std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(P.Z); }

// A node that is not a number or lies at infinity (a focal point where a
// principal curvature is 0) has no pixel: its segments are left out.
bool SegmentIsVisible(const vector& P, const vector& Q) {
  return IsFinite(P) && IsFinite(Q) && InFrontOfClipPlane(P) && InFrontOfClipPlane(Q) &&
         (!BoxClippingIsWanted || SegmentIsInClipBox(P, Q));
}

// One polyline through node(1) .. node(n). A hidden segment lifts the pen; the
// move to the start of the next visible segment is made only then, so that a
// hidden node (behind the eye, not a number) is never turned into pixels.
template <typename Node>
void DrawGridCurve(std::int32_t n, Node&& node) {
  UsingStereoWhenAppropriate([&] {
    SetPenSize(DotSize);
    vector P = node(1);
    bool penAtP = false;
    for (std::int32_t k = 1; k <= n; ++k) {
      const vector Q = node(k);
      if (SegmentIsVisible(P, Q)) {
        if (!penAtP) MoveToPoint3D(P);
        LineToPoint3D(Q);
        penAtP = true;
      } else {
        penAtP = false;
      }
      P = Q;
    }
    SetPenSize(1);
  });
}

bool TileIsComputedBySurface() {
  return WantsStripDisplay || TheSurface == Hyperboloid2 || TheSurface == LoopForSO3 ||
         TheSurface == LinkedClifford_HopfTori || TheSurface == InvertedBoys || TheSurface == Scherk ||
         TheSurface == ProjectedSphere;
}

// The principal curvature marks of every cell of the grid.
void DrawThePrincipalCurvatureFields() {
  for (std::int32_t i = 1; i < UResolution; ++i)
    for (std::int32_t j = 1; j < VResolution; ++j)
      DrawPrincipalCurvatureFields(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
}

// Index 1, then every step-th index up to last, each after a tick's pause;
// the closing index last when the steps fall short of it and nobody aborted.
template <typename Curve>
void DrawSlices(std::int32_t last, bool honourSpaceBar, Curve&& curve) {
  if (VisibleAxes) DrawSpaceAxes();
  const std::int32_t step = TheCategory == WaveCategory ? 1 : std::max<std::int32_t>(1, ResolutionFactor);
  std::int32_t j = 1;
  curve(j);
  while (j + step <= last) {
    j += step;
    BeAGoodCitizen(1);
    if (honourSpaceBar) IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) return;
    curve(j);
  }
  if (j < last) curve(last);
}
}  // namespace

WireframeGrid GetWireframeGrid() {
  WireframeGrid g;
  g.RF = std::max<std::int32_t>(1, ResolutionFactor);
  g.nu = UResolution;
  if (TheSurfaceType == TubeType) {
    g.nv = TResolution;
    // A tube of few nodes along would round its spacing to 0 nodes.
    g.vStep = std::max<std::int32_t>(1, MyRound(g.RF * static_cast<double>(TResolution) / 96.0));
  } else {
    g.nv = VResolution;
    g.vStep = g.RF;
  }
  g.uCount = std::max<std::int32_t>(0, (g.nu - 1) / g.RF);
  g.vCount = std::max<std::int32_t>(0, (g.nv - 1) / g.vStep);
  return g;
}

void DrawConstantUCurve(std::int16_t i, std::int32_t n) {
  DrawGridCurve(n, [i](std::int32_t k) { return MySurfaceFunction(i, static_cast<std::int16_t>(k)); });
}

void DrawConstantVCurve(std::int16_t j, std::int32_t n) {
  DrawGridCurve(n, [j](std::int32_t k) { return MySurfaceFunction(static_cast<std::int16_t>(k), j); });
}

void DrawWireframeSurface() {
  SetPenSize(DotSize);
  const WireframeGrid g = GetWireframeGrid();
  if (VisibleAxes) DrawSpaceAxes();
  for (std::int32_t m = 0; m <= g.uCount; ++m) DrawConstantUCurve(static_cast<std::int16_t>(1 + m * g.RF), g.nv);
  if (1 + g.uCount * g.RF < g.nu) DrawConstantUCurve(static_cast<std::int16_t>(g.nu), g.nv);
  for (std::int32_t m = 0; m <= g.vCount; ++m) DrawConstantVCurve(static_cast<std::int16_t>(1 + m * g.vStep), g.nu);
  if (1 + g.vCount * g.vStep < g.nv) DrawConstantVCurve(static_cast<std::int16_t>(g.nv), g.nu);
}

void SketchTheSurface(bool clearFirst) {
  if (WantsPrincipalCurvatureFields) {
    UsingStereoWhenAppropriate([] { DrawThePrincipalCurvatureFields(); });
    PrintRelevantText();
    return;
  }
  SetPenSize(DotSize);
  if (TheSurfaceType == WeierstrassType) {
    if (clearFirst) ClearGraphicsScreen();
    NewDisplayCompleteWireframeWeierstrassMinimalSurface();
    return;
  }
  const WireframeGrid g = GetWireframeGrid();
  if (VisibleAxes) DrawSpaceAxes();
  if (TheSurface == Hyperboloid1) NumberOfTiles = WantsOtherLinesOnHyperboloid ? 2 : 1;
  const std::int32_t tiles = std::clamp<std::int32_t>(NumberOfTiles, 1, 64);
  for (std::int32_t t = 1; t <= tiles; ++t) {
    if (TileIsComputedBySurface()) CurrentTile = static_cast<std::int16_t>(t);
    if (TheSurface == Hyperboloid1 && WantsOtherLinesOnHyperboloid) DD = 1 - 2 * (t - 1);
    if (TheSurface == LinkedClifford_HopfTori) SetQuaternionQt2_Qt4();
    if (!OmitVGridLines)
      for (std::int32_t m = 0; m <= g.uCount; ++m) DrawConstantUCurve(static_cast<std::int16_t>(1 + m * g.RF), g.nv);
    if (!OmitUGridLines) {
      for (std::int32_t m = 0; m <= g.vCount; ++m)
        DrawConstantVCurve(static_cast<std::int16_t>(1 + m * g.vStep), g.nu);
      if (1 + g.vCount * g.vStep < g.nv) DrawConstantVCurve(static_cast<std::int16_t>(g.nv), g.nu);
    }
  }
  if (WantsToSeeFocalRays) UsingStereoWhenAppropriate([] { AddFocalRays(); });
  PostProcessSurface();
  PrintRelevantText();
}

void DrawSurfaceVSlices(std::int32_t nu, std::int32_t nv) {
  DrawSlices(nv, false, [nu](std::int32_t j) { DrawConstantVCurve(static_cast<std::int16_t>(j), nu); });
}

void DrawSurfaceUSlices(std::int32_t nu, std::int32_t nv) {
  DrawSlices(nu, true, [nv](std::int32_t i) { DrawConstantUCurve(static_cast<std::int16_t>(i), nv); });
}
