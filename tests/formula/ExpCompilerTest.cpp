/*
 * Formula texts are compiled into expression trees, and the trees, their values or the reported
 * errors are checked against tables of expected results. The value tests fill the cells of a
 * FormulaTestTables, compile, evaluate the tree and release it with ExpTreeDone; the error tests
 * expect an empty tree and an unchanged live node count instead. Further tests look inside the
 * root node to see which integer, real and complex operations were chosen and what was folded, and
 * the last ones query the variable and function tables directly. The node counter and the
 * allocation limit are shared by the whole process, so counts are compared as differences and the
 * limit is lifted again after use.
 */
#include "formula/ExpCompiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "formula/ExpFunctionTable.h"
#include "formula/FormulaTestTables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Results start as NaN so that an evaluation which leaves its output untouched fails EXPECT_NEAR,
// because no comparison with NaN holds.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RealCase {
  const char* Text;
  double X, Y;
  double Expected;
};

// Texts that compile as real formulas, with the cells x, y (mm = 0, t = 0.7).
const RealCase kRealCases[] = {
    {"-x^2", 3, 0, -9},  // the sign applies to the whole first term
    {"-x*y", 3, 2, -6},
    {"-x+y", 3, 2, -1},
    {"+x", 3, 0, 3},
    {"2*(-3)", 0, 0, -6},
    {"2^(x-4)", 3, 0, 0.5},
    {"(2^3)^2", 0, 0, 64},
    {"2^(3^2)", 0, 0, 512},
    {"3.", 0, 0, 3},
    {"0.125", 0, 0, 0.125},
    {"7/2", 0, 0, 3.5},
    {"SIN(PI/2)", 0, 0, 1},
    {"Sin(pi/6)*2", 0, 0, 1},
    {"2.0^(-1)", 0, 0, 0.5},
    {"x^(-1)", 4, 0, 0.25},
    {"10.0^19", 0, 0, 1e19},
    {"9223372036854775807", 0, 0, 9223372036854775807.0},
    {" \t1 +\r\n2 ", 0, 0, 3},
    {"re(exp(i*t))", 0, 0, std::cos(0.7)},
    {"im(exp(i*t))", 0, 0, std::sin(0.7)},
    {"log(10, 1000)", 0, 0, 3},
    {"arctan2(1, 0)", 0, 0, kPi / 2},
    {"arctan2(0, -1)", 0, 0, kPi},
    {"max(1, 2.5)", 0, 0, 2.5},
    {"min(x, y)", 3, 2, 2},
    {"re(conj(x + i))", 1.5, 0, 1.5},
    {"sn(x)", 0.3, 0, std::sin(0.3)},
    {"cn(x)", 0.3, 0, std::cos(0.3)},
    {"dn(x)", 0.3, 0, 1},
    {"round(2.5)", 0, 0, 3},  // real round: halves away from zero
    {"round(-2.5)", 0, 0, -3},
    {"2^round(x)", 2.5, 0, 4},  // integer round inside the exponent: halves to even
    {"2^round(x)", 3.5, 0, 16},
    {"trunc(-x)", 2.7, 0, -2},
    {"x - x", 5, 0, 0},
    {"cubert(-8)", 0, 0, -2},
    {"cubert(x)", 27, 0, 3},
    {"e", 0, 0, 2.718281828459045},
    {"abs(-3) + abs(x)", -1.5, 0, 4.5},
    {"sign(x)", -0.0, 0, 0},
    {"sgn(x) + signum(y)", -4, 9, 0},
    {"arg(x)", -1, 0, kPi},
    {"arg(x)", 2, 0, 0},
    {"cot(x) + tan(x)", 0.25, 0, 1 / std::tan(0.25) + std::tan(0.25)},
    {"sec(x) * cos(x)", 0.4, 0, 1},
    {"csc(x) * sin(x)", 0.4, 0, 1},
    {"coth(x)", 1, 0, std::cosh(1.0) / std::sinh(1.0)},
    {"arccoth(x)", 2, 0, std::atanh(0.5)},
    {"arcsech(x)", 0.5, 0, std::acosh(2.0)},
    {"arcsinh(x) + arccosh(y)", 1, 2, std::asinh(1.0) + std::acosh(2.0)},
    {"arctanh(x)", 0.5, 0, std::atanh(0.5)},
    {"sqrt(x*x + y*y)", 3, 4, 5},
    {"ln(e^x)", 2, 0, 2},
    {"n + 1", 0, 0, 8},  // integer variable n = 7
    {"x^n", 2, 0, 128},
};

