// Start values of the program state.
#include "shell/StartValues.h"

#include "shell/GraphicsWindow.h"
#include "toolbox/Rects.h"

void InitializeVariablesAndSetDefaults() {
  // Seam: the start-values unit gives every other global its start value here.
  const Rect screen = XScreenBounds();
  Max_ScreenWidth = screen.Right - screen.Left - 20;
  Max_ScreenHeight = screen.Bottom - screen.Top - 20;
}
