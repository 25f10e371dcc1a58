// Colour model: RGB <-> HSL in the program's own fixed-point arithmetic, the
// exchange with GDK colours and the modal colour chooser. The fore and back
// colour accessors of xGraphPort are implemented beside these.
//
// The rounding of these conversions is part of how every picture looks: the
// HSL form of pure red comes back one unit darker, for example.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

struct _GdkColor;

// Fixed-point constants: a full turn of hue is kSixSixth.
inline constexpr uint32_t kMax16 = 65535;
inline constexpr uint32_t kCount1 = 65536;
inline constexpr uint32_t kCount2 = 131072;
inline constexpr uint32_t kCount4 = 262144;
inline constexpr uint32_t kOneSixth = 10923;
inline constexpr uint32_t kThreeSixth = 32768;
inline constexpr uint32_t kFourSixth = 43691;
inline constexpr uint32_t kSixSixth = 65536;
inline constexpr uint32_t kOneThird = 21845;
inline constexpr uint32_t kTwoThird = 43691;

void XRGBToHSL(const RGBColor& rgb, HSLColor& hsl);
void XHSLToRGB(const HSLColor& hsl, RGBColor& rgb);
// One channel of XHSLToRGB for the hue of that channel.
void XHSLGetRGBValue(uint32_t hue, uint32_t low, uint32_t high, uint16_t& channel);

uint16_t RGBMaxComponent(const RGBColor& rgb);
uint16_t RGBMinComponent(const RGBColor& rgb);

// Pixel 0 and the three channels.
void RGBToGdkColor(const RGBColor& rgb, _GdkColor& gdkColor);
void GdkToRGBColor(const _GdkColor& gdkColor, RGBColor& rgb);

// The modal colour chooser, titled with Prompt and starting at StartColor.
// True with the chosen colour on OK; false otherwise, ChosenColor then equal
// to StartColor.
bool XGetColor(const Str255& prompt, const RGBColor& startColor, RGBColor& chosenColor);

// Replaces the modal colour chooser: given the title and the starting colour,
// it returns true with the chosen colour (OK) or false (cancel). nullptr
// restores the real dialog.
using ColorChooserProc = bool (*)(const std::string& title, const RGBColor& startColor, RGBColor& chosenColor);
void SetColorChooserProc(ColorChooserProc proc);
