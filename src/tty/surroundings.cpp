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
bool utf8_locale() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
  freelocale(locale);
  return utf8;
}

}  // namespace

TerminalSize terminal_size(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

Surroundings probe_surroundings() {
  Surroundings s;
  s.input_terminal = isatty(STDIN_FILENO) != 0;
  s.output_terminal = isatty(STDOUT_FILENO) != 0;
  s.error_terminal = isatty(STDERR_FILENO) != 0;
  s.term = variable("TERM");
  s.utf8 = utf8_locale();
  s.display = variable("DISPLAY");
  s.wayland_display = variable("WAYLAND_DISPLAY");
  s.video_driver = variable("SDL_VIDEODRIVER");
  if (s.output_terminal) s.terminal = terminal_size(STDOUT_FILENO);
  return s;
}

}  // namespace mt
