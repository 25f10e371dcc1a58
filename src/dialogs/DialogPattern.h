// The steps that every number-input dialog shares.
//
// An opener rebuilds the number-input window (OpenNumberInputDialog), places
// its fields and buttons and returns at once: the command that opened it ends
// and the main loop runs with the window showing. Its buttons do the rest.
// OK and Create first show the window again (ShowNumberInputDialogAgain),
// read the fields in order straight into the globals and stop at the first
// field that is refused (its message shown, the field selected, the dialog
// open, the fields read before it kept). When every field was read they
// recompute, free the dialog's controls and hide the window
// (CloseNumberInputDialog); Create then redraws (RedrawAfterCreate). Cancel
// frees and hides without storing.
#pragma once

#include "toolbox/Str255.h"

class xControlDecoration;

// Names the routine that frees a dialog's controls in the number-input window
// and sets their pointers to nil. An opener names it before it places any
// control; naming it again changes nothing.
void FreesNumberInputControls(void (*FreeControls)());
// Frees the controls of every dialog named so far, then rebuilds the
// number-input window empty. The rebuild destroys whatever the window holds:
// a dialog left open while another one was chosen would otherwise keep
// pointers to controls that are gone.
void RebuildNumberInputDialog();
// Rebuilds the number-input window empty (RebuildNumberInputDialog), titles
// it, shows it and brings it to the front. AnInputWindowShows is true from
// here on.
void OpenNumberInputDialog(const Str255& TheTitle);
// Brings the number-input window to the front and shows it again.
void ShowNumberInputDialogAgain();
// Hides the number-input window (AnInputWindowShows false).
void CloseNumberInputDialog();
// Greys the Create button out while no object exists.
void GreyOutCreateWithoutObject(xControlDecoration* TheCreateButton);
// The redraw of a Create button: the current object drawn anew and the
// picture kept in the update buffer.
void RedrawAfterCreate();
