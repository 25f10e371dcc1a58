// Lattice models: derived quantities and normal modes of the presets, force
// laws and potentials, the Runge-Kutta evolution with its guard and its
// continuation, the normal-mode energies and graphs, and node counts outside
// the arrays. Evolutions run in the program's window under the virtual X
// server and are ended by the frame observer after a set number of frames.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/FourierSeries.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "ode/LatticeModels.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

#include "../shell/PictureKeeper.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

// The arrays start-up allocates, for tests without a display.
void AllocateLatticeArrays() {
  ASSERT_TRUE(InitializeLatticeDynamicalCoordinates());
  ASSERT_TRUE(InitializeNormalModeArrays());
  if (MyWaveArray == nullptr) MyWaveArray = MBNewPtrTo<RealFFTArray>();
  if (MyVelocityArray == nullptr) MyVelocityArray = MBNewPtrTo<RealFFTArray>();
  InitializeFourierSeriesFFTArrays();
}

// The user's lattice, its internal force read from the formula (no error
// position).
void UseTheUserLatticeForce(const char* force) {
  AllocateLatticeArrays();
  TheLatticeType = UserLatticeType;
  std::int16_t position = 0;
  Str255 message;
  InitializeRealExpressionEvaluator();
  CreateRealExpTreeFromString(gExpRealUser2, force, position, message);
  ASSERT_LT(position, 0) << message.View();
}

// The Fermi-Pasta-Ulam preset's model, set directly.
void FermiPastaUlam(std::int32_t N = 32, std::int16_t bc = ZeroLatticeBC, double width = 1.0) {
  TheLatticeType = FermiPastaUlamLatticeType;
  NumberOfNodes = N;
  LatticeLength = kTwoPi;
  Density = 1.0;
  AA = 1.0;
  BB = 0.25;
  CC = 0.0;
  DD = 0.0;
  EE = 0.0;
  FF = 1.0;
  GG = 1.0;
  HH = 0.0;
  LatticeBC = bc;
  PulseShape = SinusoidalShape;
  PulseWidth = width;
  LatticeDisplayType = FPUGraph;
  WantsNormalModeEnergyDisplay = true;
  YScaleFactor = 1.0;
  FPUGraphScaleFactor = 0.005;
}

// ---- Without a display ----

TEST(LatticePreset, FermiPastaUlamSpacingMassAndFrequencies) {
  AllocateLatticeArrays();
  FermiPastaUlam();
  UpdateLatticeParameters();
  EXPECT_NEAR(LatticeSpacing, kPi / 16, 1e-13);
  EXPECT_NEAR(MassPerNode, kPi / 16, 1e-13);
  EXPECT_DOUBLE_EQ(YoungsModulus, 1.0);
  InitializeNormalModes();
  const double gamma = 4 / kPi;
  EXPECT_NEAR(RealNormalModeAngularFrequencies[1], 0.12495, 5e-6);
  EXPECT_NEAR(RealNormalModeAngularFrequencies[1], (8 / kPi) * std::sin(kPi / 64), 1e-12);
  EXPECT_NEAR(RealNormalModeAngularFrequencies[16], 2 * gamma * std::sin(kPi / 4), 1e-12);
  EXPECT_NEAR(RealNormalModeAngularFrequencies[31], 2 * gamma * std::sin(31 * kPi / 64), 1e-12);
}

TEST(LatticePreset, ModulusFollowsTheModel) {
  AllocateLatticeArrays();
  NumberOfNodes = 32;
  LatticeLength = kTwoPi;
  Density = 1;
  AA = 2;
  BB = 3;
  CC = 4;
  struct Row {
    std::int16_t type;
    double modulus;
  };
  for (const Row& r : {Row{FermiPastaUlamLatticeType, 2}, Row{TodaLatticeType, 6}, Row{DiscreteSineGordonType, 4},
                       Row{TacomaNarrowsBridgeType, 4}, Row{DiscreteKleinGordonType, 4}, Row{UserLatticeType, 2}}) {
    TheLatticeType = r.type;
    YoungsModulus = -1;
    UpdateLatticeParameters();
    EXPECT_DOUBLE_EQ(YoungsModulus, r.modulus) << r.type;
  }
  TheLatticeType = 0;  // no model: the modulus is left as it is
  YoungsModulus = -1;
  UpdateLatticeParameters();
  EXPECT_EQ(YoungsModulus, -1);
}

TEST(LatticePreset, ShortLatticeRaisedAndScaleByDisplay) {
  AllocateLatticeArrays();
  ScreenWidth = 800;
  NumberOfNodes = 10;
  Density = 2;
  struct Row {
    std::int16_t display;
    std::int32_t scale;  // for a lattice of length 1.5
  };
  for (const Row& r : {Row{TransverseDisplay, 513}, Row{LongitudinalDisplay, 446}, Row{CircularDisplay, 446},
                       Row{PendulumStringDisplay, 480}, Row{BridgeDisplay, 960}, Row{FPUGraph, 77},
                       Row{AverageEnergyGraph, 77}, Row{9, 77}}) {
    LatticeDisplayType = r.display;
    LatticeLength = 0.2;
    Graphic_Scale = 77;
    UpdateLatticeParameters();
    EXPECT_EQ(LatticeLength, 1.5);
    EXPECT_EQ(Graphic_Scale, r.scale) << r.display;
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / r.scale);
    EXPECT_DOUBLE_EQ(LatticeSpacing, 0.15);
    EXPECT_DOUBLE_EQ(MassPerNode, 0.3);
  }
  // A lattice far longer than the window still gets one pixel per unit.
  LatticeDisplayType = TransverseDisplay;
  LatticeLength = 1e300;
  UpdateLatticeParameters();
  EXPECT_EQ(Graphic_Scale, 1);
  EXPECT_EQ(MinStep, 1.0);
}

