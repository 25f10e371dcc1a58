// Fast Fourier transform on the shared complex arrays, with its twiddle table;
// the slow direct transform for lengths that are not powers of two; the
// dispatcher between them; and the discrete sine transform built on the
// complex transform through an odd extension.
//
// Conventions: FFT is the forward transform G[k] = (1/N) sum_j F[j] e^(-2 pi i jk/N),
// IFFT the backward one F[j] = sum_k G[k] e^(+2 pi i jk/N) without a factor, so
// IFFT after FFT returns the input. 2 pi is the constant 6.2831853071796.
//
// Lengths are checked: FFT and IFFT take a power of two from 1 to 1024, SFT,
// DFT and DFTInPlace 1 to 1024, DSTInPlace and IDSTInPlace 1 to 511. A call
// with any other length leaves its arrays untouched.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The twiddle factors (cos, sin)(2 pi J / CurrentFFTArraySize), J = 0..N/2-1.
// Start-up allocates room for 1024 values, sets CurrentFFTArraySize to 1 and
// calls SetupTwid(1024); SetupTwid allocates the table itself if that has not
// happened.
inline FFTArrayPtr Twid = nullptr;

// Scratch arrays of 1024 complex values, allocated once at start-up by
// InitializeFourierSeriesFFTArrays (FourierSeries.h). DSTInPlace uses
// SamplingArray; DFTInPlace uses SamplingArrayTransform for lengths that are
// not powers of two.
inline FFTArrayPtr SamplingArray = nullptr;
inline FFTArrayPtr SamplingArrayTransform = nullptr;

// Fills Twid for that length unless CurrentFFTArraySize already equals it.
// Lengths outside 1..1024 are refused.
void SetupTwid(int16_t NewFFTArraySize);

// In place, backward transform, no scaling.
void IFFT(FFTArrayPtr C, int16_t N);
// In place, forward transform scaled by 1/N.
void FFT(FFTArrayPtr C, int16_t N);

bool IsAPowerOf2(int16_t N);
// e^(2 pi i Alpha).
complex EToThe2PiIAlpha(double Alpha);

// G := forward transform of F by the direct sum, scaled by 1/N.
void SFT(FFTArrayPtr F, FFTArrayPtr G, int16_t N);
// G := forward transform of F (fast when N is a power of two).
void DFT(FFTArrayPtr F, FFTArrayPtr G, int16_t N);
// F := its forward transform.
void DFTInPlace(FFTArrayPtr F, int16_t N);

// F[k] := -(1/(2N)) sum_{j=1}^{N-1} F[j] sin(pi j k / N) for k = 0..N-1.
// Works in F's own storage: F[N+1..2N] are overwritten by the odd extension.
void DSTInPlace(RealFFTArrayPtr F, int16_t N);
// DSTInPlace, then F[1..N-1] scaled by 2/N (F[0] is not scaled).
void IDSTInPlace(RealFFTArrayPtr F, int16_t N);
