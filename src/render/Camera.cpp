// Camera and viewing settings of the rendering layer.
#include "render/Camera.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"

bool TheCategoryIsComplex() { return TheCategory == ConformalMapCategory; }
