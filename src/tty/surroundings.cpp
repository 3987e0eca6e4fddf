#include "tty/surroundings.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace mt {
namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Asks the environment's locale without making it the program's: number reads and texts stay
/// in the C locale.
bool utf8locale() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
  freelocale(locale);
  return utf8;
}

}  // namespace

TerminalSize terminalsize(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

Surroundings probesurroundings() {
  Surroundings s;
  s.inputterminal = isatty(STDIN_FILENO) != 0;
  s.outputterminal = isatty(STDOUT_FILENO) != 0;
  s.errorterminal = isatty(STDERR_FILENO) != 0;
  s.term = variable("TERM");
  s.utf8 = utf8locale();
  s.display = variable("DISPLAY");
  s.waylanddisplay = variable("WAYLAND_DISPLAY");
  s.videodriver = variable("SDL_VIDEODRIVER");
  if (s.outputterminal) s.terminal = terminalsize(STDOUT_FILENO);
  return s;
}

}  // namespace mt
