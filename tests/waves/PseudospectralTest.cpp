// The pseudospectral solver and its amplitude bars by direct calls, without a
// display: the run constants, the per-mode factors, conservation laws of the
// scheme, the continuation from the stored solution, the refusal without
// memory, and the bar chart drawn into a recording port.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/Complex.h"
#include "math/FFT.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/RecordingPortFixture.h"
#include "shell/SharedArrays.h"
#include "toolbox/Memory.h"
#include "toolbox/Windows.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveSolutions.h"

namespace {

using namespace Pseudospectral;

std::vector<std::string>& Messages() {
  static std::vector<std::string> m;
  return m;
}

// The shared arrays that start-up would make, and a clean wave state.
void PrepareSolverState() {
  static FFTArray solution;
  static WaveShape shape;
  static ComplexWaveShape complexShape;
  if (MyPseudospectralArray == nullptr) MyPseudospectralArray = &solution;
  if (MyWaveShape == nullptr) MyWaveShape = &shape;
  if (MyComplexWaveShape == nullptr) MyComplexWaveShape = &complexShape;
  for (double* D : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM}) *D = 0;
  WantsToContinueEvolution = false;
  KdVInitialCondition = 0;
  CubicSchrodingerInitialCondition = 0;
}

class Solver : public testing::Test {
 protected:
  void SetUp() override {
    PrepareSolverState();
    Messages().clear();
    SetTellUserSink([](const Str255& m) { Messages().push_back(m.ToStdString()); });
  }
  void TearDown() override {
    DisposeFFTArrays();
    SetTellUserSink(nullptr);
  }

  // Arrays, constants, factors and the initial condition of a run.
  static void StartRun() {
    ASSERT_TRUE(CreateFFTArrays());
    InitializeVariables();
    InitializeCayleyAndBHat();
    ExpTree none;
    InitializeU(none);
  }

  static double L2NormOfU() {
    FFTArray copy = *U;
    FFT(&copy, static_cast<std::int16_t>(SampleSize));
    double sum = 0;
    for (int k = 0; k < SampleSize; ++k) sum += AbsSquare(copy[k]);
    return std::sqrt(6.2831853071796 / SampleSize * sum / SampleSize);
  }

  static void NLSGaussian(double ee) {
    TheWaveEquation = CubicSchrodingerEquation;
    TheWaveForm = CubicSchrodingerIVP;
    CubicSchrodingerInitialCondition = CubicSchrodingerGaussianInitialCondition;
    EE = ee, FF = 15, GG = 0.25, HH = 2, II = 1, MM = 0.5, AA = 2, CC = 2;
    InitialTime = 0;
    StepSize = 0.02;
  }
};

// EE is made whole-number-of-bits within 4 .. 10 and written back; the grid
// covers [-FF/2, FF/2) with N samples.
TEST_F(Solver, SampleCountFollowsEEWithinFourToTen) {
  struct Case {
    double ee;
    int n;
    double eeAfter;
  };
  for (const Case& c : {Case{3, 16, 4}, Case{-7, 128, 7}, Case{12, 1024, 10}, Case{9.4, 512, 9.4}}) {
    SCOPED_TRACE(c.ee);
    TheWaveEquation = KdVEquation;
    EE = c.ee;
    FF = 31;
    InitializeVariables();
    EXPECT_EQ(SampleSize, c.n);
    EXPECT_EQ(XResolution, c.n);
    EXPECT_EQ(EE, c.eeAfter);
    EXPECT_EQ(XMin, -15.5);
    EXPECT_EQ(XMax, 15.5);
    EXPECT_DOUBLE_EQ(XStep, 31.0 / c.n);
  }
}

TEST_F(Solver, TimeStepAndStartTime) {
  TheWaveEquation = KdVEquation;
  EE = 10, MM = 1, FF = 31;
  StepSize = 0.01;
  InitialTime = -0.1;
  Current_Time = 3;
  InitializeVariables();
  EXPECT_NEAR(DT, 100 * (6.2831853071796 / 1024) * 0.01, 1e-15);
  EXPECT_NEAR(DT, 0.006136, 5e-7);
  EXPECT_EQ(Time, -0.1);
  WantsToContinueEvolution = true;
  InitializeVariables();
  EXPECT_EQ(Time, 3);
}

