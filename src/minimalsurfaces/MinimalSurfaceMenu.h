// Menu handler and object defaults of the minimal surfaces.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the minimal-surfaces subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoMinimalSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void SetMinimalSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);
