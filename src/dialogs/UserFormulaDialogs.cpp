// The formula dialogs of user-defined objects.
#include "dialogs/UserFormulaDialogs.h"

void SetUserSurface() {
  // Seam: filled by the dialogs work (the user-surface formula dialog).
}

void SetUserCurve() {
  // Seam: filled by the dialogs work (the user-curve formula dialog).
}

void SetUserWaveForm() {
  // Seam: filled by the dialogs work (the user wave form dialog).
}

void SetUserODE() {
  // Seam: filled by the dialogs work.
}

void SetUserConformalMap() {
  // Seam: filled by the dialogs work (the user conformal-map formula dialog).
}

void SetUserLatticeForceLaws() {
  // Seam: filled by the dialogs work (the user lattice force-law dialog).
}

void SetUserMagneticODE() {
  // Seam: filled by the dialogs work (the user magnetic field dialog).
}

void SetUserCentralForceLaw() {
  // Seam: filled by the dialogs work (the user central force dialog).
}
