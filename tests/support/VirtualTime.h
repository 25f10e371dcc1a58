// Time as the program sees it, driven by the test: the program's clock reads
// a counter that moves only when the program sleeps (by exactly the sleep it
// asked for) and, when a step is given, by that step at every reading. Pauses
// and frame pacing then take no real time, and what a test checks of them is
// what the program asked of the clock, never how fast this machine is. The
// polls' clock follows the counter, so that a reading of the input ages as
// the virtual time runs.
#pragma once

#include <cstdint>

namespace gui {

// Whose time ages the polls' reading of the input: the virtual counter's
// (a reading is taken again once the program has slept or read the clock
// past the polls' interval), or the real clock's, as in the running program.
enum class PollAge { Virtual, Real };

class VirtualTime {
 public:
  // Installs the clock, the sleeper and the polls' clock; the counter starts at start
  // microseconds (tick boundaries fall at multiples of 50000 / 3). With
  // PollAge::Real the polls keep the real clock: the pauses a drawing makes
  // at each step take no time, and no longer make each step read the X
  // server (a slow-motion orbit of 450,000 steps reads it about once per
  // millisecond instead of 450,000 times).
  explicit VirtualTime(std::uint64_t stepPerReading = 0, std::uint64_t start = 0, PollAge age = PollAge::Virtual);
  // Restores the real clocks and real sleeping.
  ~VirtualTime();
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;

  // Microseconds slept through this clock so far.
  static std::uint64_t Slept();
};

// A clock that counts its readings, for waits that must end on a key or a
// click: one millisecond per reading, and after kCountingClockCutOff readings
// every reading jumps past any delay, so that a wait that does not end fails
// its test on the count instead of holding it. Install it with
// SetMicrosecondClockForTesting(&gui::CountingClock) after setting
// gCountingClockReadings to 0.
inline constexpr std::uint64_t kCountingClockCutOff = 100000;
inline std::uint64_t gCountingClockReadings = 0;
inline std::uint64_t CountingClock() {
  ++gCountingClockReadings;
  if (gCountingClockReadings <= kCountingClockCutOff) return 1000 * gCountingClockReadings;
  return 1000 * kCountingClockCutOff + (gCountingClockReadings - kCountingClockCutOff) * (std::uint64_t{1} << 32);
}

}  // namespace gui
