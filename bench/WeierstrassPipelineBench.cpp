// One integration pass of a minimal surface without graphics: re-evaluated
// parameters, pre-image, integration and continuation grids and the walk over
// the grid, for Costa's surface and the gyroid at about 61 x 61 and 241 x 241
// lines, and Enneper's surface at 241 x 241 (the datum's machinery without a
// continued sheet). Baseline: the same walk with the same composite
// Gauss-Lobatto rule on std::complex, Costa's integrand written inline, over
// the integration grid the program built. Goal: Costa within 2 x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <vector>

#include "TimesReporter.h"

#include "math/AnalyticContinuation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/SurfaceGrid.h"

namespace {

using cplx = std::complex<double>;

// Shared by all the benchmarks; SetUp rewrites its fields before each use.
WeierstrassDatum gDatum;

// Filled by position, so the field order is binding: in kCosta the 1.48 lands in cc and the last
// four numbers are the u and v ranges.
struct Surface {
  std::int16_t id, genus, eq, k, l;
  double aa, bb, cc, dd, ee, ff;
  double umin, umax, vmin, vmax;
};

const Surface kCosta{Costa, 1, 0, 1, 1, 0, 0, 1.48, 0, 0, 0, -2, 2.2, -0.999, 0.999};
const Surface kGyroid{Gyroid, 3, 10, 1, 1, 0, 0, 0, 0, 2, 0.5777, 0.01, 0.999, -1.5707963267949, 1.5707963267949};
const Surface kEnneper{Enneper_Weier, 0, 0, 1, 1, 0.25, 0, 0, 0, 3, 9, -2, 0.1, 0, 6.283};

void SetUp(const Surface& s, std::int32_t nominal) {
  MyWeierstrassDatum = &gDatum;
  SetMemoryForComplexGrids();
  TheSurfaceType = TheOriginalSurfaceType = WeierstrassType;
  TheSurface = s.id;
  gDatum.ItsGenus = s.genus, gDatum.ItsEqNr = s.eq, gDatum.K = s.k, gDatum.L = s.l;
  AA = s.aa, BB = s.bb, CC = s.cc, DD = s.dd, EE = s.ee, FF = s.ff;
  UMin = s.umin, UMax = s.umax, VMin = s.vmin, VMax = s.vmax;
  // Must precede SetUAndVResolutions. The factor 3 turns nominal 20 into about 3 x 20 + 1 = 61
  // lines and 80 into about 241.
  ResolutionFactor = 3;
  Nominal_UResolution = Nominal_VResolution = nominal;
  SetUAndVResolutions();
  AnimationInProgress = false;
  DrawingMicrosecondDelay = 0;
}

void Pass(benchmark::State& state, const Surface& s) {
  SetUp(s, static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    gDatum.DrawUAndVCurves(ComplexVectorOrigin, 3, false);
    benchmark::DoNotOptimize((*MyComplex3DGrid)(UResolution, VResolution));
  }
  // The line counts really used, which can differ from the nominal ones.
  state.counters["nu"] = UResolution;
  state.counters["nv"] = VResolution;
}

void BM_Costa(benchmark::State& state) { Pass(state, kCosta); }
void BM_Gyroid(benchmark::State& state) { Pass(state, kGyroid); }
void BM_Enneper(benchmark::State& state) { Pass(state, kEnneper); }
BENCHMARK(BM_Costa)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gyroid)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enneper)->Arg(80)->Unit(benchmark::kMillisecond);

// Costa's data inline: the square root of (1/z - z)/2 nearest to the last
// value, g = QQ1 z w, dh = dz / (1 - z^2).
struct CostaInline {
  cplx q;
  // w carries the root from the previous point in and the new one out, because the principal
  // square root can jump in sign along a path. With w = -1 and r = 0.9 the distances are 1.9 and
  // 0.1, so -0.9 is taken.
  cplx Integrand(cplx& w, cplx z, cplx out[3]) const {
    const cplx r = std::sqrt((1.0 / z - z) * 0.5);
    w = std::abs(r - w) <= std::abs(-r - w) ? r : -r;
    const cplx g = q * z * w, h = 1.0 / (1.0 - z * z);
    out[0] = g * h, out[1] = h / g, out[2] = h;
    return g;
  }
  // Adds the integral from a to b to value, using n panels of half-width h with five nodes each.
  // Shared panel ends are evaluated once, giving 4n + 1 evaluations: 49 for n = 12, 13 for n = 3.
  // The nodes are visited in order from a to b, as the choice of root in w depends on it.
  void Segment(cplx& w, cplx a, cplx b, int n, cplx value[3]) const {
    const cplx h = (b - a) / (2.0 * n), k = h / 1.52752523165195;
    cplx f[3], E[3], C[3] = {}, G[3] = {};
    Integrand(w, a, f);
    for (int c = 0; c < 3; ++c) E[c] = f[c] * 0.5;
    cplx m = a + h, fq[3];
    for (int p = 0; p < n; ++p) {
      Integrand(w, m - k, f);
      for (int c = 0; c < 3; ++c) G[c] += f[c];
      Integrand(w, m, f);
      for (int c = 0; c < 3; ++c) C[c] += f[c];
      Integrand(w, m + k, f);
      for (int c = 0; c < 3; ++c) G[c] += f[c];
      Integrand(w, m + h, fq);
      for (int c = 0; c < 3; ++c) E[c] += fq[c];
      m += 2.0 * h;
    }
    cplx I[3];
    for (int c = 0; c < 3; ++c) {
      // The first and last ends belong to one panel and count half; inner ends belong to two. Per
      // panel the weights add up to 0.2h + 0.7111h + 1.0889h = 2h, its length.
      E[c] -= fq[c] * 0.5;
      I[c] = 0.1 * 2.0 * h * E[c] + 0.35555555555555557 * 2.0 * h * C[c] + 0.5444444444444444 * h * G[c];
    }
    // Turns the three integrals into the complex coordinates of the surface point, added to those
    // of the segment's start.
    value[0] += (I[1] - I[0]) * 0.5;
    value[1] += cplx(0.0, 0.5) * (I[0] + I[1]);
    value[2] += I[2];
  }
};

