// Menu handlers and object defaults of the Surfaces category.
#include "surfaces/SurfaceMenus.h"

#include "dialogs/UserFormulaDialogs.h"
#include "files/Animation.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "shell/ObjectDefaults.h"

void DoSurfaceOfRevolutionMenu2(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void DoParametricSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  WhichWeierUserDefinedIsSetUp = false;
  SetDefaults2(theItemCmdID, theItemName);
  if (theItemCmdID >= CartesianUserSurfaceType && theItemCmdID <= ColumnUserSurfaceType)
    SetUserSurface();
  else if (TheSurface == DiracBelt)
    AnimateView(1);
  else
    DrawSelectedObject();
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

void SetCurvatureMinusOneSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}

void SetImplicitSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the surfaces subsystem.
}
