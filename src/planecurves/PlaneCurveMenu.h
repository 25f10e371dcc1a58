// Menu handler and object defaults of the Plane Curves category.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the plane-curves subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoPlaneCurveMenu2(int32_t theItemCmdID, const Str255& theItemName);
void SetPlaneCurveDefaults(int32_t theItemCmdID, const Str255& theItemName);
