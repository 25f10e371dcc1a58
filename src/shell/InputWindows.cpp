// The shell's modal input windows.
#include "shell/InputWindows.h"

// Seam: the expression window ("Set Expressions", an xIWindow) is built here by
// the shell's input-window unit once the dialog window class exists. Until then
// start-up creates no expression window and nothing else depends on one.
void InitializeExpressionWindow() {}

// Seam: the input-window unit builds the number-input window ("Lattice
// Settings", an xIWindow) here; start-up calls it with Clean false.
void InitializeNumberInputDialog(bool) {}
