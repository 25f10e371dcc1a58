// The object defaults dispatcher: when an object is chosen from an object
// menu, its handler calls SetDefaults2 with the item's command id and name.
// SetDefaults2 records the object's name and hands the id to the defaults
// routine of the object's family, chosen by the id's range.
//
// SwitchToStereo is the small service with which defaults routines turn
// anaglyph stereo on for objects that are meant to be seen in stereo.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void SetDefaults2(int32_t theItemCmdID, const Str255& theItemName);
void SwitchToStereo();

// The defaults routine that SetDefaults2 hands the id to (the first range in
// increasing order that holds it), with its name; nil and "" for ids that
// only store the name.
using DefaultsRoutine = void (*)(int32_t theItemCmdID, const Str255& theItemName);
DefaultsRoutine DefaultsRoutineFor(int32_t theItemCmdID, const char** routineName = nullptr);

// Seam for tests: called by SetDefaults2 with the id, the name and the name
// of the routine it goes to ("" when none). Nil by default.
using DefaultsObserver = void (*)(int32_t theItemCmdID, const Str255& theItemName, const char* routineName);
void SetDefaultsObserver(DefaultsObserver observer);
