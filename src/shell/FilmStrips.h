// Film strips: the frames of an animation and what the window shows.
#pragma once

#include <cstdint>

// What the graphics window shows: -1 nothing yet (an expose restores
// nothing), -2 a still picture saved in the update buffer, 1 and up a frame
// of the film strip.
inline std::int32_t CurrentDisplayedFrame = -1;

// Seams filled by the film-strip unit.
void SetupMyFilmStrip();
void DisposeMyFilmStrip();
void FewFramesAlert();
void FilmStripAnimationDisabledAlert();
// Seam filled by the film-strip unit: frees every frame and clears
// FilmStripCreated.
void DisposeMyFilmStrip4New();

// The speed slider in the bottom-right corner of the graphics pane, just
// above the toolbar (RH, RB: its height and breadth); the caustics ruler uses
// it too. Drawn by the film-strip unit.
void DrawSliderField(int16_t RH, int16_t RB, bool FieldOnly);
