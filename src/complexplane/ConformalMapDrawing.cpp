// Drawing of the current conformal map.
#include "complexplane/ConformalMapDrawing.h"

// Seams: filled by the conformal-map work.
void DrawConformalMap() {}
void JustDrawImageGrid() {}