class RealFormulas : public testing::TestWithParam<RealCase> {};

TEST_P(RealFormulas, CompileAndEvaluate) {
  const RealCase& C = GetParam();
  FormulaTestTables Tables;
  Tables.X = C.X;
  Tables.Y = C.Y;
  Tables.T = 0.7;
  // Gives "n + 1" its 8 and "x^n" with x = 2 its 2^7 = 128.
  Tables.N = 7;
  ExpTree Tree;
  ExpError Error;
  ASSERT_EQ(Tables.Compile(C.Text, eExpTypeReal, Tree, Error), 0) << C.Text << ": " << Error.ErMessage;
  // A zero return is not proof of success: errors in the text also return 0 and show only in this
  // flag, as the CompileErrors rows expect.
  EXPECT_FALSE(Error.ErErrorFlag);
  EXPECT_EQ(Tree.EtType, eExpTypeReal);
  double V = kNaN;
  EXPECT_TRUE(ExpTreeCalcReal(Tree, V)) << C.Text;
  // The tolerance is relative above 1 and absolute below it: 1e19 may be off by 1e7, while 0.125
  // must still match within 1e-12.
  EXPECT_NEAR(V, C.Expected, 1e-12 * std::max(1.0, std::fabs(C.Expected))) << C.Text;
  ExpTreeDone(Tree);
}

INSTANTIATE_TEST_SUITE_P(Table, RealFormulas, testing::ValuesIn(kRealCases));

// One row for the complex tables: Z is loaded into the cell z before compiling, and both parts of
// the result are compared separately.
struct ComplexCase {
  const char* Text;
  complex Z;
  complex Expected;
};

const ComplexCase kComplexCases[] = {
    {"1+2*i", {0, 0}, {1, 2}},
    {"i", {0, 0}, {0, 1}},
    {"sqrt(z)", {-1, 0}, {0, 1}},
    {"cubert(z)", {-8, 0}, {-2, 0}},
    {"z^2", {1, 1}, {0, 2}},
    {"z^(-1)", {0, 2}, {0, -0.5}},
    {"z^0.5", {4, 0}, {2, 0}},
    {"exp(i*pi)", {0, 0}, {-1, 0}},
    {"conj(z)", {1, 2}, {1, -2}},
    {"abs(z)", {3, 4}, {5, 0}},
    {"re(z) + im(z)", {3, 4}, {7, 0}},
    {"-z*z", {0, 1}, {1, 0}},
    {"round(z) + trunc(z)", {2.5, -1.7}, {5, -3}},
    {"1/z", {0, 2}, {0, -0.5}},
    {"mm*z", {2, 0}, {6, 3}},  // complex mm = (3, 1.5)
    {"sin(z)^2 + cos(z)^2", {0.3, 0.2}, {1, 0}},
    {"arg(z)", {0, 1}, {kPi / 2, 0}},
};

class ComplexFormulas : public testing::TestWithParam<ComplexCase> {};

TEST_P(ComplexFormulas, CompileAndEvaluate) {
  const ComplexCase& C = GetParam();
  FormulaTestTables Tables;
  Tables.Z = C.Z;
  Tables.ComplexMM = complex{3, 1.5};
  ExpTree Tree;
  ExpError Error;
  ASSERT_EQ(Tables.Compile(C.Text, eExpTypeComplex, Tree, Error), 0)
      << C.Text << ": " << Error.ErMessage;
  complex V{kNaN, kNaN};
  EXPECT_TRUE(ExpTreeCalcComplex(Tree, V)) << C.Text;
  EXPECT_NEAR(V.Re, C.Expected.Re, 1e-12) << C.Text;
  EXPECT_NEAR(V.Im, C.Expected.Im, 1e-12) << C.Text;
  ExpTreeDone(Tree);
}

