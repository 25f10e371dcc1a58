// The light sources of shaded surfaces.
#pragma once

// Creates the light-source objects with their defaults; called once at start-up.
void InitializeLightSources();

// Seams filled by the lighting unit: the standard light set-up, and the copy
// of the five light sources' spectra into their saved spectra.
void SetLightSourceDefaults();
void SaveLightSpectra();
