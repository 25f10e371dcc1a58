// Light sources.
#include "render/LightSources.h"

// Seam: the rendering subsystem's lighting unit creates Source0..Source3 and
// AmbientSource with their default spectra and directions here.
void InitializeLightSources() {}
