// The light sources of shaded surfaces.
#pragma once

// Creates the light-source objects with their defaults; called once at start-up.
void InitializeLightSources();
