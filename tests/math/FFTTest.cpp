// FFT, direct and sine transforms against an independent direct DFT, round
// trips and the stated small cases; lengths that the tables cannot hold are
// refused.
#include "math/FFT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <utility>
#include <memory>
#include <random>
#include <vector>

#include "math/FourierSeries.h"
#include "math/MyGlobals.h"

namespace {

using Cx = std::complex<long double>;

// G[k] = (1/N) sum_j F[j] e^(-2 pi i jk/N) in extended precision with the
// true pi.
std::vector<Cx> DirectForward(const FFTArray& f, int n) {
  const long double pi = 3.141592653589793238462643383279L;
  std::vector<Cx> g(n);
  for (int k = 0; k < n; ++k) {
    Cx sum = 0;
    for (int j = 0; j < n; ++j) {
      const long double angle = -2 * pi * ((static_cast<long long>(j) * k) % n) / n;
      sum += Cx(f[j].Re, f[j].Im) * Cx(std::cos(angle), std::sin(angle));
    }
    g[k] = sum / static_cast<long double>(n);
  }
  return g;
}

// The backward transform written as plain loops, pass by pass, butterfly by
// butterfly, with the twiddle table that SetupTwid fills.
void ReferenceIFFT(FFTArray& C, int N) {
  SetupTwid(static_cast<int16_t>(N));
  const FFTArray& T = *Twid;
  int I = 0;
  for (int J = 1; J <= N - 1; ++J) {
    int Bit = N / 2;
    while (I >= Bit) {
      I -= Bit;
      Bit /= 2;
    }
    I += Bit;
    if (I < J) std::swap(C[I], C[J]);
  }
  int NumTrans = N, SizeTrans = 1;
  while (NumTrans > 1) {
    NumTrans /= 2;
    const int HalfSize = SizeTrans;
    SizeTrans *= 2;
    for (int Ind = 0; Ind <= HalfSize - 1; ++Ind) {
      const complex W = T[Ind * NumTrans];
      for (int Sub = 0; Sub <= NumTrans - 1; ++Sub) {
        const int IPlus = Sub * SizeTrans + Ind, IMinus = IPlus + HalfSize;
        const complex B1 = C[IPlus], X = C[IMinus];
        const complex B2{W.Re * X.Re - W.Im * X.Im, W.Re * X.Im + W.Im * X.Re};
        C[IPlus] = complex{B1.Re + B2.Re, B1.Im + B2.Im};
        C[IMinus] = complex{B1.Re - B2.Re, B1.Im - B2.Im};
      }
    }
  }
}

class FFTTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeFourierSeriesFFTArrays();
    a = std::make_unique<FFTArray>();
    b = std::make_unique<FFTArray>();
  }
  void Fill(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int i = 0; i < MaxFFTArraySize; ++i) (*a)[i] = complex{u(rng), u(rng)};
  }
  std::unique_ptr<FFTArray> a, b;
};

TEST_F(FFTTest, ForwardTransformMatchesTheDirectSum) {
  for (int n = 1; n <= 1024; n *= 2) {
    Fill(17 + n);
    const std::vector<Cx> expected = DirectForward(*a, n);
    FFT(a.get(), static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) {
      ASSERT_NEAR((*a)[k].Re, static_cast<double>(expected[k].real()), 1e-13) << "n=" << n << " k=" << k;
      ASSERT_NEAR((*a)[k].Im, static_cast<double>(expected[k].imag()), 1e-13) << "n=" << n << " k=" << k;
    }
  }
}

TEST_F(FFTTest, SameBitsAsThePassByPassTransform) {
  // Every length, odd and even numbers of passes, with signed zeros and
  // infinities among the values.
  for (int n = 1; n <= 1024; n *= 2) {
    Fill(101 + n);
    (*a)[0] = complex{-0.0, 0.0};
    if (n > 4) (*a)[3] = complex{std::numeric_limits<double>::infinity(), -0.0};
    *b = *a;
    IFFT(a.get(), static_cast<int16_t>(n));
    ReferenceIFFT(*b, n);
    for (int k = 0; k < n; ++k) {
      if (std::isnan((*b)[k].Re) || std::isnan((*b)[k].Im)) {
        EXPECT_EQ(std::isnan((*a)[k].Re), std::isnan((*b)[k].Re)) << n << " " << k;
        EXPECT_EQ(std::isnan((*a)[k].Im), std::isnan((*b)[k].Im)) << n << " " << k;
        continue;
      }
      ASSERT_EQ(std::signbit((*a)[k].Re), std::signbit((*b)[k].Re)) << n << " " << k;
      ASSERT_EQ((*a)[k].Re, (*b)[k].Re) << n << " " << k;
      ASSERT_EQ((*a)[k].Im, (*b)[k].Im) << n << " " << k;
    }
  }
}

