// Fixture for the space-curve tests that need no display: the shared arrays
// allocated once, the formula names ready, the Space Curves category current
// with every parameter 0 and no decoration, and the messages TellUser would
// show recorded.
//
// It also sets the view a freshly started program has: the graphics pane that
// start-up chooses for the tests' virtual screen, the standard defaults'
// camera, scale and picture centre, and a recording port as the current port.
// A test therefore projects and draws the same whether or not an earlier test
// of its process started the program (which leaves its own camera behind) or
// none did (which leaves a camera without focal length).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "shell/StandardDefaults.h"
#include "shell/Startup.h"
#include "toolbox/RecordingPort.h"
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
    SetStartupView();
    TheSpaceCurve = 0;
    TheSavedSpaceCurve = 0;
    TheSpaceCurveType = ParametricSpaceCurveType;
    UserSpaceCurveType = 0;
    WantsParametrizationByArclength = false;
    WantsSymmetryElements = false;
    WantsSatelliteKnot = false;
    FrameType = FrenetFrame;
    // The frame steppers read the curvature vector instead of the curve under
    // the Frenet decoration (13), which an earlier test may have left chosen.
    TheSpaceCurveDeco = 0;
    MyCurveIsValid = false;
    BrannicChoose = 1;
    for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM}) *D = 0;
    TMin = 0;
    TMax = 1;
    TResolution = 200;
  }
  void TearDown() override {
    XGPort = savedPort_;
    SetTellUserSink(nullptr);
  }

  // The screen of the tests' virtual X server (scripts/with-private-xvfb.sh).
  static constexpr std::int32_t kTestScreenWidth = 1920, kTestScreenHeight = 1080;

  // The view after start-up on the test screen, through the program's own
  // routines: the camera multipliers' start values, the screen size and the
  // graphics pane chosen for the screen, then the standard defaults (camera
  // at (10, -10, 10) looking at the origin, scale 1, picture centre in the
  // middle of the pane). Drawing goes to port_.
  void SetStartupView() {
    savedPort_ = XGPort;
    port_.ClearLog();
    XGPort = &port_;
    FocalLengthMultiplier = 1.0;
    EyeSeparationMultiplier = 1.0;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsOrbitProjections = false;
    Max_ScreenWidth = kTestScreenWidth - 20;
    Max_ScreenHeight = kTestScreenHeight - 20;
    ChooseGraphicsScreenSize();
    SetupGraphicsWindowRectangles();
    ResetStandardDefaults();
    DisplayStyle = 1;
  }

  xRecordingPort port_;

  // The pixels of port_'s calls named verb ("MoveTo", "LineTo"), in order.
  std::vector<DotPixel> PenPixels(const std::string& verb) const {
    std::vector<DotPixel> out;
    const std::string head = verb + " ";
    for (const std::string& line : port_.Log) {
      if (line.rfind(head, 0) != 0) continue;
      int h = 0, v = 0;
      if (std::sscanf(line.c_str() + head.size(), "%d %d", &h, &v) == 2)
        out.push_back(DotPixel{static_cast<std::int16_t>(h), static_cast<std::int16_t>(v)});
    }
    return out;
  }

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
  xGraphPort* savedPort_ = nullptr;
  static void Record(const Str255& message) { Messages().push_back(std::string(message.View())); }
};
