/*
 * Checks the two-way traffic between parameter values and the texts that denote them. The fixture
 * tests set global values or global texts, call one of the Adjust functions or
 * UpdateParameterReferences, and then read the globals on the other side. TheCategory decides
 * whether the real or the complex parameters take part, so a test of the complex case sets it
 * before the call. A text that can't be evaluated shows up in the message list and in
 * AnObjectExists, which the tests read afterwards.
 */
#include "formula/ParameterTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/FormulaBindingsFixture.h"
#include "math/MyMenuCmds.h"

namespace {

using ParameterTexts = FormulaBindingsFixture;

// The name says 4 places, but a value without a short decimal form gets eight: 1/3 becomes
// 0.33333333. The whole number 2147483647 prints without decimals, while 1e10 is already past the
// plain whole form and carries eight zeros.
TEST(FormatRealTo4Places, ShortestExactPlainForm) {
  struct {
    double Value;
    const char* Text;
  } const Cases[] = {
      {2.0, "2"},
      {-7.0, "-7"},
      {0.0, "0"},
      {0.5, "0.5"},
      {0.125, "0.125"},
      {0.1, "0.1"},
      {-1.25, "-1.25"},
      {0.000001, "0.000001"},
      {1.0 / 3.0, "0.33333333"},
      {1e10, "10000000000.00000000"},
      {2147483647.0, "2147483647"},
      {M_PI, "3.14159265"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(FormatRealTo4Places(C.Value).ToStdString(), C.Text) << C.Value;
}

// The old text is evaluated and kept if its value is close enough to the new one. An offset of
// 1e-8 from pi/3 is already too much: pi/3 would print as 1.04719755, the shifted value as
// 1.04719756.
TEST_F(ParameterTexts, SymbolicTextsAreKeptWhileTheyDenoteTheValue) {
  struct {
    double Value;
    const char* Old;
    const char* New;
  } const Cases[] = {
      {0.5, "1/2", "1/2"},
      {0.5000001, "1/2", "0.50000010"},
      {M_PI / 3, "pi/3", "pi/3"},
      {M_PI / 3 + 1e-8, "pi/3", "1.04719756"},
      {2, "pi/3", "2"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(MyStringOf_Real(C.Value, Text(C.Old)).ToStdString(), C.New) << C.Old;
  // The precise variant writes 14 decimals, so the twelve digits of the value are followed by two
  // zeros.
  EXPECT_EQ(MyPreciseStringOf_Real(0.123456789012, "0.1").ToStdString(), "0.12345678901200");
  // A difference of 1e-14 still counts as equal here, so the old text survives.
  EXPECT_EQ(MyPreciseStringOf_Real(0.1 + 1e-14, "0.1").ToStdString(), "0.1");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterTexts, InvalidOldTextIsReportedDuringTheComparison) {
  // The text counts as 0: it is kept for the value 0 and replaced otherwise,
  // and each comparison shows its message and clears AnObjectExists.
  EXPECT_EQ(MyStringOf_Real(0, "x+").ToStdString(), "x+");
  // ASSERT rather than EXPECT, because the next line reads element 0.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "unknown identifier 'x' in: x+");
  EXPECT_FALSE(AnObjectExists);
  // Set again so that the check after the second call can't pass on the value left by the first.
  AnObjectExists = true;
  EXPECT_EQ(MyStringOf_Real(1.5, "x+").ToStdString(), "1.5");
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_FALSE(AnObjectExists);
}

TEST_F(ParameterTexts, ComplexTextsReadBackToTheirValues) {
  EXPECT_EQ(MyStringOf_Complex(complex{1, 2}, "1+2*i").ToStdString(), "1+2*i");
  // The blanks around the sign and after the i belong to the expected text.
  EXPECT_EQ(MyStringOf_Complex(complex{1.5, 2}, "1+2*i").ToStdString(), "1.5 + 2* i ");
  // Every sign combination gives a text that the grammar accepts and that
  // reads back to the value.
  const complex Values[] = {{1.5, 2}, {1.5, -2}, {-0.25, -1.0 / 3.0}, {-3, 0.125}, {0, -1}, {2, 0}};
  for (const complex& W : Values) {
    // The old text denotes 0 and no value in the list is 0, so each text is newly written instead
    // of kept.
    Str255 T = MyStringOf_Complex(W, "0");
    complex Back = ComplexValueOf(T.View());
    // A part such as -1/3 has no finite decimal text, so reading it back can only come near the
    // value.
    EXPECT_NEAR(Back.Re, W.Re, 1e-8) << T.ToStdString();
    EXPECT_NEAR(Back.Im, W.Im, 1e-8) << T.ToStdString();
  }
  EXPECT_EQ(MyStringOf_Complex(complex{1.5, -2}, "0").ToStdString(), "1.5 - 2* i ");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterTexts, RealCategoryBindsTheRealParameters) {
  AA = 1.5;
  II = -2;
  MM = 0.25;
  ORB = 7;
  MMM = complex{3, 4};
  ORBB = complex{5, 6};
  AAA = complex{8, 9};
  // Differs from AAA, so a copy of AAA into EXPC_AA would be noticed.
  EXPC_AA = complex{-1, -1};
  UpdateParameterReferences();
  EXPECT_EQ(EXPR_AA, 1.5);
  EXPECT_EQ(EXPR_II, -2);
  EXPECT_EQ(EXPR_MM, 0.25);
  EXPECT_EQ(EXPR_ORB, 7);
  // MM and ORB are bound in both forms whatever the category: EXPC_MM comes from MMM and EXPC_ORB
  // from ORBB even here, where the other parameters are real.
  EXPECT_EQ(EXPC_MM, (complex{3, 4}));
  EXPECT_EQ(EXPC_ORB, (complex{5, 6}));
  EXPECT_EQ(EXPC_AA, (complex{-1, -1}));  // untouched in a real category
}

TEST_F(ParameterTexts, ComplexCategoryBindsTheComplexParameters) {
  TheCategory = ConformalMapCategory;
  AAA = complex{8, 9};
  III = complex{1, -1};
  MMM = complex{3, 4};
  MM = 0.5;
  ORB = 2;
  EXPR_AA = -1;
  UpdateParameterReferences();
  EXPECT_EQ(EXPC_AA, (complex{8, 9}));
  EXPECT_EQ(EXPC_II, (complex{1, -1}));
  EXPECT_EQ(EXPC_MM, (complex{3, 4}));
  EXPECT_EQ(EXPR_MM, 0.5);
  EXPECT_EQ(EXPR_ORB, 2);
  EXPECT_EQ(EXPR_AA, -1);  // untouched in the complex category
}

TEST_F(ParameterTexts, ValuesFromTexts) {
  AA_String = "pi";
  BB_String = "2^3";
  ORB_String = "sqrt(2)";
  // Evaluates the texts into the parameters and also refreshes the EXPR_ copies, since the test
  // makes no separate call to UpdateParameterReferences.
  AdjustParametersToExpressions();
  EXPECT_EQ(AA, M_PI);
  EXPECT_EQ(EXPR_AA, M_PI);
  EXPECT_EQ(BB, 8);
  EXPECT_EQ(EXPR_ORB, std::sqrt(2.0));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(AnObjectExists);

  // A text naming a variable: one message, that parameter 0, the rest go on.
  AA_String = "aa";
  CC_String = "3";
  // The texts for BB and ORB from above are still valid, so the single message belongs to AA
  // alone.
  AdjustParametersToExpressions();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(AA, 0);
  EXPECT_EQ(CC, 3);
  EXPECT_FALSE(AnObjectExists);
}

TEST_F(ParameterTexts, ComplexValuesFromTexts) {
  TheCategory = ConformalMapCategory;
  AA_String = "1+2*i";
  MM_String = "i";
  AdjustParametersToExpressions();
  // In this category the text of AA fills the complex AAA.
  EXPECT_EQ(AAA, (complex{1, 2}));
  EXPECT_EQ(MMM, (complex{0, 1}));
  EXPECT_EQ(EXPC_AA, (complex{1, 2}));
  EXPECT_EQ(EXPC_MM, (complex{0, 1}));

  MM0_String = "0.5+i";
  MM1_String = "2";
  AA1_String = "i";
  AdjustMorphingParametersToTheirExpressions();
  EXPECT_EQ(MMM0, (complex{0.5, 1}));
  // The text of MM0 feeds two variables: MMM0 gets 0.5+i and MM0 its real part 0.5.
  EXPECT_EQ(MM0, 0.5);
  EXPECT_EQ(MM1, 2);
  EXPECT_EQ(AAA1, (complex{0, 1}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterTexts, RealMorphValuesFromTexts) {
  AA0_String = "1/4";
  MM1_String = "pi";
  AdjustMorphingParametersToTheirExpressions();
  EXPECT_EQ(AA0, 0.25);
  EXPECT_EQ(MM1, M_PI);
  EXPECT_EQ(BB0, 0);
}

TEST_F(ParameterTexts, TextsFromValues) {
  AA_String = "pi";
  AA = M_PI;
  BB_String = "1/3";
  BB = 0.75;
  ORB_String = "2";
  ORB = 2;
  // "pi" still denotes AA and stays, while "1/3" no longer matches 0.75 and is replaced by the
  // number.
  AdjustExpressionsToParameters();
  EXPECT_EQ(AA_String.ToStdString(), "pi");
  EXPECT_EQ(BB_String.ToStdString(), "0.75");
  EXPECT_EQ(ORB_String.ToStdString(), "2");

  AA0 = 0.5;
  MM1 = 1.0 / 3.0;
  AdjustMorphingExpressionsToParameters();
  EXPECT_EQ(AA0_String.ToStdString(), "0.5");
  EXPECT_EQ(MM1_String.ToStdString(), "0.33333333");
}

TEST_F(ParameterTexts, JuliaSetKeepsItsConstantPrecisely) {
  TheCategory = FractalCategory;
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  CC = 0.123456789012;
  DD = -0.5;
  EE = 0.123456789012;
  AdjustExpressionsToParameters();
  // CC and DD get 14 decimals for this fractal, even -0.5 with its zeros. EE holds the same value
  // as CC but gets the usual eight, rounded to 0.12345679.
  EXPECT_EQ(CC_String.ToStdString(), "0.12345678901200");
  EXPECT_EQ(DD_String.ToStdString(), "-0.50000000000000");
  EXPECT_EQ(EE_String.ToStdString(), "0.12345679");
}

TEST_F(ParameterTexts, ComplexTextsFromValuesLeaveTheMorphTextsOfMM) {
  TheCategory = ConformalMapCategory;
  AAA = complex{1.5, -2};
  AdjustExpressionsToParameters();
  EXPECT_EQ(AA_String.ToStdString(), "1.5 - 2* i ");
  AAA0 = complex{0, 1};
  MMM0 = complex{5, 5};
  MMM1 = complex{6, 6};
  // Neither text matches the value of MMM0 or MMM1, so both would change if the call rewrote them.
  MM0_String = "1";
  MM1_String = "2";
  AdjustMorphingExpressionsToParameters();
  EXPECT_EQ(AA0_String.ToStdString(), "0 + 1* i ");
  EXPECT_EQ(MM0_String.ToStdString(), "1");
  EXPECT_EQ(MM1_String.ToStdString(), "2");
}

}  // namespace
