#include "construction/operating_lines.h"

#include <gtest/gtest.h>

#include "construction/arithmetic.h"
#include "fixtures.h"

namespace mt {
namespace {

using testing::design;
using testing::line;

struct Example {
  DesignInputs in;
  DrawCall rectifying, feed, stripping;
  OperatingLines lines;
};

TEST(OperatingLines, WorkedExamples) {
  const Example examples[] = {
      // xd = 0.9 is held just below, so 400·xd is just below 360; xb = 0.1 just above.
      {design(0.5f, 0.9f, 0.1f, 1, 2, 2.5f), line(359, 91, 0, 331), line(200, 250, 200, 198),
       line(40, 409, 200, 198), {119, 200, 252, 1.32500005f, -13}},
      {design(0.5f, 0.9f, 0.1f, 2, 2, 2.5f), line(359, 91, 0, 331), line(200, 250, 120, 250),
       line(40, 409, 120, 250), {119, 120, 200, 2.0f, -40}},
      {design(0.5f, 0.9f, 0.1f, 3, 2, 2.5f), line(359, 91, 0, 331), line(200, 250, 168, 218),
       line(40, 409, 168, 218), {119, 168, 232, 1.5f, -20}},
      // Every input held exactly.
      {design(0.5f, 0.875f, 0.125f, 1, 3, 2.5f), line(350, 100, 0, 363), line(200, 250, 200, 213),
       line(50, 400, 200, 213), {87, 200, 237, 187.0f / 150.0f, -12}},
      {design(0.5f, 0.875f, 0.125f, 2, 3, 2.5f), line(350, 100, 0, 363), line(200, 250, 150, 250),
       line(50, 400, 150, 250), {87, 150, 200, 1.5f, -25}},
      {design(0.5f, 0.875f, 0.125f, 3, 3, 2.5f), line(350, 100, 0, 363), line(200, 250, 178, 228),
       line(50, 400, 178, 228), {87, 178, 222, 1.34375f, -17}},
      // Half vapour on a whole column: Q lies just below 0.52, so xq is 116, not 117.
      {design(0.3125f, 0.8125f, 0.125f, 3, 12, 2.5f), line(325, 125, 0, 425),
       line(125, 325, 116, 316), line(50, 400, 116, 316), {25, 116, 134, 84.0f / 66.0f, -13}},
      // The stored single-precision solm decides solc: -8, not -7.
      {design(0.317f, 0.413f, 0.168f, 1, 4, 2.5f), line(165, 285, 0, 417), line(126, 324, 126, 317),
       line(67, 382, 126, 317), {33, 126, 133, 1.11904764f, -8}},
      // A negative reflux ratio other than -1: the rectifying line runs below the screen.
      {design(0.5f, 0.9f, 0.1f, 1, -2, 2.5f), line(359, 91, 0, 809), line(200, 250, 200, 410),
       line(40, 409, 200, 410), {-359, 200, 40, 0.0f, 0}},
      // The liquid feed line ends at the rectifying line's height 940·170/200 − 740 = 59 exactly:
      // the difference times the column first. The slope 940/200 taken first would give 58.99….
      {design(0.425f, 0.5f, 0.1f, 1, -1.27f, 2.5f), line(200, 250, 0, 1190), line(170, 280, 170, 391),
       line(40, 409, 170, 391), {-740, 170, 59, 0.146153837f, 34}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(::testing::Message() << e.in.xf << " " << e.in.xd << " " << e.in.xb << " f="
                                      << e.in.f << " rr=" << e.in.rr);
    HeadlessSurface s;
    const OperatingLines lines = drawoperatinglines(s.surface, e.in);
    EXPECT_EQ(s.surface.calls(), (CallLog{e.rectifying, e.feed, e.stripping}));
    if (e.in.rr == -2) {
      EXPECT_EQ(lines.c, e.lines.c);
      EXPECT_EQ(lines.xq, e.lines.xq);
      EXPECT_EQ(lines.yq, e.lines.yq);
    } else {
      EXPECT_EQ(lines, e.lines);
    }
  }
}

TEST(OperatingLines, FeedConditionsOnAWholeColumn) {
  const std::pair<int, std::pair<int, int>> cases[] = {{1, {125, 140}}, {2, {108, 125}}, {3, {116, 134}}};
  for (const auto& [f, meet] : cases) {
    HeadlessSurface s;
    const OperatingLines lines = drawoperatinglines(s.surface, design(0.3125f, 0.8125f, 0.125f, f, 12, 2.5f));
    EXPECT_EQ(std::make_pair(int{lines.xq}, int{lines.yq}), meet) << "f=" << f;
  }
}

TEST(OperatingLines, StrippingLineStartsAtARowComputedInReals) {
  const std::pair<float, std::pair<int, int>> cases[] = {
      {0.1f, {40, 409}}, {0.168f, {67, 382}}, {0.125f, {50, 400}}, {0.001f, {0, 449}}, {1e-20f, {0, 450}}};
  for (const auto& [xb, start] : cases) {
    HeadlessSurface s;
    drawoperatinglines(s.surface, design(0.5f, 0.9f, xb, 1, 2, 2.5f));
    const DrawCall stripping = s.surface.calls().at(2);
    EXPECT_EQ(std::make_pair(int{stripping.x1}, int{stripping.y1}), start) << xb;
  }
}

TEST(OperatingLines, PixelValuesBeyondSixteenBitsKeepTheirLowBits) {
  HeadlessSurface s;
  // The quotient is 36000.03...: its low 16 bits as a signed value.
  const OperatingLines lines = drawoperatinglines(s.surface, design(0.5f, 0.9f, 0.1f, 1, -0.99f, 2.5f));
  EXPECT_EQ(lines.c, -29536);
}

struct FaultCase {
  const char* what;
  DesignInputs in;
  const char* word;
  CallLog drawn;
};

TEST(OperatingLines, DegenerateDesignsFault) {
  const FaultCase cases[] = {
      {"rr = -1", design(0.5f, 0.9f, 0.1f, 1, -1, 2.5f), "Divide by 0", {}},
      {"vapour feed parallel to a horizontal rectifying line", design(0.3f, 0.5f, 0.1f, 2, 0, 2.5f),
       "Divide by 0", {line(200, 250, 0, 250)}},
      {"half-vapour feed parallel to the rectifying line", design(0.3f, 0.5f, 0.1f, 3, -0.5f, 2.5f),
       "Divide by 0", {line(200, 250, 0, 50)}},
      {"vertical stripping line", design(0.251f, 0.9f, 0.25f, 1, 2, 2.5f), "Divide by 0",
       {line(359, 91, 0, 331), line(100, 350, 100, 265), line(100, 350, 100, 265)}},
      {"stripping line of no length", design(0.251f, 0.9f, 0.25f, 1, 1000, 2.5f), "Domain",
       {line(359, 91, 0, 450), line(100, 350, 100, 350), line(100, 350, 100, 350)}},
      {"slope beyond single precision", design(0.002f, 0.9f, 1e-40f, 1, 2, 2.5f), "Overflow",
       {line(359, 91, 0, 331), line(0, 450, 0, 331), line(0, 450, 0, 331)}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessSurface s;
    clear_faults();
    try {
      drawoperatinglines(s.surface, c.in);
      ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault& fault) {
      EXPECT_STREQ(fault.word(), c.word);
    }
    EXPECT_EQ(s.surface.calls(), c.drawn);
  }
}

}  // namespace
}  // namespace mt
