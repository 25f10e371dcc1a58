// Animations (seams until the animation work lands) and the saving of the
// ranges and resolutions around them.
#include "files/Animation.h"

#include "math/MyGlobals.h"

namespace {
// The grid resolutions as SaveResolutions found them.
std::int32_t gSavedUResolution = 0, gSavedVResolution = 0;
}  // namespace

void Save_U_V_RangesLoc() {
  UMinSaved = UMin;
  UMaxSaved = UMax;
  VMinSaved = VMin;
  VMaxSaved = VMax;
  UMin0_Saved = UMin0;
  UMin1_Saved = UMin1;
  UMax0_Saved = UMax0;
  UMax1_Saved = UMax1;
  VMin0_Saved = VMin0;
  VMin1_Saved = VMin1;
  VMax0_Saved = VMax0;
  VMax1_Saved = VMax1;
}

void Restore_U_V_RangesLoc() {
  UMin = UMinSaved;
  UMax = UMaxSaved;
  VMin = VMinSaved;
  VMax = VMaxSaved;
  UMin0 = UMin0_Saved;
  UMin1 = UMin1_Saved;
  UMax0 = UMax0_Saved;
  UMax1 = UMax1_Saved;
  VMin0 = VMin0_Saved;
  VMin1 = VMin1_Saved;
  VMax0 = VMax0_Saved;
  VMax1 = VMax1_Saved;
}

void SaveResolutions() {
  SavedResolutionFactor = ResolutionFactor;
  SavedGLNominal_UResolution = Nominal_UResolution;
  SavedGLNominal_VResolution = Nominal_VResolution;
  SavedTResolution = TResolution;
  gSavedUResolution = UResolution;
  gSavedVResolution = VResolution;
}

void RestoreResolutions() {
  ResolutionFactor = SavedResolutionFactor;
  Nominal_UResolution = SavedGLNominal_UResolution;
  Nominal_VResolution = SavedGLNominal_VResolution;
  TResolution = SavedTResolution;
  UResolution = gSavedUResolution;
  VResolution = gSavedVResolution;
}

// Seams: filled by the animation work.
void AnimateView(std::int16_t) {}
void SpinTheObject() {}
void SaveParameters() {}
void RestoreParameters() {}
void InitializeToCurrentParameters() {}
// Seam: filled by the animation work (frame I's parameters, interpolated
// between the morph's two ends).
void UpdateTheParameters(std::int16_t) {}