TEST_F(FFTTest, InverseAfterForwardReturnsTheInput) {
  for (int n : {2, 8, 64, 1024, 16, 512}) {  // alternating lengths recompute the twiddles
    Fill(5 * n);
    *b = *a;
    FFT(a.get(), static_cast<int16_t>(n));
    IFFT(a.get(), static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) {
      ASSERT_NEAR((*a)[k].Re, (*b)[k].Re, 1e-14) << n;
      ASSERT_NEAR((*a)[k].Im, (*b)[k].Im, 1e-14) << n;
    }
  }
}

TEST_F(FFTTest, StatedSmallCases) {
  // N = 1 leaves the array unchanged.
  (*a)[0] = complex{0.3, -0.7};
  FFT(a.get(), 1);
  EXPECT_EQ((*a)[0], (complex{0.3, -0.7}));
  IFFT(a.get(), 1);
  EXPECT_EQ((*a)[0], (complex{0.3, -0.7}));
  // A constant array of length 8 transforms to c at 0 and 0 elsewhere, and back.
  for (int i = 0; i < 8; ++i) (*a)[i] = complex{2.5, -1};
  FFT(a.get(), 8);
  EXPECT_NEAR((*a)[0].Re, 2.5, 1e-15);
  EXPECT_NEAR((*a)[0].Im, -1, 1e-15);
  for (int i = 1; i < 8; ++i) {
    EXPECT_NEAR((*a)[i].Re, 0, 1e-15) << i;
    EXPECT_NEAR((*a)[i].Im, 0, 1e-15) << i;
  }
  IFFT(a.get(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR((*a)[i].Re, 2.5, 1e-15) << i;
    EXPECT_NEAR((*a)[i].Im, -1, 1e-15) << i;
  }
  // A single 1 at index 1 of length 4: the backward transform is (1, i, -1, -i).
  for (int i = 0; i < 4; ++i) (*a)[i] = complex{0, 0};
  (*a)[1] = complex{1, 0};
  IFFT(a.get(), 4);
  const complex expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR((*a)[i].Re, expected[i].Re, 1e-14) << i;
    EXPECT_NEAR((*a)[i].Im, expected[i].Im, 1e-14) << i;
  }
}

TEST_F(FFTTest, TransformsUseTheProgramsTwoPi) {
  // 6.2831853071796 / 4 is a little above pi/2: its cosine is about -3.4e-15,
  // not the 6.1e-17 of the true quarter turn.
  const complex q = EToThe2PiIAlpha(0.25);
  EXPECT_EQ(q.Re, std::cos(static_cast<double>(0.25L * 6.2831853071796L)));
  EXPECT_LT(q.Re, -1e-15);
  SetupTwid(1024);
  EXPECT_EQ((*Twid)[256].Re, std::cos(256 * static_cast<double>(6.2831853071796L / 1024)));
  EXPECT_EQ(CurrentFFTArraySize, 1024);
}

TEST(FFTLengths, IsAPowerOf2) {
  for (int n : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024}) EXPECT_TRUE(IsAPowerOf2(static_cast<int16_t>(n))) << n;
  for (int n : {3, 6, 1000, 1023}) EXPECT_FALSE(IsAPowerOf2(static_cast<int16_t>(n))) << n;
  for (int n = 1; n <= 1024; ++n) EXPECT_EQ(IsAPowerOf2(static_cast<int16_t>(n)), (n & (n - 1)) == 0) << n;
}

