// The animated wave profile: at each frame the wave is sampled at the current
// time, drawn into the update buffer and copied to the window, and the time
// advances by StepSize. The initial-value problems are handed to the
// pseudospectral solver instead.
#pragma once

// MyWaveShape := (x, u(x, Time)) at WaveSampleCount() samples from XMin in
// steps of XStep; a Burgers sample moves along its characteristic.
void SetupMyWaveShape(double Time);
// MyComplexWaveShape := (x, Re psi, Im psi) of the NLS wave at Time.
void SetupMyComplexWaveShape(double Time);
// The upper and lower envelope +-2 EE cos((BB x - DD Time)/2) of the wave group.
void SetupEnvelopePlus(double Time);
void SetupEnvelopeMinus(double Time);
// MyWaveShape as a plane polyline (with the plane axes when they are visible).
void DrawMyWaveShape();
// MyComplexWaveShape as a clipped space polyline, once per eye in stereo.
void DrawMyComplexWaveShape();
// The display the profile animation takes: the complex NLS wave in anaglyph
// on black, a real wave plainly on white.
void TakeWaveProfileDisplay();
// The frame loop from Current_Time until the user stops it (Burgers: until t
// passes TimeSpan); afterwards Current_Time is the time of the next frame.
void ContinueWaveEvolution();
// The same as ShowWaveEvolution.
void ShowWaveGroupAndEnvelope();

// Test seam: called with the frame's time after every frame reaches the window
// (profile frames and solver steps); nullptr removes it.
using WaveFrameObserver = void (*)(double t);
void SetWaveFrameObserverForTesting(WaveFrameObserver observer);
void NotifyWaveFrameShown(double t);
