// Fixture and pixel helpers shared by the plane-curve tests that draw in the
// running program's window under the virtual X server.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"

namespace plane_curve_window {

// The graphics pane as the user sees it: pixel (h, v) of the pane lies
// poGOffsY lower in the window's drawable.
inline gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}
// The update buffer, which an expose copies back to the pane.
inline gui::Snapshot UpdateBuffer() {
  return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
}

// The number of pixels of colour c.
inline long Count(const gui::Snapshot& s, gui::Colour c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
  return n;
}

// Some pixel of the square of half-side r about (h, v) has colour c.
inline bool Near(const gui::Snapshot& s, int h, int v, int r, gui::Colour c) {
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c) return true;
  return false;
}

// from, from + 1, ..., to.
inline std::vector<std::int32_t> Range(std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> v;
  for (std::int32_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}

}  // namespace plane_curve_window

// The running program on a white background with the Plane Curves category
// chosen. Afterwards the clock and the modifier keys are the real ones again,
// no animation counts as running and the input queue is empty.
class PlaneCurveWindowTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    ResetRecords();
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    AnimationInProgress = false;
    gui::DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  // Clears what the test's observers record (and sets the seams a test
  // starts with) before the category is chosen.
  virtual void ResetRecords() {}
};
