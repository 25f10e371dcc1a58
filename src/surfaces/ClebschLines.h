// The 27 lines on the Clebsch cubic surface.
#pragma once

// Fills the data of the 27 lines; called once at start-up.
void InitializeClebschArray();
