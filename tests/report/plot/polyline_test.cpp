// A polyline cut at the plot area's frame and thinned to pixel columns: a value far off the
// scale leaves through the frame where the segment crosses it.
#include "report/plot/polyline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mt {
namespace {

using design::Point;
using Runs = std::vector<std::vector<Point>>;

bool same(const Runs& a, const Runs& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t k = 0; k < a[i].size(); ++k)
      if (std::abs(a[i][k].x - b[i][k].x) > 1e-12 || std::abs(a[i][k].y - b[i][k].y) > 1e-12) return false;
  }
  return true;
}

TEST(ClipToUnitSquare, RunsInsideTheFrame) {
  const double inf = INFINITY;
  struct Case {
    const char* name;
    std::vector<Point> points;
    Runs runs;
  };
  const Case cases[] = {
      {"inside", {{0.1, 0.1}, {0.5, 0.9}, {0.9, 0.2}}, {{{0.1, 0.1}, {0.5, 0.9}, {0.9, 0.2}}}},
      // Gilliland at 1.3 million stages on a 20-stage axis: the line rises to the top edge.
      {"far above", {{0.1, 65000}, {0.2, 0.5}, {0.3, 0.4}}, {{{0.2 - 0.5 / 64999.5 * 0.1, 1}, {0.2, 0.5}, {0.3, 0.4}}}},
      {"out and back", {{0.2, 0.5}, {0.4, 1.5}, {0.6, 0.5}}, {{{0.2, 0.5}, {0.3, 1}}, {{0.5, 1}, {0.6, 0.5}}}},
      {"wholly outside", {{-1, 2}, {2, 2}}, {}},
      {"past a corner", {{-0.5, 0.4}, {0.4, -0.5}}, {}},
      {"along the frame", {{0, 0}, {1, 0}}, {{{0, 0}, {1, 0}}}},
      {"a gap where not finite", {{0.1, 0.1}, {0.2, inf}, {0.3, 0.3}, {0.4, 0.4}}, {{{0.3, 0.3}, {0.4, 0.4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(same(report::clip_to_unit_square(c.points), c.runs));
  }
}

TEST(ThinToColumns, EachColumnKeepsItsEndsAndExtremes) {
  std::vector<Point> dense;
  for (int i = 0; i < 1000; ++i) dense.push_back({i / 1000.0, i == 130 ? 9.0 : i == 620 ? -9.0 : 0.0});
  const std::vector<Point> thin = report::thin_to_columns(dense, 0.25);
  EXPECT_LE(thin.size(), 16U);  // four columns, four points each at most
  double high = -INFINITY, low = INFINITY;
  for (const Point& p : thin) {
    high = std::max(high, p.y);
    low = std::min(low, p.y);
  }
  EXPECT_EQ(high, 9);
  EXPECT_EQ(low, -9);
  EXPECT_EQ(thin.front().x, dense.front().x);
  EXPECT_EQ(thin.back().x, dense.back().x);
  // A staircase's vertical steps stand in one column each and keep their corners.
  const std::vector<Point> steps{{0.1, 5}, {0.1, 4}, {0.6, 4}, {0.6, 3}};
  EXPECT_EQ(report::thin_to_columns(steps, 0.25).size(), steps.size());
}

}  // namespace
}  // namespace mt
