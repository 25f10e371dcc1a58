// The wireframe of a whole Weierstrass minimal surface and the thick boundary
// of its fundamental piece.
#include "minimalsurfaces/WeierstrassWireframe.h"

#include <algorithm>

#include "math/ComplexVector3.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/Axes.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "render/TileOrbits.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"

namespace {
// Whether grid line i of n is drawn at resolution factor rf: every rf-th line
// counted from the first, and the last.
bool LineIsDrawn(std::int32_t i, std::int32_t n, std::int32_t rf) { return rf <= 1 || i % rf == 1 || i == n; }
}  // namespace

// Each segment's orbit goes into the shared MyComplexSegmentOrbit and is displayed before the next
// call overwrites it, so the two calls must stay paired.
void NewDisplayCompleteWireframeWeierstrassMinimalSurface() {
  if (MyComplex3DGrid == nullptr) return;
  RGBColor fore{}, back{};
  XGPort->XGetForeAndBackColor(fore, back);
  if (!WantsAnaglyphStereo) SetAppropriateForeAndBackColors(XGPort);
  const std::int32_t U = std::min(UResolution, MaxRes), V = std::min(VResolution, MaxRes);
  const std::int32_t rf = ResolutionFactor;
  auto S = [](std::int32_t k) { return static_cast<std::int16_t>(k); };
  // Constant-u lines.
  for (std::int32_t i = 1; i <= U; ++i) {
    if (!LineIsDrawn(i, U, rf)) continue;
    for (std::int32_t j = 2; j <= V; ++j) {
      GetComplexSegmentOrbitInd(S(i), S(j - 1), S(i), S(j), MyComplexSegmentOrbit);
      DisplayCSO(MyComplexSegmentOrbit);
    }
  }
  // Constant-v lines.
  for (std::int32_t i = 1; i <= V; ++i) {
    if (!LineIsDrawn(i, V, rf)) continue;
    for (std::int32_t j = 2; j <= U; ++j) {
      GetComplexSegmentOrbitInd(S(j - 1), S(i), S(j), S(i), MyComplexSegmentOrbit);
      DisplayCSO(MyComplexSegmentOrbit);
    }
  }
  // DrawThickBoundary puts DotSize back before it returns, so a second pass for the other eye
  // starts from the same pen width.
  UsingStereoWhenAppropriate([] { DrawThickBoundary(); });
  if (VisibleAxes) DrawSpaceAxes();
  XGPort->XSetForeAndBackColor(fore, back);
}

void DrawThickBoundary() {
  // These exits come before DotSize is widened, so the += 2 and -= 2 below stay balanced.
  if (WantsReflections || !WantsThickBoundary || MyComplex3DGrid == nullptr) return;
  DotSize += 2;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  // The comparisons are exact: an angle of 0.5 skips the drawing block, though the pen is still
  // widened and restored.
  const bool surfacePart = AssociateFamilyParameter == 0.0, conjugatePart = AssociateFamilyParameter == 1.0;
  if (surfacePart || conjugatePart) {
    const Complex3DGrid& G = *MyComplex3DGrid;
    auto P = [&](std::int32_t i, std::int32_t j) {
      return surfacePart ? RealPartOfComplexVector3D(G(i, j)) : ImaginaryPartOfComplexVector3D(G(i, j));
    };
    // The lower bound of 1 keeps P(1, 1) a valid start; at resolution 1 by 1 the four loops are
    // empty.
    const std::int32_t U = std::clamp(UResolution, 1, MaxRes), V = std::clamp(VResolution, 1, MaxRes);
    MoveToPoint3D(P(1, 1));
    // The pen runs from corner (1, 1) to (U, 1), (U, V), (1, V) and back to (1, 1), each loop
    // starting one node past the corner already reached.
    for (std::int32_t i = 2; i <= U; ++i) LineToPoint3D(P(i, 1));
    for (std::int32_t j = 2; j <= V; ++j) LineToPoint3D(P(U, j));
    for (std::int32_t i = U - 1; i >= 1; --i) LineToPoint3D(P(i, V));
    for (std::int32_t j = V - 1; j >= 1; --j) LineToPoint3D(P(1, j));
  }
  DotSize -= 2;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
}
