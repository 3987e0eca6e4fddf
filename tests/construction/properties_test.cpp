// Properties of the whole construction over many random designs, each from a fixed seed so that a
// failure reproduces; the failing design is printed exactly (hexadecimal floats) and in decimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "construction/arithmetic.h"
#include "construction/diagram.h"
#include "construction/pixel_space.h"
#include "fixtures.h"

namespace mt {
namespace {

std::string describe(const DesignInputs& in) {
  char text[400];
  std::snprintf(text, sizeof text,
                "design xf=%a xd=%a xb=%a f=%d rr=%a a=%a (%.9g %.9g %.9g %d %.9g %.9g)",
                double{in.xf}, double{in.xd}, double{in.xb}, in.f, double{in.rr}, double{in.a},
                double{in.xf}, double{in.xd}, double{in.xb}, in.f, double{in.rr}, double{in.a});
  return text;
}

/// One construction: its outcome and the calls split at the staircase's colour change.
struct Construction {
  std::optional<std::int16_t> c2;
  std::optional<std::string> fault;  // the fault's word, if one ended it
  CallLog before;                    // up to the colour change: frame, curve, markers, lines
  std::vector<DrawCall> staircase;   // everything after it
};

Construction construct(const DesignInputs& in) {
  HeadlessSurface s;
  Construction result;
  try {
    result.c2 = draw_diagram(s.surface, in);
  } catch (const ArithmeticFault& fault) {
    result.fault = fault.word();
  }
  const CallLog& calls = s.surface.calls();
  const auto change = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
    return c.kind == DrawCall::Kind::colour && c.colour == 1;
  });
  result.before.assign(calls.begin(), change);
  if (change != calls.end()) result.staircase.assign(change + 1, calls.end());
  return result;
}

/// Checks that the staircase is a walk of alternating horizontal and vertical lines, each from
/// where the one before ended, and that a count, if any, is its number of horizontal lines.
void expect_walk(const Construction& c) {
  std::size_t horizontal = 0;
  for (std::size_t i = 0; i < c.staircase.size(); ++i) {
    const DrawCall& seg = c.staircase[i];
    ASSERT_EQ(seg.kind, DrawCall::Kind::line) << "segment " << i;
    if (i % 2 == 0) {
      ASSERT_EQ(seg.y1, seg.y2) << "segment " << i << " is not horizontal";
      ++horizontal;
    } else {
      ASSERT_EQ(seg.x1, seg.x2) << "segment " << i << " is not vertical";
    }
    if (i > 0) {
      const DrawCall& last = c.staircase[i - 1];
      ASSERT_TRUE(seg.x1 == last.x2 && seg.y1 == last.y2) << "segment " << i << " is detached";
    }
  }
  // The count is 16-bit: a walk of more than 32767 plates wraps it, as the program does.
  if (c.c2) {
    EXPECT_EQ(*c.c2, static_cast<std::int16_t>(horizontal));
  }
}

// ---- Designs comfortably above the minimum reflux ----------------------------------------------

using real = long double;

struct Curve {
  real a;
  real y(real x) const { return a * x / (1 + (a - 1) * x); }
  real x(real y) const { return y / (a - (a - 1) * y); }
  real slope(real x) const { return a / ((1 + (a - 1) * x) * (1 + (a - 1) * x)); }
};

struct Point {
  real x, y;
};

/// Where the feed line from (xf, xf) meets the curve: the pinch.
Point pinch(const Curve& eq, real xf, int f) {
  switch (f) {
    case 1: return {xf, eq.y(xf)};
    case 2: return {eq.x(xf), xf};
    default: {
      // y = 2·xf − x on the curve: (a−1)x² + (a + 1 − 2xf(a−1))x − 2xf = 0, the positive root.
      const real b = eq.a + 1 - 2 * xf * (eq.a - 1);
      const real x = (-b + std::sqrt(b * b + 8 * xf * (eq.a - 1))) / (2 * (eq.a - 1));
      return {x, 2 * xf - x};
    }
  }
}

/// Where the rectifying line of slope l through (xd, xd) meets the feed line.
Point meeting(real xd, real l, real xf, int f) {
  switch (f) {
    case 1: return {xf, xd + l * (xf - xd)};
    case 2: return {xd - (xd - xf) / l, xf};
    default: {
      const real x = (2 * xf - xd * (1 - l)) / (1 + l);
      return {x, 2 * xf - x};
    }
  }
}

