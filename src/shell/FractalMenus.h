// The Fractals & Chaos object menu, and the c-value submenu that the Action
// menu of that category appends: five family submenus of Julia-set
// parameters c, filled from the constant tables of MyStrings.h.
//
// The object menu is inserted directly before the Documentation menu, so that
// it takes the place of the one it replaces. Each builder returns the code of
// its first failing call, or 0.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"

OSErr XAddFractalsAndChaosMenu();

// Fills the c-value submenu with the five family submenus, each filled right
// after its entry.
OSErr XAddCValueSubItems(int32_t menuCmdID);

// The family fillers. Item i is labelled with the value text followed directly
// by the name text (cut to 255 bytes), carries the value text as its
// application string and the command id base + i; it is appended to the
// family's own submenu, whatever menuCmdID says. They stop at the first
// failing append and return its code.
OSErr XAddAttractorsSubItems(int32_t menuCmdID);
OSErr XAddBetweenAttractorsSubItems(int32_t menuCmdID);
OSErr XAddSiegelDisksSubItems(int32_t menuCmdID);
OSErr XAddOpenComponentSubItems(int32_t menuCmdID);
OSErr XAddOutsideMandelbrotSetSubItems(int32_t menuCmdID);
