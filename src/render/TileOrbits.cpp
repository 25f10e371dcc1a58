// Points of the symmetry tiles.
#include "render/TileOrbits.h"

#include "math/MyGlobals.h"

vector GetOrbitPoint(std::int32_t, std::int32_t I, std::int32_t J) { return (*MySurface)(I, J); }