INSTANTIATE_TEST_SUITE_P(Table, ComplexFormulas, testing::ValuesIn(kComplexCases));

// On the negative real axis cubert returns the real root, as the table row -8 to -2 shows; just
// above it the principal root applies. That has modulus 2 and angle pi/3, hence (1, sqrt(3)). The
// offset of 0.000001 moves the root by only about 8e-8, well inside the tolerance of 1e-6.
TEST(ComplexFormulas, CubeRootOffTheRealAxisIsThePrincipalRoot) {
  FormulaTestTables Tables;
  Tables.Z = complex{-8, 0.000001};
  ExpTree Tree;
  ExpError Error;
  ASSERT_EQ(Tables.Compile("cubert(z)", eExpTypeComplex, Tree, Error), 0);
  complex V;
  ASSERT_TRUE(ExpTreeCalcComplex(Tree, V));
  EXPECT_NEAR(V.Re, 1, 1e-6);
  EXPECT_NEAR(V.Im, std::sqrt(3.0), 1e-6);
  ExpTreeDone(Tree);
}

struct ErrorCase {
  const char* Text;
  ExpType Type;
  const char* Message;
  // Positions count characters from 1. For an identifier, End is one past its last letter:
  // 'arcsecant' in "2*arcsecant(x)" gives 3 and 12. Errors tied to a single point have Start equal
  // to End, and an empty text gives 0 and 0.
  std::int32_t Start, End;
};

// Constant parts are computed while compiling, so "1/0" is a compile error and not a failed
// evaluation. Integer constants stay in 64-bit integer arithmetic: "10^19" exceeds
// 9223372036854775807 and "2^(-1)" has no integer result, so both fail, whereas "10.0^19" and
// "2.0^(-1)" in kRealCases compile because the decimal point removes the integer form.
const char* const kNumericException = "numeric exception while evaluating constant sub-expression";
// Reported when a node is left without a form in any domain, as with "sn(z)", where z is only
// complex and sn is only real. The "expression result not implemented" messages differ: there the
// expression has a form, but not in the requested type, as with "max(1, 2)" compiled as complex.
const char* const kNotImplemented = "expression not implemented";

