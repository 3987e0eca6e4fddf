#include "batch/csvrows.h"

#include <new>

#include "batch/csvbytes.h"

namespace mt::batch {

CsvParser::CsvParser() {
  if (csv_init(&parser_, 0) != 0) throw std::bad_alloc();
  // libcsv grows a field's buffer by this much at a time: large enough that a long field is
  // not copied over and over.
  csv_set_blk_size(&parser_, std::size_t{64} * 1024);
}

CsvParser::~CsvParser() { csv_free(&parser_); }

void CsvParser::onfield(void* field, std::size_t size, void* self) {
  static_cast<CsvParser*>(self)->fields_.add({static_cast<const char*>(field), size});
}

void CsvParser::onrowend(int /*terminator*/, void* self) {
  auto* parser = static_cast<CsvParser*>(self);
  (*parser->onrow_)(parser->fields_);
  parser->fields_.clear();
}

namespace {

/// The field between `from` and `to` without the blanks libcsv drops around an unquoted field.
std::string_view trimmed(const char* from, const char* to) {
  while (from < to && csvblank(*from)) ++from;
  while (to > from && csvblank(to[-1])) --to;
  return {from, static_cast<std::size_t>(to - from)};
}

}  // namespace

void CsvParser::splitplain(std::string_view text, const std::function<void(const Fields&)>& onrow) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    while (p < end && (csvblank(*p) || csvlineend(*p))) ++p;  // blank lines are no rows
    if (p == end) return;
    fields_.clear();
    for (;;) {
      const char* const from = p;
      while (p < end && *p != ',' && !csvlineend(*p)) ++p;
      fields_.add(trimmed(from, p));
      if (p == end || csvlineend(*p)) break;
      ++p;
    }
    onrow(fields_);
  }
}

void CsvParser::parse(std::string_view text, const std::function<void(const Fields&)>& onrow) {
  if (text.find('"') == std::string_view::npos) {
    splitplain(text, onrow);
    return;
  }
  onrow_ = &onrow;
  fields_.clear();
  const std::size_t parsed = csv_parse(&parser_, text.data(), text.size(), onfield, onrowend, this);
  if (parsed != text.size()) {
    csv_fini(&parser_, nullptr, nullptr, nullptr);
    throw std::bad_alloc();
  }
  csv_fini(&parser_, onfield, onrowend, this);
}

}  // namespace mt::batch
