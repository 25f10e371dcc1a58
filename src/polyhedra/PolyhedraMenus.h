// Menu handlers and object defaults of the polyhedra and voxel clouds.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the polyhedra subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoPolyhedraMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoVoxelMenu2(int32_t theItemCmdID, const Str255& theItemName);
void SetPolyhedraDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetVoxelCloudDefaults(int32_t theItemCmdID, const Str255& theItemName);