// The semi-classical limit with eps = BB: HH 1/eps, II eps/2, MM at most eps,
// and FF 3 when eps < 0.1: this run samples that period too, so that the
// range it draws is the one ff gives back.
TEST_F(Solver, SemiClassicalLimitRescalesItsCoefficients) {
  TheWaveEquation = CubicSchrodingerEquation;
  CubicSchrodingerInitialCondition = CubicSchrodingerSCLInitialCondition;
  EE = 10, FF = 7, MM = 0.5, BB = 0.05;
  InitializeVariables();
  EXPECT_DOUBLE_EQ(HH, 20);
  EXPECT_DOUBLE_EQ(II, 0.025);
  EXPECT_EQ(MM, 0.05);
  EXPECT_EQ(FF, 3);
  EXPECT_EQ(Period, 3);
  EXPECT_EQ(XMax, 1.5);
  EXPECT_DOUBLE_EQ(Disp, 20);
  EXPECT_DOUBLE_EQ(Mu, 0.025);

  BB = 0.4, FF = 7, MM = 0.5;
  InitializeVariables();
  EXPECT_EQ(FF, 7);
  EXPECT_EQ(MM, 0.4);
}

// Mode k stands for wave number 2 pi k / L up to N/2, then 2 pi (k - N) / L;
// every Cayley factor has modulus 1, and the KdV factor is the one of
// u_t = -HH u_xxx.
TEST_F(Solver, PerModeFactors) {
  for (int equation : {KdVEquation, CubicSchrodingerEquation}) {
    SCOPED_TRACE(equation);
    TheWaveEquation = static_cast<std::int16_t>(equation);
    EE = 6, FF = 10, HH = 0.7, II = 1.3, MM = 1;
    StepSize = 0.05;
    InitializeVariables();
    const double f = 6.2831853071796 / 10;
    EXPECT_EQ(Kappa(32), (complex{0, 32 * f}));
    EXPECT_EQ(Kappa(33), (complex{0, -31 * f}));
    for (int k = 0; k < SampleSize; ++k) EXPECT_NEAR(AbsComplex(Cayley_MM(static_cast<std::int16_t>(k))), 1, 1e-14);
  }
  TheWaveEquation = KdVEquation;
  InitializeVariables();
  const double kappa = 3 * 6.2831853071796 / 10;
  const complex M = MMFcn(3);
  EXPECT_NEAR(M.Re, 0, 1e-15);
  EXPECT_NEAR(M.Im, 0.5 * 0.7 * DT * kappa * kappa * kappa, 1e-12);
  const complex b = BHatFcn(3) * (1.0 - M);
  EXPECT_NEAR(b.Im, -0.25 * II * DT * kappa, 1e-14);
}

// The NLS scheme keeps the L2 norm up to the small drift of its three
// fixed-point iterations: a wrong transform scaling or factor would make it
// grow or shrink step by step.
TEST_F(Solver, NLSRunKeepsItsL2Norm) {
  NLSGaussian(10);
  AA = 1;
  StartRun();
  const double before = L2NormOfU();
  ASSERT_GT(before, 1e-3);
  for (int step = 0; step < 1000; ++step) PropogateSolutionOneTimeStep();
  EXPECT_NEAR(L2NormOfU(), before, 1e-2 * before);
  // And the solution has moved: the run is not a no-op.
  EXPECT_GT(std::fabs((*U)[SampleSize / 2].Im), 1e-3);
}

// The linear dispersive equation has no nonlinear term: every Fourier
// amplitude keeps its modulus.
TEST_F(Solver, LinearDispersionKeepsEveryAmplitude) {
  TheWaveEquation = DispersiveLinearEquation;
  EE = 7, FF = 6.2831853071796, HH = 0.01, II = 1, MM = 1;
  StepSize = 0.01;
  ASSERT_TRUE(CreateFFTArrays());
  InitializeVariables();
  InitializeCayleyAndBHat();
  for (int k = 0; k < SampleSize; ++k) {
    const double x = k * XStep - Period / 2;
    (*U)[k] = complex{std::exp(-4 * x * x), 0};
  }
  FFTArray start = *U;
  FFT(&start, static_cast<std::int16_t>(SampleSize));
  for (int step = 0; step < 50; ++step) PropogateSolutionOneTimeStep();
  FFTArray now = *U;
  FFT(&now, static_cast<std::int16_t>(SampleSize));
  for (int k = 0; k < SampleSize; ++k) EXPECT_NEAR(AbsComplex(now[k]), AbsComplex(start[k]), 1e-12) << k;
  EXPECT_GT(AbsComplex(now[3] - start[3]), 1e-4);
}

