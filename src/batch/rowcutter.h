// Cuts a CSV byte stream into chunks of whole rows, so that each chunk can be parsed on its own
// and the rows come out as one parse of the whole stream gives them. Finds only where rows end
// (a line end outside quotes, reading quotes as libcsv does); it does not split fields. Bytes,
// not characters.
#pragma once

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
  /// Rows longer than `longestrow` bytes are not kept: each becomes an overlong chunk of its own.
  explicit RowCutter(std::size_t longestrow) : longestrow_(longestrow) {}

  /// Takes the next bytes of the stream; the chunks they complete, in order.
  std::vector<Chunk> take(std::string_view bytes);
  /// The last row, when the stream does not end with a line end.
  std::optional<Chunk> finish();

 private:
  // libcsv's states as far as they decide where a row ends: before a field, inside an
  // unquoted or a quoted one, or just after a quote inside a quoted field (with blanks after
  // it or not: a quote after blanks is a literal one).
  enum class State { fieldstart, unquoted, quoted, closed, closedblanks };
  /// Moves the state over byte `c`; true when `c` ends a row.
  bool step(unsigned char c);

  std::size_t longestrow_;
  State state_ = State::fieldstart;
  std::string pending_;         // the bytes of the row in progress
  std::size_t rowlength_ = 0;  // of the row in progress, in bytes
  bool skipping_ = false;      // inside an overlong row, dropping its bytes
};

}  // namespace mt::batch
