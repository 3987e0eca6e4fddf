// The surface's rasteriser, its clipping and its call log, against a reference written here: every
// point of a plain Bresenham line from the first end point to the second, then clipped to the
// screen. Lines are passed as the construction passes them, as 16-bit screen coordinates.
#include "raster/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"

namespace mt {
namespace {

using i16 = std::int16_t;

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
  friend bool operator<(Pixel a, Pixel b) { return std::pair{a.y, a.x} < std::pair{b.y, b.x}; }
  friend void PrintTo(Pixel p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
};

bool on_screen(Pixel p) { return p.x >= 0 && p.x < screen_width && p.y >= 0 && p.y < screen_height; }

/// The offset after step i of n along an axis that moves d in all: i·d/n rounded to the
/// nearest whole pixel, halves away from the first end point.
long long along(long long i, long long d, long long n) {
  if (n == 0) return 0;
  const long long offset = (2 * i * std::llabs(d) + n) / (2 * n);
  return d < 0 ? -offset : offset;
}

/// Every point of the line in walk order, one per step along the major axis, both end points
/// included, with nothing clipped.
std::vector<Pixel> walk(int x1, int y1, int x2, int y2) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  std::vector<Pixel> points;
  for (long long i = 0; i <= n; ++i)
    points.push_back({static_cast<int>(x1 + along(i, dx, n)), static_cast<int>(y1 + along(i, dy, n))});
  return points;
}

/// A blank screen with the visible points of `points` set to `colour`.
Framebuffer clipped(const std::vector<Pixel>& points, std::uint8_t colour) {
  Framebuffer screen;
  for (const Pixel p : points)
    if (on_screen(p)) screen.pixels[Framebuffer::index(p.x, p.y)] = colour;
  return screen;
}

/// The first few pixels where two screens differ, as "(x, y) is got, not want"; empty when they
/// agree.
std::string differences(const Framebuffer& got, const Framebuffer& want) {
  std::string out;
  int count = 0;
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x)
      if (got.at(x, y) != want.at(x, y) && ++count <= 4)
        out += "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(got.at(x, y)) + ", not " + std::to_string(want.at(x, y)) + "; ";
  if (count > 4) out += "and " + std::to_string(count - 4) + " more";
  return out;
}

/// The lit pixels of a screen.
std::set<Pixel> lit(const Framebuffer& screen) {
  std::set<Pixel> out;
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x)
      if (screen.at(x, y) != 0) out.insert({x, y});
  return out;
}

struct Line {
  const char* name;
  i16 x1, y1, x2, y2;
};

TEST(SurfaceLine, IsTheReferenceWalkClipped) {
  const Line lines[] = {
      {"diagonal down to the right", 10, 10, 200, 200},
      {"diagonal up to the left", 200, 200, 10, 10},
      {"diagonal up to the right", 10, 200, 200, 10},
      {"the frame's diagonal", 0, 450, 400, 50},
      {"shallow, the whole width", 0, 0, 639, 1},
      {"steep, the whole height", 0, 0, 1, 479},
      {"corner to corner", 0, 0, 639, 479},
      {"corner to corner, back", 639, 479, 0, 0},
      {"other corners", 639, 0, 0, 479},
      {"tie, shallow", 10, 10, 14, 12},
      {"tie, shallow, back", 14, 12, 10, 10},
      {"tie, steep, upward", 10, 12, 11, 10},
      // Spans: the same pixels as the walk, in either direction.
      {"a single point", 7, 7, 7, 7},
      {"row, to the right", 5, 100, 600, 100},
      {"row, to the left", 600, 100, 5, 100},
      {"column, downward", 300, 3, 300, 470},
      {"column, upward", 300, 470, 300, 3},
      {"top row", 0, 0, 639, 0},
      {"bottom row", 639, 479, 0, 479},
      {"left column", 0, 479, 0, 0},
      {"right column", 639, 0, 639, 479},
      // Clipped: partly off each edge, spans and slopes, out of the screen and into it.
      {"row off the left", -20, 5, 20, 5},
      {"row off the right", 700, 5, 630, 5},
      {"column off the top", 5, 20, 5, -20},
      {"column off the bottom", 5, 470, 5, 500},
      {"row across the screen", -100, 240, 800, 240},
      {"column across the screen", 320, 600, 320, -100},
      {"slope off the left", -20, 100, 30, 117},
      {"slope off the right", 660, 73, 620, 50},
      {"slope off the top", 100, -15, 117, 30},
      {"slope off the bottom", 320, 500, 300, 470},
      {"through the top left corner", -5, -3, 10, 12},
      {"through the top right corner", 634, 5, 645, -6},
      {"through the bottom left corner", -6, 474, 5, 485},
      {"through the bottom right corner", 650, 490, 630, 470},
      // Wholly off: beside an edge, and past a corner without touching the screen.
      {"row above the screen", 0, -1, 639, -1},
      {"row below the screen", 639, 480, 0, 480},
      {"column left of the screen", -1, 0, -1, 479},
      {"column right of the screen", 640, 479, 640, 0},
      {"slope beside the left edge", -30, -5, -1, 300},
      {"slope below the screen", 10, 480, 600, 900},
      {"past the top left corner", -10, 5, 5, -10},
      {"past the top right corner", 634, -10, 650, 6},
      {"past the bottom left corner", -10, 474, 5, 489},
      {"past the bottom right corner", 650, 474, 634, 490},
      // The whole 16-bit range: differences beyond 16 bits, and far-off end points whose
      // visible part must be where the whole walk puts it.
      {"the whole range, diagonal", -32768, -32768, 32767, 32767},
      {"the whole range, back", 32767, 32767, -32768, -32768},
      {"the whole range, touching a corner", 32767, -32767, -32767, 32767},
      {"the whole range, passing a corner", 32767, -32768, -32768, 32767},
      {"the whole range, shallow", -32768, 0, 32767, 479},
      {"the whole range, steep", 0, 32767, 639, -32768},
      {"the whole range, row", -32768, 240, 32767, 240},
      {"the whole range, column", 320, 32767, 320, -32768},
      {"a far end below", 359, 91, 0, 809},
      {"a far end to the right", 100, 100, 30000, -20000},
      {"a far start", -30000, -31000, 300, 200},
      {"a row that wrapped past 32767", 359, 91, 0, -32586},
      {"both ends far, crossing the screen", -31000, 20000, 29000, -17000},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.name);
    HeadlessSurface s;
    s.surface.setcolor(14);
    s.surface.line(l.x1, l.y1, l.x2, l.y2);
    EXPECT_EQ(differences(s.surface.framebuffer(), clipped(walk(l.x1, l.y1, l.x2, l.y2), 14)), "");
  }
}

