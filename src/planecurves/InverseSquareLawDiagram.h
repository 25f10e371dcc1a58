// The Kepler orbit's derivation of the inverse-square law: a planet runs on
// the ellipse aa 2, bb 1.5 with the sun at a focus; each frame shows the
// circle of radius 2a about the second focus C, the sun's reflection S in the
// tangent, the distance p from the sun to the tangent, the secant through the
// sun, the velocity vector and the explanation. ShowOneOverRDiagram itself is
// declared with the other demonstrations.
#pragma once

#include <cstdint>

// The planet's sample of the frame each drawn frame reports to a test.
using InverseSquareLawFrameObserver = void (*)(std::int32_t K);
void SetInverseSquareLawFrameObserverForTesting(InverseSquareLawFrameObserver observer);
