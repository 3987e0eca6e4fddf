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
  bool inputterminal = false;   ///< standard input is a terminal
  bool outputterminal = false;  ///< standard output is a terminal
  bool errorterminal = false;   ///< the error stream is a terminal
  std::string term;             ///< TERM; empty when unset
  bool utf8 = false;            ///< the locale's character set is UTF-8
  std::string display;          ///< DISPLAY (X11)
  std::string waylanddisplay;   ///< WAYLAND_DISPLAY
  std::string videodriver;      ///< SDL_VIDEODRIVER, the user's choice of SDL video driver
  TerminalSize terminal;        ///< of standard output, when it is a terminal

  /// Standard output is a terminal that takes cursor moves: TERM is set and not "dumb".
  bool capableterminal() const { return outputterminal && !term.empty() && term != "dumb"; }
  /// Keys can be read from the controlling terminal: a person is at one end of the run.
  bool interactive() const { return inputterminal || outputterminal; }
  /// A desktop session is named (X11 or Wayland).
  bool graphicaldisplay() const { return !display.empty() || !waylanddisplay.empty(); }
};

/// Reads the surroundings of this process now.
Surroundings probesurroundings();

/// The size of the terminal on descriptor `fd`; zeros when it is not one.
TerminalSize terminalsize(int fd);

}  // namespace mt
