// Menu handlers and object defaults of the ODE categories and lattice models.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the ODE subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoMasterODEMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoMagneticFieldMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoModelsMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoInitialValuesMenu2(int32_t theItemCmdID);

// Defaults of the ODE categories: only the drawing delay of 100 microseconds.
void SetODEDefaults(int32_t theItemCmdID, const Str255& theItemName);
