/*
 * Checks how formula texts become expression trees held in global tree variables, and how those
 * trees are evaluated. A compile call looks names up in the variable tables and reports through a
 * position and a message, with -1 meaning success. Evaluation then reads the global cells the
 * table entries point to, so a tree is compiled once and the cells may be set afterwards.
 * RealValueOf and ComplexValueOf do both steps for constant texts, and unlike the compile calls
 * they show a message and clear AnObjectExists on failure.
 */
#include "formula/ExpBindings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/FormulaBindingsFixture.h"

namespace {

using ExpBindings = FormulaBindingsFixture;

TEST_F(ExpBindings, NameTablesHoldTheProgramsNamesSorted) {
  ASSERT_EQ(gExpRealVars.size(), 21u);
  ASSERT_EQ(gExpComplexVars.size(), 33u);
  EXPECT_TRUE(gExpRealConsts.empty());
  EXPECT_TRUE(gExpComplexConsts.empty());
  // The comparison is strict, so a name entered twice fails just like one out of order.
  for (std::size_t I = 1; I < gExpRealVars.size(); ++I)
    EXPECT_LT(gExpRealVars[I - 1].VrLoName, gExpRealVars[I].VrLoName);
  for (std::size_t I = 1; I < gExpComplexVars.size(); ++I)
    EXPECT_LT(gExpComplexVars[I - 1].VrLoName, gExpComplexVars[I].VrLoName);
  const ExpVariable* V = nullptr;
  // The entry must hold the address of the global cell itself, because assigning to that cell is
  // how a formula gets its value.
  ASSERT_TRUE(ExpFindVariable(gExpRealVars, "orb", V));
  EXPECT_EQ(V->VrRealPtr, &EXPR_ORB);
  ASSERT_TRUE(ExpFindVariable(gExpComplexVars, "m1", V));
  EXPECT_EQ(V->VrComplexPtr, &EXPC_M1);
  EXPECT_EQ(gExpRealUser1.EtType, eExpTypeReal);
  EXPECT_EQ(gExpMonteCarloIntegrand.EtType, eExpTypeReal);
  EXPECT_EQ(gExpComplexUser3.EtType, eExpTypeComplex);
  EXPECT_EQ(ExpressionTE, nullptr);
}

TEST_F(ExpBindings, WhichNamesEachKindOfFormulaMayUse) {
  struct {
    const char* Text;
    bool Real;
    bool Complex;
  } const Cases[] = {
      {"r+s+t+u+v+x+y+d", true, false},
      {"w*z", true, true},
      {"aa+bb+cc+dd+ee+ff+gg+hh+ii+mm+orb", true, true},
      {"a0+b0+c0+d0+e0+f0+g0+h0+i0+m0", false, true},
      {"a1+b1+c1+d1+e1+f1+g1+h1+i1+m1", false, true},
      {"aaa", false, false},
  };
  // Each text is compiled as both kinds. For example "w*z" must succeed twice, while "a0+b0+..."
  // must leave a position other than -1 in the real compile.
  for (const auto& C : Cases) {
    std::int16_t Position = 0;
    Str255 Message;
    CreateRealExpTreeFromString(gExpRealUser1, C.Text, Position, Message);
    EXPECT_EQ(Position == -1, C.Real) << C.Text << ": " << Message.ToStdString();
    CreateComplexExpTreeFromString(gExpComplexUser1, C.Text, Position, Message);
    EXPECT_EQ(Position == -1, C.Complex) << C.Text << ": " << Message.ToStdString();
  }
  // The trees are globals that outlive the test, so their nodes are released here.
  ExpTreeClear(gExpRealUser1);
  ExpTreeClear(gExpComplexUser1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ExpBindings, NamedTreesEvaluateWithTheCurrentCells) {
  std::int16_t Position = 0;
  Str255 Message = "old";
  CreateRealExpTreeFromString(gExpRealUser1, "sin(t)", Position, Message);
  EXPECT_EQ(Position, -1);
  EXPECT_TRUE(Message.Empty());
  // The cell is set after compiling, and changing it again below changes the result without a new
  // compile.
  EXPR_T = M_PI / 2;
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), 1);
  EXPR_T = 0;
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), 0);

  CreateRealExpTreeFromString(gExpRealUser2, "1/x", Position, Message);
  EXPR_X = 0;
  EXPECT_TRUE(std::isinf(GetExpRealValue(gExpRealUser2)));  // returned whatever its validity

  CreateComplexExpTreeFromString(gExpComplexUser1, "z^2 + aa", Position, Message);
  EXPECT_EQ(Position, -1);
  // With z = i, z^2 is -1, and adding 3+i gives 2+i.
  EXPC_Z = complex{0, 1};
  EXPC_AA = complex{3, 1};
  complex Z = GetExpComplexValue(gExpComplexUser1);
  EXPECT_EQ(Z, (complex{2, 1}));
  EXPECT_EQ(GetExpRealValue(gExpComplexUser1), 0);  // a complex tree has no real value

  ExpTreeClear(gExpRealUser1);
  ExpTreeClear(gExpRealUser2);
  ExpTreeClear(gExpComplexUser1);
}

