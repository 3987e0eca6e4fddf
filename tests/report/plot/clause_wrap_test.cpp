// Title lines break only between clauses: a figure and what it says stay on one line.
#include <gtest/gtest.h>

#include "report/plot/clause_wrap.h"

namespace mt {
namespace {

TEST(ClauseWrap, BreaksAfterACommaOrSemicolonOnlyWhereTheLineIsFull) {
  const auto characters = [](const std::string& s) { return static_cast<double>(s.size()); };
  struct Case {
    const char* line;
    double width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"q = 1, R = 2", 12, {"q = 1, R = 2"}},
      {"q = -0.23, R = 5.756 = 1.23456 Rmin, E = 0.65", 30, {"q = -0.23,", "R = 5.756 = 1.23456 Rmin,", "E = 0.65"}},
      {"a, b, c; the stages include the reboiler", 10, {"a, b, c;", "the stages include the reboiler"}},
      {"x<sub>F</sub> = 0.5, x<sub>D</sub> = 0.9", 30, {"x<sub>F</sub> = 0.5,", "x<sub>D</sub> = 0.9"}},
      {"", 5, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(report::wrap_clauses(c.line, c.width, characters), c.lines);
  }
}

}  // namespace
}  // namespace mt
