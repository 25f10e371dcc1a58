// Stereo eye points, the anaglyph pen and leaving anaglyph viewing.
#include "render/Stereo.h"

#include "math/Vectors.h"
#include "shell/ScreenBuffers.h"
#include "shell/ViewMenu.h"

// ViewPoint must still be the midpoint between the eyes here. Calling this after SelectEye would
// measure both eyes from an already shifted point.
void SetLeftAndRightEyeViewPoints() {
  const double h = 0.5 * EyeSeparation * EyeSeparationMultiplier;
  RightEyeLocation = VectorSumFcn(ViewPoint, ScalarTimesVector(h, ImagePlaneXDirection));
  LeftEyeLocation = VectorDiffFcn(ViewPoint, ScalarTimesVector(h, ImagePlaneXDirection));
}

AnaglyphPen ChooseAnaglyphPen() {
  AnaglyphPen pen;
  if (DottedStereoSuffices) {
    // Dotted stereo is tested first and so overrides the background and style choices below.
    pen = AnaglyphPen{patCopy, MyDarkGreen, MyDarkRed};
  } else if (TheCategory == SurfaceCategory && DotSize == 1 && DisplayStyle != WireframeStyle &&
             TheBackground == BlackBackground) {
    pen = AnaglyphPen{addMax, MyGreen, MyRed};
  } else if (TheBackground != WhiteBackground) {
    pen = AnaglyphPen{addMax, MyDarkGreen, MyDarkRed};
  } else {
    // On white, adMin keeps the smaller colour components, so the light colours darken the page;
    // addMax would leave it white.
    pen = AnaglyphPen{adMin, MyLightRed, MyLightGreen};
  }
  return pen;
}

// SwitchToColorViewing runs with the background already restored but WantsAnaglyphStereo still
// set, so the order matters.
void SwitchOutOfAnaglyphViewingRS() {
  TheBackground = SavedBackground;
  if (SavedWantsColorView) {
    WantsColorView = true;
    SwitchToColorViewing();
  }
  WantsAnaglyphStereo = false;
  WantsAnaglyphIntoRoom = false;
}

namespace stereo_detail {
void SelectEye(std::int16_t eye) {
  TheEye = eye;
  ViewPoint = (eye == TheRightEye) ? RightEyeLocation : LeftEyeLocation;
}

void SetStandardColors() { SetAppropriateForeAndBackColors(XGPort); }
}  // namespace stereo_detail
