// The Documentation menu with its Topics and Quick Help submenus.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the documentation menus work; until then a routed command does nothing.
#pragma once

#include <cstdint>

#include "toolbox/MenuEngine.h"

void DoHelpMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);
void DoDocumentationMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);
void DoTopicsMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);
