// Menu handler and object defaults of the minimal surfaces.
//
// The command dispatcher routes the ids of the "Minimal Surfaces" submenu
// here: the handler sets the surface's defaults and draws it (the user
// Weierstrass surface is drawn from its dialog instead).
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoMinimalSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void SetMinimalSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);

// True for the surfaces drawn from a Weierstrass representation: those of the
// submenu whose defaults make a Weierstrass surface, and the user's own.
bool IsWeierstrassSurface(int32_t id);

// The algebraic equation of a Weierstrass surface's Riemann surface (0: none).
std::int16_t WeierstrassEquationOf(int32_t id);

// What the current surface's menus read besides the values a settings file
// holds, as its menu item sets it: Neovius's surface does not morph
// (Settings > Set Morphing... and Animate > Morph are greyed); no other
// surface is kept from morphing.
void SetTheMinimalSurfacesOwnState();

// What the item of a Weierstrass surface builds that no settings file holds,
// built for the surface a file set: the menus' own state above, the
// equation of its datum, and the translation periods of the saddle tower and
// the twisted Scherk surface from the tile count its file holds. So a file
// opens with the surface it was saved with, whatever was shown before it.
void RestoreMinimalSurfaceObject();
