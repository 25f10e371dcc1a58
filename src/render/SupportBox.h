// The support box of the surfaces of constant width: its back and front
// faces around the painted surface, and the translation that centres the
// surface for the current screen axes.
//
// Seam: the support box work fills these; until then they do nothing.
#pragma once

#include "math/MyTypes.h"

void DrawTheSupportBox(const vector& X, const vector& Y, bool Front);
void SupportPreRender(const vector& X, const vector& Y);
