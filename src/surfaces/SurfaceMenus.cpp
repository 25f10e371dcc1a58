// Menu handlers and object defaults of the Surfaces category.
#include "surfaces/SurfaceMenus.h"

#include <algorithm>

#include "dialogs/UserColoration.h"
#include "dialogs/UserFormulaDialogs.h"
#include "files/Animation.h"
#include "formula/ParameterTexts.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "math/SmallNumerics.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceGrid.h"
#include "shell/ScreenBuffers.h"
#include "shell/ViewMenu.h"
#include "toolbox/Polling.h"
#include "shell/InputWindows.h"
#include "shell/ObjectDefaults.h"
#include "shell/GraphicsWindow.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/SurfaceDefaults.h"

void DoSurfaceOfRevolutionMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  TheCurrentObjectName = theItemName;
  switch (theItemCmdID) {
    case 501: SetParametricSurfaceDefaults(701, Str255("K=1 Surface of Revolution")); break;
    case 502:
      SetCurvatureMinusOneSurfaceDefaults(802, theItemName);
      AA = 0.5;
      UpdateParameterReferences();
      NumPointsInCloud = 12000;
      break;
    case 503: SetCurvatureMinusOneSurfaceDefaults(805, theItemName); break;
    case 504: SetCurvatureMinusOneSurfaceDefaults(806, theItemName); break;
    case 505:
      SetMinimalSurfaceDefaults(Helcat, Str255("Helicoid-Catenoid"));
      // Until the minimal-surface defaults choose the helicoid-catenoid
      // nothing is set or drawn: a redraw would show the previous surface.
      if (TheSurface != Helcat) return;
      AA = 1;
      UpdateParameterReferences();
      break;
    case 506: SetParametricSurfaceDefaults(1001, Str255("Unduloid")); break;
    case 507:
      SetParametricSurfaceDefaults(1541, Str255("User Defined (Rotation)..."));
      SetUserSurface();
      return;
    case 508:
      SetParametricSurfaceDefaults(1542, Str255("User Defined (Rotation,arclength)"));
      SetUserSurface();
      return;
    default: return;
  }
  DrawSelectedObject();
}

void DoParametricSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  WhichWeierUserDefinedIsSetUp = false;
  SetDefaults2(theItemCmdID, theItemName);
  // The belt shows its trick as a morph. Chosen with Option held it runs
  // none and is built undrawn, as every object chosen so, with the
  // parameters the morph gives back at its end (its scale factor that of
  // the whole pixel scale).
  const bool beltUndrawn = TheSurface == DiracBelt && OptionButNotCommandIsPressed();
  if (beltUndrawn) {
    SaveParameters();
    RestoreParameters();
  }
  if (theItemCmdID >= CartesianUserSurfaceType && theItemCmdID <= ColumnUserSurfaceType)
    SetUserSurface();
  else if (TheSurface == DiracBelt && !beltUndrawn)
    AnimateView(1);
  else
    DrawSelectedObject();
}

void DoSphericalSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  DrawSelectedObject();
}

void DoNonOrientableMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  DrawSelectedObject();
}

void DoCurvatureMinusOneMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  DrawSelectedObject();
}

void DoImplicitSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  DrawSelectedObject();
}

void DoCMCMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  TheCurrentObjectName = theItemName;
  DrawSelectedObject();
}

