// The ODE controls window and the ODE category predicates.
#pragma once

class xWindow;

// The ODE controls and current values window (nil until it is built).
inline xWindow* XODEControlsAndValuesWindow = nullptr;

// Seam: creates the (hidden) ODE controls and current values window.
void InitializeODEControlsAndValuesWindow();
// The current category is a two-dimensional ODE (40 or 51).
bool TheODEIs2D();
// The current category is a three-dimensional ODE (38 or 52).
bool TheODEIs3D();
