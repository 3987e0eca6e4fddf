// What a terminal says of itself when asked: whether it takes sixel images (its device
// attributes list feature 4), the largest sixel image it takes (xterm's graphics attributes)
// and its text area in pixels (a window report). Read from the answers the keyboard collected;
// what the terminal does not answer stays unknown (false, 0).
#pragma once

#include <string_view>

#include "present/terminal_view/image_place.h"

namespace mt {

struct TerminalReport {
  bool sixels = false;
  ImageLimit sixel_limit;       ///< pixels
  int width = 0, height = 0;   ///< the text area, pixels
};

TerminalReport read_report(std::string_view answers);

}  // namespace mt
