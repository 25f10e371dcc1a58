// Animations: film strips recorded from a morph, a rotation, a time lapse or
// a clipping-plane sweep, and the parameter bookkeeping around them.
#pragma once

#include <cstdint>

// Records a film strip and plays it: kind 1 morph, 2 rotation, 4 time lapse,
// 5 clipping-plane sweep.
void AnimateView(std::int16_t kind);
void SpinTheObject();
// Saves / restores the parameters around a demo or a morph.
void SaveParameters();
void RestoreParameters();
// The real set (aa .. ii, mm) or the complex set (aaa .. iii, mmm, orbb).
void SaveRealParameters();
void RestoreRealParameters();
void SaveComplexParameters();
void RestoreComplexParameters();
// The parameters := the morph start, after the start is made ready (the
// Dirac belt's fixed parameters, whole grid steps for a range morph of a
// parametric surface, the conformal ranges).
void InitializeTheParameters();
// Both morph ends := the current parameter values.
void InitializeToCurrentParameters();
// Saves / restores the u and v ranges with their morph ends, and the grid
// resolutions (one saved copy each).
void Save_U_V_RangesLoc();
void Restore_U_V_RangesLoc();
void SaveResolutions();
void RestoreResolutions();
// The number of frames that the last animation filled; playback shows frames
// 1 to LastIndexPlayed.
inline std::int16_t LastIndexPlayed = 0;
// The kind of the last animation recorded (AnimateView's kind; 1 a morph).
inline std::int16_t CurrentAnimationType = 0;
// The strip length by which the Animate menu shortened the morph ends for
// the coming cyclic morph (0: they are not shortened). The clean-up of the
// animation stretches exactly those ends back by it, and only those.
inline double CyclicMorphEndsShortenedFor = 0.0;
// Sets the program's parameters to those of frame I of the last morph.
void UpdateTheParameters(std::int16_t I);
// Called after frame I of a recording is drawn, before it is copied into the
// film strip (nil: none).
using AnimationFrameObserver = void (*)(std::int16_t I);
void SetAnimationFrameObserverForTesting(AnimationFrameObserver observer);
