// The dialog of the user-defined iteration maps of the fractals (4810, 4811).
//
// Seams: the dialogs work fills them. SetUserIterationMap builds and shows
// the dialog from the current formula texts; PressUserIterationMapOK applies
// it as its OK button does.
#pragma once

void SetUserIterationMap();
void PressUserIterationMapOK();
