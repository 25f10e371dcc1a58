// Lattice models: state arrays, force laws, energies, the initial pulse, the
// Runge-Kutta step, the animation loop and the normal modes.
#include "ode/LatticeModels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

LatticeFrameObserver gFrameObserver = nullptr;

template <typename T>
bool AllocateBlock(T*& p) {
  if (p == nullptr) p = static_cast<T*>(MBNewPtr(static_cast<std::uint32_t>(sizeof(T))));
  return p != nullptr;
}

// Internal force of the current model before the 16 LatticeSpacing division.
inline double RawInternalForce(double d) {
  switch (TheLatticeType) {
    case FermiPastaUlamLatticeType: return -(AA * d + BB * d * d + CC * d * d * d + DD * d * d * d * d);
    case TodaLatticeType: return AA * (std::exp(-BB * d) - 1.0);
    case DiscreteSineGordonType:
    case TacomaNarrowsBridgeType:
    case DiscreteKleinGordonType: {
      const double r = CC / AA;
      return -(r * r) * d;
    }
    case UserLatticeType: return UserInternalForce(d);
    default: return 0.0;
  }
}

inline double AccelerationOf(std::int32_t n, double prev, double self, double next, double denominator,
                             double mass) {
  if (LatticeBC == ZeroLatticeBC && n == 0) return 0.0;
  return (RawInternalForce(self - prev) / denominator - RawInternalForce(next - self) / denominator +
          ExternalForceLaw(self)) /
         mass;
}

// One Runge-Kutta stage: the increments H, K from the input X0 + F*HPrev and
// U0 + F*KPrev (F = 0 for the first stage).
void Stage(double h, double f, const LatticeDynamicalCoordinates* HPrev, const LatticeDynamicalCoordinates* KPrev,
           LatticeDynamicalCoordinates& H, LatticeDynamicalCoordinates& K, std::int32_t N) {
  const LatticeDynamicalCoordinates& X = *X0;
  const LatticeDynamicalCoordinates& U = *U0;
  const double denominator = 16.0 * LatticeSpacing;
  const double mass = MassPerNode;
  auto at = [&](std::int32_t j) { return HPrev == nullptr ? X[j] : X[j] + f * (*HPrev)[j]; };
  for (std::int32_t j = 0; j <= N - 1; ++j) {
    const std::int32_t next = j == N - 1 ? 0 : j + 1;
    H[j] = h * (KPrev == nullptr ? U[j] : U[j] + f * (*KPrev)[j]);
    K[j] = h * AccelerationOf(j, at(j - 1), at(j), at(next), denominator, mass);
  }
  H[-1] = H[N - 1];
  K[-1] = K[N - 1];
}

void CopyState(const LatticeDynamicalCoordinates& from, LatticeDynamicalCoordinates& to, std::int32_t N) {
  for (std::int32_t i = -1; i <= N - 1; ++i) to[i] = from[i];
}

}  // namespace

void SetLatticeFrameObserverForTesting(LatticeFrameObserver observer) { gFrameObserver = observer; }

std::int32_t LatticeNodeCount() { return std::clamp<std::int32_t>(NumberOfNodes, 1, kLatticeNodeCountLimit); }

bool InitializeLatticeDynamicalCoordinates() {
  return AllocateBlock(InitialLatticeDisplacement) && AllocateBlock(InitialLatticeVelocity) &&
         AllocateBlock(CurrentLatticeDisplacement) && AllocateBlock(CurrentLatticeVelocity) &&
         AllocateBlock(Displacement1) && AllocateBlock(Velocity1) && AllocateBlock(X0) && AllocateBlock(U0) &&
         AllocateBlock(H1) && AllocateBlock(H2) && AllocateBlock(H3) && AllocateBlock(H4) && AllocateBlock(K1) &&
         AllocateBlock(K2) && AllocateBlock(K3) && AllocateBlock(K4);
}

bool InitializeNormalModeArrays() { return AllocateBlock(RealNormalModes) && AllocateBlock(RealNormalModesCoeff); }

