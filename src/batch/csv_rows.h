// Reading CSV rows with libcsv: a chunk of whole rows in, each row's fields out. Fields are the
// values as libcsv gives them: quotes removed, doubled quotes made single, the blanks around an
// unquoted field trimmed. A chunk with no quote in it is split here instead, by the same rules
// (why: bench/batch_bench.cpp); nothing else differs. Knows nothing of what the columns mean.
#pragma once

#include <csv.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mt::batch {

/// The fields of one row, valid until the next row is read.
class Fields {
 public:
  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t from = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(from, ends_[i] - from);
  }
  void add(std::string_view field) {
    text_.append(field);
    ends_.push_back(text_.size());
  }
  void clear() {
    text_.clear();
    ends_.clear();
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

class CsvParser {
 public:
  CsvParser();
  ~CsvParser();
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;

  /// Parses `text`, a run of whole rows, calling `on_row` for each row. Blank lines are no rows.
  /// Throws std::bad_alloc when a field does not fit in memory.
  void parse(std::string_view text, const std::function<void(const Fields&)>& on_row);

 private:
  /// Rows with no quote: they end at CR or LF, a line of blanks is none, fields end at commas
  /// and lose the blanks (spaces, tabs) around them.
  void split_plain(std::string_view text, const std::function<void(const Fields&)>& on_row);
  static void on_field(void* field, std::size_t size, void* self);
  static void on_row_end(int terminator, void* self);

  csv_parser parser_{};
  Fields fields_;
  const std::function<void(const Fields&)>* on_row_ = nullptr;
};

}  // namespace mt::batch
