// The switch into anaglyph stereo viewing that objects seen in stereo use.
#pragma once

// Seam: does nothing when anaglyph stereo is on; otherwise the point-cloud
// work turns it on here, saving the colour view and background.
void SwitchToAnaglyphStereoViewing();