void UpdateLatticeParameters() {
  if (1.5 > LatticeLength) LatticeLength = 1.5;
  double s = -1.0;
  switch (LatticeDisplayType) {
    case TransverseDisplay: s = ScreenWidth - 30; break;
    case LongitudinalDisplay:
    case CircularDisplay: s = 0.93 * (ScreenWidth - 80); break;
    case PendulumStringDisplay: s = ScreenWidth - 80; break;
    case BridgeDisplay: s = 2.0 * (ScreenWidth - 80); break;
    default: break;
  }
  // At least one pixel per unit, however long the lattice.
  if (s >= 0.0) Graphic_Scale = std::max<std::int32_t>(1, MyRound(s / LatticeLength));
  MinStep = 1.0 / Graphic_Scale;
  LatticeSpacing = LatticeLength / LatticeNodeCount();
  MassPerNode = Density * LatticeSpacing;
  switch (TheLatticeType) {
    case FermiPastaUlamLatticeType: YoungsModulus = AA; break;
    case TodaLatticeType: YoungsModulus = AA * BB; break;
    case DiscreteSineGordonType:
    case TacomaNarrowsBridgeType:
    case DiscreteKleinGordonType: YoungsModulus = (CC / AA) * (CC / AA); break;
    case UserLatticeType: YoungsModulus = AA; break;
    default: break;
  }
}

double LatticeAbscissa(std::int32_t NodeIndex) { return NodeIndex * LatticeSpacing; }

double Gaussian(double X, double Sigma) {
  const double r = X / Sigma;
  return std::exp(-(r * r)) / (Sigma * std::sqrt(kTwoPi));
}

double SineWave(double X, double TheWaveNumber, double FundamentalLength) {
  return std::sin(TheWaveNumber * kTwoPi / FundamentalLength * X);
}

double Kink(double S, double U) { return 4.0 * std::atan(EE * std::exp(S / std::sqrt(1.0 - U * U))); }

double Breather(double X, double Omega) {
  const double r = std::sqrt(1.0 - Omega * Omega);
  return 4.0 * std::atan(r / (Omega * std::cosh(r * X)));
}

double GaussianPrime(double X, double Sigma) { return -(2.0 * X / (Sigma * Sigma)) * Gaussian(X, Sigma); }

double SineWavePrime(double X, double TheWaveNumber, double FundamentalLength) {
  return std::cos(TheWaveNumber * kTwoPi / FundamentalLength * X) * (TheWaveNumber * kTwoPi / FundamentalLength);
}

double KinkPrime(double S, double U) { return std::sqrt(2.0 * (1.0 - std::cos(Kink(S, U)) / (1.0 - U * U))); }

void ZeroMyWaveArrayAndMyVelocityArray() {
  if (MyWaveArray != nullptr)
    for (double& v : *MyWaveArray) v = 0.0;
  if (MyVelocityArray != nullptr)
    for (double& v : *MyVelocityArray) v = 0.0;
}

void CreateInitialLatticePulse() {
  UpdateLatticeParameters();
  ZeroMyWaveArrayAndMyVelocityArray();
  // The mode a sinusoidal start excites; a width above 2 would give mode 0,
  // which the energy display divides by, so the mode is at least 1.
  FirstMode = static_cast<std::int16_t>(std::clamp<std::int32_t>(MyRound(1.0 / PulseWidth), 1, 32767));
  WaveNumber = 1.0 / (2.0 * PulseWidth);
  if (EE == 0.0)
    Auto_Initialize_Seeds();
  else
    // ee may be any number a parameter text gives: the seed ee + 10000 is
    // formed beyond 32 bits and kept to the largest seed.
    Manually_Initialize_Seeds(
        static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{MyRound(EE)} + 10000, INT32_MAX)), 1000);
  const std::int32_t N = LatticeNodeCount();
  LatticeDynamicalCoordinates& D = *InitialLatticeDisplacement;
  LatticeDynamicalCoordinates& V = *InitialLatticeVelocity;
  for (std::int32_t i = -1; i <= N - 1; ++i) V[i] = 0.0;
  const double L = LatticeLength, w = PulseWidth;
  for (std::int32_t i = 0; i <= N - 1; ++i) {
    const double x = LatticeAbscissa(i);
    switch (PulseShape) {
      case SinusoidalShape: D[i] = GG * std::sqrt(2.0) * SineWave(x, WaveNumber, L); break;
      case GaussianShape: D[i] = FF * Gaussian(x - L / 2.0, 2.0 * w); break;
      case ThermalShape: break;  // the displacements stay as they are
      case KinkShape: D[i] = 0.1 * Kink(x, 0.95 * w); break;
      case BreatherShape:
        D[i] = CC == 0.0 ? 0.3 * Breather(x, 0.95 * std::cos(HH)) : Breather((BB / CC) * x, std::cos(HH));
        break;
      default: break;
    }
  }
}

