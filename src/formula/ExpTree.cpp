// Expression trees: node management and the three evaluators.
#include "formula/ExpTree.h"

#include "formula/ExpMachineCode.h"
#include "formula/ExpRealOperations.h"

#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "math/Complex.h"
#include "math/Elementary.h"
#include "toolbox/Memory.h"
#include "toolbox/NumericPrimitives.h"

namespace {

// Evaluates expression trees whose nodes carry one operation each for the integer, real and
// complex domains. ExpCalcInt, ExpCalcReal and ExpCalcComplex recurse through the nodes and call
// one another where an operation reads another domain. Failed integer arithmetic throws
// ExpEvaluationFailure, which ExpTreeCalcReal and ExpTreeCalcComplex turn into false.
// ExpTreeFlatten can prepare a finished real tree for faster runs; its value then comes from
// machine code, else from the instruction array, else from the walk. The prepared form copies
// constants and refers to nodes and cells, so it must be rebuilt after nodes change and dropped
// before they are freed.
constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
// A power of two is exact in binary floating point, so it serves as an exclusive upper bound; the
// largest 64-bit integer is one less.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Raised by ExpNodeCreate and lowered by ExpDisposeBranch, so the count stays right only for nodes
// that pass through both.
std::int64_t gLiveNodes = 0;
// Negative means no limit. The limit is on nodes alive at once, not on nodes ever made: with 3 set
// and 3 alive, creation fails until one is disposed.
std::int64_t gNodeAllocationLimit = -1;

[[noreturn]] void Fail() { throw ExpEvaluationFailure{}; }

// The builtin reports overflow instead of running into the undefined behaviour of signed
// arithmetic, so a sum outside 64 bits becomes a failure and not a wrapped value.
std::int64_t CheckedSum(std::int64_t A, std::int64_t B) {
  std::int64_t R;
  if (__builtin_add_overflow(A, B, &R)) Fail();
  return R;
}
std::int64_t CheckedDifference(std::int64_t A, std::int64_t B) {
  std::int64_t R;
  if (__builtin_sub_overflow(A, B, &R)) Fail();
  return R;
}
std::int64_t CheckedProduct(std::int64_t A, std::int64_t B) {
  std::int64_t R;
  if (__builtin_mul_overflow(A, B, &R)) Fail();
  return R;
}
// The most negative integer is the one value without a counterpart: its negation would be 2^63,
// one above the largest.
std::int64_t CheckedNegate(std::int64_t A) {
  if (A == kMinInt64) Fail();
  return -A;
}

// A real value converted to a 64-bit integer for round and trunc: outside the
// range (or NaN) it is the most negative integer, without a failure.
std::int64_t ClampedIntOf(long double Integral) {
  // Written as a negated range test so that NaN, for which both comparisons are false, takes this
  // branch too. The cast below is undefined outside the range; -2^63 itself still fits, 2^63 does
  // not.
  if (!(Integral >= -kTwoTo63 && Integral < kTwoTo63)) return kMinInt64;
  return static_cast<std::int64_t>(Integral);
}

// Nearest integral value with halves to the even neighbour, independent of the
// current rounding mode.
long double RoundHalfEven(long double X) {
  long double R = std::round(X);  // halves away from zero
  // Only exact halves need correcting. 2.5 rounds to 3, whose half 1.5 is not integral, so 1 is
  // taken off and 2 results; 3.5 rounds to 4, whose half is 2, and stays. For -2.5 the step is -1,
  // giving -2. Infinity and NaN fail the test and pass through.
  if (std::fabs(X - std::trunc(X)) == 0.5L) {
    long double Half = R / 2.0L;
    if (Half != std::trunc(Half)) R -= (X > 0 ? 1.0L : -1.0L);
  }
  return R;
}

inline complex MakeComplex(double Re, double Im) {
  complex Z;
  Z.Re = Re;
  Z.Im = Im;
  return Z;
}

// Operands that are constants or variables are read in place instead of by a
// call of the evaluator: about half the nodes of a tree are such leaves.
inline long double RealOperand(const ExpNode* N) {
  // These two shortcuts must return what ExpCalcReal returns for the same leaves. The cell holds a
  // double, which widens to long double without loss.
  if (N->EvRealOp == eRealConst) return N->EvRealConst;
  if (N->EvRealOp == eRealVar) return *N->EvRealVarPtr;
  return ExpCalcReal(N);
}

inline std::int64_t IntOperand(const ExpNode* N) {
  if (N->EvIntOp == eIntConst) return N->EvIntConst;
  return ExpCalcInt(N);
}

// Tests the operations of all three domains at each node, since a tree of one type can read
// operands in another. An empty branch reads nothing.
bool NodeReadsVariable(const ExpNode* N) {
  if (N == nullptr) return false;
  if (N->EvIntOp == eIntVar || N->EvRealOp == eRealVar || N->EvRealOp == eRealIntVar ||
      N->EvComplexOp == eComplexVar || N->EvComplexOp == eComplexRealVar ||
      N->EvComplexOp == eComplexIntVar)
    return true;
  return NodeReadsVariable(N->EvLeftPtr) || NodeReadsVariable(N->EvRightPtr);
}

}  // namespace

// ---------------------------------------------------------------------------
// Small routines

