// How deep a formula may nest: texts of a dialog's size compile at any
// nesting they can hold; texts nested past the limit are refused with a
// message and its position, whatever their length, and leave nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormulaTestTables.h"
#include "formula/ExpCompiler.h"
#include "formula/ExpFolding.h"

namespace {

std::string Repeat(const std::string& Piece, int Times) {
  std::string S;
  for (int I = 0; I < Times; ++I) S += Piece;
  return S;
}

// n brackets around x, n sin( calls around x, and x summed n times.
std::string Brackets(int N) { return Repeat("(", N) + "x" + Repeat(")", N); }
std::string Sines(int N) { return Repeat("sin(", N) + "x" + Repeat(")", N); }
std::string Sum(int Terms) { return "x" + Repeat("+x", Terms - 1); }

TEST(Nesting, TextsOfADialogsSizeCompileAtAnyDepthTheyHold) {
  FormulaTestTables Tables;
  Tables.X = 0.25;
  long double Sine50 = 0.25L;
  for (int I = 0; I < 50; ++I) Sine50 = std::sin(Sine50);
  struct {
    std::string Text;
    double Value;
  } const Cases[] = {
      {Brackets(127), 0.25},                        // 255 bytes of brackets
      {Sines(50), static_cast<double>(Sine50)},     // 251 bytes of sin( calls
      {Sum(128), 32.0},                             // 255 bytes: a tree 128 deep
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text.size());
    ASSERT_LE(C.Text.size(), 255u);
    ExpTree Tree;
    ExpError Error;
    Tables.Compile(C.Text.c_str(), eExpTypeReal, Tree, Error);
    ASSERT_FALSE(Error.ErErrorFlag) << Error.ErMessage;
    double V = 0;
    ASSERT_TRUE(ExpTreeCalcReal(Tree, V));
    EXPECT_NEAR(V, C.Value, 1e-15);
    ExpTreeDone(Tree);
  }
}

TEST(Nesting, TheLimitItselfCompilesAndEvaluates) {
  FormulaTestTables Tables;
  Tables.X = 1;
  for (const std::string& Text : {Brackets(kExpMaxNestingDepth), Sum(kExpMaxNestingDepth)}) {
    SCOPED_TRACE(Text.substr(0, 8));
    ExpTree Tree;
    ExpError Error;
    Tables.Compile(Text.c_str(), eExpTypeReal, Tree, Error);
    ASSERT_FALSE(Error.ErErrorFlag) << Error.ErMessage;
    double V = 0;
    ASSERT_TRUE(ExpTreeCalcReal(Tree, V));
    EXPECT_EQ(V, Text[0] == '(' ? 1.0 : double(kExpMaxNestingDepth));
    // The deepest tree also goes through the folding copy.
    ExpTree Folded;
    bool Flag = true;
    ASSERT_EQ(GetExpTreeOverOneVar(Tree, &Tables.X, Flag, Folded), 0);
    ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
    EXPECT_EQ(V, Text[0] == '(' ? 1.0 : double(kExpMaxNestingDepth));
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
  }
}

TEST(Nesting, DeeperTextsAreRefusedWithTheMessageAndPosition) {
  FormulaTestTables Tables;
  const int Past = kExpMaxNestingDepth + 1;
  struct {
    const char* Name;
    std::string Text;
    std::int32_t Position;
  } const Cases[] = {
      // The bracket that opens one level too many.
      {"brackets", Brackets(Past), Past},
      {"sin( calls", Sines(Past), 4 * Past},
      {"-( pairs", Repeat("-(", Past) + "x" + Repeat(")", Past), 2 * Past},
      // The sum one term too deep: right after its last operand.
      {"sum", Sum(Past + 20), 2 * Past},
      // Far past the limit, where the stack would not hold the recursion.
      {"14000 brackets", Brackets(14000), Past},
      {"5000 sin( calls", Sines(5000), 4 * Past},
      {"300000 terms", Sum(300000), 2 * Past},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::int64_t NodesBefore = ExpLiveNodeCount();
    ExpTree Tree;
    ExpError Error;
    EXPECT_EQ(Tables.Compile(C.Text.c_str(), eExpTypeReal, Tree, Error), 0);
    EXPECT_TRUE(Error.ErErrorFlag);
    EXPECT_EQ(Error.ErErr, 0);
    EXPECT_EQ(Error.ErMessage, "expression nested too deeply");
    EXPECT_EQ(Error.ErPositionStart, C.Position);
    EXPECT_EQ(Error.ErPositionEnd, C.Position);
    EXPECT_EQ(Tree.EtType, eExpTypeNone);
    EXPECT_EQ(Tree.EtRootNodePtr, nullptr);
    EXPECT_EQ(ExpLiveNodeCount(), NodesBefore);
  }
}

// A constant chain folds as it is built, so its tree never grows deep.
TEST(Nesting, FoldedConstantsDoNotCountAsDepth) {
  FormulaTestTables Tables;
  const std::string Text = "1" + Repeat("+1", 2 * kExpMaxNestingDepth);
  ExpTree Tree;
  ExpError Error;
  Tables.Compile(Text.c_str(), eExpTypeReal, Tree, Error);
  ASSERT_FALSE(Error.ErErrorFlag) << Error.ErMessage;
  EXPECT_TRUE(ExpIsConstant(Tree));
  double V = 0;
  ASSERT_TRUE(ExpTreeCalcReal(Tree, V));
  EXPECT_EQ(V, 2 * kExpMaxNestingDepth + 1);
  ExpTreeDone(Tree);
}

}  // namespace
