// The batch's reading of CSV, differentially: the bytes cut into chunks of whole rows at split
// points the fuzzer picks, each chunk parsed on its own (the quote-free splitter wherever a
// chunk holds no quote), must give the rows that libcsv gives parsing the whole input at once.
// With a row limit below the input's length a row may become an overlong marker instead: the
// rows kept are then those of the whole parse in order, none longer than the limit.
//
// Layout: a byte of flags (bit 0 the header apart, bits 1-2 the row limit), three piece sizes
// (1 to 64 bytes, cycled), then the CSV bytes.
#include <csv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_rows.h"
#include "batch/row_cutter.h"
#include "fuzz_checks.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

/// The rows libcsv reads from the whole of `text`, configured as the batch configures it.
Rows libcsv_rows(std::string_view text) {
  struct Reading {
    Rows rows{{}};
  } reading;
  csv_parser p{};
  if (csv_init(&p, 0) != 0) return {};
  const auto on_field = [](void* field, std::size_t size, void* data) {
    static_cast<Reading*>(data)->rows.back().emplace_back(static_cast<const char*>(field), size);
  };
  const auto on_row_end = [](int /*terminator*/, void* data) { static_cast<Reading*>(data)->rows.emplace_back(); };
  mt::fuzz::require(csv_parse(&p, text.data(), text.size(), on_field, on_row_end, &reading) == text.size(),
                    "libcsv takes every byte");
  csv_fini(&p, on_field, on_row_end, &reading);
  csv_free(&p);
  reading.rows.pop_back();
  return reading.rows;
}

/// The rows `parser` reads from one chunk of text, appended to `rows`.
void parse_into(mt::batch::CsvParser& parser, std::string_view text, Rows& rows) {
  parser.parse(text, [&](const mt::batch::Fields& f) {
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < f.size(); ++i) row.emplace_back(f[i]);
  });
}

/// A chunk's rows, or the marker of an overlong one.
struct Cut {
  Rows rows;
  bool overlong = false;
};

std::vector<Cut> cut(std::string_view stream, const std::array<std::size_t, 3>& pieces, std::size_t limit,
                     bool header_apart) {
  mt::batch::RowCutter cutter(limit, header_apart);
  mt::batch::CsvParser parser;
  std::vector<Cut> cuts;
  const auto take = [&](const mt::batch::Chunk& c) {
    Cut& out = cuts.emplace_back();
    out.overlong = c.overlong;
    if (c.overlong) mt::fuzz::require(c.text.empty(), "an overlong chunk keeps no bytes");
    else parse_into(parser, c.text, out.rows);
  };
  for (std::size_t at = 0, i = 0; at < stream.size(); ++i) {
    const std::size_t n = std::min(pieces[i % pieces.size()], stream.size() - at);
    for (const mt::batch::Chunk& c : cutter.take(stream.substr(at, n))) take(c);
    at += n;
  }
  if (const auto last = cutter.finish()) take(*last);
  return cuts;
}

/// The bytes a row takes at the least: its fields and the commas between them.
std::size_t least_bytes(const Row& row) {
  std::size_t n = row.empty() ? 0 : row.size() - 1;
  for (const std::string& f : row) n += f.size();
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using mt::fuzz::require;
  if (size < 4) return -1;
  constexpr std::array<std::size_t, 4> limits{std::size_t{1} << 20, 4, 16, 64};
  const bool header_apart = (data[0] & 1) != 0;
  const std::size_t limit = limits[(data[0] >> 1) & 3];
  const std::array<std::size_t, 3> pieces{1u + data[1] % 64u, 1u + data[2] % 64u, 1u + data[3] % 64u};
  const std::string_view stream(reinterpret_cast<const char*>(data + 4), size - 4);

  const Rows whole = libcsv_rows(stream);
  // The parser on the whole input, the quote-free splitter where it holds no quote, is libcsv.
  Rows parsed;
  mt::batch::CsvParser parser;
  parse_into(parser, stream, parsed);
  require(parsed == whole, "the parser reads the whole input as libcsv does");

  const std::vector<Cut> cuts = cut(stream, pieces, limit, header_apart);
  Rows kept;
  std::size_t markers = 0;
  for (const Cut& c : cuts) {
    markers += c.overlong ? 1 : 0;
    kept.insert(kept.end(), c.rows.begin(), c.rows.end());
  }
  if (header_apart) {
    // The first chunk that holds anything holds the header alone.
    for (const Cut& c : cuts) {
      if (!c.overlong && c.rows.empty()) continue;
      require(c.overlong || c.rows.size() == 1, "the header in a chunk of its own");
      break;
    }
  }
  if (stream.size() <= limit) {
    require(markers == 0, "no row overlong within the limit");
    require(kept == whole, "the chunks read as the whole input");
    return 0;
  }
  // Each row of the whole parse is kept or dropped as overlong, in order.
  std::size_t next = 0;
  for (const Row& row : kept) {
    require(least_bytes(row) <= limit, "no row kept beyond the limit");
    while (next < whole.size() && whole[next] != row) ++next;
    require(next < whole.size(), "the rows kept are the whole parse's, in order");
    ++next;
  }
  require(kept.size() + markers >= whole.size(), "every row kept or marked overlong");
  return 0;
}
