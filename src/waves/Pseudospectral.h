// The pseudospectral solver of the KdV and NLS initial-value problems and its
// pictures.
//
// The solution lives on N = SampleSize points of the periodic interval
// [-L/2, L/2), L = Period. Each time step integrates the linear part mode by
// mode with its Cayley (Crank-Nicolson) factor, of modulus 1, and averages the
// nonlinear term over the old and the new level, resolved by three
// fixed-point iterations:
//   U^(n+1)^ = Cayley U^(n)^ + BHat (FFT G(U^(n)) + FFT G(W)),
// W the previous iterate. Equations, with the object parameters:
//   KdV  u_t + II u u_x + HH u_xxx = 0
//   NLS  i psi_t + II psi_xx + HH |psi|^2 psi = 0
//   linear dispersive  u_t + HH u_xxx = 0.
// FFT scales by 1/N, IFFT not (math/FFT.h).
#pragma once

#include <cstdint>

#include "formula/ExpTree.h"
#include "math/MyTypes.h"

// A run continues from Current_Time and the stored solution instead of
// starting from the initial condition; every wave command but Continue
// clears it.
inline bool WantsToContinueEvolution = false;
// Option and Command were both held at the start of the latest step, or when
// a graph was last prepared.
inline bool OptionAndCommandWerePressed = false;

namespace Pseudospectral {

// The solution in x (always MyPseudospectralArray) and the work arrays, which
// exist only during a run.
inline FFTArrayPtr U = nullptr;
inline FFTArrayPtr UFFT = nullptr, CayleyU = nullptr, GU = nullptr, GW = nullptr, Cayley = nullptr,
                   BHat = nullptr;
inline std::int32_t SampleSize = 0;
inline double Period = 0.0, RelativePeriod = 0.0, RelativeXStep = 0.0;
inline double Time = 0.0, DT = 0.0;
// Copies of HH, HH, II, MM, GG taken at the start of a run.
inline double Disp = 0.0, Nu = 0.0, Mu = 0.0, LCF = 0.0, VSF = 0.0;
inline double L2Norm = 0.0;
inline bool TimeToStop = false;

// The waves this method draws: the KdV and the NLS initial-value problems.
bool DrawsTheCurrentWave();
// The sample counts a run can take are the powers of 2 from 2^4 to 2^10: the
// one nearest to n (the larger of two as near).
std::int32_t NearestSampleCount(std::int32_t n);
// EE clamped to 4 .. 10 (written back), then N = 2^round(EE) and the x
// sampling of a run over the period FF: XResolution = N samples from XMin =
// -FF/2 in steps of XStep = FF/N.
void SetXSampling();
// A sample count that a run can take (NearestSampleCount's) as the one the
// next run takes: EE becomes its exponent unless EE already gives it, and
// the x sampling follows.
void TakeSampleCount(std::int32_t n);
// What a run derives from the parameters before it samples: the
// semi-classical limit's rescaling of hh, ii, mm and ff by eps = bb, the
// closed-form solution code an initial condition evaluates, and the
// aa-soliton's whole aa.
void TakeRunParameters();
// The run constants: the run's parameters (TakeRunParameters), the x
// sampling (SetXSampling), the period, the start time, the coefficient
// copies and DT.
void InitializeVariables();
complex Kappa(std::int16_t k);
complex MMFcn(std::int16_t k);
complex Cayley_MM(std::int16_t k);
complex BHatFcn(std::int16_t k);
void InitializeCayleyAndBHat();
// The initial condition at X of the current problem.
complex IC(const ExpTree& TheExp_XT, double X);
// U := the initial condition, or kept when continuing.
void InitializeU(const ExpTree& TheExp_XT);
complex Nonlinearity(complex Z);
// Allocates the six work arrays and points U at the stored solution; when one
// cannot be allocated the others are freed and the result is false.
bool CreateFFTArrays();
void DisposeFFTArrays();
// One time step of U.
void PropogateSolutionOneTimeStep();

// ---- Pictures ----
// The picture after a step: the equalizer, the complex curve, or the real
// profile and/or the amplitude bars.
void DrawTheSolution();
void SetupTheWaveShape();
void SetupTheComplexWaveShape();
// The solution's space polyline, wrapped around a circle when wanted.
void DrawMyComplexWaveShape();
vector Circularize(const vector& ThePoint);
// The bars of the lowest 2^min(7, round(EE)) Fourier amplitudes with the L2
// norm's bar and its "L2-Norm = " label.
void DrawMyWaveShapeTransform();
void ComputeL2Norm();
void Draw3DEqualizer();
void ShowCompleteWaveShapeTransform();
void SwitchToAnaglyphStereoViewingPS();
// The display the pictures of a run take (DrawTheSolution's, with no keys
// held): the equalizer and the complex NLS curve in anaglyph, the real
// profile on white.
void TakeSolutionDisplay();

}  // namespace Pseudospectral

// Runs the evolution of the current initial-value problem until the user
// aborts; afterwards Current_Time is the solver's time minus DT.
void ShowIVPEvolution();
