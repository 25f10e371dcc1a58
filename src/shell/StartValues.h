// Start values of the program state, given once at start-up.
#pragma once

// Measures the usable screen size (Max_ScreenWidth, Max_ScreenHeight: the
// screen less 20 pixels each way). The start values of the rest of the
// program state are a seam that the start-values unit fills.
void InitializeVariablesAndSetDefaults();
