// Standard defaults.
#include "shell/StandardDefaults.h"

// Seam: the standard-defaults unit fills this.
void ResetStandardDefaults() {}
