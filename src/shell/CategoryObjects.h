// The objects of each category: the values its object global (TheSurface,
// ThePlaneCurve, TheODE, ...) takes when the user chooses one of its menu
// items or one of the objects the program makes without an item of its own
// (a file read, a user-defined object, a curve shown as a graph).
#pragma once

#include <cstdint>

// True when id is an object of the category, or the value that choosing the
// category itself leaves until an object is chosen (0; -1 for the six
// equation categories). The menu items are those the category's object menu
// lists, read from its builder; false for a category the program does not
// have.
bool IsObjectOfCategory(std::int16_t category, std::int32_t id);