// Several rows mark the edges of the grammar. A sign is accepted only at the start of an
// expression, so "2*-3" fails where "2*(-3)" compiles, and powers do not chain, so "2^3^2" needs
// parentheses. "-9223372036854775807-2" lands exactly one below the smallest 64-bit integer.
const ErrorCase kErrorCases[] = {
    {"", eExpTypeReal, "unexpected end of expression", 0, 0},
    {"   ", eExpTypeReal, "unexpected end of expression", 3, 3},
    {"1+", eExpTypeReal, "unexpected end of expression", 2, 2},
    {"sin(", eExpTypeReal, "unexpected end of expression", 4, 4},
    {"2*-3", eExpTypeReal, "unsigned-number or identifier or '(' expected", 3, 3},
    {"2^-1", eExpTypeReal, "unsigned-number or identifier or '(' expected", 3, 3},
    {"1 +* 2", eExpTypeReal, "unsigned-number or identifier or '(' expected", 4, 4},
    {".5", eExpTypeReal, "unsigned-number or identifier or '(' expected", 1, 1},
    {"x_1", eExpTypeReal, "syntax error", 2, 2},
    {"2^3^2", eExpTypeReal, "syntax error", 4, 4},
    {"2x", eExpTypeReal, "syntax error", 2, 2},
    {"1e5", eExpTypeReal, "syntax error", 2, 2},
    {"x @ 2", eExpTypeReal, "syntax error", 3, 3},
    {"(1+2))", eExpTypeReal, "syntax error", 6, 6},
    {"1.2.3", eExpTypeReal, "invalid number format", 4, 5},
    {"9223372036854775808", eExpTypeReal, "number overflow", 1, 20},
    {"1+99999999999999999999", eExpTypeReal, "number overflow", 3, 22},
    {"Foo", eExpTypeReal, "unknown identifier 'Foo'", 1, 4},
    {"2*arcsecant(x)", eExpTypeReal, "unknown identifier 'arcsecant'", 3, 12},
    {"z", eExpTypeReal, "unknown identifier 'z'", 1, 2},
    {"t", eExpTypeComplex, "unknown identifier 't'", 1, 2},
    {"(1+2", eExpTypeReal, "')' expected", 5, 5},
    {"sin(x, y)", eExpTypeReal, "')' expected", 6, 6},
    {"sin x", eExpTypeReal, "'(' expected", 5, 5},
    {"log(10)", eExpTypeReal, "',' expected", 7, 7},
    {"2^(-1)", eExpTypeReal, kNumericException, 7, 7},
    {"2^(-1)", eExpTypeComplex, kNumericException, 7, 7},
    {"10^19", eExpTypeReal, kNumericException, 6, 6},
    {"-9223372036854775807-2", eExpTypeReal, kNumericException, 23, 23},
    {"sqrt(-1)", eExpTypeComplex, kNumericException, 9, 9},
    {"1/0", eExpTypeReal, kNumericException, 4, 4},
    {"ln(0)", eExpTypeReal, kNumericException, 6, 6},
    {"x + 1/0", eExpTypeReal, kNumericException, 8, 8},
    {"sn(z)", eExpTypeComplex, kNotImplemented, 6, 6},
    {"log(10, z)", eExpTypeComplex, kNotImplemented, 11, 11},
    {"arcsinh(z)", eExpTypeComplex, kNotImplemented, 11, 11},
    {"conj(x)", eExpTypeReal, "expression result not implemented for real numbers", 7, 7},
    {"i*x", eExpTypeReal, "expression result not implemented for real numbers", 3, 3},
    {"max(1, 2)", eExpTypeComplex, "expression result not implemented for complex numbers", 9, 9},
    {"log(10, 1000)", eExpTypeComplex, "expression result not implemented for complex numbers",
     13, 13},
};

class CompileErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrors, MessageAndPositionAndNothingLeftAllocated) {
  const ErrorCase& C = GetParam();
  FormulaTestTables Tables;
  // Taken before compiling because the counter covers all live nodes, so only the difference shows
  // whether the failed compile freed its partial tree.
  const std::int64_t NodesBefore = ExpLiveNodeCount();
  ExpTree Tree;
  ExpError Error;
  EXPECT_EQ(Tables.Compile(C.Text, C.Type, Tree, Error), 0) << C.Text;
  EXPECT_TRUE(Error.ErErrorFlag) << C.Text;
  // ErErr is reserved for failures such as a refused allocation; an error in the text leaves it at
  // 0 and is described by message and position alone.
  EXPECT_EQ(Error.ErErr, 0);
  EXPECT_EQ(Error.ErMessage, C.Message) << C.Text;
  EXPECT_EQ(Error.ErPositionStart, C.Start) << C.Text;
  EXPECT_EQ(Error.ErPositionEnd, C.End) << C.Text;
  // The requested type does not survive a failure: the tree comes back as eExpTypeNone without a
  // root.
  EXPECT_EQ(Tree.EtType, eExpTypeNone);
  EXPECT_EQ(Tree.EtRootNodePtr, nullptr);
  EXPECT_EQ(ExpLiveNodeCount(), NodesBefore) << C.Text;
}

INSTANTIATE_TEST_SUITE_P(Table, CompileErrors, testing::ValuesIn(kErrorCases));

TEST(CompileErrors, JacobiFunctionsNeedTheirImplicitParameter) {
  FormulaTestTables Tables;
  ExpTree Tree;
  ExpTreeInit(Tree, eExpTypeReal);
  ExpError Error;
  ExpCompile("2*sn(x )", eExpTypeReal, Tables.NoConstants, Tables.RealVarsWithoutMM, Tree, Error);
  EXPECT_TRUE(Error.ErErrorFlag);
  EXPECT_EQ(Error.ErMessage,
            "function 'sn' requires that a constant or variable 'mm' is defined");
  // Right after the first argument, whose expression has already skipped the
  // blank while looking for a further "+" or "-".
  EXPECT_EQ(Error.ErPositionStart, 8);
  EXPECT_EQ(Tree.EtRootNodePtr, nullptr);
}

