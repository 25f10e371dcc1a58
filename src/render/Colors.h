// The program's colours: the display's colour capability, the named colours
// and the 13-step grey, red, green and blue ramps, the background colour and
// the matching fore colour, saving and restoring a port's colours, the default
// front and back colours of surfaces, the grey level of a lit polyhedron face,
// and the colour filters (eight linear ones and three hue filters). Start-up
// calls GetColorCharacteristics, CreateMyColors, CreateGrayRedGreenBlueColors
// and CreateFilters once, before anything is drawn.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"

class xGraphPort;

// The display's colour capability; only 32-bit colour is ever recorded.
inline bool Supports32BitColor = false;
inline bool Supports4BitColor = false, Supports4BitGray = false, Supports8BitColor = false,
            Supports8BitGray = false, Supports16BitColor = false, SupportsBlackAndWhite = false;

// Colour ramps: entries 0 .. 12 run from 65000 (index 0, the lightest) down
// to 14000 in steps of 4250; entries 13 .. 16 stay unset.
using ColorRamp = Array1<RGBColor, 0, 16>;
inline ColorRamp GrayColors, RedColors, GreenColors, BlueColors;

// The linear colour filters and their list, in this order.
inline RGBFilter TrivialRGBFilter, RedRGBFilter, GreenRGBFilter, BlueRGBFilter, CyanRGBFilter,
    LandRedGreenRGBFilter, LandGreenBlueRGBFilter, MoveToRedRGBFilter;
inline Array1<RGBFilter*, 0, 7> FilterArray{};

// Records the display's colour capability (Supports32BitColor := true).
void GetColorCharacteristics();
// Fills the twenty named colours MyDarkRed .. MyRosa.
void CreateMyColors();
// Fills entries 0 .. 12 of the four ramps.
void CreateGrayRedGreenBlueColors();
// Gives the eight linear filters their matrices and lists them in FilterArray.
void CreateFilters();

// MyWhite for the white background (0), MyBlack for the black one (1),
// CustomBackgroundRGB for the custom one (3); black for any other value.
RGBColor TheChosenBackgroundRGB();
// Back colour from the background setting and a fore colour that contrasts
// with it (black on white, white on black, the complement on a custom
// colour). Any other setting leaves both unchanged.
void DetermineForeAndBackColor(RGBColor& TheForeColor, RGBColor& TheBackColor);
// The current port's fore and back colours, and setting them back.
void SaveForeAndBackColors(RGBColor& TheSavedForeColor, RGBColor& TheSavedBackColor);
void RestoreForeAndBackColors(const RGBColor& TheSavedForeColor, const RGBColor& TheSavedBackColor);
// The 16-bit colour of three intensities, each clipped to [0, 1].
RGBColor SetRGBColorFromIntensities(double RedIntensity, double GreenIntensity, double BlueIntensity);
// The default surface colours: a pale yellow front and a pale blue back, in
// HSL. The port is not used.
void CreateSurfaceDefaultHSL(HSLColor& FrontHSL, HSLColor& BackHSL, xGraphPort* TheGPort);
// The same with the port first, as the standard defaults call it.
inline void CreateSurfaceDefaultHSL(xGraphPort* TheGPort, HSLColor& FrontHSL, HSLColor& BackHSL) {
  CreateSurfaceDefaultHSL(FrontHSL, BackHSL, TheGPort);
}
// Index 0 (lit head-on) .. 12 into the grey ramp for a face with this normal
// lit from LightDirection; backs (with UseOrientation) are darker.
std::int16_t ColorKey(const vector& FaceNormal, const vector& LightDirection);
// Hue filters: h = hue / 32767 runs from 0 to about 2. HighPassFilter blacks
// out hues below Cutoff, LowPassFilter those at or above it;
// LandRedGreenTransform makes hues from 0.5 on green and the others red.
RGBColor HighPassFilter(double Cutoff, const RGBColor& InColor);
RGBColor LowPassFilter(double Cutoff, const RGBColor& InColor);
RGBColor LandRedGreenTransform(const RGBColor& InColor);
