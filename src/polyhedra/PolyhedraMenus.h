// Menu handlers and object defaults of the polyhedra and voxel clouds.
//
// The command dispatcher routes the ids of the Polyhedra menu and of the
// "Voxel Clouds" submenu here: each handler sets the object's defaults and
// draws it.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoPolyhedraMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoVoxelMenu2(int32_t theItemCmdID, const Str255& theItemName);
void SetPolyhedraDefaults(int32_t theItemCmdID, const Str255& theItemName);
// What the current polyhedron's drawing and Action menu read besides the
// values a settings file holds, as its menu item sets it, so that the item
// and the open of its file build the same: the cuboctahedron and the
// icosidodecahedron are truncated the modified way (Action > Use Modified
// Truncation checked), no other polyhedron is; the dotted sphere of the
// wireframe stone balls is stored.
void SetThePolyhedronsOwnState();
void SetVoxelCloudDefaults(int32_t theItemCmdID, const Str255& theItemName);
