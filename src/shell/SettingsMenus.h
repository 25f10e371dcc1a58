// The Settings menu and its light-source submenu.
//
// Every Settings command first discards the film strip (the settings it
// changes would make the frames stale) and asks for the special arrays to be
// made again, then opens its dialog. The light-source submenu switches
// between prepared light set-ups and specularities and redraws the object.
#pragma once

#include <cstdint>

// Ids 1701-1718.
void DoSettingsMenu2(int32_t theItemCmdID);
// Ids 1601-1614.
void DoSetLightSourceMenu2(int32_t theItemCmdID);
