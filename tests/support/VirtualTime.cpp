// A test-driven clock behind the program's clock and sleeping seams.
#include "support/VirtualTime.h"

#include "toolbox/Polling.h"

namespace gui {

namespace {
std::uint64_t gNow = 0;
std::uint64_t gStep = 0;
std::uint64_t gSlept = 0;
std::uint64_t Read() { return gNow += gStep; }
// The polls' reading of the input ages as the virtual time runs.
std::uint64_t Peek() { return gNow; }
void Sleep(std::uint64_t microseconds) {
  gNow += microseconds;
  gSlept += microseconds;
}
}  // namespace

VirtualTime::VirtualTime(std::uint64_t stepPerReading, std::uint64_t start, PollAge age) {
  gNow = start;
  gStep = stepPerReading;
  gSlept = 0;
  SetMicrosecondClockForTesting(&Read);
  SetSleeperForTesting(&Sleep);
  SetPollClockForTesting(age == PollAge::Virtual ? &Peek : nullptr);
}

VirtualTime::~VirtualTime() {
  SetMicrosecondClockForTesting(nullptr);
  SetSleeperForTesting(nullptr);
  SetPollClockForTesting(nullptr);
}

std::uint64_t VirtualTime::Slept() { return gSlept; }

}  // namespace gui
