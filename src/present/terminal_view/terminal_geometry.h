// A terminal's size in character cells, and the size of one cell in pixels as the terminal
// reports it (0 where it does not). Not the screen's 640×480 pixels: those are the framebuffer's.
#pragma once

namespace mt {

struct TerminalGeometry {
  int columns = 80;
  int rows = 24;
  int cell_width = 0;   ///< pixels
  int cell_height = 0;  ///< pixels
};

}  // namespace mt
