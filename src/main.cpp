// mccabe-thiele: McCabe-Thiele design of a binary distillation column.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tty/console.h"
#include "tty/keyboard.h"
#include "tty/streams.h"
#include "raster/surface.h"
#include "tty/surroundings.h"
#include "tty/terminalmodes.h"
#include "run/options.h"
#include "run/presenterchoice.h"
#include "run/run.h"

namespace {

/// Whether descriptor `fd` is open; a closed standard descriptor is taken by /dev/null so that
/// nothing opened later lands on it.
bool claim(int fd) {
  if (fcntl(fd, F_GETFD) >= 0) return true;
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0 && null != fd) {
    dup2(null, fd);
    ::close(null);
  }
  return false;
}

int run(const mt::Options& options) {
  claim(STDIN_FILENO);
  const bool outputopen = claim(STDOUT_FILENO);
  claim(STDERR_FILENO);
  const mt::Surroundings around = mt::probesurroundings();
  mt::Keyboard keyboard(around.interactive());
  const bool terminalform = around.capableterminal();
  mt::FdSink out(outputopen ? STDOUT_FILENO : -1, terminalform);
  mt::FdSink errors(STDERR_FILENO, true);
  mt::FdSource input(STDIN_FILENO);
  mt::Console console(out, terminalform ? mt::ConsoleForm::terminal : mt::ConsoleForm::plain,
                      keyboard, [] { return mt::terminalsize(STDOUT_FILENO); });
  const auto presenter = mt::makepresenter(options.display, keyboard, around, errors);
  mt::Surface surface(*presenter);
  const int status = mt::runsession({console, input, surface, errors}, options);
  mt::terminal::restore();
  return status;
}

/// The command line, then the run; returns the exit status.
int start(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = mt::parseoptions(args);
  if (const auto* mistake = std::get_if<std::string>(&parsed)) {
    std::cerr << "mccabe-thiele: " << *mistake << "\n" << mt::usage();
    return mt::exitstatus::usage;
  }
  const auto& options = std::get<mt::Options>(parsed);
  if (options.help) {
    std::cout << mt::usage();
    return std::cout.flush() ? 0 : mt::exitstatus::failure;
  }
  if (options.version) {
    std::cout << "mccabe-thiele " << MT_VERSION << "\n";
    return std::cout.flush() ? 0 : mt::exitstatus::failure;
  }
  return run(options);
}

}  // namespace

int main(int argc, char** argv) {
  // Broken invariants and exhausted memory end here: the terminal back as it was, a word, and
  // a failure status.
  std::string what = "unknown";  // copied: the exception is gone after its handler
  try {
    return start(argc, argv);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  mt::terminal::restore();
  const std::string message = std::string("mccabe-thiele: internal error: ") + what + "\n";
  ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
  (void)ignored;
  return 70;
}
