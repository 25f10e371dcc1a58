// The category switch: the Category menu and its ODE submenu.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the category-switch work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoCategoryMenu2(int32_t theItemCmdID);
void DoODECategoriesMenu2(int32_t theItemCmdID);