TEST(LatticeNormalModes, OrthonormalUnderTheLatticeProductAndModeZeroVanishes) {
  AllocateLatticeArrays();
  for (std::int32_t N : {2, 5, 32}) {
    NumberOfNodes = N;
    GetRealNormalModes();
    for (std::int32_t n = 0; n < N; ++n) EXPECT_EQ((*RealNormalModes)[0][n], 0.0) << N;
    for (std::int32_t j = 1; j < N; ++j)
      for (std::int32_t k = 1; k < N; ++k)
        EXPECT_NEAR(LatticeRealInnerProduct((*RealNormalModes)[j], (*RealNormalModes)[k]), j == k ? 1.0 : 0.0, 1e-12)
            << N << " " << j << " " << k;
  }
}

TEST(LatticeNormalModes, SingleNodeHasNoFrequencyAndAZeroMode) {
  AllocateLatticeArrays();
  FermiPastaUlam(1);
  RealNormalModeAngularFrequencies[1] = 123.0;
  InitializeNormalModes();
  EXPECT_EQ(RealNormalModeAngularFrequencies[1], 123.0);
  EXPECT_EQ((*RealNormalModes)[0][0], 0.0);
}

TEST(LatticeNormalModes, LinearSolutionOscillatesWithTheModeFrequency) {
  AllocateLatticeArrays();
  FermiPastaUlam();
  InitializeNormalModes();
  const double w = RealNormalModeAngularFrequencies[3];
  const double halfPeriod = kPi / w;
  for (std::int32_t n : {1, 7, 20}) {
    EXPECT_NEAR(LinearSolutionForRealMode(3, n, 0), (*RealNormalModes)[3][n], 1e-12);
    EXPECT_NEAR(LinearSolutionForRealMode(3, n, halfPeriod), -(*RealNormalModes)[3][n], 1e-9);
  }
}

// The linear chain's exact solution in mode m of amplitude a at time t,
// displacement and velocity, as the energy display receives them.
void ExactModeState(std::int32_t m, double a, double t, LatticeDynamicalCoordinates& P,
                    LatticeDynamicalCoordinates& V) {
  const std::int32_t N = LatticeNodeCount();
  const double w = RealNormalModeAngularFrequencies[m];
  for (std::int32_t n = 0; n < N; ++n) {
    P[n] = a * LinearSolutionForRealMode(m, n, t);
    V[n] = -a * w * std::sin(w * t) * std::sqrt(2.0) * std::sin(m * kPi * n / N);
  }
}

TEST(LatticeModeEnergy, ExactModeKeepsItsEnergyInItsOwnModeAtEveryTime) {
  AllocateLatticeArrays();
  struct Row {
    std::int32_t N, m;
    double a;
  } rows[] = {{32, 1, 1.0}, {32, 5, 0.3}, {64, 17, 0.02}};
  for (const Row& r : rows) {
    FermiPastaUlam(r.N);
    InitializeNormalModes();
    const double w = RealNormalModeAngularFrequencies[r.m];
    // Kinetic and potential parts trade places over a period; their sum is
    // that of the mode at rest with amplitude a: sqrt2 * 17.77 * w^2 a^2 / 8.
    const double expected = std::sqrt(2.0) * FudgeFactor * w * w * r.a * r.a / 8.0;
    for (double t : {0.0, 0.37 / w, 2.1 / w, 5.0 / w}) {
      ZeroMyWaveArrayAndMyVelocityArray();
      ExactModeState(r.m, r.a, t, *InitialLatticeDisplacement, *InitialLatticeVelocity);
      for (std::int32_t n = 0; n < r.N; ++n) {
        (*MyWaveArray)[n] = (*InitialLatticeDisplacement)[n];
        (*MyVelocityArray)[n] = (*InitialLatticeVelocity)[n];
      }
      DSTMyWaveArrayAndMyVelocityArray();
      SCOPED_TRACE(testing::Message() << "N " << r.N << " mode " << r.m << " t " << t);
      EXPECT_NEAR(TotalEnergyOfMode(r.m), expected, 1e-12 * (1 + expected));
      for (std::int32_t k : {1, 2, r.m + 1, r.N - 1})
        if (k != r.m) {
          EXPECT_LT(TotalEnergyOfMode(k), 1e-20 + 1e-20 * expected) << k;
        }
    }
  }
}

TEST(LatticeModeEnergy, DifferenceFromTheLinearSolutionAtTheEvolutionTime) {
  AllocateLatticeArrays();
  FermiPastaUlam(32, ZeroLatticeBC, 0.5);  // WaveNumber 1: mode 2
  CreateInitialLatticePulse();
  InitializeNormalModes();
  LatticeDynamicalCoordinates& P = *InitialLatticeDisplacement;
  LatticeDynamicalCoordinates& V = *InitialLatticeVelocity;
  const double t = 1.7;
  ExactModeState(2, 1.0, t, P, V);
  LatticeEvolutionTime = t;
  MaximumDifferenceFromLinearSolution = 99.0;
  FindMaximumDifferenceFromLinearSolution(P);
  EXPECT_LT(MaximumDifferenceFromLinearSolution, 1e-15);
  // The largest of two displaced nodes, whatever its sign.
  P[3] += 0.002;
  P[20] -= 0.0035;
  FindMaximumDifferenceFromLinearSolution(P);
  EXPECT_NEAR(MaximumDifferenceFromLinearSolution, 0.0035, 1e-12);
  // The same chain a quarter period later is far from it.
  ExactModeState(2, 1.0, t, P, V);
  LatticeEvolutionTime = t + kPi / (2 * RealNormalModeAngularFrequencies[2]);
  FindMaximumDifferenceFromLinearSolution(P);
  EXPECT_GT(MaximumDifferenceFromLinearSolution, 0.1);
}