void BM_CostaInlineBaseline(benchmark::State& state) {
  SetUp(kCosta, static_cast<std::int32_t>(state.range(0)));
  // One untimed program pass comes first, because the integration grid and QQ1 are read from its
  // globals below.
  gDatum.DrawUAndVCurves(ComplexVectorOrigin, 3, false);
  const int nu = UResolution, nv = VResolution;
  std::vector<cplx> I(static_cast<std::size_t>(nu) * nv);
  for (int i = 1; i <= nu; ++i)
    for (int j = 1; j <= nv; ++j) I[(i - 1) * nv + (j - 1)] = cplx((*ImageComplexGrid)(i, j).Re, (*ImageComplexGrid)(i, j).Im);
  // Takes the program's 1-based indices into a 0-based row-major array: with nv = 61, node (2, 1)
  // is element 61.
  auto at = [&](int i, int j) { return I[(i - 1) * nv + (j - 1)]; };
  const CostaInline costa{cplx(QQ1.Re, QQ1.Im)};
  std::vector<cplx> X(I.size() * 3), W(I.size());
  for (auto _ : state) {
    cplx value[3] = {};
    cplx w = std::sqrt((1.0 / at(1, 1) - at(1, 1)) * 0.5);
    // Fixes the sign at the starting node to the root nearer 1; every later root follows from this
    // one.
    if (std::abs(w - 1.0) > std::abs(-w - 1.0)) w = -w;
    W[0] = w;
    // The first row is integrated once, and the position and root at each of its nodes are kept as
    // starting values for the lines in u.
    for (int j = 1; j < nv; ++j) {
      costa.Segment(w, at(1, j), at(1, j + 1), 12, value);
      W[j] = w;
      std::copy(value, value + 3, &X[3 * j]);
    }
    for (int j = 1; j <= nv; ++j) {
      const int n = (j == 1 || j == nv) ? 12 : 3;
      std::copy(&X[3 * (j - 1)], &X[3 * (j - 1)] + 3, value);
      // Without restoring the root, a line would continue from the far end of the previous line
      // and could pick the wrong sign.
      w = W[j - 1];
      for (int i = 1; i < nu; ++i) {
        costa.Segment(w, at(i, j), at(i + 1, j), n, value);
        // The segment ends at row i + 1, which is row i counted from 0: for i = 1, j = 1 and nv =
        // 61 the point goes to X[183].
        std::copy(value, value + 3, &X[3 * (i * nv + j - 1)]);
      }
    }
    benchmark::DoNotOptimize(X.data());
  }
}
BENCHMARK(BM_CostaInlineBaseline)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The keys are the function name plus its Arg value, so a changed Arg must be changed here too.
  bench::PrintRatio(reporter, "Costa, 61 lines nominal", "ms", "BM_Costa/20", "BM_CostaInlineBaseline/20",
                    "inline std::complex", "within 2 x");
  bench::PrintRatio(reporter, "Costa, 241 lines nominal", "ms", "BM_Costa/80", "BM_CostaInlineBaseline/80",
                    "inline std::complex", "within 2 x");
  // The gyroid and Enneper's surface are set against Costa's inline baseline, so these ratios are
  // only a common yardstick without a goal.
  bench::PrintRatio(reporter, "Gyroid, 61 lines nominal", "ms", "BM_Gyroid/20", "BM_CostaInlineBaseline/20",
                    "inline Costa", "printed");
  bench::PrintRatio(reporter, "Gyroid, 241 lines nominal", "ms", "BM_Gyroid/80", "BM_CostaInlineBaseline/80",
                    "inline Costa", "printed");
  bench::PrintRatio(reporter, "Enneper, 241 x 241", "ms", "BM_Enneper/80", "BM_CostaInlineBaseline/80",
                    "inline Costa", "printed");
  return 0;
}
