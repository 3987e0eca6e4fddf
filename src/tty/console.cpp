#include "tty/console.h"

#include "tty/escapes.h"

#include <string>

namespace mt {

Console::Console(ByteSink& out, ConsoleForm form, KeySource& keyboard,
                 std::function<TerminalSize()> size)
    : out_(out), form_(form), keyboard_(keyboard), keys_(&keyboard), size_(std::move(size)) {}

void Console::track(std::string_view text) {
  for (char ch : text) {
    if (ch == '\n') {
      ++row_;
      column_ = 1;
    } else if (ch == '\r') {
      column_ = 1;
    } else {
      ++column_;
    }
  }
}

void Console::write(std::string_view text) {
  out_.write(text);
  track(text);
}

void Console::clrscr() {
  if (form_ == ConsoleForm::terminal) {
    out_.write(escapes::clear);
  } else {
    // A stream cannot be cleared: a new page starts on a line of its own.
    endline();
  }
  column_ = row_ = 1;
}

void Console::gotoxy(int column, int row) {
  if (column < 1 || row < 1) return;
  if (form_ == ConsoleForm::terminal) {
    const TerminalSize screen = size_();
    if ((screen.columns > 0 && column > screen.columns) || (screen.rows > 0 && row > screen.rows))
      return;
    out_.write(escapes::cursorto(column, row));
  } else if (row > row_) {
    out_.write(std::string(static_cast<std::size_t>(row - row_), '\n') +
               std::string(static_cast<std::size_t>(column - 1), ' '));
  } else if (row == row_ && column >= column_) {
    out_.write(std::string(static_cast<std::size_t>(column - column_), ' '));
  } else {
    // Up or left: a stream cannot go back, so the text goes on a new line.
    out_.write("\n" + std::string(static_cast<std::size_t>(column - 1), ' '));
  }
  column_ = column;
  row_ = row;
}

int Console::getch() {
  if (pending_) {
    const int code = *pending_;
    pending_.reset();
    return code;
  }
  flush();
  const KeyCodes key = keys_->readkey();
  pending_ = key.second;
  return key.first;
}

void Console::endline() {
  if (insideline()) write("\n");
}

void Console::finish() {
  if (form_ == ConsoleForm::terminal)
    write("\n");
  else
    endline();
  flush();
}

}  // namespace mt
