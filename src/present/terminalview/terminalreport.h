// What a terminal says of itself when asked: whether it takes sixel images (its device
// attributes list feature 4), the largest sixel image it takes (xterm's graphics attributes)
// and its text area in pixels (a window report). Read from the answers the keyboard collected;
// what the terminal does not answer stays unknown (false, 0).
#pragma once

#include <string_view>

#include "present/terminalview/imageplace.h"

namespace mt {

struct TerminalReport {
  bool sixels = false;
  ImageLimit sixellimit;       ///< pixels
  int width = 0, height = 0;   ///< the text area, pixels
};

TerminalReport readreport(std::string_view answers);

}  // namespace mt
