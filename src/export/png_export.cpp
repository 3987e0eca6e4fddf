// The PNG form of the diagram: the framebuffer's colour indices as they are (4 bits a pixel),
// with the default palette as the PNG palette, so a decoder gets back exactly the screen.
#include <zlib.h>

#include <new>
#include <tuple>
#include <string>
#include <vector>

#include "export/atomic_file.h"
#include "export/export.h"
#include "export/export_error.h"
#include "export/png_encoder.h"

namespace mt {
namespace {

/// The screen's rows, two indices a byte, the first in the high half.
std::vector<png_byte> pack_rows(const Framebuffer& screen) {
  constexpr std::size_t bytes = std::tuple_size_v<decltype(screen.pixels)> / 2;
  std::vector<png_byte> packed(bytes);
  // The screen and the new rows never overlap (why it says so: bench/process_bench.cpp).
  png_byte* __restrict out = packed.data();
  const std::uint8_t* __restrict in = screen.pixels.data();
  for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<png_byte>(in[2 * i] << 4 | in[2 * i + 1]);
  return packed;
}

/// Packed rows `scale` times as wide, each pixel repeated `scale` times.
std::vector<png_byte> widen(const std::vector<png_byte>& packed, int scale) {
  const auto k = static_cast<std::size_t>(scale);
  const std::size_t narrow = screen_width / 2, wide = narrow * k;
  std::vector<png_byte> widened(wide * screen_height);
  for (std::size_t y = 0; y < screen_height; ++y) {
    const png_byte* from = &packed[y * narrow];
    png_byte* to = &widened[y * wide];
    std::size_t at = 0;  // in pixels along the wide row
    for (std::size_t x = 0; x < screen_width; ++x) {
      const auto index = static_cast<png_byte>(x % 2 ? from[x / 2] & 15u : from[x / 2] >> 4);
      for (std::size_t copy = 0; copy < k; ++copy, ++at)
        to[at / 2] = static_cast<png_byte>(to[at / 2] | (at % 2 ? index : index << 4));
    }
  }
  return widened;
}

/// The packed screen, `scale` times as wide, as a 4-bit image with the default palette, each
/// row `scale` times.
PngImage screen_image(std::vector<png_byte>& packed, int scale) {
  const auto k = static_cast<std::size_t>(scale);
  PngImage image{static_cast<png_uint_32>(screen_width * scale),
                 static_cast<png_uint_32>(screen_height * scale), 4, PNG_COLOR_TYPE_PALETTE, {}, {}};
  for (const auto colour : palette)
    image.palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                             static_cast<png_byte>(colour)});
  for (std::size_t y = 0; y < image.height; ++y)
    image.rows.push_back(&packed[y / k * (screen_width / 2 * k)]);
  return image;
}

}  // namespace

std::string png_bytes(const Framebuffer& screen, int scale) {
  std::vector<png_byte> packed = widen(pack_rows(screen), scale);
  PngImage image = screen_image(packed, scale);
  // Sent to a terminal at every draw: the smallest encoding, a third of the fastest one's.
  image.deflate_level = Z_BEST_COMPRESSION;
  std::string bytes;
  // Into memory, the encoder fails only for want of it.
  if (!encode_png(image, bytes)) throw std::bad_alloc();
  return bytes;
}

void save_png(const std::string& path, const Framebuffer& screen) {
  std::vector<png_byte> packed = pack_rows(screen);
  std::string bytes;
  bytes.reserve(screen.pixels.size());  // more than the encoding ever needs
  if (!encode_png(screen_image(packed, 1), bytes)) throw ExportError(path, "the PNG encoder failed");
  write_atomically(path, bytes);
}

}  // namespace mt
