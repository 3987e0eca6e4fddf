// The PNG form of the diagram: the framebuffer's colour indices as they are (4 bits a pixel),
// with the default palette as the PNG palette, so a decoder gets back exactly the screen.
#include <zlib.h>

#include <new>
#include <string>
#include <vector>

#include "export/atomicfile.h"
#include "export/export.h"
#include "export/exporterror.h"
#include "export/pngencoder.h"

namespace mt {
namespace {

/// The screen's rows, each pixel repeated `scale` times, two indices a byte, the first in the
/// high half.
std::vector<png_byte> packrows(const Framebuffer& screen, int scale) {
  const auto k = static_cast<std::size_t>(scale);
  const std::size_t width = std::size_t{screenwidth} * k;
  std::vector<png_byte> packed(width / 2 * screenheight);
  std::vector<std::uint8_t> row(width);
  for (int y = 0; y < screenheight; ++y) {
    png_byte* out = &packed[static_cast<std::size_t>(y) * width / 2];
    const std::uint8_t* pixels = &screen.pixels[Framebuffer::index(0, y)];
    if (k > 1) {
      // Copy by copy, not pixel by pixel: a fill of one pixel per call costs as much as the
      // whole encoding.
      for (std::size_t copy = 0; copy < k; ++copy)
        for (std::size_t x = 0; x < screenwidth; ++x) row[x * k + copy] = pixels[x];
      pixels = row.data();
    }
    for (std::size_t i = 0; i < width / 2; ++i)
      out[i] = static_cast<png_byte>(pixels[2 * i] << 4 | pixels[2 * i + 1]);
  }
  return packed;
}

/// The packed screen as a 4-bit image with the default palette, each row `scale` times.
PngImage screenimage(std::vector<png_byte>& packed, int scale) {
  const auto k = static_cast<std::size_t>(scale);
  PngImage image{static_cast<png_uint_32>(screenwidth * scale),
                 static_cast<png_uint_32>(screenheight * scale), 4, PNG_COLOR_TYPE_PALETTE, {}, {}};
  for (const auto colour : palette)
    image.palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                             static_cast<png_byte>(colour)});
  for (std::size_t y = 0; y < image.height; ++y)
    image.rows.push_back(&packed[y / k * screenwidth * k / 2]);
  return image;
}

}  // namespace

std::string pngbytes(const Framebuffer& screen, int scale) {
  std::vector<png_byte> packed = packrows(screen, scale);
  PngImage image = screenimage(packed, scale);
  // Sent to a terminal at every draw: the smallest encoding, a third of the fastest one's.
  image.deflatelevel = Z_BEST_COMPRESSION;
  std::string bytes;
  // Into memory, the encoder fails only for want of it.
  if (!encodepng(image, bytes)) throw std::bad_alloc();
  return bytes;
}

void savepng(const std::string& path, const Framebuffer& screen) {
  std::vector<png_byte> packed = packrows(screen, 1);
  std::string bytes;
  bytes.reserve(screen.pixels.size());  // more than the encoding ever needs
  if (!encodepng(screenimage(packed, 1), bytes)) throw ExportError(path, "the PNG encoder failed");
  writeatomically(path, bytes);
}

}  // namespace mt
