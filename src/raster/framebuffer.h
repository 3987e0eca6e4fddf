// The 640×480 graphics screen as colour indices 0..15 of the default palette, and the ordered log
// of the drawing calls that made it. Screen coordinates: column x to the right, row y downward,
// origin at the top left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mt {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

/// The default 16-colour palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Framebuffer {
  std::array<std::uint8_t, std::size_t{screen_width} * screen_height> pixels{};
  /// Where pixel (x, y), on the screen, lies in `pixels`.
  static std::size_t index(int x, int y) {
    return static_cast<std::size_t>(y) * screen_width + static_cast<std::size_t>(x);
  }
  std::uint8_t at(int x, int y) const { return pixels[index(x, y)]; }
};

/// One drawing call as the construction made it. For a line, (x1, y1) to (x2, y2) in `colour`,
/// the current colour then; for a point, (x1, y1) in `colour`; for setcolor, `colour` alone.
struct DrawCall {
  enum class Kind : std::uint8_t { line, point, colour };
  Kind kind = Kind::line;
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint8_t colour = 0;
  bool operator==(const DrawCall&) const = default;
};

using CallLog = std::vector<DrawCall>;

}  // namespace mt
