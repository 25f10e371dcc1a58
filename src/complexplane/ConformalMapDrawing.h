// Drawing of the current conformal map.
//
// Seams: the conformal-map work fills these; until then nothing is drawn.
#pragma once

// Computes and draws the current conformal map.
void DrawConformalMap();
// Redraws its image grid.
void JustDrawImageGrid();
