// Run-time error reports and the floating-point exception mask.
#include "toolbox/RuntimeErrors.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "toolbox/NumericPrimitives.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace {
RuntimeErrorProc gHandler = nullptr;
std::terminate_handler gPreviousTerminate = nullptr;

// An integer overflow that no caller traps (only the formula language traps
// it, as an invalid value) is a failed run-time check like any other: it gets
// the run-time error report instead of a bare abort. Other uncaught
// exceptions go on to the previous handler.
[[noreturn]] void OnUncaughtException() {
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const IntegerOverflowError&) {
      RunError(kRuntimeOverflow);
    } catch (...) {
    }
  }
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

// Ends the process at once: the program's state may be broken, so no static
// destructors or exit handlers run; buffered output is written first.
[[noreturn]] void Stop(std::int32_t status) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}
}  // namespace

void SetBrkOnRuntimeError() {
  gHandler = &BrkOnRuntimeError;
  const std::terminate_handler previous = std::set_terminate(&OnUncaughtException);
  if (previous != &OnUncaughtException) gPreviousTerminate = previous;
}

RuntimeErrorProc GetRuntimeErrorHandler() { return gHandler; }

void BrkOnRuntimeError(std::int32_t errorNumber, void*, void*) {
  std::printf("Breaking on runtime error #%d\n", static_cast<int>(errorNumber));
  std::printf(" For runtime error codes, see the list of run-time errors in the compiler's run-time library manual.\n");
  Stop(errorNumber);
}

void RunError(std::int32_t errorNumber) {
  if (gHandler != nullptr) {
    gHandler(errorNumber, __builtin_return_address(0), __builtin_frame_address(0));
  } else {
    std::fprintf(stderr, "Runtime error %d\n", static_cast<int>(errorNumber));
  }
  // A handler must not return; stop here if one does.
  Stop(errorNumber);
}

void MBFatalError(std::int32_t errorNumber) {
  std::printf("Fatal error #%d\n", static_cast<int>(errorNumber));
  Stop(errorNumber);
}

void DisableFloatingPointExceptions() {
  fedisableexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__) || defined(__i386__)
  // The denormal-operand mask is outside FE_ALL_EXCEPT: x87 control word bit
  // 1 and MXCSR bit 8. All six masks: x87 bits 0-5, MXCSR bits 7-12.
  unsigned short cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  cw |= 0x3F;
  __asm__ volatile("fldcw %0" : : "m"(cw));
  _mm_setcsr(_mm_getcsr() | 0x1F80);
#endif
}
