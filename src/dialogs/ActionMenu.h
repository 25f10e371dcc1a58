// The Action menu: its handler and its rebuild after each command.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the dialogs and Action menu work; until then a routed command does nothing.
#pragma once

#include <cstdint>


void DoActionMenu2(int32_t theItemCmdID);

// Rebuilds the Action menu for the current category and object when ch is 1;
// with 0 it only sets the enabling and check marks of its items.
void DoActionMenuUpdate2(int16_t ch);
