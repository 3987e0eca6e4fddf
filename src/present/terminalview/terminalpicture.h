// The graphics screen drawn in a terminal's character cells with chafa: an image (sixel, kitty
// or iTerm) where the terminal understands one, coloured Unicode symbols elsewhere, fitted to
// the terminal's size and centred on black. Which the terminal supports is read from the
// environment through chafa's terminal database; nothing is asked of the terminal itself.
#pragma once

#include <string>
#include <vector>

#include "raster/framebuffer.h"

typedef struct ChafaTermInfo ChafaTermInfo;

namespace mt {

/// A terminal's size in cells, and the size of one cell in pixels (0 where not known).
struct TerminalGeometry {
  int columns = 80;
  int rows = 24;
  int cellwidth = 0;
  int cellheight = 0;
};

enum class TerminalGraphics { symbols, sixels, kitty, iterm };

class TerminalPicture {
 public:
  /// Detects the terminal from `environment` ("NAME=value" entries: TERM, COLORTERM, ...).
  explicit TerminalPicture(const std::vector<std::string>& environment);
  ~TerminalPicture();
  TerminalPicture(const TerminalPicture&) = delete;
  TerminalPicture& operator=(const TerminalPicture&) = delete;

  TerminalGraphics graphics() const { return graphics_; }
  /// The bytes that clear the terminal to black and draw `screen` on it, without scrolling.
  std::string draw(const Framebuffer& screen, const TerminalGeometry& terminal) const;

 private:
  ChafaTermInfo* info_;
  TerminalGraphics graphics_ = TerminalGraphics::symbols;
};

/// `screen` reduced (or enlarged) to `width`×`height` RGBA pixels. Each pixel takes the colour
/// that is most frequent among the lit screen pixels it covers, so that lines one pixel wide
/// stay visible however far the screen is reduced; black only where nothing is lit.
std::vector<std::uint32_t> fitscreen(const Framebuffer& screen, int width, int height);

}  // namespace mt
