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

// What the item of a Weierstrass surface builds that no settings file holds,
// built for the surface a file set: the equation of its datum, and the
// translation periods of the saddle tower and the twisted Scherk surface
// from the tile count its file holds. So a file opens with the surface it
// was saved with, whatever was shown before it.
void RestoreMinimalSurfaceObject();