std::int64_t IntMin(std::int64_t A, std::int64_t B) { return A < B ? A : B; }
std::int64_t IntMax(std::int64_t A, std::int64_t B) { return A > B ? A : B; }
// Fails for the most negative integer, through CheckedNegate.
std::int64_t IntAbs(std::int64_t A) { return A < 0 ? CheckedNegate(A) : A; }
std::int64_t IntSign(std::int64_t A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }

// The order of the operands matters with NaN: the comparison is false and B is returned, so
// ExtMin(NaN, 1) is 1 but ExtMin(1, NaN) is NaN. ExtMax behaves alike.
long double ExtMin(long double A, long double B) { return A < B ? A : B; }
long double ExtMax(long double A, long double B) { return A > B ? A : B; }
long double ExtAbs(long double A) { return A < 0 ? -A : A; }
long double ExtSign(long double A) {
  if (A == 0) return 0;
  if (A < 0) return -1;
  return 1;  // also for NaN
}

// The logarithm needs a positive argument, so the sign is taken off and put back: -8 gives
// -exp(log(8)/3), about -2. Because the root goes through log and exp, even perfect cubes may be
// off in the last bits.
long double ExpCubeRt(long double A) {
  if (A == 0) return 0;
  if (A < 0) return -std::exp(std::log(-A) / 3.0L);
  return std::exp(std::log(A) / 3.0L);  // positive or NaN
}

long double ExtArg(complex Z) {
  return std::atan2(static_cast<long double>(Z.Im), static_cast<long double>(Z.Re));
}

complex ComplexFromExtendeds(long double A, long double B) {
  return MakeComplex(static_cast<double>(A), static_cast<double>(B));
}
complex ComplexRound(complex Z) { return MakeComplex(std::round(Z.Re), std::round(Z.Im)); }
complex ComplexTrunc(complex Z) { return MakeComplex(std::trunc(Z.Re), std::trunc(Z.Im)); }
// Operations with a real result return it as a complex number with zero imaginary part, so that
// they can be operands of further complex operations.
complex ComplexAbs(complex Z) { return MakeComplex(std::sqrt(AbsSquare(Z)), 0.0); }
complex ComplexArg(complex Z) { return MakeComplex(std::atan2(Z.Im, Z.Re), 0.0); }
complex ComplexRealPart(complex Z) { return MakeComplex(Z.Re, 0.0); }
complex ComplexImaginaryPart(complex Z) { return MakeComplex(Z.Im, 0.0); }
complex ComplexCubeRt(complex Z) {
  // On the real axis the real root is taken, so -8 gives about -2 and not the principal complex
  // root near 1 + 1.73i. Negative reals therefore differ from points just beside the axis.
  if (Z.Im == 0) return MakeComplex(static_cast<double>(ExpCubeRt(Z.Re)), 0.0);
  return ComplexPower(Z, MakeComplex(1.0 / 3.0, 0.0));
}
complex ComplexSecant(complex Z) { return Inverse(Cosine(Z)); }
complex ComplexCosecant(complex Z) { return Inverse(Sine(Z)); }

// Repeated squaring in 64-bit integers; no square is taken after the highest
// set bit, so 3^39 succeeds. The exponent must lie in 0 .. 4294967295.
std::int64_t ExpIntPowerChecked(std::int64_t TheBase, std::int64_t TheExponent) {
  // The bound also limits the loop below to 32 rounds.
  if (TheExponent < 0 || TheExponent > 4294967295LL) Fail();
  std::int64_t Result = 1;
  std::int64_t Power = TheBase;
  std::uint64_t N = static_cast<std::uint64_t>(TheExponent);
  // For 3^39 the exponent is 100111 in binary: Result becomes 3, 27 and 2187 over the three low
  // bits, Power climbs to 3^32 through the two zero bits, and the last product is
  // 4052555153018976267. Exponent 0 skips the loop and gives 1, also for base 0.
  while (N != 0) {
    if (N & 1u) Result = CheckedProduct(Result, Power);
    N >>= 1;
    // With N still nonzero this square, or a power of it, is a factor of the result, so an
    // overflow here means the result would not fit either. Squaring once more after the last bit
    // would make 3^39 fail on 3^64.
    if (N != 0) Power = CheckedProduct(Power, Power);
  }
  return Result;
}

// ---------------------------------------------------------------------------
// Node and tree management

void ExpNodeInit(ExpNode& TheNode) {
  // A node starts without an operation in any domain; evaluated like that it gives 0 as an integer
  // and NaN as a real or complex value.
  TheNode.EvComplexConst = MakeComplex(0.0, 0.0);
  TheNode.EvComplexVarPtr = nullptr;
  TheNode.EvRealConst = 0;
  TheNode.EvRealVarPtr = nullptr;
  TheNode.EvIntConst = 0;
  TheNode.EvIntVarPtr = nullptr;
  TheNode.EvLeftPtr = nullptr;
  TheNode.EvRightPtr = nullptr;
  TheNode.EvIntOp = eIntNotImplemented;
  TheNode.EvRealOp = eRealNotImplemented;
  TheNode.EvComplexOp = eComplexNotImplemented;
  TheNode.EvIsConst = false;
}

