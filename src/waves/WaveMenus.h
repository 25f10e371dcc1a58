// Menu handlers and object defaults of the Waves category and the soliton surfaces.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the waves subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoWardMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoAnandWardMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoWaveMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoKDV_IVPMenu2(int32_t theItemCmdID);
void DoNLS_IVPMenu2(int32_t theItemCmdID);
void SetWardSolitonDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetAnandWardSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);

// The waves need no defaults of their own: an empty routine.
void SetWaveDefaults(int32_t theItemCmdID, const Str255& theItemName);
