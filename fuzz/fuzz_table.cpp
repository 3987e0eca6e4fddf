// An x–y table file, byte by byte: read from memory, and for a share of the inputs from a temporary
// file too (the same outcome), it must give a table or a clear error (SpecError naming the line
// or the columns, FileError), never another exception. A table's curve must stay in [0, 1] and
// never fall as x rises, its inverse too, and a column designed on it must hold what every
// design holds.
//
// Layout: a byte (bit 0 linear rather than pchip, bit 1 also from a file, bits 2-4 the columns
// asked for), then the file's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "design/column.h"
#include "design/errors.h"
#include "design/table.h"
#include "fuzz_checks.h"
#include "fuzz_inputs.h"

namespace {

using mt::fuzz::require;

/// What reading a table came to: its knots and the curve there, exactly (hexadecimal).
std::string outcome(const mt::design::TableEquilibrium& table) {
  std::string text;
  for (const double k : table.knots()) {
    std::array<char, 64> line{};
    std::snprintf(line.data(), line.size(), "%a %a\n", k, table.y(k));
    text += line.data();
  }
  return text;
}

template <typename Read>
std::string read_outcome(Read read) {
  try {
    return outcome(read());
  } catch (const mt::design::SpecError& e) {
    return "SpecError " + e.option() + ": " + e.reason();
  }
}

/// The curve and its inverse stay in [0, 1] and never fall.
void check_curve(const mt::design::TableEquilibrium& table) {
  constexpr int steps = 64;
  double last_y = 0, last_x = 0;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double y = table.y(t);
    const double x = table.x(t);
    require(std::isfinite(y) && y >= 0 && y <= 1, "y(x) in [0, 1]");
    require(std::isfinite(x) && x >= 0 && x <= 1, "x(y) in [0, 1]");
    require(y >= last_y - 1e-12 && x >= last_x - 1e-12, "the curve never falls");
    last_y = y;
    last_x = x;
  }
}

void design_on(const mt::design::TableEquilibrium& table) {
  mt::design::DesignSpec spec;
  spec.xf = 0.5;
  spec.xd = 0.9;
  spec.xb = 0.1;
  spec.reflux_factor = 1.5;
  try {
    mt::fuzz::check_design(mt::design::design_column(spec, table));
  } catch (const mt::design::SpecError&) {
    // an azeotrope between the products, or a curve that never rises above the diagonal
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return -1;
  const auto how = (data[0] & 1) != 0 ? mt::design::Interpolation::linear : mt::design::Interpolation::pchip;
  const bool from_file = (data[0] & 2) != 0;
  static const std::array<mt::design::TableColumns, 8> columns{{
      {}, {"2", "3"}, {"1", "2"}, {"x", "y"}, {"x1", "y1"}, {"T", "x"}, {"3", "1"}, {"y", "x"}}};
  const mt::design::TableColumns& picked = columns[(data[0] >> 2) & 7];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  try {
    const mt::design::TableEquilibrium table = mt::design::read_table_text(text, "table.csv", how, picked);
    check_curve(table);
    design_on(table);
  } catch (const mt::design::SpecError&) {
    // a row or a header that is not a table's, said with its line
  }
  if (from_file) {
    // The file's reading differs only in the name the messages give it.
    const mt::fuzz::TemporaryFile file(text);
    const std::string in_memory =
        read_outcome([&] { return mt::design::read_table_text(text, file.path(), how, picked); });
    const std::string from_disk = read_outcome([&] { return mt::design::read_table(file.path(), how, picked); });
    require(in_memory == from_disk, "a table reads from a file as from memory");
  }
  return 0;
}
