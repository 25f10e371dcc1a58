// The number-input and formula dialogs that the Settings menu and the ODE
// controls window open. Each builds its dialog in the shared number-input
// window and shows it; the values take effect when the user confirms.
//
// Seams: the dialogs work fills these. Until it does, opening one shows
// nothing and changes nothing.
#pragma once

void SetParameters();
// With true the morphing dialog is shown; with false it applies the values
// as they stand without showing.
void SetMorphing(bool automatic);
void SetResolutionAndScale();
void Set_T_U_V_Ranges();
void SetObjectTranslation();
void SetFilmstripLength();
void ChooseRaytraceParameters();
void SetRotationAxis();
void ChooseLookAtOriginParameters();
void ChooseFocalLength();
void ChooseEyeSeparation();
void ChooseClippingParameters();
void SetTimings();
void SetODEParameters();
void SetWardSolitonParameters();
void SetLightSources();