TEST_F(ExpBindings, FailedCompileLeavesTheTreeEmptyWithPositionAndMessage) {
  std::int16_t Position = 0;
  Str255 Message;
  CreateComplexExpTreeFromString(gExpComplexUser2, "z", Position, Message);
  ASSERT_EQ(Position, -1);
  // Taken while the tree for "z" is still held, so that its single node is included in the count.
  const std::int64_t Before = ExpLiveNodeCount();
  CreateComplexExpTreeFromString(gExpComplexUser2, "t", Position, Message);
  EXPECT_EQ(Position, 1);
  EXPECT_EQ(Message.ToStdString(), "unknown identifier 't'");
  EXPECT_EQ(gExpComplexUser2.EtRootNodePtr, nullptr);
  EXPECT_EQ(ExpLiveNodeCount(), Before - 1);  // the old tree's node is gone too
  EXPECT_TRUE(Messages().empty());  // nothing is shown by these routines

  // A long unknown name: the message is cut to 255 bytes.
  std::string Long(300, 'q');
  CreateRealExpTreeFromString(gExpRealUser3, Long, Position, Message);
  // Positions count from 1 and give the start of the unknown name, not its end.
  EXPECT_EQ(Position, 1);
  // Uncut, the message would have 20 bytes of lead-in, 300 of name and a closing quote, 321 in
  // all.
  EXPECT_EQ(Message.Length(), 255u);
  EXPECT_EQ(Message.ToStdString().substr(0, 20), "unknown identifier '");
}

TEST_F(ExpBindings, ValueOfConstantTexts) {
  EXPECT_EQ(RealValueOf("pi/2"), 1.5707963267948966);
  EXPECT_EQ(RealValueOf(Str255("2*(3+4)").View()), 14);
  complex Z = ComplexValueOf("1+2*i");
  EXPECT_EQ(Z, (complex{1, 2}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(AnObjectExists);
}

TEST_F(ExpBindings, InvalidConstantTextsAreReportedAndClearTheObject) {
  struct {
    const char* Text;
    const char* Message;
  } const Cases[] = {
      {"aa", "unknown identifier 'aa' in: aa"},
      {"1/0", "numeric exception while evaluating constant sub-expression in: 1/0"},
      {"", "unexpected end of expression in: "},
      // max has no complex form, so its parents are not folded at compile time:
      // the value is finite in extended precision but not as a double.
      {"max(1, 2)*10.0^200*10.0^200",
       "No valid value returned for: max(1, 2)*10.0^200*10.0^200"},
  };
  for (const auto& C : Cases) {
    // Both are reset for each case, since the case before left a message and a cleared flag.
    Messages().clear();
    AnObjectExists = true;
    // Zero is also a legitimate value, so only the message and the flag tell a failure apart.
    EXPECT_EQ(RealValueOf(C.Text), 0) << C.Text;
    ASSERT_EQ(Messages().size(), 1u) << C.Text;
    EXPECT_EQ(Messages()[0], C.Message);
    EXPECT_FALSE(AnObjectExists) << C.Text;
  }
  Messages().clear();
  AnObjectExists = true;
  // Constant texts are compiled without the variables, so even z, which complex formulas accept,
  // is unknown here.
  EXPECT_EQ(ComplexValueOf("z"), (complex{0, 0}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "unknown identifier 'z' in: z");
  EXPECT_FALSE(AnObjectExists);
}

TEST_F(ExpBindings, ReleasingTheNameTablesEmptiesThem) {
  ReleaseExpressionNameTables();
  EXPECT_TRUE(gExpRealVars.empty());
  EXPECT_TRUE(gExpComplexVars.empty());
  // Fills the global tables again after the release; 21 entries show that the names were not added
  // twice.
  InitializeExpressionEvaluation();
  EXPECT_EQ(gExpRealVars.size(), 21u);
}

}  // namespace
