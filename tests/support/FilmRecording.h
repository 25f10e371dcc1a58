// Records a film through an Animate menu item ("Morph", "Animate"): the
// frames the strip draws are counted and handed to the test's own observer,
// and once the strip is recorded and its playback has begun, Shift reads as
// held so that the playback ends and the menu command returns.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gui {

using FilmFrameObserver = void (*)(std::int16_t I);

// Runs choose (which picks the menu item) with the recording hooks installed
// and removes them afterwards; observer (may be null) sees every recorded
// frame after it has been drawn. Returns the indices of the recorded frames.
std::vector<std::int16_t> RecordFilm(const std::function<void()>& choose, FilmFrameObserver observer = nullptr);

}  // namespace gui
