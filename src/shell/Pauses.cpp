// Pauses of long commands (see Pauses.h).
#include "shell/Pauses.h"

#include <unistd.h>

#include "toolbox/Polling.h"

void BeAGoodCitizen(int32_t TheTicksToSleep) { MBSleepTicks(TheTicksToSleep); }

void MicroPause(int64_t ThePauseMicroseconds) {
  const uint64_t TheEndTime = MBMicroseconds() + static_cast<uint64_t>(ThePauseMicroseconds < 0 ? 0 : ThePauseMicroseconds);
  for (;;) {
    if (DeleteIsPressed() || EscapeIsPressed()) return;
    const uint64_t Now = MBMicroseconds();
    if (Now >= TheEndTime) return;
    // Sleep for the rest, but wake at least every 10 ms to look at the keys.
    const uint64_t Rest = TheEndTime - Now;
    usleep(static_cast<useconds_t>(Rest < 10000 ? Rest : 10000));
  }
}
