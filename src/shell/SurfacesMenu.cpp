// The Surfaces object menu: its title in the bar before Documentation.
#include "shell/SurfacesMenu.h"

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

OSErr XAddSurfacesMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Surfaces", kCmdDocumentationMenu, kCmdSurfacesMenu);
}
