// The text console: all of standard output and the key waits go through one object. Two forms,
// chosen once at start-up. The terminal form moves the cursor with ANSI sequences and passes text
// through at once. The plain form (standard output is a file or a pipe) writes no escape sequence:
// it keeps track of the cursor and renders moves as line breaks and blanks, so that a saved
// transcript reads like the screen. Columns and rows are 1-based.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "tty/keys.h"
#include "tty/streams.h"
#include "tty/surroundings.h"

namespace mt {

enum class ConsoleForm { terminal, plain };

class Console {
 public:
  /// `size` tells the terminal form the screen's current size; moves outside it are ignored.
  Console(ByteSink& out, ConsoleForm form, KeySource& keyboard,
          std::function<TerminalSize()> size = [] { return TerminalSize{}; });

  /// Clears the screen; the cursor goes to column 1, row 1.
  void clrscr();
  /// Moves the cursor; a position outside the screen leaves it where it is.
  void gotoxy(int column, int row);
  /// Writes text at the cursor.
  void write(std::string_view text);
  /// Waits for one key code. A two-code key answers two waits.
  int getch();
  /// Makes `keys` answer the key waits from now on (the graphics screen while it is open);
  /// nullptr goes back to the keyboard.
  void use_keys(KeySource* keys) { keys_ = keys ? keys : &keyboard_; }
  /// Starts taking keys from the keyboard now (before the graphics screen opens).
  void capture_keys() { keyboard_.capture(); }
  /// The text screen after the graphics screen: blank, the cursor at column 1, row 1.
  void blank_screen() { clrscr(); }
  /// Writes a line break if the cursor stands inside a line.
  void end_line();
  /// Ends the output of a normal run: the last line is complete.
  void finish();
  /// Passes on buffered output; done before every read and every key wait. Output that cannot
  /// be written does not stop the run, so that its exports are still saved: from the first
  /// failure on the console drops what it is given, and `confirm_written` raises the failure.
  void flush();
  /// Throws the OutputError of the first output that could not be written, if there was one.
  void confirm_written() const;

  bool inside_line() const { return column_ > 1; }

 private:
  void track(std::string_view text);
  void send(std::string_view bytes);  // to the sink, unless the output is lost

  ByteSink& out_;
  ConsoleForm form_;
  KeySource& keyboard_;
  KeySource* keys_;
  std::function<TerminalSize()> size_;
  std::optional<int> pending_;  // second code of a two-code key
  std::optional<OutputError> lost_;  // why the output stopped
  int column_ = 1, row_ = 1;
};

}  // namespace mt
