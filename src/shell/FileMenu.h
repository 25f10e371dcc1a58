// The File menu and its Save Window As submenu.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the File menu work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoFileMenu2(int32_t theItemCmdID);
void DoCodecsMenu2(int32_t theItemCmdID);
