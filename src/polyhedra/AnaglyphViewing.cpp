// The switch into anaglyph stereo viewing.
#include "polyhedra/AnaglyphViewing.h"

#include "math/MyGlobals.h"
#include "render/LightSources.h"
#include "shell/ScreenBuffers.h"

void SwitchToAnaglyphStereoViewing() {
  if (WantsAnaglyphStereo) return;
  WantsAnaglyphStereo = true;
  WantsCrossEyedStereo = false;
  WantsParallelViewStereo = false;
  // The program-wide pair, which the routines leaving anaglyph read back.
  SavedWantsColorView = WantsColorView;
  SavedBackground = TheBackground;
  WantsColorView = false;
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  TheProjection = 1;
  SetLightSourceAmbient(0.25);
}
