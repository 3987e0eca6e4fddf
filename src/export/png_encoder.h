// Encoding an image as the bytes of a PNG file with libpng: palette or RGB rows in, the file
// out, in memory. Rows are unfiltered and deflated at the image's level, zlib's fastest unless
// it asks for another: drawings of thin lines on a plain ground are small at any level (the
// times: bench/process_bench.cpp).
#pragma once

#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace mt {

struct PngImage {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 8;
  int colour_type = PNG_COLOR_TYPE_RGB;
  std::vector<png_color> palette;  ///< with PNG_COLOR_TYPE_PALETTE
  std::vector<png_bytep> rows;     ///< `height` rows of packed samples
  int deflate_level = Z_BEST_SPEED;  ///< Z_BEST_COMPRESSION where the size matters more
  png_uint_32 pixels_per_metre = 0;  ///< the resolution in a pHYs chunk; 0 writes none
};

/// Appends the PNG file of `image` to `out`; false when libpng fails.
bool encode_png(const PngImage& image, std::string& out);

}  // namespace mt
