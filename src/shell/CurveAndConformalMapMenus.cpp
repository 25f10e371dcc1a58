// The Plane Curves, Space Curves and Conformal Maps object menus.
#include "shell/CurveAndConformalMapMenus.h"

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

OSErr XAddPlanarCurvesMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Plane Curves", kCmdDocumentationMenu, kCmdPlanarCurvesMenu);
}

OSErr XAddSpaceCurvesMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Space Curves", kCmdDocumentationMenu, kCmdSpaceCurvesMenu);
}

OSErr XAddConformalMapsMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Conformal Maps", kCmdDocumentationMenu, kCmdConformalMapsMenu);
}
