#include "report/wrap.h"

namespace mt::report {

std::size_t columns_of(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
  return columns;
}

std::string hanging(std::string_view lead, std::string_view text, std::size_t width) {
  const std::size_t indent = columns_of(lead);
  if (indent + columns_of(text) <= width) return std::string(lead) + std::string(text) + "\n";
  std::string out(lead);
  std::size_t used = indent;
  bool first = true;  // the line's first word: it goes there however wide
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    const std::size_t wide = columns_of(word);
    if (!first && used + 1 + wide > width) {
      out += "\n" + std::string(indent, ' ');
      used = indent;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++used;
    }
    out += word;
    used += wide;
    first = false;
  }
  return out + "\n";
}

}  // namespace mt::report
