// Menu handlers and object defaults of the Surfaces category.
#include "surfaces/SurfaceMenus.h"

void DoSurfaceOfRevolutionMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoParametricSurfaceMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoSphericalSurfaceMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoNonOrientableMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoCurvatureMinusOneMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoImplicitSurfaceMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoCMCMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoGridLineSpacingMenu2(int32_t) {
  // Seam: filled by the surfaces subsystem.
}

void DoSurfaceColorationMenu2(int32_t) {
  // Seam: filled by the surfaces subsystem.
}

void SetParametricSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void SetCurvatureMinusOneSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void SetImplicitSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}
