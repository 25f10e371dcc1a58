// The Documentation menu with its Topics and Quick Help submenus.
#include "shell/DocumentationMenus.h"

void DoHelpMenu2(int32_t, const MBAppString&) {
  // Seam: filled by the documentation menus work.
}

void DoDocumentationMenu2(int32_t, const MBAppString&) {
  // Seam: filled by the documentation menus work.
}

void DoTopicsMenu2(int32_t, const MBAppString&) {
  // Seam: filled by the documentation menus work.
}
