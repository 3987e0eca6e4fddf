// Numbers as text: the shortest decimal of a double, which every writer's cells use, is the
// standard library's text, digit for digit, in both layouts and at every boundary between
// them; the fixed and significant layouts; and no NaN or infinity ever written.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "text/decimal.h"

namespace mt {
namespace {

std::string standard(double value) {
  std::array<char, 64> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string ours(double value) {
  std::array<char, text::shortest_length> written{};
  return {written.data(), text::write_shortest(written.data(), value)};
}

TEST(Decimal, ShortestAsTheStandardLibraryWritesIt) {
  using limits = std::numeric_limits<double>;
  // Where the layout turns from fixed to scientific (1e4 and 1e5, 1e-4 and 1e-5), the ties
  // between them, exponents of one, two and three digits, the extremes and the signed zeros.
  const double edges[] = {0.0, -0.0, 1, -1, 0.1, 2.5, 10, 1e4, 1e5, 12345, 123456, 1.5e5, 1e15,
                          1e16, 1.2345678901234568e17, 1e21, 1e22, 1e100, 1e-4, 1e-5, 1.5e-4,
                          0.00012, 0.0001234, 1.234e-5, 1e-7, 1e-10, 1e-100, 11.708303619384003,
                          2.0 / 3.0, limits::max(), limits::lowest(), limits::min(),
                          limits::denorm_min(), limits::epsilon(), 9007199254740993.0};
  for (const double value : edges) {
    SCOPED_TRACE(standard(value));
    EXPECT_EQ(ours(value), standard(value));
  }
  // Every exponent, and the numbers of the size the designs write.
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (i % 2 == 1) value = std::uniform_real_distribution(0.0, 200.0)(random);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ours(value), standard(value)) << "bits " << bits;
  }
}

TEST(Decimal, ShortestFixedAndSignificant) {
  struct Case {
    double value;
    const char *shortest, *fixed4, *significant3;
  };
  const Case cases[] = {
      {0.1, "0.1", "0.1000", "0.1"},
      {2.0 / 3.0, "0.6666666666666666", "0.6667", "0.667"},
      {1e-7, "1e-07", "0.0000", "1e-07"},
      {1234.5, "1234.5", "1234.5000", "1.23e+03"},
      {1.558e308, "1.558e+308", "1.558e+308", "1.56e+308"},  // no 309 digits
      {std::numeric_limits<double>::quiet_NaN(), "", "", ""},
      {-std::numeric_limits<double>::infinity(), "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortest);
    EXPECT_EQ(text::shortest(c.value), c.shortest);
    EXPECT_EQ(text::fixed(c.value, 4), c.fixed4);
    EXPECT_EQ(text::significant(c.value, 3), c.significant3);
  }
}

TEST(Decimal, CountsInGroupsOfThree) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {13782, "13,782"}, {1998218, "1,998,218"}, {100000, "100,000"}};
  for (const auto& [count, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(text::grouped(count), text);
  }
}

}  // namespace
}  // namespace mt
