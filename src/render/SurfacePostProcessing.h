// Decorations drawn over a finished surface picture (focal rays, boundaries,
// curves on the surface, texts).
//
// Seam: the post-processing work fills it; until then nothing is added.
#pragma once

void PostProcessSurface();
