// The File menu and its Save Window As submenu.
#include "shell/FileMenu.h"

void DoFileMenu2(int32_t) {
  // Seam: filled by the File menu work.
}

void DoCodecsMenu2(int32_t) {
  // Seam: filled by the File menu work.
}
