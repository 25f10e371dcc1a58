#include "support/MouseDrag.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "math/MyGlobalsView.h"
#include "render/MouseViewControl.h"
#include "support/GuiFixture.h"
#include "support/PointerInput.h"
#include "toolbox/Polling.h"

namespace gui {

namespace {

constexpr std::uint64_t kRestBeforeRelease = 300000;
// The longest a throw's hand waits at its last point for the view control
// to read it: longer than the slowest redraw of a turn.
constexpr std::uint64_t kThrowsLongestWait = 3000000;
constexpr std::size_t kSpinWatchSteps = 100;
// The slowest drawings a release starts (the Feigenbaum trees, the Henon
// map) read the program's clock for about 13 s of its time.
constexpr std::uint64_t kRunOnAfterRelease = 60000000;
bool gThrown = false;
bool gRanOn = false;

// The key held down, or a lock key (Num Lock) tapped to turn its modifier
// on; let go, or the lock tapped again when its modifier is on.
void HoldKey(unsigned key, bool down) {
  if (key != GDK_Num_Lock) {
    KeyHeld(key, down);
    return;
  }
  const auto on = [] { return (GetGdkModifierMask() & kMBControlModifier) != 0; };
  if (on() == down) return;
  KeyHeld(key, true);
  KeyHeld(key, false);
  // A keymap that puts Num Lock on another modifier holds no Control.
  EXPECT_EQ(on(), down) << "Num Lock tapped, the program's Control (Mod2) is " << (on() ? "on" : "off");
}

}  // namespace

bool DragInGraphicsPane(const std::vector<unsigned>& keys, const std::vector<PanePoint>& path,
                        const std::function<void()>& during, std::uint64_t stepMicroseconds, DragEnd end) {
  GdkWindow* area = GDK_WINDOW(GraphicsWindowDrawable());
  for (unsigned key : keys) HoldKey(key, true);
  PointerTo(area, path[0].x, path[0].y);
  HoldButton(true);
  const bool lastStretchWithTheRelease = end == DragEnd::kLastStretchWithTheRelease && path.size() >= 2;
  const std::size_t restsAt = lastStretchWithTheRelease ? path.size() - 2 : path.size() - 1;
  std::vector<std::function<void()>> steps{nullptr};
  for (std::size_t k = 1; k <= restsAt; ++k) {
    const PanePoint p = path[k];
    steps.push_back([area, p] { PointerTo(area, p.x, p.y); });
  }
  const bool thrown = end == DragEnd::kThrow;
  if (!thrown) {
    steps.push_back(nullptr);
    steps.push_back(during);
  }
  // The pointer rests before the button comes up, as a hand does at the end
  // of a drag that is not a throw: for at least two redraws of the view (a
  // polyhedron's takes about a tenth of a second of the program's time), so
  // that the last step the view control makes sees the pointer still. A
  // throw lets go at the step after the last move.
  const std::size_t rest =
      thrown ? 0 : std::max<std::uint64_t>(1, kRestBeforeRelease / std::max<std::uint64_t>(1, stepMicroseconds));
  for (std::size_t k = 0; k < rest; ++k) steps.push_back(nullptr);
  // The steps that ran by the moment the button may first come up.
  const std::size_t count = steps.size() + 1;
  if (lastStretchWithTheRelease) {
    // The steps run at readings of the program's clock and in its sleeps.
    // The view control's step reads the pointer, sleeps a tick, redraws
    // (reading the clock as it goes) and then reads the button: the move
    // and the release wait for a reading, inside the redraw, for as long as
    // the rest lasted, and come at its end if none came.
    const PanePoint last = path.back();
    const auto sent = std::make_shared<bool>(false);
    for (std::size_t k = 1; k <= rest; ++k)
      steps.push_back([area, last, sent, atTheLatest = k == rest] {
        if (*sent || (InputScript::InASleep() && !atTheLatest)) return;
        PointerTo(area, last.x, last.y);
        HoldButton(false);
        *sent = true;
      });
  } else if (thrown) {
    // The view control reads the pointer once a step, and its step redraws
    // the view in between: a redraw may outlast the whole path (a
    // polyhedron of many faces polls the keys at every face, each poll a
    // reading of the clock). A throw lets go once the control's step has
    // read the last point as a move from the point it read before, and
    // while it still redraws that step, as a hand that throws lets go while
    // the picture still follows it; at the latest after the longest wait,
    // and at once when the control is not following the drag.
    // The control's reads of the pointer are told by the points it kept,
    // once it has kept one other than the last (a drag before may have
    // left the last one there).
    const PanePoint last = path.back();
    const auto readAnother = std::make_shared<bool>(false);
    const auto sent = std::make_shared<bool>(false);
    const auto kept = [](const Point& p, const PanePoint& q) { return p.H == q.x && p.V == q.y; };
    for (std::size_t k = 1; k < path.size(); ++k)
      steps[k] = [step = steps[k], readAnother, last, kept] {
        if (!kept(Saved_New_Point, last)) *readAnother = true;
        step();
      };
    const std::size_t longest =
        std::max<std::uint64_t>(1, kThrowsLongestWait / std::max<std::uint64_t>(1, stepMicroseconds));
    for (std::size_t k = 1; k <= longest; ++k)
      steps.push_back([readAnother, sent, last, kept, atTheLatest = k == longest] {
        if (*sent) return;
        if (!kept(Saved_New_Point, last)) *readAnother = true;
        const bool readTheLastAsAMove =
            *readAnother && kept(Saved_New_Point, last) && !kept(Saved_Previous_Point, last);
        // A press the view control does not follow (no drag of its own)
        // keeps no points: the hand lets go at once.
        if (!readTheLastAsAMove && !atTheLatest && Rotate_Translate_Dolly_Mode) return;
        HoldButton(false);
        *sent = true;
      });
  } else {
    steps.push_back([] { HoldButton(false); });
  }
  // The keys come up after the button, as a user's hand leaves them: what
  // the release starts (the Julia set's markers blink while Shift is held)
  // sees them held first.
  steps.push_back(nullptr);
  steps.push_back([keys] {
    for (unsigned key : keys) HoldKey(key, false);
  });
  // A drag the view control took for a throw spins on until a key or a
  // click: an Escape ends it, long after the release, and the drag is told
  // as a throw rather than holding the test. The spin is told by its pause
  // between two turns, a sleep taken in the view control's mode: the mode
  // alone also holds while the control still draws the step the release
  // came in (a surface painted with its polls can take longer than the
  // watch's wait), and an Escape sent then would stop the picture the
  // release draws whole.
  gThrown = false;
  for (std::size_t k = 0; k < kSpinWatchSteps; ++k) steps.push_back(nullptr);
  const auto spinWatch = [] {
    if (gThrown || !Rotate_Translate_Dolly_Mode || !InputScript::InASleep()) return;
    gThrown = true;
    QueueEscape();
  };
  // What the release started is still reading the clock a minute of
  // program time later: a drawing that runs until a key stops it, ended by
  // an Escape and told as running on; or, still in the view control's mode,
  // a spin whose turns take no pause (a tube drawn at every turn), told as
  // a throw.
  gRanOn = false;
  const std::size_t runOn = kRunOnAfterRelease / std::max<std::uint64_t>(1, stepMicroseconds);
  for (std::size_t k = kSpinWatchSteps; k < runOn; ++k) steps.push_back(spinWatch);
  steps.push_back([] {
    if (!gThrown && Rotate_Translate_Dolly_Mode)
      gThrown = true;
    else
      gRanOn = true;
    QueueEscape();
  });
  bool started = false;
  {
    const InputScript script(std::move(steps), stepMicroseconds);
    PumpEvents();
    started = InputScript::Ran() >= count;
  }
  HoldButton(false);
  for (unsigned key : keys) HoldKey(key, false);
  // Off the toolbar: over its Pause field every drawing would freeze.
  PointerTo(area, 300, 260);
  PumpEvents();
  return started;
}

bool LastDragWasThrown() { return gThrown; }

bool LastDragRanOn() { return gRanOn; }

}  // namespace gui