TEST(LatticeModeEnergy, MaximumErrorReadoutOnlyForTheLinearSinusoidalChain) {
  AllocateLatticeArrays();
  struct Row {
    std::int32_t type;
    std::int16_t shape;
    double bb, cc;
    bool shown;
  } rows[] = {
      {FermiPastaUlamLatticeType, SinusoidalShape, 0.0, 0.0, true},
      {FermiPastaUlamLatticeType, SinusoidalShape, 0.25, 0.0, false},
      {FermiPastaUlamLatticeType, SinusoidalShape, 0.0, 0.5, false},
      {FermiPastaUlamLatticeType, GaussianShape, 0.0, 0.0, false},
      {TodaLatticeType, SinusoidalShape, 0.0, 0.0, false},
  };
  xGraphPort* const saved = XGPort;
  for (const Row& r : rows) {
    FermiPastaUlam(32);
    CreateInitialLatticePulse();
    InitializeNormalModes();
    LatticeDynamicalCoordinates& P = *InitialLatticeDisplacement;
    ExactModeState(1, 1.0, 0.0, P, *InitialLatticeVelocity);
    P[7] += 0.0123456;
    LatticeEvolutionTime = 0.0;
    TheLatticeType = static_cast<std::int16_t>(r.type);
    PulseShape = r.shape;
    BB = r.bb;
    CC = r.cc;
    MaximumDifferenceFromLinearSolution = 0.0;
    xRecordingPort rec;
    XGPort = &rec;
    DisplayMaximumError(P);
    XGPort = saved;
    std::vector<std::string> strings;
    for (const std::string& line : rec.Log)
      if (line.rfind("DrawString", 0) == 0) strings.push_back(line);
    SCOPED_TRACE(testing::Message() << r.type << " " << r.shape << " " << r.bb << " " << r.cc);
    if (r.shown) {
      EXPECT_EQ(strings, std::vector<std::string>{"DrawString MaxErr = 0.012346"});
      EXPECT_NEAR(MaximumDifferenceFromLinearSolution, 0.0123456, 1e-12);
    } else {
      EXPECT_TRUE(strings.empty());
      EXPECT_EQ(MaximumDifferenceFromLinearSolution, 0.0);
    }
  }
}

TEST(LatticeShapes, PulsesOfEachShape) {
  AllocateLatticeArrays();
  FermiPastaUlam(32);
  // Gaussian: exp(-(x/s)^2) / (s sqrt(2 pi)), centred on the middle node.
  PulseShape = GaussianShape;
  FF = 2.0;
  PulseWidth = 0.5;
  CreateInitialLatticePulse();
  EXPECT_NEAR((*InitialLatticeDisplacement)[16], 2.0 / std::sqrt(kTwoPi), 1e-12);
  const double x = LatticeAbscissa(20) - kPi;
  EXPECT_NEAR((*InitialLatticeDisplacement)[20], 2.0 * std::exp(-x * x) / std::sqrt(kTwoPi), 1e-12);
  // Sinusoidal of width 0.25: normal mode 4, and FirstMode 4.
  PulseShape = SinusoidalShape;
  PulseWidth = 0.25;
  GG = 0.5;
  CreateInitialLatticePulse();
  EXPECT_EQ(FirstMode, 4);
  for (std::int32_t n : {0, 3, 17}) EXPECT_NEAR((*InitialLatticeDisplacement)[n], 0.5 * TheRealNormalMode(4, n), 1e-12);
  // A width above 2 still excites mode 1 at least.
  PulseWidth = 3.0;
  CreateInitialLatticePulse();
  EXPECT_EQ(FirstMode, 1);
}

TEST(LatticeShapes, ThermalShapeKeepsDisplacementsAndStopsTheNodes) {
  AllocateLatticeArrays();
  FermiPastaUlam(32, ZeroLatticeBC, 0.5);
  CreateInitialLatticePulse();
  std::vector<double> before;
  for (std::int32_t i = 0; i < 32; ++i) {
    before.push_back((*InitialLatticeDisplacement)[i]);
    (*InitialLatticeVelocity)[i] = 0.5 + i;
  }
  (*InitialLatticeVelocity)[-1] = 3.0;
  PulseShape = ThermalShape;
  CreateInitialLatticePulse();
  for (std::int32_t i = 0; i < 32; ++i) {
    EXPECT_EQ((*InitialLatticeDisplacement)[i], before[i]) << i;
    EXPECT_EQ((*InitialLatticeVelocity)[i], 0.0) << i;
  }
  EXPECT_EQ((*InitialLatticeVelocity)[-1], 0.0);
  EXPECT_NE(before[8], 0.0);
}

// The start's seed is ee + 10000; an ee near or beyond the largest 32-bit
// integer (a parameter text or a file may hold any finite number) seeds with
// the largest seed instead of overflowing.
TEST(LatticeShapes, AnyEeSeedsTheStart) {
  AllocateLatticeArrays();
  FermiPastaUlam(32);
  const struct {
    double ee;
    std::int32_t seed;
  } kCases[] = {{1.0, 10001}, {-20000.0, -10000}, {2147480000.0, INT32_MAX}, {2147483647.0, INT32_MAX},
                {1e308, INT32_MAX}};
  for (const auto& c : kCases) {
    EE = c.ee;
    CreateInitialLatticePulse();
    EXPECT_EQ(Random_Number_Seed_1, c.seed) << c.ee;
  }
  EE = 0.0;
}