namespace {

void RedrawUnlessOptionHeld();

// The number of grid cells between two drawn grid lines; the grid itself
// keeps its nodes. No redraw while a morph draws over its background.
void SwitchResolutionTo(int16_t newResolution) {
  WantsGridLines = true;
  FilmStripCreated = false;
  const std::int32_t before = ResolutionFactor;
  ResolutionFactor = newResolution;
  if (TheSurfaceType == WeierstrassType) {
    // A Weierstrass surface's grid gives its sub-intervals whole sixths of
    // the factor times the nominal lines, not that product plus one. The
    // product is kept as nearly as whole nominal lines keep it, and the grid
    // is integrated anew from them (its parameters may round them further):
    // the grid shown is the one its file's lines build again.
    auto kept = [before](std::int32_t nominal) {
      return std::max<std::int32_t>(1, MyRound(static_cast<double>(nominal) * before / ResolutionFactor));
    };
    Nominal_UResolution = kept(Nominal_UResolution);
    Nominal_VResolution = kept(Nominal_VResolution);
    RoundTheNominalResolutions();
    MySurfaceIsValid = false;
  } else {
    Nominal_UResolution = (UResolution - 1) / ResolutionFactor;
    Nominal_VResolution = (VResolution - 1) / ResolutionFactor;
    // A sine-Gordon surface's grid makes its u range from the resolutions
    // (whole grid steps of the v step the resolution before gives): with
    // the resolutions the nominal lines give, integrated anew, it is the
    // grid its file's lines build again.
    if (TheOriginalSurfaceType == SineGordonType) {
      SetUAndVResolutions();
      MySurfaceIsValid = false;
    }
  }
  // The SO(3) loop's v lines run through its markers, as many as dd gives:
  // its resolutions are made from that count and the new factor before the
  // grid is filled, as its drawing and its file's open make them.
  if (TheSurface == LoopForSO3) {
    DecodeForLoopMarker();
    MySurfaceIsValid = false;
  }
  // With Option held the grid is built anew undrawn (DrawSelectedObject
  // draws nothing then), so that a save holds the grid the open builds.
  if (AnObjectExists && !WantsMorphingWithBackground) DrawSelectedObject();
}

// Omitting both families of lines means no grid lines at all.
void NoGridLinesWhenBothAreOmitted() {
  if (OmitUGridLines && OmitVGridLines) WantsGridLines = OmitUGridLines = OmitVGridLines = false;
}

}  // namespace

void DoGridLineSpacingMenu2(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case 3401: SwitchResolutionTo(1); break;
    case 3402: SwitchResolutionTo(2); break;
    case 3403: SwitchResolutionTo(3); break;
    case 3404: SwitchResolutionTo(6); break;
    case 3405: SwitchResolutionTo(12); break;
    case 3406:
      WantsGridLines = false;
      FilmStripCreated = false;
      RedrawUnlessOptionHeld();
      break;
    case 3407:
      OmitUGridLines = !OmitUGridLines;
      NoGridLinesWhenBothAreOmitted();
      RedrawUnlessOptionHeld();
      break;
    case 3408:
      OmitVGridLines = !OmitVGridLines;
      NoGridLinesWhenBothAreOmitted();
      RedrawUnlessOptionHeld();
      break;
    default: break;
  }
}

namespace {

// Anaglyph viewing for the "Stereo" colouring; the colour view and the
// background are saved for the way back.
void SwitchToAnaglyphStereoViewing() {
  if (WantsAnaglyphStereo) return;
  FilmStripCreated = false;
  WantsAnaglyphStereo = true;
  WantsCrossEyedStereo = false;
  WantsParallelViewStereo = false;
  SavedWantsColorView = WantsColorView;
  SavedBackground = TheBackground;
  if (!UserIsPrivileged) WantsColorView = false;
  SetGWorldOnScreenWorld();
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  TheProjection = 1;
}

void RedrawUnlessOptionHeld() {
  if (AnObjectExists && !OptionButNotCommandIsPressed()) DrawSelectedObject();
}

// Set while the user coloration dialog runs an item's steps at its OK.
bool gUserColorationTaken = false;

}  // namespace

