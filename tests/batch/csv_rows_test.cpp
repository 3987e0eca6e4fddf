// Reading CSV in chunks: cutting a stream at row ends gives the rows one parse of the whole
// stream gives, whatever the quoting and however the stream arrives; rows without quotes read
// as libcsv reads them; fields written back read back unchanged.
#include <csv.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch/csv_field.h"
#include "batch/csv_rows.h"
#include "batch/row_cutter.h"
#include "csv_text.h"

namespace mt::batch {
namespace {

using testing::collect;
using testing::parse_csv;
using testing::Rows;

/// The rows of `stream` fed to a cutter in pieces of the given sizes (cycled), each chunk
/// parsed on its own; an overlong chunk is the row {"<overlong>"}.
Rows cut_and_parse(std::string_view stream, const std::vector<std::size_t>& pieces, std::size_t longest_row,
                 bool first_row_apart = false) {
  RowCutter cutter(longest_row, first_row_apart);
  CsvParser parser;
  Rows rows;
  bool first = first_row_apart;
  const auto parse_chunk = [&](const Chunk& c) {
    const std::size_t before = rows.size();
    if (c.overlong) rows.push_back({"<overlong>"});
    else collect(parser, c.text, rows);
    if (first && rows.size() > before) {
      rows.push_back({"<header ends>"});
      first = false;
    }
  };
  for (std::size_t at = 0, i = 0; at < stream.size(); ++i) {
    const std::size_t n = std::min(pieces[i % pieces.size()], stream.size() - at);
    for (const Chunk& c : cutter.take(stream.substr(at, n))) parse_chunk(c);
    at += n;
  }
  if (const auto last = cutter.finish()) parse_chunk(*last);
  return rows;
}

TEST(RowCutter, ChunksParseAsTheWholeStreamDoes) {
  // Every quoting libcsv reads, well formed or not: quotes inside and after quoted fields,
  // blanks after a closing quote, quotes in unquoted fields, CR, LF and CR LF, blank lines.
  const std::string alphabet = "a,\" \r\n";
  std::mt19937 random(20261222);
  for (int run = 0; run < 3000; ++run) {
    std::string stream(random() % 60, ' ');
    for (char& c : stream) c = alphabet[random() % alphabet.size()];
    const std::vector<std::size_t> pieces{1 + random() % 7, 1 + random() % 13, 1 + random() % 3};
    const Rows whole = parse_csv(stream);
    ASSERT_EQ(cut_and_parse(stream, pieces, 1 << 20), whole) << "stream: " << ::testing::PrintToString(stream);
    // A header apart: the first chunk with a row in it holds that row and nothing else.
    Rows header = whole;
    if (!header.empty()) header.insert(header.begin() + 1, {"<header ends>"});
    ASSERT_EQ(cut_and_parse(stream, pieces, 1 << 20, true), header) << "stream: " << ::testing::PrintToString(stream);
  }
}

/// The rows libcsv itself reads from `text`, as a batch configures it.
Rows libcsv_rows(std::string_view text) {
  struct Reading {
    Rows rows{{}};
  } reading;
  csv_parser p{};
  csv_init(&p, 0);
  const auto on_field = [](void* field, std::size_t size, void* data) {
    static_cast<Reading*>(data)->rows.back().emplace_back(static_cast<const char*>(field), size);
  };
  const auto on_row_end = [](int /*terminator*/, void* data) { static_cast<Reading*>(data)->rows.emplace_back(); };
  csv_parse(&p, text.data(), text.size(), on_field, on_row_end, &reading);
  csv_fini(&p, on_field, on_row_end, &reading);
  csv_free(&p);
  reading.rows.pop_back();
  return reading.rows;
}

TEST(CsvParser, RowsWithoutQuotesReadAsLibcsvReadsThem) {
  // Blanks around and inside fields (a vertical tab is no blank), empty fields, CR, LF and CR
  // LF, blank lines, blanks before a line end and at the end, no line end at the end.
  const std::string alphabet = "a1, \t\v\r\n";
  std::mt19937 random(20261223);
  CsvParser parser;
  for (int run = 0; run < 5000; ++run) {
    std::string stream(random() % 40, ' ');
    for (char& c : stream) c = alphabet[random() % alphabet.size()];
    Rows rows;
    collect(parser, stream, rows);
    ASSERT_EQ(rows, libcsv_rows(stream)) << "stream: " << ::testing::PrintToString(stream);
  }
}

TEST(RowCutter, RowsTooLongToKeepBecomeOverlongChunksInTheirPlace) {
  struct Case {
    const char* what;
    std::string stream;
    Rows rows;
  };
  const std::string long_row(40, 'x');
  const Case cases[] = {
      {"between short rows", "a,b\n" + long_row + "\nc\n", {{"a", "b"}, {"<overlong>"}, {"c"}}},
      {"at the end without a line end", "a\n" + long_row, {{"a"}, {"<overlong>"}}},
      {"a line end inside its quotes", "a\n\"" + long_row + "\n" + long_row + "\"\nb\r\n",
       {{"a"}, {"<overlong>"}, {"b"}}},
      {"one at the limit is kept", std::string(16, 'y') + "\n", {{std::string(16, 'y')}}},
      {"one just over it, begun after a row", "a\n" + std::string(17, 'z') + "\n", {{"a"}, {"<overlong>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t piece : {1, 5, 1000}) EXPECT_EQ(cut_and_parse(c.stream, {piece}, 16), c.rows) << piece;
  }
}

TEST(CsvField, WrittenFieldsReadBackUnchanged) {
  const std::vector<std::string> fields{
      "", "plain", "0.5", "a,b", "say \"hi\"", "\"", "two\nlines", "cr\r\nlf", " lead", "trail\t", " ", "é ü",
  };
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    append_field(line, fields[i]);
  }
  line += "\r\n";
  EXPECT_EQ(parse_csv(line), Rows{fields});
  std::string plain;
  append_field(plain, "0.5");
  EXPECT_EQ(plain, "0.5");  // quotes only where needed
}

}  // namespace
}  // namespace mt::batch
