// Whether the still picture being drawn follows a stop that has done its
// work (a StopSpent of LongCommands.h lives): a picture that would run until
// the next stop, as the solid body's blinking polhodes do, is drawn still
// then, so that the stop leaves a whole picture at once.
#pragma once

bool AStopIsSpent();
