#include "batch/csv_field.h"

#include <csv.h>

#include <cstring>

#include "batch/csv_bytes.h"

namespace mt::batch {
namespace {

bool needs_quotes(std::string_view field) {
  if (field.empty()) return false;
  if (csv_blank(field.front()) || csv_blank(field.back())) return true;
  // One pass for the four characters that need quotes (why: bench/batch_bench.cpp).
  for (const char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

char* write_field(char* out, std::string_view field) {
  if (!needs_quotes(field)) {
    std::memcpy(out, field.data(), field.size());
    return out + field.size();
  }
  return out + csv_write(out, field_bound(field.size()), field.data(), field.size());
}

void append_field(std::string& out, std::string_view field) {
  const std::size_t at = out.size();
  out.resize(at + field_bound(field.size()));
  out.resize(static_cast<std::size_t>(write_field(out.data() + at, field) - out.data()));
}

}  // namespace mt::batch
