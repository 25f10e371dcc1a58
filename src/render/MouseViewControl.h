// Mouse view control: the virtual trackball.
//
// Seam: the mouse view work fills it.
#pragma once

// Computes RadiusOfVirtualSphere for the current object when not yet done.
void GetRadiusOfVirtualSphere();
