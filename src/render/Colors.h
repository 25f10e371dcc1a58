// The program's colour set-up: the display's colour capability, the named
// colours and grey ramps, and the colour filters. Start-up calls these once,
// before anything is drawn.
#pragma once

// The display's colour capability; only 32-bit colour is ever recorded.
inline bool Supports32BitColor = false;
inline bool Supports4BitColor = false, Supports4BitGray = false, Supports8BitColor = false,
            Supports8BitGray = false, Supports16BitColor = false, SupportsBlackAndWhite = false;

// Records the display's colour capability (Supports32BitColor := true).
void GetColorCharacteristics();
// Seams filled by the colours unit of the rendering subsystem.
void CreateMyColors();
void CreateGrayRedGreenBlueColors();
void CreateFilters();

struct HSLColor;
class xGraphPort;
// Seam filled by the colours unit: the default front and back HSL colours of
// surfaces for the port. Until then front and back are left as given.
void CreateSurfaceDefaultHSL(xGraphPort* ThePort, HSLColor& front, HSLColor& back);
