// The standard defaults: the neutral state from which an object's own
// defaults are applied (no object, the standard view from (10, -10, 10), unit
// parameter domains, zero parameters, default resolutions, colours, lights,
// strip lengths and the per-feature flags off). They are reset at the end of
// start-up, at every category switch and open, and first at every object
// choice, before the category's and the user's values.
#pragma once

#include <cstdint>

// The standard defaults, with what of the user's choices they undo while it
// still shows given back over them.
void ResetStandardDefaults();

// An object chosen from its menu starts from the standard defaults of its
// category (the category and its surfaces' type as the choice makes them,
// the category shown and its surface type left as they are for the choice's
// next steps), before the objects' start values, the category's values and
// the user's; the object's own defaults routine runs after them all and
// gives no standard defaults of its own. The anaglyph a surface keeps in
// memory is given back once the choice has cleared the screen
// (GiveTheSurfacesAnaglyphMemory).
void GiveTheStandardDefaultsOfAnObjectChoice(int16_t category);

// How often the standard defaults have run in this process: a choice that
// gives them twice is seen by the tests.
long StandardDefaultsRuns();
// The clip box (+-1000 on each axis) and the parameter domains of the user
// surfaces in Cartesian, polar and cylindrical form, as start-up and the
// standard defaults both set them.
void ResetClipBoxAndUserSurfaceDomains();
// Forgets the current object of every category other than the current one.
void SetObjectNamesToZero();
