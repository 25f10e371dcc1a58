// The program's whole working state, as flat global variables grouped by
// concern. Each group has its own header; this one includes them all.
// Every variable gets its start value once at start-up; a category switch
// resets the standard defaults; choosing an object runs its defaults routine.
// One thread reads and writes all of it.
#pragma once

#include "math/MyGlobalsObject.h"       // category and current object
#include "math/MyGlobalsParameters.h"   // parameters, their texts and morph ends
#include "math/MyGlobalsResolutions.h"  // ranges, resolutions, tiles
#include "math/MyGlobalsView.h"         // camera, projection, stereo
#include "math/MyGlobalsColors.h"       // colour and light
#include "math/MyGlobalsDisplay.h"      // display options and buffer flags
#include "math/MyGlobalsAnimation.h"    // animation and film strips
#include "math/MyGlobalsODE.h"          // ODE, lattice models, waves
#include "math/MyGlobalsOptions.h"      // per-category options
#include "math/MyGlobalsRuntime.h"      // stored clouds, RNG, paths, bookkeeping
#include "math/MyGlobalsUsersChoices.h"  // what the user chose, kept from object to object
