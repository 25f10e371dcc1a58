// Numeric, bit and pointer primitives.
#include "toolbox/NumericPrimitives.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
// pi/2 to the precision of the 80-bit extended format.
constexpr long double kHalfPiX = 1.57079632679489661923132169163975144L;

// Repeated squaring for a non-negative exponent: for each bit of m from the
// lowest up to its highest set bit, multiply the result by the power when the
// bit is set, then square the power when a higher set bit remains.
long double PowerByBits(long double base, std::uint64_t m) {
  long double result = 1.0L;
  long double power = base;
  while (m != 0) {
    if (m & 1u) result *= power;
    m >>= 1;
    if (m != 0) power *= power;
  }
  return result;
}
}  // namespace

long double CotanX(long double x) { return std::tan(kHalfPiX - x); }

long double SecantX(long double x) { return 1.0L / std::cos(x); }

long double CosecantX(long double x) { return 1.0L / std::sin(x); }

long double LognX(long double base, long double x) { return std::log(x) / std::log(base); }

long double IntPowerAX(long double base, std::int64_t exponent) {
  if (exponent < 0) {
    if (base == 0.0L) {
      // Exceptions are masked: the flag is set and execution goes on.
      std::feraiseexcept(FE_DIVBYZERO);
      return std::numeric_limits<long double>::infinity();
    }
    // The magnitude of the exponent as unsigned, safe for the most negative value.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(-(exponent + 1)) + 1u;
    return 1.0L / PowerByBits(base, magnitude);
  }
  return PowerByBits(base, static_cast<std::uint64_t>(exponent));
}

double IntPowerA(double base, std::int64_t exponent) {
  return static_cast<double>(IntPowerAX(static_cast<long double>(base), exponent));
}

bool TryIntPowerI(std::int64_t base, std::uint32_t exponent, std::int64_t& result) {
  std::int64_t r = 1;
  std::int64_t power = base;
  std::uint32_t m = exponent;
  while (m != 0) {
    if ((m & 1u) && __builtin_mul_overflow(r, power, &r)) return false;
    m >>= 1;
    if (m != 0 && __builtin_mul_overflow(power, power, &power)) return false;
  }
  result = r;
  return true;
}

std::int64_t IntPowerI(std::int64_t base, std::uint32_t exponent) {
  std::int64_t result = 0;
  if (!TryIntPowerI(base, exponent, result)) throw IntegerOverflowError();
  return result;
}

bool IsFinite(double x) { return std::isfinite(x); }
bool IsValidDouble(double x) { return std::isfinite(x); }
bool IsValidExtended(long double x) { return std::isfinite(x); }
bool IsValidComplex(const complex& z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }
bool IsNan(double x) { return std::isnan(x); }

Fixed MBSmallFractToFixed(SmallFract fraction) { return static_cast<Fixed>(fraction); }

SmallFract MBFixedToSmallFract(Fixed fixed) {
  return static_cast<SmallFract>(static_cast<std::uint32_t>(fixed) & 0xFFFFu);
}

std::int32_t IntDivRoundUp(std::int32_t value, std::int32_t divisor) {
  if (divisor == 0) throw std::domain_error("IntDivRoundUp: division by zero");
  const std::int64_t q = (static_cast<std::int64_t>(value) + divisor - 1) / divisor;
  if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
    throw IntegerOverflowError();
  return static_cast<std::int32_t>(q);
}
