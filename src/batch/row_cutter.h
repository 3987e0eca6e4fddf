// Cuts a CSV byte stream into chunks of whole rows, so that each chunk can be parsed on its own
// and the rows come out as one parse of the whole stream gives them. Finds only where rows end
// (a line end outside quotes, reading quotes as libcsv does); it does not split fields. Bytes,
// not characters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt::batch {

/// A run of whole rows, or one row too long to keep (its bytes dropped).
struct Chunk {
  std::string text;
  bool overlong = false;
};

class RowCutter {
 public:
  /// Rows longer than `longest_row` bytes are not kept: each becomes an overlong chunk of its own.
  /// With `first_row_apart` the first row (a header) ends a chunk of its own, and its overlong
  /// chunk comes as soon as it passes the limit.
  explicit RowCutter(std::size_t longest_row, bool first_row_apart = false)
      : longest_row_(longest_row), first_row_apart_(first_row_apart) {}

  /// Takes the next bytes of the stream; the chunks they complete, in order.
  std::vector<Chunk> take(std::string_view bytes);
  /// The last row, when the stream does not end with a line end.
  std::optional<Chunk> finish();

 private:
  // libcsv's states as far as they decide where a row ends: before a field, inside an
  // unquoted or a quoted one, or just after a quote inside a quoted field (with blanks after
  // it or not: a quote after blanks is a literal one).
  enum class State : unsigned char { field_start, unquoted, quoted, closed, closed_blanks };
  /// The next state for each state and class of byte, and whether the byte ends a row.
  static const std::array<unsigned char, 40> transitions;
  /// Passes over bytes[from, …) up to the next quote at once where that is safe (in a quoted
  /// field, or unquoted with no overlong row possible), setting `last_end` past the last row end
  /// in them; the offset reached (`from` when the bytes must go one by one).
  std::size_t run(std::string_view bytes, std::size_t from, std::size_t& last_end);

  std::size_t longest_row_;
  bool first_row_apart_;
  State state_ = State::field_start;
  std::string pending_;         // the bytes of the row in progress
  std::size_t row_length_ = 0;  // of the row in progress, in bytes
  bool skipping_ = false;      // inside an overlong row, dropping its bytes
  bool reported_ = false;      // its overlong chunk already passed on (a header's)
  bool row_begun_ = false;      // more than blanks since the last row end: not a blank line
};

}  // namespace mt::batch
