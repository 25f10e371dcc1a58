// The Settings menu and its light-source submenu.
#include "shell/SettingsMenus.h"

#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/FilmStrips.h"
#include "shell/ScreenBuffers.h"
#include "shell/ViewMenu.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

void DoSettingsMenu2(int32_t theItemCmdID) {
  DisposeMyFilmStrip();
  FilmStripCreated = false;
  NeedsToCreateSpecialArrays = true;
  switch (theItemCmdID) {
    case kCmdSettingsSetParameters: SetParameters(); break;
    case kCmdSettingsSetMorphing: SetMorphing(true); break;
    case kCmdSettingsSetResolutionAndScale: SetResolutionAndScale(); break;
    case kCmdSettingsSetTUVRanges: Set_T_U_V_Ranges(); break;
    case kCmdSettingsSetObjectTranslation: SetObjectTranslation(); break;
    case kCmdSettingsSetNumberOfFrames: SetFilmstripLength(); break;
    case kCmdSettingsSetRaytraceParameters: ChooseRaytraceParameters(); break;
    case kCmdSettingsSetRotationAxis: SetRotationAxis(); break;
    case kCmdSettingsSetViewpointAndUpDirection: ChooseLookAtOriginParameters(); break;
    case kCmdSettingsSetFocalLength: ChooseFocalLength(); break;
    case kCmdSettingsSetEyeSeparationAndDotSize: ChooseEyeSeparation(); break;
    case kCmdSettingsSetClipping: ChooseClippingParameters(); break;
    case kCmdSettingsSetTimings: SetTimings(); break;
    case kCmdSettingsODESettings: SetODEParameters(); break;
    case kCmdSettingsWardSolitonSettings: SetWardSolitonParameters(); break;
    default: break;  // separators and the light-source submenu open nothing
  }
}

namespace {

void SetSpectra(double r0, double r1, double r2, double r3, double ambient) {
  Source0->SetSpectrum(r0, r0, r0);
  Source1->SetSpectrum(r1, r1, r1);
  Source2->SetSpectrum(r2, r2, r2);
  Source3->SetSpectrum(r3, r3, r3);
  AmbientSource->SetSpectrum(ambient, ambient, ambient);
}

// A new background with the current port's colours to match.
void SetBackground(std::int16_t background) {
  TheBackground = background;
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
}

bool RedrawWanted() { return AnObjectExists && !OptionButNotCommandIsPressed(); }

}  // namespace

void DoSetLightSourceMenu2(int32_t theItemCmdID) {
  if (Source0 == nullptr || Source1 == nullptr || Source2 == nullptr || Source3 == nullptr ||
      AmbientSource == nullptr)
    InitializeLightSources();
  // Custom... only shows its dialog: its OK makes the lights the user's own
  // (Other), its Cancel leaves the option as it was.
  if (theItemCmdID == kCmdLightSourceCustom) {
    SetLightSources();
    return;
  }
  TheLightSourceOption = OtherLightSourceOption;
  bool lightSetUp = true;
  const std::int16_t backgroundBefore = TheBackground;
  switch (theItemCmdID) {
    case kCmdLightSourceDefault1:
      SetLightSourceDefaults();
      TheLightSourceOption = DefaultLightSourceOption;
      break;
    case kCmdLightSourceDefault2:
      SetLightSourceDefaults();
      Source0->SetSpectrum(0, 0, 0);
      TheLightSourceOption = MmaDefaultLightSourceOption;
      break;
    case kCmdLightSourceDistinctlyColoredSidesDefault:
      Source0->SetSpectrum(0.3, 0.3, 0.3);
      Source1->SetSpectrum(1, 1, 0.25);
      Source2->SetSpectrum(0.5, 0.5, 0.5);
      Source3->SetSpectrum(0.25, 0.25, 1);
      Source3->ItsDirection = vector{-0.7071, 0, -0.7071};
      AmbientSource->SetSpectrum(0.1, 0.1, 0.1);
      SpecularRatio = 0.95;
      SpecularExponent = 50;
      SetBackground(1);
      RecordUsersChoice(UsersValue::Background);
      TheLightSourceOption = TwoSideLightSourceOption;
      break;
    case kCmdLightSourceDefaultGray:
      SetSpectra(0.7, 0, 0, 0, 0.3);
      SpecularRatio = 0.3;
      SpecularExponent = 25;
      SetBackground(0);
      RecordUsersChoice(UsersValue::Background);
      TheLightSourceOption = GrayLightSourceOption;
      break;
    case kCmdLightSourceViewpointOnly:
      SetSpectra(1, 0, 0, 0, 0);
      TheLightSourceOption = ViewpointOnlyLightSourceOption;
      break;
    case kCmdLightSourceAmbientOnly:
      SetLightSourceAmbient(1.0);
      TheLightSourceOption = AmbientOnlyLightSourceOption;
      break;
    case kCmdLightSourceUserOption:
      RestoreUserLightSourceOptions();
      TheLightSourceOption = UserLightSourceOption;
      break;
    case kCmdLightSourceSaveCurrentOptionsAsUserOptions:
      SaveCurrentOptionAsUserOptions();
      return;
    case kCmdLightSourceHighSpecularity:
      SetSpecularity(kHighSpecularity);
      lightSetUp = false;
      break;
    case kCmdLightSourceMediumSpecularity:
      SetSpecularity(kMediumSpecularity);
      lightSetUp = false;
      break;
    case kCmdLightSourceLowSpecularity:
      SetSpecularity(kLowSpecularity);
      lightSetUp = false;
      break;
    default:
      return;
  }
  // A set-up's highlight checks the specularity item that gives it, as the
  // open and the Custom... dialog check it: the bar the file opens to.
  if (lightSetUp) CheckTheSpecularityItemOfTheHighlight();
  // A light set-up shows only in colour, a new background (Distinctly
  // Colored Sides Default, Default Gray) in any view, as a specularity
  // redraws in any view: the picture left is the one the file opens to.
  const bool shown = !lightSetUp || WantsColorView || TheBackground != backgroundBefore;
  if (shown && RedrawWanted()) {
    DrawSelectedObject();
    return;
  }
  // Undrawn (Option held, or a set-up in black and white), a tube with its
  // sides coloured apart takes the lights its drawing takes, so that a save
  // now holds the lights the open's drawing shows.
  if (TheSurfaceType == TubeType && WantsTwoSidedColoring) SwitchToTwoSidedViewing();
}
