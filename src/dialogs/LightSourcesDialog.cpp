// The light sources dialog.
#include "dialogs/LightSourcesDialog.h"

#include <array>
#include <cmath>

#include "dialogs/DialogPattern.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/ValueRanges.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"

namespace {

// One row of colour fields: the light and its three fields.
struct ColourRow {
  LightSource** Light;
  myRealInput **Red, **Green, **Blue;
  const char* Label;
  std::int16_t Top;
};

const std::array<ColourRow, 5>& ColourRows() {
  static const std::array<ColourRow, 5> rows{{
      {&Source0, &Source0_Red, &Source0_Green, &Source0_Blue, "Source 0", 30},
      {&Source1, &Source1_Red, &Source1_Green, &Source1_Blue, "Source 1", 60},
      {&Source2, &Source2_Red, &Source2_Green, &Source2_Blue, "Source 2", 90},
      {&Source3, &Source3_Red, &Source3_Green, &Source3_Blue, "Source 3", 120},
      {&AmbientSource, &AmbientSource_Red, &AmbientSource_Green, &AmbientSource_Blue, "Ambient", 150},
  }};
  return rows;
}

// One row of direction fields (lights 1 to 3; light 0 sits at the eye).
struct DirectionRow {
  LightSource** Light;
  myRealInput **X, **Y, **Z;
  const char* Label;
  std::int16_t Top;
};

const std::array<DirectionRow, 3>& DirectionRows() {
  static const std::array<DirectionRow, 3> rows{{
      {&Source1, &Source1_X, &Source1_Y, &Source1_Z, "Source 1", 210},
      {&Source2, &Source2_X, &Source2_Y, &Source2_Z, "Source 2", 235},
      {&Source3, &Source3_X, &Source3_Y, &Source3_Z, "Source 3", 260},
  }};
  return rows;
}

void FreeLightSourceDialog() {
  FreeDialogControl(SetSpecularRatio);
  FreeDialogControl(SetSpecularExponent);
  FreeDialogControl(SourcesTitles1);
  FreeDialogControl(SourcesTitles2);
  for (const ColourRow& row : ColourRows()) {
    FreeDialogControl(*row.Red);
    FreeDialogControl(*row.Green);
    FreeDialogControl(*row.Blue);
  }
  for (const DirectionRow& row : DirectionRows()) {
    FreeDialogControl(*row.X);
    FreeDialogControl(*row.Y);
    FreeDialogControl(*row.Z);
  }
  FreeDialogControl(TheSetLightSourcesOKButton);
  FreeDialogControl(TheSetLightSourcesCancelButton);
  FreeDialogControl(TheSetLightSourcesDefaultButton);
  for (const ColourRow& row : ColourRows())
    if (*row.Light != nullptr) FreeDialogControl((*row.Light)->ItsSetButton);
}

// What a light's colour button does after the chooser closed: the dialog
// built anew with the values now stored.
void RebuildLightSourceDialog() {
  FreeLightSourceDialog();
  SetLightSources();
}

// A labelled field taking the numbers of the value's range.
myRealInput* Field(const char* label, std::int16_t left, std::int16_t top, std::int16_t preOffset, double value,
                   RealValueRange range) {
  auto* field = new myRealInput;
  OSErr err = 0;
  field->SetStrings(MakeStr255(label, err), Str255());
  field->DoSetup(XNumberInputDialogWindow, left, top, preOffset, 10, value);
  field->SetValidRange(range.lo, range.hi);
  return field;
}

// A colour channel is shown to three places (halves to even).
double ShownChannel(double c) { return RoundTo4(std::nearbyint(1000 * c) / 1000); }

bool Read(myRealInput* field, double& value) {
  bool error = false;
  field->GetNumber(value, error);
  return !error;
}

}  // namespace

