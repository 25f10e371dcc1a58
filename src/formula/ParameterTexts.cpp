// Parameters and their texts.
#include "formula/ParameterTexts.h"

#include <array>
#include <cmath>
#include <string>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "render/Camera.h"
#include "toolbox/NumberText.h"

namespace {

// S is cut to Str255::kMaxLength before the conversion, so an over-long text is shortened; Err is
// not passed on to the caller.
Str255 TextOf(const std::string& S) {
  OSErr Err = 0;
  return MakeStr255(std::string_view(S).substr(0, Str255::kMaxLength), Err);
}

// The eleven parameters in their program order: aa .. ii, mm, orb.
struct RealParameter {
  double* Value;
  Str255* Text;
  double* Cell;
};
// Text points at the same strings as in RealParameter: a parameter has one text, read as a real or
// as a complex number, but separate real and complex values and cells.
struct ComplexParameter {
  complex* Value;
  Str255* Text;
  complex* Cell;
};

RealParameter RealParameters(int I) {
  static const RealParameter Table[11] = {
      {&AA, &AA_String, &EXPR_AA}, {&BB, &BB_String, &EXPR_BB}, {&CC, &CC_String, &EXPR_CC},
      {&DD, &DD_String, &EXPR_DD}, {&EE, &EE_String, &EXPR_EE}, {&FF, &FF_String, &EXPR_FF},
      {&GG, &GG_String, &EXPR_GG}, {&HH, &HH_String, &EXPR_HH}, {&II, &II_String, &EXPR_II},
      {&MM, &MM_String, &EXPR_MM}, {&ORB, &ORB_String, &EXPR_ORB},
  };
  return Table[I];
}

// The order must match RealParameters, because ExpressionsOfParameters returns either table's
// texts by position: entry 2 is cc and entry 9 is mm in both.
ComplexParameter ComplexParameters(int I) {
  static const ComplexParameter Table[11] = {
      {&AAA, &AA_String, &EXPC_AA}, {&BBB, &BB_String, &EXPC_BB}, {&CCC, &CC_String, &EXPC_CC},
      {&DDD, &DD_String, &EXPC_DD}, {&EEE, &EE_String, &EXPC_EE}, {&FFF, &FF_String, &EXPC_FF},
      {&GGG, &GG_String, &EXPC_GG}, {&HHH, &HH_String, &EXPC_HH}, {&III, &II_String, &EXPC_II},
      {&MMM, &MM_String, &EXPC_MM}, {&ORBB, &ORB_String, &EXPC_ORB},
  };
  return Table[I];
}

// Morph ends: aa .. ii, mm (ten each).
struct RealMorph {
  double* Value;
  Str255* Text;
};
struct ComplexMorph {
  complex* Value;
  Str255* Text;
};

RealMorph RealMorphStart(int I) {
  static const RealMorph Table[10] = {
      {&AA0, &AA0_String}, {&BB0, &BB0_String}, {&CC0, &CC0_String}, {&DD0, &DD0_String},
      {&EE0, &EE0_String}, {&FF0, &FF0_String}, {&GG0, &GG0_String}, {&HH0, &HH0_String},
      {&II0, &II0_String}, {&MM0, &MM0_String},
  };
  return Table[I];
}
RealMorph RealMorphEnd(int I) {
  static const RealMorph Table[10] = {
      {&AA1, &AA1_String}, {&BB1, &BB1_String}, {&CC1, &CC1_String}, {&DD1, &DD1_String},
      {&EE1, &EE1_String}, {&FF1, &FF1_String}, {&GG1, &GG1_String}, {&HH1, &HH1_String},
      {&II1, &II1_String}, {&MM1, &MM1_String},
  };
  return Table[I];
}
ComplexMorph ComplexMorphStart(int I) {
  static const ComplexMorph Table[10] = {
      {&AAA0, &AA0_String}, {&BBB0, &BB0_String}, {&CCC0, &CC0_String}, {&DDD0, &DD0_String},
      {&EEE0, &EE0_String}, {&FFF0, &FF0_String}, {&GGG0, &GG0_String}, {&HHH0, &HH0_String},
      {&III0, &II0_String}, {&MMM0, &MM0_String},
  };
  return Table[I];
}
ComplexMorph ComplexMorphEnd(int I) {
  static const ComplexMorph Table[10] = {
      {&AAA1, &AA1_String}, {&BBB1, &BB1_String}, {&CCC1, &CC1_String}, {&DDD1, &DD1_String},
      {&EEE1, &EE1_String}, {&FFF1, &FF1_String}, {&GGG1, &GG1_String}, {&HHH1, &HH1_String},
      {&III1, &II1_String}, {&MMM1, &MM1_String},
  };
  return Table[I];
}

}  // namespace

