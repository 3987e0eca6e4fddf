// Blanks trimmed from both ends of a piece of text: spaces, tabs and the carriage return that a
// line from a file written on Windows keeps. The same in every locale (no other white space).
// Not splitting or unquoting: the callers know their separators.
#pragma once

#include <string_view>

namespace mt::text {

/// `text` without its leading and trailing blanks; empty where it is all blanks.
inline std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace mt::text
