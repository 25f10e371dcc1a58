#include "formula/ExpFolding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "formula/ExpCompiler.h"

namespace {

// Real cells aa, bb, mm, x, y, t and the tables that name them.
struct FoldingFixture : testing::Test {
  double AA = 0, BB = 0, MM = 0, X = 0, Y = 0, T = 0;
  ExpConstants NoConstants;
  ExpVariables Vars;
  std::int64_t NodesBefore = 0;

  void SetUp() override {
    ExpAddRealVariable(Vars, "aa", &AA);
    ExpAddRealVariable(Vars, "bb", &BB);
    ExpAddRealVariable(Vars, "mm", &MM);
    ExpAddRealVariable(Vars, "x", &X);
    ExpAddRealVariable(Vars, "y", &Y);
    ExpAddRealVariable(Vars, "t", &T);
    ExpSortVariables(Vars);
    NodesBefore = ExpLiveNodeCount();
  }
  void TearDown() override { EXPECT_EQ(ExpLiveNodeCount(), NodesBefore); }

  ExpTree Compile(const char* Text) {
    ExpTree Tree;
    ExpTreeInit(Tree, eExpTypeReal);
    ExpError Error;
    ExpCompile(Text, eExpTypeReal, NoConstants, Vars, Tree, Error);
    EXPECT_FALSE(Error.ErErrorFlag) << Text << ": " << Error.ErMessage;
    return Tree;
  }

