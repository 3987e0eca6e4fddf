// A whole field as a finite number: what a table file, a parameter list, the batch's cells and
// the command line's options take as a number, and the near misses they must refuse.
#include "text/read_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace mt {
namespace {

TEST(ReadFinite, TheWholeTextOrNothing) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"0.5", 0.5},           {"-1e-7", -1e-7},        {"1E5", 1e5},
      {"2.", 2.0},            {".25", 0.25},           {"1e308", 1e308},
      {"", std::nullopt},     {" 0.5", 0.5},           {"0.5 ", 0.5},
      {"\t-2\r", -2.0},       {"  ", std::nullopt},    {"1 2", std::nullopt},
      {"+1", 1.0},            {" +.5", 0.5},           {"+-1", std::nullopt},
      {"++1", std::nullopt},  {"+", std::nullopt},     {"- 1", std::nullopt},
      {"1x", std::nullopt},   {"0,5", std::nullopt},
      {"inf", std::nullopt},  {"-inf", std::nullopt},  {"nan", std::nullopt},
      {"1e309", std::nullopt}, {"0x1p3", std::nullopt},
      {"0X1P3", std::nullopt}, {" 0x1.8p1 ", std::nullopt},
  };
  for (const auto& [input, value] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(text::read_finite(input), value);
  }
}

}  // namespace
}  // namespace mt
