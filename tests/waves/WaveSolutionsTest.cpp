// The closed forms of the waves, by direct calls with the parameters set in
// each case: known values, the NLS one-soliton's rescaling of CC and DD, and
// the user formula over x and t.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/ExpBindings.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "waves/WaveSolutions.h"

namespace {

class WaveSolutions : public testing::Test {
 protected:
  void SetUp() override {
    for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM}) *D = 0;
    OptionCommandFlag = false;
  }
};

// A known value of each real closed form.
TEST_F(WaveSolutions, RealClosedFormsTakeTheirKnownValues) {
  struct Case {
    const char* name;
    int equation, kdvSolution;
    double aa, bb, cc, dd, ee, gg, x, t, expected;
  };
  const Case cases[] = {
      // 12 GG (3 + 4 + 1) / (3 + 1)^2 = 6 GG.
      {"KdV two-soliton at the origin", KdVEquation, KdV2SolitonSolution, 0, 0, 0, 0, 0, 1.5, 0, 0, 9.0},
      // Height 2 CC^2 on the crest x = 4 CC^2 t.
      {"KdV one-soliton crest", KdVEquation, KdV1SolitonSolution, 0, 0, 2, 0, 0, 0, 16 * 0.25, 0.25, 8.0},
      {"KdV one-soliton flank", KdVEquation, KdV1SolitonSolution, 0, 0, 1, 0, 0, 0, 1, 0,
       2.0 / (std::cosh(1.0) * std::cosh(1.0))},
      // EE cos(AA x - CC t) + EE cos((AA + BB) x - (CC + DD) t).
      {"wave group", ModulatedSineWave, 0, 1, 0.15, 2, 0.2, 4, 0, 1, 0.5,
       4 * std::cos(1 - 1.0) + 4 * std::cos(1.15 - 1.1)},
      {"Burgers profile", InviscidBurgersEquation, 0, 25, 15, 0, 0, 0, 0, 15, 0.3, 25 * std::exp(-1.0)},
  };
  ExpTree none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheWaveEquation = static_cast<std::int16_t>(c.equation);
    TheKDVSolutionName = static_cast<std::int16_t>(c.kdvSolution);
    AA = c.aa, BB = c.bb, CC = c.cc, DD = c.dd, EE = c.ee, GG = c.gg;
    EXPECT_NEAR(WaveEquationSolution(none, c.x, c.t), c.expected, 1e-12);
  }
}

TEST_F(WaveSolutions, BurgersProfileDoesNotDependOnTime) {
  TheWaveEquation = InviscidBurgersEquation;
  AA = 25;
  BB = 15;
  ExpTree none;
  for (double x : {-30.0, -2.0, 0.0, 7.5})
    for (double t : {0.0, 0.3, 0.67, 5.0}) EXPECT_EQ(WaveEquationSolution(none, x, t), WaveEquationSolution(none, x, 0));
}

// CC + i DD of modulus 1 is shrunk to modulus 0.99 once and stays so; a
// smaller one is left alone. AAA and BBB follow.
TEST_F(WaveSolutions, NLSOneSolitonRescalesCCAndDDOnceAtModulusOne) {
  TheWaveEquation = CubicSchrodingerEquation;
  TheCubicSchrodingerSolutionName = CubicSchrodinger1SolitonSolution;
  AA = -4;
  BB = 0.3;
  CC = 0.6;
  DD = 0.8;
  CubicSchrodingerSolution(0.5, 0.1);
  EXPECT_NEAR(CC, 0.594, 1e-15);
  EXPECT_NEAR(DD, 0.792, 1e-15);
  CubicSchrodingerSolution(-1.0, 2.0);
  EXPECT_NEAR(CC, 0.594, 1e-15);
  EXPECT_NEAR(DD, 0.792, 1e-15);
  EXPECT_EQ(AAA, (complex{-4, 0.3}));
  EXPECT_EQ(BBB, (complex{CC, DD}));

  CC = 0.25;
  DD = 0.25;
  CubicSchrodingerSolution(0.0, 0.0);
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(DD, 0.25);
}

