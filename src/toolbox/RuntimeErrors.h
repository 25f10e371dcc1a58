// The run-time error hook and the floating-point modes of the whole run.
//
// Checked code (the 1-based arrays' index checks in the test build, and any
// routine that detects a broken invariant) reports a failed run-time check
// with RunError and a run-time error number (201: range check). The handler
// installed by SetBrkOnRuntimeError writes a two-line report to standard
// output and stops the program with the error number as its exit status.
//
// Floating-point exceptions are masked for the whole run: overflow and
// division by zero give infinities, invalid operations NaN, and the numeric
// code tests for them.
#pragma once

#include <cstdint>

// Run-time error numbers used by the program's own checks.
inline constexpr std::int32_t kRuntimeDivisionByZero = 200;
inline constexpr std::int32_t kRuntimeRangeCheck = 201;
inline constexpr std::int32_t kRuntimeOverflow = 215;

// The handler slot: called with the error number and the code and frame
// addresses of the failed check. It must not return.
using RuntimeErrorProc = void (*)(std::int32_t errorNumber, void* codeAddress, void* frameAddress);

// Installs BrkOnRuntimeError as the run-time error handler. An integer
// overflow (IntegerOverflowError) that no caller catches is reported through
// it as run-time error 215.
void SetBrkOnRuntimeError();
// Writes "Breaking on runtime error #<n>" and a line pointing to the list of
// error numbers to standard output, then stops with exit status n.
[[noreturn]] void BrkOnRuntimeError(std::int32_t errorNumber, void* codeAddress, void* frameAddress);
// The installed handler (nullptr before SetBrkOnRuntimeError).
RuntimeErrorProc GetRuntimeErrorHandler();

// Reports a failed run-time check to the installed handler. Without one it
// writes "Runtime error <n>" to standard error and stops with status n.
[[noreturn]] void RunError(std::int32_t errorNumber);

// Writes "Fatal error #<n>" and a line end to standard output and stops the
// program with exit status n.
[[noreturn]] void MBFatalError(std::int32_t errorNumber);

// Masks all six floating-point exceptions (invalid, denormal, division by
// zero, overflow, underflow, inexact) for the x87 and SSE units.
void DisableFloatingPointExceptions();
