#include "construction/arithmetic.h"

#include <cfenv>

namespace mt {

void clear_faults() { std::feclearexcept(FE_ALL_EXCEPT); }

void raise_fault(unsigned status) {
  if (status & x87::zero_divide) throw ArithmeticFault("Divide by 0");
  if (status & x87::overflow) throw ArithmeticFault("Overflow");
  throw ArithmeticFault("Domain");
}

std::int16_t pixel(ext v) {
  asm volatile("" : "+t"(v));
  // Truncation lies in the 64-bit range exactly when -2^63 - 1 < v < 2^63 (false for a NaN too).
  // A faulted formula leaves an infinity or a NaN, so its flags need looking at only here.
  constexpr ext above = 9223372036854775808.0L;
  if (!(v > -above - 1 && v < above)) {
    check_faults();
    throw ArithmeticFault("Domain");
  }
  long long n;
  asm("fisttpll %0" : "=m"(n) : "t"(v) : "st");  // truncates whatever the rounding mode
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
}

}  // namespace mt
