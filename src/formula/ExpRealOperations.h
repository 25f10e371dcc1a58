// The real operations of the formula language as one expression each, shared
// by the evaluators of flattened trees (the instruction array and the machine
// code), so that both compute every operation exactly as ExpCalcReal does:
// the same routine of the C library or of the program, on the same values in
// the same precision.
#pragma once

#include <cmath>
#include <cstdint>

#include "formula/ExpTree.h"
#include "math/Elementary.h"
#include "toolbox/NumericPrimitives.h"

// Extended power to an integer exponent by IntPowerAX. The squares and cubes
// that formulas are full of are multiplied in place, in the same order as
// IntPowerAX's repeated squaring would (b·b and b·(b·b)), so the value is the
// same to the last bit.
inline long double RealToIntPower(long double Base, std::int64_t Exponent) {
  if (Exponent == 2) return Base * Base;
  if (Exponent == 3) return Base * (Base * Base);
  return IntPowerAX(Base, Exponent);
}

// How many real operands an operation reads when a flattened tree computes
// it: 1 or 2; -1 when the node is computed by the tree walk because it reads
// another domain (eRealIntPower reads its exponent from the instruction).
constexpr int FlatOperandCount(int Op) {
  switch (Op) {
    case eRealNegate:
    case eRealExponential:
    case eRealNaturalLogarithm:
    case eRealCubeRt:
    case eRealIntPower:
    case eRealRound:
    case eRealTrunc:
    case eRealAbs:
    case eRealSquareRoot:
    case eRealReciprocal:
    case eRealSin:
    case eRealCos:
    case eRealTan:
    case eRealCotan:
    case eRealSecant:
    case eRealCosecant:
    case eRealSinH:
    case eRealCosH:
    case eRealTanH:
    case eRealCotanH:
    case eRealArcSin:
    case eRealArcCos:
    case eRealArcSecantH:
    case eRealArcCotanH:
    case eRealArcTan:
    case eRealArcSinH:
    case eRealArcCosH:
    case eRealArcTanH:
    case eRealSign: return 1;
    case eRealSum:
    case eRealDifference:
    case eRealProduct:
    case eRealQuotient:
    case eRealPower:
    case eRealLogarithm:
    case eRealJacobiSN:
    case eRealJacobiCN:
    case eRealJacobiDN:
    case eRealMinimum:
    case eRealMaximum:
    case eRealArcTan2: return 2;
    default: return -1;
  }
}

// A leaf that a flattened tree reads in place: a real constant or a cell.
inline bool IsFlatLeaf(const ExpNode* N) {
  return N->EvRealOp == eRealConst || N->EvRealOp == eRealVar;
}

// The number of real operands a flattened tree computes for the node before
// its operation; -1 when the tree walk computes the node (an integer power
// whose exponent is not a constant, an operand missing).
inline int FlatInstructionOperandCount(const ExpNode* N) {
  const int Count = FlatOperandCount(N->EvRealOp);
  if (Count < 0 || N->EvLeftPtr == nullptr) return -1;
  if (N->EvRealOp == eRealIntPower)
    return N->EvRightPtr != nullptr && N->EvRightPtr->EvIntOp == eIntConst ? 1 : -1;
  if (Count == 2 && N->EvRightPtr == nullptr) return -1;
  return Count;
}

// The operations of two operands, the left one first.
template <int Op>
inline long double ApplyBinaryRealOperation(long double A, long double B) {
  if constexpr (Op == eRealSum) return A + B;
  else if constexpr (Op == eRealDifference) return A - B;
  else if constexpr (Op == eRealProduct) return A * B;
  else if constexpr (Op == eRealQuotient) return A / B;
  else if constexpr (Op == eRealPower) return std::pow(A, B);
  else if constexpr (Op == eRealLogarithm) return LognX(A, B);
  else if constexpr (Op == eRealJacobiSN)
    return JacobiSNReal(static_cast<double>(A), static_cast<double>(B));
  else if constexpr (Op == eRealJacobiCN)
    return JacobiCNReal(static_cast<double>(A), static_cast<double>(B));
  else if constexpr (Op == eRealJacobiDN)
    return JacobiDNReal(static_cast<double>(A), static_cast<double>(B));
  else if constexpr (Op == eRealMinimum) return ExtMin(A, B);
  else if constexpr (Op == eRealMaximum) return ExtMax(A, B);
  else return std::atan2(A, B);  // eRealArcTan2
}

// The operations of one operand (eRealIntPower takes its exponent apart).
template <int Op>
inline long double ApplyUnaryRealOperation(long double A) {
  if constexpr (Op == eRealNegate) return -A;
  else if constexpr (Op == eRealExponential) return std::exp(A);
  else if constexpr (Op == eRealNaturalLogarithm) return std::log(A);
  else if constexpr (Op == eRealCubeRt) return ExpCubeRt(A);
  else if constexpr (Op == eRealRound) return std::round(A);
  else if constexpr (Op == eRealTrunc) return std::trunc(A);
  else if constexpr (Op == eRealAbs) return ExtAbs(A);
  else if constexpr (Op == eRealSquareRoot) return std::sqrt(A);
  else if constexpr (Op == eRealReciprocal) return 1.0L / A;
  else if constexpr (Op == eRealSin) return std::sin(A);
  else if constexpr (Op == eRealCos) return std::cos(A);
  else if constexpr (Op == eRealTan) return std::tan(A);
  else if constexpr (Op == eRealCotan) return CotanX(A);
  else if constexpr (Op == eRealSecant) return SecantX(A);
  else if constexpr (Op == eRealCosecant) return CosecantX(A);
  else if constexpr (Op == eRealSinH) return std::sinh(A);
  else if constexpr (Op == eRealCosH) return std::cosh(A);
  else if constexpr (Op == eRealTanH) return std::tanh(A);
  else if constexpr (Op == eRealCotanH) return Coth(static_cast<double>(A));
  else if constexpr (Op == eRealArcSin) return std::asin(A);
  else if constexpr (Op == eRealArcCos) return std::acos(A);
  else if constexpr (Op == eRealArcSecantH) return ArcSech(static_cast<double>(A));
  else if constexpr (Op == eRealArcCotanH) return ArcCoth(static_cast<double>(A));
  else if constexpr (Op == eRealArcTan) return std::atan(A);
  else if constexpr (Op == eRealArcSinH) return std::asinh(A);
  else if constexpr (Op == eRealArcCosH) return std::acosh(A);
  else if constexpr (Op == eRealArcTanH) return std::atanh(A);
  else if constexpr (Op == eRealSign) return ExtSign(A);
  else return A;  // a leaf standing alone (the root of a folded tree)
}
