// Cost of evaluating a user formula over a 241 x 241 grid of (u, v), the inner
// loop of every user-defined surface. Three formulas, each evaluated
//   tree:     the compiled tree, parameters read from their cells;
//   folded:   the tree with every cell but u and v folded into constants,
//             evaluated by the machine code the fold translates it into;
//   muparser: the muparser library on the same text (bytecode evaluator);
//   C++:      the same formula written by hand in double precision;
//   C++ ext:  written by hand in extended precision, as the formula language
//             evaluates it.
// Each runs three times; after the runs a table gives the fastest
// nanoseconds per evaluation of each method and the ratios to
// muparser and to hand-written C++ in both precisions. Goals: folded <=
// muparser and folded within 4 x hand-written C++ (in double, as muparser);
// and the fair comparison, folded within 2 x the extended C++.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "formula/ExpFolding.h"
#include "formula/ExpTree.h"

namespace {

constexpr int kRes = 241;
constexpr int kPoints = kRes * kRes;

struct Formula {
  const char* Name;
  const char* Text;
  double U0, U1, V0, V1;
};

const Formula kFormulas[] = {
    {"wave", "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))", -3, 3, -3, 3},
    {"torus", "(2+cos(v))*cos(u)", 0, 6.283185307179586, 0, 6.283185307179586},
    // Arithmetic only: shows the evaluator's own cost without the elementary functions.
    {"poly", "aa*u^2 + cc*u*v - dd*v^3 + 1", -3, 3, -3, 3},
};

constexpr double kAA = 7.5, kCC = 1.25, kDD = 0.08;

double HandWave(double U, double V) {
  return kCC * std::sin(kAA / std::sqrt(1 + U * U + V * V)) * std::exp(-kDD * (U * U + V * V));
}
double HandTorus(double U, double V) { return (2 + std::cos(V)) * std::cos(U); }
double HandPoly(double U, double V) { return kAA * (U * U) + kCC * U * V - kDD * (V * V * V) + 1; }

long double HandWaveExt(long double U, long double V) {
  long double AA = kAA, CC = kCC, DD = kDD;
  return CC * std::sin(AA / std::sqrt(1 + U * U + V * V)) * std::exp(-DD * (U * U + V * V));
}
long double HandTorusExt(long double U, long double V) { return (2 + std::cos(V)) * std::cos(U); }
long double HandPolyExt(long double U, long double V) {
  long double AA = kAA, CC = kCC, DD = kDD;
  return AA * (U * U) + CC * U * V - DD * (V * V * V) + 1;
}

double Hand(const Formula& F, double U, double V) {
  switch (F.Name[0]) {
    case 'w': return HandWave(U, V);
    case 't': return HandTorus(U, V);
    default: return HandPoly(U, V);
  }
}
double HandExt(const Formula& F, double U, double V) {
  switch (F.Name[0]) {
    case 'w': return static_cast<double>(HandWaveExt(U, V));
    case 't': return static_cast<double>(HandTorusExt(U, V));
    default: return static_cast<double>(HandPolyExt(U, V));
  }
}

void SetParameters() {
  EXPR_AA = kAA;
  EXPR_CC = kCC;
  EXPR_DD = kDD;
}

template <typename Eval>
void SweepGrid(benchmark::State& State, const Formula& F, Eval&& Evaluate) {
  const double DU = (F.U1 - F.U0) / (kRes - 1), DV = (F.V1 - F.V0) / (kRes - 1);
  double Sum = 0;
  for (auto _ : State) {
    for (int I = 0; I < kRes; ++I)
      for (int J = 0; J < kRes; ++J) {
        // Opaque to the optimiser, so that no method gets work on u hoisted
        // out of the inner loop: every evaluation computes the whole formula.
        double U = F.U0 + I * DU, V = F.V0 + J * DV;
        benchmark::DoNotOptimize(U);
        benchmark::DoNotOptimize(V);
        Sum += Evaluate(U, V);
      }
    benchmark::DoNotOptimize(Sum);
  }
  State.SetItemsProcessed(State.iterations() * kPoints);
}

void BM_Tree(benchmark::State& State, const Formula& F) {
  InitializeExpressionEvaluation();
  SetParameters();
  std::int16_t Position;
  Str255 Message;
  CreateRealExpTreeFromString(gExpRealUser1, F.Text, Position, Message);
  if (Position != -1) {
    State.SkipWithError(Message.ToStdString().c_str());
    return;
  }
  SweepGrid(State, F, [](double U, double V) {
    EXPR_U = U;
    EXPR_V = V;
    double R;
    ExpTreeCalcReal(gExpRealUser1, R);
    return R;
  });
  ExpTreeClear(gExpRealUser1);
}

void BM_Folded(benchmark::State& State, const Formula& F) {
  InitializeExpressionEvaluation();
  SetParameters();
  std::int16_t Position;
  Str255 Message;
  CreateRealExpTreeFromString(gExpRealUser1, F.Text, Position, Message);
  bool Failed = false;
  ExpTree Folded;
  if (Position != -1 || GetExpTreeOverTwoVars(gExpRealUser1, &EXPR_U, &EXPR_V, Failed, Folded)) {
    State.SkipWithError("compile or fold failed");
    return;
  }
  SweepGrid(State, F, [&Folded](double U, double V) {
    EXPR_U = U;
    EXPR_V = V;
    double R;
    ExpTreeCalcReal(Folded, R);
    return R;
  });
  ExpTreeDone(Folded);
  ExpTreeClear(gExpRealUser1);
}

void BM_MuParser(benchmark::State& State, const Formula& F) {
  double U = 0, V = 0, AA = kAA, CC = kCC, DD = kDD;
  mu::Parser P;
  P.DefineVar("u", &U);
  P.DefineVar("v", &V);
  P.DefineVar("aa", &AA);
  P.DefineVar("cc", &CC);
  P.DefineVar("dd", &DD);
  P.SetExpr(F.Text);
  SweepGrid(State, F, [&](double UU, double VV) {
    U = UU;
    V = VV;
    return P.Eval();
  });
}

void BM_Hand(benchmark::State& State, const Formula& F) {
  SweepGrid(State, F, [&F](double U, double V) { return Hand(F, U, V); });
}

void BM_HandExt(benchmark::State& State, const Formula& F) {
  SweepGrid(State, F, [&F](double U, double V) { return HandExt(F, U, V); });
}

// Checks before timing that every method computes the same surface.
bool MethodsAgree() {
  InitializeExpressionEvaluation();
  SetParameters();
  bool Agree = true;
  for (const Formula& F : kFormulas) {
    std::int16_t Position;
    Str255 Message;
    CreateRealExpTreeFromString(gExpRealUser1, F.Text, Position, Message);
    bool Failed = false;
    ExpTree Folded;
    GetExpTreeOverTwoVars(gExpRealUser1, &EXPR_U, &EXPR_V, Failed, Folded);
    double U = 0, V = 0, AA = kAA, CC = kCC, DD = kDD;
    mu::Parser P;
    P.DefineVar("u", &U);
    P.DefineVar("v", &V);
    P.DefineVar("aa", &AA);
    P.DefineVar("cc", &CC);
    P.DefineVar("dd", &DD);
    P.SetExpr(F.Text);
    double MaxDiff = 0;
    bool TreeEqualsFolded = true;
    bool TreeEqualsHandExt = true;
    for (int I = 0; I < kRes; I += 8)
      for (int J = 0; J < kRes; J += 8) {
        U = EXPR_U = F.U0 + I * (F.U1 - F.U0) / (kRes - 1);
        V = EXPR_V = F.V0 + J * (F.V1 - F.V0) / (kRes - 1);
        double T, Fo;
        ExpTreeCalcReal(gExpRealUser1, T);
        ExpTreeCalcReal(Folded, Fo);
        TreeEqualsFolded = TreeEqualsFolded && T == Fo;
        // The tree evaluates exactly as the formula written by hand in
        // extended precision: same operations, same order, same functions.
        TreeEqualsHandExt = TreeEqualsHandExt && T == HandExt(F, U, V);
        double H = Hand(F, U, V);
        MaxDiff = std::fmax(MaxDiff, std::fabs(T - H));
        MaxDiff = std::fmax(MaxDiff, std::fabs(P.Eval() - H));
      }
    std::printf("%-6s tree == folded: %s, tree == extended C++ (bit for bit): %s, largest difference"
                " to double C++: %.3g\n",
                F.Name, TreeEqualsFolded ? "yes" : "NO", TreeEqualsHandExt ? "yes" : "NO", MaxDiff);
    Agree = Agree && TreeEqualsFolded && TreeEqualsHandExt && MaxDiff < 1e-12;
    ExpTreeDone(Folded);
    ExpTreeClear(gExpRealUser1);
  }
  return Agree;
}

// Keeps the time per evaluation of every method for the summary table: the
// fastest of its repetitions, the one least disturbed by other work on a
// shared machine.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}
  std::map<std::string, double> NsPerEvaluation;
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (R.run_type == Run::RT_Iteration && !R.error_occurred && R.iterations > 0) {
        const double Ns = R.GetAdjustedRealTime() * 1e9 /
                          benchmark::GetTimeUnitMultiplier(R.time_unit) / kPoints;
        // The name without the repetition suffix.
        const std::string Name = R.run_name.function_name;
        auto It = NsPerEvaluation.find(Name);
        if (It == NsPerEvaluation.end() || Ns < It->second) NsPerEvaluation[Name] = Ns;
      }
    ConsoleReporter::ReportRuns(Runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool Agree = MethodsAgree();
  for (const Formula& F : kFormulas) {
    std::string N = F.Name;
    for (auto* B : {benchmark::RegisterBenchmark((N + "/tree").c_str(), BM_Tree, F),
                    benchmark::RegisterBenchmark((N + "/folded").c_str(), BM_Folded, F),
                    benchmark::RegisterBenchmark((N + "/muparser").c_str(), BM_MuParser, F),
                    benchmark::RegisterBenchmark((N + "/C++").c_str(), BM_Hand, F),
                    benchmark::RegisterBenchmark((N + "/C++ ext").c_str(), BM_HandExt, F)})
      B->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(false);
  }
  benchmark::Initialize(&argc, argv);
  SummaryReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();

  std::printf("\nns per evaluation on a %d x %d grid, and ratios to muparser, to hand-written\n"
              "C++ in double and to hand-written C++ in extended precision\n",
              kRes, kRes);
  std::printf("%-8s %-10s %10s %10s %10s %10s\n", "formula", "method", "ns/eval", "/muparser",
              "/C++", "/C++ ext");
  for (const Formula& F : kFormulas) {
    std::string N = F.Name;
    auto Get = [&](const char* M) {
      auto It = Reporter.NsPerEvaluation.find(N + "/" + M);
      return It == Reporter.NsPerEvaluation.end() ? NAN : It->second;
    };
    const double Mu = Get("muparser"), Hand = Get("C++"), HandExt = Get("C++ ext");
    for (const char* M : {"tree", "folded", "muparser", "C++", "C++ ext"})
      std::printf("%-8s %-10s %10.2f %10.2f %10.2f %10.2f\n", F.Name, M, Get(M), Get(M) / Mu,
                  Get(M) / Hand, Get(M) / HandExt);
    const double Folded = Get("folded");
    std::printf("%-8s goal folded <= muparser: %s (%.2f x); goal folded <= 4 x C++ in double: %s"
                " (%.2f x)\n",
                F.Name, Folded <= Mu ? "met" : "NOT met", Folded / Mu,
                Folded <= 4 * Hand ? "met" : "NOT met", Folded / Hand);
    std::printf("%-8s folded %.2f ns against the same formula in extended C++ %.2f ns: %.2f x"
                " (goal <= 2 x: %s)\n",
                F.Name, Folded, HandExt, Folded / HandExt, Folded <= 2 * HandExt ? "met" : "NOT met");
  }
  std::printf("(the machine may be shared with other builds and benchmarks: figures vary from run"
              " to run)\n");
  std::printf("The formula language evaluates in extended precision with the C library's\n"
              "extended functions (sinl, cosl, expl ...); muparser and 'C++' use double.\n");
  if (!Agree) std::printf("methods DISAGREE on the values (see above)\n");
  return Agree ? 0 : 1;
}
