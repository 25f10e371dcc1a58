// Constant folding and folding variables into constants.
#include "formula/ExpFolding.h"

#include <cmath>

namespace {

// Folds expression nodes in place and builds copies of a tree in which variables are frozen at the
// values their cells hold at that moment. Both copying routes end in FoldingCopy, which duplicates
// the tree, walks the duplicate from the leaves up and flattens it last. At each node the variable
// conversion comes first and FoldNodeConstants second, and EvIsConst carries the result up to the
// parent. The source tree is only read, and later changes to a frozen variable do not reach the
// copy.
bool IsConstNode(const ExpNode* N) { return N == nullptr || N->EvIsConst; }

// Whether one of the node's three cell pointers is Cell. A nil Cell matches
// every variable leaf (each leaves at least one of its pointers nil), so a
// nil entry among the live variables keeps all variables live.
bool NodeUsesCell(const ExpNode* N, const void* Cell) {
  return static_cast<const void*>(N->EvIntVarPtr) == Cell ||
         static_cast<const void*>(N->EvRealVarPtr) == Cell ||
         static_cast<const void*>(N->EvComplexVarPtr) == Cell;
}

// Post-order walk of an optimised copy: convert, then fold each node.
template <typename Convert>
void ConvertAndFold(ExpNode* N, Convert&& ConvertNode, bool& TheNumericExceptionFlag) {
  if (N == nullptr) return;
  // Operands go first because FoldNodeConstants looks at their EvIsConst, which is final only once
  // they have been converted and folded themselves.
  ConvertAndFold(N->EvLeftPtr, ConvertNode, TheNumericExceptionFlag);
  ConvertAndFold(N->EvRightPtr, ConvertNode, TheNumericExceptionFlag);
  ConvertNode(N);
  // FoldNodeConstants clears its flag on entry, so a local one is needed; passing the shared flag
  // would let a later node erase an earlier failure.
  bool Failed = false;
  FoldNodeConstants(N, Failed);
  if (Failed) TheNumericExceptionFlag = true;
}

// A copy of the tree; when Fold is set, ConvertNode turns the nodes that are
// not live into constants and the constants are folded, and the copy gets its
// instructions for the inner loops it is made for.
template <typename Convert>
std::int32_t FoldingCopy(const ExpTree& TheTree, bool Fold, Convert ConvertNode,
                         bool& TheNumericExceptionFlag, ExpTree& TheOptimizedTree) {
  TheNumericExceptionFlag = false;
  ExpTreeInit(TheOptimizedTree, TheTree.EtType);
  std::int32_t Err = ExpCopyBranch(TheTree.EtRootNodePtr, TheOptimizedTree.EtRootNodePtr);
  if (Err != 0) {
    // A failed copy may have left part of a tree under the root, which is released before the code
    // is returned.
    ExpDisposeBranch(TheOptimizedTree.EtRootNodePtr);
    return Err;
  }
  // A plain copy leaves here, so it is not flattened. Numeric failures below do not change the
  // return value: they show only in the flag.
  if (!Fold) return 0;
  ConvertAndFold(TheOptimizedTree.EtRootNodePtr, ConvertNode, TheNumericExceptionFlag);
  // Flattening has to wait until folding is over, since folding changes operations and disposes of
  // operand branches.
  ExpTreeFlatten(TheOptimizedTree);
  return 0;
}

// The folding copy in which only the variable with cell TheVarPtr stays live
// (without a variable, a plain copy).
std::int32_t ExpFoldVarOrAllButVarToConstant(const ExpTree& TheTree, const void* TheVarPtr,
                                             bool& TheNumericExceptionFlag,
                                             ExpTree& TheOptimizedTree) {
  return FoldingCopy(
      TheTree, TheVarPtr != nullptr, [&](ExpNode* N) { ExpConvertAllButVarToConst(N, TheVarPtr); },
      TheNumericExceptionFlag, TheOptimizedTree);
}

// The same with a list of live variables.
std::int32_t ExpFoldVarsOrAllButVarsToConstant(const ExpTree& TheTree,
                                               const ExpVarPtrs& TheVarPtrs,
                                               bool& TheNumericExceptionFlag,
                                               ExpTree& TheOptimizedTree) {
  // Folding is requested even for an empty list, which then freezes every variable.
  return FoldingCopy(
      TheTree, true, [&](ExpNode* N) { ExpConvertAllButVarsToConst(N, TheVarPtrs); },
      TheNumericExceptionFlag, TheOptimizedTree);
}

}  // namespace

void FoldNodeConstants(ExpNode* TheNode, bool& TheExceptionFlag) {
  TheExceptionFlag = false;
  // A missing operand counts as constant, so unary nodes pass with one child. An operand that
  // failed to fold is not constant and stops its parent here too, with the flag clear.
  if (!IsConstNode(TheNode->EvLeftPtr) || !IsConstNode(TheNode->EvRightPtr)) return;
  bool ComplexFolded = false;
  try {
    // The three domains are folded independently; each comparison lets through only operations
    // from that enumerator upwards.
    if (TheNode->EvIntOp >= eIntNegate) {
      TheNode->EvIntConst = ExpCalcInt(TheNode);
      TheNode->EvIntOp = eIntConst;
    }
    if (TheNode->EvRealOp >= eRealRealPart) {
      long double V = ExpCalcReal(TheNode);
      TheNode->EvRealConst = V;
      // An infinite or NaN result leaves the operation in place, so the node still computes this
      // value from its operands when evaluated.
      if (std::isfinite(V))
        TheNode->EvRealOp = eRealConst;
      else
        TheExceptionFlag = true;
    }
    if (TheNode->EvComplexOp >= eComplexFromReals) {
      complex Z = ExpCalcComplex(TheNode);
      TheNode->EvComplexConst = Z;
      if (std::isfinite(Z.Re) && std::isfinite(Z.Im)) {
        TheNode->EvComplexOp = eComplexConst;
        ComplexFolded = true;
      } else {
        TheExceptionFlag = true;
      }
    }
  } catch (const ExpEvaluationFailure&) {
    // Domains folded before the throw stay constant, but the operands are kept and the node is not
    // marked constant.
    TheExceptionFlag = true;
    return;
  }
  // The operands may go only when no domain still needs them. If the real value overflows while
  // the complex one folds, the real operation remains and must find its children.
  if (ComplexFolded && !TheExceptionFlag) {
    TheNode->EvIsConst = true;
    ExpDisposeBranch(TheNode->EvLeftPtr);
    ExpDisposeBranch(TheNode->EvRightPtr);
  }
}

