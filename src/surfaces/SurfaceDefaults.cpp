// The frame of the parametric surface defaults.
#include "surfaces/SurfaceDefaults.h"

#include "dialogs/ActionMenu.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuState.h"

namespace surface_defaults {

void SetRanges(double umin, double umax, double vmin, double vmax) {
  UMin = umin;
  UMax = umax;
  VMin = vmin;
  VMax = vmax;
}

void SetGrid(int f, int nu, int nv) {
  ResolutionFactor = static_cast<std::int16_t>(f);
  Nominal_UResolution = nu;
  Nominal_VResolution = nv;
  SetUAndVResolutions();
}

void SetUp(double x, double y, double z) {
  ImagePlaneYDirection = vector{x, y, z};
  SetNewImagePlaneYDirection(ImagePlaneYDirection);
}

void ParameterTexts(Str255& text, Str255& text0, Str255& text1, const char* value, const char* start,
                    const char* end) {
  if (value != nullptr) text.SetBytes(value);
  if (start != nullptr) text0.SetBytes(start);
  if (end != nullptr) text1.SetBytes(end);
}

void EvaluateParameterTexts() {
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
}

}  // namespace surface_defaults

bool IsUserDefinedSurfaceItem(int32_t theItemCmdID) {
  return theItemCmdID >= CartesianUserSurfaceType && theItemCmdID <= ColumnUserSurfaceType;
}

void SetParametricSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // Head, over the standard defaults the caller gave (a user's surface
  // shown again keeps its state: the caller gives none).
  DisposeMyFilmStrip();
  if (IsUserDefinedSurfaceItem(theItemCmdID)) {
    WantsSlowMotionRendering = false;
    // Without the standard defaults a belt trick's colour view, which it
    // keeps while it is shown, is given back here.
    if (TheSurface == DiracBelt || TheSurface == FeynmannPlate) WantsColorView = true;
  }
  DrawingMicrosecondDelay = 40000;
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  NeedsToCreateSpecialArrays = true;
  AnObjectExists = true;
  DisplayStyle = PatchStyle;
  WantsRefinedPhongShading = true;
  WantsToSeeFocalRays = false;
  StepSize = 0.05;
  TResolution = 100;
  TMin = 0;
  TMax = 1;
  NumberOfTiles = 1;
  WantsStripDisplay = false;
  PrefersWireframeRotation = false;
  WantsGridLines = true;
  ResolutionFactor = 3;
  Nominal_UResolution = (UResolution - 1) / ResolutionFactor;
  Nominal_VResolution = (VResolution - 1) / ResolutionFactor;

  // Blocks: at most one has the id.
  if (!SetNonOrientableSurfaceDefaultsBlock(theItemCmdID) && !SetQuadricSurfaceDefaultsBlock(theItemCmdID) &&
      !SetTorusSurfaceDefaultsBlock(theItemCmdID) && !SetSphericalAndCMCSurfaceDefaultsBlock(theItemCmdID))
    SetUserAndTriangulatedSurfaceDefaultsBlock(theItemCmdID);

  // Tail.
  switch (TheSurface) {
    case MorinEversionMidpoint:
    case Moebius:
    case BoysSurface_Bryant_Kusner:
    case BoysSurface_Apery:
    case Steiner:
    case DoubleHelix:
      break;  // these keep the range-morph ends their blocks set
    default:
      InitializeRangeMorphing();
  }
  GraphicsWindowTitle = theItemName;
  TheSavedWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  if (theItemCmdID == BoysSurface_Bryant_Kusner) DoActionMenu2(kCmdActionDrawWithContours);
  if (TheSurface == UserSurface) DoUpdateMenus();
}
