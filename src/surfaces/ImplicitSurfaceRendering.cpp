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
    if (s.SuperPixelPass != nullptr) s.SuperPixelPass(5, false);
  } else {
    // The first preview runs to its end, so that a stop leaves a whole
    // picture of the surface (the one Option held draws); a later pass the
    // user stopped ends the trace, and the preview is shown again from its
    // copy, also where the window was covered since (the stopped pass has
    // cleared the update buffer that an exposure draws from).
    if (WantsAnaglyphStereo || s.SuperPixelPass == nullptr) {
      // The anaglyph trace has no preview: it starts on a cleared pane, so
      // that a stop leaves the columns traced and nothing of the picture
      // before (the point cloud the item replaces), as its open does.
      if (s.FullPass != nullptr) {
        ClearGraphicsScreen();
        s.FullPass();
      }
    } else {
      s.SuperPixelPass(5, false);
      CopyUpdateBitsToFirstOffscreen();
      const bool whole = s.SuperPixelPass(3, true) && (s.FullPass == nullptr || s.FullPass());
      if (!whole) {
        CopyFirstOffscreenWorldToUpdateBits();
        CopyUpdateBitsToScreen();
      }
    }
  }
  CopyScreenToFirstOffscreenWorld();
}
