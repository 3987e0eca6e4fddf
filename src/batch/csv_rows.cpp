#include "batch/csv_rows.h"

#include <new>

#include "batch/csv_bytes.h"

namespace mt::batch {

CsvParser::CsvParser() {
  if (csv_init(&parser_, 0) != 0) throw std::bad_alloc();
  // libcsv grows a field's buffer by this much at a time: large enough that a long field is
  // not copied over and over.
  csv_set_blk_size(&parser_, std::size_t{64} * 1024);
}

CsvParser::~CsvParser() { csv_free(&parser_); }

void CsvParser::on_field(void* field, std::size_t size, void* self) {
  static_cast<CsvParser*>(self)->fields_.add({static_cast<const char*>(field), size});
}

void CsvParser::on_row_end(int /*terminator*/, void* self) {
  auto* parser = static_cast<CsvParser*>(self);
  (*parser->on_row_)(parser->fields_);
  parser->fields_.clear();
}

namespace {

/// The field between `from` and `to` without the blanks libcsv drops around an unquoted field.
std::string_view trimmed(const char* from, const char* to) {
  while (from < to && csv_blank(*from)) ++from;
  while (to > from && csv_blank(to[-1])) --to;
  return {from, static_cast<std::size_t>(to - from)};
}

}  // namespace

void CsvParser::split_plain(std::string_view text, const std::function<void(const Fields&)>& on_row) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    while (p < end && (csv_blank(*p) || csv_line_end(*p))) ++p;  // blank lines are no rows
    if (p == end) return;
    fields_.clear();
    for (;;) {
      const char* const from = p;
      while (p < end && *p != ',' && !csv_line_end(*p)) ++p;
      fields_.add(trimmed(from, p));
      if (p == end || csv_line_end(*p)) break;
      ++p;
    }
    on_row(fields_);
  }
}

void CsvParser::parse(std::string_view text, const std::function<void(const Fields&)>& on_row) {
  if (text.find('"') == std::string_view::npos) {
    split_plain(text, on_row);
    return;
  }
  on_row_ = &on_row;
  fields_.clear();
  const std::size_t parsed = csv_parse(&parser_, text.data(), text.size(), on_field, on_row_end, this);
  if (parsed != text.size()) {
    csv_fini(&parser_, nullptr, nullptr, nullptr);
    throw std::bad_alloc();
  }
  csv_fini(&parser_, on_field, on_row_end, this);
}

}  // namespace mt::batch
