/*
 * Compiles short formula texts against the variable cells of a FormulaTestTables, sets those cells
 * and compares what the evaluation entry points return: a validity flag and a value. A tree reads
 * its variables from the cells at evaluation time, so the order of compiling and setting them is
 * free. Other tests work on the trees themselves: constness, deep copies, node initialisation and
 * the count of live nodes. That count is shared by the whole program, so a test that compares it
 * must release its trees first, by ExpTreeDone or ExpTreeClear.
 */
#include "formula/ExpTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formula/FormulaTestTables.h"
#include "toolbox/NumericPrimitives.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Ties a compiled tree to a scope: the destructor releases its nodes, also when an ASSERT leaves
// the test early. The cells of Tables may be changed after construction, since evaluation reads
// them afresh.
struct Compiled {
  ExpTree Tree;
  Compiled(const FormulaTestTables& Tables, const char* Text, ExpType Type = eExpTypeReal) {
    ExpError Error;
    Tables.Compile(Text, Type, Tree, Error);
    // An ASSERT cannot be used in a constructor because it returns from the function, so a failed
    // compile is reported here and the test goes on with whatever tree is left.
    EXPECT_FALSE(Error.ErErrorFlag) << Text << ": " << Error.ErMessage;
  }
  ~Compiled() { ExpTreeDone(Tree); }
};

// Failures inside evaluation make the value invalid (false, 0) and never stop
// the program: integer overflow and range failures of integer sub-expressions.
TEST(Evaluation, IntegerFailuresMakeTheValueInvalid) {
  FormulaTestTables Tables;
  // The exponents are computed as 64-bit integers, whose largest value is about 9.22e18: 4e9
  // squared is 1.6e19, and 3^40 is about 1.2e19. For y = -1e30 the rounding itself succeeds with
  // the most negative integer, and only the negation or abs after it fails. The last three cases
  // use x = 1, where a wrapped exponent would still give a valid 1 and hide the failure.
  struct {
    const char* Text;
    double X, Y;
  } const Cases[] = {
      {"x^(round(y)*round(y))", 2, 4e9},           // product overflows 64 bits
      {"x^(round(y)+round(y))", 2, 9e18},          // sum overflows
      {"x^(round(-y)-round(y))", 2, 9e18},         // difference overflows
      {"x^(2^round(y))", 2, -1},                   // negative integer exponent
      {"x^(2^round(y))", 2, 5e9},                  // exponent above 4294967295
      {"x^(3^round(y))", 1, 40},                   // 3^40 overflows
      {"x^(-round(y))", 1, -1e30},                 // negating the most negative integer
      {"x^abs(round(y))", 1, -1e30},               // its absolute value
  };
  for (const auto& C : Cases) {
    Tables.X = C.X;
    Tables.Y = C.Y;
    Compiled T(Tables, C.Text);
    // The results start at values other than 0, so the checks show that a failed evaluation writes
    // 0 and does not leave the variable untouched.
    double V = 123;
    EXPECT_FALSE(ExpTreeCalcReal(T.Tree, V)) << C.Text;
    EXPECT_EQ(V, 0) << C.Text;
    complex Z{1, 1};
    EXPECT_FALSE(ExpTreeCalcComplex(T.Tree, Z)) << C.Text;
    EXPECT_EQ(Z, (complex{0, 0})) << C.Text;
  }
}