void DoSurfaceColorationMenu2(int32_t theItemCmdID) {
  constexpr int32_t kStereo = 3520;
  // The user colorations change nothing until their dialog takes its
  // formulas: its OK runs the item's steps (the colour view, the option),
  // then redraws; a cancelled or refused dialog leaves the picture and what
  // a save writes as they were.
  if ((theItemCmdID == 3517 || theItemCmdID == 3518) && !gUserColorationTaken) {
    ChooseUserColoration([theItemCmdID] {
      gUserColorationTaken = true;
      DoSurfaceColorationMenu2(theItemCmdID);
      gUserColorationTaken = false;
    });
    return;
  }
  constexpr int16_t kWhitePaint = 4;
  // Refined Phong shading goes with white paint only.
  if (SurfaceColorationOption == kWhitePaint) {
    SavedWantsRefinedPhongShading = WantsRefinedPhongShading;
    WantsRefinedPhongShading = false;
  }
  const int16_t oldOption = SurfaceColorationOption;
  const bool oldColorView = WantsColorView;
  if (!oldColorView && theItemCmdID != kStereo) {
    WantsColorView = true;
    WantsAnaglyphStereo = false;
    SetGWorldOnScreenWorld();
  }
  if (theItemCmdID != kStereo) WantsAnaglyphStereo = false;
  // A hue colouring: redrawn only when something changed.
  auto hue = [&](int16_t option) {
    SurfaceColorationOption = option;
    WantsTwoSidedColoring = false;
    if (!oldColorView || option != oldOption) RedrawUnlessOptionHeld();
  };
  switch (theItemCmdID) {
    case 3501: hue(1); break;
    case 3502: hue(2); break;
    case 3503: hue(3); break;
    case 3504: hue(7); break;
    case 3505: hue(21); break;
    case 3506: hue(22); break;
    case 3507: hue(23); break;
    case 3509:
      SurfaceColorationOption = kWhitePaint;
      WantsTwoSidedColoring = false;
      WantsRefinedPhongShading = SavedWantsRefinedPhongShading;
      SetLightSourceDefaults();
      RedrawUnlessOptionHeld();
      break;
    case 3510:
      SetUserPaint();
      SurfaceColorationOption = 6;
      WantsTwoSidedColoring = false;
      RedrawUnlessOptionHeld();
      break;
    case 3512:
      WantsTwoSidedColoring = !WantsTwoSidedColoring;
      if (WantsTwoSidedColoring) {
        // The black the sides' colours are shown on is the user's
        // background, for the next objects too.
        const int16_t background = TheBackground;
        SwitchToTwoSidedViewing();
        if (TheBackground != background) RecordUsersChoice(UsersValue::Background);
      } else {
        SurfaceColorationOption = kWhitePaint;
        SetLightSourceDefaults();
      }
      RedrawUnlessOptionHeld();
      break;
    case 3513:
      SetSurfaceFrontColor();
      RedrawUnlessOptionHeld();
      break;
    case 3514:
      SetSurfaceBackColor();
      RedrawUnlessOptionHeld();
      break;
    case 3515: {
      HSLColor front, back;
      CreateSurfaceDefaultHSL(front, back, XGPort);
      SurfaceFrontHue = SmallFract2Intensity(front.Hue);
      SurfaceFrontSaturation = SmallFract2Intensity(front.Saturation);
      SurfaceFrontBrightness = SmallFract2Intensity(front.Lightness);
      SurfaceBackHue = SmallFract2Intensity(back.Hue);
      SurfaceBackSaturation = SmallFract2Intensity(back.Saturation);
      SurfaceBackBrightness = SmallFract2Intensity(back.Lightness);
      RedrawUnlessOptionHeld();
      break;
    }
    case 3517:
      SurfaceColorationOption = 9;
      WantsTwoSidedColoring = false;
      break;
    case 3518:
      SurfaceColorationOption = 14;
      UseOrientation = true;
      break;
    case kStereo:
      if (WantsAnaglyphStereo) break;
      SurfaceColorationOption = 20;
      SwitchToAnaglyphStereoViewing();
      if (AnObjectExists) {
        if (!OptionButNotCommandIsPressed()) DrawSelectedObject();
      } else {
        ClearGraphicsScreen();
      }
      break;
    default: break;
  }
}

// SetCurvatureMinusOneSurfaceDefaults: in SurfaceDefaultsPseudospherical.cpp.

// SetImplicitSurfaceDefaults: in ImplicitSurfaceDefaults.cpp.
