// The PNG form of the diagram: the framebuffer's colour indices as they are, with the default
// palette as the PNG palette, so a decoder gets back exactly the screen.
#include <png.h>

#include <stdexcept>
#include <string>

#include "display/atomicfile.h"
#include "display/export.h"

namespace mt {

void savepng(const std::string& path, const Framebuffer& screen) {
  png_byte colourmap[palette.size() * 3];
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colourmap[3 * i] = static_cast<png_byte>(palette[i] >> 16);
    colourmap[3 * i + 1] = static_cast<png_byte>(palette[i] >> 8);
    colourmap[3 * i + 2] = static_cast<png_byte>(palette[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = screenwidth;
  image.height = screenheight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = palette.size();

  // Encoded in memory first, so that the file is written in one piece or not at all.
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, screen.pixels.data(), screenwidth,
                                       colourmap))
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, screen.pixels.data(), screenwidth,
                                 colourmap))
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  bytes.resize(size);
  writeatomically(path, bytes);
}

}  // namespace mt
