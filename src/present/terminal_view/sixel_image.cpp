#include "present/terminal_view/sixel_image.h"

#include <array>

#include "tty/escapes.h"

namespace mt {
namespace {

// A sixel is one column of six pixels, its bits the pixels from the top, written as '?' + bits.
constexpr int sixel_height = 6;
constexpr char sixel_zero = '?';
// Runs at least this long are written "!count sixel".
constexpr int shortest_repeat = 4;

int percent(std::uint32_t channel) { return static_cast<int>((channel * 100 + 127) / 255); }

std::string palette_entries() {
  std::string out;
  for (std::size_t c = 0; c < palette.size(); ++c)
    out += "#" + std::to_string(c) + ";2;" + std::to_string(percent(palette[c] >> 16 & 0xFF)) +
           ";" + std::to_string(percent(palette[c] >> 8 & 0xFF)) + ";" +
           std::to_string(percent(palette[c] & 0xFF));
  return out;
}

void repeat(std::string& out, char sixel, int count) {
  if (count >= shortest_repeat)
    out += "!" + std::to_string(count) + sixel;
  else
    out.append(static_cast<std::size_t>(count), sixel);
}

/// One band of six image rows starting at image row `top`: for each colour in it, its sixels
/// across the image ("#c" then the row, "$" back to the band's start).
void band(std::string& out, const Framebuffer& screen, int scale, int top) {
  // The bits of each colour in each screen column: a screen column is `scale` image columns.
  std::array<std::array<std::uint8_t, screen_width>, 16> bits{};
  std::array<bool, 16> present{};
  for (int r = 0; r < sixel_height && (top + r) < screen_height * scale; ++r) {
    const int y = (top + r) / scale;
    for (int x = 0; x < screen_width; ++x) {
      const std::uint8_t c = screen.at(x, y) & 15u;
      bits[c][static_cast<std::size_t>(x)] |= static_cast<std::uint8_t>(1u << r);
      present[c] = true;
    }
  }
  bool first = true;
  for (std::size_t c = 0; c < bits.size(); ++c) {
    if (!present[c]) continue;
    if (!first) out += '$';
    first = false;
    out += "#" + std::to_string(c);
    // Runs of equal sixels; a run of nothing at the end of the row is left out.
    int run = 0;
    char last = sixel_zero;
    for (std::uint8_t b : bits[c]) {
      const char sixel = static_cast<char>(sixel_zero + b);
      if (sixel != last && run > 0) {
        repeat(out, last, run);
        run = 0;
      }
      last = sixel;
      run += scale;
    }
    if (last != sixel_zero) repeat(out, last, run);
  }
}

}  // namespace

std::string sixel_image(const Framebuffer& screen, int scale) {
  const int width = screen_width * scale, height = screen_height * scale;
  // Raster attributes: square pixels, and the image's size, so that nothing is guessed.
  std::string out = std::string(escapes::sixel_start) + "\"1;1;" + std::to_string(width) + ";" +
                    std::to_string(height) + palette_entries();
  for (int top = 0; top < height; top += sixel_height) {
    if (top > 0) out += '-';  // down to the next band
    band(out, screen, scale, top);
  }
  out += escapes::end_string;
  return out;
}

}  // namespace mt
