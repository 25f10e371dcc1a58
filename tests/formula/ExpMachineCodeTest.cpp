// The machine code of optimised real copies must compute every value, every
// validity and every trapped failure exactly as the tree walk does, and as the
// same formula written in extended C++.
#include "formula/ExpMachineCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "formula/ExpCompiler.h"
#include "formula/ExpFolding.h"

namespace {

struct MachineCodeFixture : testing::Test {
  double AA = 0, BB = 0, MM = 0, X = 0, Y = 0;
  ExpConstants NoConstants;
  ExpVariables Vars;
  std::int64_t NodesBefore = 0;

  void SetUp() override {
    ExpAddRealVariable(Vars, "aa", &AA);
    ExpAddRealVariable(Vars, "bb", &BB);
    ExpAddRealVariable(Vars, "mm", &MM);
    ExpAddRealVariable(Vars, "x", &X);
    ExpAddRealVariable(Vars, "y", &Y);
    ExpSortVariables(Vars);
    NodesBefore = ExpLiveNodeCount();
  }
  void TearDown() override {
    ExpSetMachineCodeAllowed(true);
    EXPECT_EQ(ExpLiveNodeCount(), NodesBefore);
  }

  ExpTree Compile(const std::string& Text) {
    ExpTree Tree;
    ExpTreeInit(Tree, eExpTypeReal);
    ExpError Error;
    ExpCompile(Text, eExpTypeReal, NoConstants, Vars, Tree, Error);
    EXPECT_FALSE(Error.ErErrorFlag) << Text << ": " << Error.ErMessage;
    return Tree;
  }

  // The optimised copy over x and y.
  ExpTree Fold(const ExpTree& Tree) {
    bool Flag = true;
    ExpTree Folded;
    EXPECT_EQ(GetExpTreeOverTwoVars(Tree, &X, &Y, Flag, Folded), 0);
    return Folded;
  }

  // The extended value of a tree, or false when its evaluation failed.
  static bool Extended(const ExpTree& Tree, bool Walk, long double& V) {
    try {
      V = Walk ? ExpCalcReal(Tree.EtRootNodePtr) : ExpTreeExtendedValue(Tree);
      return true;
    } catch (const ExpEvaluationFailure&) {
      return false;
    }
  }

  static bool SameBits(long double A, long double B) {
    // The 80 value bits; NaNs compare by their bits as well.
    return std::memcmp(&A, &B, 10) == 0;
  }

