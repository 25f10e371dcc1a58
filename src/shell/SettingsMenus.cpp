// The Settings menu and its light-source submenu.
#include "shell/SettingsMenus.h"

void DoSettingsMenu2(int32_t) {
  // Seam: filled by the Settings menu work.
}

void DoSetLightSourceMenu2(int32_t) {
  // Seam: filled by the Settings menu work.
}
