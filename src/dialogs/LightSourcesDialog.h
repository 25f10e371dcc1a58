// "Set Light Source Colors and Directions" (Settings > Set Light Sources >
// "Custom...", opened by SetLightSources in SettingsDialogs.h): the colours
// of the four lights and of the ambient light, the directions of lights 1 to
// 3, the specular ratio and exponent.
//
// OK reads the fields in order and closes the dialog also when a field was
// refused: the values read before that field stay stored, the rest keep
// their old values. With colour view on it then redraws the object (not
// while Alt is held without Ctrl). Cancel closes without restoring anything
// that Default or a colour button already changed. Default sets the default
// lights and opens the dialog again; a light's "Set..." button stores the
// fields first, offers the light's colour in the colour chooser and opens
// the dialog again with what is now stored (an entry the reading refused is
// lost).
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"

class SetLightSourcesOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class SetLightSourcesCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class SetLightSourcesDefaultButton : public xButton {
 public:
  // Sets the button up in the number-input window with the caption "Default".
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};

// Reads every field of the open dialog into the lights and the specular
// settings, in the order of the dialog, once every field is judged: at the
// first field refused (its message shown, the field selected) nothing is
// stored.
void LightSourcesGetAndSetValues();

// The controls of the open dialog; nil while it is closed. The lights'
// colour buttons are the lights' own ItsSetButton.
inline xDisplayString *SourcesTitles1 = nullptr, *SourcesTitles2 = nullptr;
inline myRealInput *Source0_Red = nullptr, *Source0_Green = nullptr, *Source0_Blue = nullptr;
inline myRealInput *Source1_Red = nullptr, *Source1_Green = nullptr, *Source1_Blue = nullptr;
inline myRealInput *Source2_Red = nullptr, *Source2_Green = nullptr, *Source2_Blue = nullptr;
inline myRealInput *Source3_Red = nullptr, *Source3_Green = nullptr, *Source3_Blue = nullptr;
inline myRealInput *AmbientSource_Red = nullptr, *AmbientSource_Green = nullptr, *AmbientSource_Blue = nullptr;
inline myRealInput *Source1_X = nullptr, *Source1_Y = nullptr, *Source1_Z = nullptr;
inline myRealInput *Source2_X = nullptr, *Source2_Y = nullptr, *Source2_Z = nullptr;
inline myRealInput *Source3_X = nullptr, *Source3_Y = nullptr, *Source3_Z = nullptr;
inline myRealInput *SetSpecularRatio = nullptr, *SetSpecularExponent = nullptr;
inline SetLightSourcesOKButton* TheSetLightSourcesOKButton = nullptr;
inline SetLightSourcesCancelButton* TheSetLightSourcesCancelButton = nullptr;
inline SetLightSourcesDefaultButton* TheSetLightSourcesDefaultButton = nullptr;
