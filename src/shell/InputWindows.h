// The shell's modal input windows: the number-input dialog window and the
// expression (formula) window, kept for the whole run and filled by the
// dialogs.
#pragma once

// True while the number-input or the expression window shows; the menu
// update does nothing meanwhile.
inline bool AnInputWindowShows = false;

// Creates the expression window once, at the formula language's start-up.
void InitializeExpressionWindow();

// Creates the number-input window; with Clean true first frees the existing
// one, so every dialog starts from an empty window.
void InitializeNumberInputDialog(bool Clean);
