// Constant folding of expression trees. The compiler folds every operation
// node whose operands are constants as soon as it is built; for inner loops an
// optimised copy of a tree can be made in which every variable except the
// loop variables is frozen at its current value and folded away.
#pragma once

#include <cstdint>
#include <vector>

#include "formula/ExpTree.h"

// Cells of the variables that stay live in an optimised copy.
using ExpVarPtrs = std::vector<const void*>;  // indexed from 0

// Folds one node whose operands are already folded; TheExceptionFlag tells
// whether evaluating it failed in one of its domains.
void FoldNodeConstants(ExpNode* TheNode, bool& TheExceptionFlag);

void ExpClearVarPtrs(ExpVarPtrs& TheVarPtrs);
void ExpAddVarPtr(ExpVarPtrs& TheVarPtrs, const void* TheVarPtr);

void ExpConvertNodeToConst(ExpNode* TheNode);
void ExpConvertAllButVarToConst(ExpNode* TheNode, const void* TheVarPtr);
void ExpConvertAllButVarsToConst(ExpNode* TheNode, const ExpVarPtrs& TheVarPtrs);

std::int32_t ExpFoldAllButVarToConstant(const ExpTree& TheTree, const void* TheVarPtr,
                                        bool& TheNumericExceptionFlag,
                                        ExpTree& TheOptimizedTree);
std::int32_t ExpFoldAllButVarsToConstant(const ExpTree& TheTree, const ExpVarPtrs& TheVarPtrs,
                                         bool& TheNumericExceptionFlag,
                                         ExpTree& TheOptimizedTree);

// The program's names for the two folding copies: one or two live variables.
std::int32_t GetExpTreeOverOneVar(const ExpTree& TheExpTree, const void* TheVarPtr,
                                  bool& TheNumericExceptionFlag, ExpTree& TheOptimizedTree);
std::int32_t GetExpTreeOverTwoVars(const ExpTree& TheExpTree, const void* TheVar1Ptr,
                                   const void* TheVar2Ptr, bool& TheNumericExceptionFlag,
                                   ExpTree& TheOptimizedTree);