TEST(CompileErrors, ImplicitParameterMayBeANamedConstant) {
  FormulaTestTables Tables;
  ExpConstants Constants;
  ExpConstant M;
  M.CoLoName = "mm";
  M.CoType = eExpTypeReal;
  M.CoReal = 1;
  Constants.push_back(M);
  Tables.X = 0.5;
  ExpTree Tree;
  ExpTreeInit(Tree, eExpTypeReal);
  ExpError Error;
  ASSERT_EQ(ExpCompile("sn(x)", eExpTypeReal, Constants, Tables.RealVarsWithoutMM, Tree, Error), 0);
  double V;
  ASSERT_TRUE(ExpTreeCalcReal(Tree, V));
  EXPECT_NEAR(V, std::tanh(0.5), 1e-9);  // sn(u | 1) = tanh u
  ExpTreeDone(Tree);
}

TEST(CompileErrors, FailedAllocationReportsItsCodeAndFreesEverything) {
  FormulaTestTables Tables;
  const char* Text = "sin(x)+2*max(x, y)^2 - 3";
  // Every allocation that could fail in turn: the compile reports "Error #12"
  // at position 0 and leaves no node behind.
  bool Succeeded = false;
  std::int64_t Allowed = 0;
  for (; Allowed < 100 && !Succeeded; ++Allowed) {
    const std::int64_t Before = ExpLiveNodeCount();
    // The limit is an absolute number of live nodes, so adding Before turns Allowed into the
    // budget for this one compile, whatever other nodes exist.
    ExpSetNodeAllocationLimit(Before + Allowed);
    ExpTree Tree;
    ExpError Error;
    std::int32_t Result = Tables.Compile(Text, eExpTypeReal, Tree, Error);
    // Lifted straight after the compile, before any check, since a limit left in place would make
    // later compiles fail too.
    ExpSetNodeAllocationLimit(-1);
    if (!Error.ErErrorFlag) {
      // Enough nodes: every earlier limit made one more allocation fail.
      Succeeded = true;
      ExpTreeDone(Tree);
      // The loop increment still runs after this, so Allowed ends one above the budget that was
      // enough.
      continue;
    }
    // Unlike errors in the text, a refused allocation is also passed back as the return value.
    EXPECT_EQ(Result, 12);
    EXPECT_EQ(Error.ErErr, 12);
    EXPECT_EQ(Error.ErMessage, "Error #12");
    EXPECT_EQ(Error.ErPositionStart, 0);
    EXPECT_EQ(Error.ErPositionEnd, 0);
    EXPECT_EQ(Tree.EtRootNodePtr, nullptr);
    EXPECT_EQ(Tree.EtType, eExpTypeNone);
    EXPECT_EQ(ExpLiveNodeCount(), Before);
  }
  EXPECT_TRUE(Succeeded);
  // Counted from the text: sin(x) takes 2 nodes, max(x, y) 3, the constants 2, 2 and 3 one each,
  // and the operators *, ^, + and - one each, which makes 12.
  EXPECT_GE(Allowed, 12);  // the formula needs 12 nodes before folding
}

TEST(Compile, ConstantSubExpressionsAreFoldedAtCompileTime) {
  FormulaTestTables Tables;
  ExpTree Tree;
  ExpError Error;
  ASSERT_EQ(Tables.Compile("x*(2*pi + sin(1)^2)", eExpTypeReal, Tree, Error), 0);
  const ExpNode* Root = Tree.EtRootNodePtr;
  ASSERT_NE(Root, nullptr);
  EXPECT_EQ(Root->EvRealOp, eRealProduct);
  ASSERT_NE(Root->EvRightPtr, nullptr);
  // The whole parenthesis, including the named constant pi, has become one leaf; its former
  // operands are gone, so the child pointer checked below is null.
  EXPECT_TRUE(Root->EvRightPtr->EvIsConst);
  EXPECT_EQ(Root->EvRightPtr->EvRealOp, eRealConst);
  EXPECT_EQ(Root->EvRightPtr->EvLeftPtr, nullptr);
  long double Expected = 2 * 3.14159265358979323846264338327950288L + std::pow(std::sin(1), 2);
  // The value is about 6.99, where neighbouring doubles lie about 8.9e-16 apart, so the tolerance
  // admits a difference of one step but not two.
  EXPECT_NEAR(static_cast<double>(Root->EvRightPtr->EvRealConst), static_cast<double>(Expected),
              1e-15);
  ExpTreeDone(Tree);
}

