// The graphics screen drawn in a terminal's character cells, on black: an image (sixel, kitty
// or iTerm) of the framebuffer at a whole scale where the terminal takes one and the screen
// fits, coloured symbols elsewhere (braille in a UTF-8 locale, ASCII in any other). Which
// images the terminal takes is read from the environment through chafa's terminal database;
// what the terminal says of itself when asked is the caller's to pass on.
#pragma once

#include <string>
#include <vector>

#include "present/terminal_view/image_place.h"
#include "present/terminal_view/terminal_geometry.h"
#include "raster/framebuffer.h"

typedef struct ChafaTermInfo ChafaTermInfo;

namespace mt {

enum class TerminalGraphics { symbols, sixels, kitty, iterm };

class TerminalPicture {
 public:
  /// Detects the terminal from `environment` ("NAME=value" entries: TERM, COLORTERM, ...);
  /// `utf8`: the locale's character set is UTF-8, so braille can be shown.
  TerminalPicture(const std::vector<std::string>& environment, bool utf8);
  ~TerminalPicture();
  TerminalPicture(const TerminalPicture&) = delete;
  TerminalPicture& operator=(const TerminalPicture&) = delete;

  TerminalGraphics graphics() const { return graphics_; }
  /// The terminal takes sixels up to `limit`, as it said itself where TERM does not say.
  void take_sixels(ImageLimit limit);
  /// The bytes that clear the terminal to black and draw `screen` on it, without scrolling.
  std::string draw(const Framebuffer& screen, const TerminalGeometry& terminal) const;

 private:
  std::string image(const Framebuffer& screen, const ImagePlace& place) const;

  ChafaTermInfo* info_;
  bool utf8_;
  TerminalGraphics graphics_ = TerminalGraphics::symbols;
  ImageLimit limit_;
};

}  // namespace mt
