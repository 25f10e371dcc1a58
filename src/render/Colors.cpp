// Colour set-up and the small colour services of the drawing routines.
#include "render/Colors.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

// Fills the program-wide colour globals and then serves colours to the drawing routines. The named
// colours must be set before a background is asked for, since the white and black answers are read
// from MyWhite and MyBlack. The hue filters turn a colour into HSL, test or replace its hue and
// turn it back, while saving and restoring act on the port that XGPort points to at that moment.
void GetColorCharacteristics() { Supports32BitColor = true; }

void CreateMyColors() {
  MyDarkRed = RGBColor{57343, 0, 0};
  MyLightRed = RGBColor{65535, 28671, 28671};
  MyDarkGreen = RGBColor{0, 40704, 0};
  MyLightGreen = RGBColor{8191, 65535, 40959};
  MyBlack = RGBColor{0, 0, 0};
  MyWhite = RGBColor{65535, 65535, 65535};
  MyPurple = RGBColor{45000, 52000, 3000};  // an olive yellow, despite its name
  MyLightBlue = RGBColor{30000, 30000, 60000};
  MyLightYellow = RGBColor{58980, 58980, 26214};
  MyGray = RGBColor{32767, 32767, 32767};
  MyGrayRed = RGBColor{45055, 32767, 32767};
  MyRed = RGBColor{65535, 0, 0};
  MyGreen = RGBColor{0, 65535, 0};
  MyBlue = RGBColor{0, 0, 65535};
  MyLilaBlue = RGBColor{32768, 0, 65535};
  MyCyan = RGBColor{0, 65535, 65535};
  MyMagenta = RGBColor{65535, 0, 65535};
  MyYellow = RGBColor{65535, 65535, 0};
  MyOrange = RGBColor{65535, 36863, 0};
  MyRosa = RGBColor{65535, 4096, 36863};
}

void CreateGrayRedGreenBlueColors() {
  for (int i = 0; i <= 12; ++i) {
    // The values run from 65000 down to 65000 - 12 * 4250 = 14000, so the cast to 16 bits never
    // wraps; a larger step or more entries must not take them below 0.
    const auto g = static_cast<std::uint16_t>(65000 - 4250 * i);
    GrayColors[i] = RGBColor{g, g, g};
    RedColors[i] = RGBColor{g, 0, 0};
    GreenColors[i] = RGBColor{0, g, 0};
    BlueColors[i] = RGBColor{0, 0, g};
  }
}

namespace {
void SetRows(RGBFilter& f, double a11, double a12, double a13, double a21, double a22, double a23, double a31,
             double a32, double a33) {
  f.TransferMatrix(1, 1) = a11;
  f.TransferMatrix(1, 2) = a12;
  f.TransferMatrix(1, 3) = a13;
  f.TransferMatrix(2, 1) = a21;
  f.TransferMatrix(2, 2) = a22;
  f.TransferMatrix(2, 3) = a23;
  f.TransferMatrix(3, 1) = a31;
  f.TransferMatrix(3, 2) = a32;
  f.TransferMatrix(3, 3) = a33;
}
}  // namespace