std::int32_t ExpNodeCreate(ExpNode*& TheNodePtr) {
  // Cleared before anything can fail, so a caller that gets an error finds nil and can dispose of
  // a partly built tree.
  TheNodePtr = nullptr;
  if (gNodeAllocationLimit >= 0 && gLiveNodes >= gNodeAllocationLimit) return kMBOutOfMemory;
  void* Block = nullptr;
  std::int32_t Err = MBGetMem(sizeof(ExpNode), Block);
  if (Err != 0 || Block == nullptr) return Err != 0 ? Err : kMBOutOfMemory;
  // The node is built inside a block from MBGetMem, so it must be given back through MBDisposePtr
  // as ExpDisposeBranch does, not by delete.
  TheNodePtr = new (Block) ExpNode;
  ExpNodeInit(*TheNodePtr);
  ++gLiveNodes;
  return 0;
}

// Frees the children before the node that links to them. Each node must belong to one parent only,
// as a shared one would be freed twice. The recursion goes as deep as the tree.
void ExpDisposeBranch(ExpNode*& TheBranchRootNodePtr) {
  if (TheBranchRootNodePtr == nullptr) return;
  ExpDisposeBranch(TheBranchRootNodePtr->EvLeftPtr);
  ExpDisposeBranch(TheBranchRootNodePtr->EvRightPtr);
  MBDisposePtr(TheBranchRootNodePtr);
  --gLiveNodes;
  TheBranchRootNodePtr = nullptr;
}

// On an error the nodes copied so far stay linked under TheCopyPtr, and the caller must dispose of
// them. Variable pointers are copied as they are, so the copy reads the same cells as the source.
std::int32_t ExpCopyBranch(const ExpNode* TheNodePtr, ExpNode*& TheCopyPtr) {
  TheCopyPtr = nullptr;
  if (TheNodePtr == nullptr) return 0;
  std::int32_t Err = ExpNodeCreate(TheCopyPtr);
  if (Err != 0) return Err;
  *TheCopyPtr = *TheNodePtr;
  // The assignment also copied the links to the source's children. Both are cleared before the
  // recursion, because a failure in the left branch would otherwise leave the right link pointing
  // into the source, and disposing of the copy would free the source's nodes.
  TheCopyPtr->EvLeftPtr = nullptr;
  TheCopyPtr->EvRightPtr = nullptr;
  Err = ExpCopyBranch(TheNodePtr->EvLeftPtr, TheCopyPtr->EvLeftPtr);
  if (Err != 0) return Err;
  return ExpCopyBranch(TheNodePtr->EvRightPtr, TheCopyPtr->EvRightPtr);
}

// Overwrites the pointers without freeing what they held, so it suits a new tree and not one that
// still owns nodes.
void ExpTreeInit(ExpTree& TheTree, ExpType TheType) {
  TheTree.EtType = TheType;
  TheTree.EtRootNodePtr = nullptr;
  TheTree.EtProgramPtr = nullptr;
}

// The program goes first because it refers to the nodes. The type is kept and both pointers end up
// nil, so calling this twice does no harm and the tree can be filled again.
void ExpTreeDone(ExpTree& TheTree) {
  ExpTreeDropProgram(TheTree);
  ExpDisposeBranch(TheTree.EtRootNodePtr);
}

void ExpTreeClear(ExpTree& TheTree) { ExpTreeDone(TheTree); }

// The copy is walked: an instruction list belongs to the nodes of one tree.
std::int32_t ExpTreeCopy(const ExpTree& TheTree, ExpTree& TheTreeCopy) {
  // The old contents of TheTreeCopy are overwritten and not freed, so it must own nothing on
  // entry. After an error it is left empty.
  TheTreeCopy.EtType = TheTree.EtType;
  TheTreeCopy.EtRootNodePtr = nullptr;
  TheTreeCopy.EtProgramPtr = nullptr;
  std::int32_t Err = ExpCopyBranch(TheTree.EtRootNodePtr, TheTreeCopy.EtRootNodePtr);
  if (Err != 0) ExpDisposeBranch(TheTreeCopy.EtRootNodePtr);
  return Err;
}

std::int64_t ExpLiveNodeCount() { return gLiveNodes; }
void ExpSetNodeAllocationLimit(std::int64_t TheLimit) { gNodeAllocationLimit = TheLimit; }

// ---------------------------------------------------------------------------
// Evaluators

