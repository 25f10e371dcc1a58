// The program's bindings of the formula language.
#include "formula/ExpBindings.h"

#include <cmath>
#include <string>

#include "math/MyGlobals.h"
#include "shell/InputWindows.h"
#include "toolbox/Windows.h"

namespace {

// Cuts a text to the 255 bytes of a program text.
Str255 Cut255(std::string_view Text) {
  // The text is cut before the conversion, so a longer one loses its tail, and Err is not looked
  // at afterwards.
  OSErr Err = 0;
  return MakeStr255(Text.substr(0, Str255::kMaxLength), Err);
}

// The path shared by the real and complex variants, which differ in the type and the name tables
// they pass. It tells nobody: the outcome goes into the two output parameters, and both are set on
// success as well, so a caller needs no reset between compiles.
void CreateExpTreeFromString(ExpTree& TheExpTree, std::string_view TheExpression,
                             ExpType TheType, const ExpConstants& TheConstants,
                             const ExpVariables& TheVariables, std::int16_t& TheErrorPosition,
                             Str255& TheErrorMessage) {
  ExpTreeClear(TheExpTree);
  ExpError Error;
  std::int32_t Result =
      ExpCompile(TheExpression, TheType, TheConstants, TheVariables, TheExpTree, Error);
  // Both tests are needed. ExpCompile returns ErErr, which stays 0 for a plain syntax error, so a
  // zero result alone does not mean success.
  if (Error.ErErrorFlag || Result != 0) {
    ExpTreeClear(TheExpTree);
    TheErrorPosition = static_cast<std::int16_t>(Error.ErPositionStart);
    TheErrorMessage = Cut255(Error.ErMessage);
  } else {
    TheErrorPosition = -1;
    TheErrorMessage.Clear();
  }
}

// Compiles a constant formula against empty tables and evaluates it; reports
// to the user and clears AnObjectExists when there is no valid value.
template <typename Value, typename Evaluate>
Value ValueOfConstantText(std::string_view Text, ExpType TheType, Value Failure,
                          Evaluate&& EvaluateTree, bool* Valid = nullptr) {
  // Set to false up front so that the two failure exits below need not touch it.
  if (Valid != nullptr) *Valid = false;
  // With empty tables a name such as u is an unknown identifier even though the program binds it
  // elsewhere, while pi, e and i still work because the parser knows them itself. So "pi/3" gives
  // about 1.047 and "u/3" is reported.
  const ExpConstants NoConstants;
  const ExpVariables NoVariables;
  ExpTree Tree;
  ExpTreeInit(Tree, TheType);
  ExpError Error;
  std::int32_t Result = ExpCompile(Text, TheType, NoConstants, NoVariables, Tree, Error);
  if (Error.ErErrorFlag || Result != 0) {
    ExpTreeDone(Tree);
    // The compiler's message comes before the formula text, so when a long text is cut to 255
    // bytes it is the end of the formula that goes.
    TellUser(Cut255(Error.ErMessage + " in: " + std::string(Text)));
    AnObjectExists = false;
    return Failure;
  }
  Value V = Failure;
  // The tree is released before the result is judged, so the tree is freed whether or not there is
  // a value; V already holds a copy.
  bool HasValue = EvaluateTree(Tree, V);
  ExpTreeDone(Tree);
  if (!HasValue) {
    TellNoValidValue(Text);
    AnObjectExists = false;
    return Failure;
  }
  if (Valid != nullptr) *Valid = true;
  return V;
}

}  // namespace