double UserInternalForce(double D) {
  EXPR_D = D;
  return GetExpRealValue(gExpRealUser2);
}

double InternalForceLaw(double D) { return RawInternalForce(D) / (16.0 * LatticeSpacing); }

double ExternalForceLaw(double D) {
  switch (TheLatticeType) {
    case DiscreteSineGordonType:
    case TacomaNarrowsBridgeType: return -(BB * BB) * std::sin(D);
    case DiscreteKleinGordonType: return -(BB * BB) * D;
    case UserLatticeType: EXPR_D = D; return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

double Acceleration(std::int32_t TheNode, double PreviousNodeDisplacement, double TheNodeDisplacement,
                    double NextNodeDisplacement) {
  if (LatticeBC == ZeroLatticeBC && TheNode == 0) return 0.0;
  return (InternalForceLaw(TheNodeDisplacement - PreviousNodeDisplacement) -
          InternalForceLaw(NextNodeDisplacement - TheNodeDisplacement) + ExternalForceLaw(TheNodeDisplacement)) /
         MassPerNode;
}

double SimpsonsOfUserInternalForce(double U1, double U2) {
  return (UserInternalForce(U1) + UserInternalForce(U2) + 4.0 * UserInternalForce((U1 + U2) / 2.0)) * (U2 - U1) /
         6.0;
}

double DefiniteIntegralOfUserInternalForce(double U1, double U2) {
  const double l = U2 - U1;
  if (0.02 > l) return SimpsonsOfUserInternalForce(U1, U2);
  // A spring within the run's guard (both ends at most
  // MaxPermittedDisplacement) takes steps of 0.02, at most 1500 of them. The
  // step that trips the guard may stretch one by far more (an orbit blown up
  // by the user's force: 10^10 and more, whose readout the run clears
  // anyway): its steps are at most kMostSteps, and the sum asks the stop
  // keys as it goes and ends at a stop, which stays queued and ends the run
  // at its own poll.
  constexpr std::int32_t kStepsWithinTheGuard = 1501;
  constexpr std::int32_t kMostSteps = 16384;
  const std::int32_t n = std::min(MyRound(l / 0.02 + 0.5), kMostSteps);
  const double du = l / n;
  const bool polled = n > kStepsWithinTheGuard;
  double sum = 0.0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (polled && i % 1024 == 1023 && UserWantsAbort()) break;
    sum += SimpsonsOfUserInternalForce(U1 + i * du, U1 + (i + 1) * du);
  }
  return sum;
}

double UserInternalPotential(double D) { return -DefiniteIntegralOfUserInternalForce(0.0, D); }

double PotentialEnergy(double D) {
  double V = 0.0;
  switch (TheLatticeType) {
    case FermiPastaUlamLatticeType: {
      const double d2 = D * D;
      V = AA * d2 / 2.0 + BB * d2 * D / 3.0 + CC * d2 * d2 / 4.0 + DD * d2 * d2 * D / 5.0;
      break;
    }
    case TodaLatticeType: V = AA * D + (AA / BB) * (std::exp(-BB * D) - 1.0); break;
    case UserLatticeType: V = UserInternalPotential(D); break;
    default: break;  // no spring potential is defined for the other models
  }
  return V / (16.0 * LatticeSpacing);
}

double KineticEnergyOfNode(std::int32_t Node) {
  const double v = (*Velocity1)[Node];
  return 0.5 * MassPerNode * v * v;
}

double PotentialEnergyOfSpring(std::int32_t Node) {
  const std::int32_t j = Node == LatticeNodeCount() - 1 ? 0 : Node + 1;
  return PotentialEnergy((*Displacement1)[j] - (*Displacement1)[Node]);
}

double LatticeTotalKineticEnergy() {
  double sum = 0.0;
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i) sum += KineticEnergyOfNode(i);
  return sum;
}

