#include "report/numberformat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "design/decimal.h"

namespace mt::report {

std::string shortest(double value) {
  if (!std::isfinite(value)) return {};
  return design::decimal(value);
}

std::string significant(double value, int digits) {
  if (!std::isfinite(value)) return {};
  return design::decimal(value, digits);
}

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  // Past 15 digits before the point the digits are no longer the number's: the shortest form.
  if (std::abs(value) >= fixed_most) return shortest(value);
  std::array<char, 352> buffer{};  // room for the largest double written out in full
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return shortest(value);
  return {buffer.data(), end};
}

}  // namespace mt::report
