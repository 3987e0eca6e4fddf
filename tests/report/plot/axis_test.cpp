// Axes: where a value lies along a linear or a logarithmic axis, and where their ticks fall.
#include "report/plot/axis.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(Axis, LogarithmicAxesSpanWholeTicks) {
  struct Case {
    double from, to;
    double start, end;
    std::vector<double> ticks;
  };
  const Case cases[] = {
      {0.909, 100, 0.5, 100, {0.5, 1, 2, 5, 10, 20, 50, 100}},
      {1.05, 4, 1, 5, {1, 2, 5}},
      {0.02, 0.3, 0.02, 0.5, {0.02, 0.05, 0.1, 0.2, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const report::Axis axis = report::log_axis(c.from, c.to, "");
    EXPECT_TRUE(axis.log);
    EXPECT_DOUBLE_EQ(axis.from, c.start);
    EXPECT_DOUBLE_EQ(axis.to, c.end);
    const std::vector<double> ticks = report::tick_values(axis, false);
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]);
    EXPECT_DOUBLE_EQ(report::axis_fraction(axis, c.start), 0);
    EXPECT_DOUBLE_EQ(report::axis_fraction(axis, c.end), 1);
  }
  // Equal ratios, equal lengths.
  const report::Axis decades = report::log_axis(1, 100, "");
  EXPECT_DOUBLE_EQ(report::axis_fraction(decades, 10), 0.5);
  EXPECT_EQ(report::tick_text(decades, 100), "100");
}

TEST(Axis, LinearAxesInNiceSteps) {
  const report::Axis x = report::nice_axis(1, 4.615, "");
  EXPECT_FALSE(x.log);
  EXPECT_DOUBLE_EQ(x.step, 0.5);
  EXPECT_DOUBLE_EQ(x.from, 1);
  EXPECT_DOUBLE_EQ(x.to, 5);
  EXPECT_DOUBLE_EQ(report::axis_fraction(x, 3), 0.5);
  EXPECT_EQ(report::tick_text(x, 2), "2.0");
}

}  // namespace
}  // namespace mt
