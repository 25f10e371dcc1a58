// The run-time error hook's report and stop, the fatal-error stop, and the
// masked floating-point exceptions, each checked in a child process.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "math/Array1.h"
#include "toolbox/NumericPrimitives.h"
#include "toolbox/RuntimeErrors.h"

namespace {

// The reports go to standard output; death tests match standard error.
void StdoutToStderr() {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

TEST(RuntimeErrorsDeathTest, HookWritesTwoLinesAndStopsWithTheNumber) {
  EXPECT_EXIT(
      {
        StdoutToStderr();
        SetBrkOnRuntimeError();
        RunError(201);
      },
      testing::ExitedWithCode(201), "^Breaking on runtime error #201\n For runtime error codes,[^\n]*\n$");
}

TEST(RuntimeErrorsDeathTest, HookIsTheInstalledHandler) {
  SetBrkOnRuntimeError();
  EXPECT_EQ(GetRuntimeErrorHandler(), &BrkOnRuntimeError);
  EXPECT_EXIT(
      {
        StdoutToStderr();
        GetRuntimeErrorHandler()(215, nullptr, nullptr);
      },
      testing::ExitedWithCode(215), "Breaking on runtime error #215\n");
}

// An integer power that overflows where nobody traps it (the formula language
// does, elsewhere nobody) reaches the hook as run-time error 215. The callers
// are noexcept so that the exception leaves them as it leaves a toolkit
// callback: uncaught, not through the test framework's own catch.
void UntrappedIntegerOverflow() noexcept {
  volatile std::uint32_t exponent = 40;
  const std::int64_t p = IntPowerI(3, exponent);
  std::printf("not reached: %lld\n", static_cast<long long>(p));
}

[[noreturn]] void ThrowSomethingElse() { throw std::runtime_error("something else"); }
void UntrappedOtherException() noexcept { ThrowSomethingElse(); }

TEST(RuntimeErrorsDeathTest, UntrappedIntegerOverflowIsReportedAsRuntimeError215) {
  EXPECT_EXIT(
      {
        StdoutToStderr();
        SetBrkOnRuntimeError();
        UntrappedIntegerOverflow();
      },
      testing::ExitedWithCode(kRuntimeOverflow), "^Breaking on runtime error #215\n For runtime error codes,");
  // Any other uncaught exception still ends in an abort, without the report.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        SetBrkOnRuntimeError();
        UntrappedOtherException();
      },
      testing::KilledBySignal(SIGABRT), "something else");
}

void WriteOnePastTheEnd() {
  static Array1<int, 1, 3> a{};
  volatile long i = 4;
  a[i] = 1;
}

TEST(RuntimeErrorsDeathTest, CheckedArrayIndexReachesTheHookAsRangeCheck) {
#ifndef ORLANVIS_CHECKED
  GTEST_SKIP() << "indices are checked only in the checked (sanitizer) build";
#else
  EXPECT_EXIT(
      {
        StdoutToStderr();
        SetBrkOnRuntimeError();
        WriteOnePastTheEnd();
      },
      testing::ExitedWithCode(201), "array index 4 outside 1..3\nBreaking on runtime error #201\n");
#endif
}

TEST(RuntimeErrorsDeathTest, FatalErrorWritesItsLineAndExitsWithTheNumber) {
  EXPECT_EXIT(
      {
        StdoutToStderr();
        MBFatalError(19591);  // exit status keeps the low 8 bits
      },
      testing::ExitedWithCode(19591 & 0xFF), "^Fatal error #19591\n$");
}

bool MaskedArithmeticGoesOn() {
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  DisableFloatingPointExceptions();
  volatile double zero = 0.0, one = 1.0, big = 1e308;
  const double inf = one / zero;
  const double nan = zero / zero;
  const double over = big * big;
  const long double linf = static_cast<long double>(one) / static_cast<long double>(zero);
  return std::isinf(inf) && inf > 0 && std::isnan(nan) && std::isinf(over) && std::isinf(linf);
}

TEST(RuntimeErrorsDeathTest, MaskedExceptionsGiveInfinitiesAndNaN) {
  // The child first turns traps on, as a library might; after
  // DisableFloatingPointExceptions nothing traps.
  EXPECT_EXIT(std::_Exit(MaskedArithmeticGoesOn() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
