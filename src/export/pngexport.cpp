// The PNG form of the diagram: the framebuffer's colour indices as they are (4 bits a pixel),
// with the default palette as the PNG palette, so a decoder gets back exactly the screen.
#include <string>
#include <vector>

#include "export/atomicfile.h"
#include "export/export.h"
#include "export/exporterror.h"
#include "export/pngencoder.h"

namespace mt {
namespace {

/// The screen's rows, two indices a byte, the first in the high half.
std::vector<png_byte> packrows(const Framebuffer& screen) {
  std::vector<png_byte> packed(screen.pixels.size() / 2);
  for (std::size_t i = 0; i < packed.size(); ++i)
    packed[i] = static_cast<png_byte>(screen.pixels[2 * i] << 4 | screen.pixels[2 * i + 1]);
  return packed;
}

/// The packed screen as a 4-bit image with the default palette.
PngImage screenimage(std::vector<png_byte>& packed) {
  PngImage image{screenwidth, screenheight, 4, PNG_COLOR_TYPE_PALETTE, {}, {}};
  for (const auto colour : palette)
    image.palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                             static_cast<png_byte>(colour)});
  for (std::size_t y = 0; y < screenheight; ++y) image.rows.push_back(&packed[y * screenwidth / 2]);
  return image;
}

}  // namespace

void savepng(const std::string& path, const Framebuffer& screen) {
  std::vector<png_byte> packed = packrows(screen);
  std::string bytes;
  bytes.reserve(screen.pixels.size());  // more than the encoding ever needs
  if (!encodepng(screenimage(packed), bytes)) throw ExportError(path, "the PNG encoder failed");
  writeatomically(path, bytes);
}

}  // namespace mt
