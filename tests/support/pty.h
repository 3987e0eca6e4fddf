// A terminal that the test plays itself: the built program on a pseudo-terminal of a given size
// in cells and pixels, as its controlling terminal, and the test at the other end reading all it
// writes and typing keys or a terminal's answers. Every wait has a time limit; the program is
// killed when the object goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mt::testing {

struct PtySize {
  int columns = 80, rows = 24;
  int width = 0, height = 0;  ///< pixels, as the system reports them; 0: not known
};

class Pty {
 public:
  /// Starts the program with `args` and the `env` settings (NAME=VALUE) added.
  Pty(const std::vector<std::string>& args, const std::vector<std::string>& env, PtySize size);
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  /// Reads until `ready` holds for all the program has written; false after `seconds`.
  bool wait_for(const std::function<bool(const std::string&)>& ready, double seconds = 10);
  bool wait_for_text(std::string_view text, double seconds = 10);
  /// Everything the program has written so far.
  const std::string& output() const { return output_; }
  void type(std::string_view bytes) const;
  /// Waits for the program to end: its exit status, or -1 after `seconds`.
  int wait(double seconds = 10);

 private:
  bool readsome(int timeout_ms);

  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
};

}  // namespace mt::testing
