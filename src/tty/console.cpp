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

void Console::send(std::string_view bytes) {
  if (lost_) return;
  try {
    out_.write(bytes);
  } catch (const OutputError& e) {
    lost_ = e;
  }
}

void Console::flush() {
  if (lost_) return;
  try {
    out_.flush();
  } catch (const OutputError& e) {
    lost_ = e;
  }
}

void Console::confirm_written() const {
  if (lost_) throw *lost_;
}

void Console::write(std::string_view text) {
  send(text);
  track(text);
}

void Console::clrscr() {
  if (form_ == ConsoleForm::terminal) {
    send(escapes::clear);
  } else {
    // A stream cannot be cleared: a new page starts on a line of its own.
    end_line();
  }
  column_ = row_ = 1;
}

void Console::gotoxy(int column, int row) {
  if (column < 1 || row < 1) return;
  if (form_ == ConsoleForm::terminal) {
    const TerminalSize screen = size_();
    if ((screen.columns > 0 && column > screen.columns) || (screen.rows > 0 && row > screen.rows))
      return;
    send(escapes::cursor_to(column, row));
  } else if (row > row_) {
    send(std::string(static_cast<std::size_t>(row - row_), '\n') +
         std::string(static_cast<std::size_t>(column - 1), ' '));
  } else if (row == row_ && column >= column_) {
    send(std::string(static_cast<std::size_t>(column - column_), ' '));
  } else {
    // Up or left: a stream cannot go back, so the text goes on a new line.
    send("\n" + std::string(static_cast<std::size_t>(column - 1), ' '));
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
  const KeyCodes key = keys_->read_key();
  pending_ = key.second;
  return key.first;
}

void Console::end_line() {
  if (inside_line()) write("\n");
}

void Console::finish() {
  if (form_ == ConsoleForm::terminal)
    write("\n");
  else
    end_line();
  flush();
}

}  // namespace mt
