// The View menu and the viewing modes: axes, projection, orientation,
// display style, background, colour or black-and-white, two-sided colouring,
// stereo (monocular, anaglyph, anaglyph into the room, cross-eyed, parallel
// view) and shading.
//
// The side-by-side stereo modes enlarge the graphics window by a factor
// (0.65 cross-eyed, 0.55 parallel view: height x f, width x 2f; where that
// is wider than the screen, the width is capped as for any resized window)
// and give the size from before back when they are left.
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

// Leaving a side-by-side mode: the graphics pane gets back exactly the size it
// had before the mode while it still has the size the mode gave it;
// otherwise (the user resized the window meanwhile) its height and width are
// divided by the divisors and rounded. The window is resized to match.
void RestorePaneSizeAfterSideBySide(long double heightDivisor, long double widthDivisor);

// A picture that turns anaglyph stereo on by itself (the complex NLS waves
// and the waves' Fourier coefficients) ends a side-by-side mode that is on:
// the pane and the scale get back what the mode took, with the origin in the
// pane's middle, as when the mode is left from the View menu, so that no
// later object, View item or category finds the mode's window without the
// mode.
void EndSideBySideStereo();

// The anaglyph the user chose from this menu (math/MyGlobalsUsersChoices.h),
// switched on with its colouring and lights as the menu item switches it on,
// then at the standard position with the dimmed ambient light of a new
// object, nothing drawn; nothing when the user chose none.
void GiveTheUsersAnaglyph();
// The View menu's memory of the background and colour view the user chose
// (which Black & White and the end of an anaglyph go back to) as a new
// session has it.
void ForgetTheViewMenusMemory();

// Reduction factors of the side-by-side modes.
inline constexpr double kParallelViewFactor = 0.55;
inline constexpr double kCrossEyedFactor = 0.65;
