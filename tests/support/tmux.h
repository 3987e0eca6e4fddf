// A real terminal for tests: a private tmux server running one command in a pane of a given
// size, driven with send-keys and read with capture-pane. Every wait has a time limit.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mt::testing {

class Tmux {
 public:
  /// Starts `command` (run by sh) in a detached session of `columns`×`rows`.
  Tmux(const std::string& command, int columns, int rows);
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  /// tmux send-keys arguments, e.g. {"0.5 0.9", "Enter"} or {"Up"}; `literal` sends text as is.
  void send_keys(const std::vector<std::string>& keys, bool literal = false);
  /// The visible screen, one string per row, without trailing blanks.
  std::vector<std::string> screen();
  /// Waits until `ready` holds for the screen; false after `seconds`.
  bool wait_for(const std::function<bool(const std::vector<std::string>&)>& ready, double seconds = 10);
  /// A tmux format about the pane, e.g. "#{alternate_on}" or "#{cursor_flag}".
  std::string query(const std::string& format);
  /// Waits until the screen shows `text` somewhere.
  bool wait_for_text(const std::string& text, double seconds = 10);
  /// A file in this session's own scratch folder.
  std::string path(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string tmux(const std::string& arguments);

  std::string socket_;
  std::string folder_;
};

/// The rows of a screen, one line each: a failure message that shows what was on it.
std::string join(const std::vector<std::string>& rows);

/// Waits up to `seconds` for a file to exist and returns its text ("" if it never came).
std::string wait_for_file(const std::string& path, double seconds = 10);

}  // namespace mt::testing
