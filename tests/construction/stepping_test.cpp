#include "construction/stepping.h"

#include <gtest/gtest.h>

#include "construction/arithmetic.h"
#include "construction/operating_lines.h"
#include "construction/pixel_space.h"
#include "fixtures.h"

namespace mt {
namespace {

using testing::design;
using testing::line;

/// The staircase of a design: its segments (in blue) and its plate count.
struct Staircase {
  std::vector<DrawCall> segments;
  std::optional<std::int16_t> c2;
};

Staircase staircase(const DesignInputs& in) {
  HeadlessSurface s;
  clear_faults();
  const OperatingLines lines = drawoperatinglines(s.surface, in);
  const std::size_t before = s.surface.calls().size();
  Staircase result;
  result.c2 = stepstages(s.surface, in.xd, in.xb, in.a, lines);
  const CallLog& calls = s.surface.calls();
  EXPECT_EQ(calls.at(before), (DrawCall{DrawCall::Kind::colour, 0, 0, 0, 0, 1}));
  result.segments.assign(calls.begin() + static_cast<std::ptrdiff_t>(before) + 1, calls.end());
  return result;
}

TEST(Stepping, PlateCounts) {
  struct Case {
    DesignInputs in;
    int c2;
  };
  const Case cases[] = {
      {design(0.5f, 0.9f, 0.1f, 1, 2, 2.5f), 7},
      {design(0.5f, 0.9f, 0.1f, 2, 2, 2.5f), 12},
      {design(0.5f, 0.9f, 0.1f, 3, 2, 2.5f), 8},
      {design(0.4f, 0.95f, 0.05f, 1, 1.5f, 3), 11},
      {design(0.85f, 0.9f, 0.1f, 1, 2, 2.5f), 5},
      {design(0.5f, 0.6f, 0.4f, 1, 2, 10), 1},
      {design(0.5f, 0.95f, 0.05f, 1, 4, 1.5f), 31},
      {design(0.64f, 0.71f, 0.25f, 1, 1.5f, 2), 3},
      {design(0.37f, 0.67f, 0.10f, 2, 1.5f, 3), 8},
      {design(0.5004f, 0.5005f, 0.50025f, 1, 2, 2.5f), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.xf << " " << c.in.xd << " " << c.in.xb << " "
                                      << c.in.f << " " << c.in.rr << " " << c.in.a);
    const Staircase s = staircase(c.in);
    ASSERT_TRUE(s.c2.has_value());
    EXPECT_EQ(*s.c2, c.c2);
    // Horizontal and vertical segments alternate, first and last horizontal; each horizontal one
    // is a plate, and the last ends at or left of 400·xb.
    ASSERT_EQ(s.segments.size(), static_cast<std::size_t>(2 * c.c2 - 1));
    for (std::size_t i = 0; i < s.segments.size(); ++i) {
      const DrawCall& seg = s.segments[i];
      EXPECT_EQ(seg.colour, 1);
      if (i % 2 == 0) {
        EXPECT_EQ(seg.y1, seg.y2) << i;
      } else {
        EXPECT_EQ(seg.x1, seg.x2) << i;
      }
      if (i > 0) {
        const DrawCall& before = s.segments[i - 1];
        EXPECT_EQ(std::make_pair(seg.x1, seg.y1), std::make_pair(before.x2, before.y2)) << i;
      }
    }
    EXPECT_LE(s.segments.back().x2, scaled(c.in.xb));
  }
}

TEST(Stepping, TypicalStaircaseSegmentBySegment) {
  const Staircase s = staircase(design(0.5f, 0.9f, 0.1f, 1, 2, 2.5f));
  const std::vector<DrawCall> expected{
      line(359, 91, 311, 91, 1),   line(311, 91, 311, 123, 1),  line(311, 123, 256, 123, 1),
      line(256, 123, 256, 160, 1), line(256, 160, 205, 160, 1), line(205, 160, 205, 194, 1),
      line(205, 194, 166, 194, 1), line(166, 194, 166, 244, 1), line(166, 244, 119, 244, 1),
      line(119, 244, 119, 306, 1), line(119, 306, 73, 306, 1),  line(73, 306, 73, 367, 1),
      line(73, 367, 37, 367, 1)};
  EXPECT_EQ(s.segments, expected);
}

TEST(Stepping, DecisiveSteps) {
  struct Case {
    const char* what;
    DesignInputs in;
    std::size_t step;  // 1-based
    DrawCall segment;
  };
  const Case cases[] = {
      {"one step far past the bottom composition", design(0.5f, 0.6f, 0.4f, 1, 2, 10), 1, line(240, 210, 52, 210, 1)},
      {"the end test includes equality", design(0.64f, 0.71f, 0.25f, 1, 1.5f, 2), 5, line(157, 289, 100, 289, 1)},
      {"column xq belongs to the stripping section", design(0.37f, 0.67f, 0.10f, 2, 1.5f, 3), 8, line(68, 297, 68, 302, 1)},
      {"the first step is always made", design(0.5004f, 0.5005f, 0.50025f, 1, 2, 2.5f), 1, line(200, 250, 114, 250, 1)},
      {"feed near the distillate", design(0.85f, 0.9f, 0.1f, 1, 2, 2.5f), 2, line(311, 91, 311, 133, 1)},
      // The slope 914/200 is rounded first, so its product with column 100, less 714, lies a
      // little above −257 and truncates to −256; the difference times the column first gives −257.
      {"the rectifying step takes its slope first", design(0.2f, 0.5f, 0.1f, 1, -1.28f, 3), 2, line(100, 250, 100, 706, 1)},
  };
  for (const Case& c : cases) {
    const Staircase s = staircase(c.in);
    ASSERT_GE(s.segments.size(), c.step) << c.what;
    EXPECT_EQ(s.segments[c.step - 1], c.segment) << c.what;
  }
}

TEST(Stepping, EndlessStaircaseStopsWhenItsStateRepeats) {
  struct Case {
    DesignInputs in;
    std::size_t steps;  // the steps that move before the walk comes to rest
    int x, y;           // where it rests, as a pixel length and a height
  };
  const Case cases[] = {
      {design(0.5f, 0.9f, 0.1f, 1, 0.5f, 2.5f), 13, 250, 323},
      {design(0.4f, 0.95f, 0.05f, 2, 1.5f, 3), 23, 115, 220},
  };
  for (const Case& c : cases) {
    const Staircase s = staircase(c.in);
    EXPECT_FALSE(s.c2.has_value());
    ASSERT_GE(s.segments.size(), c.steps);
    const DrawCall& rest = s.segments[c.steps - 1];
    EXPECT_EQ(std::make_pair(int{rest.x2}, 450 - rest.y2), std::make_pair(c.x, c.y));
    // Every later step has zero length, and the walk stops at its first repeat.
    for (std::size_t i = c.steps; i < s.segments.size(); ++i) {
      EXPECT_EQ(s.segments[i].x1, s.segments[i].x2);
      EXPECT_EQ(s.segments[i].y1, s.segments[i].y2);
    }
    EXPECT_LE(s.segments.size(), c.steps + 4);
  }
}

TEST(Stepping, VolatilityOfOneOrBelowNeverEnds) {
  for (float a : {1.0f, 0.8f, 0.3f}) {
    const Staircase s = staircase(design(0.5f, 0.9f, 0.1f, 1, 2, a));
    EXPECT_FALSE(s.c2.has_value()) << a;
  }
}

TEST(Stepping, NonPositiveVolatilityFaults) {
  // yy = a / (a - 1) makes the divisor zero: a = -1 at the first step, at height 200.
  HeadlessSurface s;
  const DesignInputs in = design(0.3f, 0.5f, 0.1f, 1, 2, -1);
  clear_faults();
  const OperatingLines lines = drawoperatinglines(s.surface, in);
  try {
    stepstages(s.surface, in.xd, in.xb, in.a, lines);
    ADD_FAILURE() << "no fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_STREQ(fault.word(), "Divide by 0");
  }
}

}  // namespace
}  // namespace mt
