// Menu handlers and object defaults of the Waves category and the soliton surfaces.
//
// The command dispatcher routes the Waves menu (4501-4523) and its two
// initial-value submenus (4301-4305, 4401-4406) here: each handler sets the
// wave state and starts the animation at once. The Ward and Anand-Ward
// handlers set the soliton surface's defaults and draw it (the monad item
// opens its small monad dialog instead).
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoWardMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoAnandWardMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoWaveMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoKDV_IVPMenu2(int32_t theItemCmdID);
void DoNLS_IVPMenu2(int32_t theItemCmdID);
void SetWardSolitonDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetAnandWardSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);

// What choosing the wave a settings file names sets and the file holds no
// line for: the item checked in the Waves menu, whether the wave morphs
// (no profile but an initial-value problem does), the circular display (the
// NLS initial values whose items circularize), and the displays every wave
// starts with (no continued run, the wave form without its Fourier
// amplitudes); and whether the wave was chosen with Option and Command held,
// which the ranges of a sine-Gordon graph or time slices tell.
void RestoreWaves();
// The Ward soliton a settings file names, as its menu item makes it: its
// soliton (WardSoliton::SetItsObject) and the Ward soliton settings it
// offers. Nothing for another surface.
void RestoreWardSoliton();
// The monad of the Anand-Ward surface a settings file names (2x2, 3x3 or
// 4x4), built as its menu item builds it: the file holds no monad. Nothing
// for another surface.
void RestoreAnandWardMonad();

// The waves need no defaults of their own: an empty routine.
void SetWaveDefaults(int32_t theItemCmdID, const Str255& theItemName);

// Option and Command were both held when the profile settings of a
// sine-Gordon wave were made; the graph then takes its second set of ranges.
inline bool WaveMenuOptionCommandFlag = false;

// The profile settings of the current solution (nothing but clearing the
// selected item for an initial-value problem).
void ProfileSettings();
// The settings every profile shares, over the standard defaults its caller
// gives first.
void DisplayAsProfileBoilerplate();
// ProfileSettings, then the profile animation.
void DoEvolveWaveProfile();
