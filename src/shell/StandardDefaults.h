// The standard defaults: the neutral state from which an object's own
// defaults are applied (no object, the standard view from (10, -10, 10), unit
// parameter domains, zero parameters, default resolutions, colours, lights,
// strip lengths and the per-feature flags off). They are reset at the end of
// start-up, at every category switch and first in most object defaults.
#pragma once

void ResetStandardDefaults();
// Forgets the current object of every category other than the current one.
void SetObjectNamesToZero();
