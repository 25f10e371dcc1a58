// Rebuilding the program after a settings file was read: everything derived
// from the values the file set (arrays, compiled formulas, colours, the
// category's object menu, the window title), with the upgrades of files
// written by older versions.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

// OldCategory: the category chosen before the file; NewCategory: the one the
// file set. Draws nothing itself except where a category needs it.
void RestoreProgramState(std::int16_t OldCategory, std::int16_t NewCategory);
// The keys held at the drawing whose state the file holds, where its lines
// show them (0: none): the Mandelbrot view at the stability regions' scale
// and centre was drawn with Shift held, the symmetric k-noid with the tiles
// of a drawing under Option with Option and Command held (Option alone
// draws nothing). Asked after the read, before the rebuild; the open draws
// the object with these keys taken as held.
std::uint32_t KeysHeldAtTheSavedDrawing();
// A space curve saved as its tube or tangent developable is prepared to be
// drawn as that surface again, with the orientation, colouring, grid and
// ranges its file holds (the tube's own preparation would give the ones a
// new tube starts from).
void PrepareTheFilesTube();
// Stores the values of the nine complex parameters aa..ii in EXPC_AA..EXPC_II:
// in the conformal maps the values the file holds (AAA..III), elsewhere the
// texts compiled anew; errors are kept in ErrPosition and ErrMessage, not
// shown.
void RestoreComplexExpressionValues();

inline std::int16_t ErrPosition = 0;
inline Str255 ErrMessage;
