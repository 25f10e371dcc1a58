// Focal rays of the quadric mirrors and the Moebius strip of the Henneberg
// surface, drawn over a surface.
//
// Seams: the focal-ray work fills them; until then they draw nothing.
#pragma once

void AddFocalRays();
void DrawHennebergMobius();
