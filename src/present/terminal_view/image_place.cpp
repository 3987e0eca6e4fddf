#include "present/terminal_view/image_place.h"

#include <algorithm>

#include "raster/framebuffer.h"

namespace mt {
namespace {

/// Cells of `cell` pixels needed for `pixels`.
int cells_for(int pixels, int cell) { return (pixels + cell - 1) / cell; }

}  // namespace

std::optional<ImagePlace> place_image(const TerminalGeometry& terminal, ImageLimit limit) {
  if (terminal.cell_width <= 0 || terminal.cell_height <= 0) return std::nullopt;
  const int room_columns = terminal.columns, room_rows = terminal.rows - 1;
  int scale = std::min(room_columns * terminal.cell_width / screen_width,
                       room_rows * terminal.cell_height / screen_height);
  if (limit.width > 0) scale = std::min(scale, limit.width / screen_width);
  if (limit.height > 0) scale = std::min(scale, limit.height / screen_height);
  if (scale < 1) return std::nullopt;
  ImagePlace place;
  place.scale = scale;
  place.columns = cells_for(screen_width * scale, terminal.cell_width);
  place.rows = cells_for(screen_height * scale, terminal.cell_height);
  place.left = 1 + (room_columns - place.columns) / 2;
  place.top = 1 + (room_rows - place.rows) / 2;
  return place;
}

}  // namespace mt
