// The built-in functions of the formula language: one constant row per name,
// sorted by name in ascending byte order, giving the number of written
// arguments, an optional implicit parameter, and for each of the three domains
// the operation and the domains it requires of its operands.
#pragma once

#include <cstdint>
#include <string_view>

#include "formula/ExpTree.h"
#include "math/Array1.h"

struct ExpFunction {
  const char* FLoName;
  ExpIntOperation FIntOp;
  ExpType FIntParamType1, FIntParamType2;
  ExpRealOperation FRealOp;
  ExpType FRealParamType1, FRealParamType2;
  ExpComplexOperation FComplexOp;
  ExpType FComplexParamType1, FComplexParamType2;
  std::int16_t FExplicitParamCount;
  const char* FImplicitParamLoName;  // empty when the function has none
};

constexpr long kExpFunctionCount = 47;

// The rows, indexed from 1, in ascending byte order of FLoName.
extern const Array1<ExpFunction, 1, kExpFunctionCount> kExpFunctionTable;

// Binary search for TheLoName (already lower case); TheFunctionPtr is the row,
// or nil when the name is not a function.
bool ExpFindFunction(std::string_view TheLoName, const ExpFunction*& TheFunctionPtr);
