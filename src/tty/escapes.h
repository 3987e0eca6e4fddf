// The terminal control sequences the program writes (ANSI/xterm), in one place. Rows and
// columns are 1-based, the top left cell being (1, 1).
#pragma once

#include <string>
#include <string_view>

namespace mt::escapes {

constexpr std::string_view clear = "\x1b[H\x1b[2J";          ///< home, then erase the screen
constexpr std::string_view resetcolours = "\x1b[0m";
constexpr std::string_view blackbackground = "\x1b[40m";
constexpr std::string_view hidecursor = "\x1b[?25l";
constexpr std::string_view showcursor = "\x1b[?25h";
constexpr std::string_view alternatescreen = "\x1b[?1049h";   ///< saves the main screen
constexpr std::string_view mainscreen = "\x1b[?1049l";        ///< and brings it back
constexpr std::string_view deletekittyimages = "\x1b_Ga=d\x1b\\";  ///< kitty keeps images apart

/// Moves the cursor to `column` of `row`.
inline std::string cursorto(int column, int row) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace mt::escapes