void InitializeRealExpressionEvaluator() {
  // Clearing first keeps a second call from entering the same names twice.
  ExpClearConstants(gExpRealConsts);
  ExpClearVariables(gExpRealVars);
  struct Binding {
    const char* Name;
    double* Cell;
  };
  // The names e and i are missing on purpose of the grammar: ParseIdentifier matches them as
  // built-in constants before it looks at a table, so a variable under either name could not be
  // reached.
  const Binding Bindings[] = {
      {"r", &EXPR_R},   {"s", &EXPR_S},   {"t", &EXPR_T},   {"u", &EXPR_U},     {"v", &EXPR_V},
      {"w", &EXPR_W},   {"x", &EXPR_X},   {"y", &EXPR_Y},   {"z", &EXPR_Z},     {"d", &EXPR_D},
      {"aa", &EXPR_AA}, {"bb", &EXPR_BB}, {"cc", &EXPR_CC}, {"dd", &EXPR_DD},   {"ee", &EXPR_EE},
      {"ff", &EXPR_FF}, {"gg", &EXPR_GG}, {"hh", &EXPR_HH}, {"ii", &EXPR_II},   {"mm", &EXPR_MM},
      {"orb", &EXPR_ORB},
  };
  // The table keeps the address of the cell, not its value. A compiled formula therefore reads
  // what the cell holds at evaluation time, and storing a new value needs no recompile.
  for (const Binding& B : Bindings) ExpAddRealVariable(gExpRealVars, B.Name, B.Cell);
  // Sorting must follow the last addition, because names are found by binary search.
  ExpSortVariables(gExpRealVars);
  for (ExpTree* T : {&gExpRealUser1, &gExpRealUser2, &gExpRealUser3, &gExpHue, &gExpBrightness,
                     &gExpSaturation, &gExpMonteCarloIntegrand})
    ExpTreeInit(*T, eExpTypeReal);
}

void InitializeComplexExpressionEvaluator() {
  ExpClearConstants(gExpComplexConsts);
  ExpClearVariables(gExpComplexVars);
  struct Binding {
    const char* Name;
    complex* Cell;
  };
  // Names with a digit work because the parser reads letters and digits after a first letter as
  // one identifier, so a0 is a single name and not a times 0.
  const Binding Bindings[] = {
      {"w", &EXPC_W},   {"z", &EXPC_Z},   {"aa", &EXPC_AA}, {"bb", &EXPC_BB}, {"cc", &EXPC_CC},
      {"dd", &EXPC_DD}, {"ee", &EXPC_EE}, {"ff", &EXPC_FF}, {"gg", &EXPC_GG}, {"hh", &EXPC_HH},
      {"ii", &EXPC_II}, {"mm", &EXPC_MM}, {"orb", &EXPC_ORB},
      {"a0", &EXPC_A0}, {"b0", &EXPC_B0}, {"c0", &EXPC_C0}, {"d0", &EXPC_D0}, {"e0", &EXPC_E0},
      {"f0", &EXPC_F0}, {"g0", &EXPC_G0}, {"h0", &EXPC_H0}, {"i0", &EXPC_I0}, {"m0", &EXPC_M0},
      {"a1", &EXPC_A1}, {"b1", &EXPC_B1}, {"c1", &EXPC_C1}, {"d1", &EXPC_D1}, {"e1", &EXPC_E1},
      {"f1", &EXPC_F1}, {"g1", &EXPC_G1}, {"h1", &EXPC_H1}, {"i1", &EXPC_I1}, {"m1", &EXPC_M1},
  };
  for (const Binding& B : Bindings) ExpAddComplexVariable(gExpComplexVars, B.Name, B.Cell);
  ExpSortVariables(gExpComplexVars);
  for (ExpTree* T : {&gExpComplexUser1, &gExpComplexUser2, &gExpComplexUser3})
    ExpTreeInit(*T, eExpTypeComplex);
}

void InitializeExpressionEvaluation() {
  InitializeExpressionWindow();
  ExpressionTE = nullptr;
  InitializeRealExpressionEvaluator();
  InitializeComplexExpressionEvaluator();
}

