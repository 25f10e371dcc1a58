// Costa's surface set up in code as its menu item sets it: datum, parameter,
// ranges, resolutions and view (scaling as given, the menu's 0.35 by default).
#pragma once

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "render/SurfaceGrid.h"

inline void SetCostaInCode(double scaling = 0.35) {
  TheSurfaceType = WeierstrassType;
  TheOriginalSurfaceType = WeierstrassType;
  MyWeierstrassDatum->ItsGenus = 1;
  MyWeierstrassDatum->ItsEqNr = 0;
  MyWeierstrassDatum->K = 1;
  MyWeierstrassDatum->L = 1;
  CC = 1.48;
  UMin = -2.0, UMax = 2.2, VMin = -0.999, VMax = 0.999;
  ResolutionFactor = 3;
  Nominal_UResolution = 15, Nominal_VResolution = 8;
  SetUAndVResolutions();
  AssociateFamilyParameter = 0.0;
  SetScaling(scaling);
  LookTowardsOriginFrom(30.0, -30.0, 30.0);
  UseOrientation = true;
  TheOrientation = -1;
  WantsReflections = true;
  DisplayStyle = PatchStyle;
  WantsGridPointCloudRendering = false;
  DoingFastRenderedDrawing = false;
  AnimationInProgress = false;
  TheSurface = Costa;
  GraphicsWindowTitle = "Costa";
  MySurfaceIsValid = false;
}
