// The lazy tables of the current surface: while NeedsToCreateSpecialArrays
// holds, CreateSpecialArraysAndUseParameters builds what some surfaces need
// before they are evaluated (the tile count of Scherk's surface, the rotation
// of the projected sphere, and the tables of the tabulated surfaces as those
// families are built). Each table builder clears the flag when it has run.
#pragma once

void CreateSpecialArraysAndUseParameters();
