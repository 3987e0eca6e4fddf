#include "run/number_read.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <optional>
#include <string>

namespace mt {
namespace {

bool isblank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isdigit(int c) { return c >= '0' && c <= '9'; }
int hex_value(int c) {
  if (isdigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Where a number starts: its first byte after the sign (already taken), and the sign.
struct Start {
  int c;
  bool negative;
};

/// Skips white space and an optional sign; nullopt when the input ends before a number.
std::optional<Start> skip_to_number(ByteSource& in) {
  int c;
  do c = in.get();
  while (isblank(c));
  if (c == ByteSource::end) return std::nullopt;
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = in.get();
  return Start{c, negative};
}

// Significant digits kept of a mantissa. Every midpoint between two neighbouring floats has fewer
// significant decimal digits than this, so keeping these and marking any non-zero digit dropped
// beyond them (a sticky 1) rounds exactly as the full number would.
constexpr std::size_t kept_digits = 200;
// Decimal exponents beyond these give zero or the largest float whatever the digits.
constexpr std::int64_t exponent_cap = 1000000000000000;

/// A decimal number 0.digits × 10^exponent, its digits bounded.
struct Decimal {
  std::string digits;  // significant digits, the first non-zero
  bool sticky = false;
  std::int64_t exponent = 0;
  void add(int digit) {
    if (digits.size() < kept_digits)
      digits.push_back(static_cast<char>('0' + digit));
    else if (digit != 0)
      sticky = true;
  }
};

float nearest_float(const Decimal& d, bool negative) {
  const float sign = negative ? -1.0f : 1.0f;
  if (d.digits.empty()) return sign * 0.0f;
  // 0.1e40 exceeds FLT_MAX; below 0.1e-45 the number is under half the least subnormal.
  if (d.exponent > 39) return sign * FLT_MAX;
  if (d.exponent < -45) return sign * 0.0f;
  std::string text = "0." + d.digits + (d.sticky ? "1" : "") + "e" + std::to_string(d.exponent);
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) value = d.exponent > 0 ? FLT_MAX : 0.0f;
  return sign * value;
}

}  // namespace

ReadStatus real_read(ByteSource& in, float& value) {
  const auto start = skip_to_number(in);
  if (!start) return ReadStatus::ended;
  auto [c, negative] = *start;
  Decimal d;
  bool any_digit = false;
  for (; isdigit(c); c = in.get()) {
    any_digit = true;
    if (d.digits.empty() && c == '0') continue;  // a leading zero
    d.add(c - '0');
    d.exponent = std::min(d.exponent + 1, exponent_cap);
  }
  if (c == '.') {
    for (c = in.get(); isdigit(c); c = in.get()) {
      any_digit = true;
      if (d.digits.empty() && c == '0')
        d.exponent = std::max(d.exponent - 1, -exponent_cap);
      else
        d.add(c - '0');
    }
  }
  if (!any_digit) {
    in.unget();
    return ReadStatus::not_a_number;
  }
  if (c == 'e' || c == 'E') {
    c = in.get();
    bool neg_exp = false;
    if (c == '+' || c == '-') {
      neg_exp = c == '-';
      c = in.get();
    }
    if (!isdigit(c)) {
      in.unget();
      return ReadStatus::not_a_number;
    }
    std::int64_t e = 0;
    for (; isdigit(c); c = in.get()) e = std::min(e * 10 + (c - '0'), exponent_cap);
    d.exponent += neg_exp ? -e : e;
  }
  in.unget();
  value = nearest_float(d, negative);
  return ReadStatus::ok;
}

ReadStatus int_read(ByteSource& in, std::int16_t& value) {
  const auto start = skip_to_number(in);
  if (!start) return ReadStatus::ended;
  auto [c, negative] = *start;
  std::uint32_t n = 0;  // wraps on overflow, as the 32-bit accumulator does
  if (c == '0') {
    c = in.get();
    if (c == 'x' || c == 'X') {
      c = in.get();
      if (hex_value(c) < 0) {
        in.unget();
        return ReadStatus::not_a_number;
      }
      for (; hex_value(c) >= 0; c = in.get()) n = n * 16 + static_cast<std::uint32_t>(hex_value(c));
    } else {
      for (; c >= '0' && c <= '7'; c = in.get()) n = n * 8 + static_cast<std::uint32_t>(c - '0');
    }
  } else if (isdigit(c)) {
    for (; isdigit(c); c = in.get()) n = n * 10 + static_cast<std::uint32_t>(c - '0');
  } else {
    in.unget();
    return ReadStatus::not_a_number;
  }
  in.unget();
  if (negative) n = 0u - n;
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
  return ReadStatus::ok;
}

}  // namespace mt