// The one-soliton's modulus peaks at 2 BB where E = sqrt((1 - m)/m); the
// real wave of the NLS equation is that modulus.
TEST_F(WaveSolutions, NLSOneSolitonPeaksAtTwiceBB) {
  TheWaveEquation = CubicSchrodingerEquation;
  TheCubicSchrodingerSolutionName = CubicSchrodinger1SolitonSolution;
  AA = -4;
  BB = 0.3;
  CC = 0.25;
  DD = 0.25;
  const double m = CC * CC + DD * DD, t = 0.7;
  // 2 (2 AA BB t + BB x) = ln sqrt((1 - m)/m).
  const double xPeak = (0.5 * std::log(std::sqrt((1 - m) / m)) - 2 * AA * BB * t) / BB;
  ExpTree none;
  EXPECT_NEAR(WaveEquationSolution(none, xPeak, t), 2 * BB, 1e-12);
  for (double dx : {-0.5, 0.5, 3.0}) EXPECT_LT(WaveEquationSolution(none, xPeak + dx, t), 2 * BB);
  // The complex value turns with the phase 2 ((a^2 - b^2) t + a x).
  const complex psi = ComplexWaveEquationSolution(xPeak, t);
  EXPECT_NEAR(std::hypot(psi.Re, psi.Im), 2 * BB, 1e-12);
  TheWaveEquation = KdVEquation;
  EXPECT_EQ(ComplexWaveEquationSolution(xPeak, t), Zero_C);
}

// The one-soliton and the double breather, checked against their equation
// i psi_t + psi_xx / 2 + |psi|^2 psi = 0 by central differences.
TEST_F(WaveSolutions, NLSOneSolitonAndDoubleBreatherSolveTheEquation) {
  struct Case {
    const char* name;
    int solution;
    double aa, bb, cc, dd;
  };
  const Case cases[] = {{"one-soliton", CubicSchrodinger1SolitonSolution, -4, 0.3, 0.25, 0.25},
                        {"double breather", CubicSchrodinger2BreatherSolution, 0.6, 1.15, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheCubicSchrodingerSolutionName = static_cast<std::int16_t>(c.solution);
    AA = c.aa, BB = c.bb, CC = c.cc, DD = c.dd;
    const double h = 1e-4;
    for (double x : {-1.3, 0.2, 0.9})
      for (double t : {-0.4, 0.3}) {
        const complex p = CubicSchrodingerSolution(x, t);
        const complex pt = (CubicSchrodingerSolution(x, t + h) - CubicSchrodingerSolution(x, t - h)) / (2 * h);
        const complex pxx =
            (CubicSchrodingerSolution(x + h, t) - 2.0 * p + CubicSchrodingerSolution(x - h, t)) / (h * h);
        const complex r = complex{-pt.Im, pt.Re} + 0.5 * pxx + (p.Re * p.Re + p.Im * p.Im) * p;
        EXPECT_LT(std::hypot(r.Re, r.Im), 1e-4 * (1 + std::hypot(pxx.Re, pxx.Im))) << x << " " << t;
      }
  }
}

// The user formula sees x and t; one that cannot be evaluated gives 0.
TEST_F(WaveSolutions, UserWaveEvaluatesItsFormulaOverXAndT) {
  InitializeExpressionEvaluation();
  TheCategory = WaveCategory;
  TheWaveEquation = UserDefinedWave;
  AA = 1;
  CC = 2;
  struct Case {
    const char* formula;
    double x, t, expected;
  };
  const Case cases[] = {{"cos(aa*x-cc*t)", 0.5, 0.25, std::cos(0.5 - 0.5)},
                        {"x*x - t", 3, 1, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    std::int16_t pos = 0;
    Str255 msg;
    CreateRealExpTreeFromString(gExpRealUser1, c.formula, pos, msg);
    ASSERT_EQ(pos, -1) << msg.ToStdString();
    ExpTree tree;
    CompileUserWaveTree(tree);
    const double u = WaveEquationSolution(tree, c.x, c.t);
    ExpTreeDone(tree);
    EXPECT_NEAR(u, c.expected, 1e-12);
  }
  // No formula compiled: the wave is 0.
  ExpTreeDone(gExpRealUser1);
  ExpTree tree;
  CompileUserWaveTree(tree);
  EXPECT_EQ(WaveEquationSolution(tree, 1.5, 2.0), 0.0);
  ExpTreeDone(tree);
}

}  // namespace
