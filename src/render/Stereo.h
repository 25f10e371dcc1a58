// Stereo views. Drawing code packs its picture into a parameterless callable
// (a lambda reading and writing the caller's locals) and hands it to
// UsingStereoWhenAppropriate, which calls it once, or once per eye with the
// camera, pen and image origin set for that eye:
//   anaglyph      both pictures on the same pixels, in red and green;
//   cross-eyed    side by side, the right eye's picture on the left;
//   parallel view side by side, the right eye's picture on the right.
// The right eye is always drawn first. Anaglyph wins over cross-eyed, which
// wins over parallel view. Every stereo mode switches to central projection
// and leaves it so.
//
// After a call ViewPoint and OX are back at their entry values, TheEye is 0
// after a two-eye call and the anaglyph pen mode is patCopy again. The save
// slots are program-wide: the wrapper is not re-entrant.
#pragma once

#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "toolbox/GraphPort.h"

// h := EyeSeparation * EyeSeparationMultiplier / 2; the eyes sit at ViewPoint
// -+ h ImagePlaneXDirection.
void SetLeftAndRightEyeViewPoints();

// The pen mode and the two eye colours of anaglyph drawing in the current
// state (background, category, dot size, display style).
struct AnaglyphPen {
  std::int16_t PenMode = patCopy;
  RGBColor RightEye;
  RGBColor LeftEye;
};
AnaglyphPen ChooseAnaglyphPen();

// TheBackground := SavedBackground, colour view back on if it was on before
// anaglyph, then anaglyph and anaglyph-into-the-room off.
void SwitchOutOfAnaglyphViewingRS();

namespace stereo_detail {
// Sets TheEye and ViewPoint for one eye.
void SelectEye(std::int16_t eye);
// The current port's standard colours from the background setting.
void SetStandardColors();
}  // namespace stereo_detail

template <typename DrawingProcedure>
void UsingStereoWhenAppropriate(DrawingProcedure&& Draw) {
  Saved_ViewPoint = ViewPoint;
  if (WantsAnaglyphStereo) {
    // Only the anaglyph pictures change the colours; the other forms leave
    // them alone, so they need no saving (orbits call this at every step).
    RGBColor savedFore, savedBack;
    SaveForeAndBackColors(savedFore, savedBack);
    TheProjection = Perspective;
    SetLeftAndRightEyeViewPoints();
    const AnaglyphPen pen = ChooseAnaglyphPen();
    stereo_detail::SelectEye(TheRightEye);
    XGPort->XSetPenMode(pen.PenMode);
    XGPort->XSetForeColor(pen.RightEye);
    Draw();
    stereo_detail::SelectEye(TheLeftEye);
    XGPort->XSetForeColor(pen.LeftEye);
    Draw();
    ViewPoint = Saved_ViewPoint;
    RestoreForeAndBackColors(savedFore, savedBack);
    XGPort->XSetPenMode(patCopy);
  } else if (WantsCrossEyedStereo || WantsParallelViewStereo) {
    // Cross-eyed puts the right eye's picture left of centre, parallel view right.
    const int sign = WantsCrossEyedStereo ? -1 : 1;
    const int T = WantsCrossEyedStereo ? CrossEyedStereoTranslation : ParallelViewStereoTranslation;
    const int A = WantsCrossEyedStereo ? CrossEyedStereoImageSeparationAdjustment
                                       : ParallelStereoImageSeparationAdjustment;
    const int shift = sign * (T - A);
    TheProjection = Perspective;
    SetLeftAndRightEyeViewPoints();
    stereo_detail::SelectEye(TheRightEye);
    OX = static_cast<std::int16_t>(OX + shift);
    Draw();
    stereo_detail::SelectEye(TheLeftEye);
    OX = static_cast<std::int16_t>(OX - 2 * shift);
    Draw();
    ViewPoint = Saved_ViewPoint;
    OX = static_cast<std::int16_t>(OX + shift);
  } else {
    Draw();
  }
}

// A dim two-eye underlay for anaglyph lines on a black background; acts only
// when DoBackground, WantsAnaglyphStereo and TheBackground = 1 all hold.
template <typename DrawingProcedure>
void PrepareBackgroundForAnaglyphLines(DrawingProcedure&& Draw, bool DoBackground) {
  if (!(DoBackground && WantsAnaglyphStereo && TheBackground == BlackBackground)) return;
  RGBColor savedFore, savedBack;
  SaveForeAndBackColors(savedFore, savedBack);
  Saved_ViewPoint = ViewPoint;
  XGPort->XSetPenMode(adMin);
  stereo_detail::SetStandardColors();
  TheProjection = Perspective;
  SetLeftAndRightEyeViewPoints();
  XGPort->XSetForeColor(MyDarkRed);
  stereo_detail::SelectEye(TheRightEye);
  Draw();
  XGPort->XSetForeColor(MyGreen);
  stereo_detail::SelectEye(TheLeftEye);
  Draw();
  ViewPoint = Saved_ViewPoint;
  RestoreForeAndBackColors(savedFore, savedBack);
  XGPort->XSetPenMode(patCopy);
}
