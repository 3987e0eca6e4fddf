#include "design/table.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

#include "design/errors.h"
#include "text/decimal.h"

namespace mt::design {
namespace {

int sign(double v) { return (v > 0) - (v < 0); }

/// The non-centred three-point estimate of the slope at the end of a table, from the two
/// segments next to it (h0, m0 the end one), limited so the cubic stays monotone: SciPy's
/// PchipInterpolator's end condition.
double end_slope(double h0, double h1, double m0, double m1) {
  const double d = ((2 * h0 + h1) * m0 - h0 * m1) / (h0 + h1);
  if (sign(d) != sign(m0)) return 0;
  if (sign(m0) != sign(m1) && std::abs(d) > 3 * std::abs(m0)) return 3 * m0;
  return d;
}

std::string point_text(const Point& p) { return "(" + text::shortest(p.x) + ", " + text::shortest(p.y) + ")"; }

/// `points` with (0, 0) in front and (1, 1) behind when they are not there.
std::vector<Point> with_ends(std::vector<Point> points) {
  if (points.empty() || points.front().x > 0) points.insert(points.begin(), Point{0, 0});
  if (points.back().x < 1) points.push_back(Point{1, 1});
  return points;
}

}  // namespace

std::optional<std::string> table_point_fault(const Point* previous, const Point& point) {
  if (!(point.x >= 0 && point.x <= 1)) return "x must lie in [0, 1]";
  if (!(point.y >= 0 && point.y <= 1)) return "y must lie in [0, 1]";
  if (point.x == 0 && point.y != 0) return "y must be 0 at x = 0 (the pure heavier component)";
  if (point.x == 1 && point.y != 1) return "y must be 1 at x = 1 (the pure lighter component)";
  if (previous == nullptr) return std::nullopt;
  if (!(point.x > previous->x))
    return "x must increase strictly: x = " + text::shortest(point.x) +
           " follows x = " + text::shortest(previous->x);
  if (point.y < previous->y)
    return "y must not decrease: y = " + text::shortest(point.y) + " follows y = " + text::shortest(previous->y);
  return std::nullopt;
}

TableEquilibrium::TableEquilibrium(std::vector<Point> points, Interpolation how, std::string name)
    : how_(how), name_(std::move(name)) {
  const std::string where = name_.empty() ? "" : name_ + ": ";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (auto fault = table_point_fault(i == 0 ? nullptr : &points[i - 1], points[i]))
      throw SpecError("equilibrium", where + "point " + std::to_string(i + 1) + " " +
                                         point_text(points[i]) + ": " + *fault);
  }
  points = with_ends(std::move(points));
  // The cubic needs two interior points to have slopes of its own; a straight line needs one.
  const bool cubic = how_ == Interpolation::pchip;
  if (points.size() < (cubic ? 4u : 3u))
    throw SpecError("equilibrium", where +
                                       (cubic ? "a pchip table needs at least two points"
                                              : "a linear table needs at least one point") +
                                       " strictly between x = 0 and x = 1");
  for (const Point& p : points) {
    xs_.push_back(p.x);
    ys_.push_back(p.y);
  }
  if (how_ == Interpolation::pchip) {
    const auto width = [&](std::size_t i) { return xs_[i + 1] - xs_[i]; };
    const auto secant = [&](std::size_t i) { return (ys_[i + 1] - ys_[i]) / width(i); };
    const std::size_t last = xs_.size() - 2;  // the last segment
    const double left = end_slope(width(0), width(1), secant(0), secant(1));
    const double right = end_slope(width(last), width(last - 1), secant(last), secant(last - 1));
    pchip_.emplace(std::vector<double>(xs_), std::vector<double>(ys_), left, right);
  }
}

double TableEquilibrium::y(double x) const {
  x = std::clamp(x, 0.0, 1.0);
  // The monotone cubic stays within its points' y, but rounds beyond them by an ulp or so (a
  // flat piece at y = 1 gives 1 + 2e-16): held to the mole fractions' range.
  if (pchip_) return std::clamp((*pchip_)(x), 0.0, 1.0);
  const auto above = std::upper_bound(xs_.begin() + 1, xs_.end() - 1, x);
  const auto k = static_cast<std::size_t>(above - xs_.begin());
  const double t = (x - xs_[k - 1]) / (xs_[k] - xs_[k - 1]);
  return ys_[k - 1] + t * (ys_[k] - ys_[k - 1]);
}

double TableEquilibrium::x(double y) const {
  if (!(y > 0)) return 0;
  y = std::min(y, 1.0);
  // The first point at or above y: the curve is below y on every earlier segment.
  const auto k =
      static_cast<std::size_t>(std::lower_bound(ys_.begin(), ys_.end(), y) - ys_.begin());
  if (ys_[k] == y) return xs_[k];
  const double lo = xs_[k - 1];
  const double hi = xs_[k];
  if (!pchip_) return lo + (y - ys_[k - 1]) / (ys_[k] - ys_[k - 1]) * (hi - lo);
  // A monotone cubic on one segment: one root between its ends, where the signs differ.
  std::uintmax_t iterations = 64;
  const auto root = boost::math::tools::toms748_solve(
      [&](double at) { return (*pchip_)(at)-y; }, lo, hi, ys_[k - 1] - y, ys_[k] - y,
      boost::math::tools::eps_tolerance<double>(50), iterations);
  return (root.first + root.second) / 2;
}

const char* interpolation_name(Interpolation how) { return how == Interpolation::pchip ? "pchip" : "linear"; }

std::optional<Interpolation> interpolation_named(std::string_view name) {
  for (const Interpolation how : {Interpolation::pchip, Interpolation::linear})
    if (name == interpolation_name(how)) return how;
  return std::nullopt;
}

std::string TableEquilibrium::describe() const {
  const std::string how = interpolation_name(how_);
  if (name_.empty()) return "table of " + std::to_string(xs_.size()) + " points (" + how + ")";
  return "table " + name_ + " (" + how + ")";
}

}  // namespace mt::design
