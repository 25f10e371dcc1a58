// The light sources of shaded surfaces, polyhedra and ray-traced pictures:
// four directional lights and an ambient light. Light 0 sits at the eye;
// lights 1 to 3 have fixed directions in the view frame (x right, y up, z
// towards the viewer), so they turn with the camera. This unit owns the light
// objects, their default set-up, the user's saved set-up, the halfway vectors
// of the specular highlights, the rule that turns a facet's geometry into one
// intensity per light (FacetLightIntensities) and the mixing of the four
// intensities with the lights' colours (MixSources).
#pragma once

#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyTypes.h"
#include "toolbox/Controls.h"

class SetColorButton;

class LightSource {
 public:
  RGBValue ItsRGBValue;            // the light's colour, channels in [0, 1]
  double ItsIntensity = 0.0;       // kept with the light; no shading rule reads it
  vector ItsDirection;             // direction of travel in the view frame
  vector ItsDirectionInSpace;      // the same in world coordinates, unit length
  vector ItsHalfwayVector;         // unit halfway vector of the highlight
  vector ItsSavedDirection;
  SetColorButton* ItsSetButton = nullptr;  // made and owned by the light-source dialog

  virtual ~LightSource() = default;
  // ItsDirectionInSpace := unit(x ImagePlaneXDirection + y ImagePlaneYDirection - z ViewDirection).
  virtual void GetItsDirectionInSpace();
  // ItsRGBValue := (RR, GG, BB), each clipped to [0, 1].
  virtual void SetSpectrum(double RR, double GG, double BB);
  // ItsDirection := (XX, YY, ZZ) of unit length; a zero vector takes the
  // components of ViewDirection instead.
  virtual void SetDirection(double XX, double YY, double ZZ);
  virtual void Rotate(const Matrix& M);
  virtual void RotateWithQuaternion(const quaternion& Q);
  virtual void SaveDirection();
  virtual void RestoreDirection();
};

// The colour button of one light in the light-source dialog.
class SetColorButton : public xButton {
 public:
  LightSource* ItsLightSource = nullptr;
  // Sets the button up in TheWindow at (TheLeft, TheTop) with the caption "Set...".
  virtual void Initialize(xWindow* TheWindow, std::int16_t TheLeft, std::int16_t TheTop);
  // Reads the open dialog back, offers the light's colour in the colour
  // chooser ("Set the Color"), takes a confirmed colour, then has the dialog
  // rebuilt with the current values.
  void HandleClick() override;
};

// What the colour button needs of the light-source dialog: reading its fields
// back into the lights, and destroying and rebuilding it. The dialog sets
// these when it is built; while they are nil the click only edits the colour.
using LightSourceDialogRoutine = void (*)();
inline LightSourceDialogRoutine LightSourcesGetAndSetValuesRoutine = nullptr;
inline LightSourceDialogRoutine RebuildLightSourceDialogRoutine = nullptr;

// The lights in use, the user's saved set-up and the spectra put aside by
// SaveLightSpectra; created once by InitializeLightSources.
inline LightSource *Source0 = nullptr, *Source1 = nullptr, *Source2 = nullptr, *Source3 = nullptr,
                   *AmbientSource = nullptr;
inline LightSource *UserSource0 = nullptr, *UserSource1 = nullptr, *UserSource2 = nullptr,
                   *UserSource3 = nullptr, *UserAmbientSource = nullptr;
inline RGBValue SavedSpectrum0, SavedSpectrum1, SavedSpectrum2, SavedSpectrum3, SavedAmbientSpectrum;

// Creates the ten light objects, sets the defaults and copies them into the
// user's set-up; called once at start-up.
void InitializeLightSources();
// The default set-up: grey light 0, red, green and blue lights 1 to 3, a dim
// ambient light, and (except for implicit surfaces) the specular settings.
void SetLightSourceDefaults();
// Lights 0 to 3 dark, the ambient light (S, S, S).
void SetLightSourceAmbient(double S);
void SaveLightSpectra();
void RestoreLightSpectra();
// Copies the colour and the view-frame direction only.
void CopyLightSource(const LightSource& TheSource, LightSource& TheTarget);
void SaveCurrentOptionAsUserOptions();
void RestoreUserLightSourceOptions();
// The user options as start-up saves them: the default lights of a surface
// that is no implicit one, with no surface colours; the lights in use stay.
void SetUserOptionsToTheStartUpLights();
// Directions in space of lights 1 to 3 for the current camera.
void GetDirectionsOfLightSourcesInSpace();
void RotateLightSourcesBy(const Matrix& M);
void RotateLightSourcesByQuaternion(const quaternion& Q);
void SaveLightSourceDirections();
void RestoreLightSourceDirections();
// Halfway vectors of the highlights for patches seen along PatchDirection;
// in anaglyph stereo lights 1 to 3 keep their previous values.
void SetLightSourceHalfwayVectors(const vector& PatchDirection);

// The four intensities of one facet. N: the facet's unit normal as built from
// its vertices; E: the unit vector from the eye to the facet's centre; G: the
// reflectance (1, or less for the back of a one-coloured surface). Reads the
// directions and halfway vectors that SetLightSourceHalfwayVectors left.
struct LightIntensities {
  double I0 = 0.0, I1 = 0.0, I2 = 0.0, I3 = 0.0;
};
LightIntensities FacetLightIntensities(const vector& N, const vector& E, double G);

// The mixed light colour: sum of Ik times light k's colour plus the ambient
// colour, each channel at most 1. All four intensities 0 count as I0 = 1.
RGBValue MixSources(double R0, double R1, double R2, double R3);

// The highlight of a Specularity item of the light-source submenu and the
// item it checks (TheSpecularityOption). The items set these highlights, and
// the default lights take Medium's.
struct Specularity {
  double ratio, exponent;
  std::int16_t option;
};
inline constexpr Specularity kHighSpecularity{0.75, 50, HighSpecularityOption};
inline constexpr Specularity kMediumSpecularity{0.3, 25, NormalSpecularityOption};
inline constexpr Specularity kLowSpecularity{0.1, 10, LowSpecularityOption};
inline constexpr Specularity kSpecularityItems[] = {kHighSpecularity, kMediumSpecularity, kLowSpecularity};

// The highlight every implicit surface is ray traced with; its menu item
// checks Medium Specularity (High for the Clebsch cubic and the user's
// implicit surface).
inline constexpr double kImplicitSurfaceSpecularRatio = 0.85;
inline constexpr double kImplicitSurfaceSpecularExponent = 150;

// SpecularRatio and SpecularExponent := the item's highlight, its item
// checked.
void SetSpecularity(const Specularity& item);
// The Specularity item of a specular ratio: High from 0.5 up, Low up to
// 0.15, Medium between (each item's own highlight gives that item).
std::int16_t SpecularityOptionOfTheRatio(double ratio);
// Checks the item of the highlight (SpecularRatio, SpecularExponent) by its
// ratio, as the light sources' dialog, a light set-up and the open do; an
// implicit surface showing its own highlight keeps the item its menu item
// checked, which the settings file holds no line for.
void CheckTheSpecularityItemOfTheHighlight();