TEST(LatticeForces, ModelTableAndScaling) {
  AllocateLatticeArrays();
  NumberOfNodes = 16;
  LatticeLength = 4.0;  // spacing 0.25: internal forces divided by 4
  Density = 1;
  UpdateLatticeParameters();
  AA = 2;
  BB = 0.5;
  CC = 3;
  DD = 0.1;
  const double d = 0.4;
  struct Row {
    std::int16_t type;
    double internal, external, potential;
  };
  const double fpu = -(2 * d + 0.5 * d * d + 3 * d * d * d + 0.1 * d * d * d * d);
  const double fpuV = 2 * d * d / 2 + 0.5 * d * d * d / 3 + 3 * d * d * d * d / 4 + 0.1 * std::pow(d, 5) / 5;
  const double toda = 2 * (std::exp(-0.5 * d) - 1), todaV = 2 * d + 4 * (std::exp(-0.5 * d) - 1);
  for (const Row& r : {Row{FermiPastaUlamLatticeType, fpu, 0, fpuV}, Row{TodaLatticeType, toda, 0, todaV},
                       Row{DiscreteSineGordonType, -2.25 * d, -0.25 * std::sin(d), 0},
                       Row{TacomaNarrowsBridgeType, -2.25 * d, -0.25 * std::sin(d), 0},
                       Row{DiscreteKleinGordonType, -2.25 * d, -0.25 * d, 0}, Row{0, 0, 0, 0}}) {
    TheLatticeType = r.type;
    EXPECT_NEAR(InternalForceLaw(d), r.internal / 4, 1e-14) << r.type;
    EXPECT_NEAR(ExternalForceLaw(d), r.external, 1e-14) << r.type;
    EXPECT_NEAR(PotentialEnergy(d), r.potential / 4, 1e-14) << r.type;
  }
  // Node 0 of a pinned chain never accelerates; on a ring it does.
  TheLatticeType = FermiPastaUlamLatticeType;
  LatticeBC = ZeroLatticeBC;
  EXPECT_EQ(Acceleration(0, 0.0, 0.3, -0.2), 0.0);
  LatticeBC = PeriodicLatticeBC;
  EXPECT_NEAR(Acceleration(0, 0.0, 0.3, -0.2), (InternalForceLaw(0.3) - InternalForceLaw(-0.5)) / 0.25, 1e-13);
}

TEST(LatticeForces, UserPotentialBySimpsonAndOneStepForNegativeStretches) {
  ASSERT_NO_FATAL_FAILURE(UseTheUserLatticeForce("-d - 2*d*d*d*d"));
  // Exact: -integral of F = d^2/2 + 2 d^5/5.
  auto exact = [](double d) { return d * d / 2 + 0.4 * std::pow(d, 5); };
  for (double d : {0.01, 0.3, 1.7}) EXPECT_NEAR(UserInternalPotential(d), exact(d), 1e-8) << d;
  // A negative stretch takes one Simpson step over [0, d]: exact for the
  // quadratic part, off by the quartic's Simpson error 48 |d|^5 / 2880
  // (many small steps would be off by almost nothing).
  const double d = -1.2;
  EXPECT_NEAR(UserInternalPotential(d), exact(d) - 48 * std::pow(1.2, 5) / 2880, 1e-12);
  // An unevaluable formula gives no force at all.
  ExpTreeDone(gExpRealUser2);
  EXPECT_EQ(UserInternalForce(0.5), 0.0);
}

// ---- Evolutions in the program's window ----

std::int32_t gFramesWanted = 0, gFrames = 0;
void EndAfterFrames() {
  if (++gFrames >= gFramesWanted) FastAbortWanted = true;
}

std::int32_t LatticeEvolutionRun(std::int32_t frames, double t0, bool current) {
  gFramesWanted = frames;
  gFrames = 0;
  if (current)
    EvolveTheLattice(CurrentLatticeDisplacement, CurrentLatticeVelocity, t0, StepSize);
  else
    EvolveTheLattice(InitialLatticeDisplacement, InitialLatticeVelocity, t0, StepSize);
  return gFrames;
}