void ReleaseExpressionNameTables() {
  ExpClearConstants(gExpRealConsts);
  ExpClearVariables(gExpRealVars);
  ExpClearConstants(gExpComplexConsts);
  ExpClearVariables(gExpComplexVars);
  // Clearing empties the tables but may keep their storage; this asks for that storage to be given
  // back too. Trees compiled earlier hold cell addresses rather than table entries, so they do not
  // depend on the tables.
  gExpRealConsts.shrink_to_fit();
  gExpRealVars.shrink_to_fit();
  gExpComplexConsts.shrink_to_fit();
  gExpComplexVars.shrink_to_fit();
}

void CreateRealExpTreeFromString(ExpTree& TheExpTree, std::string_view TheExpression,
                                 std::int16_t& TheErrorPosition, Str255& TheErrorMessage) {
  CreateExpTreeFromString(TheExpTree, TheExpression, eExpTypeReal, gExpRealConsts, gExpRealVars,
                          TheErrorPosition, TheErrorMessage);
}

void CreateComplexExpTreeFromString(ExpTree& TheExpTree, std::string_view TheExpression,
                                    std::int16_t& TheErrorPosition, Str255& TheErrorMessage) {
  CreateExpTreeFromString(TheExpTree, TheExpression, eExpTypeComplex, gExpComplexConsts,
                          gExpComplexVars, TheErrorPosition, TheErrorMessage);
}

double GetExpRealValue(const ExpTree& TheExpTree) {
  // The success flag of the calculation is dropped here, so a caller that must tell a failure from
  // a true 0 cannot do it through this function.
  double V = 0;
  ExpTreeCalcReal(TheExpTree, V);
  return V;
}

complex GetExpComplexValue(const ExpTree& TheExpTree) {
  complex Z{};
  ExpTreeCalcComplex(TheExpTree, Z);
  return Z;
}

double RealValueOf(std::string_view TheConstantExpression) {
  // No Valid pointer is passed, so a failed text returns 0 just as the text "0" does. Use
  // ReadRealValueOf where the difference matters.
  return ValueOfConstantText(TheConstantExpression, eExpTypeReal, 0.0,
                             [](const ExpTree& T, double& V) { return ExpTreeCalcReal(T, V); });
}

void TellNoValidValue(std::string_view TheExpression) {
  TellUser(Cut255("No valid value returned for: " + std::string(TheExpression)));
}

bool ReadRealValueOf(std::string_view TheConstantExpression, double& TheValue) {
  bool Valid = false;
  const double V = ValueOfConstantText(
      TheConstantExpression, eExpTypeReal, 0.0, [](const ExpTree& T, double& X) { return ExpTreeCalcReal(T, X); },
      &Valid);
  if (Valid) TheValue = V;
  return Valid;
}

// Takes the same steps as ValueOfConstantText but leaves AnObjectExists alone. The text "i" shows
// why the domain matters: it gives a value when Complex is true, but as a real formula it does not
// compile.
bool ConstantTextGivesAValue(std::string_view TheConstantExpression, bool Complex) {
  const ExpConstants NoConstants;
  const ExpVariables NoVariables;
  const ExpType TheType = Complex ? eExpTypeComplex : eExpTypeReal;
  ExpTree Tree;
  ExpTreeInit(Tree, TheType);
  ExpError Error;
  const std::int32_t Result = ExpCompile(TheConstantExpression, TheType, NoConstants, NoVariables, Tree, Error);
  bool Gives = !Error.ErErrorFlag && Result == 0;
  // Evaluation is tried only after a successful compile; X and Z merely receive the value and are
  // thrown away.
  if (Gives) {
    double X = 0;
    complex Z{};
    Gives = Complex ? ExpTreeCalcComplex(Tree, Z) : ExpTreeCalcReal(Tree, X);
  }
  ExpTreeDone(Tree);
  return Gives;
}

complex ComplexValueOf(std::string_view TheConstantExpression) {
  // A real text such as "pi" is accepted here as well, since the parser gives real constants a
  // complex operation with imaginary part 0.
  return ValueOfConstantText(
      TheConstantExpression, eExpTypeComplex, complex{},
      [](const ExpTree& T, complex& Z) { return ExpTreeCalcComplex(T, Z); });
}
