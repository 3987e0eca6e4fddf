#include "text/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <dragonbox/dragonbox.h>

namespace mt::text {
namespace {

/// The longest significand of a double's shortest form has 17 digits.
constexpr int significand_digits = 17;

constexpr std::array<std::uint64_t, significand_digits + 1> powers_of_ten = [] {
  std::array<std::uint64_t, significand_digits + 1> p{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : p) {
    entry = power;
    power *= 10;
  }
  return p;
}();

/// "00" to "99", the digits of each number below 100.
constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> d{};
  for (std::size_t i = 0; i < 100; ++i) {
    d[2 * i] = static_cast<char>('0' + i / 10);
    d[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return d;
}();

/// The eight digits of `block` (below 10^8), leading zeros included. Its four pairs are found
/// apart from one another, not each from the one before, so that their divisions overlap.
void eight_digits(char* out, std::uint32_t block) {
  const auto pair = [](std::uint32_t below100) { return &digit_pairs[std::size_t{2} * below100]; };
  const std::uint32_t high = block / 10000;
  const std::uint32_t low = block % 10000;
  std::memcpy(out, pair(high / 100), 2);
  std::memcpy(out + 2, pair(high % 100), 2);
  std::memcpy(out + 4, pair(low / 100), 2);
  std::memcpy(out + 6, pair(low % 100), 2);
}

/// Writes the decimal digits of `significand` (below 10^17) into `digits`, right-aligned in
/// 17 places; returns how many there are.
int write_significand(std::array<char, significand_digits>& digits, std::uint64_t significand) {
  constexpr std::uint64_t block = 100000000;
  digits[0] = static_cast<char>('0' + significand / (block * block));
  eight_digits(&digits[1], static_cast<std::uint32_t>(significand / block % block));
  eight_digits(&digits[9], static_cast<std::uint32_t>(significand % block));
  // log10(2) ≈ 1233/4096 turns the bit length into the digit count, or one less.
  const auto bits = static_cast<unsigned>(std::bit_width(significand));
  const std::size_t least = (bits * 1233) >> 12;
  return static_cast<int>(least) + (significand >= powers_of_ten[least] ? 1 : 0);
}

/// `digits` (n of them, the value digits × 10^exponent) in the scientific layout: 1.5e-07.
char* scientific_layout(char* out, const char* digits, int n, int exponent) {
  *out++ = digits[0];
  if (n > 1) {
    *out++ = '.';
    out = std::copy(digits + 1, digits + n, out);
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) *out++ = '0';  // at least two digits, as printf writes them
  return std::to_chars(out, out + 3, magnitude).ptr;
}

/// The same digits in the fixed layout: 1500000, 12.5, 0.00015.
char* fixed_layout(char* out, const char* digits, int n, int exponent) {
  if (exponent >= 0) {
    out = std::copy(digits, digits + n, out);
    std::memset(out, '0', static_cast<std::size_t>(exponent));
    return out + exponent;
  }
  const int whole = n + exponent;
  if (whole > 0) {
    out = std::copy(digits, digits + whole, out);
    *out++ = '.';
    return std::copy(digits + whole, digits + n, out);
  }
  *out++ = '0';
  *out++ = '.';
  std::memset(out, '0', static_cast<std::size_t>(-whole));
  return std::copy(digits, digits + n, out - whole);
}

/// `value` as std::to_chars writes it in `format` to `precision`; the shortest text where that
/// does not fit (thousands of decimals asked for).
std::string standard_layout(double value, std::chars_format format, int precision) {
  if (!std::isfinite(value)) return {};
  std::array<char, 352> text{};  // room for the largest double written out in full
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
  if (error != std::errc{}) return shortest(value);
  return {text.data(), end};
}

}  // namespace

// Dragonbox finds the shortest digits that round-trip; the layout is the standard's (fixed
// unless scientific is shorter).
char* write_shortest(char* out, double value) {
  if (value == 0) {
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  // From 2^53 on, the standard writes a whole number in full, not its shortest digits and zeros.
  if (std::abs(value) >= 0x1p53 && std::abs(value) < 1e22) return std::to_chars(out, out + shortest_length, value).ptr;
  const auto decimal = jkj::dragonbox::to_decimal(value);
  if (decimal.is_negative) *out++ = '-';
  std::array<char, significand_digits> placed{};
  const int n = write_significand(placed, decimal.significand);
  const char* const digits = placed.data() + significand_digits - n;
  const int exponent = decimal.exponent;
  const int scientific_exponent = exponent + n - 1;
  const int fixed_length = exponent >= 0 ? n + exponent : n + exponent > 0 ? n + 1 : 2 - exponent;
  const int scientific_length = n + (n > 1 ? 1 : 0) + 2 + (std::abs(scientific_exponent) >= 100 ? 3 : 2);
  if (scientific_length < fixed_length) return scientific_layout(out, digits, n, scientific_exponent);
  return fixed_layout(out, digits, n, exponent);
}

std::string shortest(double value) {
  if (!std::isfinite(value)) return {};
  std::array<char, shortest_length> text{};
  return {text.data(), write_shortest(text.data(), value)};
}

std::string significant(double value, int digits) {
  return standard_layout(value, std::chars_format::general, digits);
}

std::string fixed(double value, int decimals) {
  // Past 15 digits before the point the digits are no longer the number's: the shortest form.
  if (std::abs(value) >= fixed_most) return shortest(value);
  return standard_layout(value, std::chars_format::fixed, decimals);
}

std::string grouped(std::uint64_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

}  // namespace mt::text
