// The View menu and the viewing modes.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the View menu work; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoViewMenu2(int32_t theItemCmdID, const Str255& theItemName);

// Seams filled by the View menu work. SwitchToColorViewing leaves
// black-and-white and anaglyph drawing and redraws in colour;
// SwitchToTwoSidedViewing sets the colouring and the four light sources that
// tell the two sides of a surface (or the faces of a tube) apart.
void SwitchToColorViewing();
void SwitchToTwoSidedViewing();
