#include "batch/rowcutter.h"

namespace mt::batch {
namespace {

bool lineend(unsigned char c) { return c == '\r' || c == '\n'; }
bool blank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool RowCutter::step(unsigned char c) {
  switch (state_) {
    case State::fieldstart:
      if (c == '"') state_ = State::quoted;
      else if (lineend(c)) return true;
      else if (c != ',' && !blank(c)) state_ = State::unquoted;
      return false;
    case State::unquoted:
      if (c == ',') state_ = State::fieldstart;
      if (!lineend(c)) return false;
      state_ = State::fieldstart;
      return true;
    case State::quoted:
      if (c == '"') state_ = State::closed;
      return false;
    case State::closed:
    case State::closedblanks:
      if (lineend(c)) {
        state_ = State::fieldstart;
        return true;
      }
      if (c == ',') state_ = State::fieldstart;
      else if (blank(c)) state_ = State::closedblanks;
      else if (c == '"') state_ = state_ == State::closedblanks ? State::closed : State::quoted;
      else state_ = State::quoted;
      return false;
  }
  return false;
}

std::vector<Chunk> RowCutter::take(std::string_view bytes) {
  std::vector<Chunk> chunks;
  // bytes[from, lastend) are whole rows (the first begun in pending_), not yet passed on.
  std::size_t from = 0, lastend = 0;
  const auto passon = [&] {
    if (lastend == from) return;
    Chunk rows{std::move(pending_), false};
    rows.text.append(bytes.substr(from, lastend - from));
    chunks.push_back(std::move(rows));
    pending_.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (step(static_cast<unsigned char>(bytes[i]))) {
      if (skipping_) {
        chunks.push_back({{}, true});
        skipping_ = false;
        from = i + 1;
      }
      lastend = i + 1;
      rowlength_ = 0;
    } else if (++rowlength_ > longestrow_ && !skipping_) {
      passon();
      pending_.clear();
      pending_.shrink_to_fit();
      skipping_ = true;
    }
  }
  if (skipping_) return chunks;
  passon();
  pending_.append(bytes.substr(lastend));
  return chunks;
}

std::optional<Chunk> RowCutter::finish() {
  state_ = State::fieldstart;
  rowlength_ = 0;
  if (skipping_) {
    skipping_ = false;
    return Chunk{{}, true};
  }
  if (pending_.empty()) return std::nullopt;
  Chunk last{std::move(pending_), false};
  pending_.clear();
  return last;
}

}  // namespace mt::batch
