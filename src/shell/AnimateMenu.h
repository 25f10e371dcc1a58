// The Animate menu.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the Animate menu work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoAnimateMenu2(int32_t theItemCmdID);
