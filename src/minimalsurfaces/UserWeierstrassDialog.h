// The formula dialog of the user-defined minimal surface (object 936) in the
// expression window: the four kinds ("k-fold Enneper", "Henneberg",
// "Catenoid", "k-Noid"), the formulas g(z) and f(z), and its OK button, which
// compiles both and computes the surface.
//
// Seam: the minimal-surface work fills it. RebuildUserDefinedWeierstrassDialog
// builds the dialog from UserXString, UserZString and the selected kind and
// presses OK.
#pragma once

void RebuildUserDefinedWeierstrassDialog();

// The path of the user-defined Weierstrass surface in the minimal-surface
// defaults: the surface's defaults when it is not the current object yet,
// then the formula dialog in the expression window. Draws nothing.
void SetUserDefinedWeierstrassDefaults();
