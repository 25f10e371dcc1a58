// What every orbit drawer shares: the per-step speed and stop poll, the
// drawing of one step as a line, a dot or a dash, and the set-up before and
// the clean-up after a run.
#pragma once

#include <cstdint>

// Called after every drawn step. WaitCount counts steps modulo 1024; the
// keyboard and mouse are looked at when it comes round to 0 (on every step
// in slow motion or with direction fields), never while Delete is pending.
// Escape or the mouse button stops the run (with Control held: whatever
// UserWantsAbort reports), as the abort polls' reading of the input (at most
// kInputPollInterval old) shows them. No event is taken from the queue.
void ODESpeedAndStopControl(std::int32_t& TheWaitCount, bool& TheTimeToStop);
// One step from (X0, Y0, Z0) to (X1, Y1, Z1) by TheCategory and Dot_Spacing;
// a pending digit key first sets DotSize and the pen. A step with an end
// that is not finite is not drawn. Flushes the window buffer.
void DrawDotsAndDashes(double X0, double Y0, double Z0, double X1, double Y1, double Z1);
// The run's set-up: the graphics window in front and current, the ODE pane
// axes and its time scale for the span, FastAbortWanted cleared, copy mode,
// the view point saved, the axes, the parameters to the formula cells and a
// DotSize pen.
void DrawOrbitPreamble(double StartTime, double StepSize, double EndTime);
// The window to the update buffer, a still picture, the view point back.
void DrawOrbitPostamble();

// The pen size of a DotSize, within what a pen can take.
std::int16_t OrbitPenSize();

// The key press at the head of the event queue as the orbit's per-step polls
// see it (Delete in the poll, the digits in the step drawing): read at most
// once per kInputPollInterval microseconds, like the abort polls, so that a
// step does not look at the X queue twice. -1 when no key press is pending.
int PendingOrbitKey();
// Makes the next PendingOrbitKey read the queue anew, and the abort polls
// (which the speed and stop poll asks) their input.
void RereadPendingOrbitKey();
