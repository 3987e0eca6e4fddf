#include "design/minimum_reflux.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cstdint>
#include <limits>

#include "design/errors.h"
#include "design/flows.h"
#include "text/decimal.h"
#include "design/q_line.h"
#include "design/samples.h"

namespace mt::design {
namespace {

/// The column's fixed compositions and, per mole of feed, its distillate and bottoms.
struct Column {
  double xd;
  double xb;
  double q;
  double distillate;
  double bottoms;
};

/// The refluxes at which each operating line passes through the curve point (x, y), above the
/// diagonal: the rectifying line at R = (xd − y)/(y − x); the stripping line, slope
/// (RD + q)/(RD + q − B), at RD + q = B(y − xb)/(y − x). Any higher reflux lowers both lines.
struct Touch {
  double rectifying;
  double stripping;
  /// Either line passing at or below (x, y) keeps the column's path there below the curve.
  double reflux() const { return std::min(rectifying, stripping); }
};

Touch touch(const Column& c, double x, double y) {
  return {(c.xd - y) / (y - x), (c.bottoms * (y - c.xb) / (y - x) - c.q) / c.distillate};
}

Touch touch_curve(const Column& c, const Equilibrium& curve, double x) {
  return touch(c, x, curve.y(x));
}

MinimumReflux feed_pinch(const Column& c, const Point& p) {
  return {touch(c, p.x, p.y).rectifying, Pinch{Pinch::Kind::feed, p, Section::rectifying, std::nullopt}};
}

void require_above_diagonal(const Equilibrium& curve, const std::vector<double>& xs) {
  for (const double x : xs) {
    if (!(curve.y(x) > x))
      throw SpecError("equilibrium",
                      "the curve does not lie above the diagonal at x = " + text::significant(x, 6) +
                          ", between xb and xd: no column separates there");
  }
}

/// The highest of the touching refluxes over [xb, xd]: the binding touch. A scan finds the
/// best sample; minimisation refines it between that sample's neighbours; the feed pinch wins
/// unless a touch inside a section binds measurably harder.
MinimumReflux searched(const Column& c, const Equilibrium& curve, double xf, double q) {
  std::vector<double> xs = samples(curve, c.xb, c.xd, 32);
  require_above_diagonal(curve, xs);
  const Point feed = q_line_curve(xf, q, curve);
  const bool feed_inside = feed.x >= c.xb && feed.x <= c.xd;
  if (feed_inside) xs.insert(std::upper_bound(xs.begin(), xs.end(), feed.x), feed.x);

  std::size_t best = 0;
  double best_reflux = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double r = touch_curve(c, curve, xs[i]).reflux();
    if (r > best_reflux) {
      best = i;
      best_reflux = r;
    }
  }
  const double lo = xs[best == 0 ? 0 : best - 1];
  const double hi = xs[std::min(best + 1, xs.size() - 1)];
  std::uintmax_t iterations = 100;
  const auto [x, negative] = boost::math::tools::brent_find_minima(
      [&](double at) { return -touch_curve(c, curve, at).reflux(); }, lo, hi,
      std::numeric_limits<double>::digits / 2, iterations);
  // A table's knot is a corner, where minimisation comes no closer than its tolerance in x;
  // the best sample, which may be that knot, can stand higher.
  const bool cornered = best_reflux >= -negative;
  const double inside = cornered ? best_reflux : -negative;
  const double at = cornered ? xs[best] : x;

  if (feed_inside) {
    const MinimumReflux at_feed = feed_pinch(c, feed);
    if (!(inside > at_feed.reflux + 1e-9 * std::max(1.0, std::abs(at_feed.reflux)))) return at_feed;
  }
  const Touch t = touch_curve(c, curve, at);
  const Section section = t.rectifying <= t.stripping ? Section::rectifying : Section::stripping;
  return {inside, Pinch{Pinch::Kind::tangent, {at, curve.y(at)}, section, std::nullopt}};
}

/// Where the stripping section runs out of vapour: V' = 0 at R = (1 − q)/D − 1, the lines then
/// meeting on the feed line at x = xb, t = (xf − xb)/(1 − q) along it (q < 1 wherever it binds).
MinimumReflux boilup_limit(const DesignSpec& inputs) {
  const Point meet = q_line_point(inputs.xf, inputs.q, (inputs.xf - inputs.xb) / (1 - inputs.q));
  return {reflux_for_vapour(inputs), Pinch{Pinch::Kind::boilup, meet, Section::stripping, std::nullopt}};
}

}  // namespace

MinimumReflux minimum_reflux(const DesignSpec& inputs, const Equilibrium& curve) {
  const double distillate = (inputs.xf - inputs.xb) / (inputs.xd - inputs.xb);
  const Column c{inputs.xd, inputs.xb, inputs.q, distillate, 1 - distillate};
  MinimumReflux found;
  const bool concave = curve.alpha().has_value();
  const Point feed = concave ? q_line_curve(inputs.xf, inputs.q, curve) : Point{};
  if (concave && feed.x >= inputs.xb && feed.x <= inputs.xd) {
    found = feed_pinch(c, feed);
  } else {
    // Also a concave curve whose feed pinch lies beyond xb or xd: its touch is then at an end.
    found = searched(c, curve, inputs.xf, inputs.q);
  }
  found.reflux = std::max(found.reflux, 0.0);
  // Below the boil-up limit no column works, however the lines stand against the curve; it
  // binds where the feed line meets the curve below xb, or nowhere on [xb, xd] clear of it.
  if (reflux_for_vapour(inputs) > found.reflux) return boilup_limit(inputs);
  return found;
}

}  // namespace mt::design