class LatticeEvolution : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    // The frame count paces the screen updates and is never reset by the
    // program; every test starts from the count a fresh program has.
    MyCount = 0;
    TheCategory = LatticeModelCategory;
    WantsSlowMotionRendering = false;
    DrawingMicrosecondDelay = 0;
    SetLatticeFrameObserverForTesting(&EndAfterFrames);
  }
  void TearDown() override {
    SetLatticeFrameObserverForTesting(nullptr);
    keeper_.reset();
  }
  // Evolves the initial arrays from time 0 for at most that many frames;
  // the number of frames drawn.
  static std::int32_t Run(std::int32_t frames, double t0 = 0.0, bool current = false) {
    return LatticeEvolutionRun(frames, t0, current);
  }
  static void Rest(std::int32_t N) {
    for (std::int32_t i = -1; i < N; ++i) (*InitialLatticeDisplacement)[i] = (*InitialLatticeVelocity)[i] = 0.0;
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(LatticeEvolution, SingleNodeIsHeldWhenPinnedAndSwingsOnlyByItsOwnForceOnARing) {
  StepSize = 0.1;
  // Pinned: nothing moves whatever the forces.
  TheLatticeType = DiscreteKleinGordonType;
  NumberOfNodes = 1;
  LatticeLength = kTwoPi;
  Density = 1;
  AA = 1;
  BB = 1.5;
  CC = 1;
  LatticeDisplayType = PendulumStringDisplay;
  LatticeBC = ZeroLatticeBC;
  PulseShape = ThermalShape;
  PulseWidth = 0.5;
  Rest(1);
  (*InitialLatticeDisplacement)[0] = 0.3;
  EXPECT_EQ(Run(40), 40);
  EXPECT_EQ((*CurrentLatticeDisplacement)[0], 0.3);
  EXPECT_EQ((*CurrentLatticeVelocity)[0], 0.0);
  // On a ring the node is its own neighbour: only -BB^2 u acts, a harmonic
  // oscillator of angular frequency BB / sqrt(mass).
  LatticeBC = PeriodicLatticeBC;
  Rest(1);
  (*InitialLatticeDisplacement)[0] = 0.3;
  EXPECT_EQ(Run(50), 50);
  const double w = 1.5 / std::sqrt(kTwoPi);
  EXPECT_NEAR((*CurrentLatticeDisplacement)[0], 0.3 * std::cos(w * 5.0), 1e-6);
  EXPECT_NEAR((*CurrentLatticeVelocity)[0], -0.3 * w * std::sin(w * 5.0), 1e-6);
  EXPECT_NEAR(Current_Time, 5.0, 1e-12);
}

TEST_F(LatticeEvolution, GuardTripsOnlyBeyondFifteenAndAContinuedRunStopsAfterOneFrame) {
  StepSize = 0.1;
  TheLatticeType = 0;  // no forces: displacements stay where they are set
  NumberOfNodes = 8;
  LatticeLength = kTwoPi;
  Density = 1;
  LatticeBC = ZeroLatticeBC;
  PulseWidth = 0.5;
  LatticeDisplayType = TransverseDisplay;
  struct Row {
    double x;
    bool trips;
  };
  for (const Row& r : {Row{15.0, false}, Row{-15.0, false}, Row{15.0001, true}, Row{-15.0001, true}}) {
    Rest(8);
    (*InitialLatticeDisplacement)[3] = r.x;
    EXPECT_EQ(Run(5), r.trips ? 1 : 5) << r.x;
    EXPECT_EQ(MaxPermittedDisplacementExceeded, r.trips) << r.x;
    EXPECT_EQ(LatticeParametersHaveChanged, r.trips) << r.x;
    EXPECT_FALSE(FastAbortWanted);
    EXPECT_EQ((*CurrentLatticeDisplacement)[3], r.x);  // the end state is kept
  }
  // The guard cleared the window without a word.
  const gui::Snapshot pane = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                                       ScreenHeight - 40);
  EXPECT_TRUE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty());
  // Continuing from the stored end state trips the guard at once.
  EXPECT_EQ(Run(5, Current_Time, true), 1);
  EXPECT_TRUE(LatticeParametersHaveChanged);
  EXPECT_NEAR(Current_Time, 0.2, 1e-12);
}

TEST_F(LatticeEvolution, ContinuingKeepsTheStepCountAndTheAveragesARestartClearsThem) {
  StepSize = 0.1;
  FermiPastaUlam();
  CreateInitialLatticePulse();
  EXPECT_EQ(Run(150), 150);
  EXPECT_EQ(StepCount, 150);
  const double average = AverageTotalEnergyOfMode[1][1];
  EXPECT_GT(average, 0.0);
  EXPECT_EQ(Run(60, Current_Time, true), 60);
  EXPECT_EQ(StepCount, 210);
  EXPECT_NEAR(Current_Time, 21.0, 1e-9);
  EXPECT_NE(AverageTotalEnergyOfMode[1][2], 0.0);
  // From time 0 the count restarts and later slots are cleared.
  CreateInitialLatticePulse();
  EXPECT_EQ(Run(3), 3);
  EXPECT_EQ(StepCount, 3);
  EXPECT_EQ(AverageTotalEnergyOfMode[1][2], 0.0);
}

