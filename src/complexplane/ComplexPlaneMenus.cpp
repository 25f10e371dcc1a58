// Menu handlers and object defaults of the Conformal Maps and Fractals & Chaos categories.
#include "complexplane/ComplexPlaneMenus.h"

void DoConformalMapMenu2(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoFractalMenu2(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoPrecomposeMenu2(int32_t) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoPostcomposeMenu2(int32_t) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void SetConformalMapDefaults(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void SetFractalDefaults(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoCValueMenu2(int32_t) {}
