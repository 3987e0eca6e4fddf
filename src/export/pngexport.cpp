// The PNG form of the diagram: the framebuffer's colour indices as they are (4 bits a pixel),
// with the default palette as the PNG palette, so a decoder gets back exactly the screen.
#include <png.h>
#include <zlib.h>

#include <array>
#include <new>
#include <string>
#include <vector>

#include "export/atomicfile.h"
#include "export/export.h"
#include "export/exporterror.h"

namespace mt {
namespace {

void append(png_structp png, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void noflush(png_structp) {}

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

/// Encodes the packed rows, each `scale` times, at deflate's `level` into `out`. libpng reports
/// an error by a longjmp back here, so no C++ object with a destructor is made between the
/// setjmp and the end; `out` has room reserved.
bool encode(std::vector<png_byte>& packed, int scale, int level, std::string& out) {
  std::array<png_color, palette.size()> colours;
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
  const auto width = static_cast<png_uint_32>(screenwidth * scale);
  const auto height = static_cast<png_uint_32>(screenheight * scale);
  std::vector<png_bytep> rows(height);
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = &packed[y / static_cast<std::size_t>(scale) * width / 2];

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append, noflush);
  png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // A mostly black screen of thin lines: unfiltered rows are already small.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, level);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

/// The PNG of `screen` at `scale` and deflate's `level` into `out`; false when the encoder fails.
bool encodescreen(const Framebuffer& screen, int scale, int level, std::string& out) {
  std::vector<png_byte> packed = packrows(screen, scale);
  out.reserve(screen.pixels.size());  // more than the encoding of a screen of lines needs
  return encode(packed, scale, level, out);
}

}  // namespace

std::string pngbytes(const Framebuffer& screen, int scale) {
  std::string bytes;
  // Sent to a terminal at every draw: the smallest encoding, a third of the fastest one's.
  // Into memory, the encoder fails only for want of it.
  if (!encodescreen(screen, scale, Z_BEST_COMPRESSION, bytes)) throw std::bad_alloc();
  return bytes;
}

void savepng(const std::string& path, const Framebuffer& screen) {
  std::string bytes;
  // Saved once at the end of a run: deflate's fastest level takes a fraction of the time the
  // default level does.
  if (!encodescreen(screen, 1, Z_BEST_SPEED, bytes)) throw ExportError(path, "the PNG encoder failed");
  writeatomically(path, bytes);
}

}  // namespace mt
