#include "batch/csvfield.h"

#include <csv.h>

#include <cstring>

#include "batch/csvbytes.h"

namespace mt::batch {
namespace {

bool needsquotes(std::string_view field) {
  if (field.empty()) return false;
  if (csvblank(field.front()) || csvblank(field.back())) return true;
  // One pass for the four characters that need quotes (why: bench/batch_bench.cpp).
  for (const char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

char* writefield(char* out, std::string_view field) {
  if (!needsquotes(field)) {
    std::memcpy(out, field.data(), field.size());
    return out + field.size();
  }
  return out + csv_write(out, fieldbound(field.size()), field.data(), field.size());
}

void appendfield(std::string& out, std::string_view field) {
  const std::size_t at = out.size();
  out.resize(at + fieldbound(field.size()));
  out.resize(static_cast<std::size_t>(writefield(out.data() + at, field) - out.data()));
}

}  // namespace mt::batch