void SetLightSources() {
  FreesNumberInputControls(FreeLightSourceDialog);
  if (Source0 == nullptr || Source1 == nullptr || Source2 == nullptr || Source3 == nullptr ||
      AmbientSource == nullptr)
    InitializeLightSources();
  OpenNumberInputDialog("Set Light Source Colors and Directions");
  if (XNumberInputDialogWindow == nullptr) return;
  LightSourcesGetAndSetValuesRoutine = LightSourcesGetAndSetValues;
  RebuildLightSourceDialogRoutine = RebuildLightSourceDialog;

  TheSetLightSourcesOKButton = new SetLightSourcesOKButton;
  TheSetLightSourcesOKButton->Initialize(430, 220, 100, 10);
  TheSetLightSourcesCancelButton = new SetLightSourcesCancelButton;
  TheSetLightSourcesCancelButton->Initialize(430, 150, 100, 10);
  SetSpecularRatio = Field("Ratio", 395, 30, 65, SpecularRatio, kSpecularRatioRange);
  SetSpecularExponent = Field("Exponent", 395, 55, 65, SpecularExponent, kSpecularExponentRange);
  TheSetLightSourcesDefaultButton = new SetLightSourcesDefaultButton;
  TheSetLightSourcesDefaultButton->Initialize(430, 255, 100, 10);

  for (const ColourRow& row : ColourRows()) {
    auto* button = new SetColorButton;
    (*row.Light)->ItsSetButton = button;
    button->ItsLightSource = *row.Light;
  }
  for (const ColourRow& row : ColourRows())
    (*row.Light)->ItsSetButton->Initialize(XNumberInputDialogWindow, 314, static_cast<std::int16_t>(row.Top - 5));

  SourcesTitles1 = new xDisplayString;
  SourcesTitles1->Setup(XNumberInputDialogWindow,
                        "Red           Green          Blue                              Specular", 100, 7);
  for (const ColourRow& row : ColourRows()) {
    const RGBValue& colour = (*row.Light)->ItsRGBValue;
    *row.Red = Field(row.Label, 5, row.Top, 62, ShownChannel(colour.R), kLightChannelEntryRange);
    *row.Green = Field("", 5, row.Top, 141, ShownChannel(colour.G), kLightChannelEntryRange);
    *row.Blue = Field("", 5, row.Top, 220, ShownChannel(colour.B), kLightChannelEntryRange);
  }
  SourcesTitles2 = new xDisplayString;
  SourcesTitles2->Setup(XNumberInputDialogWindow,
                        " x                       y                       z                (Light Direction)", 100,
                        185);
  for (const DirectionRow& row : DirectionRows()) {
    const vector& d = (*row.Light)->ItsDirection;
    *row.X = Field(row.Label, 5, row.Top, 64, RoundTo4(d.X), kLightDirectionEntryRange);
    *row.Y = Field("", 5, row.Top, 160, RoundTo4(d.Y), kLightDirectionEntryRange);
    *row.Z = Field("", 5, row.Top, 256, RoundTo4(d.Z), kLightDirectionEntryRange);
  }
}

namespace {

// Every field of the dialog judged before any is read: at the first refused
// (told once, its text selected) the result is false.
bool EveryLightFieldTakesItsText() {
  if (!FieldsTakeTheirTexts({SetSpecularRatio, SetSpecularExponent})) return false;
  for (const ColourRow& row : ColourRows())
    if (!FieldsTakeTheirTexts({*row.Red, *row.Green, *row.Blue})) return false;
  for (const DirectionRow& row : DirectionRows())
    if (!FieldsTakeTheirTexts({*row.X, *row.Y, *row.Z})) return false;
  return true;
}

// The fields read into the lights and the highlight; false (nothing stored)
// when one is refused.
bool ReadTheLightFields() {
  if (SetSpecularRatio == nullptr || SetSpecularExponent == nullptr) return false;
  if (!EveryLightFieldTakesItsText()) return false;
  // The ratio's field takes 0 to 1, the exponent's 10 and more.
  if (!Read(SetSpecularRatio, SpecularRatio)) return false;
  if (!Read(SetSpecularExponent, SpecularExponent)) return false;
  SpecularExponent = MyRound(SpecularExponent);
  if (!ShiftIsPressed() && SpecularExponent > 250) SpecularExponent = 250;
  // High, Medium or Low Specularity checked by the ratio; an implicit
  // surface's own highlight keeps its item, as the open of its lines does.
  CheckTheSpecularityItemOfTheHighlight();

  for (const ColourRow& row : ColourRows()) {
    double r = 0, g = 0, b = 0;
    if (!Read(*row.Red, r) || !Read(*row.Green, g) || !Read(*row.Blue, b)) return false;
    (*row.Light)->SetSpectrum(r, g, b);
  }
  for (const DirectionRow& row : DirectionRows()) {
    double x = 0, y = 0, z = 0;
    if (!Read(*row.X, x) || !Read(*row.Y, y) || !Read(*row.Z, z)) return false;
    (*row.Light)->SetDirection(x, y, z);
  }
  return true;
}

}  // namespace

void LightSourcesGetAndSetValues() {
  ShowNumberInputDialogAgain();
  ReadTheLightFields();
}

void SetLightSourcesOKButton::HandleClick() {
  ShowNumberInputDialogAgain();
  // A refused field keeps the dialog shown, the lights as they were.
  if (!ReadTheLightFields()) return;
  // The lights confirmed are the user's own: no set-up of the menu.
  TheLightSourceOption = OtherLightSourceOption;
  FreeLightSourceDialog();
  CloseNumberInputDialog();
  if (WantsColorView && AnObjectExists && !OptionButNotCommandIsPressed()) DrawSelectedObject();
}

void SetLightSourcesCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeLightSourceDialog();
  CloseNumberInputDialog();
  SetGWorldOnScreenWorld();
}

void SetLightSourcesDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                              std::int16_t TheHeight) {
  Setup(XNumberInputDialogWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void SetLightSourcesDefaultButton::HandleClick() {
  SetLightSourceDefaults();
  FreeLightSourceDialog();
  SetLightSources();
}