// ---------------------------------------------------------------------------
// Parameter cells

void UpdateRealParameterReferences() {
  for (int I = 0; I < 11; ++I) *RealParameters(I).Cell = *RealParameters(I).Value;
  // The loop fills only the EXPR_ cells. The complex cells of mm and orb are refreshed as well,
  // while EXPC_AA .. EXPC_II keep their earlier contents.
  EXPC_MM = MMM;
  EXPC_ORB = ORBB;
}

void UpdateComplexParameterReferences() {
  for (int I = 0; I < 11; ++I) *ComplexParameters(I).Cell = *ComplexParameters(I).Value;
  // The counterpart for the complex case: the real cells of mm and orb follow MM and ORB, not the
  // real parts of MMM and ORBB.
  EXPR_MM = MM;
  EXPR_ORB = ORB;
}

void UpdateParameterReferences() {
  if (TheCategoryIsComplex())
    UpdateComplexParameterReferences();
  else
    UpdateRealParameterReferences();
}

// ---------------------------------------------------------------------------
// Values from texts

void AdjustRealParametersToExpressions() {
  for (int I = 0; I < 11; ++I) *RealParameters(I).Value = RealValueOf(RealParameters(I).Text->View());
  // This has to follow the loop, since the cells are copied from the values just stored; before it
  // they would receive the old ones.
  UpdateRealParameterReferences();
}

void AdjustComplexParametersToExpressions() {
  for (int I = 0; I < 11; ++I)
    *ComplexParameters(I).Value = ComplexValueOf(ComplexParameters(I).Text->View());
  UpdateComplexParameterReferences();
}

bool ParameterTextGivesAValue(const Str255& text) {
  return ConstantTextGivesAValue(text.View(), TheCategoryIsComplex());
}

void AdjustParametersToExpressions() {
  if (TheCategoryIsComplex())
    AdjustComplexParametersToExpressions();
  else
    AdjustRealParametersToExpressions();
}

// Unlike the object parameters, the morph ends have no cells in their tables, so nothing is
// refreshed after the two loops.
void AdjustRealMorphingParametersToTheirExpressions() {
  for (int I = 0; I < 10; ++I) *RealMorphStart(I).Value = RealValueOf(RealMorphStart(I).Text->View());
  for (int I = 0; I < 10; ++I) *RealMorphEnd(I).Value = RealValueOf(RealMorphEnd(I).Text->View());
}

void AdjustComplexMorphingParametersToTheirExpressions() {
  for (int I = 0; I < 10; ++I)
    *ComplexMorphStart(I).Value = ComplexValueOf(ComplexMorphStart(I).Text->View());
  for (int I = 0; I < 10; ++I)
    *ComplexMorphEnd(I).Value = ComplexValueOf(ComplexMorphEnd(I).Text->View());
  // The real morph ends of mm follow the complex ones, so MMM0 = 3 + 0.5i leaves MM0 = 3. The
  // other real morph ends are not touched here.
  MM0 = MMM0.Re;
  MM1 = MMM1.Re;
}

void AdjustMorphingParametersToTheirExpressions() {
  if (TheCategoryIsComplex())
    AdjustComplexMorphingParametersToTheirExpressions();
  else
    AdjustRealMorphingParametersToTheirExpressions();
}

// ---------------------------------------------------------------------------
// Texts from values