TEST_F(LatticeEvolution, RingCannotCarryTheHalfWaveAndGetsTheFullWaveInItsInitialArrays) {
  StepSize = 0.1;
  FermiPastaUlam(32, PeriodicLatticeBC, 1.0);
  CreateInitialLatticePulse();
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(PulseWidth, 0.5);
  EXPECT_EQ(FirstMode, 2);
  // The run evolved the rebuilt full wave by one step in place.
  const LatticeDynamicalCoordinates& D = *InitialLatticeDisplacement;
  EXPECT_NEAR(D[8], std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(D[24], -std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(D[16], 0.0, 1e-3);
}

// The energy after 1000 steps relative to the first step's.
double EnergyDriftOver1000Steps(std::int16_t bc, double width, double step) {
  StepSize = step;
  FermiPastaUlam(32, bc, width);
  GG = 2.0;  // well into the nonlinear range
  CreateInitialLatticePulse();
  LatticeEvolutionRun(1, 0.0, false);
  const double e0 = LatticeTotalEnergy();
  LatticeEvolutionRun(1000, Current_Time, true);
  return std::fabs(LatticeTotalEnergy() / e0 - 1.0);
}

TEST_F(LatticeEvolution, FermiPastaUlamKeepsItsEnergyOnAChainAndOnARing) {
  struct Row {
    std::int16_t bc;
    double width, bound;
  };
  for (const Row& r : {Row{ZeroLatticeBC, 1.0, 1e-6}, Row{PeriodicLatticeBC, 0.5, 5e-5},
                       Row{PeriodicLatticeBC, 0.25, 1e-3}}) {
    const double coarse = EnergyDriftOver1000Steps(r.bc, r.width, 0.1);
    EXPECT_LT(coarse, r.bound) << r.bc << " " << r.width;
    // Integration error, not a fault of the model: a halved step cuts it
    // by the order of the method.
    const double fine = EnergyDriftOver1000Steps(r.bc, r.width, 0.05);
    EXPECT_LT(fine, coarse / 10) << r.bc << " " << r.width;
  }
}

TEST_F(LatticeEvolution, FermiPastaUlamStartsWithAllItsEnergyInTheFirstMode) {
  StepSize = 0.1;
  FermiPastaUlam();
  CreateInitialLatticePulse();
  EXPECT_EQ(Run(1), 1);
  const double E1 = MyFPUGraphData[1][0];
  EXPECT_GT(E1, 0.0);
  EXPECT_NEAR(TotalModalEnergy, E1, 1e-12 * E1);
  EXPECT_NEAR(AverageTotalEnergyOfMode[1][0], E1, 1e-15);
  for (int q = 2; q <= 5; ++q) EXPECT_LT(MyFPUGraphData[q][0], 1e-20 * E1) << q;
  // The modal energy of the linear part matches the nodal one closely.
  EXPECT_NEAR(TotalModalEnergy / LatticeTotalEnergy(), 1.0, 0.05);
  // Mode 1 with coefficient 1 at rest: sqrt2 * 17.77 * w1^2 / 8.
  const double w1 = RealNormalModeAngularFrequencies[1];
  EXPECT_NEAR(E1, std::sqrt(2.0) * FudgeFactor * w1 * w1 / 8.0, 1e-12);
}

// The user's force law reads aa .. dd through the formula cells, which hold
// whatever the object before (or start-up: 3, 2, 2, 0.5) bound there; an
// opened file sets only the values. The user's chain with the Fermi-Pasta-Ulam
// law moves as that preset does, and draws the same frames, whatever the
// cells held before its run.
TEST_F(LatticeEvolution, UserForceLawTakesTheModelsOwnParametersWhateverTheCellsHeld) {
  StepSize = 0.1;
  FermiPastaUlam(32, ZeroLatticeBC, 0.5);
  LatticeDisplayType = TransverseDisplay;
  CreateInitialLatticePulse();
  ASSERT_EQ(Run(11), 11);
  const LatticeDynamicalCoordinates preset = *CurrentLatticeDisplacement;
  const double presetModal = TotalModalEnergy;
  InitializeRealExpressionEvaluator();
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser1, "0", position, message);
  ASSERT_LT(position, 0) << message.View();
  CreateRealExpTreeFromString(gExpRealUser2, "-(aa*d + bb*d*d + cc*d*d*d + dd*d*d*d*d)", position, message);
  ASSERT_LT(position, 0) << message.View();
  TheLatticeType = UserLatticeType;
  auto pane = [] {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight - 40);
  };
  gui::Snapshot first;
  for (const double stale : {3.0, 0.0, -1.0}) {
    EXPR_AA = EXPR_BB = EXPR_CC = EXPR_DD = stale;
    CreateInitialLatticePulse();
    ASSERT_EQ(Run(11), 11);
    for (std::int32_t i = 0; i < 32; ++i)
      ASSERT_NEAR((*CurrentLatticeDisplacement)[i], preset[i], 1e-12) << "cells " << stale << ", node " << i;
    EXPECT_NEAR(TotalModalEnergy, presetModal, 1e-12 * presetModal) << "cells " << stale;
    const gui::Snapshot shown = pane();
    if (first.Width() == 0) {
      first = shown;
      continue;
    }
    long differing = 0;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x) differing += shown.At(x, y) != first.At(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "cells " << stale << " against cells 3";
  }
}

TEST_F(LatticeEvolution, SlotsSampleMultiplesOfTheFirstMode) {
  StepSize = 0.1;
  FermiPastaUlam(32, ZeroLatticeBC, 0.5);
  CreateInitialLatticePulse();
  EXPECT_EQ(FirstMode, 2);
  // Modes 2 and 10 of amplitudes 0.3 and 0.1, at rest.
  for (std::int32_t n = 0; n < 32; ++n)
    (*InitialLatticeDisplacement)[n] = 0.3 * TheRealNormalMode(2, n) + 0.1 * TheRealNormalMode(10, n);
  EXPECT_EQ(Run(1), 1);
  auto energy = [](std::int32_t k, double a) {
    const double w = RealNormalModeAngularFrequencies[k];
    return std::sqrt(2.0) * FudgeFactor * w * w * a * a / 8.0;
  };
  EXPECT_NEAR(MyFPUGraphData[1][0], energy(2, 0.3), 1e-12);
  EXPECT_NEAR(MyFPUGraphData[5][0], energy(10, 0.1), 1e-12);
  EXPECT_LT(MyFPUGraphData[2][0], 1e-20);
  // Modes 2 and 3 share slot 1's average; on the first step the last one wins.
  EXPECT_LT(AverageTotalEnergyOfMode[1][0], 1e-20);
  EXPECT_NEAR(TotalModalEnergy, energy(2, 0.3) + energy(10, 0.1), 1e-12);
}

// Blue feet of the bars along the base line of a transverse frame.
int BlueFeet(const gui::Snapshot& s, int row) {
  int feet = 0;
  bool inFoot = false;
  for (int x = 0; x < s.Width(); ++x) {
    bool blue = false;
    for (int y = row - 1; y <= row + 1; ++y) blue = blue || s.At(x, y) == 0x0000FF;
    if (blue && !inFoot) ++feet;
    inFoot = blue;
  }
  return feet;
}

TEST_F(LatticeEvolution, LongChainsGetSixtyFourBarsWhileTheModalEnergySumsEveryMode) {
  StepSize = 0.1;
  FermiPastaUlam(128, ZeroLatticeBC, 0.5);
  LatticeDisplayType = TransverseDisplay;
  CreateInitialLatticePulse();
  // All the energy in mode 100, which has no bar.
  for (std::int32_t n = 0; n < 128; ++n) (*InitialLatticeDisplacement)[n] = 0.01 * TheRealNormalMode(100, n);
  EXPECT_EQ(Run(1), 1);
  const double w = RealNormalModeAngularFrequencies[100];
  EXPECT_NEAR(TotalModalEnergy, std::sqrt(2.0) * FudgeFactor * w * w * 1e-4 / 8.0, 1e-12);
  const gui::Snapshot buffer = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  // The base line of the bars: YBase = -0.6 of half the drawable height.
  const int row = D(-0.6 * (ScreenHeight - 30) / (2.0 * Graphic_Scale));
  EXPECT_EQ(BlueFeet(buffer, row), 64);
}

