// The plane and cone of the conic sections in space, without or with the
// Dandelin spheres, drawn through the stereo wrapper (also the picture of
// surface 1501).
#pragma once

#include <cstdint>

// The intersection view: the plane's edges, normal, isoclines and dots, the
// filled conic, the dotted cone and the conic, through the update buffer.
void DrawMyPlaneAndCone();
// The Dandelin view: spheres, foci, directrices and the point running around
// the conic, animated until a click (P back at 190 degrees), Escape (P kept),
// a film strip or a mouse rotation stops it. The parameters, origin, scale
// and view settings are left as they were; MySurfaceIsValid is left true.
void DrawDandelinSpheres();
// Called after each frame of the Dandelin view's animation with the angle of
// P in that frame in whole degrees (190 for the first, one more per frame,
// counted modulo 360); nullptr: none. For tests.
using DandelinFrameObserver = void (*)(std::int32_t degrees);
void SetDandelinFrameObserverForTesting(DandelinFrameObserver observer);
// The two Action items of surface 1501: they set WantsDandelin, the view
// point, the morph ends of AA or BB, and draw their view.
void SwitchToIntersectionView();
void SwitchToDandelinView();
