// The switch into anaglyph stereo viewing.
#include "polyhedra/AnaglyphViewing.h"

void SwitchToAnaglyphStereoViewing() {
  // Seam: filled by the point-cloud work.
}
