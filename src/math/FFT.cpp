// Radix-2 FFT, direct transform and sine transform (see FFT.h).
#include "math/FFT.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"

namespace {

// The small complex operations of the fast transform.
inline complex CAdd(complex a, complex b) { return complex{a.Re + b.Re, a.Im + b.Im}; }
inline complex CSub(complex a, complex b) { return complex{a.Re - b.Re, a.Im - b.Im}; }
inline complex CMul(complex a, complex b) {
  return complex{a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}
inline complex RCMul(double r, complex a) { return complex{r * a.Re, r * a.Im}; }
inline complex CConjg(complex a) { return complex{a.Re, -a.Im}; }

bool IsFFTLength(int16_t N) { return N >= 1 && N <= MaxFFTArraySize && IsAPowerOf2(N); }
bool IsTransformLength(int16_t N) { return N >= 1 && N <= MaxFFTArraySize; }

}  // namespace

void SetupTwid(int16_t NewFFTArraySize) {
  if (NewFFTArraySize == CurrentFFTArraySize) return;
  if (NewFFTArraySize < 1 || NewFFTArraySize > MaxFFTArraySize) return;
  if (Twid == nullptr) {
    // Normally start-up has allocated the table; it lives for the whole run.
    static FFTArray OwnTable;
    Twid = &OwnTable;
  }
  const double H = static_cast<double>(6.2831853071796L / static_cast<long double>(NewFFTArraySize));
  FFTArray& T = *Twid;
  for (int J = 0; J <= NewFFTArraySize / 2 - 1; ++J) {
    T[J] = complex{std::cos(J * H), std::sin(J * H)};
  }
  CurrentFFTArraySize = NewFFTArraySize;
}

void IFFT(FFTArrayPtr CPtr, int16_t N) {
  if (CPtr == nullptr || !IsFFTLength(N)) return;
  SetupTwid(N);
  FFTArray& C = *CPtr;
  const FFTArray& T = *Twid;

  // Bit-reversal permutation.
  int I = 0;
  for (int J = 1; J <= N - 1; ++J) {
    int Bit = N / 2;
    while (I >= Bit) {
      I -= Bit;
      Bit /= 2;
    }
    I += Bit;
    if (I < J) {
      const complex Temp = C[I];
      C[I] = C[J];
      C[J] = Temp;
    }
  }

  // Butterflies, decimation in time.
  int NumTrans = N;
  int SizeTrans = 1;
  while (NumTrans > 1) {
    NumTrans /= 2;
    const int HalfSize = SizeTrans;
    SizeTrans *= 2;
    for (int Ind = 0; Ind <= HalfSize - 1; ++Ind) {
      const complex Twiddle = T[Ind * NumTrans];
      for (int Sub = 0; Sub <= NumTrans - 1; ++Sub) {
        const int IPlus = Sub * SizeTrans + Ind;
        const int IMinus = IPlus + HalfSize;
        const complex But1 = C[IPlus];
        const complex But2 = CMul(Twiddle, C[IMinus]);
        C[IPlus] = CAdd(But1, But2);
        C[IMinus] = CSub(But1, But2);
      }
    }
  }
}

void FFT(FFTArrayPtr CPtr, int16_t N) {
  if (CPtr == nullptr || !IsFFTLength(N)) return;
  SetupTwid(N);
  FFTArray& C = *CPtr;
  const double NInv = 1.0 / N;
  for (int K = 0; K <= N - 1; ++K) C[K] = CConjg(C[K]);
  IFFT(CPtr, N);
  for (int K = 0; K <= N - 1; ++K) C[K] = RCMul(NInv, CConjg(C[K]));
}

bool IsAPowerOf2(int16_t N) {
  const double X = static_cast<double>(static_cast<long double>(std::log(static_cast<double>(N))) / 0.6931472L);
  return std::fabs(X - std::nearbyint(X)) < 0.001;
}

complex EToThe2PiIAlpha(double Alpha) {
  const double t = static_cast<double>(static_cast<long double>(Alpha) * 6.2831853071796L);
  // e^(i t): the modulus factor e^0 is exactly 1.
  return complex{std::cos(t), std::sin(t)};
}

void SFT(FFTArrayPtr FPtr, FFTArrayPtr GPtr, int16_t N) {
  if (FPtr == nullptr || GPtr == nullptr || !IsTransformLength(N)) return;
  const FFTArray& F = *FPtr;
  FFTArray& G = *GPtr;
  for (int K = 0; K <= N - 1; ++K) {
    complex Sum{0.0, 0.0};
    for (int J = 0; J <= N - 1; ++J) {
      const long KJ = static_cast<long>(K) * J;
      Sum = CAdd(Sum, CMul(F[J], EToThe2PiIAlpha(-static_cast<double>(KJ) / N)));
    }
    G[K] = RCMul(1.0 / N, Sum);
  }
}

void DFT(FFTArrayPtr FPtr, FFTArrayPtr GPtr, int16_t N) {
  if (FPtr == nullptr || GPtr == nullptr || !IsTransformLength(N)) return;
  if (IsAPowerOf2(N)) {
    for (int I = 0; I <= N - 1; ++I) (*GPtr)[I] = (*FPtr)[I];
    FFT(GPtr, N);
  } else {
    SFT(FPtr, GPtr, N);
  }
}

void DFTInPlace(FFTArrayPtr FPtr, int16_t N) {
  if (FPtr == nullptr || !IsTransformLength(N)) return;
  if (IsAPowerOf2(N)) {
    FFT(FPtr, N);
  } else {
    if (SamplingArrayTransform == nullptr || SamplingArrayTransform == FPtr) return;
    SFT(FPtr, SamplingArrayTransform, N);
    for (int I = 0; I <= N - 1; ++I) (*FPtr)[I] = (*SamplingArrayTransform)[I];
  }
}

void DSTInPlace(RealFFTArrayPtr FPtr, int16_t N) {
  if (FPtr == nullptr || SamplingArray == nullptr) return;
  if (N < 1 || N > HalfMaxFFTArraySize - 1) return;
  RealFFTArray& F = *FPtr;
  FFTArray& S = *SamplingArray;
  // Odd extension inside the caller's array.
  for (int I = 0; I <= N - 1; ++I) F[2 * N - I] = -F[I];
  for (int I = 0; I <= 2 * N; ++I) S[I] = complex{F[I], 0.0};
  DFTInPlace(SamplingArray, static_cast<int16_t>(2 * N));
  for (int I = 0; I <= N - 1; ++I) F[I] = 0.5 * S[I].Im;
}

void IDSTInPlace(RealFFTArrayPtr FPtr, int16_t N) {
  if (FPtr == nullptr || SamplingArray == nullptr) return;
  if (N < 1 || N > HalfMaxFFTArraySize - 1) return;
  const double TwoOverN = 2.0 / N;
  DSTInPlace(FPtr, N);
  RealFFTArray& F = *FPtr;
  for (int I = 1; I <= N - 1; ++I) F[I] = TwoOverN * F[I];
}