TEST(Evaluation, IntegerPowersAtTheEdgesOfTheRange) {
  // 3^39 is the last power of 3 that fits in 64 bits; one more factor 3 passes
  // 9223372036854775807.
  EXPECT_EQ(ExpIntPowerChecked(3, 39), 4052555153018976267LL);
  // The range is not symmetric: -2^63 is exactly the smallest integer, while 2^63 is one above the
  // largest, so the same exponent throws for base 2 below.
  EXPECT_EQ(ExpIntPowerChecked(-2, 63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ExpIntPowerChecked(0, 0), 1);
  EXPECT_EQ(ExpIntPowerChecked(1, 4294967295LL), 1);
  EXPECT_EQ(ExpIntPowerChecked(-1, 4294967295LL), -1);
  EXPECT_THROW(ExpIntPowerChecked(2, 63), ExpEvaluationFailure);
  // The exponent is checked on its own, whatever the base: 1 to any power would be 1, yet -1 and
  // 4294967296 throw, while 4294967295 is still accepted.
  EXPECT_THROW(ExpIntPowerChecked(1, -1), ExpEvaluationFailure);
  EXPECT_THROW(ExpIntPowerChecked(1, 4294967296LL), ExpEvaluationFailure);
  EXPECT_THROW(IntAbs(std::numeric_limits<std::int64_t>::min()), ExpEvaluationFailure);
}

TEST(Evaluation, IntegerRoundAndTruncOutsideTheRangeGiveTheMostNegativeInteger) {
  FormulaTestTables Tables;
  Tables.X = 1;
  // x^round(y) with x = 1 is 1 for every integer exponent, also the most
  // negative one, so the value shows that the exponent was computed without
  // a failure; x = 2 then underflows to 0.
  for (double Y : {1e30, -1e30, kNaN, kInf}) {
    Tables.Y = Y;
    Compiled Round(Tables, "x^round(y)");
    Compiled Trunc(Tables, "x^trunc(y)");
    double V = 0;
    EXPECT_TRUE(ExpTreeCalcReal(Round.Tree, V)) << Y;
    EXPECT_EQ(V, 1);
    EXPECT_TRUE(ExpTreeCalcReal(Trunc.Tree, V)) << Y;
    EXPECT_EQ(V, 1);
  }
  // The complex domain powers by the same integer exponent.
  Tables.Y = -1e30;
  ExpTree ComplexPower;
  ExpTreeInit(ComplexPower, eExpTypeComplex);
  ExpError Error;
  ASSERT_EQ(ExpCompile("x^round(y)", eExpTypeComplex, Tables.NoConstants, Tables.RealVars,
                       ComplexPower, Error), 0);
  // Makes sure the value below comes from the integer power node; a general complex power could
  // also give 1 and prove nothing about the integer exponent.
  ASSERT_EQ(ComplexPower.EtRootNodePtr->EvComplexOp, eComplexIntPower);
  complex Z;
  EXPECT_TRUE(ExpTreeCalcComplex(ComplexPower, Z));
  EXPECT_EQ(Z, (complex{1, 0}));
  ExpTreeDone(ComplexPower);

  Tables.X = 2;
  Tables.Y = 1e30;
  Compiled Round(Tables, "x^round(y)");
  double V = 1;
  EXPECT_TRUE(ExpTreeCalcReal(Round.Tree, V));
  EXPECT_EQ(V, 0);
}

TEST(Evaluation, RealDomainEdgeCases) {
  FormulaTestTables Tables;
  // Validity is judged on the final double, so an infinity or NaN there gives false, but the value
  // is still delivered. Comparisons with NaN are false, and min and max then yield their second
  // operand: max(2, NaN) is NaN, max(NaN, 2) is 2. In the last row trunc(-2.7) is -2 and
  // round(-2.5) goes away from zero to -3, which sums to -5.
  struct {
    const char* Text;
    double X, Y;
    double Expected;  // NaN: expect NaN
    bool Valid;
  } const Cases[] = {
      {"1/x", 0, 0, kInf, false},
      {"min(x, y)", kNaN, 2, 2, true},
      {"max(x, y)", 2, kNaN, kNaN, false},
      {"max(x, y)", kNaN, 2, 2, true},
      {"sign(x)", kNaN, 0, 1, true},
      {"sign(x)", -0.0, 0, 0, true},
      {"sqrt(x)", -1, 0, kNaN, false},
      {"x^0.5", -4, 0, kNaN, false},
      {"x^(-1)", 4, 0, 0.25, true},
      {"x^(-2)", 0, 0, kInf, false},
      {"x^0", 0, 0, 1, true},
      {"1/(1/x)", 0, 0, 0, true},  // intermediate infinities that cancel are not noticed
      {"x*y*y/y", 1, 1e300, 1e300, true},  // extended range inside the evaluation
      {"cubert(x)", -0.0, 0, 0, true},
      {"trunc(x) + round(y)", -2.7, -2.5, -5, true},
  };
  for (const auto& C : Cases) {
    Tables.X = C.X;
    Tables.Y = C.Y;
    Compiled T(Tables, C.Text);
    double V = 123;
    EXPECT_EQ(ExpTreeCalcReal(T.Tree, V), C.Valid) << C.Text;
    // NaN is unequal to itself, so EXPECT_EQ could not pass for it and it needs its own check.
    if (std::isnan(C.Expected))
      EXPECT_TRUE(std::isnan(V)) << C.Text;
    else
      EXPECT_EQ(V, C.Expected) << C.Text;
  }
}

TEST(Evaluation, EntryPointsConvertBetweenDomains) {
  FormulaTestTables Tables;
  Tables.X = 2;
  Compiled Real(Tables, "x");
  complex Z{9, 9};
  EXPECT_TRUE(ExpTreeCalcComplex(Real.Tree, Z));
  EXPECT_EQ(Z, (complex{2, 0}));

  Tables.Z = complex{1, kInf};
  Compiled Complex(Tables, "z", eExpTypeComplex);
  double V = 5;
  EXPECT_FALSE(ExpTreeCalcReal(Complex.Tree, V));  // a complex tree has no real value here
  EXPECT_EQ(V, 0);
  EXPECT_FALSE(ExpTreeCalcComplex(Complex.Tree, Z));  // one part infinite

  ExpTree Int;
  ExpTreeInit(Int, eExpTypeInt);
  ExpError Error;
  ASSERT_EQ(ExpCompile("2^62 + n", eExpTypeInt, Tables.NoConstants, Tables.RealVars, Int, Error), 0);
  Tables.N = 5;
  EXPECT_TRUE(ExpTreeCalcReal(Int, V));
  // Doubles near 2^62 are 1024 apart, so the 5 is lost in rounding on both sides and the
  // comparison is exact.
  EXPECT_EQ(V, 4611686018427387904.0 + 5);
  EXPECT_TRUE(ExpTreeCalcComplex(Int, Z));
  EXPECT_EQ(Z, (complex{4611686018427387904.0 + 5, 0}));
  // With n at the largest integer, adding 2^62 overflows, and the failure must also reach the
  // caller of an integer tree.
  Tables.N = std::numeric_limits<std::int64_t>::max();
  EXPECT_FALSE(ExpTreeCalcReal(Int, V));
  ExpTreeDone(Int);

  // A tree without nodes has no value in either domain, yet it counts as constant because it reads
  // no variable.
  ExpTree Empty;
  ExpTreeInit(Empty, eExpTypeReal);
  EXPECT_FALSE(ExpTreeCalcReal(Empty, V));
  EXPECT_FALSE(ExpTreeCalcComplex(Empty, Z));
  EXPECT_TRUE(ExpIsConstant(Empty));
}

TEST(Evaluation, VariableCellsAreReadAtEveryEvaluation) {
  FormulaTestTables Tables;
  Compiled T(Tables, "x*x + y");
  double V;
  for (double X : {0.0, 1.5, -3.0}) {
    // The tree is compiled once and only the cells change, so a value kept from an earlier round
    // would show: the results are 1, 3.25 and 10, all exact in double.
    Tables.X = X;
    Tables.Y = 1;
    ASSERT_TRUE(ExpTreeCalcReal(T.Tree, V));
    EXPECT_EQ(V, X * X + 1);
  }
}

TEST(Evaluation, RealDomainRunsInExtendedPrecision) {
  // 1e-17 added to 1 and taken away again survives only in extended precision.
  FormulaTestTables Tables;
  Tables.X = 1;
  Tables.Y = 1e-17;
  Compiled T(Tables, "(x + y - x)/y");
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(T.Tree, V));
  // Extended numbers just above 1 are about 1.1e-19 apart, so 1e-17 survives with an error below
  // one percent, well inside the tolerance. In double the spacing is 2.2e-16: the sum would stay 1
  // and the result would be 0.
  EXPECT_NEAR(V, 1, 0.1);
}