  static int CountNodes(const ExpNode* N) {
    return N == nullptr ? 0 : 1 + CountNodes(N->EvLeftPtr) + CountNodes(N->EvRightPtr);
  }
  static int CountVariableNodes(const ExpNode* N) {
    if (N == nullptr) return 0;
    return (N->EvRealOp == eRealVar ? 1 : 0) + CountVariableNodes(N->EvLeftPtr) +
           CountVariableNodes(N->EvRightPtr);
  }
};

TEST_F(FoldingFixture, OptimisedCopyFreezesAllButTheLiveVariable) {
  AA = 1;
  BB = 2;
  ExpTree Tree = Compile("aa+bb*x");
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
  EXPECT_FALSE(Flag);
  EXPECT_EQ(Folded.EtType, eExpTypeReal);
  EXPECT_EQ(CountVariableNodes(Folded.EtRootNodePtr), 1);
  X = 3;
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
  EXPECT_EQ(V, 7);
  AA = 100;  // the copy keeps the value it was made with; the original follows
  ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
  EXPECT_EQ(V, 7);
  ASSERT_TRUE(ExpTreeCalcReal(Tree, V));
  EXPECT_EQ(V, 106);
  EXPECT_EQ(CountVariableNodes(Tree.EtRootNodePtr), 3);  // the original is unchanged
  ExpTreeDone(Folded);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, TreeWithoutTheLiveVariableCollapsesToOneConstant) {
  AA = 2;
  T = 0.5;
  ExpTree Tree = Compile("aa*sin(t)");
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
  EXPECT_FALSE(Flag);
  EXPECT_EQ(CountNodes(Folded.EtRootNodePtr), 1);
  EXPECT_TRUE(Folded.EtRootNodePtr->EvIsConst);
  EXPECT_TRUE(ExpIsConstant(Folded));
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
  EXPECT_DOUBLE_EQ(V, 2 * std::sin(0.5));
  ExpTreeDone(Folded);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, FailingNodesSetTheFlagAndKeepComputing) {
  struct {
    const char* Text;
    double AAValue;
    bool ExpectInfinity;
  } const Cases[] = {
      {"1/aa + x", 0, true},        // an infinity
      {"sqrt(aa) + x", -1, false},  // real NaN although the complex root is i
  };
  for (const auto& C : Cases) {
    AA = C.AAValue;
    ExpTree Tree = Compile(C.Text);
    bool Flag = false;
    ExpTree Folded;
    ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
    EXPECT_TRUE(Flag) << C.Text;
    ASSERT_NE(Folded.EtRootNodePtr, nullptr);
    // The failing node keeps its operand and still computes from it.
    const ExpNode* Failing = Folded.EtRootNodePtr->EvLeftPtr;
    EXPECT_FALSE(Failing->EvIsConst) << C.Text;
    EXPECT_NE(Failing->EvLeftPtr, nullptr) << C.Text;
    X = 1;
    double V = 0;
    EXPECT_FALSE(ExpTreeCalcReal(Folded, V)) << C.Text;
    if (C.ExpectInfinity)
      EXPECT_TRUE(std::isinf(V)) << C.Text;
    else
      EXPECT_TRUE(std::isnan(V)) << C.Text;
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
  }
}

TEST_F(FoldingFixture, NilCellGivesAnUnfoldedCopy) {
  AA = 1;
  ExpTree Tree = Compile("aa + x*sin(y)");
  bool Flag = true;
  ExpTree Copy;
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, nullptr, Flag, Copy), 0);
  EXPECT_FALSE(Flag);
  EXPECT_EQ(CountNodes(Copy.EtRootNodePtr), CountNodes(Tree.EtRootNodePtr));
  EXPECT_EQ(CountVariableNodes(Copy.EtRootNodePtr), 3);
  ExpTreeDone(Copy);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, NodeWithoutComplexFormKeepsItsOperands) {
  ExpTree Tree = Compile("max(1, 2) + x");
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
  EXPECT_FALSE(Flag);
  const ExpNode* Max = Folded.EtRootNodePtr->EvLeftPtr;
  EXPECT_EQ(Max->EvIntOp, eIntConst);
  EXPECT_EQ(Max->EvIntConst, 2);
  EXPECT_EQ(Max->EvRealOp, eRealConst);
  EXPECT_EQ(Max->EvRealConst, 2);
  EXPECT_FALSE(Max->EvIsConst);
  EXPECT_NE(Max->EvLeftPtr, nullptr);
  EXPECT_NE(Max->EvRightPtr, nullptr);
  X = 0.5;
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
  EXPECT_EQ(V, 2.5);
  ExpTreeDone(Folded);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, TwoLiveVariablesStayLive) {
  AA = 3;
  BB = 4;
  ExpTree Tree = Compile("aa*x + bb*y + aa*bb");
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverTwoVars(Tree, &X, &Y, Flag, Folded), 0);
  EXPECT_FALSE(Flag);
  EXPECT_EQ(CountVariableNodes(Folded.EtRootNodePtr), 2);
  for (double XV : {0.0, 1.0, -2.5})
    for (double YV : {0.0, 3.0}) {
      X = XV;
      Y = YV;
      double V;
      ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
      EXPECT_EQ(V, 3 * XV + 4 * YV + 12);
    }
  ExpTreeDone(Folded);
  ExpTreeDone(Tree);
}

