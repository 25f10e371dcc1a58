// The user-defined minimal surface's defaults and its dialog.
#include "minimalsurfaces/UserWeierstrassDialog.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "shell/StandardDefaults.h"

void RebuildUserDefinedWeierstrassDialog() {
  // Seam: filled by the minimal-surface work.
}

void SetUserDefinedWeierstrassDefaults() {
  if (TheSurface != User_Defined_Weier) {
    ResetStandardDefaults();
    AnObjectExists = true;
    TheSurface = User_Defined_Weier;
    UserSurfaceType = WeierstrassUserSurfaceType;
    TheSurfaceType = WeierstrassType;
    TheOriginalSurfaceType = WeierstrassType;
    UserWeierstrassGridType = 1;
    AssociateFamilyParameter = 0;
    SetScaling(0.5);
    LookTowardsOriginFrom(3, 35, -55);
    TheOrientation = 1;
    UseOrientation = true;
    WantsReflections = false;
    WantsToSeeFundamentalDomain = true;
    MorphingStripLength = 18;
    AA = 3, BB = 4, CC = 3, DD = 4, EE = 0, FF = 0, GG = 0;
    UserXString = "z^(cc-1)";
    UserZString = "0.9";
    MyWeierstrassDatum->ItsGenus = 0;
    MyWeierstrassDatum->K = 0;
    MyWeierstrassDatum->L = 0;
    MyWeierstrassDatum->ItsEqNr = 0;
    UMin = -1.5, UMax = 0.3, VMin = 0, VMax = 6.283;
    SetScaling(0.8);
    ResolutionFactor = 4;
    Nominal_UResolution = 20;
    Nominal_VResolution = 40;
    SetUAndVResolutions();
    NumberOfTiles = 1;
    SelectedWeierUserDefined = 1;
    UserWeierstrassGridType = 1;
  }
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
}
