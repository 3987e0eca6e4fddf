#include "text/read_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace mt::text {

std::optional<double> read_finite(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace mt::text
