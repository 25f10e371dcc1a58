// The Surfaces object menu with its ten submenus of surface families, and
// the grid-spacing and surface-colouring submenus that the Action menu of
// the surface and space-curve categories appends.
//
// Every object item's command id is the surface's object id. The builder
// inserts its main menu directly before the Documentation menu, so that it
// takes the place of the object menu it replaces (at start-up, before
// Documentation exists, it is appended after Category). Each builder returns
// the code of its first failing call, or 0.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"

OSErr XAddSurfacesMenu();
OSErr XAddSurfaceOfRevolutionSubItems(int32_t menuCmdID);
OSErr XAddNonOrientableSubItems(int32_t menuCmdID);
OSErr XAddSphericalSurfacesSubItems(int32_t menuCmdID);
OSErr XAddPseudoSphericalSubItems(int32_t menuCmdID);
OSErr XAddMinimalSurfacesSubItems(int32_t menuCmdID);
OSErr XAddCMCSurfacesSubItems(int32_t menuCmdID);
OSErr XAddImplicitSurfacesSubItems(int32_t menuCmdID);
OSErr XAddWardSolitonsSubItems(int32_t menuCmdID);
OSErr XAddAnandWardSolitonsSubItems(int32_t menuCmdID);
OSErr XAddVoxelCloudsSubItems(int32_t menuCmdID);

// Submenus of the Action menu, filled into the submenu with that command id.
// The grid-spacing filler attempts all eight items and returns the code of
// the last one.
OSErr XAddGridSpacingSubItems(int32_t menuCmdID);
OSErr XAddSurfaceColorationSubItems(int32_t menuCmdID);
