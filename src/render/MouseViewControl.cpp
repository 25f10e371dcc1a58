// Mouse view control.
#include "render/MouseViewControl.h"

// Seam: filled by the mouse view work.
void GetRadiusOfVirtualSphere() {}
