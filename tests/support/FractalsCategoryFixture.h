// The running program with the Fractals & Chaos category chosen, shared by
// the tests of the fractal menus and of their Action items.
#pragma once

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

// The fractal curves' pane as the curve tests draw on it: the Fractals
// category on black, 100 pixels a unit, the origin at the pane's centre,
// one-pixel dots.
inline void SetFractalCurvePane() {
  TheCategory = FractalCategory;
  TheBackground = BlackBackground;
  Graphic_Scale = 100;
  OX = static_cast<std::int16_t>(ScreenWidth / 2);
  OY = static_cast<std::int16_t>(ScreenHeight / 2);
  XCenter = YCenter = 0;
  DotSize = 1;
}

class FractalsCategoryTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
    ASSERT_EQ(TheCategory, FractalCategory);
  }

  // The item chosen with a Delete press waiting, which ends the pauses of
  // the drawings that wait between their steps; the press is taken off the
  // queue afterwards.
  static void ChooseWithDelete(std::int32_t id, const std::string& label) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    ASSERT_TRUE(DeleteIsPressed());
    Choose(id, label);
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }

  // The graphics pane once the pending events are handled.
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
};