double LatticeTotalPotentialEnergy() {
  double sum = 0.0;
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i) sum += PotentialEnergyOfSpring(i);
  return sum;
}

double LatticeTotalEnergy() { return LatticeTotalKineticEnergy() + LatticeTotalPotentialEnergy(); }

void RungeKuttaLattice(double TheStepSize, LatticeDynamicalCoordinatesPtr Displacement0,
                       LatticeDynamicalCoordinatesPtr Velocity0) {
  const std::int32_t N = LatticeNodeCount();
  LatticeDynamicalCoordinates& X = *X0;
  LatticeDynamicalCoordinates& U = *U0;
  for (std::int32_t j = 0; j <= N - 1; ++j) {
    X[j] = (*Displacement0)[j];
    U[j] = (*Velocity0)[j];
    if (std::fabs(X[j]) > MaxPermittedDisplacement) MaxPermittedDisplacementExceeded = true;
  }
  X[-1] = X[N - 1];
  U[-1] = U[N - 1];
  const double h = TheStepSize;
  Stage(h, 0.0, nullptr, nullptr, *H1, *K1, N);
  Stage(h, 0.5, H1, K1, *H2, *K2, N);
  Stage(h, 0.5, H2, K2, *H3, *K3, N);
  Stage(h, 1.0, H3, K3, *H4, *K4, N);
  LatticeDynamicalCoordinates& D1 = *Displacement1;
  LatticeDynamicalCoordinates& V1 = *Velocity1;
  for (std::int32_t i = -1; i <= N - 1; ++i) {
    D1[i] = X[i] + (*H1)[i] / 6.0 + (*H2)[i] / 3.0 + (*H3)[i] / 3.0 + (*H4)[i] / 6.0;
    V1[i] = U[i] + (*K1)[i] / 6.0 + (*K2)[i] / 3.0 + (*K3)[i] / 3.0 + (*K4)[i] / 6.0;
  }
}

void ValidateInitialAndBoundaryConditions() {
  // A ring cannot carry the half wave.
  if (LatticeBC == PeriodicLatticeBC && PulseWidth == 1.0) {
    PulseWidth = 0.5;
    CreateInitialLatticePulse();
  }
}

void BuildTheLatticeUndrawn() {
  CreateInitialLatticePulse();
  ValidateInitialAndBoundaryConditions();
  SetUpTheLatticeView();
}

