#include "batch/row_cutter.h"

#include <array>
#include <cstring>
#include <utility>

#include "batch/csv_bytes.h"

namespace mt::batch {
namespace {

// The quoting state as a table, one lookup a byte: bytes fall in five classes, and each state
// and class give the next state, with `row_end` set where the byte ends a row.
enum Class : unsigned char { other, comma, quote, line_ends, blanks };
constexpr unsigned char row_end = 8;

constexpr std::array<unsigned char, 256> classes = [] {
  std::array<unsigned char, 256> table{};
  table[','] = comma;
  table['"'] = quote;
  table['\r'] = table['\n'] = line_ends;
  table[' '] = table['\t'] = blanks;
  return table;
}();

/// The offset of the first quote in `bytes` from `from`, or the size.
std::size_t next_quote(std::string_view bytes, std::size_t from) {
  const void* at = std::memchr(bytes.data() + from, '"', bytes.size() - from);
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data()) : bytes.size();
}

}  // namespace

// Rows: the states in their order; columns: the classes in theirs.
const std::array<unsigned char, 40> RowCutter::transitions = [] {
  using S = RowCutter::State;
  constexpr auto s = [](S state) { return static_cast<unsigned char>(state); };
  constexpr unsigned char start = s(S::field_start), end = s(S::field_start) | row_end;
  std::array<unsigned char, 40> t{};
  const auto row = [&](S state, std::array<unsigned char, 5> next) {
    for (std::size_t c = 0; c < next.size(); ++c) t[std::size_t{s(state)} * 8 + c] = next[c];
  };
  //                 other            comma         quote           lineend       blanks
  row(S::field_start, {s(S::unquoted), start, s(S::quoted), end, start});
  row(S::unquoted, {s(S::unquoted), start, s(S::unquoted), end, s(S::unquoted)});
  row(S::quoted, {s(S::quoted), s(S::quoted), s(S::closed), s(S::quoted), s(S::quoted)});
  // After a quote in a quoted field: doubled, it is a literal quote; after blanks it is a literal
  // one that may close the field again; anything else keeps the field open.
  row(S::closed, {s(S::quoted), start, s(S::quoted), end, s(S::closed_blanks)});
  row(S::closed_blanks, {s(S::quoted), start, s(S::closed), end, s(S::closed_blanks)});
  return t;
}();

std::size_t RowCutter::run(std::string_view bytes, std::size_t from, std::size_t& last_end) {
  const std::size_t stop = next_quote(bytes, from);
  // Within the limit, no row in the run can be overlong; else the run goes byte by byte.
  if (row_length_ + (stop - from) > longest_row_) return from;
  if (state_ == State::quoted) {
    row_length_ += stop - from;
    return stop;
  }
  // Without quotes only the last field and the last line end matter: found backwards.
  std::size_t at = stop;
  bool content = false;
  for (; at > from; --at) {
    const auto c = static_cast<unsigned char>(bytes[at - 1]);
    if (c == ',' || csv_line_end(c)) break;
    content = content || !csv_blank(c);
  }
  const bool separated = at > from;
  while (at > from && !csv_line_end(bytes[at - 1])) --at;
  if (content) state_ = State::unquoted;
  else if (separated) state_ = State::field_start;
  if (at > from) {
    last_end = at;
    row_length_ = stop - at;
  } else {
    row_length_ += stop - from;
  }
  return stop;
}

std::vector<Chunk> RowCutter::take(std::string_view bytes) {
  std::vector<Chunk> chunks;
  // bytes[from, last_end) are whole rows (the first begun in pending_), not yet passed on.
  std::size_t from = 0, last_end = 0;
  const auto pass_on = [&] {
    if (last_end == from) return;
    Chunk rows{std::move(pending_), false};
    rows.text.append(bytes.substr(from, last_end - from));
    chunks.push_back(std::move(rows));
    pending_.clear();
  };
  for (std::size_t i = 0; i < bytes.size();) {
    // Long runs go at the speed of memchr: quoted content up to its next quote, and unquoted
    // rows up to the next quote (the header and overlong rows go byte by byte).
    if ((state_ == State::quoted || state_ == State::field_start || state_ == State::unquoted) &&
        !skipping_ && !first_row_apart_) {
      const std::size_t stop = run(bytes, i, last_end);
      if (stop > i) {
        i = stop;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(bytes[i++]);
    const unsigned char next = transitions[static_cast<std::size_t>(state_) * 8 + classes[c]];
    state_ = static_cast<State>(next & 7);
    if (next & row_end) {
      if (skipping_) {
        if (!std::exchange(reported_, false)) chunks.push_back({{}, true});
        skipping_ = false;
        from = i;
      }
      last_end = i;
      row_length_ = 0;
      if (first_row_apart_ && row_begun_) {
        first_row_apart_ = false;
        pass_on();
        from = last_end;
      } else if (first_row_apart_) {
        // Blank lines before the header are no rows: dropped, so that its chunk holds it alone.
        pending_.clear();
        from = last_end;
      }
      row_begun_ = false;
      continue;
    }
    if (!csv_blank(c)) row_begun_ = true;
    if (++row_length_ > longest_row_ && !skipping_) {
      pass_on();
      pending_.clear();
      pending_.shrink_to_fit();
      skipping_ = true;
      // An overlong header ends the batch: said at once, not at an end that may never come.
      if (first_row_apart_) {
        chunks.push_back({{}, true});
        reported_ = true;
      }
    }
  }
  if (skipping_) return chunks;
  pass_on();
  pending_.append(bytes.substr(last_end));
  return chunks;
}

std::optional<Chunk> RowCutter::finish() {
  state_ = State::field_start;
  row_length_ = 0;
  row_begun_ = false;
  if (skipping_) {
    skipping_ = false;
    if (std::exchange(reported_, false)) return std::nullopt;
    return Chunk{{}, true};
  }
  if (pending_.empty()) return std::nullopt;
  Chunk last{std::move(pending_), false};
  pending_.clear();
  return last;
}

}  // namespace mt::batch
