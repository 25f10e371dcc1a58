// The pseudospectral initial-value solver.
#include "waves/Pseudospectral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "math/Complex.h"
#include "math/Elementary.h"
#include "math/FFT.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "waves/WaveProfile.h"
#include "waves/WaveSolutions.h"

namespace Pseudospectral {

namespace {

// Evolves a periodic wave in time, treating the linear part by Fourier mode and the nonlinear part
// by sample. ShowIVPEvolution allocates the work arrays, fixes the run's parameters, tabulates the
// factors Cayley and BHat, fills U and then alternates steps with drawing. A step solves an
// implicit equation that weighs the old and new levels equally, by repeated substitution. The
// factors depend on DT, Period and the coefficients, so a change of any of these requires
// tabulating them again.
constexpr double kTwoPi = 6.2831853071796;

bool IsKdVLike() { return TheWaveEquation == KdVEquation || TheWaveEquation == DispersiveLinearEquation; }

std::int16_t N16() { return static_cast<std::int16_t>(SampleSize); }

// A := A + B over the first N entries.
void ArraySum(FFTArray& A, const FFTArray& B) {
  for (std::int32_t k = 0; k < SampleSize; ++k) A[k] = A[k] + B[k];
}

// A := F A entry by entry.
void TimesFactors(FFTArray& A, const FFTArray& F) {
  for (std::int32_t k = 0; k < SampleSize; ++k) A[k] = A[k] * F[k];
}

// Out := G(In): the nonlinear term of every entry. The Tab key is looked at
// once per array: a press pending now stands for the whole pass.
void G(const FFTArray& In, FFTArray& Out) {
  if (TheWaveEquation == KdVEquation && TabIsPressed()) {
    for (std::int32_t k = 0; k < SampleSize; ++k) Out[k] = Zero_C;
    return;
  }
  for (std::int32_t k = 0; k < SampleSize; ++k) Out[k] = Nonlinearity(In[k]);
}

// The part of a step that uses only the old level.
void InitializeCayleyUAndGU() {
  // The nonlinear term is taken from samples, so it comes before the transform. The inverse
  // transform at the end brings U back to samples, where it serves as the first guess for
  // Iterator.
  G(*U, *GU);
  OptionAndCommandWerePressed = OptionIsPressed() && CommandIsPressed();
  FFT(U, N16());
  *UFFT = *U;
  *CayleyU = *UFFT;
  TimesFactors(*CayleyU, *Cayley);
  IFFT(U, N16());
}

// One fixed-point iteration, in place on W.
FFTArrayPtr Iterator(FFTArrayPtr W) {
  // GW must be taken before W is overwritten. In Fourier terms the new W is BHat (GU + GW) +
  // CayleyU, and the same pointer is returned.
  G(*W, *GW);
  *W = *GU;
  ArraySum(*W, *GW);
  FFT(W, N16());
  TimesFactors(*W, *BHat);
  ArraySum(*W, *CayleyU);
  IFFT(W, N16());
  return W;
}

// U is absent because it points to MyPseudospectralArray, which outlives the run and lets a
// continued evolution start from the last state.
FFTArrayPtr* const kWorkArrays[] = {&UFFT, &CayleyU, &GU, &GW, &Cayley, &BHat};

}  // namespace

bool DrawsTheCurrentWave() {
  return (TheWaveEquation == KdVEquation && TheWaveForm == KdVIVP) ||
         (TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP);
}

// Gives a power of two from 16 to 1024, going up on a tie: 23 gives 16, while 24, midway between
// 16 and 32, gives 32.
std::int32_t NearestSampleCount(std::int32_t n) {
  std::int32_t count = 1 << 4;
  while (count < (1 << 10) && n - count >= 2 * count - n) count *= 2;
  return count;
}

void SetXSampling() {
  EE = std::fabs(EE);
  if (EE < 4) EE = 4;
  if (EE > 10) EE = 10;
  // EE may stay fractional and only its rounded value counts: 7.4 gives 128 samples. With FF = 20
  // they cover -10 to 10 in steps of 0.15625.
  SampleSize = 1 << MyRound(EE);
  XResolution = SampleSize;
  XMin = -FF / 2;
  XMax = FF / 2;
  XStep = (XMax - XMin) / XResolution;
}

// Takes the smallest power of two that holds n, up to 1024, so 100 gives 128. EE is rewritten only
// if it rounds to another exponent; 7.3 survives a request for 128.
void TakeSampleCount(std::int32_t n) {
  std::int32_t exponent = 4;
  while (exponent < 10 && (1 << exponent) < n) ++exponent;
  const double ee = std::clamp(std::fabs(EE), 4.0, 10.0);
  if (MyRound(ee) != exponent) EE = exponent;
  SetXSampling();
}

void TakeRunParameters() {
  // The semi-classical limit scales its coefficients by eps = bb; a small eps
  // runs on the short period 3.
  if (TheWaveEquation == CubicSchrodingerEquation &&
      CubicSchrodingerInitialCondition == CubicSchrodingerSCLInitialCondition) {
    // BB = 0.05 gives HH = 20, II = 0.025, MM at most 0.05 and FF = 3. MM scales the time step, so
    // capping it shortens the step along with eps.
    const double eps = BB;
    HH = 1.0 / eps;
    II = 0.5 * std::fabs(eps);
    if (MM > eps) MM = eps;
    if (eps < 0.1) FF = 3;
  }
  // The initial conditions taken from closed-form solutions evaluate them
  // under their solution codes; the aa-soliton's aa is a whole number.
  if (TheWaveEquation == KdVEquation) {
    if (KdVInitialCondition == KdVAASolitonInitialCondition) AA = MyRound(std::fabs(AA));
    if (KdVInitialCondition == KdVAASolitonInitialCondition ||
        KdVInitialCondition == KdVTwo1SolitonsInitialCondition)
      TheKDVSolutionName = KdV1SolitonSolution;
  } else if (TheWaveEquation == CubicSchrodingerEquation) {
    switch (CubicSchrodingerInitialCondition) {
      case CubicSchrodinger1SolitonInitialCondition:
        TheCubicSchrodingerSolutionName = CubicSchrodinger1SolitonSolution;
        // Its aaa and bbb, which evaluating it takes from aa to dd: taken
        // here too, so that a wave chosen with Option held (not drawn)
        // holds those its drawing holds.
        TakeOneSolitonParameters();
        break;
      case CubicSchrodinger2SolitonInitialCondition:
      case CubicSchrodinger2BreatherInitialCondition:
        TheCubicSchrodingerSolutionName = CubicSchrodinger2SolitonSolution;
        break;
      default: break;
    }
  }
}

void InitializeVariables() {
  // The run samples the period the parameters leave in ff, so that the
  // state drawn is the state a save holds and an open draws.
  TakeRunParameters();
  SetXSampling();
  Period = FF;
  RelativePeriod = Period / kTwoPi;
  RelativeXStep = kTwoPi / SampleSize;
  Time = WantsToContinueEvolution ? Current_Time : InitialTime;
  Disp = HH;
  Nu = HH;
  Mu = II;
  VSF = GG;
  LCF = MM;
  // The step shrinks with the sample spacing: 128 samples with LCF = 1 and StepSize = 0.01 give
  // about 0.049, and 256 give half that.
  DT = (RelativeXStep / 0.01) * LCF * StepSize;
  TimeToStop = false;
  FastAbortWanted = false;
}

// Modes above the middle stand for negative frequencies, as in the usual transform order. With 16
// samples, k = 8 gives 8f, k = 9 gives -7f and k = 15 gives -f, each times i.
complex Kappa(std::int16_t k) {
  const double f = kTwoPi / Period;
  return complex{0.0, k <= SampleSize / 2 ? f * k : f * (k - SampleSize)};
}

complex MMFcn(std::int16_t k) {
  const complex ik = Kappa(k);
  if (IsKdVLike()) return -0.5 * Disp * DT * ZCube(ik);
  if (TheWaveEquation == CubicSchrodingerEquation) return complex{0.0, 0.5 * Mu * DT} * ZSquare(ik);
  return Zero_C;
}

// MMFcn is purely imaginary for real coefficients, so this quotient has modulus 1 and the linear
// part turns a mode's phase without changing its size: m = i gives i.
complex Cayley_MM(std::int16_t k) {
  const complex m = MMFcn(k);
  return (1.0 + m) / (1.0 - m);
}

// The factor includes the half weight of each time level. For the KdV equation the square brings
// another half, hence 0.25, and at k = 0 the factor is zero, so the mean of the wave is kept.
complex BHatFcn(std::int16_t k) {
  complex b = Zero_C;
  if (IsKdVLike())
    b = -0.25 * II * DT * Kappa(k);
  else if (TheWaveEquation == CubicSchrodingerEquation)
    b = complex{0.0, 0.5 * Nu * DT};
  return b / (1.0 - MMFcn(k));
}

void InitializeCayleyAndBHat() {
  for (std::int32_t k = 0; k < SampleSize; ++k) {
    (*Cayley)[k] = Cayley_MM(static_cast<std::int16_t>(k));
    (*BHat)[k] = BHatFcn(static_cast<std::int16_t>(k));
  }
}

complex IC(const ExpTree& TheExp_XT, double X) {
  if (TheWaveEquation == KdVEquation) {
    // Since s^3 = Disp, dividing X by s cancels the coefficient of the third derivative, and the
    // factors with 1 / II cancel that of the nonlinear term.
    const double s = std::cbrt(Disp);
    double u = 0.0;
    switch (KdVInitialCondition) {
      case KdVGaussianInitialCondition: u = AA * s * std::exp(-(X / (CC * s)) * (X / (CC * s))); break;
      case KdVAASolitonInitialCondition:
        u = (3.0 / II) * s * (1.0 + 1.0 / AA) * KdVSolution(X / (s * AA), InitialTime);
        break;
      case KdVTwo1SolitonsInitialCondition:
        u = (6.0 / II) * s *
            (BB * BB * KdVSolution(BB * (X + Period / 3.0) / s, InitialTime) + KdVSolution(X / s, 0.0));
        break;
      case KdVZabuskyKruskalInitialCondition: u = 0.1 * std::cos(X); break;
      case KdVUserInitialCondition: u = UserWaveFunction(TheExp_XT, X, 0.0); break;
      default: u = std::cos(X);
    }
    return complex{u, 0.0};
  }
  if (TheWaveEquation == CubicSchrodingerEquation) {
    switch (CubicSchrodingerInitialCondition) {
      case CubicSchrodingerGaussianInitialCondition: return complex{AA * std::exp(-(X / CC) * (X / CC)), 0.0};
      case CubicSchrodinger1SolitonInitialCondition:
        // Stretching X by sqrt(Mu) and dividing the height by sqrt(Nu) carries a solution with
        // unit coefficients over to Mu and Nu, which must both be positive.
        return std::sqrt(1.0 / Nu) * CubicSchrodingerSolution(X / std::sqrt(Mu), InitialTime);
      case CubicSchrodinger2SolitonInitialCondition:
        return std::sqrt(1.0 / Nu) * CubicSchrodingerSolution(X / std::sqrt(Mu), InitialTime);
      case CubicSchrodinger2BreatherInitialCondition:
        return CubicSchrodingerSolution(X, InitialTime);
      case CubicSchrodingerSCLInitialCondition: return complex{2.0 * Sech(X), 0.0};
      case CubicSchrodingerUserInitialCondition: return complex{UserWaveFunction(TheExp_XT, X, 0.0), 0.0};
      default: return complex{std::cos(X), 0.0};
    }
  }
  return Zero_C;
}

void InitializeU(const ExpTree& TheExp_XT) {
  if (WantsToContinueEvolution) return;
  // Samples start at -Period / 2 and stop one step short of Period / 2, because that end is the
  // first sample again.
  for (std::int32_t k = 0; k < SampleSize; ++k) (*U)[k] = IC(TheExp_XT, k * XStep - Period / 2);
}

complex Nonlinearity(complex Z) {
  if (TheWaveEquation == KdVEquation) return complex{Z.Re * Z.Re, 0.0};
  if (TheWaveEquation == CubicSchrodingerEquation) return AbsSquare(Z) * Z;
  return Zero_C;
}

bool CreateFFTArrays() {
  U = MyPseudospectralArray;
  bool ok = true;
  for (FFTArrayPtr* p : kWorkArrays) {
    *p = MBNewPtrTo<FFTArray>();
    if (*p == nullptr) ok = false;
  }
  if (!ok) DisposeFFTArrays();
  return ok;
}

void DisposeFFTArrays() {
  for (FFTArrayPtr* p : kWorkArrays) {
    MBDisposePtr(*p);
    *p = nullptr;
  }
}

void PropogateSolutionOneTimeStep() {
  InitializeCayleyUAndGU();
  // The number of substitutions is fixed at three, with no test of convergence, so a larger DT
  // leaves a larger remainder.
  for (int i = 0; i < 3; ++i) U = Iterator(U);
}

}  // namespace Pseudospectral

void ShowIVPEvolution() {
  using namespace Pseudospectral;
  ExpTree tree;
  CompileUserWaveTree(tree);
  if (!CreateFFTArrays()) {
    TellUser("Out of Memory!");
    ExpTreeDone(tree);
    return;
  }
  // The order matters: the factors need DT and the coefficients set here, and InitializeU needs
  // XStep and Period.
  InitializeVariables();
  InitializeCayleyAndBHat();
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  ClearGraphicsScreen();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
  MBFlushEvents(kMBEveryEventMask);
  InitializeU(tree);
  do {
    PropogateSolutionOneTimeStep();
    DrawTheSolution();
    NotifyWaveFrameShown(Time);
    Time += DT;
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) TimeToStop = true;
    CheckForSlowMotionRendering(40000);
  } while (!TimeToStop);
  DisposeFFTArrays();
  // Time has already moved past the last frame shown, so one step is taken back before a continued
  // run picks it up.
  Current_Time = Time - DT;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  ExpTreeDone(tree);
}