  // Compares the optimised copy with its walked twin at every pair of Values:
  // the extended value bit for bit, the failures, and what both entry points
  // give. Returns the number of failed evaluations met.
  int ExpectSameAsWalk(const std::string& Text, const double* Values, int N) {
    ExpTree Tree = Compile(Text);
    ExpTree Folded = Fold(Tree);
    ExpTree Walked;
    EXPECT_EQ(ExpTreeCopy(Folded, Walked), 0);
    int Failures = 0;
    for (int I = 0; I < N; ++I)
      for (int J = 0; J < N; ++J) {
        X = Values[I];
        Y = Values[J];
        const std::string At = Text + " at " + std::to_string(X) + ", " + std::to_string(Y);
        long double EA = 1, EB = 2;
        const bool OkA = Extended(Walked, true, EA), OkB = Extended(Folded, false, EB);
        EXPECT_EQ(OkA, OkB) << At;
        if (!OkA) ++Failures;
        if (OkA && OkB) {
          EXPECT_TRUE(SameBits(EA, EB)) << At << ": " << static_cast<double>(EA) << " and "
                                        << static_cast<double>(EB);
        }
        double A = 1, B = 2;
        EXPECT_EQ(ExpTreeCalcReal(Walked, A), ExpTreeCalcReal(Folded, B)) << At;
        EXPECT_EQ(std::memcmp(&A, &B, sizeof A), 0) << At << ": " << A << " and " << B;
        complex ZA{1, 1}, ZB{2, 2};
        EXPECT_EQ(ExpTreeCalcComplex(Walked, ZA), ExpTreeCalcComplex(Folded, ZB)) << At;
        EXPECT_EQ(std::memcmp(&ZA, &ZB, sizeof ZA), 0) << At;
      }
    ExpTreeDone(Walked);
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
    return Failures;
  }
};

// Formulas that reach every way the code is laid out: operands in the
// registers or in the frame, evaluated left or right first (so subtraction
// and division run reversed), calls with values kept across them, squares,
// cubes and other integer powers, constants exact in double or not, and the
// nodes computed by the tree walk with their trapped integer failures.
const char* const kTexts[] = {
    "x",
    "aa",
    "pi",
    "x + y",
    "aa*x^2 + bb*x*y - aa*y^3 + 1",
    "x - sin(y)",
    "x / cos(y)",
    "sin(x) - y",
    "sin(x) / cos(y) - cos(x) / sin(y)",
    "(x - y)*(x + y)/aa - bb/(x*y) + aa - x",
    "2 - sqrt(x) / 3 - 0.1*x",
    "pi*x - e/y + 1/3",
    "-x^2 + (-y) * 2 - (-sin(x))",
    "x^y + aa^x + x^bb + x^0.5 + x^(-3) + x^0 + x^1 + x^5 + x^round(y)",
    "(x + sin(y))^2 - (y - cos(x))^3 + (x*y)^4",
    "y - (x - (y - (x - (y - sin(x - (y - x))))))",
    "((x - y)/(y - x*2))/((x + 3)/(y - 0.7)) - ((x*y - 1)/(x + y))/((y/3 - x)/(x - y/5))",
    "arctan2(y - x, x) - arctan2(sin(x), y) + log(y, x) - min(x, y) / max(x, 2)",
    "bb*sin(aa/sqrt(1+x^2+y^2))*exp(-aa*(x^2+y^2))",
    "(2+cos(y))*cos(x)",
    "tan(x) + cot(y) + sec(x) + csc(y) + sinh(x) - cosh(y) + tanh(x*y) + coth(x)",
    "arcsin(x) + arccos(y) + arctan(x) + arcsinh(x) + arccosh(y) + arctanh(x) + arcsech(y) + arccoth(x)",
    "ln(x) + exp(x) + cubert(x) - cubert(-y) + abs(x) + sign(y) + round(x*3) + trunc(y*3)",
    "sn(x) + cn(y) + dn(x + y)",
    "re(exp(i*x)) - im(exp(i*y)) * arg(x) + re(abs(x + i*y))",
    "1 + x^(round(y)*round(y))",  // integer overflow inside the evaluation
    "x - y^(2^round(y))",         // negative or huge integer exponent
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kValues[] = {-2.5, -1, -0.3, -0.0, 0, 0.5, 1, 2.25, 7, 1e300, 4e9, 1e-310, kInf, -kInf, kNaN};
constexpr int kNumValues = sizeof kValues / sizeof kValues[0];

TEST_F(MachineCodeFixture, GivesTheWalkedTreesValuesFailuresAndValidity) {
  AA = 1.7;
  BB = -0.45;
  MM = 0.3;
  int Failures = 0;
  for (const char* Text : kTexts) {
    ExpTree Tree = Compile(Text);
    ExpTree Folded = Fold(Tree);
    EXPECT_TRUE(ExpTreeHasMachineCode(Folded)) << Text;
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
    Failures += ExpectSameAsWalk(Text, kValues, kNumValues);
  }
  EXPECT_GT(Failures, 0);  // the integer failures were met and trapped alike
}

TEST_F(MachineCodeFixture, InstructionArrayWithoutMachineCodeGivesTheSameValues) {
  ExpSetMachineCodeAllowed(false);
  AA = -0.8;
  BB = 2.5;
  MM = 0.7;
  for (const char* Text : kTexts) {
    ExpTree Tree = Compile(Text);
    ExpTree Folded = Fold(Tree);
    EXPECT_FALSE(ExpTreeHasMachineCode(Folded)) << Text;
    EXPECT_GT(ExpTreeProgramLength(Folded), 0) << Text;
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
    ExpectSameAsWalk(Text, kValues, kNumValues);
  }
}

// The same formulas written in extended C++ give the same bits.
TEST_F(MachineCodeFixture, GivesTheValuesOfTheSameFormulasInExtendedCpp) {
  struct Case {
    const char* Text;
    std::function<long double(long double, long double, long double, long double)> Hand;
  };
  const Case Cases[] = {
      {"aa*x^2 + bb*x*y - aa*y^3 + 1",
       [](long double A, long double B, long double U, long double V) {
         return A * (U * U) + B * U * V - A * (V * (V * V)) + 1;
       }},
      {"bb*sin(aa/sqrt(1+x^2+y^2))*exp(-aa*(x^2+y^2))",
       [](long double A, long double B, long double U, long double V) {
         return B * std::sin(A / std::sqrt(1 + U * U + V * V)) * std::exp(-A * (U * U + V * V));
       }},
      {"(2+cos(y))*cos(x)",
       [](long double, long double, long double U, long double V) { return (2 + std::cos(V)) * std::cos(U); }},
      {"x/(y - aa) - (x - y)/bb",
       [](long double A, long double B, long double U, long double V) { return U / (V - A) - (U - V) / B; }},
  };
  AA = 7.5;
  BB = 0.08;
  for (const Case& C : Cases) {
    ExpTree Tree = Compile(C.Text);
    ExpTree Folded = Fold(Tree);
    EXPECT_TRUE(ExpTreeHasMachineCode(Folded)) << C.Text;
    for (double U = -3; U <= 3; U += 0.37)
      for (double V = -3; V <= 3; V += 0.29) {
        X = U;
        Y = V;
        long double Value = 0;
        ASSERT_TRUE(Extended(Folded, false, Value)) << C.Text;
        const long double Expected = C.Hand(AA, BB, U, V);
        EXPECT_TRUE(SameBits(Value, Expected)) << C.Text << " at " << U << ", " << V;
      }
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
  }
}

// A sum of 2^Depth leaves, balanced: it needs Depth + 1 x87 registers.
std::string BalancedSum(int Depth, int& Leaf) {
  if (Depth == 0) return (Leaf++ % 2 == 0) ? "x" : "y";
  const std::string L = BalancedSum(Depth - 1, Leaf);
  const std::string R = BalancedSum(Depth - 1, Leaf);
  return "(" + L + (Depth % 2 == 0 ? "-" : "/") + R + ")";
}

TEST_F(MachineCodeFixture, TreesNeedingMoreThanTheEightRegistersRunTheirInstructions) {
  const double Values[] = {-1.5, 0.25, 3};
  for (int Depth : {7, 8}) {
    int Leaf = 0;
    const std::string Text = BalancedSum(Depth, Leaf);
    ExpTree Tree = Compile(Text);
    ExpTree Folded = Fold(Tree);
    EXPECT_EQ(ExpTreeHasMachineCode(Folded), Depth == 7) << "depth " << Depth;
    EXPECT_GT(ExpTreeProgramLength(Folded), 0);
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
    ExpectSameAsWalk(Text, Values, 3);
  }
}

// Reciprocal nodes are made by no text; a tree built by hand shows that the
// code divides 1 by the operand as the walk does.
TEST_F(MachineCodeFixture, ReciprocalOfAHandBuiltTree) {
  ExpTree Tree;
  ExpTreeInit(Tree, eExpTypeReal);
  ASSERT_EQ(ExpNodeCreate(Tree.EtRootNodePtr), 0);
  ExpNode* Root = Tree.EtRootNodePtr;
  Root->EvRealOp = eRealReciprocal;
  ASSERT_EQ(ExpNodeCreate(Root->EvLeftPtr), 0);
  Root->EvLeftPtr->EvRealOp = eRealVar;
  Root->EvLeftPtr->EvRealVarPtr = &X;
  ExpTreeFlatten(Tree);
  EXPECT_TRUE(ExpTreeHasMachineCode(Tree));
  for (double V : kValues) {
    X = V;
    long double Value = 0;
    ASSERT_TRUE(Extended(Tree, false, Value));
    EXPECT_TRUE(SameBits(Value, 1.0L / static_cast<long double>(V))) << V;
  }
  ExpTreeDone(Tree);
}

}  // namespace
