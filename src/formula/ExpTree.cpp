// Expression trees: node management and the three evaluators.
#include "formula/ExpTree.h"

#include <cmath>
#include <limits>
#include <new>

#include "math/Complex.h"
#include "math/Elementary.h"
#include "toolbox/Memory.h"
#include "toolbox/NumericPrimitives.h"

namespace {

constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr long double kTwoTo63 = 9223372036854775808.0L;

std::int64_t gLiveNodes = 0;
std::int64_t gNodeAllocationLimit = -1;

[[noreturn]] void Fail() { throw ExpEvaluationFailure{}; }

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
std::int64_t CheckedNegate(std::int64_t A) {
  if (A == kMinInt64) Fail();
  return -A;
}

// A real value converted to a 64-bit integer for round and trunc: outside the
// range (or NaN) it is the most negative integer, without a failure.
std::int64_t ClampedIntOf(long double Integral) {
  if (!(Integral >= -kTwoTo63 && Integral < kTwoTo63)) return kMinInt64;
  return static_cast<std::int64_t>(Integral);
}

// Nearest integral value with halves to the even neighbour, independent of the
// current rounding mode.
long double RoundHalfEven(long double X) {
  long double R = std::round(X);  // halves away from zero
  if (std::fabs(X - std::trunc(X)) == 0.5L) {
    long double Half = R / 2.0L;
    if (Half != std::trunc(Half)) R -= (X > 0 ? 1.0L : -1.0L);
  }
  return R;
}

// Extended power to an integer exponent by IntPowerAX. The squares and cubes
// that formulas are full of are multiplied in place, in the same order as
// IntPowerAX's repeated squaring would (b·b and b·(b·b)), so the value is the
// same to the last bit.
inline long double RealToIntPower(long double Base, std::int64_t Exponent) {
  if (Exponent == 2) return Base * Base;
  if (Exponent == 3) return Base * (Base * Base);
  return IntPowerAX(Base, Exponent);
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
  if (N->EvRealOp == eRealConst) return N->EvRealConst;
  if (N->EvRealOp == eRealVar) return *N->EvRealVarPtr;
  return ExpCalcReal(N);
}

inline std::int64_t IntOperand(const ExpNode* N) {
  if (N->EvIntOp == eIntConst) return N->EvIntConst;
  return ExpCalcInt(N);
}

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
std::int64_t IntAbs(std::int64_t A) { return A < 0 ? CheckedNegate(A) : A; }
std::int64_t IntSign(std::int64_t A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }

long double ExtMin(long double A, long double B) { return A < B ? A : B; }
long double ExtMax(long double A, long double B) { return A > B ? A : B; }
long double ExtAbs(long double A) { return A < 0 ? -A : A; }
long double ExtSign(long double A) {
  if (A == 0) return 0;
  if (A < 0) return -1;
  return 1;  // also for NaN
}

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
complex ComplexAbs(complex Z) { return MakeComplex(std::sqrt(AbsSquare(Z)), 0.0); }
complex ComplexArg(complex Z) { return MakeComplex(std::atan2(Z.Im, Z.Re), 0.0); }
complex ComplexRealPart(complex Z) { return MakeComplex(Z.Re, 0.0); }
complex ComplexImaginaryPart(complex Z) { return MakeComplex(Z.Im, 0.0); }
complex ComplexCubeRt(complex Z) {
  if (Z.Im == 0) return MakeComplex(static_cast<double>(ExpCubeRt(Z.Re)), 0.0);
  return ComplexPower(Z, MakeComplex(1.0 / 3.0, 0.0));
}
complex ComplexSecant(complex Z) { return Inverse(Cosine(Z)); }
complex ComplexCosecant(complex Z) { return Inverse(Sine(Z)); }

// Repeated squaring in 64-bit integers; no square is taken after the highest
// set bit, so 3^39 succeeds. The exponent must lie in 0 .. 4294967295.
std::int64_t ExpIntPowerChecked(std::int64_t TheBase, std::int64_t TheExponent) {
  if (TheExponent < 0 || TheExponent > 4294967295LL) Fail();
  std::int64_t Result = 1;
  std::int64_t Power = TheBase;
  std::uint64_t N = static_cast<std::uint64_t>(TheExponent);
  while (N != 0) {
    if (N & 1u) Result = CheckedProduct(Result, Power);
    N >>= 1;
    if (N != 0) Power = CheckedProduct(Power, Power);
  }
  return Result;
}

// ---------------------------------------------------------------------------
// Node and tree management

void ExpNodeInit(ExpNode& TheNode) {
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
  TheNodePtr = nullptr;
  if (gNodeAllocationLimit >= 0 && gLiveNodes >= gNodeAllocationLimit) return kMBOutOfMemory;
  void* Block = nullptr;
  std::int32_t Err = MBGetMem(sizeof(ExpNode), Block);
  if (Err != 0 || Block == nullptr) return Err != 0 ? Err : kMBOutOfMemory;
  TheNodePtr = new (Block) ExpNode;
  ExpNodeInit(*TheNodePtr);
  ++gLiveNodes;
  return 0;
}

void ExpDisposeBranch(ExpNode*& TheBranchRootNodePtr) {
  if (TheBranchRootNodePtr == nullptr) return;
  ExpDisposeBranch(TheBranchRootNodePtr->EvLeftPtr);
  ExpDisposeBranch(TheBranchRootNodePtr->EvRightPtr);
  MBDisposePtr(TheBranchRootNodePtr);
  --gLiveNodes;
  TheBranchRootNodePtr = nullptr;
}

std::int32_t ExpCopyBranch(const ExpNode* TheNodePtr, ExpNode*& TheCopyPtr) {
  TheCopyPtr = nullptr;
  if (TheNodePtr == nullptr) return 0;
  std::int32_t Err = ExpNodeCreate(TheCopyPtr);
  if (Err != 0) return Err;
  *TheCopyPtr = *TheNodePtr;
  TheCopyPtr->EvLeftPtr = nullptr;
  TheCopyPtr->EvRightPtr = nullptr;
  Err = ExpCopyBranch(TheNodePtr->EvLeftPtr, TheCopyPtr->EvLeftPtr);
  if (Err != 0) return Err;
  return ExpCopyBranch(TheNodePtr->EvRightPtr, TheCopyPtr->EvRightPtr);
}

void ExpTreeInit(ExpTree& TheTree, ExpType TheType) {
  TheTree.EtType = TheType;
  TheTree.EtRootNodePtr = nullptr;
}

void ExpTreeDone(ExpTree& TheTree) { ExpDisposeBranch(TheTree.EtRootNodePtr); }

void ExpTreeClear(ExpTree& TheTree) { ExpDisposeBranch(TheTree.EtRootNodePtr); }

std::int32_t ExpTreeCopy(const ExpTree& TheTree, ExpTree& TheTreeCopy) {
  TheTreeCopy.EtType = TheTree.EtType;
  TheTreeCopy.EtRootNodePtr = nullptr;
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
    case eIntSum: return CheckedSum(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntDifference:
      return CheckedDifference(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntProduct: return CheckedProduct(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntPower: return ExpIntPowerChecked(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntMinimum: return IntMin(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntMaximum: return IntMax(ExpCalcInt(N->EvLeftPtr), ExpCalcInt(N->EvRightPtr));
    case eIntRound: return ClampedIntOf(RoundHalfEven(ExpCalcReal(N->EvLeftPtr)));
    case eIntTrunc: return ClampedIntOf(std::trunc(ExpCalcReal(N->EvLeftPtr)));
    case eIntAbs: return IntAbs(ExpCalcInt(N->EvLeftPtr));
    case eIntSign: return IntSign(ExpCalcInt(N->EvLeftPtr));
  }
  return 0;
}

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
      return RealToIntPower(A, IntOperand(R));
    }
    case eRealJacobiSN: {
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
      return ComplexFromExtendeds(A, ExpCalcReal(R));
    }
    case eComplexRealPart: return ComplexRealPart(ExpCalcComplex(L));
    case eComplexImaginaryPart: return ComplexImaginaryPart(ExpCalcComplex(L));
    case eComplexArg: return ComplexArg(ExpCalcComplex(L));
    case eComplexNegate: {
      complex A = ExpCalcComplex(L);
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
      return ComplexIntegerPowerA(A, ExpCalcInt(R));
    }
    case eComplexJacobiSN: {
      complex A = ExpCalcComplex(L);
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
// Guarded entry points

bool ExpTreeCalcReal(const ExpTree& TheTree, double& TheReal) {
  TheReal = 0;
  const ExpNode* Root = TheTree.EtRootNodePtr;
  if (Root == nullptr) return false;
  try {
    switch (TheTree.EtType) {
      case eExpTypeInt:
        TheReal = static_cast<double>(ExpCalcInt(Root));
        return true;
      case eExpTypeReal: {
        double V = static_cast<double>(ExpCalcReal(Root));
        TheReal = V;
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
        double V = static_cast<double>(ExpCalcReal(Root));
        TheComplex = MakeComplex(V, 0.0);
        return std::isfinite(V);
      }
      case eExpTypeComplex: {
        complex Z = ExpCalcComplex(Root);
        TheComplex = Z;
        return std::isfinite(Z.Re) && std::isfinite(Z.Im);
      }
      default: return false;
    }
  } catch (const ExpEvaluationFailure&) {
    TheComplex = MakeComplex(0.0, 0.0);
    return false;
  }
}

bool ExpIsConstant(const ExpTree& TheTree) { return !NodeReadsVariable(TheTree.EtRootNodePtr); }
