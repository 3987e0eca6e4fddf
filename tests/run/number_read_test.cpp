#include "run/number_read.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace mt {
namespace {

struct RealCase {
  const char* input;
  ReadStatus status;
  float value;       // when ok
  const char* rest;  // what the read leaves unread
};

std::string rest(StringSource& in) {
  std::string s;
  for (int c = in.get(); c != ByteSource::end; c = in.get()) s.push_back(static_cast<char>(c));
  return s;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RealRead, AcceptedAndFailingForms) {
  const float sentinel = -123.0f;
  const RealCase cases[] = {
      {"0.5", ReadStatus::ok, 0.5f, ""},
      {"  \t\r\n\v\f0.9\n", ReadStatus::ok, 0.9f, "\n"},
      {"5", ReadStatus::ok, 5.0f, ""},
      {"5.", ReadStatus::ok, 5.0f, ""},
      {".5", ReadStatus::ok, 0.5f, ""},
      {"+.5", ReadStatus::ok, 0.5f, ""},
      {"-2.5e1x", ReadStatus::ok, -25.0f, "x"},
      {"1E-1", ReadStatus::ok, 0.1f, ""},
      {"2e+2", ReadStatus::ok, 200.0f, ""},
      {"1.5.3", ReadStatus::ok, 1.5f, ".3"},
      {"0x10", ReadStatus::ok, 0.0f, "x10"},
      {"0.4 0.9", ReadStatus::ok, 0.4f, " 0.9"},
      {"-0", ReadStatus::ok, -0.0f, ""},
      // Rounding: the nearest single-precision value of the decimal number.
      {"0.99999999", ReadStatus::ok, 1.0f, ""},
      {"0.1", ReadStatus::ok, 0.100000001490116119384765625f, ""},
      {"16777217", ReadStatus::ok, 16777216.0f, ""},   // a tie: to even
      {"16777219", ReadStatus::ok, 16777220.0f, ""},   // a tie: to even, upward
      {"16777217.000000000000000000000000000000000000000000000001", ReadStatus::ok, 16777218.0f, ""},
      {"1e39", ReadStatus::ok, FLT_MAX, ""},
      {"-1e39", ReadStatus::ok, -FLT_MAX, ""},
      {"3.4028235e38", ReadStatus::ok, FLT_MAX, ""},
      {"1e99999999999999999999", ReadStatus::ok, FLT_MAX, ""},
      {"1e-40", ReadStatus::ok, 1e-40f, ""},         // subnormal
      {"1.4e-45", ReadStatus::ok, 1.4e-45f, ""},     // the least subnormal
      {"7e-46", ReadStatus::ok, 0.0f, ""},           // under half of it
      {"7.1e-46", ReadStatus::ok, 1.4e-45f, ""},
      {"-1e-50", ReadStatus::ok, -0.0f, ""},
      {"0.000000000000000000000000000000000000000000000000000001e54", ReadStatus::ok, 1.0f, ""},
      // Failing forms.
      {".", ReadStatus::not_a_number, 0, ""},
      {"-", ReadStatus::not_a_number, 0, ""},
      {"+x", ReadStatus::not_a_number, 0, "x"},
      {"1e", ReadStatus::not_a_number, 0, ""},
      {"1e+", ReadStatus::not_a_number, 0, ""},
      {"1ex", ReadStatus::not_a_number, 0, "x"},
      {"inf", ReadStatus::not_a_number, 0, "inf"},
      {"nan", ReadStatus::not_a_number, 0, "nan"},
      {"abc", ReadStatus::not_a_number, 0, "abc"},
      {"", ReadStatus::ended, 0, ""},
      {" \n\n ", ReadStatus::ended, 0, ""},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.input);
    StringSource in(c.input);
    float value = sentinel;
    EXPECT_EQ(real_read(in, value), c.status);
    EXPECT_TRUE(same_bits(value, c.status == ReadStatus::ok ? c.value : sentinel)) << value;
    EXPECT_EQ(rest(in), c.rest);
  }
}

TEST(RealRead, LongNumbersRoundExactly) {
  // A midpoint between two floats, then a non-zero digit far past any kept digit: rounds up.
  std::string upward = "16777217." + std::string(100000, '0') + "1";
  std::string tie = "16777217." + std::string(100000, '0');
  std::string zeros = "0." + std::string(100000, '0') + "1";
  std::string big = "1" + std::string(100000, '0');
  std::string scaled = "1" + std::string(100000, '0') + "e-100000";
  const std::pair<std::string, float> cases[] = {
      {upward, 16777218.0f}, {tie, 16777216.0f}, {zeros, 0.0f}, {big, FLT_MAX}, {scaled, 1.0f}};
  for (const auto& [text, expected] : cases) {
    StringSource in(text);
    float value = 0;
    ASSERT_EQ(real_read(in, value), ReadStatus::ok);
    EXPECT_TRUE(same_bits(value, expected)) << value;
  }
}

struct IntCase {
  const char* input;
  ReadStatus status;
  std::int16_t value;
  const char* rest;
};

TEST(IntRead, AcceptedAndFailingForms) {
  const IntCase cases[] = {
      {"1", ReadStatus::ok, 1, ""},
      {" \n3\n", ReadStatus::ok, 3, "\n"},
      {"3.5", ReadStatus::ok, 3, ".5"},
      {"+2", ReadStatus::ok, 2, ""},
      {"-1", ReadStatus::ok, -1, ""},
      {"010", ReadStatus::ok, 8, ""},
      {"08", ReadStatus::ok, 0, "8"},
      {"0", ReadStatus::ok, 0, ""},
      {"0abc", ReadStatus::ok, 0, "abc"},
      {"0x2", ReadStatus::ok, 2, ""},
      {"0XfF", ReadStatus::ok, 255, ""},
      {"-0x10", ReadStatus::ok, -16, ""},
      {"65537", ReadStatus::ok, 1, ""},
      {"32768", ReadStatus::ok, -32768, ""},
      {"-65535", ReadStatus::ok, 1, ""},
      {"4294967297", ReadStatus::ok, 1, ""},  // wraps in 32 bits first
      {"0x", ReadStatus::not_a_number, 0, ""},
      {"0xg", ReadStatus::not_a_number, 0, "g"},
      {"-", ReadStatus::not_a_number, 0, ""},
      {"+ 1", ReadStatus::not_a_number, 0, " 1"},
      {"x", ReadStatus::not_a_number, 0, "x"},
      {"", ReadStatus::ended, 0, ""},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.input);
    StringSource in(c.input);
    std::int16_t value = 77;
    EXPECT_EQ(int_read(in, value), c.status);
    EXPECT_EQ(value, c.status == ReadStatus::ok ? c.value : 77);
    EXPECT_EQ(rest(in), c.rest);
  }
}

TEST(IntRead, LongNumberWrapsInBoundedTime) {
  StringSource in(std::string(1000000, '9'));
  std::int16_t value = 0;
  EXPECT_EQ(int_read(in, value), ReadStatus::ok);
}

}  // namespace
}  // namespace mt
