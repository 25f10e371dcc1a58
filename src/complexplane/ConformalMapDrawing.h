// Drawing of the current conformal map: the domain grid, then its image in the
// plane or on the Riemann sphere (or the elliptic-function displays).
#pragma once

// The full draw: domain grid, a half-second pause, then the image grid; the
// still picture is kept in the update buffer. During an animation only the
// image is drawn, into off-screen buffer 2.
void DrawConformalMap();
// The domain grid and its image as the full draw makes them, without
// drawing (the sn map's ranges from its modulus): what a map chosen with
// Option held, which is not drawn, takes from its drawing. The inverse
// elliptic picture, the elliptic function's tiles and the stereographic
// scene are made only as they are drawn.
void BuildConformalMapGridsUndrawn();
// Clears the window and draws the domain grid (nothing during an animation).
void ShowPreimageGrid();
// Draws the current image grid without clearing.
void ShowImageGrid();
// The fast redraw of the existing image grid while the view is dragged.
void JustDrawImageGrid();
// The image half of the full draw.
void DrawEllipticFcnConformalImageMap();
void DrawNonEllipticFcnConformalImageMap();