/// Whether the pixel construction of a design keeps strictly below the curve, so its staircase
/// must end. The drawn lines differ from the real ones: the rectifying line only lies lower (its
/// intercept is truncated, it still passes through (400·xd, 400·xd)); the stripping line starts
/// less than a pixel above (400·xb, 400·xb) and ends at the drawn meeting point, which lies
/// within 4 pixels left and 2 pixels above the real one (a rectifying slope of at least 1/3
/// turns a pixel of height into at most 3 of width). A point moved u up and w left loses at most
/// u + s·w of its height below a curve of slope s, so the real stripping line must clear the
/// curve by that, plus a pixel for the rounding of the steps, all along; and the rectifying line
/// must clear it 4 pixels left of the real meeting point, where the drawing may still use it.
bool clears_the_curve(const DesignInputs& in) {
  const Curve eq{in.a};
  const real xb = in.xb, xd = in.xd;
  const real l = static_cast<real>(in.rr) / (static_cast<real>(in.rr) + 1);
  const Point meet = meeting(xd, l, in.xf, in.f);
  if (400 * (meet.x - xb) < 8) return false;  // not a stripping section to speak of
  for (int i = 0; i <= 64; ++i) {
    const real t = i / 64.0L;
    const real x = xb + t * (meet.x - xb), y = xb + t * (meet.y - xb);
    const real up = 1 + t, left = 4 * t;
    if (400 * (eq.y(x) - y) < up + eq.slope(x) * left + 1) return false;
  }
  const real x = meet.x - 4 / 400.0L;
  return 400 * (eq.y(x) - (xd + l * (x - xd))) >= 1;
}

/// The minimum reflux ratio: that of the rectifying line through the pinch of the feed line,
/// of slope (xd − y)/(xd − x) = Rmin/(Rmin + 1). A pinch above xd puts no bound on it.
real minimum_reflux(const DesignInputs& in) {
  const Point p = pinch(Curve{in.a}, in.xf, in.f);
  return p.y < in.xd ? (in.xd - p.y) / (p.y - p.x) : 0;
}

/// A random design with 0 < xb < xf < xd < 1, a relative volatility of 1.2 to 10 and a reflux
/// ratio of 1.5·Rmin + 0.5; nullopt when the pixel construction could still reach the curve.
std::optional<DesignInputs> comfortable_design(std::mt19937_64& random) {
  std::uniform_real_distribution<float> fraction(0.005f, 0.995f);
  std::uniform_real_distribution<real> log_volatility(std::log(1.2L), std::log(10.0L));
  float x[3] = {fraction(random), fraction(random), fraction(random)};
  std::sort(x, x + 3);
  DesignInputs in;
  in.xb = x[0];
  in.xf = x[1];
  in.xd = x[2];
  in.f = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 3)(random));
  in.a = static_cast<float>(std::exp(log_volatility(random)));
  if (!(in.xb < in.xf && in.xf < in.xd)) return std::nullopt;
  in.rr = static_cast<float>(1.5L * minimum_reflux(in) + 0.5L);
  if (!clears_the_curve(in)) return std::nullopt;
  return in;
}

// A design comfortably above the minimum in reals that still pinches in pixels: xd lies a
// quarter of a pixel right of xf, the real meeting point under a pixel below the curve, and the
// drawn one, two pixels left of it, above the curve; the walk comes to rest there. The one such
// design in 300000 random ones without the filter above; the filter refuses it.
TEST(Properties, PixelRoundingCanPinchAComfortableDesign) {
  const DesignInputs in = testing::design(0x1.f810d2p-1f, 0x1.f8671ep-1f, 0x1.0ab014p-4f, 2,
                                          0x1.9f250ep-1f, 0x1.357c7cp+0f);
  EXPECT_EQ(in.rr, static_cast<float>(1.5L * minimum_reflux(in) + 0.5L));
  EXPECT_FALSE(clears_the_curve(in));
  EXPECT_EQ(construct(in).c2, std::nullopt);
}

TEST(Properties, ComfortableDesignsStepToTheBottomComposition) {
  std::mt19937_64 random(20240517);
  int tested = 0, drawn = 0;
  while (tested < 3000) {
    ASSERT_LT(++drawn, 100000) << "the generator rejects nearly every design";
    const std::optional<DesignInputs> in = comfortable_design(random);
    if (!in) continue;
    ++tested;
    SCOPED_TRACE(describe(*in));
    const Construction c = construct(*in);
    ASSERT_FALSE(c.fault) << *c.fault;
    ASSERT_TRUE(c.c2.has_value()) << "the staircase never ends";
    ASSERT_NO_FATAL_FAILURE(expect_walk(c));

    // It starts on the diagonal at the distillate, ends with the first horizontal line that
    // reaches 400·xb or beyond; the line before that stopped right of it.
    ASSERT_EQ(c.staircase.size() % 2, 1u);
    const std::int16_t top = pixel(scaled(in->xd));
    EXPECT_TRUE(c.staircase.front().x1 == top && c.staircase.front().y1 == row(top));
    EXPECT_LE(c.staircase.back().x2, scaled(in->xb));
    if (c.staircase.size() >= 3) {
      EXPECT_GT(c.staircase[c.staircase.size() - 3].x2, scaled(in->xb));
    }

    // The operating lines meet on the feed line: the stripping line ends exactly where the feed
    // line does, and that point lies on the drawn rectifying line within a pixel.
    ASSERT_GE(c.before.size(), 3u);
    const DrawCall& rectifying = c.before[c.before.size() - 3];
    const DrawCall& feed = c.before[c.before.size() - 2];
    const DrawCall& stripping = c.before.back();
    EXPECT_TRUE(stripping.x2 == feed.x2 && stripping.y2 == feed.y2);
    const int dx = feed.x2 - feed.x1, dy = feed.y2 - feed.y1;  // dy in rows, growing downward
    switch (in->f) {
      case 1: EXPECT_EQ(dx, 0); EXPECT_LE(dy, 0); break;
      case 2: EXPECT_EQ(dy, 0); EXPECT_LE(dx, 0); break;
      default: EXPECT_EQ(dx, dy); EXPECT_LE(dx, 0); break;
    }
    // The meeting point is under a pixel, in the larger of the two directions, from the
    // rectifying line through the distillate point (400·xd, 400·xd) and the drawn intercept.
    // A half-vapour feed line is drawn with slope −1 from the truncated feed point, up to two
    // pixels below the line x + y = 800·xf that its end was found on: there, under two.
    const real pd = scaled(in->xd), c0 = row(rectifying.y2);
    const real xq = feed.x2, yq = row(feed.y2);
    const real across = (pd - c0) * xq - pd * (yq - c0);  // across the direction (pd, pd − c0)
    EXPECT_LT(std::fabs(across) / (pd + std::fabs(pd - c0)), in->f == 3 ? 2.0L : 1.0L);
  }
}