// A node carries one operation for each domain, and a "not implemented" code marks a domain it
// cannot be computed in. A decimal point or a division drops the integer form ("7." and "7/2"),
// "2^3" keeps it, and round(x) gains one although x is real.
TEST(Compile, LiteralsAndNamedConstantsCarryTheirDomains) {
  FormulaTestTables Tables;
  struct {
    const char* Text;
    bool Int, Real, Complex;
  } const Cases[] = {
      {"7", true, true, true},     {"7.", false, true, true}, {"pi", false, true, true},
      {"e", false, true, true},    {"i", false, false, true}, {"x", false, true, true},
      {"n", true, true, true},     {"7/2", false, true, true}, {"2^3", true, true, true},
      {"round(x)", true, true, true},
  };
  for (const auto& C : Cases) {
    ExpTree Tree;
    ExpError Error;
    // Compiled as complex because each row has a complex form, while "i" has no real one and would
    // be rejected in a real tree.
    ExpTreeInit(Tree, eExpTypeComplex);
    ExpCompile(C.Text, eExpTypeComplex, Tables.NoConstants, Tables.RealVars, Tree, Error);
    ASSERT_FALSE(Error.ErErrorFlag) << C.Text;
    const ExpNode* Root = Tree.EtRootNodePtr;
    EXPECT_EQ(Root->EvIntOp != eIntNotImplemented, C.Int) << C.Text;
    EXPECT_EQ(Root->EvRealOp != eRealNotImplemented, C.Real) << C.Text;
    EXPECT_EQ(Root->EvComplexOp != eComplexNotImplemented, C.Complex) << C.Text;
    ExpTreeDone(Tree);
  }
}

// The exponent decides: if it has an integer form, the real and complex operations become integer
// powering, even when its value is known only at run time, as in "x^round(y)". The integer
// operation also needs an integer base, so only "n^n" has one.
TEST(Compile, PowersChooseIntegerPoweringForIntegerExponents) {
  FormulaTestTables Tables;
  struct {
    const char* Text;
    ExpIntOperation Int;
    ExpRealOperation Real;
    ExpComplexOperation Complex;
  } const Cases[] = {
      {"x^2", eIntNotImplemented, eRealIntPower, eComplexIntPower},
      {"x^0.5", eIntNotImplemented, eRealPower, eComplexPower},
      {"x^y", eIntNotImplemented, eRealPower, eComplexPower},
      {"n^n", eIntPower, eRealIntPower, eComplexIntPower},
      {"x^round(y)", eIntNotImplemented, eRealIntPower, eComplexIntPower},
  };
  for (const auto& C : Cases) {
    ExpTree Tree;
    ExpError Error;
    Tables.Compile(C.Text, eExpTypeReal, Tree, Error);
    ASSERT_FALSE(Error.ErErrorFlag) << C.Text;
    const ExpNode* Root = Tree.EtRootNodePtr;
    EXPECT_EQ(Root->EvIntOp, C.Int) << C.Text;
    EXPECT_EQ(Root->EvRealOp, C.Real) << C.Text;
    EXPECT_EQ(Root->EvComplexOp, C.Complex) << C.Text;
    ExpTreeDone(Tree);
  }
}