// A nil cell among the live variables matches every variable leaf (each has a
// nil pointer among its three), so every variable stays live; a real pair of
// cells freezes the rest.
TEST_F(FoldingFixture, NilLiveCellKeepsEveryVariableLive) {
  struct {
    const char* Name;
    const void* First;
    const void* Second;
    int LiveLeaves;
  } const Cases[] = {
      {"x and nil", &X, nullptr, 3},
      {"nil and y", nullptr, &Y, 3},
      {"nil and nil", nullptr, nullptr, 3},
      {"x and y", &X, &Y, 2},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    AA = 2;
    X = 1;
    Y = 10;
    ExpTree Tree = Compile("aa*x + y");
    bool Flag = true;
    ExpTree Folded;
    ASSERT_EQ(GetExpTreeOverTwoVars(Tree, C.First, C.Second, Flag, Folded), 0);
    EXPECT_FALSE(Flag);
    EXPECT_EQ(CountVariableNodes(Folded.EtRootNodePtr), C.LiveLeaves);
    // Every cell changes after the copy was made: a live one is read again,
    // a frozen one keeps the value it had.
    AA = 3;
    X = 5;
    Y = 100;
    double V = 0;
    ASSERT_TRUE(ExpTreeCalcReal(Folded, V));
    EXPECT_EQ(V, C.LiveLeaves == 3 ? 3 * 5 + 100 : 2 * 5 + 100);
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
  }

  // One leaf at a time: a real and an integer variable stay variables when
  // the live cell is nil, and become constants for some other cell.
  std::int64_t N = 7;
  for (bool IntLeaf : {false, true}) {
    SCOPED_TRACE(IntLeaf ? "integer leaf" : "real leaf");
    ExpNode Leaf;
    ExpNodeInit(Leaf);
    if (IntLeaf) {
      Leaf.EvIntVarPtr = &N;
      Leaf.EvIntOp = eIntVar;
      Leaf.EvRealOp = eRealIntVar;
      Leaf.EvComplexOp = eComplexIntVar;
    } else {
      Leaf.EvRealVarPtr = &X;
      Leaf.EvRealOp = eRealVar;
      Leaf.EvComplexOp = eComplexRealVar;
    }
    ExpNode Kept = Leaf;
    ExpConvertAllButVarToConst(&Kept, nullptr);
    EXPECT_FALSE(Kept.EvIsConst);
    EXPECT_EQ(Kept.EvRealOp, Leaf.EvRealOp);
    ExpVarPtrs WithNil;
    ExpAddVarPtr(WithNil, &T);
    ExpAddVarPtr(WithNil, nullptr);
    ExpConvertAllButVarsToConst(&Kept, WithNil);
    EXPECT_FALSE(Kept.EvIsConst);
    ExpNode Frozen = Leaf;
    ExpConvertAllButVarToConst(&Frozen, &T);
    EXPECT_TRUE(Frozen.EvIsConst);
    EXPECT_EQ(Frozen.EvRealOp, eRealConst);
  }
}

TEST_F(FoldingFixture, FoldedTreeGivesTheSameValuesAsTheOriginal) {
  AA = 0.7;
  BB = -1.3;
  ExpTree Tree = Compile("bb*sin(aa/sqrt(1+x^2+y^2))*exp(-aa*(x^2+y^2)) + round(aa*10)^2");
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverTwoVars(Tree, &X, &Y, Flag, Folded), 0);
  EXPECT_FALSE(Flag);
  EXPECT_LT(CountNodes(Folded.EtRootNodePtr), CountNodes(Tree.EtRootNodePtr));
  for (double XV = -2; XV <= 2; XV += 0.37)
    for (double YV = -2; YV <= 2; YV += 0.41) {
      X = XV;
      Y = YV;
      double A, B;
      ASSERT_TRUE(ExpTreeCalcReal(Tree, A));
      ASSERT_TRUE(ExpTreeCalcReal(Folded, B));
      EXPECT_EQ(A, B);
    }
  ExpTreeDone(Folded);
  ExpTreeDone(Tree);
}

