// The cycloid traced by a point of a circle of radius aa rolling on the x
// axis: each frame adds the next piece of the cycloid to the background and
// shows the rolling circle with the normal and the tangent at the traced
// point; the whole animation lasts about 100 ticks, and the full cycloid over
// -3.5 pi .. 3.5 pi is drawn at the end, also after an abort.
#pragma once

#include <cstdint>

void GenerateCycloid();

// Each frame reports its index and the tick count at its start to a test.
using RollingCircleFrameObserver = void (*)(std::int32_t i, std::uint32_t tick);
void SetRollingCircleFrameObserverForTesting(RollingCircleFrameObserver observer);
