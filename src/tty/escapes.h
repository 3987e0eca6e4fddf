// The terminal control sequences the program writes (ANSI/xterm), in one place: screen
// control, questions to the terminal (answered on its input, see tty/terminalreplies.h) and the
// frames of inline images. Rows and columns are 1-based, the top left cell being (1, 1).
#pragma once

#include <string>
#include <string_view>

namespace mt::escapes {

constexpr std::string_view clear = "\x1b[H\x1b[2J";          ///< home, then erase the screen
constexpr std::string_view reset_colours = "\x1b[0m";
constexpr std::string_view black_background = "\x1b[40m";
constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_cursor = "\x1b[?25h";
constexpr std::string_view alternate_screen = "\x1b[?1049h";   ///< saves the main screen
constexpr std::string_view main_screen = "\x1b[?1049l";        ///< and brings it back
constexpr std::string_view erase_to_end = "\x1b[K";           ///< of the line, from the cursor
constexpr std::string_view delete_kitty_images = "\x1b_Ga=d\x1b\\";  ///< kitty keeps images apart

constexpr std::string_view ask_device_attributes = "\x1b[c";   ///< "CSI ? level ; features c"
constexpr std::string_view ask_sixel_geometry = "\x1b[?2;1;0S";  ///< "CSI ? 2 ; 0 ; w ; h S" (xterm)
constexpr std::string_view ask_text_area = "\x1b[14t";           ///< "CSI 4 ; h ; w t", pixels

/// A sixel image (DCS q) starts; pixels it leaves unset keep their colour. Ends with `end_string`.
constexpr std::string_view sixel_start = "\x1bP0;1;0q";
constexpr std::string_view end_string = "\x1b\\";  ///< ST, the end of a DCS, APC or OSC string

/// One chunk of a kitty graphics command: its keys ("a=T,f=100") and base64 payload.
inline std::string kitty_graphics(std::string_view keys, std::string_view payload) {
  return "\x1b_G" + std::string(keys) + ";" + std::string(payload) + std::string(end_string);
}

/// An iTerm2 inline file: its arguments ("inline=1;size=...") and base64 contents.
inline std::string iterm_file(std::string_view arguments, std::string_view payload) {
  return "\x1b]1337;File=" + std::string(arguments) + ":" + std::string(payload) + "\a";
}

/// Moves the cursor to `column` of `row`.
inline std::string cursor_to(int column, int row) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace mt::escapes
