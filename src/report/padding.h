// Text set in a column of fixed width for the text reports and listings: blanks added on the
// right (left-aligned) or on the left (right-aligned); text already as wide is left as it is.
// Widths count bytes, not characters: a multi-byte character counts as its bytes.
#pragma once

#include <cstddef>
#include <string>

namespace mt::report {

inline std::string pad_right(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

inline std::string pad_left(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace mt::report
