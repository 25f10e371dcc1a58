// A test fixture whose current port is a recording port without a drawable:
// every pen move, line, colour and pen mode the code under test makes is
// logged in order. The camera and pixel mapping start from known values.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "toolbox/GraphPort.h"
#include "toolbox/RecordingPort.h"

class RecordingPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPort_ = XGPort;
    XGPort = &port_;
    Graphic_Scale = 100;
    OX = 400;
    OY = 300;
    DotSize = 1;
    TheProjection = Perspective;
    PreRenderingTranslation = vector{};
    PreRenderingTranslationIsZero = true;
  }
  void TearDown() override { XGPort = savedPort_; }

  // The log lines that start with prefix, in order.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : port_.Log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  xRecordingPort port_;

 private:
  xGraphPort* savedPort_ = nullptr;
};
