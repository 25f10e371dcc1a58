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
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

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
