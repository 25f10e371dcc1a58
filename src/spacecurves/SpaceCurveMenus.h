// Menu handlers and object defaults of the Space Curves category.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the space-curves subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoSpaceCurveMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoClosedCurvesMenu2(int32_t theItemCmdID);
void DoClosedTorsionCurvesMenu2(int32_t theItemCmdID);
void SetSpaceCurveDefaults(int32_t theItemCmdID, const Str255& theItemName);
