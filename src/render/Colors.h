// The program's colour set-up and the small colour services that drawing
// routines share: the display's colour capability, the named colours, saving
// and restoring the current port's colours around a drawing, and the seams of
// the grey ramps and colour filters.
#pragma once

#include "toolbox/Rects.h"

// The display's colour capability; only 32-bit colour is ever recorded.
inline bool Supports32BitColor = false;
inline bool Supports4BitColor = false, Supports4BitGray = false, Supports8BitColor = false,
            Supports8BitGray = false, Supports16BitColor = false, SupportsBlackAndWhite = false;

// Records the display's colour capability (Supports32BitColor := true).
void GetColorCharacteristics();
// Fills the named colours MyDarkRed .. MyRosa.
void CreateMyColors();
// Seams filled by the colours work of the rendering subsystem.
void CreateGrayRedGreenBlueColors();
void CreateFilters();

// The current port's fore and back colours.
void SaveForeAndBackColors(RGBColor& fore, RGBColor& back);
// Sets the current port's fore and back colours.
void RestoreForeAndBackColors(const RGBColor& fore, const RGBColor& back);

struct HSLColor;
class xGraphPort;
// Seam filled by the colours unit: the default front and back HSL colours of
// surfaces for the port. Until then front and back are left as given.
void CreateSurfaceDefaultHSL(xGraphPort* ThePort, HSLColor& front, HSLColor& back);
