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
    saved_ = {Graphic_Scale, OX, OY, DotSize, TheProjection, PreRenderingTranslation, PreRenderingTranslationIsZero};
    XGPort = &port_;
    Graphic_Scale = 100;
    OX = 400;
    OY = 300;
    DotSize = 1;
    TheProjection = Perspective;
    PreRenderingTranslation = vector{};
    PreRenderingTranslationIsZero = true;
  }
  // The camera and pixel mapping go back to what the test before left, so
  // that a later test in the process starts from the program's own values.
  void TearDown() override {
    XGPort = savedPort_;
    Graphic_Scale = saved_.scale;
    OX = saved_.ox;
    OY = saved_.oy;
    DotSize = saved_.dotSize;
    TheProjection = saved_.projection;
    PreRenderingTranslation = saved_.translation;
    PreRenderingTranslationIsZero = saved_.translationIsZero;
  }

  // The log lines that start with prefix, in order.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : port_.Log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  xRecordingPort port_;

 private:
  struct Mapping {
    decltype(Graphic_Scale) scale;
    decltype(OX) ox;
    decltype(OY) oy;
    decltype(DotSize) dotSize;
    decltype(TheProjection) projection;
    vector translation;
    bool translationIsZero;
  };
  xGraphPort* savedPort_ = nullptr;
  Mapping saved_{};
};
