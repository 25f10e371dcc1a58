// Fixture for the tests of the program's bindings and parameter texts: the
// name tables are initialised, TellUser's messages are captured instead of
// shown, and the parameters start as 0 with the text "0" in a real category.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "toolbox/Windows.h"

class FormulaBindingsFixture : public testing::Test {
 public:
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> M;
    return M;
  }

 protected:
  void SetUp() override {
    Messages().clear();
    SetTellUserSink([](const Str255& Message) { Messages().push_back(Message.ToStdString()); });
    InitializeExpressionEvaluation();
    TheCategory = SurfaceCategory;
    TheFractal = 0;
    AnObjectExists = true;
    for (Str255* S : {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String,
                      &GG_String, &HH_String, &II_String, &MM_String, &ORB_String, &AA0_String,
                      &BB0_String, &CC0_String, &DD0_String, &EE0_String, &FF0_String,
                      &GG0_String, &HH0_String, &II0_String, &MM0_String, &AA1_String,
                      &BB1_String, &CC1_String, &DD1_String, &EE1_String, &FF1_String,
                      &GG1_String, &HH1_String, &II1_String, &MM1_String})
      *S = "0";
    for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM, &ORB})
      *D = 0;
    for (complex* Z : {&AAA, &BBB, &CCC, &DDD, &EEE, &FFF, &GGG, &HHH, &III, &MMM, &ORBB})
      *Z = complex{0, 0};
  }
  void TearDown() override { SetTellUserSink(nullptr); }

  static Str255 Text(const std::string& S) {
    OSErr Err = 0;
    return MakeStr255(S, Err);
  }
};
