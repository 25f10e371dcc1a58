// The one redraw entry of the program.
#include "render/ObjectDispatcher.h"

void DrawSelectedObject() {
  // Seam: filled by the viewing and rendering work (the object dispatcher).
}