TEST(Constness, ConstantTreesReadNoVariable) {
  FormulaTestTables Tables;
  Compiled Sin(Tables, "sin(pi/4)");
  EXPECT_TRUE(ExpIsConstant(Sin.Tree));
  Compiled Diff(Tables, "x - x");
  // Constness depends on whether a variable is read, not on the value, which is 0 for every finite
  // x.
  EXPECT_FALSE(ExpIsConstant(Diff.Tree));
  Compiled Inner(Tables, "2*round(n)");
  EXPECT_FALSE(ExpIsConstant(Inner.Tree));
}

TEST(TreeManagement, CopyIsDeepAndIndependent) {
  FormulaTestTables Tables;
  Tables.X = 3;
  const std::int64_t Before = ExpLiveNodeCount();
  ExpTree Original;
  ExpError Error;
  Tables.Compile("x*sin(x) + 2", eExpTypeReal, Original, Error);
  const std::int64_t Nodes = ExpLiveNodeCount() - Before;
  // The six nodes are the sum, the product, x, sin, its argument x, and 2.
  EXPECT_EQ(Nodes, 6);
  ExpTree Copy;
  ExpTreeInit(Copy, eExpTypeNone);
  ASSERT_EQ(ExpTreeCopy(Original, Copy), 0);
  EXPECT_EQ(Copy.EtType, eExpTypeReal);
  EXPECT_EQ(ExpLiveNodeCount() - Before, 2 * Nodes);
  EXPECT_NE(Copy.EtRootNodePtr, Original.EtRootNodePtr);
  EXPECT_NE(Copy.EtRootNodePtr->EvLeftPtr, Original.EtRootNodePtr->EvLeftPtr);
  // The original goes first, so the evaluation of the copy below would read released nodes if the
  // two shared any.
  ExpTreeDone(Original);
  EXPECT_EQ(Original.EtRootNodePtr, nullptr);
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(Copy, V));
  EXPECT_DOUBLE_EQ(V, 3 * std::sin(3.0) + 2);
  ExpTreeClear(Copy);
  EXPECT_EQ(Copy.EtType, eExpTypeReal);  // cleared trees keep their type
  EXPECT_EQ(ExpLiveNodeCount(), Before);
}

