// Blanks trimmed from the ends of a table row's field or an option's item, the carriage return
// of a Windows line among them; what lies between is kept.
#include "text/trim.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TEST(Trim, BothEndsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.5", "0.5"}, {"  0.5\t", "0.5"}, {"0.1 0.2\r", "0.1 0.2"},
      {"\t a = 1 ", "a = 1"}, {"", ""}, {" \t\r ", ""},
  };
  for (const auto& [input, trimmed] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(text::trim(input), trimmed);
  }
}

}  // namespace
}  // namespace mt
