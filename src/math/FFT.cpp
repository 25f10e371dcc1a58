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

// Counts the refills of Twid, so that the transforms' plan follows them.
unsigned TwidGeneration = 1;

bool IsFFTLength(int16_t N) { return N >= 1 && N <= MaxFFTArraySize && IsAPowerOf2(N); }
bool IsTransformLength(int16_t N) { return N >= 1 && N <= MaxFFTArraySize; }

}  // namespace

void SetupTwid(int16_t NewFFTArraySize) {
  if (NewFFTArraySize == CurrentFFTArraySize && Twid != nullptr) return;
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
  ++TwidGeneration;
}

namespace {

// A complex value as a pair of doubles in one register, and a twiddle factor
// w = (wr, wi) held as (wr, wr) and (-wi, wi), so that
//   w * b = (wr br + (-wi) bi, wr bi + wi br)
// is formed with the same products and sums as CMul (x - y and x + (-y) are
// the same operation), two at a time.
typedef double Pair __attribute__((vector_size(16)));
typedef long long PairIndex __attribute__((vector_size(16)));

struct Twiddle2 {
  Pair R;
  Pair I;
};

inline Pair Load(const complex* Z) {
  Pair P;
  __builtin_memcpy(&P, Z, sizeof P);
  return P;
}
inline void Store(complex* Z, Pair P) { __builtin_memcpy(static_cast<void*>(Z), &P, sizeof P); }
inline Pair Times(const Twiddle2& W, Pair B) {
  const Pair Swapped = __builtin_shuffle(B, PairIndex{1, 0});
  return W.R * B + W.I * Swapped;
}

// What a transform of one length reads besides the data, laid out in the
// order the passes use it: the index pairs that the bit-reversal permutation
// swaps, and for each pass the twiddle factors Twid[Ind * NumTrans],
// Ind = 0 .. HalfSize - 1, side by side (the pass with half-size h starts at
// h - 1). Rebuilt whenever SetupTwid refills Twid or the length changes.
struct TransformPlan {
  int Size = 0;
  unsigned TwidGeneration = 0;
  int NumSwaps = 0;
  int SwapFrom[MaxFFTArraySize / 2];
  int SwapTo[MaxFFTArraySize / 2];
  Twiddle2 StageTwiddles[MaxFFTArraySize];
};
TransformPlan Plan;

const TransformPlan& PlanFor(int N) {
  if (Plan.Size == N && Plan.TwidGeneration == TwidGeneration) return Plan;
  // The swaps of the bit-reversal permutation, in the order it makes them.
  Plan.NumSwaps = 0;
  int I = 0;
  for (int J = 1; J <= N - 1; ++J) {
    int Bit = N / 2;
    while (I >= Bit) {
      I -= Bit;
      Bit /= 2;
    }
    I += Bit;
    if (I < J) {
      Plan.SwapFrom[Plan.NumSwaps] = I;
      Plan.SwapTo[Plan.NumSwaps] = J;
      ++Plan.NumSwaps;
    }
  }
  const FFTArray& T = *Twid;
  for (int HalfSize = 1; HalfSize < N; HalfSize *= 2) {
    const int NumTrans = N / (2 * HalfSize);
    for (int Ind = 0; Ind <= HalfSize - 1; ++Ind) {
      const complex W = T[Ind * NumTrans];
      Plan.StageTwiddles[HalfSize - 1 + Ind] = Twiddle2{Pair{W.Re, W.Re}, Pair{-W.Im, W.Im}};
    }
  }
  Plan.Size = N;
  Plan.TwidGeneration = TwidGeneration;
  return Plan;
}

}  // namespace

void IFFT(FFTArrayPtr CPtr, int16_t N) {
  if (CPtr == nullptr || !IsFFTLength(N)) return;
  SetupTwid(N);
  const TransformPlan& P = PlanFor(N);
  complex* Data = CPtr->Items;

  // Bit-reversal permutation.
  for (int K = 0; K < P.NumSwaps; ++K) {
    const complex Temp = Data[P.SwapFrom[K]];
    Data[P.SwapFrom[K]] = Data[P.SwapTo[K]];
    Data[P.SwapTo[K]] = Temp;
  }

  // Butterflies, decimation in time: NumTrans := N, SizeTrans := 1; each pass
  // halves NumTrans and doubles SizeTrans, and for Ind = 0 .. HalfSize - 1 and
  // Sub = 0 .. NumTrans - 1 replaces C[IPlus] and C[IMinus] (IPlus =
  // Sub * SizeTrans + Ind, IMinus = IPlus + HalfSize) by But1 + But2 and
  // But1 - But2, with But1 = C[IPlus] and But2 = Twid[Ind * NumTrans] *
  // C[IMinus]. The butterflies of one pass are independent of each other, so
  // they are visited block by block, and two passes at a time (half-sizes h
  // and 2h) on the four values C[B + Ind + k h], k = 0..3, that they combine.
  // Every butterfly computes exactly what it computes in the order above.
  int HalfSize = 1;
  while (2 * HalfSize < N) {
    const int H = HalfSize;
    const Twiddle2* First = P.StageTwiddles + (H - 1);
    const Twiddle2* Second = P.StageTwiddles + (2 * H - 1);
    for (int Base = 0; Base < N; Base += 4 * H) {
      complex* Block = Data + Base;
      for (int Ind = 0; Ind <= H - 1; ++Ind) {
        const Pair X0 = Load(Block + Ind);
        const Pair X1 = Load(Block + Ind + H);
        const Pair X2 = Load(Block + Ind + 2 * H);
        const Pair X3 = Load(Block + Ind + 3 * H);
        // Pass with half-size h: the butterflies (Ind, Ind + h) of two blocks.
        const Pair W1 = Times(First[Ind], X1);
        const Pair W3 = Times(First[Ind], X3);
        const Pair A0 = X0 + W1, A1 = X0 - W1;
        const Pair A2 = X2 + W3, A3 = X2 - W3;
        // Pass with half-size 2h: (Ind, Ind + 2h) and (Ind + h, Ind + 3h).
        const Pair U2 = Times(Second[Ind], A2);
        const Pair V3 = Times(Second[Ind + H], A3);
        Store(Block + Ind, A0 + U2);
        Store(Block + Ind + 2 * H, A0 - U2);
        Store(Block + Ind + H, A1 + V3);
        Store(Block + Ind + 3 * H, A1 - V3);
      }
    }
    HalfSize = 4 * H;
  }
  if (HalfSize < N) {
    // One pass left (an odd number of passes): half-size N/2, one block.
    const Twiddle2* Last = P.StageTwiddles + (HalfSize - 1);
    for (int Ind = 0; Ind <= HalfSize - 1; ++Ind) {
      const Pair But1 = Load(Data + Ind);
      const Pair But2 = Times(Last[Ind], Load(Data + Ind + HalfSize));
      Store(Data + Ind, But1 + But2);
      Store(Data + Ind + HalfSize, But1 - But2);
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