TEST_F(LatticeEvolution, ChainAtRestDrawsNoBars) {
  StepSize = 0.1;
  FermiPastaUlam(32, ZeroLatticeBC, 0.5);
  LatticeDisplayType = TransverseDisplay;
  CreateInitialLatticePulse();
  Rest(32);
  EXPECT_EQ(Run(2), 2);
  const gui::Snapshot buffer = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  const int row = D(-0.6 * (ScreenHeight - 30) / (2.0 * Graphic_Scale));
  EXPECT_EQ(BlueFeet(buffer, row), 0);
  EXPECT_EQ(TotalModalEnergy, 0.0);
}

TEST_F(LatticeEvolution, NodeCountsOutsideTheArraysRunWithinThemAndStayAsSet) {
  StepSize = 0.1;
  for (std::int32_t N : {0, -5, 600, 2000}) {
    for (std::int16_t display = 1; display <= 7; ++display) {
      FermiPastaUlam(N, display % 2 == 0 ? PeriodicLatticeBC : ZeroLatticeBC, 0.5);
      LatticeDisplayType = display;
      CreateInitialLatticePulse();
      EXPECT_EQ(Run(2), 2) << N << " " << display;
      EXPECT_EQ(NumberOfNodes, N);
      EXPECT_TRUE(std::isfinite(LatticeTotalEnergy())) << N << " " << display;
    }
  }
  EXPECT_EQ(LatticeNodeCount(), 511);
  NumberOfNodes = -5;
  EXPECT_EQ(LatticeNodeCount(), 1);
}

TEST_F(LatticeEvolution, EveryPictureDrawsAndTheStereoSwitchFollowsTheType) {
  StepSize = 0.1;
  struct Row {
    std::int16_t display;
    bool anaglyph;
    std::int16_t background;
  };
  for (const Row& r : {Row{PendulumStringDisplay, true, BlackBackground}, Row{LongitudinalDisplay, false, -1},
                       Row{BridgeDisplay, true, BlackBackground}, Row{CircularDisplay, false, -1},
                       Row{TransverseDisplay, false, WhiteBackground}}) {
    FermiPastaUlam(32, ZeroLatticeBC, 0.5);
    LatticeDisplayType = r.display;
    CreateInitialLatticePulse();
    // Enough frames for the transverse picture to reach the window.
    EXPECT_EQ(Run(10), 10);
    EXPECT_EQ(WantsAnaglyphStereo, r.anaglyph) << r.display;
    if (r.background >= 0) {
      EXPECT_EQ(TheBackground, r.background) << r.display;
    }
    const gui::Snapshot pane = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 20,
                                         ScreenWidth, ScreenHeight - 60);
    // Beads run twice round the colour circle; the 3-D pictures are two eyes.
    const bool beads = r.display == LongitudinalDisplay || r.display == CircularDisplay;
    EXPECT_GE(pane.DistinctColours(), beads ? 12 : r.display == TransverseDisplay ? 3 : 2) << r.display;
    EXPECT_FALSE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty()) << r.display;
  }
}

TEST_F(LatticeEvolution, StepsAreCountedButNoEnergyIsRecordedWhenTheDisplayIsOffOrUndefined) {
  StepSize = 0.1;
  struct Row {
    std::int16_t type;
    bool wanted;
  };
  for (const Row& r : {Row{FermiPastaUlamLatticeType, false}, Row{DiscreteSineGordonType, true},
                       Row{TacomaNarrowsBridgeType, true}, Row{DiscreteKleinGordonType, true}}) {
    FermiPastaUlam(32, ZeroLatticeBC, 0.5);
    TheLatticeType = r.type;
    WantsNormalModeEnergyDisplay = r.wanted;
    CreateInitialLatticePulse();
    MyFPUGraphData[1][1] = -7.0;
    EXPECT_EQ(Run(150), 150);
    EXPECT_EQ(StepCount, 150) << r.type;
    EXPECT_EQ(MyFPUGraphData[1][1], -7.0) << r.type;
    EXPECT_EQ(AverageTotalEnergyOfMode[1][1], 0.0) << r.type;
  }
}

TEST_F(LatticeEvolution, TabShowsTheExactLinearSolutionOfTheSinusoidalStart) {
  StepSize = 0.1;
  FermiPastaUlam(32, ZeroLatticeBC, 1.0);
  LatticeDisplayType = TransverseDisplay;
  CreateInitialLatticePulse();
  auto inkOffTheAxis = [] {
    const gui::Snapshot w = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                                      ScreenHeight);
    long n = 0;
    for (int y = 0; y < w.Height(); ++y) {
      const double height = std::fabs(DInv(static_cast<std::int16_t>(y)));
      for (int x = R(-0.1); x < R(0.1); ++x) n += height > 0.5 && height < 2 && w.At(x, y) == gui::kBlack;
    }
    return n;
  };
  // A chain at rest: flat, unless Tab is held, when the linear solution of
  // mode 1 (amplitude sqrt 2) is drawn instead.
  Rest(32);
  EXPECT_EQ(Run(10), 10);
  EXPECT_EQ(inkOffTheAxis(), 0);
  Rest(32);
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Tab, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  EXPECT_EQ(Run(10), 10);
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  EXPECT_GT(inkOffTheAxis(), 0);
}

std::uint32_t gModifiers = 0;
std::uint32_t HeldModifiers() { return gModifiers; }

