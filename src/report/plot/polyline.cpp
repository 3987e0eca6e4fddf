#include "report/plot/polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace mt::report {
namespace {

using design::Point;

/// The part of the segment from `a` to `b` inside the unit square, by Liang and Barsky's
/// parameters: t in [0, 1] along the segment, narrowed by each of the four edges.
std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Each edge as p·t ≤ q: left, right, bottom, top.
  const std::pair<double, double> edges[] = {{-dx, a.x}, {dx, 1 - a.x}, {-dy, a.y}, {dy, 1 - a.y}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return std::nullopt;  // parallel to the edge and outside it
      continue;
    }
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy}};
}

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::vector<std::vector<Point>> clip_to_unit_square(const std::vector<Point>& points) {
  std::vector<std::vector<Point>> runs;
  bool joined = false;  // whether the last segment's end is the current run's end
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::optional<std::pair<Point, Point>> inside =
        finite(points[i - 1]) && finite(points[i]) ? clip_segment(points[i - 1], points[i]) : std::nullopt;
    if (!inside) {
      joined = false;
      continue;
    }
    if (!joined) runs.push_back({inside->first});
    runs.back().push_back(inside->second);
    // The next segment continues this run only if this one was not cut at its end.
    joined = inside->second.x == points[i].x && inside->second.y == points[i].y;
  }
  return runs;
}

std::vector<Point> thin_to_columns(const std::vector<Point>& points, double column_width) {
  std::vector<Point> thinned;
  std::size_t start = 0;
  while (start < points.size()) {
    const double column = std::floor(points[start].x / column_width);
    std::size_t end = start + 1, lowest = start, highest = start;
    for (; end < points.size() && std::floor(points[end].x / column_width) == column; ++end) {
      if (points[end].y < points[lowest].y) lowest = end;
      if (points[end].y > points[highest].y) highest = end;
    }
    std::vector<std::size_t> kept{start, lowest, highest, end - 1};
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    for (const std::size_t k : kept) thinned.push_back(points[k]);
    start = end;
  }
  return thinned;
}

}  // namespace mt::report
