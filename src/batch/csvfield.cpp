#include "batch/csvfield.h"

#include <csv.h>

namespace mt::batch {
namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

bool needsquotes(std::string_view field) {
  if (field.empty()) return false;
  if (blank(field.front()) || blank(field.back())) return true;
  // One pass: most fields are short numbers, where four searches would cost more than the field.
  for (const char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

void appendfield(std::string& out, std::string_view field) {
  if (!needsquotes(field)) {
    out.append(field);
    return;
  }
  const std::size_t at = out.size();
  const std::size_t size = csv_write(nullptr, 0, field.data(), field.size());
  out.resize(at + size);
  csv_write(out.data() + at, size, field.data(), field.size());
}

}  // namespace mt::batch
