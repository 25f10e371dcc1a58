// The Surfaces object menu: its title in the bar before Documentation.
// Each builder inserts its main menu directly before the Documentation menu,
// so that a new object menu takes the place of the one it replaces.
//
// Seam: the builders below put only the menu's title into the bar; the
// object items and submenus are added by the object-menus work that owns
// these menus, which replaces the bodies in SurfacesMenu.cpp.
#pragma once

#include "toolbox/ErrorCodes.h"

OSErr XAddSurfacesMenu();
