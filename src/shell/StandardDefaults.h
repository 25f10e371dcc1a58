// The standard defaults: the neutral state from which an object's own
// defaults are applied (no object, the standard view from (10, -10, 10), unit
// parameter domains, zero parameters, default resolutions, colours, lights,
// strip lengths and the per-feature flags off). They are reset at the end of
// start-up, at every category switch and first in most object defaults.
#pragma once

void ResetStandardDefaults();

// How often the standard defaults have run in this process: a choice that
// gives them twice is seen by the tests.
long StandardDefaultsRuns();
// The clip box (+-1000 on each axis) and the parameter domains of the user
// surfaces in Cartesian, polar and cylindrical form, as start-up and the
// standard defaults both set them.
void ResetClipBoxAndUserSurfaceDomains();
// Forgets the current object of every category other than the current one.
void SetObjectNamesToZero();
