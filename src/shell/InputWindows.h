// The shell's modal input windows: the number-input dialog window and the
// expression (formula) window, kept for the whole run and filled by the
// dialogs.
#pragma once

// Creates the expression window once, at the formula language's start-up.
void InitializeExpressionWindow();
