// The standard defaults that every category switch restores.
#pragma once

// Seam: the standard-defaults unit resets view, ranges and options here.
void ResetStandardDefaults();
