// Film strips.
#include "shell/FilmStrips.h"

// Seam: the film-strip unit creates the (empty) film strip here.
void SetupMyFilmStrip() {}

// Seam: the film-strip unit frees the frames of the film strip here.
void DisposeMyFilmStrip() {}

// Seam: the film-strip unit warns here when only few frames fit in memory.
void FewFramesAlert() {}

// Seam: the film-strip unit warns here when no frame fits and animation is off.
void FilmStripAnimationDisabledAlert() {}

// Seam: the film-strip unit frees every frame here.
void DisposeMyFilmStrip4New() {}

// Seam: the film-strip unit draws the speed slider here.
void DrawSliderField(int16_t /*RH*/, int16_t /*RB*/, bool /*FieldOnly*/) {}