void CreateFilters() {
  SetRows(TrivialRGBFilter, 1, 0, 0, 0, 1, 0, 0, 0, 1);
  SetRows(RedRGBFilter, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  SetRows(GreenRGBFilter, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  SetRows(BlueRGBFilter, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  SetRows(CyanRGBFilter, 0, 0, 0, 0, 1, 0, 0, 0, 1);
  SetRows(LandRedGreenRGBFilter, 1, 0, 0, 0, 0.5, 0, 0, 0.5, 0);
  SetRows(LandGreenBlueRGBFilter, 0, 0.35, 0, 0, 0.45, 0.2, 0, 0.2, 0.6);
  SetRows(MoveToRedRGBFilter, 0.65, 0.35, 0.2, 0, 0, 0, 0, 0, 0);
  // The list holds the addresses of the globals, so a matrix changed later is seen through the
  // list as well.
  FilterArray[0] = &TrivialRGBFilter;
  FilterArray[1] = &RedRGBFilter;
  FilterArray[2] = &GreenRGBFilter;
  FilterArray[3] = &BlueRGBFilter;
  FilterArray[4] = &CyanRGBFilter;
  FilterArray[5] = &LandRedGreenRGBFilter;
  FilterArray[6] = &LandGreenBlueRGBFilter;
  FilterArray[7] = &MoveToRedRGBFilter;
}

RGBColor TheChosenBackgroundRGB() {
  switch (TheBackground) {
    case 0:
      return MyWhite;
    case 1:
      return MyBlack;
    case 3:
      return CustomBackgroundRGB;
    default:
      return MyBlack;  // the settings never store another value
  }
}

void DetermineForeAndBackColor(RGBColor& TheForeColor, RGBColor& TheBackColor) {
  switch (TheBackground) {
    case 0:
      TheBackColor = MyWhite;
      TheForeColor = MyBlack;
      break;
    case 1:
      TheBackColor = MyBlack;
      TheForeColor = MyWhite;
      break;
    case 3:
      TheBackColor = CustomBackgroundRGB;
      TheForeColor = ComplementRGBColor(CustomBackgroundRGB);
      break;
    // Nothing is assigned here, so the caller must have given both colours a value;
    // TheChosenBackgroundRGB answers black in this case instead.
    default:
      break;
  }
}

void SaveForeAndBackColors(RGBColor& TheSavedForeColor, RGBColor& TheSavedBackColor) {
  XGPort->XGetForeAndBackColor(TheSavedForeColor, TheSavedBackColor);
}

// XGPort must be the same port as when the colours were saved, or another port receives them.
void RestoreForeAndBackColors(const RGBColor& TheSavedForeColor, const RGBColor& TheSavedBackColor) {
  XGPort->XSetForeAndBackColor(TheSavedForeColor, TheSavedBackColor);
}

RGBColor SetRGBColorFromIntensities(double RedIntensity, double GreenIntensity, double BlueIntensity) {
  return RGBValue2RGBColor(RGBValue{RedIntensity, GreenIntensity, BlueIntensity});
}

void CreateSurfaceDefaultHSL(HSLColor& FrontHSL, HSLColor& BackHSL, xGraphPort*) {
  XRGBToHSL(RGBColor{58900, 58900, 45875}, FrontHSL);
  XRGBToHSL(RGBColor{44568, 42600, 65535}, BackHSL);
}

// FaceNormal may have any nonzero length, but LightDirection must be a unit vector to keep the
// cosine within -1 .. 1. For s = -0.8 the index is MyRound(12 * 0.2 + 0.5) = 3. For s = 0.8 with
// UseOrientation the brightness falls to 0.6 * 0.8 = 0.48 and the index is MyRound(6.74) = 7, or 9
// for polyhedra with their factor 0.35.
std::int16_t ColorKey(const vector& FaceNormal, const vector& LightDirection) {
  const double b = (TheCategory == PolyhedraCategory) ? 0.35 : 0.6;
  vector n = FaceNormal;
  Normalize(n);
  const double s = TheOrientation * DotProd(n, LightDirection);
  // A positive s marks the back; without UseOrientation both sides are shaded alike by the size of
  // s.
  const bool back = UseOrientation && s > 0.0;
  const double c = back ? b * std::fabs(s) : std::fabs(s);
  return static_cast<std::int16_t>(MyRound(12.0 * (1.0 - c) + 0.5));
}

namespace {
double HueFraction(const HSLColor& hsl) { return hsl.Hue / 32767.0; }
}  // namespace

RGBColor HighPassFilter(double Cutoff, const RGBColor& InColor) {
  HSLColor hsl;
  XRGBToHSL(InColor, hsl);
  // This test includes Cutoff and the one in LowPassFilter excludes it, so for the same Cutoff a
  // colour passes exactly one of the two filters.
  if (HueFraction(hsl) >= Cutoff) return InColor;
  hsl.Lightness = 0;
  RGBColor out;
  XHSLToRGB(hsl, out);
  return out;
}

RGBColor LowPassFilter(double Cutoff, const RGBColor& InColor) {
  HSLColor hsl;
  XRGBToHSL(InColor, hsl);
  if (HueFraction(hsl) < Cutoff) return InColor;
  hsl.Lightness = 0;
  RGBColor out;
  XHSLToRGB(hsl, out);
  return out;
}

RGBColor LandRedGreenTransform(const RGBColor& InColor) {
  HSLColor hsl;
  XRGBToHSL(InColor, hsl);
  // Hue 21845 is a third of the 16-bit hue circle, which is green. Saturation and lightness stay
  // as they are, so shading survives: a yellow of hue 10922 (0.33) turns red, a blue of hue 43690
  // (1.33) turns green.
  hsl.Hue = HueFraction(hsl) >= 0.5 ? 21845 : 0;
  RGBColor out;
  XHSLToRGB(hsl, out);
  return out;
}