// ---- Arbitrary inputs --------------------------------------------------------------------------

/// Random single-precision values as the real read can give them: any finite bit pattern
/// (subnormals, both zeros, ±FLT_MAX), ordinary magnitudes, and the values at the edges.
class Values {
 public:
  explicit Values(std::uint64_t seed) : random_(seed) {}

  float any() {
    switch (pick(4)) {
      case 0: {
        float v;
        do v = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
        while (!std::isfinite(v));
        return v;
      }
      case 1: return std::uniform_real_distribution<float>(-20, 20)(random_);
      case 2: return static_cast<float>(pick(21)) - 10;
      default: {
        static constexpr float edges[] = {0.0f,      -0.0f,     FLT_MAX,  -FLT_MAX,
                                          FLT_MIN,   -FLT_MIN,  FLT_TRUE_MIN, -FLT_TRUE_MIN,
                                          1e-35f,    -1e-35f,   1.0f - FLT_EPSILON / 2, 1e30f};
        return edges[pick(std::size(edges))];
      }
    }
  }

  /// A value in (0, 1): any bit pattern there, an ordinary fraction, or one a few units from
  /// either end.
  float fraction() {
    switch (pick(3)) {
      case 0: {
        float v;
        do v = std::bit_cast<float>(static_cast<std::uint32_t>(random_() & 0x3fffffff));
        while (!(v > 0 && v < 1));
        return v;
      }
      case 1: return std::uniform_real_distribution<float>(FLT_TRUE_MIN, 1)(random_);
      default: {
        const auto units = static_cast<std::uint32_t>(1 + pick(8));
        return pick(2) == 0 ? std::bit_cast<float>(units)
                            : std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0f) - units);
      }
    }
  }

  /// Three fractions ordered as the dialogue insists; nullopt when two coincide.
  std::optional<DesignInputs> design() {
    float x[3] = {fraction(), fraction(), fraction()};
    // Neighbouring compositions are the hardest case: sometimes make two of them adjacent.
    if (pick(4) == 0) x[1] = std::nextafter(x[0], pick(2) == 0 ? 0.0f : 1.0f);
    std::sort(x, x + 3);
    if (!(x[0] < x[1] && x[1] < x[2] && x[0] > 0 && x[2] < 1)) return std::nullopt;
    DesignInputs in;
    in.xb = x[0];
    in.xf = x[1];
    in.xd = x[2];
    in.f = static_cast<std::int16_t>(1 + pick(3));
    in.rr = any();
    // Volatilities just either side of 1 make the longest walks: the curve hugs the diagonal.
    switch (pick(3)) {
      case 0: in.a = std::uniform_real_distribution<float>(0.5f, 12)(random_); break;
      case 1: in.a = std::uniform_real_distribution<float>(0.98f, 1.02f)(random_); break;
      default: in.a = any(); break;
    }
    return in;
  }

 private:
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  std::mt19937_64 random_;
};

TEST(Properties, ArbitraryInputsEndWithACountAPinchOrAFault) {
  // The walk stops at its first repeated state: the first point, then at most 65536 columns.
  constexpr std::size_t max_segments = 2 * 65536 + 2;
  Values values(7081);
  for (int tested = 0; tested < 4000;) {
    const std::optional<DesignInputs> in = values.design();
    if (!in) continue;
    ++tested;
    SCOPED_TRACE(describe(*in));
    Construction c;
    ASSERT_NO_THROW(c = construct(*in));  // anything but an arithmetic fault escapes here
    if (c.fault) {
      EXPECT_TRUE(*c.fault == "Domain" || *c.fault == "Divide by 0" || *c.fault == "Overflow")
          << *c.fault;
    }
    EXPECT_LE(c.staircase.size(), max_segments);
    ASSERT_NO_FATAL_FAILURE(expect_walk(c));
    if (c.c2) {
      ASSERT_FALSE(c.staircase.empty());
      EXPECT_LE(c.staircase.back().x2, scaled(in->xb));
    }
  }
}

}  // namespace
}  // namespace mt
