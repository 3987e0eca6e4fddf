// Extended-precision arithmetic with fault detection, and the one real-to-pixel conversion.
// Formulas are evaluated in `ext` (the x87 80-bit long double, 64-bit significand) in the grouping
// each one documents; `settle` then forces the value out of the register file and tests the
// exception flags, so a fault is seen right after the formula that raised it, never earlier or later.
#pragma once

#include <cfloat>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace mt {

static_assert(LDBL_MANT_DIG == 64, "the results depend on the x87 80-bit long double");

using ext = long double;

/// The first invalid operation, division by zero or overflow of a run. `word` is the report's
/// word for it: "Domain", "Divide by 0" or "Overflow".
class ArithmeticFault : public std::runtime_error {
 public:
  explicit ArithmeticFault(const char* word) : std::runtime_error(word), word_(word) {}
  const char* word() const { return word_; }

 private:
  const char* word_;
};

/// The fault flags of the x87 status word (its low bits, as `fnstsw` stores them). Precision,
/// underflow and denormal-operand flags are no faults here.
namespace x87 {
constexpr unsigned invalid = 0x01, zero_divide = 0x04, overflow = 0x08;
constexpr unsigned faults = invalid | zero_divide | overflow;
}  // namespace x87

/// Clears the sticky exception flags: done once before the construction, so that nothing the
/// dialogue's reads raised is taken for a fault.
void clear_faults();

/// Throws the ArithmeticFault of the x87 status word's fault flags: division by zero first, then
/// overflow, then invalid (a fault leaves an infinity or a NaN, after which later operations can
/// only add "invalid").
[[noreturn]] void raise_fault(unsigned status);

/// Checks the fault flags. All the construction's arithmetic runs on the x87 unit, so its status
/// word holds every fault; read in place (fnstsw) after each formula, raised by raise_fault.
inline void check_faults() {
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status));
  if (status & x87::faults) raise_fault(status);
}

/// Completes `v` and checks the flags. GCC does not honour FENV_ACCESS, so the value is pinned in
/// a register by a volatile barrier: the formula cannot move past the check. Returns `v`.
inline ext settle(ext v) {
  asm volatile("" : "+t"(v));
  check_faults();
  return v;
}

/// Rounds an extended value to single precision as a store does; overflow of the store is a fault.
inline float store_float(ext v) {
  float f = static_cast<float>(v);
  asm volatile("" : "+x"(f));
  check_faults();
  return f;
}

/// The pixel conversion: truncation toward zero; a value whose truncation lies outside the 64-bit
/// integer range (or a NaN) is an invalid-operation fault, unless the formula that made it raised
/// a fault of its own; the low 16 bits are kept. A formula whose intermediate can fault while its
/// result stays finite must be settled before it reaches here.
std::int16_t pixel(ext v);

}  // namespace mt
