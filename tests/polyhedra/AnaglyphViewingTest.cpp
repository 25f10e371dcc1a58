// The switch into anaglyph stereo viewing: what it turns on and off, what it
// keeps in the program-wide saved pair, the port's colours and the lights;
// and that it leaves everything alone when anaglyph is already on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "math/MyGlobals.h"
#include "polyhedra/AnaglyphViewing.h"
#include "render/LightSources.h"
#include "toolbox/RecordingPort.h"

namespace {

class AnaglyphSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPort_ = XGPort;
    XGPort = &port_;
    SetLightSourceDefaults();
  }
  void TearDown() override {
    XGPort = savedPort_;
    WantsAnaglyphStereo = false;
    WantsColorView = true;
    TheBackground = 0;
    TheProjection = 1;
    SetLightSourceDefaults();
  }
  bool Logged(const std::string& line) const {
    return std::find(port_.Log.begin(), port_.Log.end(), line) != port_.Log.end();
  }

  xRecordingPort port_;
  xGraphPort* savedPort_ = nullptr;
};

TEST_F(AnaglyphSwitch, TurnsAnaglyphOnAndKeepsTheViewInTheProgramWidePair) {
  struct Case {
    const char* name;
    bool crossEyed, parallel, colour;
    int16_t background;
  } const cases[] = {
      {"colour on white", false, false, true, 0},
      {"monochrome on black", false, false, false, 1},
      {"cross-eyed, custom background", true, false, true, 3},
      {"parallel view", false, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port_.ClearLog();
    WantsAnaglyphStereo = false;
    WantsCrossEyedStereo = c.crossEyed;
    WantsParallelViewStereo = c.parallel;
    WantsColorView = c.colour;
    TheBackground = c.background;
    SavedWantsColorView = !c.colour;
    SavedBackground = 2;
    TheProjection = 2;
    SetLightSourceDefaults();

    SwitchToAnaglyphStereoViewing();

    EXPECT_TRUE(WantsAnaglyphStereo);
    EXPECT_FALSE(WantsCrossEyedStereo);
    EXPECT_FALSE(WantsParallelViewStereo);
    EXPECT_EQ(SavedWantsColorView, c.colour);
    EXPECT_EQ(SavedBackground, c.background);
    EXPECT_FALSE(WantsColorView);
    EXPECT_EQ(TheBackground, 1);
    EXPECT_EQ(TheProjection, 1);
    // White on black on the current port.
    EXPECT_TRUE(Logged("ForeColor 65535 65535 65535"));
    EXPECT_TRUE(Logged("BackColor 0 0 0"));
    // Only the ambient light, a quarter grey.
    for (const LightSource* s : {Source0, Source1, Source2, Source3}) {
      EXPECT_EQ(s->ItsRGBValue.R, 0.0);
      EXPECT_EQ(s->ItsRGBValue.G, 0.0);
      EXPECT_EQ(s->ItsRGBValue.B, 0.0);
    }
    EXPECT_EQ(AmbientSource->ItsRGBValue.R, 0.25);
    EXPECT_EQ(AmbientSource->ItsRGBValue.G, 0.25);
    EXPECT_EQ(AmbientSource->ItsRGBValue.B, 0.25);
  }
}

// Called again while anaglyph is on (a second surface's defaults), the saved
// pair still holds the view from before anaglyph.
TEST_F(AnaglyphSwitch, DoesNothingWhenAnaglyphIsOn) {
  WantsAnaglyphStereo = false;
  WantsColorView = true;
  TheBackground = 0;
  SwitchToAnaglyphStereoViewing();
  ASSERT_TRUE(WantsAnaglyphStereo);
  port_.ClearLog();
  TheProjection = 2;
  WantsCrossEyedStereo = true;  // whatever the flags say now stays
  SetLightSourceDefaults();
  const RGBValue source1 = Source1->ItsRGBValue;
  SwitchToAnaglyphStereoViewing();
  EXPECT_TRUE(SavedWantsColorView);
  EXPECT_EQ(SavedBackground, 0);
  EXPECT_EQ(TheProjection, 2);
  EXPECT_TRUE(WantsCrossEyedStereo);
  EXPECT_EQ(Source1->ItsRGBValue.R, source1.R);
  EXPECT_TRUE(port_.Log.empty());
  WantsCrossEyedStereo = false;
}

}  // namespace
