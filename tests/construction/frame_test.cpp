#include "construction/frame.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace mt {
namespace {

using testing::line;

std::vector<DrawCall> curve_points(float a) {
  HeadlessSurface s;
  drawcurve(s.surface, a);
  return s.surface.calls();
}

TEST(Frame, AxesDiagonalAndTicksInOrder) {
  HeadlessSurface s;
  drawframe(s.surface);
  std::vector<DrawCall> expected{line(0, 450, 400, 450), line(0, 450, 0, 50), line(0, 450, 400, 50)};
  for (int d = 40; d <= 400; d += 40) {
    expected.push_back(line(0, 450 - d, 5, 450 - d));
    expected.push_back(line(d, 450, d, 445));
  }
  EXPECT_EQ(s.surface.calls(), expected);
}

TEST(Curve, SamplesDriftAsSinglePrecisionAccumulates) {
  const auto points = curve_points(2.5f);
  ASSERT_EQ(points.size(), 401u);
  std::vector<int> per_column(401);
  for (const DrawCall& p : points) {
    ASSERT_EQ(p.kind, DrawCall::Kind::point);
    ASSERT_EQ(p.colour, 15);
    ++per_column[static_cast<std::size_t>(p.x1)];
  }
  for (int column : {0, 7, 31}) EXPECT_EQ(per_column[static_cast<std::size_t>(column)], 2) << column;
  for (int column : {4, 13, 400}) EXPECT_EQ(per_column[static_cast<std::size_t>(column)], 0) << column;
  // Point n lies in column n for n = 0, 5..7 and 14..31, in column n - 1 otherwise.
  for (int n = 1; n <= 400; ++n) {
    const bool own = (n >= 5 && n <= 7) || (n >= 14 && n <= 31);
    EXPECT_EQ(points[static_cast<std::size_t>(n)].x1, own ? n : n - 1) << n;
  }
}

TEST(Curve, KnownPointsForSeveralVolatilities) {
  struct Case {
    float a;
    std::size_t n;
    int x, y;
  };
  const Case cases[] = {
      {2.5f, 0, 0, 450}, {2.5f, 1, 0, 448}, {2.5f, 2, 1, 446}, {2.5f, 200, 199, 165},
      {2.5f, 400, 399, 51}, {100.0f, 400, 399, 50},
  };
  for (const Case& c : cases) {
    const auto points = curve_points(c.a);
    EXPECT_EQ(points[c.n].x1, c.x) << c.a << " point " << c.n;
    EXPECT_EQ(points[c.n].y1, c.y) << c.a << " point " << c.n;
  }
}

TEST(Curve, DegenerateVolatilities) {
  for (const DrawCall& p : curve_points(1.0f)) EXPECT_EQ(p.y1, 450 - p.x1);  // the diagonal
  for (const DrawCall& p : curve_points(0.0f)) EXPECT_EQ(p.y1, 450);         // the x axis
  for (float a : {0.5f, 0.9f})
    for (const DrawCall& p : curve_points(a)) EXPECT_GE(p.y1, 450 - p.x1);  // below the diagonal
}

TEST(Markers, FromTheAxisUpToTheDiagonal) {
  struct Case {
    float v;
    int column;
  };
  const Case cases[] = {{0.95f, 379}, {0.7f, 279}, {0.9f, 359}, {0.5f, 200}, {0.05f, 20}, {0.0025f, 0}};
  for (const Case& c : cases) {
    HeadlessSurface s;
    drawmarkers(s.surface, c.v, c.v, c.v);
    const DrawCall expected = line(c.column, 450, c.column, 450 - c.column);
    EXPECT_EQ(s.surface.calls(), (CallLog{expected, expected, expected})) << c.v;
  }
}

TEST(Construction, MakesTheFrameCurveAndMarkerCallsInOrder) {
  HeadlessSurface s;
  drawframe(s.surface);
  drawcurve(s.surface, 2.5f);
  drawmarkers(s.surface, 0.9f, 0.1f, 0.5f);
  const CallLog& calls = s.surface.calls();
  ASSERT_EQ(calls.size(), 427u);
  EXPECT_EQ(calls[424], line(359, 450, 359, 91));
  EXPECT_EQ(calls[425], line(40, 450, 40, 410));
  EXPECT_EQ(calls[426], line(200, 450, 200, 250));
}

}  // namespace
}  // namespace mt
