// Light sources.
#include "render/LightSources.h"

// Seam: the rendering subsystem's lighting unit creates Source0..Source3 and
// AmbientSource with their default spectra and directions here.
void InitializeLightSources() {}

// Seam: the lighting unit gives the standard light set-up here.
void SetLightSourceDefaults() {}

// Seam: the lighting unit saves the five spectra here.
void SaveLightSpectra() {}
