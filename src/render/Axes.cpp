// Coordinate axes (see Axes.h).
#include "render/Axes.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Projection.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

void DrawAxes() {
  if (XGPort == nullptr) return;
  _GdkRegion* saved = nullptr;
  XGPort->XGetNewClipRgn(saved);
  XGPort->XClipRect(GraphicsScreen);
  if (VisibleAxes) {
    if (TheCategory_Is_3D || WantsImageOnRiemannSphere) {
      DrawSpaceAxes();
    } else {
      DrawPlanarAxes();
    }
  }
  XGPort->XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void DrawPlanarAxes() {
  if (ThePlaneCurve == KeplerOrbit) return;
  MoveToXY(-200, 0);
  LineToXY(200, 0);
  MoveToXY(0, -200);
  LineToXY(0, 200);
  if (WantsTickMarks) DrawTicks();
}

void DrawSpaceAxes() {
  // Filled by the axes-and-ticks work: the labelled axes of 3-space.
}

void DrawTicks() {
  // Filled by the axes-and-ticks work: tick marks and digits on the planar axes.
}
