// Start-up: from nothing to an idle main loop showing the graphics window with
// its menu bar and the text that tells a new user how to begin.
//
// The order here is the order in which every subsystem is initialised. Every
// shared array is allocated once; if any cannot be had the program says "Out
// of Memory!" and stops with a failure status before any window exists.
#pragma once

#include <cstdint>

// Exit status of a start-up that cannot go on (no display, no memory).
inline constexpr int kStartupFailureExitStatus = 1;

// The whole program: hook and floating-point modes, toolkit, StartOrlanvis,
// main loop. Returns the process's exit status.
int RunOrlanvis(int argc, char** argv);

// Everything between the toolkit's start and the main loop: the application's
// initialisation, menu bar on the window, final screen buffers, processor
// timing, the start text, then the whole menu state as after every command.
// The GUI tests run this in-process.
void StartOrlanvis();

// Does nothing: the toolkit needs no set-up of its own.
void InitializeMemoryAndToolbox();
// The start-up sequence proper (paths, menus, formula language, start values,
// colours, shared arrays, windows, objects, defaults, timing, start text).
void InitializeApplication();
// Records the display's colour capability.
void CheckTheEnvironment();

// Allocates the shared arrays in their fixed order (building the FFT twiddle
// table between Twid and the pseudospectral array). False at the first
// allocation that fails; MemoryForMySurfaceExists tells whether the surface
// grid exists.
bool AllocateSharedArrays();
// AllocateSharedArrays; when any allocation fails, "Out of Memory!" and the
// program stops with kStartupFailureExitStatus.
void AllocateSharedArraysOrStop();

// ScreenWidth and ScreenHeight from the usable screen size (Max_ScreenWidth,
// Max_ScreenHeight) by the golden ratio, or 1280 x 720 with Shift held on a
// screen wider than 1300 pixels.
void GetGraphicsScreenSizeDefaults();
// The screen size defaults with the width cut down to a multiple of 16;
// UserIsPrivileged when Shift and Option are both held. The first steps of
// creating the graphics window.
void ChooseGraphicsScreenSize();

// Times a fixed amount of work with the tick clock: ProcessorSpeed (work
// units per second, 0 when no tick passed) and the graphics window's frame
// pacing ItsTicksBetweenFrames.
void TestProcessorSpeed();
// The frame pacing that TestProcessorSpeed gives for ProcessorSpeed.
std::int16_t TicksBetweenFramesForSpeed(double processorSpeed);
// StepSize := max(0.02 - 0.002 * round(ProcessorSpeed / 2), 0.006).
void SetStepSizeFromProcessorSpeed();

// Draws the start text into the current port (the graphics window) in Times
// and saves it in the update buffer so that exposes restore it.
void TellNewUserHowToBegin();

// Where the lines of the start text stand (baselines, window pixels).
inline constexpr std::int16_t kStartTextVersionLineY = 50;
inline constexpr std::int16_t kStartTextHeadingY = 130;
inline constexpr std::int16_t kStartTextScreenSizeLineY = 440;
