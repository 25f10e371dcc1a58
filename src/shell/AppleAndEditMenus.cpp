// The Apple and Edit menus.
#include "shell/AppleAndEditMenus.h"

void DoAppleMenu2(int32_t) {
  // Seam: filled by the Apple and Edit menus work.
}

void DoEditMenu2(int32_t) {
  // Seam: filled by the Apple and Edit menus work.
}
