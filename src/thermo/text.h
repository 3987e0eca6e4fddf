// Small text helpers for the thermodynamics' messages and descriptions: blanks trimmed, names
// joined by commas, numbers written independently of the locale. Not a general formatter.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace mt::thermo {

inline std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// "a, b, c"; "none" for no names.
template <class Names>
std::string joined(const Names& names) {
  std::string text;
  for (const auto& name : names) (text += text.empty() ? "" : ", ") += name;
  return text.empty() ? "none" : text;
}

/// `value` in the shortest text that reads back to it, or with `precision` digits in `format`.
inline std::string numbertext(double value, std::chars_format format = std::chars_format::general,
                              int precision = -1) {
  char buffer[32];
  const auto end = buffer + sizeof buffer;
  const auto result = precision < 0 ? std::to_chars(buffer, end, value, format)
                                    : std::to_chars(buffer, end, value, format, precision);
  return {buffer, result.ptr};
}

}  // namespace mt::thermo