TEST(TreeManagement, FailedCopyFreesWhatWasCopied) {
  FormulaTestTables Tables;
  ExpTree Original;
  ExpError Error;
  Tables.Compile("x*sin(x) + y", eExpTypeReal, Original, Error);
  const std::int64_t Before = ExpLiveNodeCount();
  // The original's six nodes are already in Before, so the limit lets the copy make 0 to 5 of the
  // six it needs. Each pass therefore fails at a later node, with more copied nodes to release.
  for (std::int64_t Allowed = 0; Allowed < 6; ++Allowed) {
    ExpSetNodeAllocationLimit(Before + Allowed);
    ExpTree Copy;
    std::int32_t Err = ExpTreeCopy(Original, Copy);
    // The limit is global, so it is lifted before the checks and cannot disturb later allocations.
    ExpSetNodeAllocationLimit(-1);
    EXPECT_EQ(Err, 12) << Allowed;
    EXPECT_EQ(Copy.EtRootNodePtr, nullptr);
    EXPECT_EQ(ExpLiveNodeCount(), Before);
  }
  ExpTreeDone(Original);
}

TEST(TreeManagement, NodeInitClearsEveryField) {
  ExpNode N;
  N.EvIntConst = 5;
  N.EvRealConst = 2;
  N.EvIsConst = true;
  N.EvRealOp = eRealSin;
  ExpNodeInit(N);
  EXPECT_EQ(N.EvIntConst, 0);
  EXPECT_EQ(N.EvRealConst, 0);
  EXPECT_EQ(N.EvComplexConst, (complex{0, 0}));
  EXPECT_EQ(N.EvLeftPtr, nullptr);
  EXPECT_EQ(N.EvRealVarPtr, nullptr);
  EXPECT_EQ(N.EvRealOp, eRealNotImplemented);
  EXPECT_FALSE(N.EvIsConst);
  ExpNode* Nil = nullptr;
  ExpDisposeBranch(Nil);  // does nothing for nil
  EXPECT_EQ(Nil, nullptr);
}

TEST(SmallRoutines, RealAndComplexHelpers) {
  EXPECT_EQ(ExpCubeRt(-8), -2);
  EXPECT_EQ(ExpCubeRt(0), 0);
  EXPECT_TRUE(std::isnan(static_cast<double>(ExpCubeRt(std::nanl("")))));
  EXPECT_EQ(ExtMin(1, 2), 1);
  EXPECT_EQ(ExtMax(1, 2), 2);
  EXPECT_EQ(IntSign(-5), -1);
  EXPECT_EQ(IntSign(0), 0);
  // Halves round away from zero in each part separately.
  EXPECT_EQ(ComplexRound(complex{2.5, -2.5}), (complex{3, -3}));
  EXPECT_EQ(ComplexTrunc(complex{2.5, -2.5}), (complex{2, -2}));
  // The modulus, 5 for -3 + 4i, comes back as a complex number with imaginary part 0.
  EXPECT_EQ(ComplexAbs(complex{-3, 4}), (complex{5, 0}));
  EXPECT_EQ(ComplexCubeRt(complex{27, 0}), (complex{3, 0}));
  complex S = ComplexSecant(complex{0, 0});
  EXPECT_EQ(S, (complex{1, 0}));
}

}  // namespace

namespace {

// Compares the extended results before they are rounded to double. A power that multiplies in
// another order, such as ((x*x)*x)*x against (x*x)*(x*x), can differ in the last bit and would be
// noticed here.
TEST(Evaluation, SmallIntegerPowersEqualIntPowerAXToTheLastBit) {
  FormulaTestTables Tables;
  ExpTree Trees[5];
  const char* Texts[5] = {"x^0", "x^1", "x^2", "x^3", "x^4"};
  for (int K = 0; K < 5; ++K) {
    ExpError Error;
    Tables.Compile(Texts[K], eExpTypeReal, Trees[K], Error);
    ASSERT_FALSE(Error.ErErrorFlag);
  }
  for (double X : {0.1, -1.7, 3.3333333333333335, 1e100, -7e-80, 123456.789}) {
    Tables.X = X;
    for (int K = 0; K < 5; ++K)
      EXPECT_EQ(ExpCalcReal(Trees[K].EtRootNodePtr), IntPowerAX(X, K)) << X << "^" << K;
  }
  for (ExpTree& T : Trees) ExpTreeDone(T);
}

}  // namespace
