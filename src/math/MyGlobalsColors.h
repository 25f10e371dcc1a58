// Program-wide state: background, surface colouring, light set-up and
// specularity, and the named colours filled by the colour initialisation.
#pragma once

#include <cstdint>

#include "toolbox/Rects.h"

inline std::int16_t TheBackground = 0, SavedBackground = 0;  // White 0, Black 1, Custom 3
inline double CustomBackgroundHue = 0.0, CustomBackgroundSaturation = 0.0,
              CustomBackgroundBrightness = 0.0;
inline RGBColor CustomBackgroundRGB;
inline std::int16_t SurfaceColorationOption = 0;  // Option1 .. WillmoreDensityColorationOption
inline double SurfaceFrontHue = 0.0, SurfaceFrontSaturation = 0.0, SurfaceFrontBrightness = 0.0;
inline double SurfaceBackHue = 0.0, SurfaceBackSaturation = 0.0, SurfaceBackBrightness = 0.0;
inline double UserSurfaceFrontHue = 0.0, UserSurfaceFrontSaturation = 0.0,
              UserSurfaceFrontBrightness = 0.0;
inline double UserSurfaceBackHue = 0.0, UserSurfaceBackSaturation = 0.0,
              UserSurfaceBackBrightness = 0.0;
inline double UserPaintHue = 0.0, UserPaintSaturation = 0.0, UserPaintBrightness = 0.0;
inline bool WantsTwoSidedColoring = false;
inline bool WantsPolyhedraFacePaint = false;
inline bool WantsColorView = false, SavedWantsColorView = false;  // false: monochrome
inline bool WantsColorMorphing = false;
inline std::int16_t TheSide = 0;                  // side of the patch being coloured
inline std::int16_t TheLightSourceOption = 0;     // OtherLightSourceOption .. UserLightSourceOption
inline std::int16_t TheSpecularityOption = 0;     // low 1, normal 2, high 3
inline double SpecularRatio = 0.0, SpecularExponent = 0.0;
inline double UserSpecularRatio = 0.0, UserSpecularExponent = 0.0;

// Named colours
inline RGBColor MyRed, MyGreen, MyBlue, MyCyan, MyMagenta, MyYellow, MyBlack, MyWhite, MyGray,
    MyPurple, MyLightBlue, MyDarkRed, MyLightRed, MyDarkGreen, MyLightGreen, MyLightYellow,
    MyOrange, MyRosa, MyLilaBlue, MyGrayRed;

inline bool UseHitCountColor = false;             // colour point clouds by hit count
