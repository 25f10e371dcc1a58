// Pauses of long commands: sleeping a number of ticks, and a pause of some
// microseconds that a pending Delete or Escape press ends early. The other
// long-command services (abort and freeze tests, timed pauses) belong here
// too.
#pragma once

#include <cstdint>

// Sleeps that many ticks of 1/60 s.
void BeAGoodCitizen(int32_t TheTicksToSleep);
// Pauses ThePauseMicroseconds; a pending Delete or Escape press ends the
// pause. A pause of 0 still polls the keys once.
void MicroPause(int64_t ThePauseMicroseconds);
