// Colour set-up at start-up and the port colour services.
#include "render/Colors.h"

#include "math/MyGlobalsColors.h"
#include "toolbox/GraphPort.h"

void GetColorCharacteristics() { Supports32BitColor = true; }

void CreateMyColors() {
  MyDarkRed = RGBColor{57343, 0, 0};
  MyLightRed = RGBColor{65535, 28671, 28671};
  MyDarkGreen = RGBColor{0, 40704, 0};
  MyLightGreen = RGBColor{8191, 65535, 40959};
  MyBlack = RGBColor{0, 0, 0};
  MyWhite = RGBColor{65535, 65535, 65535};
  MyPurple = RGBColor{45000, 52000, 3000};  // an olive yellow, whatever the name says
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

// Seam: the rendering subsystem fills the 13-step grey, red, green and blue ramps here.
void CreateGrayRedGreenBlueColors() {}

// Seam: the rendering subsystem creates the eight RGB filters and their transfer matrices here.
void CreateFilters() {}

void SaveForeAndBackColors(RGBColor& fore, RGBColor& back) { XGPort->XGetForeAndBackColor(fore, back); }

void RestoreForeAndBackColors(const RGBColor& fore, const RGBColor& back) { XGPort->XSetForeAndBackColor(fore, back); }

// Seam: the colours unit gives the default surface colours here.
void CreateSurfaceDefaultHSL(xGraphPort*, HSLColor&, HSLColor&) {}
