// The Apple and Edit menus: About opens "About.pdf" of the documentation;
// Cut, Copy, Paste and Clear act on the current formula input while an input
// window is frontmost, and on nothing otherwise.
#pragma once

#include <cstdint>

void DoAppleMenu2(int32_t theItemCmdID);
void DoEditMenu2(int32_t theItemCmdID);