void ExpClearVarPtrs(ExpVarPtrs& TheVarPtrs) { TheVarPtrs.clear(); }
void ExpAddVarPtr(ExpVarPtrs& TheVarPtrs, const void* TheVarPtr) {
  TheVarPtrs.push_back(TheVarPtr);
}

// Freezes a variable leaf in each domain separately, as one cell can feed several. An integer cell
// holding 3 gives 3, 3.0 and 3+0i where the node has the matching operations. Nodes with other
// operations pass through unchanged.
void ExpConvertNodeToConst(ExpNode* N) {
  bool Converted = false;
  if (N->EvIntOp == eIntVar) {
    N->EvIntConst = *N->EvIntVarPtr;
    N->EvIntOp = eIntConst;
  }
  if (N->EvRealOp == eRealIntVar) {
    N->EvRealConst = static_cast<long double>(*N->EvIntVarPtr);
    N->EvRealOp = eRealConst;
  } else if (N->EvRealOp == eRealVar) {
    N->EvRealConst = *N->EvRealVarPtr;
    N->EvRealOp = eRealConst;
  }
  if (N->EvComplexOp == eComplexIntVar) {
    // The double holds integers exactly only up to 2^53 in magnitude; beyond that the real part
    // may be rounded.
    N->EvComplexConst.Re = static_cast<double>(*N->EvIntVarPtr);
    N->EvComplexConst.Im = 0;
    Converted = true;
  } else if (N->EvComplexOp == eComplexRealVar) {
    N->EvComplexConst.Re = *N->EvRealVarPtr;
    N->EvComplexConst.Im = 0;
    Converted = true;
  } else if (N->EvComplexOp == eComplexVar) {
    N->EvComplexConst = *N->EvComplexVarPtr;
    Converted = true;
  }
  if (Converted) {
    N->EvComplexOp = eComplexConst;
    // Only a converted complex domain marks the leaf constant, the same condition
    // FoldNodeConstants uses, and without the mark the parent would not fold.
    N->EvIsConst = true;
  }
}

void ExpConvertAllButVarToConst(ExpNode* TheNode, const void* TheVarPtr) {
  if (!NodeUsesCell(TheNode, TheVarPtr)) ExpConvertNodeToConst(TheNode);
}

void ExpConvertAllButVarsToConst(ExpNode* TheNode, const ExpVarPtrs& TheVarPtrs) {
  // One matching cell is enough to keep the node live, so the order of the list and duplicates in
  // it do not matter.
  for (const void* Cell : TheVarPtrs)
    if (NodeUsesCell(TheNode, Cell)) return;
  ExpConvertNodeToConst(TheNode);
}

std::int32_t ExpFoldAllButVarToConstant(const ExpTree& TheTree, const void* TheVarPtr,
                                        bool& TheNumericExceptionFlag,
                                        ExpTree& TheOptimizedTree) {
  return ExpFoldVarOrAllButVarToConstant(TheTree, TheVarPtr, TheNumericExceptionFlag,
                                         TheOptimizedTree);
}

std::int32_t ExpFoldAllButVarsToConstant(const ExpTree& TheTree, const ExpVarPtrs& TheVarPtrs,
                                         bool& TheNumericExceptionFlag,
                                         ExpTree& TheOptimizedTree) {
  return ExpFoldVarsOrAllButVarsToConstant(TheTree, TheVarPtrs, TheNumericExceptionFlag,
                                           TheOptimizedTree);
}

std::int32_t GetExpTreeOverOneVar(const ExpTree& TheExpTree, const void* TheVarPtr,
                                  bool& TheNumericExceptionFlag, ExpTree& TheOptimizedTree) {
  return ExpFoldAllButVarToConstant(TheExpTree, TheVarPtr, TheNumericExceptionFlag,
                                    TheOptimizedTree);
}

std::int32_t GetExpTreeOverTwoVars(const ExpTree& TheExpTree, const void* TheVar1Ptr,
                                   const void* TheVar2Ptr, bool& TheNumericExceptionFlag,
                                   ExpTree& TheOptimizedTree) {
  // Unlike the one-variable form, a nil pointer here does not give a plain copy: the walk and the
  // flattening still run, with all variable leaves left live.
  ExpVarPtrs VarPtrs;
  ExpAddVarPtr(VarPtrs, TheVar1Ptr);
  ExpAddVarPtr(VarPtrs, TheVar2Ptr);
  std::int32_t Err =
      ExpFoldAllButVarsToConstant(TheExpTree, VarPtrs, TheNumericExceptionFlag, TheOptimizedTree);
  ExpClearVarPtrs(VarPtrs);
  return Err;
}
