// The keyboard of the text console: the controlling terminal, read raw, without echo and without
// flow control (Ctrl-S and Ctrl-Q are keys, codes 19 and 17, and never freeze the output), never standard
// input. With no terminal (a pipeline, a batch job) a key wait returns at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tty/keys.h"

namespace mt {

class Keyboard : public KeySource {
 public:
  /// Opens the controlling terminal when `interactive` (standard input or output is a terminal).
  explicit Keyboard(bool interactive);
  ~Keyboard() override;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  /// Takes the terminal into raw mode now, so keys typed from here on are not echoed.
  void capture() override;
  /// Waits for a key; returns a single code 0 at once when there is no keyboard.
  KeyCodes read_key() override;
  /// Like read_key, but gives up after `timeout_ms` milliseconds (-1: no limit).
  std::optional<KeyCodes> poll_key(int timeout_ms);
  /// Writes `question` to the terminal and waits up to `timeout_ms` milliseconds for the answer
  /// to device attributes, which `question` must end with (every terminal answers that). The
  /// answers up to it are taken from among the keys and returned; keys typed meanwhile stay to
  /// be read. nullopt without a terminal or an answer in time.
  std::optional<std::string> ask(std::string_view question, int timeout_ms);
  /// The terminal's descriptor, for callers that wait on it beside other events; -1 if none.
  int fd() const { return fd_; }

 private:
  bool fill(int timeout_ms);
  void drop_answers();

  bool unanswered_ = false;  // an answer that did not come in time may still come: it is no key

  int fd_ = -1;
  std::string pending_;  // bytes read but not yet decoded: keys typed early are kept
};

}  // namespace mt
