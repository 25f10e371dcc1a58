// Fixture for the space-curve tests that need no display: the shared arrays
// allocated once, the formula names ready, the Space Curves category current
// with every parameter 0, and the messages TellUser would show recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "toolbox/Windows.h"

class SpaceCurveFixture : public testing::Test {
 protected:
  void SetUp() override {
    static const bool allocated = AllocateSharedArrays();
    ASSERT_TRUE(allocated);
    static const bool formulas = (InitializeExpressionEvaluation(), true);
    (void)formulas;
    Messages().clear();
    SetTellUserSink(&Record);
    TheCategory = TheOriginalCategory = SpaceCurveCategory;
    TheSpaceCurve = 0;
    TheSavedSpaceCurve = 0;
    TheSpaceCurveType = ParametricSpaceCurveType;
    UserSpaceCurveType = 0;
    WantsParametrizationByArclength = false;
    WantsSymmetryElements = false;
    WantsSatelliteKnot = false;
    FrameType = FrenetFrame;
    MyCurveIsValid = false;
    BrannicChoose = 1;
    for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM}) *D = 0;
    TMin = 0;
    TMax = 1;
    TResolution = 200;
  }
  void TearDown() override { SetTellUserSink(nullptr); }

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> m;
    return m;
  }
  // Compiles the three user formulas; fails the test on a compile error.
  static void UserFormulas(const std::string& x, const std::string& y, const std::string& z) {
    for (auto [tree, text] : {std::pair{&gExpRealUser1, x}, std::pair{&gExpRealUser2, y}, std::pair{&gExpRealUser3, z}}) {
      std::int16_t position = 0;
      Str255 message;
      CreateRealExpTreeFromString(*tree, text, position, message);
      ASSERT_EQ(position, -1) << text << ": " << message.ToStdString();
    }
  }

 private:
  static void Record(const Str255& message) { Messages().push_back(std::string(message.View())); }
};
