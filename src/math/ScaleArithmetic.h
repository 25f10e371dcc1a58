// Arithmetic on pixel scales (pixels per unit, such as Graphic_Scale) that a
// command doubles, halves or multiplies while it draws. Every result lies in
// 1 .. 2147483647: a scale can neither overflow into a negative number nor
// reach 0 (which makes every pixel conversion divide by zero), so a scale a
// command leaves behind can always be saved in a settings file and read back.
// For every scale whose result lies in that range the value is the plain
// arithmetic's.
#pragma once

#include <cstdint>
#include <limits>

#include "math/MyTypes.h"

inline constexpr std::int32_t kSmallestScale = 1;
inline constexpr std::int32_t kLargestScale = std::numeric_limits<std::int32_t>::max();

// A scale held to 1 .. kLargestScale.
constexpr std::int32_t HeldScale(std::int64_t s) {
  return s < kSmallestScale ? kSmallestScale : (s > kLargestScale ? kLargestScale : static_cast<std::int32_t>(s));
}

// 2 s.
constexpr std::int32_t DoubledScale(std::int32_t s) { return HeldScale(2 * static_cast<std::int64_t>(s)); }

// s div 2, truncating as integer division does.
constexpr std::int32_t HalvedScale(std::int32_t s) { return HeldScale(s / 2); }

// MyRound(factor x s); a NaN product gives the smallest scale.
inline std::int32_t ScaledScale(std::int32_t s, double factor) { return HeldScale(MyRound(factor * s)); }

// MyRound(s / divisor); a NaN quotient gives the smallest scale.
inline std::int32_t DividedScale(std::int32_t s, double divisor) { return HeldScale(MyRound(s / divisor)); }

// s + d, as the mouse zoom moves the scale by pixels of the mouse.
constexpr std::int32_t OffsetScale(std::int32_t s, std::int64_t d) { return HeldScale(s + d); }

// s + r (s div 15 + 1): r steps of the dolly, each of s div 15 + 1 units, so
// that a large scale changes in proportion.
constexpr std::int32_t DolliedScale(std::int32_t s, std::int32_t r) {
  return HeldScale(s + static_cast<std::int64_t>(r) * (s / 15 + 1));
}

// ---- Pixel origins ----
// A plane picture's origin (OX, OY: the pixel of the point 0) moves by the
// pixels a pan drags it. It is held to kSmallestOrigin .. kLargestOrigin,
// half of the 16-bit range: far beyond any pane, within what a settings file
// holds, and leaving the other half for the shifts that drawing code adds to
// the origin (the stereo pictures' separation, pictures side by side), so
// that no sum wraps around.
inline constexpr std::int16_t kSmallestOrigin = -16384;
inline constexpr std::int16_t kLargestOrigin = 16383;

// o + d held to the origin's range: a pan that reaches an end stops there.
// A pan never carries an origin further out than it is (one read from a
// settings file may lie beyond an end); towards the range it moves as far as
// it drags.
constexpr std::int16_t PannedOrigin(std::int16_t o, std::int64_t d) {
  const std::int64_t r = o + d;
  if (d > 0 && r > kLargestOrigin) return o > kLargestOrigin ? o : kLargestOrigin;
  if (d < 0 && r < kSmallestOrigin) return o < kSmallestOrigin ? o : kSmallestOrigin;
  return static_cast<std::int16_t>(r);
}