namespace {

// The texts of Count entries of a table (a value and its text each), from
// position At of Texts on: entry I's text as Write(value, text, I) gives it,
// which keeps the old text where it still denotes the value.
template <std::size_t N, class Entry, class WriteText>
void TextsOfValues(std::array<Str255, N>& Texts, std::size_t At, Entry (*Table)(int), int Count,
                   WriteText Write) {
  for (int I = 0; I < Count; ++I) {
    const Entry E = Table(I);
    // Write gets the index within the table, not the position in Texts: mm1 lands at 10 + 9 = 19
    // but is announced as 9. At + Count must not exceed N.
    Texts[At + I] = Write(*E.Value, *E.Text, I);
  }
}

std::array<Str255, 11> ExpressionsOfRealParameters() {
  const bool PreciseJuliaConstant =
      TheCategory == FractalCategory && TheFractal == kCmdFractalsJuliaSetOfZ2_C;
  std::array<Str255, 11> Texts;
  // cc and dd (entries 2 and 3) of the Julia set's c to 14 decimals.
  TextsOfValues(Texts, 0, RealParameters, 11, [&](double Value, const Str255& Text, int I) {
    // The precise form also keeps an old text only within 1e-13 instead of 1e-9. With the text
    // 0.25 and the value 0.2500000001, the ordinary form would keep 0.25 and so hide the change in
    // c.
    const bool Precise = PreciseJuliaConstant && (I == 2 || I == 3);
    return Precise ? MyPreciseStringOf_Real(Value, Text) : MyStringOf_Real(Value, Text);
  });
  return Texts;
}

// ComplexText and RealText drop the index, which gives the plain formatters the three-argument
// shape TextsOfValues calls.
Str255 ComplexText(complex Value, const Str255& Text, int) { return MyStringOf_Complex(Value, Text); }
Str255 RealText(double Value, const Str255& Text, int) { return MyStringOf_Real(Value, Text); }

std::array<Str255, 11> ExpressionsOfComplexParameters() {
  std::array<Str255, 11> Texts;
  TextsOfValues(Texts, 0, ComplexParameters, 11, ComplexText);
  return Texts;
}

}  // namespace

std::array<Str255, 11> ExpressionsOfParameters() {
  return TheCategoryIsComplex() ? ExpressionsOfComplexParameters() : ExpressionsOfRealParameters();
}

// The texts come from the same helper as in ExpressionsOfParameters, so what is stored here equals
// what that function shows for the same state. Values and parameter cells stay as they are.
void AdjustExpressionsToRealParameters() {
  const std::array<Str255, 11> Texts = ExpressionsOfRealParameters();
  for (int I = 0; I < 11; ++I) *RealParameters(I).Text = Texts[I];
}

void AdjustExpressionsToComplexParameters() {
  const std::array<Str255, 11> Texts = ExpressionsOfComplexParameters();
  for (int I = 0; I < 11; ++I) *ComplexParameters(I).Text = Texts[I];
}

void AdjustExpressionsToParameters() {
  if (TheCategoryIsComplex())
    AdjustExpressionsToComplexParameters();
  else
    AdjustExpressionsToRealParameters();
}

namespace {

// Starts fill positions 0..9 and ends 10..19. Here mm0 and mm1 are rewritten like the rest, unlike
// in the complex form.
std::array<Str255, 20> MorphingExpressionsOfRealParameters() {
  std::array<Str255, 20> Texts;
  TextsOfValues(Texts, 0, RealMorphStart, 10, RealText);
  TextsOfValues(Texts, 10, RealMorphEnd, 10, RealText);
  return Texts;
}

std::array<Str255, 20> MorphingExpressionsOfComplexParameters() {
  // aa .. ii only: the texts of mm0 and mm1 (entry 9) are kept as they are.
  const auto Write = [](complex Value, const Str255& Text, int I) {
    return I < 9 ? MyStringOf_Complex(Value, Text) : Text;
  };
  std::array<Str255, 20> Texts;
  // One Write serves both calls because the index restarts at 0 for each table, so I < 9 leaves
  // out mm0 as well as mm1.
  TextsOfValues(Texts, 0, ComplexMorphStart, 10, Write);
  TextsOfValues(Texts, 10, ComplexMorphEnd, 10, Write);
  return Texts;
}

}  // namespace