void EvolveTheLattice(LatticeDynamicalCoordinatesPtr D0, LatticeDynamicalCoordinatesPtr V0, double StartTime,
                      double TheStepSize) {
  // InitializeForEvolution.
  if (StartTime == 0.0) {
    for (int m = 1; m <= 5; ++m)
      for (double& a : AverageTotalEnergyOfMode[m]) a = 0.0;
    StepCount = 0;
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPaneOnly();
  InitializeNormalModes();
  // The user's force laws read aa .. ii through the formula cells. Those
  // hold what the last binding put there: another object's values, or the
  // start-up ones in a new process, since an open sets the values only.
  // They are bound to this lattice's own values, as an orbit binds them
  // before it runs.
  UpdateParameterReferences();
  LatticeParametersHaveChanged = false;
  LatticeEvolutionTime = StartTime;
  // The frames are counted from each run's start, so that its first frame
  // reaches the window whatever runs came before (the transverse picture
  // shows every 10th frame, the energy graphs every 1000th).
  MyCount = 0;
  bool timeToStop = false;
  MaxPermittedDisplacementExceeded = false;
  ValidateInitialAndBoundaryConditions();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
  const std::int32_t N = LatticeNodeCount();
  while (!timeToStop) {
    RungeKuttaLattice(TheStepSize, D0, V0);
    DisplayTheLattice(D0, V0);
    if (gFrameObserver != nullptr) gFrameObserver();
    LatticeEvolutionTime = LatticeEvolutionTime + TheStepSize;
    CopyState(*Displacement1, *D0, N);
    CopyState(*Velocity1, *V0, N);
    // CheckForAbortOrSlowRendering. The energy graphs ask for the end of the
    // run through FastAbortWanted, which the loop reads itself: the shell's
    // abort poll honours that flag only together with a pending key.
    MarkTime();
    CheckForSlowMotionRendering(DrawingMicrosecondDelay);
    IfSpaceBarIsPressedThenFreezeAction();
    timeToStop = FastAbortWanted || UserWantsAbort() || MaxPermittedDisplacementExceeded;
  }
  // UpdateCurrentDisplacementAndVelocityAndExit.
  CopyState(*Displacement1, *CurrentLatticeDisplacement, N);
  CopyState(*Velocity1, *CurrentLatticeVelocity, N);
  Current_Time = LatticeEvolutionTime;
  if (MaxPermittedDisplacementExceeded) {
    // The cleared window is the only signal; the update buffer follows so
    // that an expose shows the same.
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    LatticeParametersHaveChanged = true;
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  FastAbortWanted = false;
}

// ---- Normal modes ----

void InitializeNormalModes() {
  GetNormalModeAngularFrequencies();
  GetNormalModes();
}

void GetNormalModes() { GetRealNormalModes(); }

void GetRealNormalModes() {
  if (RealNormalModes == nullptr) return;
  const std::int32_t N = LatticeNodeCount();
  RealNormalModeArray& M = *RealNormalModes;
  for (std::int32_t k = 0; k <= N - 1; ++k)
    for (std::int32_t n = 0; n <= N - 1; ++n) M[k][n] = TheRealNormalMode(k, n);
}

void GetNormalModeAngularFrequencies() { GetRealNormalModeAngularFrequencies(); }

void GetRealNormalModeAngularFrequencies() {
  UpdateLatticeParameters();
  const std::int32_t N = LatticeNodeCount();
  const double gamma = std::sqrt(YoungsModulus / (MassPerNode * 16.0 * LatticeSpacing));
  for (std::int32_t k = 1; k <= N - 1; ++k)
    RealNormalModeAngularFrequencies[k] = 2.0 * gamma * std::sin(k * kPi / (2.0 * N));
}

double TheRealNormalMode(std::int32_t ModeIndex, std::int32_t NodeIndex) {
  return std::sqrt(2.0) * std::sin(ModeIndex * kPi * NodeIndex / LatticeNodeCount());
}

double LatticeRealInnerProduct(const RealNormalModeComponents& A, const RealNormalModeComponents& B) {
  const std::int32_t N = LatticeNodeCount();
  double sum = 0.0;
  for (std::int32_t n = 1; n <= N - 1; ++n) sum += A[n] * B[n];
  return sum / N;
}

void GetRealNormalModeCoefficients(RealNormalModeComponents C, RealNormalModeComponents& CHat) {
  if (RealNormalModes == nullptr) return;
  for (std::int32_t k = 1; k <= LatticeNodeCount() - 1; ++k)
    CHat[k] = LatticeRealInnerProduct(C, (*RealNormalModes)[k]);
}

double TimeFactorForRealMode(std::int32_t ModeIndex, double Time) {
  if (ModeIndex < 1 || ModeIndex > LatticeNodesMax) return 1.0;  // no frequency outside the table
  return std::cos(RealNormalModeAngularFrequencies[ModeIndex] * Time);
}

double LinearSolutionForRealMode(std::int32_t ModeIndex, std::int32_t NodeIndex, double Time) {
  return TimeFactorForRealMode(ModeIndex, Time) * std::sqrt(2.0) *
         std::sin(ModeIndex * kPi * NodeIndex / LatticeNodeCount());
}

void TestOrthonormalityOfModes() {
  if (RealNormalModes == nullptr) return;
  const std::int32_t N = LatticeNodeCount();
  for (std::int32_t J = 1; J <= N - 1; ++J)
    for (std::int32_t K = 1; K <= N - 1; ++K)
      if (OptionIsPressed() && ShiftIsPressed()) {
        OSErr err = noErr;
        TellUser(MakeStr255(StrOf(J) + " " + StrOf(K) + std::string(14, ' ') +
                                StrOf(LatticeRealInnerProduct((*RealNormalModes)[J], (*RealNormalModes)[K])),
                            err));
      }
}
