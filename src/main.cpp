// mccabe-thiele: McCabe-Thiele design of a binary distillation column.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/subcommand.h"
#include "serve/serve_command.h"
#include "tty/console.h"
#include "tty/keyboard.h"
#include "tty/streams.h"
#include "raster/surface.h"
#include "tty/surroundings.h"
#include "tty/terminal_modes.h"
#include "run/exit_status.h"
#include "run/options.h"
#include "run/presenter_choice.h"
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
  mt::terminal::install_signal_handlers();
  claim(STDIN_FILENO);
  const bool output_open = claim(STDOUT_FILENO);
  claim(STDERR_FILENO);
  const mt::Surroundings around = mt::probe_surroundings();
  mt::Keyboard keyboard(around.interactive());
  // The terminal as it was, on every way out of the run, before the keyboard's descriptor
  // closes and before main reports an internal error.
  const mt::terminal::RestoreGuard restoring;
  const bool terminal_form = around.capable_terminal();
  mt::FdSink out(output_open ? STDOUT_FILENO : -1, terminal_form);
  mt::FdSink errors(STDERR_FILENO, true);
  mt::FdSource input(STDIN_FILENO);
  mt::Console console(out, terminal_form ? mt::ConsoleForm::terminal : mt::ConsoleForm::plain,
                      keyboard, [] { return mt::terminal_size(STDOUT_FILENO); });
  const auto presenter = mt::make_presenter(options.display, keyboard, around, errors);
  mt::Surface surface(*presenter);
  return mt::run_session({console, input, surface, errors}, options);
}

/// A subcommand, `argv[1]`, with its own options; its report goes to standard output.
int subcommand(int argc, char** argv) {
  // As in the run: an end signal removes a plot's temporary file, and a reader that goes away
  // is a failed write to report, not a signal that ends the run.
  mt::terminal::install_signal_handlers();
  claim(STDIN_FILENO);
  const bool output_open = claim(STDOUT_FILENO);
  claim(STDERR_FILENO);
  mt::FdSink out(output_open ? STDOUT_FILENO : -1, false);
  mt::FdSink errors(STDERR_FILENO, true);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return mt::commands::run_subcommand(args, out, errors);
}

/// `mccabe-thiele serve ...`: the explorer, which takes INT and TERM itself for its clean stop.
int serve(int argc, char** argv) {
  claim(STDIN_FILENO);
  const bool output_open = claim(STDOUT_FILENO);
  claim(STDERR_FILENO);
  mt::FdSink out(output_open ? STDOUT_FILENO : -1, false);
  mt::FdSink errors(STDERR_FILENO, true);
  const std::vector<std::string> args(argv + 2, argv + argc);
  return mt::serve::serve_command(args, out, errors);
}

/// The command line, then the run; returns the exit status.
int start(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "serve") return serve(argc, argv);
  if (argc > 1 && mt::commands::is_subcommand(argv[1])) return subcommand(argc, argv);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = mt::parse_options(args);
  if (const auto* mistake = std::get_if<std::string>(&parsed)) {
    std::cerr << "mccabe-thiele: " << *mistake << "\n" << mt::usage();
    return mt::exit_status::usage;
  }
  const auto& options = std::get<mt::Options>(parsed);
  if (options.help) {
    std::cout << mt::usage();
    return std::cout.flush() ? mt::exit_status::normal : mt::exit_status::failure;
  }
  if (options.version) {
    std::cout << "mccabe-thiele " << MT_VERSION << "\n";
    return std::cout.flush() ? mt::exit_status::normal : mt::exit_status::failure;
  }
  return run(options);
}

}  // namespace

int main(int argc, char** argv) {
  // Broken invariants and exhausted memory end here, the terminal already back as it was: a
  // word, and the internal error's status.
  std::string what = "unknown";  // copied: the exception is gone after its handler
  try {
    return start(argc, argv);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string message = std::string("mccabe-thiele: internal error: ") + what + "\n";
  ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
  (void)ignored;
  return mt::exit_status::internal;
}
