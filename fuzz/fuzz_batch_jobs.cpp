// A whole batch run twice on the same input, by one worker and by several: the bytes out and the
// counts must be the same, whatever the rows hold. The input is the batch's CSV behind a
// memory file; one whose header names an equilibrium column is skipped, so that no row names a
// file to read. Any exception but the header's is a crash.
//
// Layout: a byte (bit 0 JSON rather than CSV, bits 1-2 the workers of the second run less 2),
// then the CSV bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "batch/batch.h"
#include "batch/columns.h"
#include "batch/csv_rows.h"
#include "batch/input_chunks.h"
#include "fuzz_checks.h"
#include "tty/streams.h"

namespace {

/// A memory file holding `bytes`, read from its start.
class MemoryInput {
 public:
  explicit MemoryInput(std::string_view bytes) : fd_(memfd_create("batch", MFD_CLOEXEC)) {
    mt::fuzz::require(fd_ >= 0 && mt::write_all(fd_, bytes), "a memory file for the input");
  }
  ~MemoryInput() { ::close(fd_); }
  MemoryInput(const MemoryInput&) = delete;
  MemoryInput& operator=(const MemoryInput&) = delete;

  /// The descriptor, rewound.
  int rewound() const {
    mt::fuzz::require(::lseek(fd_, 0, SEEK_SET) == 0, "the input rewound");
    return fd_;
  }

 private:
  int fd_;
};

/// Whether the header names an equilibrium column, read as the batch reads it; false for a header
/// the batch refuses.
bool names_tables(int fd) {
  mt::batch::InputChunks input(fd, mt::batch::input_block, mt::batch::row_limit, true);
  mt::batch::CsvParser parser;
  std::optional<bool> tables;
  try {
    while (!tables) {
      const std::optional<mt::batch::Chunk> chunk = input.next();
      if (!chunk || chunk->overlong) return false;
      parser.parse(chunk->text, [&](const mt::batch::Fields& f) { tables = mt::batch::read_header(f).equilibrium.has_value(); });
    }
  } catch (const mt::batch::HeaderError&) {
    return false;
  }
  return *tables;
}

struct Run {
  std::string out;
  std::optional<mt::batch::BatchSummary> summary;
  std::string header_error;
};

Run run(const MemoryInput& input, mt::batch::BatchFormat format, int jobs) {
  Run r;
  mt::StringSink sink;
  try {
    r.summary = mt::batch::run_batch(input.rewound(), sink, -1, {format, jobs});
  } catch (const mt::batch::HeaderError& e) {
    r.header_error = e.what();
  }
  r.out = sink.text;
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using mt::fuzz::require;
  if (size < 1) return -1;
  const auto format = (data[0] & 1) != 0 ? mt::batch::BatchFormat::json : mt::batch::BatchFormat::csv;
  const int jobs = 2 + ((data[0] >> 1) & 3);
  const MemoryInput input(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (names_tables(input.rewound())) return -1;

  const Run one = run(input, format, 1);
  const Run many = run(input, format, jobs);
  require(one.header_error == many.header_error, "the same header error");
  require(one.out == many.out, "the same bytes out by one worker and by several");
  if (one.summary) {
    require(many.summary && one.summary->rows == many.summary->rows && one.summary->failed == many.summary->failed,
            "the same counts by one worker and by several");
    require(one.summary->failed <= one.summary->rows, "no more rows failed than were read");
  }
  return 0;
}