TEST(SurfaceLine, BothEndsAndOnePixelPerStepWithoutGaps) {
  // From the centre to every point of a few rings around it and back: every direction and
  // slope that short lines have, told apart from the reference by their shape alone.
  const Pixel centre{320, 240};
  for (const int r : {1, 2, 5, 12}) {
    for (int i = -r; i <= r; ++i) {
      for (const Pixel end : {Pixel{centre.x + i, centre.y - r}, Pixel{centre.x + i, centre.y + r},
                              Pixel{centre.x - r, centre.y + i}, Pixel{centre.x + r, centre.y + i}}) {
        for (const auto& [from, to] : {std::pair{centre, end}, std::pair{end, centre}}) {
          SCOPED_TRACE("(" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") to (" +
                       std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
          HeadlessSurface s;
          s.surface.line(static_cast<i16>(from.x), static_cast<i16>(from.y), static_cast<i16>(to.x),
                         static_cast<i16>(to.y));
          const std::set<Pixel> pixels = lit(s.surface.framebuffer());
          EXPECT_TRUE(pixels.count(from) == 1 && pixels.count(to) == 1) << "an end point is missing";
          // r steps along the major axis: r + 1 pixels, one at each step, each touching the last.
          ASSERT_EQ(pixels.size(), static_cast<std::size_t>(r + 1));
          const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
          std::vector<Pixel> ordered(pixels.begin(), pixels.end());
          std::sort(ordered.begin(), ordered.end(),
                    [steep](Pixel a, Pixel b) { return steep ? a.y < b.y : a.x < b.x; });
          for (std::size_t k = 1; k < ordered.size(); ++k) {
            const int major = steep ? ordered[k].y - ordered[k - 1].y : ordered[k].x - ordered[k - 1].x;
            const int minor = steep ? ordered[k].x - ordered[k - 1].x : ordered[k].y - ordered[k - 1].y;
            EXPECT_TRUE(major == 1 && std::abs(minor) <= 1) << "gap after pixel " << k - 1;
          }
          EXPECT_EQ(differences(s.surface.framebuffer(),
                                clipped(walk(from.x, from.y, to.x, to.y), 15)), "");
        }
      }
    }
  }
}

TEST(SurfaceLine, TiesStepTowardTheSecondEndPoint) {
  // Where the true line passes midway between two pixels, the walk takes the one nearer the
  // end it is heading for: a line and its reverse differ there.
  struct Case {
    Line line;
    std::set<Pixel> pixels;
  };
  const Case cases[] = {
      {{"shallow", 0, 0, 2, 1}, {{0, 0}, {1, 1}, {2, 1}}},
      {{"shallow, back", 2, 1, 0, 0}, {{2, 1}, {1, 0}, {0, 0}}},
      {{"steep", 0, 0, 1, 2}, {{0, 0}, {1, 1}, {1, 2}}},
      {{"steep, back", 1, 2, 0, 0}, {{1, 2}, {0, 1}, {0, 0}}},
      {{"two ties", 10, 10, 14, 12}, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.name);
    HeadlessSurface s;
    s.surface.line(c.line.x1, c.line.y1, c.line.x2, c.line.y2);
    EXPECT_EQ(lit(s.surface.framebuffer()), c.pixels);
  }
}

TEST(SurfacePoint, ClippedToTheScreen) {
  struct Case {
    i16 x, y;
  };
  // A point let through beside the screen lands in the framebuffer a row away (left and right)
  // or outside it, where the sanitizers see the write (above and below).
  const Case cases[] = {
      {0, 0},  {639, 0},   {0, 479},     {639, 479},   {320, 240}, {-1, 5},
      {640, 5}, {5, -1},   {639, 480},   {-1, -1},     {640, 480}, {-32768, 100},
      {100, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    HeadlessSurface s;
    s.surface.putpixel(c.x, c.y, 9);
    EXPECT_EQ(differences(s.surface.framebuffer(), clipped({{c.x, c.y}}, 9)), "");
    EXPECT_EQ(s.surface.calls().size(), 1u);  // logged, seen or not
  }
}

/// Refuses to open, with or without saying why.
class RefusingPresenter : public Presenter {
 public:
  explicit RefusingPresenter(std::string reason) : reason_(std::move(reason)) {}
  bool open(std::string& reason) override {
    reason = reason_;
    return false;
  }
  KeyCodes show_and_wait(const Framebuffer&) override { return {}; }
  void close() override {}

 private:
  std::string reason_;
};

TEST(Surface, ClosedSurfaceDrawsNothing) {
  struct Case {
    const char* name;
    std::string reason;  // the presenter's, empty when it opens
    bool closed_after_drawing;
    const char* message;
  };
  const Case cases[] = {
      {"refused with a reason", "no display here", false, "no display here"},
      {"refused without one", "", false, "the graphics screen could not be opened"},
      {"closed after drawing", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefusingPresenter refusing(c.reason);
    HeadlessPresenter headless;
    Surface surface(c.closed_after_drawing ? static_cast<Presenter&>(headless) : refusing);
    std::int16_t driver = 9, mode = 2;
    surface.initgraph(driver, mode, "");
    if (c.closed_after_drawing) {
      surface.line(0, 0, 10, 10);
      surface.closegraph();
    } else {
      EXPECT_LT(driver, 0);
    }
    const Framebuffer before = surface.framebuffer();
    const CallLog calls = surface.calls();
    try {
      surface.line(0, 5, 639, 5);
      FAIL() << "a line was drawn";
    } catch (const GraphicsNotInitialized& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_THROW(surface.putpixel(1, 1, 15), GraphicsNotInitialized);
    EXPECT_THROW(surface.setcolor(1), GraphicsNotInitialized);
    EXPECT_EQ(differences(surface.framebuffer(), before), "");
    EXPECT_EQ(surface.calls(), calls);
  }
}

TEST(Surface, LogsEveryCallInOrderWithTheColourOfTheTime) {
  HeadlessSurface s;
  s.surface.line(1, 1, 5, 5);
  s.surface.setcolor(4);
  s.surface.line(-50, -50, -10, -10);  // off the screen, logged all the same
  s.surface.putpixel(700, 3, 14);
  s.surface.line(3, 1, 3, 9);  // putpixel left the current colour alone
  s.surface.setcolor(1);
  s.surface.line(9, 9, 2, 9);
  const CallLog expected{
      testing::line(1, 1, 5, 5, 15),
      {DrawCall::Kind::colour, 0, 0, 0, 0, 4},
      testing::line(-50, -50, -10, -10, 4),
      {DrawCall::Kind::point, 700, 3, 700, 3, 14},
      testing::line(3, 1, 3, 9, 4),
      {DrawCall::Kind::colour, 0, 0, 0, 0, 1},
      testing::line(9, 9, 2, 9, 1),
  };
  EXPECT_EQ(s.surface.calls(), expected);

  // Opening again starts afresh: a blank screen, an empty log, colour 15.
  s.reopen();
  s.surface.line(0, 0, 3, 0);
  EXPECT_EQ(s.surface.calls(), CallLog{testing::line(0, 0, 3, 0, 15)});
  EXPECT_EQ(differences(s.surface.framebuffer(), clipped(walk(0, 0, 3, 0), 15)), "");
}

}  // namespace
}  // namespace mt
