// Status texts at the top right and the bottom of the graphics window: the
// hint that Delete speeds up an iteration, and messages at the bottom right
// or centred at the bottom.
#pragma once

#include <cstdint>
#include <string_view>

// "Speed Up Iteration By Pressing Delete" in bold 16-point Times at
// (2 ScreenWidth div 3, 35) of the graphics window; nothing while a Delete
// press is pending.
void PrintSpeedUpMessage();
// The same text drawn over in the background colour.
void EraseSpeedUpMessage();
// Bold 14-point text in the current port, its baseline ending near the
// bottom right: starting at (ScreenWidth - OffInt - 5, ScreenHeight - 2).
void RightBottomMessage(std::int16_t OffInt, std::string_view MyMess);
// Bold text of size TxtSz, centred by its byte count at the bottom.
void MiddleBottomMessage(std::int16_t TxtSz, std::string_view MyMess);