std::array<Str255, 20> MorphingExpressionsOfParameters() {
  return TheCategoryIsComplex() ? MorphingExpressionsOfComplexParameters() : MorphingExpressionsOfRealParameters();
}

void AdjustMorphingExpressionsToRealParameters() {
  const std::array<Str255, 20> Texts = MorphingExpressionsOfRealParameters();
  for (int I = 0; I < 10; ++I) *RealMorphStart(I).Text = Texts[I];
  for (int I = 0; I < 10; ++I) *RealMorphEnd(I).Text = Texts[10 + I];
}

// For entry 9 the array holds a copy of the current text, so storing it back changes nothing.
void AdjustMorphingExpressionsToComplexParameters() {
  const std::array<Str255, 20> Texts = MorphingExpressionsOfComplexParameters();
  for (int I = 0; I < 10; ++I) *ComplexMorphStart(I).Text = Texts[I];
  for (int I = 0; I < 10; ++I) *ComplexMorphEnd(I).Text = Texts[10 + I];
}

void AdjustMorphingExpressionsToParameters() {
  if (TheCategoryIsComplex())
    AdjustMorphingExpressionsToComplexParameters();
  else
    AdjustMorphingExpressionsToRealParameters();
}

// ---------------------------------------------------------------------------
// Texts of values

Str255 FormatRealTo4Places(double R) {
  // Whole numbers get no decimal point: 3.0 becomes 3. A value that MyRound does not reproduce
  // exactly goes on to the decimal forms.
  if (R == static_cast<double>(MyRound(R))) return TextOf(StrOf(MyRound(R), 1));
  double Scale = 1;
  for (int K = 1; K <= 6; ++K) {
    Scale *= 10;
    double Scaled = Scale * R;
    // The first K that makes the scaled value whole wins. For 0.25, K = 1 gives 2.5 and fails, K =
    // 2 gives 25 and yields 0.25. 1/3 fails all six tests and ends as 0.33333333.
    if (Scaled == static_cast<double>(MyRound(Scaled))) return TextOf(StrOf(R, 1, K));
  }
  return TextOf(StrOf(R, 1, 8));
}

Str255 MyStringOf_Real(double R, const Str255& Expr) {
  // This keeps symbolic texts alive: pi/3 stays when R is 1.0471975512, about 3e-12 away. If the
  // difference is not a number the comparison fails and a new text is written.
  if (std::fabs(RealValueOf(Expr.View()) - R) < 1e-9) return Expr;
  return FormatRealTo4Places(R);
}

Str255 MyPreciseStringOf_Real(double R, const Str255& Expr) {
  if (std::fabs(RealValueOf(Expr.View()) - R) < 1e-13) return Expr;
  return TextOf(StrOf(R, 2, 14));
}

Str255 MyStringOf_Complex(complex W, const Str255& Expr) {
  complex Old = ComplexValueOf(Expr.View());
  // Both parts must agree, otherwise the whole text is rebuilt. If only the imaginary part of "pi
  // + 2* i " changes to 3, the result is "3.14159265 + 3* i " and the symbol pi is lost.
  if (std::fabs(Old.Re - W.Re) < 1e-9 && std::fabs(Old.Im - W.Im) < 1e-9) return Expr;
  std::string Text(FormatRealTo4Places(W.Re).View());
  // A sign may stand only at the start of a formula, so a negative imaginary
  // part is written as a difference: "1.5 - 2* i " reads back as 1.5 - 2i.
  if (W.Im < 0) {
    Text += " - ";
    Text += FormatRealTo4Places(-W.Im).View();
  } else {
    // An imaginary part of 0 is written out too: 1.5 becomes "1.5 + 0* i ".
    Text += " + ";
    Text += FormatRealTo4Places(W.Im).View();
  }
  Text += "* i ";
  return TextOf(Text);
}
