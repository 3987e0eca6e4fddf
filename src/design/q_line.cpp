#include "design/q_line.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "design/errors.h"
#include "text/decimal.h"

namespace mt::design {
namespace {

/// For y = αx/(1 + (α − 1)x) along the feed line: a2·t² + b1·t + c0 = 0 with k = α − 1,
/// a2 = kq(q − 1), b1 = kq(2xf − 1) + α − k·xf, c0 = −k·xf(1 − xf) < 0. The smallest positive
/// root, in the form that does not cancel.
double constant_alpha_t(double xf, double q, double alpha) {
  const double k = alpha - 1;
  const double a2 = k * q * (q - 1);
  const double b1 = k * q * (2 * xf - 1) + alpha - k * xf;
  const double c0 = -k * xf * (1 - xf);
  const double root = std::sqrt(b1 * b1 - 4 * a2 * c0);
  if (b1 > 0) return -2 * c0 / (b1 + root);
  return (root - b1) / (2 * a2);
}

/// How far the feed line runs inside the unit square: up to y = 1 or to x = 0.
double t_limit(double xf, double q) {
  double t = std::numeric_limits<double>::infinity();
  if (q > 0) t = (1 - xf) / q;
  if (q < 1) t = std::min(t, xf / (1 - q));
  return t;
}

}  // namespace

Point q_line_point(double xf, double q, double t) { return {xf + t * (q - 1), xf + t * q}; }

Point q_line_curve(double xf, double q, const Equilibrium& curve) {
  if (const auto alpha = curve.alpha()) return q_line_point(xf, q, constant_alpha_t(xf, q, *alpha));
  if (q == 1) return {xf, curve.y(xf)};
  if (q == 0) return {curve.x(xf), xf};
  // The line starts below the curve; the first sample at or above it brackets the meeting.
  const auto below = [&](double t) {
    const Point p = q_line_point(xf, q, t);
    return curve.y(p.x) - p.y;
  };
  constexpr int steps = 64;
  const double tmax = t_limit(xf, q);
  double t0 = 0;
  double h0 = below(0);
  // A table's cubic may dip below the diagonal between the samples that showed it above; the
  // line then starts above the curve and no scan can bracket a meeting.
  if (!(h0 > 0))
    throw SpecError("equilibrium", "the curve does not lie above the diagonal at the feed, x = " +
                                       text::significant(xf, 6) + ": no column separates there");
  for (int i = 1; i <= steps; ++i) {
    const double t1 = i == steps ? tmax : tmax * i / steps;
    const double h1 = below(t1);
    if (h1 == 0) return q_line_point(xf, q, t1);
    if (h1 < 0) {
      std::uintmax_t iterations = 64;
      const auto root = boost::math::tools::toms748_solve(
          below, t0, t1, h0, h1, boost::math::tools::eps_tolerance<double>(50), iterations);
      return q_line_point(xf, q, (root.first + root.second) / 2);
    }
    t0 = t1;
    h0 = h1;
  }
  // At tmax the line stands on y = 1 or x = 0, where no curve in the unit square is above it.
  return q_line_point(xf, q, tmax);
}

}  // namespace mt::design
