#include "construction/arithmetic.h"

#include <cfenv>
#include <cmath>

namespace mt {

void clearfaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void checkfaults() {
  const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  if (raised == 0) return;
  if (raised & FE_DIVBYZERO) throw ArithmeticFault("Divide by 0");
  if (raised & FE_OVERFLOW) throw ArithmeticFault("Overflow");
  throw ArithmeticFault("Domain");
}

std::int16_t pixel(ext v) {
  const ext t = std::trunc(settle(v));
  // [-2^63, 2^63): the range a 64-bit integer holds; the test is false for a NaN too.
  constexpr ext lowest = -9223372036854775808.0L;
  if (!(t >= lowest && t < -lowest)) throw ArithmeticFault("Domain");
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(t)));
}

}  // namespace mt
