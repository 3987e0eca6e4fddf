#include "raster/surface.h"

#include <algorithm>
#include <cstdlib>

namespace mt {
namespace {
constexpr std::uint8_t max_colour = 15;
std::uint8_t to_colour(std::int16_t c) { return static_cast<std::uint8_t>(c & max_colour); }
}  // namespace

void Surface::initgraph(std::int16_t& driver, std::int16_t& /*mode*/, const char* /*path*/) {
  // There is no driver file to load: the presenter is the display.
  std::string reason;
  if (!presenter_.open(reason)) {
    failure_ = reason.empty() ? "the graphics screen could not be opened" : reason;
    driver = -2;
    return;
  }
  open_ = true;
  colour_ = max_colour;
  framebuffer_.pixels.fill(0);
  calls_.clear();
}

void Surface::closegraph() {
  if (!open_) return;
  presenter_.close();
  open_ = false;
}

void Surface::require_open() const {
  if (!open_) throw GraphicsNotInitialized(failure_);
}

void Surface::plot(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= screen_width || y < 0 || y >= screen_height) return;
  framebuffer_.pixels[Framebuffer::index(x, y)] = colour;
}

void Surface::line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  require_open();
  calls_.push_back({DrawCall::Kind::line, x1, y1, x2, y2, colour_});
  // A line wholly beside the screen sets no pixel; skip walking it.
  if ((x1 < 0 && x2 < 0) || (x1 >= screen_width && x2 >= screen_width) || (y1 < 0 && y2 < 0) ||
      (y1 >= screen_height && y2 >= screen_height))
    return;
  // Horizontal and vertical lines (the staircase, ticks, markers) are spans: filled after
  // clipping, the same pixels as the general walk.
  if (y1 == y2 || x1 == x2) {
    span(x1, y1, x2, y2);
    return;
  }
  // Bresenham from the first end point to the second, both included.
  int x = x1, y = y1;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x, y, colour_);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void Surface::span(int x1, int y1, int x2, int y2) {
  const int lowx = std::max(std::min(x1, x2), 0), high_x = std::min(std::max(x1, x2), screen_width - 1);
  const int lowy = std::max(std::min(y1, y2), 0), high_y = std::min(std::max(y1, y2), screen_height - 1);
  if (lowx > high_x || lowy > high_y) return;
  std::uint8_t* first = framebuffer_.pixels.data() + Framebuffer::index(lowx, lowy);
  if (lowy == high_y) {
    std::fill(first, first + (high_x - lowx + 1), colour_);
    return;
  }
  for (int y = lowy; y <= high_y; ++y, first += screen_width) *first = colour_;
}

void Surface::putpixel(std::int16_t x, std::int16_t y, std::int16_t colour) {
  require_open();
  calls_.push_back({DrawCall::Kind::point, x, y, x, y, to_colour(colour)});
  plot(x, y, to_colour(colour));
}

void Surface::setcolor(std::int16_t colour) {
  require_open();
  colour_ = to_colour(colour);
  calls_.push_back({DrawCall::Kind::colour, 0, 0, 0, 0, colour_});
}

}  // namespace mt
