// The support box of the surface of constant width: a cube of half-width aa
// in the screen frame whose faces the body touches. Its back face is drawn
// before the surface and its front part after it.
#pragma once

#include <vector>

#include "math/MyTypes.h"

// The pen strokes of one box drawing: corner numbers 1 .. 10 (P5 = P1,
// P10 = P6), each a move (true) or a line (false) to that corner.
struct SupportBoxStroke {
  int Corner;
  bool Move;
};
std::vector<SupportBoxStroke> SupportBoxStrokes(bool OnlyFront);

// Corner k of the box for the screen axes X, Y (Z = X x Y), half-width AA.
vector SupportBoxCorner(int k, const vector& X, const vector& Y);

// Draws the back face (Front false) or the front part (Front true) through the
// stereo wrapper with the translation 0, pauses 30 ms and restores the
// translation. Without stereo the projection becomes orthographic and stays.
void DrawTheSupportBox(const vector& X, const vector& Y, bool Front);
// The box is seen orthographically unless a stereo view is on; the
// projection stays so after the drawing.
void TakeTheSupportBoxProjection();
// Moves the body so that its support planes along X, Y and X x Y are the
// box's faces.
void SupportPreRender(const vector& X, const vector& Y);
// The body of constant width (when it is the surface) placed in its support
// box: moved so that its support planes along the camera's screen axes are
// the box's faces, and seen as the box is (orthographically unless in
// stereo). Its drawing takes this from the start, its axes included, and so
// does its undrawn build; a camera or translation set by a dialog whose OK
// does not draw takes it at once, so that a save holds what the open's
// drawing makes.
void PlaceTheBodyInItsSupportBox();
