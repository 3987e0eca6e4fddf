// What the program finds around it when it starts: which standard streams are terminals, the
// terminal's name and size, the locale's character set, and the desktop session. Probed once
// in main and passed down, so every layer refuses for the same reason in the same words.
#pragma once

#include <string>

namespace mt {

/// A terminal's size in character cells and in pixels; 0 where the terminal does not say.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
  bool operator==(const TerminalSize&) const = default;
};

struct Surroundings {
  bool input_terminal = false;   ///< standard input is a terminal
  bool output_terminal = false;  ///< standard output is a terminal
  bool error_terminal = false;   ///< the error stream is a terminal
  std::string term;             ///< TERM; empty when unset
  bool utf8 = false;            ///< the locale's character set is UTF-8
  std::string display;          ///< DISPLAY (X11)
  std::string wayland_display;   ///< WAYLAND_DISPLAY
  std::string video_driver;      ///< SDL_VIDEODRIVER, the user's choice of SDL video driver
  TerminalSize terminal;        ///< of standard output, when it is a terminal

  /// Standard output is a terminal that takes cursor moves: TERM is set and not "dumb".
  bool capable_terminal() const { return output_terminal && !term.empty() && term != "dumb"; }
  /// Keys can be read from the controlling terminal: a person is at one end of the run.
  bool interactive() const { return input_terminal || output_terminal; }
  /// A desktop session is named (X11 or Wayland).
  bool graphical_display() const { return !display.empty() || !wayland_display.empty(); }
};

/// Reads the surroundings of this process now.
Surroundings probe_surroundings();

/// The size of the terminal on descriptor `fd`; zeros when it is not one.
TerminalSize terminal_size(int fd);

}  // namespace mt
