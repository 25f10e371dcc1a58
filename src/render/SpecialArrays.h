// The lazy tables of the current surface: while NeedsToCreateSpecialArrays
// holds, CreateSpecialArraysAndUseParameters builds what some surfaces need
// before they are evaluated (the tile count of Scherk's surface, the rotation
// of the projected sphere, the profile tables of the surfaces of revolution
// and the spherical helicoid, the markers of the SO(3) loop, the check and
// table of the user surface of revolution). Each table builder clears the
// flag when it has run.
#pragma once

void CreateSpecialArraysAndUseParameters();
