// Where an image of the 640×480 screen goes in a terminal: at the largest whole scale k whose
// 640k × 480k pixels fit both the cells (all rows but the last, kept free so that nothing
// scrolls) and the largest image the terminal takes, centred with whole cells of margin. The
// image is never resampled to fill its cells: the cells it ends in are covered in part.
#pragma once

#include <optional>

#include "present/terminal_view/terminal_geometry.h"

namespace mt {

/// The largest image a terminal takes, in pixels; 0 where it has not said.
struct ImageLimit {
  int width = 0;
  int height = 0;
};

struct ImagePlace {
  int scale = 0;              ///< image pixels to a screen pixel, each way: a whole number ≥ 1
  int columns = 0, rows = 0;  ///< cells the image covers, the last ones in part
  int left = 0, top = 0;      ///< its top left cell, 1-based
  bool operator==(const ImagePlace&) const = default;
};

/// nullopt where the screen does not fit even at scale 1, or the cell size is not known.
std::optional<ImagePlace> place_image(const TerminalGeometry& terminal, ImageLimit limit);

}  // namespace mt
