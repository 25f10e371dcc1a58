// The Settings menu and its light-source submenu.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the Settings menu work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoSettingsMenu2(int32_t theItemCmdID);
void DoSetLightSourceMenu2(int32_t theItemCmdID);
