// The Apple and Edit menus.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the Apple and Edit menus work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoAppleMenu2(int32_t theItemCmdID);
void DoEditMenu2(int32_t theItemCmdID);
