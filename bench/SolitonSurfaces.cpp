// Soliton surfaces: a 121 x 121 grid of points for the two-soliton item 1201
// through the program's surface path (the node function of the surface grid,
// which dispatches on the surface), beside a plain loop calling the soliton's
// own point function at the same nodes. The four-soliton item 1210 and the
// 2 x 2 monad item 1302 through the same path (goals: under 0.5 s and 1 s, so
// that a morph of 24 frames records in seconds). The doubled monad inverse is
// checked against Eigen on the same 4 x 4 data and timed beside it.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <algorithm>
#include <complex>
#include <cstdio>
#include <random>

#include "FourPolynomialSoliton.h"
#include "TimesReporter.h"
#include "TwoByTwoMonad.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "surfaces/Curvature.h"
#include "waves/AnandMonads.h"
#include "waves/BlockMatrices.h"
#include "waves/WardSoliton.h"

namespace {

// Sums the heights of all grid nodes for three surfaces through MySurfaceFunction, and for the
// first also through the soliton's point function directly, then times two inverses of one 4 x 4
// matrix. The surface path takes its input from globals, which Setup and SetupMonad both
// overwrite, so each surface benchmark calls its own setup before its loop. After the runs main
// prints the times and then computes both inverses once more to compare them.
constexpr int kNodes = 121;
// Writes to a volatile must be carried out, so the compiler cannot drop the sums and inverses
// stored here.
volatile double gSink = 0;

// Built on the first call and then shared. The pole is changed once, in the initialiser, while the
// type and soliton number that Setup writes stay until the next Setup. Being static, the object
// outlives the pointer use in MyWardSoliton.
WardSoliton& Soliton() {
  static WardSoliton w = [] {
    WardSoliton s = FourPolynomialSoliton();
    s.PoleLocation2 = complex{3, -1};
    return s;
  }();
  return w;
}

void Setup(int surface, double range) {
  MyWardSoliton = &Soliton();
  Soliton().ItsType = static_cast<std::int16_t>(surface);
  // Every surface other than MultiSoliton_I gets 4 solitons, so a new one with another number
  // needs its own case.
  Soliton().SolitonNumber = surface == MultiSoliton_I ? 2 : 4;
  TheSurface = static_cast<std::int16_t>(surface);
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  EnergyScaleFactor = MM = 0.1;
  AA = 0.5;
  // The square is centred on the origin. A range of 6 gives steps of 12 / 120 = 0.1, a range of 9
  // steps of 0.15.
  UMin = VMin = -range;
  UMax = VMax = range;
  UResolution = VResolution = kNodes;
  // Comes last, when the ranges and resolutions are in place.
  SetUAndVSteps();
}

void SetupMonad() {
  SetupTheTwoByTwoMonad();
  TheSurface = AnandSurface2;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  // AA is set here as well, so the 0.5 left by an earlier Setup does not carry over.
  AA = 0, BB = 0.5, CC = 1, DD = 3, EE = 3;
  UMin = VMin = -10;
  UMax = VMax = 10;
  UResolution = VResolution = kNodes;
  SetUAndVSteps();
}

// Node indices run from 1 to kNodes, which makes 14641 calls. Adding up Z makes the result depend
// on every node.
double ProgramFill() {
  double s = 0;
  for (int i = 1; i <= kNodes; ++i)
    for (int j = 1; j <= kNodes; ++j)
      s += MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)).Z;
  return s;
}

void BM_Ward1201ProgramPath(benchmark::State& state) {
  Setup(MultiSoliton_I, 6);
  for (auto _ : state) gSink = ProgramFill();
}
BENCHMARK(BM_Ward1201ProgramPath)->Unit(benchmark::kMillisecond);

void BM_Ward1201PlainLoop(benchmark::State& state) {
  Setup(MultiSoliton_I, 6);
  // 121 nodes have 120 gaps, hence kNodes - 1. With range 6, i = 1 gives -6 and i = 121 gives -6 +
  // 120 * 0.1 = 6.
  const double du = (UMax - UMin) / (kNodes - 1), dv = (VMax - VMin) / (kNodes - 1);
  for (auto _ : state) {
    double s = 0;
    // Same nodes, order and sum as ProgramFill, so the ratio shows what the program's path adds to
    // the bare point function.
    for (int i = 1; i <= kNodes; ++i)
      for (int j = 1; j <= kNodes; ++j) s += Soliton().ItsXYZ(UMin + (i - 1) * du, VMin + (j - 1) * dv).Z;
    gSink = s;
  }
}
BENCHMARK(BM_Ward1201PlainLoop)->Unit(benchmark::kMillisecond);

