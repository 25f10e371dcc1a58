// The checked arrays are header-only; this unit anchors them in the program library.
#include "math/Array1.h"