TEST_F(FFTTest, SlowTransformForOtherLengths) {
  for (int n : {6, 12, 100, 1000}) {
    Fill(3 * n);
    const std::vector<Cx> expected = DirectForward(*a, n);
    DFT(a.get(), b.get(), static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) {
      ASSERT_NEAR((*b)[k].Re, static_cast<double>(expected[k].real()), 1e-11) << n << " " << k;
      ASSERT_NEAR((*b)[k].Im, static_cast<double>(expected[k].imag()), 1e-11) << n << " " << k;
    }
    DFTInPlace(a.get(), static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ((*a)[k].Re, (*b)[k].Re) << n << " " << k;
      ASSERT_EQ((*a)[k].Im, (*b)[k].Im) << n << " " << k;
    }
  }
  // A power of two goes through the fast transform: DFT equals FFT of a copy.
  Fill(99);
  DFT(a.get(), b.get(), 64);
  FFT(a.get(), 64);
  for (int k = 0; k < 64; ++k) EXPECT_EQ((*a)[k], (*b)[k]) << k;
}

TEST_F(FFTTest, LengthsTheTablesCannotHoldAreRefused) {
  Fill(1);
  *b = *a;
  for (int n : {0, -4, 3, 6, 1000, 2048, 4096}) {
    FFT(a.get(), static_cast<int16_t>(n));
    IFFT(a.get(), static_cast<int16_t>(n));
    if (n > 1024 || n < 1) {
      DFTInPlace(a.get(), static_cast<int16_t>(n));
      SFT(a.get(), a.get(), static_cast<int16_t>(n));
    }
    for (int k = 0; k < 1024; ++k) ASSERT_EQ((*a)[k], (*b)[k]) << "n=" << n << " k=" << k;
  }
  SetupTwid(8);
  SetupTwid(2048);
  EXPECT_EQ(CurrentFFTArraySize, 8);
}

TEST_F(FFTTest, SineTransform) {
  auto f = std::make_unique<RealFFTArray>();
  for (int i = -1; i <= 1023; ++i) (*f)[i] = 100 + i;
  (*f)[0] = 0;
  (*f)[1] = 1;
  (*f)[2] = 0;
  (*f)[3] = 0;
  DSTInPlace(f.get(), 4);
  const double s = std::sin(3.14159265358979 / 4);
  const double expected[] = {0, -s / 8, -1.0 / 8, -s / 8};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR((*f)[i], expected[i], 1e-12) << i;
  // The odd extension overwrote F[5..8] with -F[3..0]; F[-1] and F[9] stay.
  EXPECT_EQ((*f)[5], 0.0);
  EXPECT_EQ((*f)[6], 0.0);
  EXPECT_EQ((*f)[7], -1.0);
  EXPECT_EQ((*f)[8], 0.0);
  EXPECT_EQ((*f)[-1], 99.0);
  EXPECT_EQ((*f)[9], 109.0);
}

TEST_F(FFTTest, SineTransformTwiceScalesByOneOverFourNSquared) {
  auto f = std::make_unique<RealFFTArray>();
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int n : {4, 6, 32, 100, 511}) {
    for (int i = -1; i <= 1023; ++i) (*f)[i] = u(rng);
    std::vector<double> input(n);
    for (int i = 0; i < n; ++i) input[i] = (*f)[i];
    // The direct sum for the first transform.
    std::vector<double> direct(n);
    for (int k = 0; k < n; ++k) {
      long double sum = 0;
      for (int j = 1; j < n; ++j) sum += input[j] * std::sin(3.141592653589793238L * j * k / n);
      direct[k] = static_cast<double>(-sum / (2.0L * n));
    }
    DSTInPlace(f.get(), static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) ASSERT_NEAR((*f)[k], direct[k], 1e-12) << n << " " << k;
    IDSTInPlace(f.get(), static_cast<int16_t>(n));
    for (int i = 1; i < n; ++i) ASSERT_NEAR((*f)[i], input[i] / (4.0 * n * n), 1e-12) << n << " " << i;
  }
  // 512 and more would write past index 1023: refused.
  for (int i = -1; i <= 1023; ++i) (*f)[i] = i;
  DSTInPlace(f.get(), 512);
  IDSTInPlace(f.get(), 600);
  DSTInPlace(f.get(), 0);
  for (int i = -1; i <= 1023; ++i) ASSERT_EQ((*f)[i], i) << i;
}

}  // namespace