void BM_Ward1210ProgramPath(benchmark::State& state) {
  Setup(FourSoliton_I_I_Z1_Z2, 9);
  for (auto _ : state) gSink = ProgramFill();
}
BENCHMARK(BM_Ward1210ProgramPath)->Unit(benchmark::kMillisecond);

void BM_Monad1302ProgramPath(benchmark::State& state) {
  SetupMonad();
  for (auto _ : state) gSink = ProgramFill();
}
BENCHMARK(BM_Monad1302ProgramPath)->Unit(benchmark::kMillisecond);

// The same well-conditioned 4 x 4 data for both inverses.
anand::Matrix4 Data() {
  // The fixed seed gives the same matrix on every call, so the check in main uses the very data
  // that was timed.
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> d(-1, 1);
  anand::Matrix4 m{};
  // Values in braces are evaluated from left to right, so the real part is drawn first.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) m(i, j) = complex{d(gen), d(gen)};
  // Moves the real parts on the diagonal from [-1, 1) to [2, 4), which keeps the matrix away from
  // a singular one.
  for (int i = 1; i <= 4; ++i) m(i, i) = m(i, i) + complex{3, 0};
  return m;
}
Eigen::Matrix4cd AsEigen(const anand::Matrix4& m) {
  Eigen::Matrix4cd e;
  // The program's matrices count from 1 and Eigen's from 0, so m(1, 1) becomes e(0, 0).
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) e(i - 1, j - 1) = std::complex<double>(m(i, j).Re, m(i, j).Im);
  return e;
}

void BM_Inverse4(benchmark::State& state) {
  // A global set before Inverse4 is called. Main sets it again, so its check also holds when a
  // filter leaves this benchmark out.
  anand::Nondegen_Size = 2;
  const anand::Matrix4 m = Data();
  for (auto _ : state) {
    const anand::Matrix4 r = anand::Inverse4(m);
    gSink = r(1, 1).Re;
  }
}
BENCHMARK(BM_Inverse4)->Unit(benchmark::kMicrosecond);

void BM_EigenInverse(benchmark::State& state) {
  const Eigen::Matrix4cd e = AsEigen(Data());
  for (auto _ : state) {
    // The named result type makes Eigen compute the inverse here; auto would only hold an
    // unevaluated expression.
    const Eigen::Matrix4cd r = e.inverse();
    gSink = r(0, 0).real();
  }
}
BENCHMARK(BM_EigenInverse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "121 x 121 points of item 1201", "ms", "BM_Ward1201ProgramPath", "BM_Ward1201PlainLoop",
                    "plain loop", "within 1.5x");
  const double w1201 = reporter.Times["BM_Ward1201ProgramPath"];
  std::printf("item 1210: %.1f ms (goal < 500 ms); monad item 1302: %.1f ms (goal < 1000 ms); item 1201: %.1f ms\n",
              reporter.Times["BM_Ward1210ProgramPath"], reporter.Times["BM_Monad1302ProgramPath"], w1201);
  bench::PrintRatio(reporter, "4 x 4 complex inverse", "us", "BM_Inverse4", "BM_EigenInverse", "Eigen", "printed");
  anand::Nondegen_Size = 2;
  const anand::Matrix4 m = Data();
  const anand::Matrix4 r = anand::Inverse4(m);
  // Stored as a matrix at once, because the temporary from AsEigen is gone after this statement.
  const Eigen::Matrix4cd e = AsEigen(m).inverse();
  // The largest modulus of an entry's difference. It is printed against the goal but does not
  // change the exit code.
  double worst = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) worst = std::max(worst, std::abs(std::complex<double>(r(i, j).Re, r(i, j).Im) - e(i - 1, j - 1)));
  std::printf("4 x 4 inverse against Eigen: largest difference %.3g (goal <= 1e-12): %s\n", worst,
              worst <= 1e-12 ? "met" : "MISSED");
  benchmark::Shutdown();
  return 0;
}
