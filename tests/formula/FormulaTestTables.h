// Small name tables for the compiler tests: real variables x, y, t, mm and an
// integer variable n; complex variables z and mm. Each test sets the cells it
// reads.
#pragma once

#include <cstdint>

#include "formula/ExpCompiler.h"

struct FormulaTestTables {
  double X = 0, Y = 0, T = 0, MM = 0;
  std::int64_t N = 0;
  complex Z{}, ComplexMM{};
  ExpConstants NoConstants;
  ExpVariables RealVars, ComplexVars, RealVarsWithoutMM;

  FormulaTestTables() {
    ExpAddRealVariable(RealVars, "x", &X);
    ExpAddRealVariable(RealVars, "Y", &Y);  // stored lower case
    ExpAddRealVariable(RealVars, "t", &T);
    ExpAddRealVariable(RealVars, "mm", &MM);
    ExpVariable IntVar;
    IntVar.VrLoName = "n";
    IntVar.VrType = eExpTypeInt;
    IntVar.VrIntPtr = &N;
    RealVars.push_back(IntVar);
    ExpSortVariables(RealVars);
    ExpAddComplexVariable(ComplexVars, "z", &Z);
    ExpAddComplexVariable(ComplexVars, "mm", &ComplexMM);
    ExpSortVariables(ComplexVars);
    ExpAddRealVariable(RealVarsWithoutMM, "x", &X);
    ExpSortVariables(RealVarsWithoutMM);
  }

  // Compiles against the real or the complex table.
  std::int32_t Compile(const char* Text, ExpType Type, ExpTree& Tree, ExpError& Error) const {
    ExpTreeInit(Tree, Type);
    return ExpCompile(Text, Type, NoConstants, Type == eExpTypeComplex ? ComplexVars : RealVars,
                      Tree, Error);
  }
};
