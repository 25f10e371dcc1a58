// Drawing of the current conformal map: the domain grid, then its image in the
// plane or on the Riemann sphere (or the elliptic-function displays).
#pragma once

// The full draw: domain grid, a half-second pause, then the image grid; the
// still picture is kept in the update buffer. During an animation only the
// image is drawn, into off-screen buffer 2.
void DrawConformalMap();
// Clears the window and draws the domain grid (nothing during an animation).
void ShowPreimageGrid();
// Draws the current image grid without clearing.
void ShowImageGrid();
// The fast redraw of the existing image grid while the view is dragged.
void JustDrawImageGrid();
// The image half of the full draw.
void DrawEllipticFcnConformalImageMap();
void DrawNonEllipticFcnConformalImageMap();
