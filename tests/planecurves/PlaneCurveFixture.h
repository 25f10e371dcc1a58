// Fixture for the plane-curve tests that need no display: the shared arrays
// allocated once, the formula names ready, the Plane Curves category current
// and every parameter 0. UserFormulas compiles the user's curve formulas.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"

class PlaneCurveFixture : public testing::Test {
 protected:
  void SetUp() override {
    static const bool allocated = AllocateSharedArrays();
    ASSERT_TRUE(allocated);
    static const bool formulas = (InitializeExpressionEvaluation(), true);
    (void)formulas;
    TheCategory = PlaneCurveCategory;
    ThePlaneCurve = 0;
    ThePlaneCurveType = ParametricPlaneCurveType;
    UserPlaneCurveType = 0;
    WantsParametrizationByArclength = false;
    for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM}) *D = 0;
  }

  // Compiles x (or r, kappa, F) into gExpRealUser1 and y (or phi) into
  // gExpRealUser2; fails the test on a compile error.
  static void UserFormulas(const std::string& first, const std::string& second = "0") {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, first, position, message);
    ASSERT_EQ(position, -1) << first << ": " << message.ToStdString();
    CreateRealExpTreeFromString(gExpRealUser2, second, position, message);
    ASSERT_EQ(position, -1) << second << ": " << message.ToStdString();
  }
};