// An optimised copy of a real tree is evaluated from its instruction array;
// its copy by ExpTreeCopy is walked node by node. Both must give the same
// validity and the same value to the last bit, for every real operation, for
// operands that are constants, variables or sub-expressions on either side,
// for the sub-expressions that read other domains, and for invalid values and
// trapped integer failures.
TEST_F(FoldingFixture, FlattenedCopyComputesExactlyAsTheWalkedTree) {
  const char* const Texts[] = {
      "x",
      "aa",
      "x + y",
      "aa*x^2 + bb*x*y - aa*y^3 + 1",
      "(x - y)*(x + y)/aa - bb/(x*y) + aa - x",
      "-x^2 + (-y) * 2",
      "x^y + aa^x + x^bb + x^0.5 + x^(-3) + x^round(y)",
      "bb*sin(aa/sqrt(1+x^2+y^2))*exp(-aa*(x^2+y^2))",
      "(2+cos(y))*cos(x)",
      "tan(x) + cot(y) + sec(x) + csc(y) + cotan(x) + cosec(y)",
      "sinh(x) - cosh(y) + tanh(x*y) + coth(x)",
      "arcsin(x) + arccos(y) + arctan(x) + arctan2(y, x) + arctan2(aa, y)",
      "arcsinh(x) + arccosh(y) + arctanh(x) + arcsech(y) + arccoth(x)",
      "ln(x) + log(y, x) + log(aa, x) + exp(x) + sqrt(y) + cubert(x) + cubert(-y)",
      "abs(x) + sign(y) + round(x*3) + trunc(y*3) + min(x, y) + max(aa, y) + min(x, 2)",
      "sn(x) + cn(y) + dn(x + y)",
      "re(exp(i*x)) + im(exp(i*y)) * arg(x) + re(abs(x + i*y))",
      "1 + x^(round(y)*round(y))",  // integer overflow inside the evaluation
      "1 + x^(2^round(y))",         // negative or huge integer exponent
  };
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const double Values[] = {-2.5, -1, -0.3, 0, 0.5, 1, 2.25, 7, 1e300, 4e9, Inf, NaN};
  AA = 1.7;
  BB = -0.45;
  MM = 0.3;
  int Compared = 0, Failures = 0;
  for (const char* Text : Texts) {
    ExpTree Tree = Compile(Text);
    bool Flag = true;
    ExpTree Folded;
    ASSERT_EQ(GetExpTreeOverTwoVars(Tree, &X, &Y, Flag, Folded), 0) << Text;
    ExpTree Walked;
    ASSERT_EQ(ExpTreeCopy(Folded, Walked), 0);
    EXPECT_GT(ExpTreeProgramLength(Folded), 0) << Text;
    EXPECT_EQ(ExpTreeProgramLength(Walked), 0) << Text;
    for (double XV : Values)
      for (double YV : Values) {
        X = XV;
        Y = YV;
        // The extended value, before the entry points round it to double.
        bool FailedA = false, FailedB = false;
        long double EA = 1, EB = 2;
        try {
          EA = ExpCalcReal(Walked.EtRootNodePtr);
        } catch (const ExpEvaluationFailure&) {
          FailedA = true;
        }
        try {
          EB = ExpTreeExtendedValue(Folded);
        } catch (const ExpEvaluationFailure&) {
          FailedB = true;
        }
        EXPECT_EQ(FailedA, FailedB) << Text << " at " << XV << ", " << YV;
        if (FailedA) ++Failures;
        if (!FailedA && !FailedB) {
          EXPECT_TRUE(EA == EB || (std::isnan(EA) && std::isnan(EB)))
              << Text << " at " << XV << ", " << YV << ": " << static_cast<double>(EA)
              << " and " << static_cast<double>(EB) << " differ by "
              << static_cast<double>(EA - EB);
        }
        double A = 1, B = 2;
        const bool ValidA = ExpTreeCalcReal(Walked, A);
        const bool ValidB = ExpTreeCalcReal(Folded, B);
        EXPECT_EQ(ValidA, ValidB) << Text << " at " << XV << ", " << YV;
        EXPECT_EQ(std::memcmp(&A, &B, sizeof A), 0)
            << Text << " at " << XV << ", " << YV << ": " << A << " and " << B;
        complex ZA{1, 1}, ZB{2, 2};
        EXPECT_EQ(ExpTreeCalcComplex(Walked, ZA), ExpTreeCalcComplex(Folded, ZB)) << Text;
        EXPECT_EQ(std::memcmp(&ZA, &ZB, sizeof ZA), 0) << Text;
        ++Compared;
      }
    ExpTreeDone(Walked);
    ExpTreeDone(Folded);
    ExpTreeDone(Tree);
  }
  EXPECT_EQ(Compared, 19 * 12 * 12);
  EXPECT_GT(Failures, 0);  // the integer failures were met and trapped alike
}

