#include "construction/operating_lines.h"

#include "construction/arithmetic.h"
#include "construction/pixel_space.h"

namespace mt {
namespace {

using i16 = std::int16_t;
i16 sub16(int a, int b) { return static_cast<i16>(a - b); }
i16 add16(int a, int b) { return static_cast<i16>(a + b); }

struct Point {
  i16 x, y;
};

// Each returns the end point (x2, y2) on the rectifying line of the feed line from the feed
// point (x1, y1); pd is 400·xd.

/// Saturated liquid: vertical. y2 = trunc(D·x2 / pd + c), D = pd − c, grouped so: the difference
/// times the column, then the quotient, so a height that is exactly whole stays whole. The stepping
/// takes the same rectifying line with its slope D / pd rounded first (stepping.cpp); the two
/// truncate a pixel apart wherever the height is whole but the slope is not (pd = 200, c = −740 at
/// column 170: 59 here, 58 there). The feed line's end, and so xq, yq and the stripping line, are
/// defined by this grouping: do not share a formula with the stepping.
Point liquid_feed(Point feed, ext pd, i16 c) {
  const ext d = settle(pd - c);
  return {feed.x, pixel(d * feed.x / pd + c)};
}

/// Saturated vapour: horizontal. x2 = trunc(N / D), N = (y2 − c)·xd·400, D = pd − c.
Point vapour_feed(Point feed, float xd, ext pd, i16 c) {
  const ext n = settle(static_cast<ext>(sub16(feed.y, c)) * xd * pixel_space::scale);
  const ext d = settle(pd - c);
  return {pixel(n / d), feed.y};
}

/// Half vapour: slope −1. x2 = trunc((800·xf − c)·Q), Q = pd / (800·xd − c) rounded to extended
/// first; then y2 = y1 + (x1 − x2) in 16 bits, so the drawn segment has slope exactly −1.
Point half_vapour_feed(Point feed, float xf, float xd, ext pd, i16 c) {
  const ext q = settle(pd / (pixel_space::twice_scale * static_cast<ext>(xd) - c));
  const ext p = settle((2.0f * static_cast<ext>(xf)) * pixel_space::scale - c);
  const i16 x2 = pixel(p * q);
  return {x2, add16(feed.y, sub16(feed.x, x2))};
}

}  // namespace

OperatingLines drawoperatinglines(Surface& surface, const DesignInputs& in) {
  OperatingLines lines;
  const ext pd = scaled(in.xd);

  // Rectifying line: c = trunc(pd / (rr + 1)).
  const i16 top = pixel(pd);
  lines.c = pixel(pd / settle(static_cast<ext>(in.rr) + 1));
  surface.line(top, row(top), 0, row(lines.c));

  const i16 xs = pixel(scaled(in.xf));
  const Point feed{xs, xs};
  Point meet{};
  switch (in.f) {
    case 1: meet = liquid_feed(feed, pd, lines.c); break;
    case 2: meet = vapour_feed(feed, in.xd, pd, lines.c); break;
    default: meet = half_vapour_feed(feed, in.xf, in.xd, pd, lines.c); break;
  }
  surface.line(feed.x, row(feed.y), meet.x, row(meet.y));
  lines.xq = meet.x;
  lines.yq = meet.y;

  // Stripping line. Its start row is computed in reals (450 − pb, then truncated), so it starts
  // a row above the marker's top wherever 400·xb is not whole.
  const ext pb = scaled(in.xb);
  surface.line(pixel(pb), pixel(static_cast<ext>(pixel_space::baseline) - pb), lines.xq, row(lines.yq));
  lines.solm = store_float((lines.yq - pb) / (lines.xq - pb));
  lines.solc = pixel(pb * (1 - static_cast<ext>(lines.solm)));
  return lines;
}

}  // namespace mt
