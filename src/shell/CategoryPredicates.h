// Predicates on the current category and small shared services of the shell.
#pragma once

// TheCategory is one of the six equation categories (53, 50, 40, 51, 38, 52).
bool TheCategoryIsStrictODEType();
// A strict ODE category, central force (41) or waves (2407).
bool TheCategoryIsODEType();
// Seam: both clip-plane morph ends := ClipDistance, filled with the
// clip-plane morphing.
void InitializeClipPlaneMorphing();
