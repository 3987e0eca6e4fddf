#include "present/terminalview/imageplace.h"

#include <algorithm>

#include "raster/framebuffer.h"

namespace mt {
namespace {

/// Cells of `cell` pixels needed for `pixels`.
int cellsfor(int pixels, int cell) { return (pixels + cell - 1) / cell; }

}  // namespace

std::optional<ImagePlace> placeimage(const TerminalGeometry& terminal, ImageLimit limit) {
  if (terminal.cellwidth <= 0 || terminal.cellheight <= 0) return std::nullopt;
  const int roomcolumns = terminal.columns, roomrows = terminal.rows - 1;
  int scale = std::min(roomcolumns * terminal.cellwidth / screen_width,
                       roomrows * terminal.cellheight / screen_height);
  if (limit.width > 0) scale = std::min(scale, limit.width / screen_width);
  if (limit.height > 0) scale = std::min(scale, limit.height / screen_height);
  if (scale < 1) return std::nullopt;
  ImagePlace place;
  place.scale = scale;
  place.columns = cellsfor(screen_width * scale, terminal.cellwidth);
  place.rows = cellsfor(screen_height * scale, terminal.cellheight);
  place.left = 1 + (roomcolumns - place.columns) / 2;
  place.top = 1 + (roomrows - place.rows) / 2;
  return place;
}

}  // namespace mt
