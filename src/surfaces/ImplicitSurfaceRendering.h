// The render entry of implicit surfaces whose style asks for ray colours:
// ray tracing proper (ImplicitSurfaceRenderStyle 1) in coarse-to-fine passes,
// or a point cloud shaded like the ray tracer (style 3).
#pragma once

#include <cstdint>

// The point-cloud style of the surface drawing driver.
#include "render/RayTracer.h"
#include "render/SurfaceDrawingDriver.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/ImplicitEquation.h"

void RayTraceImplicitSurface();

// The passes and point-cloud steps the entry runs: the ray tracer's passes,
// and the point-cloud builder and renderer of the ray-colour style, which the
// point-cloud work installs here. A step that is unset does nothing. A
// pass, a preview stoppable or run to its end or the full pass, returns
// false when the user stopped it: the trace ends there.
struct ImplicitSurfaceRenderSteps {
  bool (*SuperPixelPass)(std::int16_t n, bool stoppable) = IterateOverSuperPixels;
  bool (*FullPass)() = IterateOverPixels;
  void (*BuildPointCloudAndNormals)() = nullptr;  // JustCreateImplicitSurfacePointCloudAndNormals
  void (*RenderPointCloudInRayColor)() = nullptr;
};
inline ImplicitSurfaceRenderSteps TheImplicitSurfaceRenderSteps;
