// The current plane curve shown as a graph in space: the planar image at
// (0, x(t), y(t)), the graph of the parametrisation and a t axis, traced
// sample by sample with a segment from the image point to the graph point.
// ShowThePlanarCurveAsGraph itself is declared with the demonstrations.
#pragma once

#include <cstdint>

// 1 for the clothoid, the Archimedean and logarithmic spirals and the user
// curvature curve, 2.1 for every other curve.
double GraphViewTimeFactor();
// The parameter of sample i: TMin + s (i - 1) (TMax - TMin) / (TResolution - 1),
// computed from the index for any i.
double GraphViewParameter(std::int32_t i);

// The sample up to which each frame traces the curves, reported to a test.
using GraphViewFrameObserver = void (*)(std::int32_t k);
void SetGraphViewFrameObserverForTesting(GraphViewFrameObserver observer);
