// Root finding by the improved regula falsi: roots of known functions, the
// bracket search's failures and their messages, and the bounded refinement.
#include "math/RegulaFalsi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

std::vector<std::string> Told;
void RecordMessage(const Str255& message) { Told.push_back(message.ToStdString()); }

class RegulaFalsiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Told.clear();
    SetTellUserSink(RecordMessage);
  }
  void TearDown() override { SetTellUserSink(nullptr); }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kLocalMinimumTail = std::string("Tried.\r") + "Function Has A Local Minimum And No Sign Change.";
const std::string kMonotone = "Function Seems Monotone But No Sign Change Found.";

TEST_F(RegulaFalsiTest, FindsRootsOfKnownFunctions) {
  struct Case {
    const char* name;
    double (*f)(double);
    double a, b, root;
  } cases[] = {
      {"x - 1 on [0, 3]", [](double x) { return x - 1; }, 0, 3, 1},
      {"zero at A", [](double x) { return x * (x + 5); }, 0, 2, 0},
      {"zero at the midpoint", [](double x) { return x - 1; }, 0, 2, 1},
      {"x - 10 after 9 shifts", [](double x) { return x - 10; }, 0, 1, 10},
      {"cos on [1, 2]", [](double x) { return std::cos(x); }, 1, 2, 1.5707963267948966},
      {"x^3 - 2 on [0, 4]", [](double x) { return x * x * x - 2; }, 0, 4, std::cbrt(2.0)},
      {"shift left to -3", [](double x) { return x + 3; }, 0, 1, -3},
  };
  for (const auto& c : cases) {
    double root = 123, value = 456;
    EXPECT_TRUE(ImprovedRegulaFalsi(c.f, c.a, c.b, 1e-12, root, value, true)) << c.name;
    EXPECT_NEAR(root, c.root, 1e-9) << c.name;
    EXPECT_LE(std::fabs(value), 1e-12) << c.name;
  }
  EXPECT_TRUE(Told.empty());
}

TEST_F(RegulaFalsiTest, ExactCasesGiveExactRoots) {
  double root = 0, value = 1;
  // Halving keeps [0, 1.5]; the first secant point is 1 exactly.
  ASSERT_TRUE(ImprovedRegulaFalsi([](double x) { return x - 1; }, 0, 3, 0, root, value, false));
  EXPECT_EQ(root, 1.0);
  EXPECT_EQ(value, 0.0);
  // A zero exactly at A is returned without refinement.
  int calls = 0;
  auto counted = [&calls](double x) { ++calls; return x * x - 4 * x; };
  ASSERT_TRUE(ImprovedRegulaFalsi(counted, 0, 1, 0, root, value, false));
  EXPECT_EQ(root, 0.0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(calls, 3);  // f(A), f(B), f(M) only
  // A zero exactly at the midpoint: the first secant point is the midpoint.
  ASSERT_TRUE(ImprovedRegulaFalsi([](double x) { return (x - 1) * (x + 2); }, 0, 2, 0, root, value, false));
  EXPECT_EQ(root, 1.0);
  EXPECT_EQ(value, 0.0);
}

TEST_F(RegulaFalsiTest, TakesACallableWithCapturedState) {
  // The intersection of a line with the unit circle, the line's offset held
  // by the caller.
  const double offset = 0.6;
  auto onCircle = [offset](double x) { return x * x + offset * offset - 1; };
  double root = 0, value = 0;
  ASSERT_TRUE(ImprovedRegulaFalsi(onCircle, 0, 1, 1e-14, root, value, false));
  EXPECT_NEAR(root, 0.8, 1e-12);
}

TEST_F(RegulaFalsiTest, FailuresOfTheBracketSearch) {
  struct Case {
    const char* name;
    double (*f)(double);
    double a, b;
    std::string message;
  } cases[] = {
      {"x^2 + 1: local minimum at the halving", [](double x) { return x * x + 1; }, -1, 1,
       "Interval Nr0" + kLocalMinimumTail},
      {"local minimum after the 5th shift", [](double x) { return (x - 5) * (x - 5) + 1; }, 0, 1,
       "Interval Nr5" + kLocalMinimumTail},
      {"x - 100: no sign change in 15 shifts", [](double x) { return x - 100; }, 0, 1, kMonotone},
      {"e^x: 15 shifts to the left", [](double x) { return std::exp(x); }, 0, 1, kMonotone},
      {"not a number at B", [](double x) { return x < 1.5 ? x - 5 : kNaN; }, 0, 2,
       "The Function Value =" + StrOf(-5.0)},
      {"not a number after a shift", [](double x) { return x > 2.5 ? kNaN : 10 - x; }, 0, 1,
       "The Function Value =" + StrOf(8.0)},
  };
  for (const auto& c : cases) {
    Told.clear();
    double root = 123, value = 456;
    EXPECT_FALSE(ImprovedRegulaFalsi(c.f, c.a, c.b, 1e-10, root, value, true)) << c.name;
    EXPECT_EQ(root, 123) << c.name;
    EXPECT_EQ(value, 456) << c.name;
    ASSERT_EQ(Told.size(), 1u) << c.name;
    EXPECT_EQ(Told[0], c.message) << c.name;

    // Without WantsAMessage the same failure shows nothing.
    Told.clear();
    EXPECT_FALSE(ImprovedRegulaFalsi(c.f, c.a, c.b, 1e-10, root, value, false)) << c.name;
    EXPECT_TRUE(Told.empty()) << c.name;
  }
}

TEST_F(RegulaFalsiTest, InfiniteEndValuesAreNotARoot) {
  // The end values -inf and +inf give a secant point that is not a number.
  auto step = [](double x) {
    return x < 0.3 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  };
  double root = 7, value = 8;
  EXPECT_FALSE(ImprovedRegulaFalsi(step, 0, 1, 1e-10, root, value, true));
  EXPECT_EQ(root, 7);
  EXPECT_EQ(value, 8);
}

TEST_F(RegulaFalsiTest, NotANumberDuringTheRefinementIsNotARoot) {
  // The bracket [0.5, 1] is found; its first secant point 0.75 falls into a
  // gap where the function is not a number.
  auto gap = [](double x) { return (x > 0.7 && x < 0.8) ? kNaN : x - 0.75; };
  double root = 7, value = 8;
  EXPECT_FALSE(ImprovedRegulaFalsi(gap, 0, 1, 1e-10, root, value, true));
  EXPECT_EQ(root, 7);
  EXPECT_EQ(value, 8);
  EXPECT_TRUE(Told.empty());  // only the bracket search tells the user
}

TEST_F(RegulaFalsiTest, RefinementThatCannotReachTheToleranceStops) {
  // A jump through zero: |f| never gets below 1 near the sign change.
  auto jump = [](double x) { return x < 0.3 ? -1.0 : 1.0; };
  double root = 7, value = 8;
  EXPECT_FALSE(ImprovedRegulaFalsi(jump, 0, 1, 1e-3, root, value, false));
  EXPECT_EQ(root, 7);
  EXPECT_EQ(value, 8);
  // A tolerance of 0 below the rounding noise of x^2 - 2.
  int calls = 0;
  auto noisy = [&calls](double x) { ++calls; return x * x - 2; };
  double r = 0, v = 0;
  const bool found = ImprovedRegulaFalsi(noisy, 1, 2, 0, r, v, false);
  EXPECT_LE(calls, kMaxRegulaFalsiSteps + 10);
  if (found) {
    EXPECT_EQ(v, 0.0);
  }
}

}  // namespace
