// The render entry of ray-coloured implicit surfaces.
#include "surfaces/ImplicitSurfaceRendering.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"

void RayTraceImplicitSurface() {
  const ImplicitSurfaceRenderSteps& s = TheImplicitSurfaceRenderSteps;
  // Without a renderer installed the pane is only cleared, so that no
  // earlier picture stays on the screen.
  const bool patchRay = ImplicitSurfaceRenderStyle == PatchRayRenderStyle;
  if ((patchRay && s.RenderPointCloudInRayColor == nullptr) ||
      (!patchRay && s.SuperPixelPass == nullptr && s.FullPass == nullptr))
    ClearGraphicsScreen();
  if (patchRay) {
    MySurfaceIsValid = false;
    if (TheSurface != ImportedPointCloud && s.BuildPointCloudAndNormals != nullptr) s.BuildPointCloudAndNormals();
    if (s.RenderPointCloudInRayColor != nullptr) s.RenderPointCloudInRayColor();
    if (VisibleAxes) DrawSpaceAxes();
  } else if (OptionIsPressed()) {
    if (s.SuperPixelPass != nullptr) s.SuperPixelPass(5);
  } else {
    // A preview the user stopped ends the trace.
    const bool previewed = WantsAnaglyphStereo || s.SuperPixelPass == nullptr ||
                           (s.SuperPixelPass(5) && s.SuperPixelPass(3));
    if (previewed && s.FullPass != nullptr) s.FullPass();
  }
  CopyScreenToFirstOffscreenWorld();
}
