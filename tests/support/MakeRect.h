#pragma once
// A rectangle from its four sides, for tests that draw into ports.

#include <cstdint>

#include "toolbox/Rects.h"

namespace gui {

inline Rect MakeRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  Rect r;
  XSetRect(r, left, top, right, bottom);
  return r;
}

}  // namespace gui
