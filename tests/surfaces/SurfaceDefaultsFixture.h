// Base for tests of a surface submenu's defaults: the running program with
// the messages of TellUser dropped, and Choose(id, name) handing an item's
// command id and name to the defaults routine its submenu calls, over the
// standard defaults the item's choice gives first (none for the user's
// surface shown again, whose item keeps its state).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "toolbox/Windows.h"

template <void (*SetDefaults)(std::int32_t, const Str255&)>
class SurfaceDefaultsFixture : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    SetTellUserSink([](const Str255&) {});
  }
  void TearDown() override { SetTellUserSink(nullptr); }
  static void Choose(std::int32_t id, const char* name) {
    Str255 text;
    ASSERT_EQ(text.SetBytes(name), 0);
    if (!(TheSurface == UserSurface && UserSurfaceType == id)) ResetStandardDefaults();
    SetDefaults(id, text);
  }
};