std::int64_t ExpCalcInt(const ExpNode* N) {
  switch (N->EvIntOp) {
    case eIntNotImplemented: return 0;
    case eIntConst: return N->EvIntConst;
    case eIntVar: return *N->EvIntVarPtr;
    case eIntNegate: return CheckedNegate(ExpCalcInt(N->EvLeftPtr));
    // C++ does not fix which argument is computed first. The value does not depend on it, and a
    // failure on either side raises the same exception.
    case eIntSum: return CheckedSum(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntDifference:
      return CheckedDifference(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntProduct: return CheckedProduct(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntPower: return ExpIntPowerChecked(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntMinimum: return IntMin(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntMaximum: return IntMax(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    // Halves go to the even neighbour here, while eRealRound takes them away from zero: 2.5 gives
    // 2 as an integer but 3 as a real. NaN and values outside 64 bits give the most negative
    // integer without a failure.
    case eIntRound: return ClampedIntOf(RoundHalfEven(ExpCalcReal(N->EvLeftPtr)));
    case eIntTrunc: return ClampedIntOf(std::trunc(ExpCalcReal(N->EvLeftPtr)));
    case eIntAbs: return IntAbs(ExpCalcInt(N->EvLeftPtr));
    case eIntSign: return IntSign(ExpCalcInt(N->EvLeftPtr));
  }
  return 0;
}

// Defines the values that the flattened forms must reproduce. A new operation left out of
// FlatOperandCount is still correct, as it is walked; one listed there also needs its branch in
// ApplyBinaryRealOperation or ApplyUnaryRealOperation, whose last else would otherwise compute
// atan2 or return the operand unchanged.
long double ExpCalcReal(const ExpNode* N) {
  const ExpNode* L = N->EvLeftPtr;
  const ExpNode* R = N->EvRightPtr;
  switch (N->EvRealOp) {
    case eRealNotImplemented: return std::numeric_limits<long double>::quiet_NaN();
    case eRealConst: return N->EvRealConst;
    case eRealVar: return *N->EvRealVarPtr;
    case eRealIntVar: return static_cast<long double>(*N->EvIntVarPtr);
    case eRealRealPart: return ExpCalcComplex(L).Re;
    case eRealImaginaryPart: return ExpCalcComplex(L).Im;
    case eRealArg: return ExtArg(ExpCalcComplex(L));
    case eRealNegate: return -RealOperand(L);
    case eRealSum: {
      // Held in a variable of its own to fix the order, left before right, which a single
      // expression would leave open. The other operations of two operands do the same.
      long double A = RealOperand(L);
      return A + RealOperand(R);
    }
    case eRealDifference: {
      long double A = RealOperand(L);
      return A - RealOperand(R);
    }
    case eRealProduct: {
      long double A = RealOperand(L);
      return A * RealOperand(R);
    }
    case eRealQuotient: {
      long double A = RealOperand(L);
      return A / RealOperand(R);
    }
    case eRealPower: {
      long double A = RealOperand(L);
      return std::pow(A, RealOperand(R));
    }
    case eRealExponential: return std::exp(RealOperand(L));
    case eRealLogarithm: {
      long double A = RealOperand(L);
      return LognX(A, RealOperand(R));
    }
    case eRealNaturalLogarithm: return std::log(RealOperand(L));
    case eRealCubeRt: return ExpCubeRt(RealOperand(L));
    case eRealIntPower: {
      long double A = RealOperand(L);
      // An exponent that is not a constant is computed in checked integers, so this real operation
      // can raise a failure.
      return RealToIntPower(A, IntOperand(R));
    }
    case eRealJacobiSN: {
      // Both operands are narrowed to double before the call. The templates for flattened trees
      // make the same casts, and dropping one on either side would make the results differ.
      double U = static_cast<double>(RealOperand(L));
      return JacobiSNReal(U, static_cast<double>(RealOperand(R)));
    }
    case eRealJacobiCN: {
      double U = static_cast<double>(RealOperand(L));
      return JacobiCNReal(U, static_cast<double>(RealOperand(R)));
    }
    case eRealJacobiDN: {
      double U = static_cast<double>(RealOperand(L));
      return JacobiDNReal(U, static_cast<double>(RealOperand(R)));
    }
    case eRealMinimum: {
      long double A = RealOperand(L);
      return ExtMin(A, RealOperand(R));
    }
    case eRealMaximum: {
      long double A = RealOperand(L);
      return ExtMax(A, RealOperand(R));
    }
    case eRealRound: return std::round(RealOperand(L));
    case eRealTrunc: return std::trunc(RealOperand(L));
    case eRealAbs: return ExtAbs(RealOperand(L));
    case eRealSquareRoot: return std::sqrt(RealOperand(L));
    case eRealReciprocal: return 1.0L / RealOperand(L);
    case eRealSin: return std::sin(RealOperand(L));
    case eRealCos: return std::cos(RealOperand(L));
    case eRealTan: return std::tan(RealOperand(L));
    case eRealCotan: return CotanX(RealOperand(L));
    case eRealSecant: return SecantX(RealOperand(L));
    case eRealCosecant: return CosecantX(RealOperand(L));
    case eRealSinH: return std::sinh(RealOperand(L));
    case eRealCosH: return std::cosh(RealOperand(L));
    case eRealTanH: return std::tanh(RealOperand(L));
    case eRealCotanH: return Coth(static_cast<double>(RealOperand(L)));
    case eRealArcSin: return std::asin(RealOperand(L));
    case eRealArcCos: return std::acos(RealOperand(L));
    case eRealArcSecantH: return ArcSech(static_cast<double>(RealOperand(L)));
    case eRealArcCotanH: return ArcCoth(static_cast<double>(RealOperand(L)));
    case eRealArcTan: return std::atan(RealOperand(L));
    case eRealArcTan2: {
      long double Y = RealOperand(L);
      return std::atan2(Y, RealOperand(R));
    }
    case eRealArcSinH: return std::asinh(RealOperand(L));
    case eRealArcCosH: return std::acosh(RealOperand(L));
    case eRealArcTanH: return std::atanh(RealOperand(L));
    case eRealSign: return ExtSign(RealOperand(L));
  }
  return std::numeric_limits<long double>::quiet_NaN();
}

complex ExpCalcComplex(const ExpNode* N) {
  const ExpNode* L = N->EvLeftPtr;
  const ExpNode* R = N->EvRightPtr;
  switch (N->EvComplexOp) {
    case eComplexNotImplemented: {
      double NaN = std::numeric_limits<double>::quiet_NaN();
      return MakeComplex(NaN, NaN);
    }
    case eComplexConst: return N->EvComplexConst;
    case eComplexIntVar: return MakeComplex(static_cast<double>(*N->EvIntVarPtr), 0.0);
    case eComplexRealVar: return MakeComplex(*N->EvRealVarPtr, 0.0);
    case eComplexVar: return *N->EvComplexVarPtr;
    case eComplexFromReals: {
      long double A = ExpCalcReal(L);
      // Both parts are computed in extended precision and narrowed to double only here, when the
      // complex value is formed.
      return ComplexFromExtendeds(A, ExpCalcReal(R));
    }
    case eComplexRealPart: return ComplexRealPart(ExpCalcComplex(L));
    case eComplexImaginaryPart: return ComplexImaginaryPart(ExpCalcComplex(L));
    case eComplexArg: return ComplexArg(ExpCalcComplex(L));
    case eComplexNegate: {
      complex A = ExpCalcComplex(L);
      // Changing the signs part by part also turns a zero into a negative zero, which subtracting
      // from zero would not do.
      return MakeComplex(-A.Re, -A.Im);
    }
    case eComplexSum: {
      complex A = ExpCalcComplex(L);
      return ComplexSum(A, ExpCalcComplex(R));
    }
    case eComplexDifference: {
      complex A = ExpCalcComplex(L);
      return ComplexDifference(A, ExpCalcComplex(R));
    }
    case eComplexProduct: {
      complex A = ExpCalcComplex(L);
      return ComplexProduct(A, ExpCalcComplex(R));
    }
    case eComplexQuotient: {
      complex A = ExpCalcComplex(L);
      return ComplexQuotient(A, ExpCalcComplex(R));
    }
    case eComplexPower: {
      complex A = ExpCalcComplex(L);
      return ComplexPower(A, ExpCalcComplex(R));
    }
    case eComplexExponential: return Exponential(ExpCalcComplex(L));
    case eComplexNaturalLogarithm: return Logarithm(ExpCalcComplex(L));
    case eComplexCubeRt: return ComplexCubeRt(ExpCalcComplex(L));
    case eComplexIntPower: {
      complex A = ExpCalcComplex(L);
      // The exponent comes from the integer evaluator, so an overflow in it fails the whole
      // complex evaluation.
      return ComplexIntegerPowerA(A, ExpCalcInt(R));
    }
    case eComplexJacobiSN: {
      complex A = ExpCalcComplex(L);
      // The second operand is evaluated in the real domain and narrowed to double; only the first
      // is complex.
      return JacobiSN(A, static_cast<double>(ExpCalcReal(R)));
    }
    case eComplexJacobiCN: {
      complex A = ExpCalcComplex(L);
      return JacobiCN(A, static_cast<double>(ExpCalcReal(R)));
    }
    case eComplexJacobiDN: {
      complex A = ExpCalcComplex(L);
      return JacobiDN(A, static_cast<double>(ExpCalcReal(R)));
    }
    case eComplexRound: return ComplexRound(ExpCalcComplex(L));
    case eComplexTrunc: return ComplexTrunc(ExpCalcComplex(L));
    case eComplexAbs: return ComplexAbs(ExpCalcComplex(L));
    case eComplexSquareRoot: return SquareRoot(ExpCalcComplex(L));
    case eComplexReciprocal: return Inverse(ExpCalcComplex(L));
    case eComplexConjugate: return Conjugate(ExpCalcComplex(L));
    case eComplexSin: return Sine(ExpCalcComplex(L));
    case eComplexCos: return Cosine(ExpCalcComplex(L));
    case eComplexTan: return Tangent(ExpCalcComplex(L));
    case eComplexCotan: return Cotangent(ExpCalcComplex(L));
    case eComplexSecant: return ComplexSecant(ExpCalcComplex(L));
    case eComplexCosecant: return ComplexCosecant(ExpCalcComplex(L));
    case eComplexSinH: return SineH(ExpCalcComplex(L));
    case eComplexCosH: return CosineH(ExpCalcComplex(L));
    case eComplexTanH: return TangentH(ExpCalcComplex(L));
    case eComplexCotanH: return CotangentH(ExpCalcComplex(L));
    case eComplexArcSin: return ArcSine(ExpCalcComplex(L));
    case eComplexArcCos: return ArcCosine(ExpCalcComplex(L));
    case eComplexArcTan: return ArcTangent(ExpCalcComplex(L));
    case eComplexArcSecant: return ArcSecant(ExpCalcComplex(L));
    case eComplexArcCosecant: return ArcCosecant(ExpCalcComplex(L));
  }
  double NaN = std::numeric_limits<double>::quiet_NaN();
  return MakeComplex(NaN, NaN);
}

// ---------------------------------------------------------------------------
// Flattened real trees
//
// The nodes of a real tree are laid out in one array of instructions, each
// with the routine that computes its node's real operation for the kinds of
// its operands: an operand that is a constant or a variable leaf is read in
// place, any other operand is the value of another instruction, computed by
// calling its routine. The routines are made from one template per operation,
// so each one holds no test of the operation or of the operand kinds, and the
// values pass in the registers of the extended arithmetic. A node whose real
// operation reads another domain (re, im, arg, an integer exponent that is not
// a constant, a leaf of an integer cell) is computed by the tree walk, so
// failures are raised exactly where the walk raises them. Every operation is
// computed by the same expression as in ExpCalcReal, the left operand first.

namespace {

enum ExpOperandKind : std::uint8_t { kOperandNone, kOperandCall, kOperandConst, kOperandVar };
// Sizes two dimensions of the routine table, so it must grow with ExpOperandKind.
constexpr int kOperandKinds = 4;
// Relies on eRealSign having the highest value among the real operations; one numbered above it
// would index past the table.
constexpr int kRealOperations = eRealSign + 1;

struct ExpInstruction;
using ExpInstructionRoutine = long double (*)(const ExpInstruction*);

// For each side at most one of link, constant and cell pointer is meaningful. No field says which:
// the choice is built into Routine, so the routine and the operand fields must be set together.
struct ExpInstruction {
  ExpInstructionRoutine Routine;
  const ExpInstruction* L;  // kOperandCall operands
  const ExpInstruction* R;
  long double LConst;  // kOperandConst operands
  long double RConst;
  // Points at the cell itself, so a new value in the cell is seen at the next run without
  // flattening again, unlike a constant, which is copied.
  const double* LVar;  // kOperandVar operands
  const double* RVar;
  const ExpNode* Node;    // a node computed by the tree walk
  std::int64_t Exponent;  // eRealIntPower
};

template <int Kind>
inline long double LeftOperand(const ExpInstruction* I) {
  if constexpr (Kind == kOperandConst) return I->LConst;
  else if constexpr (Kind == kOperandVar) return *I->LVar;
  else return I->L->Routine(I->L);
}

template <int Kind>
inline long double RightOperand(const ExpInstruction* I) {
  if constexpr (Kind == kOperandConst) return I->RConst;
  else if constexpr (Kind == kOperandVar) return *I->RVar;
  else return I->R->Routine(I->R);
}

// For 2 - sin(x) the kinds are constant and call: B gets the sine first, then A gets 2, and A - B
// still has the operands in their places. With two calls the left one runs first.
template <int Op, int LKind, int RKind>
long double RunInstruction(const ExpInstruction* I) {
  if constexpr (FlatOperandCount(Op) == 2) {
    // A leaf on the left is read after the right operand is computed, so that
    // its value need not be kept across the call; leaves have no side effect
    // and the cells do not change during an evaluation.
    long double A, B;
    if constexpr (LKind != kOperandCall && RKind == kOperandCall) {
      B = RightOperand<RKind>(I);
      A = LeftOperand<LKind>(I);
    } else {
      A = LeftOperand<LKind>(I);
      B = RightOperand<RKind>(I);
    }
    return ApplyBinaryRealOperation<Op>(A, B);
  } else {
    const long double A = LeftOperand<LKind>(I);
    // The exponent is not an operand with a kind of its own, which is why FlatOperandCount gives 1
    // for this operation.
    if constexpr (Op == eRealIntPower) return RealToIntPower(A, I->Exponent);
    else return ApplyUnaryRealOperation<Op>(A);
  }
}

// Leads back from the array into the walk for the whole branch under the node; a failure thrown
// there passes up through the calling routines.
long double RunByTreeWalk(const ExpInstruction* I) { return ExpCalcReal(I->Node); }

// The routine of every operation and operand kinds; nil where the combination
// never occurs.
struct RoutineTable {
  ExpInstructionRoutine Routine[kRealOperations][kOperandKinds][kOperandKinds] = {};

  template <int Op, int LKind, int RKind>
  constexpr void Put() {
    constexpr int Count = FlatOperandCount(Op);
    if constexpr (LKind == kOperandNone) return;
    else if constexpr ((Count == 2) != (RKind != kOperandNone)) return;
    else Routine[Op][LKind][RKind] = &RunInstruction<Op, LKind, RKind>;
  }
  template <int Op, int... Kinds>
  constexpr void PutKinds(std::integer_sequence<int, Kinds...>) {
    (PutRight<Op, Kinds>(), ...);
  }
  template <int Op, int LKind>
  constexpr void PutRight() {
    Put<Op, LKind, kOperandNone>();
    Put<Op, LKind, kOperandCall>();
    Put<Op, LKind, kOperandConst>();
    Put<Op, LKind, kOperandVar>();
  }
  template <int... Ops>
  constexpr void PutOps(std::integer_sequence<int, Ops...>) {
    (PutKinds<Ops>(std::make_integer_sequence<int, kOperandKinds>()), ...);
  }
  constexpr RoutineTable() {
    PutOps(std::make_integer_sequence<int, kRealOperations>());
    // A leaf alone is "computed" by the routine that returns its operand.
    Routine[eRealConst][kOperandConst][kOperandNone] =
        &RunInstruction<eRealConst, kOperandConst, kOperandNone>;
    Routine[eRealVar][kOperandVar][kOperandNone] =
        &RunInstruction<eRealVar, kOperandVar, kOperandNone>;
  }
};

// Being constexpr, the table is filled at compile time, so it is ready even for trees flattened
// during static initialisation.
constexpr RoutineTable kRoutines;

bool IsLeaf(const ExpNode* N) { return IsFlatLeaf(N); }
int InstructionOperandCount(const ExpNode* N) { return FlatInstructionOperandCount(N); }

// Lays the instructions out in an array of fixed size (counted first), so
// that the links between them stay valid.
class ProgramBuilder {
 public:
  explicit ProgramBuilder(std::vector<ExpInstruction>& Code) : Code_(Code) {}

  // Must follow the same branches as Emit, which takes one slot for each instruction counted here.
  // For (x+1)*sin(y) the count is 3: product, sum and sine, with x, 1 and y read in place. A node
  // left to the tree walk counts 1 whatever lies below it.
  static std::size_t CountInstructions(const ExpNode* N) {
    if (IsLeaf(N)) return 1;
    const int Count = InstructionOperandCount(N);
    if (Count < 0) return 1;
    std::size_t Total = 1;
    if (!IsLeaf(N->EvLeftPtr)) Total += CountInstructions(N->EvLeftPtr);
    if (Count == 2 && !IsLeaf(N->EvRightPtr)) Total += CountInstructions(N->EvRightPtr);
    return Total;
  }

  // The instruction of the node, with the instructions of its operands.
  ExpInstruction* Emit(const ExpNode* N) {
    // The slot is taken before the operands are emitted, which puts the root at index 0. The
    // reference stays valid through the recursion only because the vector is already at full size.
    ExpInstruction& I = Code_[Used_++];
    I = ExpInstruction{};
    // Reached only when the root itself is a leaf; Operand deals with leaves lower down and gives
    // them no instruction.
    if (IsLeaf(N)) {
      const ExpOperandKind Kind = SetLeaf(N, I.LConst, I.LVar);
      I.Routine = kRoutines.Routine[N->EvRealOp][Kind][kOperandNone];
      return &I;
    }
    const int Count = InstructionOperandCount(N);
    if (Count < 0) {
      I.Routine = &RunByTreeWalk;
      I.Node = N;
      return &I;
    }
    const ExpOperandKind LKind = Operand(N->EvLeftPtr, I.L, I.LConst, I.LVar);
    ExpOperandKind RKind = kOperandNone;
    if (Count == 2) RKind = Operand(N->EvRightPtr, I.R, I.RConst, I.RVar);
    // The right child is reduced to this number and gets no instruction. InstructionOperandCount
    // has already made sure that it exists and is an integer constant.
    if (N->EvRealOp == eRealIntPower) I.Exponent = N->EvRightPtr->EvIntConst;
    I.Routine = kRoutines.Routine[N->EvRealOp][LKind][RKind];
    return &I;
  }

 private:
  std::vector<ExpInstruction>& Code_;
  std::size_t Used_ = 0;

  static ExpOperandKind SetLeaf(const ExpNode* N, long double& Const, const double*& Var) {
    if (N->EvRealOp == eRealConst) {
      Const = N->EvRealConst;
      return kOperandConst;
    }
    Var = N->EvRealVarPtr;
    return kOperandVar;
  }

  ExpOperandKind Operand(const ExpNode* N, const ExpInstruction*& Call, long double& Const,
                         const double*& Var) {
    if (IsLeaf(N)) return SetLeaf(N, Const, Var);
    Call = Emit(N);
    return kOperandCall;
  }
};

}  // namespace

// Owned by one tree through EtProgramPtr. Code must not be resized once filled, since its
// instructions point at one another, and copying is disabled because two owners would free Machine
// twice.
struct ExpProgram {
  const ExpNode* Root;  // the root the array was built from
  std::vector<ExpInstruction> Code;  // Code[0] computes the root
  // The same computation as machine code, run instead where it exists.
  ExpMachineCode* Machine = nullptr;
  ExpMachineCodeEntry Entry = nullptr;
  // True until the machine code says otherwise, so an entry would by default be run with the
  // failure check.
  bool EntryMayFail = true;

  ExpProgram(const ExpNode* TheRoot) : Root(TheRoot) {}
  ExpProgram(const ExpProgram&) = delete;
  ExpProgram& operator=(const ExpProgram&) = delete;
  // Runs also where no machine code was built, so ExpMachineCodeFree has to accept nil.
  ~ExpProgram() { ExpMachineCodeFree(Machine); }
};

namespace {

// The instruction array of a tree when it still belongs to the tree's root.
inline const ExpProgram* ProgramOf(const ExpTree& TheTree) {
  const ExpProgram* P = TheTree.EtProgramPtr;
  // A tree whose root was replaced falls back to the walk. A change below the same root is not
  // noticed here, so it needs a new call of ExpTreeFlatten.
  return P != nullptr && P->Root == TheTree.EtRootNodePtr ? P : nullptr;
}

// The real value of a real tree's root, by its instructions when it has them.
inline long double RealValueOfRoot(const ExpTree& TheTree) {
  if (const ExpProgram* P = ProgramOf(TheTree)) {
    // Code that computes no node by the tree walk cannot fail, so it is called directly, without
    // setting and testing the failure flag.
    if (P->Entry != nullptr) return P->EntryMayFail ? ExpMachineCodeRun(P->Entry) : P->Entry();
    return P->Code[0].Routine(&P->Code[0]);
  }
  return ExpCalcReal(TheTree.EtRootNodePtr);
}

}  // namespace

void ExpTreeDropProgram(ExpTree& TheTree) {
  delete TheTree.EtProgramPtr;
  TheTree.EtProgramPtr = nullptr;
}

void ExpTreeFlatten(ExpTree& TheTree) {
  // Dropping the old program first means that each early return below, and running out of memory,
  // leaves a tree that is simply walked.
  ExpTreeDropProgram(TheTree);
  const ExpNode* Root = TheTree.EtRootNodePtr;
  if (TheTree.EtType != eExpTypeReal || Root == nullptr) return;
  // A root computed by the tree walk gains nothing.
  if (!IsLeaf(Root) && InstructionOperandCount(Root) < 0) return;
  try {
    auto P = std::make_unique<ExpProgram>(Root);
    P->Code.resize(ProgramBuilder::CountInstructions(Root));
    ProgramBuilder(P->Code).Emit(Root);
    // The array is kept even when this succeeds; when it returns nil, Entry stays nil and the
    // array does the work.
    P->Machine = ExpMachineCodeBuild(Root);
    if (P->Machine != nullptr) {
      P->Entry = ExpMachineCodeEntryOf(*P->Machine);
      P->EntryMayFail = ExpMachineCodeMayFail(*P->Machine);
    }
    // Ownership passes to the tree only once everything is built; if memory runs out before that,
    // the unique_ptr frees the unfinished program.
    TheTree.EtProgramPtr = P.release();
  } catch (const std::bad_alloc&) {
    // Without instructions the tree is walked.
  }
}

// Zero means that the tree is walked; a single leaf as root gives 1.
std::int32_t ExpTreeProgramLength(const ExpTree& TheTree) {
  const ExpProgram* P = ProgramOf(TheTree);
  return P == nullptr ? 0 : static_cast<std::int32_t>(P->Code.size());
}

bool ExpTreeHasMachineCode(const ExpTree& TheTree) {
  const ExpProgram* P = ProgramOf(TheTree);
  return P != nullptr && P->Entry != nullptr;
}

// Unlike the guarded entry points, this lets ExpEvaluationFailure through to the caller and
// returns infinities and NaN as they are.
long double ExpTreeExtendedValue(const ExpTree& TheTree) {
  if (TheTree.EtRootNodePtr == nullptr || TheTree.EtType != eExpTypeReal)
    return std::numeric_limits<long double>::quiet_NaN();
  return RealValueOfRoot(TheTree);
}

// ---------------------------------------------------------------------------
// Guarded entry points

bool ExpTreeCalcReal(const ExpTree& TheTree, double& TheReal) {
  TheReal = 0;
  const ExpNode* Root = TheTree.EtRootNodePtr;
  if (Root == nullptr) return false;
  try {
    switch (TheTree.EtType) {
      case eExpTypeInt:
        // Integers beyond 2^53 may be rounded by the conversion to double, and this still counts
        // as success.
        TheReal = static_cast<double>(ExpCalcInt(Root));
        return true;
      case eExpTypeReal: {
        double V = static_cast<double>(RealValueOfRoot(TheTree));
        TheReal = V;
        // Tested after narrowing, so an extended value too large for a double, such as 1e400,
        // counts as a failure. TheReal then holds the infinity or NaN and not 0, so callers must
        // look at the result first.
        return std::isfinite(V);
      }
      default: return false;
    }
  } catch (const ExpEvaluationFailure&) {
    TheReal = 0;
    return false;
  }
}

bool ExpTreeCalcComplex(const ExpTree& TheTree, complex& TheComplex) {
  TheComplex = MakeComplex(0.0, 0.0);
  const ExpNode* Root = TheTree.EtRootNodePtr;
  if (Root == nullptr) return false;
  try {
    switch (TheTree.EtType) {
      case eExpTypeInt:
        TheComplex = MakeComplex(static_cast<double>(ExpCalcInt(Root)), 0.0);
        return true;
      case eExpTypeReal: {
        double V = static_cast<double>(RealValueOfRoot(TheTree));
        TheComplex = MakeComplex(V, 0.0);
        return std::isfinite(V);
      }
      case eExpTypeComplex: {
        complex Z = ExpCalcComplex(Root);
        TheComplex = Z;
        // Both parts must be finite; otherwise the value is still stored but false is returned.
        return std::isfinite(Z.Re) && std::isfinite(Z.Im);
      }
      default: return false;
    }
  } catch (const ExpEvaluationFailure&) {
    TheComplex = MakeComplex(0.0, 0.0);
    return false;
  }
}

// An empty tree counts as constant, though the guarded entry points return false for it.
bool ExpIsConstant(const ExpTree& TheTree) { return !NodeReadsVariable(TheTree.EtRootNodePtr); }
