/*
 * Records a film by hooking the frame observer and the modifier source around one call of choose.
 * The hooks are plain function pointers, so their state lives at file level.
 */
#include "support/FilmRecording.h"

#include "files/Animation.h"
#include "math/MyGlobalsAnimation.h"
#include "toolbox/Polling.h"

namespace gui {
namespace {

bool gRecorded = false;
std::vector<std::int16_t> gFrames;
FilmFrameObserver gObserver = nullptr;

void ObserveFrame(std::int16_t i) {
  gRecorded = true;
  gFrames.push_back(i);
  if (gObserver != nullptr) gObserver(i);
}

// Shift is held once a frame was recorded and the recording has ended.
std::uint32_t ShiftAfterRecording() { return gRecorded && !AnimationInProgress ? kMBShiftModifier : 0; }

}  // namespace

std::vector<std::int16_t> RecordFilm(const std::function<void()>& choose, FilmFrameObserver observer) {
  // A gRecorded left true by an earlier film would make Shift read as held before this one starts.
  gRecorded = false;
  gFrames.clear();
  gObserver = observer;
  SetAnimationFrameObserverForTesting(&ObserveFrame);
  SetModifierSourceForTesting(&ShiftAfterRecording);
  choose();
  SetModifierSourceForTesting(nullptr);
  SetAnimationFrameObserverForTesting(nullptr);
  gObserver = nullptr;
  return gFrames;
}

}  // namespace gui
