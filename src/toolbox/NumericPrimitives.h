// Numeric, bit and pointer primitives of the toolbox layer: extended-precision
// reciprocal trigonometric functions and logarithms to any base, integer
// powers (the integer one with checked overflow), finiteness tests, small
// fraction / 16.16 fixed conversions, a rounding-up integer division and
// byte-offset pointer arithmetic. It also declares the `complex` record that
// the numeric services and the mathematical core share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

struct complex {
  double Re = 0.0;
  double Im = 0.0;
  friend bool operator==(const complex&, const complex&) = default;
};

using SmallFract = std::uint16_t;  // a fraction of 65536: 0 .. 65535
using Fixed = std::int32_t;        // 16.16 fixed point

// Raised by IntPowerI when the power does not fit 64 signed bits. The formula
// language catches it and reports an invalid value; elsewhere it is a run-time
// error.
class IntegerOverflowError : public std::overflow_error {
 public:
  IntegerOverflowError() : std::overflow_error("integer overflow") {}
};

// tan(pi/2 - x) with pi/2 rounded to extended precision.
long double CotanX(long double x);
long double SecantX(long double x);
long double CosecantX(long double x);
// ln x / ln base.
long double LognX(long double base, long double x);

// base^exponent by repeated squaring in extended precision. A negative
// exponent gives 1 / base^-exponent; a zero base then gives +infinity (the
// division-by-zero flag is raised, exceptions being masked).
long double IntPowerAX(long double base, std::int64_t exponent);
// The same steps in extended precision, rounded to double.
double IntPowerA(double base, std::int64_t exponent);
// base^exponent in 64-bit integers; throws IntegerOverflowError when a product
// needed for the result does not fit. No square is taken after the highest set
// bit of the exponent, so e.g. 3^39 succeeds.
std::int64_t IntPowerI(std::int64_t base, std::uint32_t exponent);
// The same without exceptions: false on overflow (result then unchanged).
bool TryIntPowerI(std::int64_t base, std::uint32_t exponent, std::int64_t& result);

bool IsFinite(double x);
bool IsValidDouble(double x);
bool IsValidExtended(long double x);
bool IsValidComplex(const complex& z);
bool IsNan(double x);

// The fraction's bits as a 16.16 number with integer part 0, and back (the low
// 16 bits).
Fixed MBSmallFractToFixed(SmallFract fraction);
SmallFract MBFixedToSmallFract(Fixed fixed);

// (value + divisor - 1) div divisor, the division truncating. Computed without
// 32-bit overflow; a zero divisor throws std::domain_error.
std::int32_t IntDivRoundUp(std::int32_t value, std::int32_t divisor);

// The pointer byteCount bytes further.
inline void* OffsPtr(void* p, std::ptrdiff_t byteCount) {
  return static_cast<char*>(p) + byteCount;
}
inline const void* OffsPtr(const void* p, std::ptrdiff_t byteCount) {
  return static_cast<const char*>(p) + byteCount;
}
