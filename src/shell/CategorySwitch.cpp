// The category switch: the Category menu and its ODE submenu.
#include "shell/CategorySwitch.h"

void DoCategoryMenu2(int32_t) {
  // Seam: filled by the category-switch work.
}

void DoODECategoriesMenu2(int32_t) {
  // Seam: filled by the category-switch work.
}