// Initial conditions on the sampled grid x_k = k XStep - L/2.
TEST_F(Solver, InitialConditions) {
  struct Case {
    const char* name;
    int equation, kdv, nls;
    double aa, cc, hh;
    double (*expected)(double x);
  };
  const Case cases[] = {
      {"KdV Gaussian", KdVEquation, KdVGaussianInitialCondition, 0, 12, 3, 8,
       [](double x) { return 12 * 2 * std::exp(-(x / 6) * (x / 6)); }},
      {"Zabusky-Kruskal", KdVEquation, KdVZabuskyKruskalInitialCondition, 0, 0, 0, 1,
       [](double x) { return 0.1 * std::cos(x); }},
      {"KdV other", KdVEquation, 0, 0, 0, 0, 1, [](double x) { return std::cos(x); }},
      {"NLS semi-classical", CubicSchrodingerEquation, 0, CubicSchrodingerSCLInitialCondition, 0, 0, 1,
       [](double x) { return 2 / std::cosh(x); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheWaveEquation = static_cast<std::int16_t>(c.equation);
    KdVInitialCondition = static_cast<std::int16_t>(c.kdv);
    CubicSchrodingerInitialCondition = static_cast<std::int16_t>(c.nls);
    EE = 5, FF = 20, AA = c.aa, CC = c.cc, HH = c.hh, BB = 0.5, MM = 0.1;
    StartRun();
    for (int k : {0, 7, 16, 31}) {
      const double x = k * 20.0 / 32 - 10;
      EXPECT_NEAR((*U)[k].Re, c.expected(x), 1e-12) << k;
      EXPECT_EQ((*U)[k].Im, 0);
    }
    DisposeFFTArrays();
  }
}

// "aa-Soliton" makes AA a whole number of solitons.
TEST_F(Solver, AASolitonRoundsAA) {
  TheWaveEquation = KdVEquation;
  KdVInitialCondition = KdVAASolitonInitialCondition;
  EE = 5, FF = 31, AA = -2.6, II = 1, HH = 1, CC = 1.4;
  StartRun();
  EXPECT_EQ(AA, 3);
  EXPECT_EQ(TheKDVSolutionName, KdV1SolitonSolution);
}

// Continuing keeps the stored samples and starts at Current_Time.
TEST_F(Solver, ContinuingKeepsTheStoredSolution) {
  NLSGaussian(6);
  StartRun();
  PropogateSolutionOneTimeStep();
  const FFTArray stored = *U;
  DisposeFFTArrays();
  WantsToContinueEvolution = true;
  Current_Time = 1.25;
  StartRun();
  EXPECT_EQ(Time, 1.25);
  for (int k = 0; k < SampleSize; ++k) EXPECT_EQ((*U)[k], stored[k]);
}

// Without memory for a work array the run ends at once with one message;
// nothing is left allocated and Current_Time stays.
TEST_F(Solver, RunWithoutMemoryTellsTheUserOnce) {
  NLSGaussian(6);
  Current_Time = 0.75;
  MBFailAllocationsAfterForTesting(3);
  ShowIVPEvolution();
  MBFailAllocationsAfterForTesting(-1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Out of Memory!");
  EXPECT_EQ(Current_Time, 0.75);
  for (FFTArrayPtr p : {UFFT, CayleyU, GU, GW, Cayley, BHat}) EXPECT_EQ(p, nullptr);
}

// The amplitude bars: 2^min(7, round(EE)) bars and the norm's bar, four
// times lower for Zabusky-Kruskal, with the norm's label in Monaco 10.
class AmplitudeBars : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    PrepareSolverState();
    GraphicsScreen = Rect{0, 0, 600, 800};
    ASSERT_TRUE(CreateFFTArrays());
    for (int k = 0; k < 1024; ++k) (*UFFT)[k] = complex{0.03, 0.04};
    VSF = 1;
    WantsFourierAmplitudes = false;
    WantsWaveformDisplay = true;
    OptionAndCommandWerePressed = false;
  }
  void TearDown() override {
    DisposeFFTArrays();
    RecordingPortTest::TearDown();
  }

  // Pixel heights of the lines drawn, in order.
  std::vector<int> LineHeights() const {
    std::vector<int> heights;
    int moveV = 0;
    for (const std::string& l : port_.Log) {
      int h = 0, v = 0;
      if (std::sscanf(l.c_str(), "MoveTo %d %d", &h, &v) == 2) moveV = v;
      if (std::sscanf(l.c_str(), "LineTo %d %d", &h, &v) == 2) heights.push_back(moveV - v);
    }
    return heights;
  }
};

TEST_F(AmplitudeBars, CountFollowsEEAndHeightFollowsTheProblem) {
  struct Case {
    double ee;
    int kdvCondition;
    int bars;
    int barHeight;  // 32 (or 8) * 0.05 * 100 pixels
  };
  for (const Case& c : {Case{10, 0, 128, 160}, Case{4, 0, 16, 160},
                        Case{10, KdVZabuskyKruskalInitialCondition, 128, 40}}) {
    SCOPED_TRACE(c.ee);
    port_.ClearLog();
    TheWaveEquation = KdVEquation;
    KdVInitialCondition = static_cast<std::int16_t>(c.kdvCondition);
    EE = c.ee;
    SampleSize = 1 << MyRound(EE);
    DrawMyWaveShapeTransform();
    const std::vector<int> heights = LineHeights();
    ASSERT_EQ(static_cast<int>(heights.size()), c.bars + 1);
    for (int k = 0; k < c.bars; ++k) EXPECT_NEAR(heights[k], c.barHeight, 1) << k;
    // |u_k| = 0.05 everywhere: L2 = 0.05 sqrt(2 pi / N).
    EXPECT_NEAR(L2Norm, 0.05 * std::sqrt(6.2831853071796 / SampleSize), 1e-15);
    EXPECT_NEAR(heights[c.bars], 80 * (c.barHeight / 0.05 / 100) * L2Norm * 100, 1);
    EXPECT_EQ(Lines("TextFont"), std::vector<std::string>{"TextFont Monaco"});
    EXPECT_EQ(Lines("TextSize"), std::vector<std::string>{"TextSize 10"});
    ASSERT_EQ(Lines("DrawString").size(), 1u);
    EXPECT_EQ(Lines("DrawString")[0].rfind("DrawString L2-Norm = 0.", 0), 0u) << Lines("DrawString")[0];
  }
}

// Outside a run EE may be anything: a negative one still draws two bars.
TEST_F(AmplitudeBars, NegativeEEOutsideARunDrawsTwoBars) {
  TheWaveEquation = KdVEquation;
  EE = -3;
  SampleSize = 16;
  DrawMyWaveShapeTransform();
  EXPECT_EQ(LineHeights().size(), 3u);
}

// With amplitudes wanted and the waveform off the bars are 1.6 times higher.
TEST_F(AmplitudeBars, BarsAloneAreHigher) {
  TheWaveEquation = KdVEquation;
  EE = 4;
  SampleSize = 16;
  WantsFourierAmplitudes = true;
  WantsWaveformDisplay = false;
  DrawMyWaveShapeTransform();
  EXPECT_NEAR(LineHeights()[0], 1.6 * 160, 1);
}

}  // namespace