TEST_F(LatticeEvolution, ShiftOrAltShowTheEnergyGraphsInsteadOfTheChain) {
  StepSize = 0.1;
  struct Row {
    std::uint32_t modifiers;
    bool chain;
  };
  for (const Row& r : {Row{kMBNoModifiers, true}, Row{kMBShiftModifier, false}, Row{kMBOptionModifier, false},
                       Row{kMBOptionModifier | kMBCommandModifier, true}}) {
    FermiPastaUlam(32, ZeroLatticeBC, 1.0);
    LatticeDisplayType = TransverseDisplay;
    CreateInitialLatticePulse();
    gModifiers = r.modifiers;
    SetModifierSourceForTesting(&HeldModifiers);
    EXPECT_EQ(Run(10), 10);
    SetModifierSourceForTesting(nullptr);
    // The chain's blue velocity curve runs along the axis from end to end.
    const gui::Snapshot w = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                                      ScreenHeight);
    long blue = 0;
    for (int y = D(0.3); y < D(-0.3); ++y)
      for (int x = R(-1.0); x < R(1.0); ++x) blue += w.At(x, y) == 0x0000FF;
    EXPECT_EQ(blue > 0, r.chain) << r.modifiers;
    EXPECT_EQ(w.At(3, 40), gui::kWhite);
  }
}

std::int32_t gPollsOfTheButton = 0;
std::uint32_t ButtonHeldAndCounted() {
  ++gPollsOfTheButton;
  return kMBButtonModifier;
}

// The step of a run that an orbit blown up by the user's force ends with
// stretches a spring far past the run's guard (the 1/d force of a file
// opened: 10^10 and more, which took 2^31 Simpson steps): its potential, read
// by the energy readout, ends at a stop (a click held) instead of holding the
// program past it, and without a stop its steps are bounded. Compared with
// the exact potential -d^2/2 of the force d (Simpson's rule is exact for it
// at any step).
TEST_F(LatticeEvolution, AFarStretchedUserSpringsPotentialEndsAtAStop) {
  ASSERT_NO_FATAL_FAILURE(UseTheUserLatticeForce("d"));
  // Within the guard, and beyond it with nothing pressed: the whole sum.
  EXPECT_NEAR(UserInternalPotential(30.0), -450.0, 1e-9);
  EXPECT_NEAR(UserInternalPotential(2000.0), -2.0e6, 1e-3);
  gPollsOfTheButton = 0;
  SetModifierSourceForTesting(&ButtonHeldAndCounted);
  RereadPolledInput();
  // Thousands of steps: the click held ends the sum at its first polls.
  const double stopped = UserInternalPotential(2000.0);
  const std::int32_t polls = gPollsOfTheButton;
  RereadPolledInput();
  const double blownUpStopped = polls > 0 ? UserInternalPotential(1.0e10) : 0.0;
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
  ASSERT_GT(polls, 0) << "a sum of thousands of steps never asked the stop keys (potential " << stopped << ")";
  EXPECT_GT(stopped, -2.0e6 / 2) << "the sum went on past the click";
  EXPECT_TRUE(std::isfinite(blownUpStopped));
  EXPECT_GT(blownUpStopped, -5.0e19 / 2) << "the sum went on past the click";
  // Nothing pressed: the blown-up spring's sum ends by itself, whole.
  EXPECT_NEAR(UserInternalPotential(1.0e10), -5.0e19, 5.0e10);
  ExpTreeDone(gExpRealUser2);
}

TEST_F(LatticeEvolution, AverageGraphDrawsTheFinishedSlotsAndEndsTheRunAtTheEndOfTheAxis) {
  StepSize = 0.1;
  FermiPastaUlam(32, ZeroLatticeBC, 1.0);
  LatticeDisplayType = AverageEnergyGraph;
  FPUGraphScaleFactor = 0.5;  // one sample every half unit: the axis ends after 13 samples
  CreateInitialLatticePulse();
  Graphic_Scale = 50;  // the graphs keep the scale they find
  const std::int32_t frames = Run(5000);
  EXPECT_LT(frames, 5000);  // ended by the graph
  EXPECT_GE(StepCount, 1300);
  EXPECT_LT(StepCount, 2300);
  EXPECT_EQ(MyCount % 1000, 1);
  EXPECT_FALSE(FastAbortWanted);
  const gui::Snapshot w = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                                    ScreenHeight);
  EXPECT_EQ(w.At(3, 40), gui::kWhite);
  // Slot 1's black average passes through its finished samples; the running
  // slot is not drawn (the axis' own row is left out).
  const std::int32_t last = StepCount / 100 - 1;
  auto blackNear = [&](std::int32_t i) {
    const int h = R(-kPi + i * 0.5), v0 = D(35 * AverageTotalEnergyOfMode[1][i]);
    for (int v = v0 - 3; v <= v0 + 3; ++v)
      for (int x = h - 1; x <= h + 1; ++x)
        if (x >= 0 && x < w.Width() && v >= 0 && v < w.Height() && std::abs(v - D(0.0)) > 1 &&
            w.At(x, v) == gui::kBlack)
          return true;
    return false;
  };
  ASSERT_GT(D(0.0) - D(35 * AverageTotalEnergyOfMode[1][1]), 20);
  EXPECT_TRUE(blackNear(1));
  EXPECT_TRUE(blackNear(5));
  EXPECT_NE(AverageTotalEnergyOfMode[1][last + 1], 0.0);
  const double unseen = 35 * AverageTotalEnergyOfMode[1][last + 1];
  ASSERT_LT(R(-kPi + (last + 1) * 0.5) + 2, w.Width());
  for (int x = R(-kPi + last * 0.5) + 2; x < R(-kPi + (last + 1) * 0.5) + 2; ++x)
    EXPECT_NE(w.At(x, D(unseen)), gui::kBlack) << x;
}

}  // namespace
