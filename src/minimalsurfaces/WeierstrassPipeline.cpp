// The pipeline that turns the current Weierstrass surface into the complex
// surface grid MyComplex3DGrid, on screen, undrawn and for animation frames.
#include "math/MyConstants.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsOptions.h"
#include "math/MyGlobalsView.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {
// What both pipelines do after the integration: special points, centre,
// view point, and the surface marked valid as a Weierstrass surface.
void FinishTheGrid(WeierstrassDatum& d) {
  d.AdjustSpecialPoints();
  d.GetItsComplexCG();
  d.SetItsComplexCGToZero();
  if (TheSurface == SchoenSSFamily || TheSurface == FujimoriWeber) {
    FindAGoodCenter();
    // The second assembly keeps the centre where it was found, as its
    // Action item leaves it.
    if (WantsReflections && ChosenAssemblyNr != 2)
      MoveGoodCenter(WantsReflections, WasMoved);
    else
      WasMoved = false;
  }
  d.FindAndSetItsGoodViewPoint();
  TheSurfaceType = WeierstrassType;
  TheOriginalSurfaceType = WeierstrassType;
  MySurfaceIsValid = true;
}
}  // namespace

bool WeierstrassDatum::CreateItsComplex3DGrid(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate) {
  if (!SetMemoryForComplexGrids()) return false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  const bool offscreen = DoingFastRenderedDrawing || WantsGridPointCloudRendering;
  if (offscreen)
    SetGWorldUpdateWorld();
  else
    SetGWorldOnScreenWorld();
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (TheSurface == Lidinoid) CloseLidinoid();
  DrawUAndVCurves(InitialImageValue, NumIntermediate, true);
  FinishTheGrid(*this);
  if (offscreen && !WantsGridPointCloudRendering)
    CopyUpdateBitsToScreen();
  else
    CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  ComputeItsSymmetryCenters();
  return true;
}

bool WeierstrassDatum::CreateItsComplex3DGridUndrawn(const ComplexVector& InitialImageValue,
                                                     std::int16_t NumIntermediate) {
  if (!SetMemoryForComplexGrids()) return false;
  if (TheSurface == Lidinoid) CloseLidinoid();
  DrawUAndVCurves(InitialImageValue, NumIntermediate, false);
  FinishTheGrid(*this);
  ComputeItsSymmetryCenters();
  return true;
}

bool WeierstrassDatum::CreateItsComplex3DGridOffscreen(const ComplexVector& InitialImageValue,
                                                       std::int16_t NumIntermediate) {
  if (!SetMemoryForComplexGrids()) return false;
  DrawUAndVCurves(InitialImageValue, NumIntermediate, true);
  FinishTheGrid(*this);
  ComputeItsSymmetryCenters();
  return true;
}
