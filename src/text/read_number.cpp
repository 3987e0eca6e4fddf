#include "text/read_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "text/trim.h"

namespace mt::text {

std::optional<double> read_finite(std::string_view text) {
  text = trim(text);
  // One "+" before the digits, which std::from_chars refuses, but not "+-1".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace mt::text
