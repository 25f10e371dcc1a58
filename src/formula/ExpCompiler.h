// The formula compiler: a recursive-descent parser that turns the text of a
// formula into an expression tree for a requested result domain, against a
// sorted table of named constants and one of named variables. Every node gets
// the domains in which it can be evaluated, constant sub-trees are folded as
// soon as they are complete, and the first error is reported with its message
// and its 1-based character positions.
//
// Grammar (whitespace is skipped only where written ws):
//   expression = ws ["+"|"-"] term { ws ("+"|"-") term }
//   term       = factor { ws ("*"|"/") factor }
//   factor     = subfactor [ ws "^" subfactor ]
//   subfactor  = ws ( number | identifier [arguments] | "(" expression ws ")" )
//   arguments  = ws "(" expression [ ws "," expression ] ws ")"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/ExpTree.h"

struct ExpConstant {
  std::string CoLoName;
  ExpType CoType = eExpTypeNone;
  std::int64_t CoInt = 0;
  double CoReal = 0;
  complex CoComplex{};
};

struct ExpVariable {
  std::string VrLoName;
  ExpType VrType = eExpTypeNone;
  std::int64_t* VrIntPtr = nullptr;
  double* VrRealPtr = nullptr;
  complex* VrComplexPtr = nullptr;
};

using ExpConstants = std::vector<ExpConstant>;  // indexed from 0
using ExpVariables = std::vector<ExpVariable>;  // indexed from 0

struct ExpError {
  bool ErErrorFlag = false;
  std::int32_t ErErr = 0;            // numeric code; 0 for errors with a message of their own
  std::int32_t ErPositionStart = 0;  // 1-based; 0 when not set
  std::int32_t ErPositionEnd = 0;
  std::string ErMessage;
};

void ExpErrorInit(ExpError& TheExpError);

void ExpClearConstants(ExpConstants& TheConstants);
void ExpClearVariables(ExpVariables& TheVariables);
void ExpAddRealVariable(ExpVariables& TheVariables, std::string_view TheName,
                        double* ThePersistentPtr);
void ExpAddComplexVariable(ExpVariables& TheVariables, std::string_view TheName,
                           complex* ThePersistentPtr);
void ExpSortVariables(ExpVariables& TheVariables);
bool ExpFindVariable(const ExpVariables& TheSortedVariables, std::string_view TheLoName,
                     const ExpVariable*& TheVariablePtr);
bool ExpFindConstant(const ExpConstants& TheSortedConstants, std::string_view TheLoName,
                     const ExpConstant*& TheConstantPtr);

// Compiles TheExpression into TheTree (which must hold no nodes). Returns 0 on
// success; on failure TheExpError.ErErrorFlag is set, TheTree is empty with
// type eExpTypeNone and the result is ErErr (12 when a node could not be had).
std::int32_t ExpCompile(std::string_view TheExpression, ExpType TheResultType,
                        const ExpConstants& TheSortedConstants,
                        const ExpVariables& TheSortedVariables, ExpTree& TheTree,
                        ExpError& TheExpError);
