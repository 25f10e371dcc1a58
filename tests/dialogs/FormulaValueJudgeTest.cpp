// How the user dialogs judge whether a formula gives a value where its
// object samples it: refused only when no sample point of the ranges gives a
// finite value; a pole or a half-range of definition is no reason to refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/FormulaDialogHelpers.h"
#include "formula/ExpBindings.h"
#include "formula/FormulaBindingsFixture.h"

namespace {

class FormulaValueJudge : public FormulaBindingsFixture {
 protected:
  static void Compile(ExpTree& tree, const std::string& text) {
    ExpTreeInit(tree, eExpTypeReal);
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(tree, text, position, message);
    EXPECT_EQ(position, -1) << text << ": " << message.ToStdString();
  }
};

TEST_F(FormulaValueJudge, RefusesOnlyAFormulaWithoutAFiniteValueAnywhereOnItsRanges) {
  struct Row {
    const char* formula;
    // 1: t over [-1, 1]; 2: u, v over [-1, 1]^2; 7: t, x, y, z, u, v, w over
    // [-1, 1]^7; 3: t over [-1, 1] with x always equal to t.
    int variables;
    bool gives;
  };
  const Row rows[] = {
      {"aa/(aa-aa)", 1, false},         {"aa/(aa-aa)", 2, false},    {"aa/(aa-aa)", 7, false},
      {"1/aa", 1, false},               {"sqrt(-1-t^2)", 1, false},  {"ln(-1-u^2-v^2)", 2, false},
      {"sqrt(-1-x^2-w^2)", 7, false},   {"1/t", 1, true},            {"1/(u*v)", 2, true},
      {"sqrt(t-0.99)", 1, true},        {"sqrt(u+v-1.9)", 2, true},  {"1/(t*x*y*z*u*v*w)", 7, true},
      {"sqrt(x+y+z-2.5)", 7, true},     {"cos(t)", 1, true},         {"3", 1, true},
      {"1/(t-x)", 3, false},            {"sqrt(-t*x-0.01)", 3, false},    {"1/(t+x)", 3, true},
      // A variable the object does not sample counts as 0, whatever an
      // earlier object left in it (0.25 here): a settings file's check and
      // the dialog judge alike.
      {"1/(t-0.25)", 2, true},          {"sqrt(0.01-x)", 1, true},         {"1/x", 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.formula) + (r.variables == 3 ? " over t with x = t"
                                                           : " over " + std::to_string(r.variables) + " variables"));
    ExpTree tree;
    Compile(tree, r.formula);
    EXPR_T = EXPR_X = EXPR_Y = EXPR_Z = EXPR_U = EXPR_V = EXPR_W = 0.25;
    bool gives = false;
    if (r.variables == 1) {
      gives = GivesAFiniteValueOver(tree, {{&EXPR_T, -1, 1}});
    } else if (r.variables == 3) {
      gives = GivesAFiniteValueOver(tree, {{&EXPR_T, -1, 1, &EXPR_X}});
    } else if (r.variables == 2) {
      gives = GivesAFiniteValueOver(tree, {{&EXPR_U, -1, 1}, {&EXPR_V, -1, 1}});
    } else {
      gives = GivesAFiniteValueOver(tree, {{&EXPR_T, -1, 1},
                                           {&EXPR_X, -1, 1},
                                           {&EXPR_Y, -1, 1},
                                           {&EXPR_Z, -1, 1},
                                           {&EXPR_U, -1, 1},
                                           {&EXPR_V, -1, 1},
                                           {&EXPR_W, -1, 1}});
    }
    EXPECT_EQ(gives, r.gives);
    // The object's drawing finds its variables as it left them.
    for (double cell : {EXPR_T, EXPR_X, EXPR_Y, EXPR_Z, EXPR_U, EXPR_V, EXPR_W}) EXPECT_EQ(cell, 0.25);
    ExpTreeDone(tree);
  }
}

// A refusal is told once with the program's message and the text; an
// accepted formula tells nothing.
TEST_F(FormulaValueJudge, ARefusalIsToldWithTheText) {
  ExpTree bad, good;
  Compile(bad, "aa/(aa-aa)");
  EXPECT_FALSE(CheckFormulaGivesAValue(nullptr, bad, Str255("aa/(aa-aa)"), {{&EXPR_T, 0, 1}}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"No valid value returned for: aa/(aa-aa)"});
  Messages().clear();
  Compile(good, "1/t");
  EXPECT_TRUE(CheckFormulaGivesAValue(nullptr, good, Str255("1/t"), {{&EXPR_T, 0, 1}}));
  EXPECT_TRUE(Messages().empty());
  ExpTreeDone(bad);
  ExpTreeDone(good);
}

}  // namespace
