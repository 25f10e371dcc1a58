// Expression trees of the formula language and their evaluation in three
// domains. A compiled formula is a binary tree of ExpNode; every node carries
// one operation for 64-bit integers, one for 80-bit extended reals and one for
// complex numbers, so the same tree can be evaluated in any domain in which its
// root has an operation. Evaluation is a plain recursive walk: variable leaves
// read the program's cells through their pointers at every evaluation.
//
// Integer overflow and range failures inside an evaluation raise
// ExpEvaluationFailure; the entry points ExpTreeCalcReal / ExpTreeCalcComplex
// (and the folding routines) catch it and report an invalid value, so a typed
// formula can never stop the program.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The domain of a tree's result, of a node's value or of a function parameter.
enum ExpType : std::uint8_t {
  eExpTypeNone = 0,
  eExpTypeInt = 1,
  eExpTypeReal = 2,
  eExpTypeComplex = 3,
};

enum ExpIntOperation : std::uint8_t {
  eIntNotImplemented = 0,
  eIntConst,
  eIntVar,
  eIntNegate,
  eIntSum,
  eIntDifference,
  eIntProduct,
  eIntPower,
  eIntMinimum,
  eIntMaximum,
  eIntRound,
  eIntTrunc,
  eIntAbs,
  eIntSign,
};

enum ExpRealOperation : std::uint8_t {
  eRealNotImplemented = 0,
  eRealConst,
  eRealVar,
  eRealIntVar,
  eRealRealPart,
  eRealImaginaryPart,
  eRealArg,
  eRealNegate,
  eRealSum,
  eRealDifference,
  eRealProduct,
  eRealQuotient,
  eRealPower,
  eRealExponential,
  eRealLogarithm,
  eRealNaturalLogarithm,
  eRealCubeRt,
  eRealIntPower,
  eRealJacobiSN,
  eRealJacobiCN,
  eRealJacobiDN,
  eRealMinimum,
  eRealMaximum,
  eRealRound,
  eRealTrunc,
  eRealAbs,
  eRealSquareRoot,
  eRealReciprocal,
  eRealSin,
  eRealCos,
  eRealTan,
  eRealCotan,
  eRealSecant,
  eRealCosecant,
  eRealSinH,
  eRealCosH,
  eRealTanH,
  eRealCotanH,
  eRealArcSin,
  eRealArcCos,
  eRealArcSecantH,
  eRealArcCotanH,
  eRealArcTan,
  eRealArcTan2,
  eRealArcSinH,
  eRealArcCosH,
  eRealArcTanH,
  eRealSign,
};

enum ExpComplexOperation : std::uint8_t {
  eComplexNotImplemented = 0,
  eComplexConst,
  eComplexIntVar,
  eComplexRealVar,
  eComplexVar,
  eComplexFromReals,
  eComplexRealPart,
  eComplexImaginaryPart,
  eComplexArg,
  eComplexNegate,
  eComplexSum,
  eComplexDifference,
  eComplexProduct,
  eComplexQuotient,
  eComplexPower,
  eComplexExponential,
  eComplexNaturalLogarithm,
  eComplexCubeRt,
  eComplexIntPower,
  eComplexJacobiSN,
  eComplexJacobiCN,
  eComplexJacobiDN,
  eComplexRound,
  eComplexTrunc,
  eComplexAbs,
  eComplexSquareRoot,
  eComplexReciprocal,
  eComplexConjugate,
  eComplexSin,
  eComplexCos,
  eComplexTan,
  eComplexCotan,
  eComplexSecant,
  eComplexCosecant,
  eComplexSinH,
  eComplexCosH,
  eComplexTanH,
  eComplexCotanH,
  eComplexArcSin,
  eComplexArcCos,
  eComplexArcTan,
  eComplexArcSecant,
  eComplexArcCosecant,
};

// One node of a tree. A node owns its two operands.
struct ExpNode {
  complex EvComplexConst;
  complex* EvComplexVarPtr;
  long double EvRealConst;
  double* EvRealVarPtr;
  std::int64_t EvIntConst;
  std::int64_t* EvIntVarPtr;
  ExpNode* EvLeftPtr;   // first operand (the only one of a unary operation)
  ExpNode* EvRightPtr;  // second operand, or the implicit parameter of a function
  ExpIntOperation EvIntOp;
  ExpRealOperation EvRealOp;
  ExpComplexOperation EvComplexOp;
  bool EvIsConst;  // folded to a constant
};
using ExpNodePtr = ExpNode*;

struct ExpProgram;