TEST_F(FoldingFixture, InstructionsBelongToOptimisedRealCopiesOnly) {
  ExpTree Tree = Compile("aa*x + sin(y)");
  EXPECT_EQ(ExpTreeProgramLength(Tree), 0);  // a compiled tree is walked
  bool Flag = true;
  ExpTree Folded;
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
  EXPECT_EQ(ExpTreeProgramLength(Folded), 2);  // the product with its constant, the sum
  // Compiling into the copy again, or clearing it, drops the instructions.
  ExpTreeClear(Folded);
  EXPECT_EQ(ExpTreeProgramLength(Folded), 0);
  EXPECT_EQ(Folded.EtProgramPtr, nullptr);
  ASSERT_EQ(GetExpTreeOverOneVar(Tree, &X, Flag, Folded), 0);
  ExpTreeDone(Folded);
  // A complex tree keeps no instructions.
  ExpTree Complex;
  ExpTreeInit(Complex, eExpTypeComplex);
  ExpError Error;
  ASSERT_EQ(ExpCompile("aa*x + i", eExpTypeComplex, NoConstants, Vars, Complex, Error), 0);
  ASSERT_EQ(GetExpTreeOverOneVar(Complex, &X, Flag, Folded), 0);
  EXPECT_EQ(ExpTreeProgramLength(Folded), 0);
  ExpTreeDone(Folded);
  ExpTreeDone(Complex);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, FailedCopyReturnsTheMemoryCodeAndAnEmptyTree) {
  ExpTree Tree = Compile("aa + x*sin(y)");
  const std::int64_t Live = ExpLiveNodeCount();
  ExpSetNodeAllocationLimit(Live + 3);
  bool Flag = true;
  ExpTree Folded;
  std::int32_t Err = GetExpTreeOverOneVar(Tree, &X, Flag, Folded);
  ExpSetNodeAllocationLimit(-1);
  EXPECT_EQ(Err, 12);
  EXPECT_EQ(Folded.EtRootNodePtr, nullptr);
  EXPECT_EQ(ExpLiveNodeCount(), Live);
  ExpTreeDone(Tree);
}

TEST_F(FoldingFixture, FoldNodeTrapsIntegerFailures) {
  // A node built by hand: the integer product of two constants that overflows.
  ExpNode* Node = nullptr;
  ASSERT_EQ(ExpNodeCreate(Node), 0);
  ASSERT_EQ(ExpNodeCreate(Node->EvLeftPtr), 0);
  ASSERT_EQ(ExpNodeCreate(Node->EvRightPtr), 0);
  for (ExpNode* Leaf : {Node->EvLeftPtr, Node->EvRightPtr}) {
    Leaf->EvIntOp = eIntConst;
    Leaf->EvIntConst = 1LL << 62;
    Leaf->EvRealOp = eRealConst;
    Leaf->EvRealConst = 4611686018427387904.0L;
    Leaf->EvComplexOp = eComplexConst;
    Leaf->EvComplexConst = complex{4611686018427387904.0, 0};
    Leaf->EvIsConst = true;
  }
  Node->EvIntOp = eIntProduct;
  Node->EvRealOp = eRealProduct;
  Node->EvComplexOp = eComplexProduct;
  bool Flag = false;
  FoldNodeConstants(Node, Flag);
  EXPECT_TRUE(Flag);
  EXPECT_FALSE(Node->EvIsConst);
  EXPECT_EQ(Node->EvIntOp, eIntProduct);
  EXPECT_NE(Node->EvLeftPtr, nullptr);
  // Without the integer form the same node folds completely.
  Node->EvIntOp = eIntNotImplemented;
  FoldNodeConstants(Node, Flag);
  EXPECT_FALSE(Flag);
  EXPECT_TRUE(Node->EvIsConst);
  EXPECT_EQ(Node->EvLeftPtr, nullptr);
  EXPECT_EQ(Node->EvRealConst, 4611686018427387904.0L * 4611686018427387904.0L);
  ExpDisposeBranch(Node);
}

}  // namespace
