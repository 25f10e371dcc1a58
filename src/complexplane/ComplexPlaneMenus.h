// Menu handlers and object defaults of the Conformal Maps and Fractals & Chaos categories.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the conformal-maps and fractals subsystem; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoConformalMapMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoFractalMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoPrecomposeMenu2(int32_t theItemCmdID);
void DoPostcomposeMenu2(int32_t theItemCmdID);
void SetConformalMapDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetFractalDefaults(int32_t theItemCmdID, const Str255& theItemName);

// The c-value submenu entries themselves choose nothing: their items are
// handled one by one by the command dispatcher.
void DoCValueMenu2(int32_t theItemCmdID);

// Which c-value submenu chose the Julia set's c (10 to 14), and the Siegel
// disk example; written by the c-value handlers, read by the Julia-set drawing.
inline int16_t TheJuliaType = 0;
inline int16_t TheSiegelDiskExample = 0;
