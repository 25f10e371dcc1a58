// The View menu and the viewing modes: axes, projection, orientation,
// display style, background, colour or black-and-white, two-sided colouring,
// stereo (monocular, anaglyph, anaglyph into the room, cross-eyed, parallel
// view) and shading.
//
// The side-by-side stereo modes enlarge the graphics window by a factor
// (0.65 cross-eyed, 0.55 parallel view: height x f, width x 2f) and give it
// back by dividing by the same factor when they are left.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoViewMenu2(int32_t theItemCmdID, const Str255& theItemName);

// 0 white, 1 black, 3 a custom colour chosen in the colour dialog (only a
// confirmed choice makes the background custom); redraws when WantsDrawing.
void SwitchTheBackgroundTo(int16_t NewBackground, bool WantsDrawing);
// Leaves black-and-white and anaglyph drawing and redraws in colour.
void SwitchToColorViewing();
// The colouring and four lights that tell the two sides of a surface (or the
// faces of a tube) apart.
void SwitchToTwoSidedViewing();

// Reduction factors of the side-by-side modes.
inline constexpr double kParallelViewFactor = 0.55;
inline constexpr double kCrossEyedFactor = 0.65;
