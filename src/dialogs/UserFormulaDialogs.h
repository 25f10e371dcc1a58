// The formula dialogs of user-defined objects.
//
// Seam: the dialogs work fills SetUserSurface, which opens the user-surface
// formula dialog for the current UserSurfaceType in the shared input window.
#pragma once

void SetUserSurface();
