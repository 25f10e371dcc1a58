// Seams of the Settings dialogs: see the header.
#include "dialogs/SettingsDialogs.h"

void SetParameters() {}
void SetMorphing(bool) {}
void SetResolutionAndScale() {}
void Set_T_U_V_Ranges() {}
void SetObjectTranslation() {}
void SetFilmstripLength() {}
void ChooseRaytraceParameters() {}
void SetRotationAxis() {}
void ChooseLookAtOriginParameters() {}
void ChooseFocalLength() {}
void ChooseEyeSeparation() {}
void ChooseClippingParameters() {}
void SetTimings() {}
void SetODEParameters() {}
void SetWardSolitonParameters() {}
void SetLightSources() {}
