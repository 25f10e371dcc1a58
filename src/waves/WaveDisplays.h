// The three displays of the current wave, chosen by WaveDisplayStyle: the
// animated profile, the time slices (the curves of constant t of the wave
// over an (x, t) rectangle) and the shaded graph over the same rectangle.
#pragma once

#include "toolbox/Str255.h"

// What the drawing of the current wave takes from its parameters, set
// before anything is drawn: an initial-value problem's run parameters, x
// sampling and display; another wave's x step, display and (the NLS
// traveling wave) normalised parameters. A user's wave is prepared as its
// item is chosen, before its formula's dialog draws it.
void PrepareWaveDrawing();
// Starts the profile animation at InitialTime over samples that cover both
// ends of [XMin, XMax], the drawing prepared first (PrepareWaveDrawing),
// also when Option held without Command draws nothing.
void ShowWaveEvolution();
// The x step of the profile: XMin to XMax in WaveSampleCount() samples. The
// profile animation sets it as it starts, and so does a new x resolution.
void SetWaveXStep();
void ShowWaveTimeSlices();
void DisplayWaveAsGraph();

// Fills the surface grid with (x, v, u(x, t)) over the u range in x and the
// curve range TMin .. TMax in t (v is t stretched to the pane's width) and
// draws it in the current style; VResolution is halved for the time slices
// and restored afterwards. Nothing with Option held without Command. The
// sine-Gordon solutions' constants are made from the current parameters
// first, and a sine-Gordon wave shows what ShowSolutionDerivative chooses,
// without the swap Option and Command made in a profile drawn before.
void DisplayWaveAsGraphOrTimeSlices();
void DoShowAsGraph();
void DoShowAsTimeSlices();
void DisplayAsGraphBoilerplate();
void TransverseDisplaySettings();
void TimeSliceSettings();
// The style for "Display as Graph" or "Display Time Slices", then the ranges
// and scale of the current solution.
void PrepareForDisplayAsGraphOrTimeSlices(const Str255& TheItemName);
// The current wave is shown as a sine-Gordon graph or time slices over the
// x range of the second set of ranges and scale, the set that choosing its
// wave with Option and Command held makes the graph take
// (WaveMenuOptionCommandFlag); also after its time range was typed or its
// scale changed.
bool GraphTakesTheSecondRanges();