namespace {

// The periodic interval wrapped around the circle of radius 4: angle
// 2 pi x / L, radius bulged by the real part, height the imaginary part.
TEST(Circularize, WrapsThePeriodAroundACircle) {
  Pseudospectral::RelativePeriod = 25 / 6.2831853071796;
  struct Case {
    vector in, out;
  };
  const Case cases[] = {{{0, 0, 0}, {4, 0, 0}},
                        {{6.25, 1, 2}, {0, 4.6, 2}},
                        {{-12.5, -2, -1}, {-2.8, 0, -1}}};
  for (const Case& c : cases) {
    const vector v = Pseudospectral::Circularize(c.in);
    EXPECT_NEAR(v.X, c.out.X, 1e-12);
    EXPECT_NEAR(v.Y, c.out.Y, 1e-12);
    EXPECT_EQ(v.Z, c.out.Z);
  }
}

// The equalizer: one spike per shown mode from the x axis, pointing along
// the phase of its coefficient.
class Equalizer : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    PrepareSolverState();
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    // Parallel view along +y: (x, z) lands on pixel (400 + 100 x, 300 - 100 z).
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    BoxClippingIsWanted = false;
    ASSERT_TRUE(CreateFFTArrays());
    for (int k = 0; k < 1024; ++k) (*UFFT)[k] = complex{3, 25};
    Period = 25;
  }
  void TearDown() override {
    DisposeFFTArrays();
    RecordingPortTest::TearDown();
  }
};

TEST_F(Equalizer, OneSpikePerShownMode) {
  for (double ee : {10.0, 4.0}) {
    SCOPED_TRACE(ee);
    port_.ClearLog();
    EE = ee;
    Draw3DEqualizer();
    const std::vector<std::string> lines = Lines("LineTo"), moves = Lines("MoveTo");
    ASSERT_EQ(lines.size(), ee == 10 ? 128u : 16u);
    // Im = 25: each spike rises by 1 unit from its foot on the x axis.
    for (std::size_t k = 0; k < lines.size(); ++k) {
      int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
      ASSERT_EQ(std::sscanf(moves[k].c_str(), "MoveTo %d %d", &h0, &v0), 2);
      ASSERT_EQ(std::sscanf(lines[k].c_str(), "LineTo %d %d", &h1, &v1), 2);
      const double x = (4.0 * 25 / 5) * k / (lines.size() - 1) - 3.0 * 25 / 10;
      EXPECT_NEAR(h0, 400 + 100 * x, 1);
      EXPECT_EQ(h1, h0);
      EXPECT_EQ(v0, 300);
      EXPECT_EQ(v1, 200);
    }
  }
}

}  // namespace
