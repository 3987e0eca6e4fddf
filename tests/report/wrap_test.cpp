// Text wrapped under a lead: lines within the width, the lead's columns indenting the rest, text
// that fits left as it is, a multi-byte character one column.
#include "report/wrap.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(Hanging, WrapsUnderTheLead) {
  struct Case {
    const char* lead;
    const char* text;
    std::size_t width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"w: ", "fits  as  it is", 20, "w: fits  as  it is\n"},
      {"w: ", "one two three four", 12, "w: one two\n   three\n   four\n"},
      {"w: ", "one two three", 13, "w: one two\n   three\n"},
      {"", "a longerthanthewidth b", 6, "a\nlongerthanthewidth\nb\n"},
      {"t ", "80 °C °C °C", 10, "t 80 °C °C\n  °C\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(report::hanging(c.lead, c.text, c.width), c.wrapped);
  }
}

}  // namespace
}  // namespace mt
