// The Fractals & Chaos object menu.
#include "shell/FractalMenus.h"

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

OSErr XAddFractalsAndChaosMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Fractals & Chaos", kCmdDocumentationMenu, kCmdFractalsMenu);
}
