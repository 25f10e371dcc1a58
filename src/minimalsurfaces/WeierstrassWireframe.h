// The wireframe of a whole Weierstrass minimal surface, drawn straight from
// its complex grid: every drawn grid line of the fundamental piece with all
// its symmetric copies, and the boundary of the piece with a wider pen.
#pragma once

// Into the current port: every ResolutionFactor-th constant-u and constant-v
// line counted from the first, plus the last (the points along a line are
// not thinned); each segment is drawn once per tile of its orbit, mixed by
// the associate-family angle. Then the thick boundary (once per eye in
// stereo) and the axes when they are visible. The port's colours are put
// back afterwards.
void NewDisplayCompleteWireframeWeierstrassMinimalSurface();
// The closed boundary of the fundamental piece with the pen DotSize + 2, only
// while reflections are off and WantsThickBoundary is on: the surface parts
// at associate-family angle 0, the conjugate parts at 1, nothing at any
// other angle. DotSize and the pen size are restored.
void DrawThickBoundary();
