// A fixture for the surface tests: the shared surface arrays exist (made here
// when no start-up made them), the curve arrays the tube nodes read exist,
// and the surface state starts from a known parametric surface.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "toolbox/Str255.h"
#include "support/SurfaceArrays.h"
#include "toolbox/Windows.h"

inline std::vector<std::string> gSurfaceMessages;
inline void RecordSurfaceMessage(const Str255& m) { gSurfaceMessages.push_back(m.ToStdString()); }

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureSurfaceGridArrays();
    EnsureArray(MySpaceCurve);
    EnsureArray(TangentField);
    EnsureArray(FirstNormalField);
    EnsureArray(SecondNormalField);
    gSurfaceMessages.clear();
    SetTellUserSink(RecordSurfaceMessage);
    TheCategory = SurfaceCategory;
    TheSpaceCurve = 0;
    TheSurface = Torus;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    NeedsToCreateSpecialArrays = false;
    SurfaceColorationOption = 0;
    CurrentTile = 1;
    AnimationInProgress = false;
    WantsTubeDisplay = WantsStripDisplay = WantsTangentDevelopableDisplay = false;
    AA = 2.0;
    BB = 0.5;
    CC = 0.5;
    DD = EE = FF = GG = HH = II = 0.0;
    MM = 1.0;
    UMin = 0.0;
    UMax = 6.2831853071796;
    VMin = 0.0;
    VMax = 6.2831853071796;
    UResolution = VResolution = 25;
  }
  void TearDown() override { SetTellUserSink(nullptr); }
};
