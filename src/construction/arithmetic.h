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

/// Clears the sticky exception flags: done once before the construction, so that nothing the
/// dialogue's reads raised is taken for a fault.
void clearfaults();

/// Throws the ArithmeticFault for any fault flag that is set: division by zero first, then
/// overflow, then invalid (a fault leaves an infinity or a NaN, after which later operations can
/// only add "invalid").
void checkfaults();

/// Completes `v` (GCC does not honour FENV_ACCESS, so the value is pinned through a volatile
/// before the flags are read) and checks the flags. Returns `v`.
inline ext settle(ext v) {
  volatile ext pinned = v;
  checkfaults();
  return pinned;
}

/// Rounds an extended value to single precision as a store does; overflow of the store is a fault.
inline float storefloat(ext v) {
  volatile float pinned = static_cast<float>(v);
  checkfaults();
  return pinned;
}

/// The pixel conversion: truncation toward zero; a value whose truncation lies outside the 64-bit
/// integer range (or a NaN) is an invalid-operation fault; the low 16 bits are kept.
std::int16_t pixel(ext v);

/// 400·v for a single-precision mole fraction, formed exactly (never rounded to single precision).
inline ext scaled(float v) { return static_cast<ext>(400.0f) * static_cast<ext>(v); }

/// 16-bit screen row of a vertical pixel length: 450 − y in 16-bit integer arithmetic.
inline std::int16_t row(std::int16_t y) { return static_cast<std::int16_t>(450 - y); }

}  // namespace mt
