// The switch into anaglyph stereo viewing that objects seen in stereo use.
#pragma once

// Does nothing when anaglyph stereo is on. Otherwise turns it on and the
// side-by-side modes off, keeps WantsColorView and TheBackground in the
// program-wide SavedWantsColorView and SavedBackground, turns the colour view
// off, sets the black background and the port's colours, the perspective
// projection and an ambient-only light of 0.25.
void SwitchToAnaglyphStereoViewing();