// A compiled formula: its requested result type and its root (nil when empty).
// An optimised copy of a real formula also carries its nodes flattened into an
// array of instructions (EtProgramPtr, owned by the tree), and on x86-64 also
// translated into machine code, which the real entry points run instead of
// walking the nodes; they compute the same operations on the same values and
// give the same value to the last bit.
struct ExpTree {
  ExpType EtType = eExpTypeNone;
  ExpNode* EtRootNodePtr = nullptr;
  ExpProgram* EtProgramPtr = nullptr;
};

// Raised by the evaluators on integer overflow and range failures; caught by
// the entry points and the folding routines, never by anyone else.
struct ExpEvaluationFailure {};

// The deepest a formula may nest: the compiler refuses a text whose brackets
// and function calls nest deeper, or whose tree would be deeper, because the
// parser, the evaluators and the tree routines recurse once per level. Far
// more than a dialog's 255 bytes can hold.
inline constexpr std::int32_t kExpMaxNestingDepth = 500;

// Node and tree management.
void ExpNodeInit(ExpNode& TheNode);
std::int32_t ExpNodeCreate(ExpNode*& TheNodePtr);
void ExpDisposeBranch(ExpNode*& TheBranchRootNodePtr);
std::int32_t ExpCopyBranch(const ExpNode* TheNodePtr, ExpNode*& TheCopyPtr);
void ExpTreeInit(ExpTree& TheTree, ExpType TheType);
void ExpTreeDone(ExpTree& TheTree);
void ExpTreeClear(ExpTree& TheTree);
std::int32_t ExpTreeCopy(const ExpTree& TheTree, ExpTree& TheTreeCopy);

// Flattening of a real tree for fast evaluation: ExpTreeFlatten replaces the
// tree's instructions by ones built from its current nodes (none when the
// tree is not real, or its root is computed by the tree walk anyway); the
// nodes must not change afterwards. ExpTreeDone, ExpTreeClear and ExpCompile
// drop the instructions.
void ExpTreeFlatten(ExpTree& TheTree);
void ExpTreeDropProgram(ExpTree& TheTree);
// Test support: the number of instructions of the tree (0: the tree is
// walked), whether they run as machine code (ExpMachineCode.h), and the
// unrounded value of a real tree's root as the entry points compute it
// (failures raise ExpEvaluationFailure).
std::int32_t ExpTreeProgramLength(const ExpTree& TheTree);
bool ExpTreeHasMachineCode(const ExpTree& TheTree);
long double ExpTreeExtendedValue(const ExpTree& TheTree);

// Evaluation of one node; failures raise ExpEvaluationFailure.
std::int64_t ExpCalcInt(const ExpNode* TheNode);
long double ExpCalcReal(const ExpNode* TheNode);
complex ExpCalcComplex(const ExpNode* TheNode);

// Guarded entry points: false when the value is not valid (see above).
bool ExpTreeCalcReal(const ExpTree& TheTree, double& TheReal);
bool ExpTreeCalcComplex(const ExpTree& TheTree, complex& TheComplex);
bool ExpIsConstant(const ExpTree& TheTree);

// The small routines of the evaluators.
std::int64_t IntMin(std::int64_t A, std::int64_t B);
std::int64_t IntMax(std::int64_t A, std::int64_t B);
std::int64_t IntAbs(std::int64_t A);  // raises on the most negative integer
std::int64_t IntSign(std::int64_t A);
long double ExtMin(long double A, long double B);
long double ExtMax(long double A, long double B);
long double ExtAbs(long double A);
long double ExtSign(long double A);
long double ExpCubeRt(long double A);
long double ExtArg(complex Z);
complex ComplexFromExtendeds(long double A, long double B);
complex ComplexRound(complex Z);
complex ComplexTrunc(complex Z);
complex ComplexAbs(complex Z);
complex ComplexArg(complex Z);
complex ComplexRealPart(complex Z);
complex ComplexImaginaryPart(complex Z);
complex ComplexCubeRt(complex Z);
complex ComplexSecant(complex Z);
complex ComplexCosecant(complex Z);

// Checked integer arithmetic of the integer domain (raise on overflow).
std::int64_t ExpIntPowerChecked(std::int64_t TheBase, std::int64_t TheExponent);

// Test support: the number of nodes currently allocated, and a limit after
// which ExpNodeCreate fails with the out-of-memory code (negative: no limit).
std::int64_t ExpLiveNodeCount();
void ExpSetNodeAllocationLimit(std::int64_t TheLimit);