TEST(NameTables, VariablesAreStoredLowerCaseAndFoundAfterSorting) {
  double A = 0, B = 0, C = 0;
  ExpVariables Vars;
  ExpAddRealVariable(Vars, "orb", &A);
  ExpAddRealVariable(Vars, "AA", &B);
  ExpAddRealVariable(Vars, "a0", &C);
  ExpSortVariables(Vars);
  ASSERT_EQ(Vars.size(), 3u);
  // Order is by character code, and the digit 0 comes before the letter a, so "a0" precedes "aa".
  EXPECT_EQ(Vars[0].VrLoName, "a0");
  EXPECT_EQ(Vars[1].VrLoName, "aa");
  EXPECT_EQ(Vars[2].VrLoName, "orb");
  const ExpVariable* Found = nullptr;
  ASSERT_TRUE(ExpFindVariable(Vars, "aa", Found));
  // The table holds the address of the caller's cell, not its value, so the cell must outlive the
  // table's use.
  EXPECT_EQ(Found->VrRealPtr, &B);
  // "a" is a prefix of two stored names and must not match either; a miss also resets Found to
  // null, here overwriting the earlier hit.
  EXPECT_FALSE(ExpFindVariable(Vars, "a", Found));
  EXPECT_EQ(Found, nullptr);
  EXPECT_FALSE(ExpFindVariable(Vars, "zz", Found));
  ExpVariables Empty;
  EXPECT_FALSE(ExpFindVariable(Empty, "aa", Found));
  ExpClearVariables(Vars);
  EXPECT_TRUE(Vars.empty());
}

TEST(FunctionTable, SortedByByteOrderWithFortySevenRows) {
  // Rows are numbered from 1 to kExpFunctionCount, so the first pair to compare is rows 1 and 2.
  for (long I = 2; I <= kExpFunctionCount; ++I)
    EXPECT_LT(std::string(kExpFunctionTable[I - 1].FLoName),
              std::string(kExpFunctionTable[I].FLoName));
  const ExpFunction* F = nullptr;
  // "arcsecanth" and "arcsech" share "arcsec" and then differ in a against h, which puts them in
  // neighbouring rows 9 and 10.
  ASSERT_TRUE(ExpFindFunction("arcsecanth", F));
  EXPECT_EQ(F, &kExpFunctionTable[9]);
  ASSERT_TRUE(ExpFindFunction("arcsech", F));
  EXPECT_EQ(F, &kExpFunctionTable[10]);
  ASSERT_TRUE(ExpFindFunction("abs", F));
  EXPECT_EQ(F, &kExpFunctionTable[1]);
  ASSERT_TRUE(ExpFindFunction("trunc", F));
  EXPECT_EQ(F, &kExpFunctionTable[47]);
  // The misses cover a prefix of a real name, a name extended by letters, and names sorting before
  // the first row and after the last. "SIN" shows that the lookup is case-sensitive; formulas may
  // still use capitals, as "SIN(PI/2)" does in kRealCases.
  for (const char* Missing : {"arcsecant", "sinus", "a", "zeta", "SIN"}) {
    EXPECT_FALSE(ExpFindFunction(Missing, F)) << Missing;
    EXPECT_EQ(F, nullptr);
  }
}

// Synonyms occupy separate rows that must agree in all three operation codes, so changing one
// spelling means changing the others in its group.
TEST(FunctionTable, SynonymsShareTheirRows) {
  const char* const Synonyms[][3] = {
      {"cot", "cotan", nullptr},     {"coth", "cotanh", nullptr},
      {"csc", "cosec", nullptr},     {"arccoth", "arccotanh", nullptr},
      {"arcsech", "arcsecanth", nullptr}, {"arccsc", "arccosec", nullptr},
      {"sgn", "sign", "signum"},
  };
  for (const auto& Group : Synonyms) {
    const ExpFunction* First = nullptr;
    ASSERT_TRUE(ExpFindFunction(Group[0], First));
    // Groups hold two or three names; a null entry ends the shorter ones.
    for (int K = 1; K < 3 && Group[K] != nullptr; ++K) {
      const ExpFunction* Other = nullptr;
      ASSERT_TRUE(ExpFindFunction(Group[K], Other));
      EXPECT_EQ(Other->FIntOp, First->FIntOp) << Group[K];
      EXPECT_EQ(Other->FRealOp, First->FRealOp) << Group[K];
      EXPECT_EQ(Other->FComplexOp, First->FComplexOp) << Group[K];
    }
  }
}

}  // namespace
