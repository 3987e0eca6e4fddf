#include "run/dialogue.h"

#include <gtest/gtest.h>

#include "tty/keys.h"
#include "transcript.h"

namespace mt {
namespace {

using namespace mt::testing;

class NoKeys : public KeySource {
 public:
  KeyCodes read_key() override { return {}; }
};

struct Case {
  const char* what;
  const char* input;
  std::string output;  // after the title
  DesignInputs expected;
};

TEST(Dialogue, Transcripts) {
  const Case cases[] = {
      {"one line answers every prompt", "0.5 0.9 0.1 1 2 2.5\n", all_prompts,
       {0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}},
      {"one value a line, DOS line ends", "0.5\r\n0.9\r\n0.1\r\n2\r\n2\r\n2.5\r\n", all_prompts,
       {0.5f, 0.9f, 0.1f, 2, 2.0f, 2.5f}},
      {"feed composition out of range, 0.99999999 rounding to 1", "1\n0\n0.99999999\n1e39\n0.5 0.9 0.1 1 2 2.5\n",
       ask_xf + bad_xf + ask_xf + bad_xf + ask_xf + bad_xf + ask_xf + bad_xf + ask_xf + ask_xd + ask_xb + ask_feed + ask_rr +
           aska,
       {0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}},
      {"compositions equal to the feed's", "0.5 0.5 0.95 0.5 0.6 0.1 3 2 2.5\n",
       ask_xf + ask_xd + bad_xd + ask_xd + ask_xb + bad_xb + ask_xb + bad_xb + ask_xb + ask_feed +
           ask_rr + aska,
       {0.5f, 0.95f, 0.1f, 3, 2.0f, 2.5f}},
      {"xb is compared with xf, not xd", "0.5 0.9 0.7 0.1 1 2 2.5\n",
       ask_xf + ask_xd + ask_xb + bad_xb + ask_xb + ask_feed + ask_rr + aska, {0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}},
      {"feed codes 0, 4 and octal 010 ask again with no message; 0x2 is 2",
       "0.5 0.9 0.1 0 4 010 0x2 2 2.5\n", ask_xf + ask_xd + ask_xb + ask_feed + ask_feed + ask_feed + ask_feed + ask_rr + aska,
       {0.5f, 0.9f, 0.1f, 2, 2.0f, 2.5f}},
      {"65537 is saturated liquid", "0.5 0.9 0.1 65537 2 2.5\n", all_prompts, {0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}},
      {"3.5 at the feed question leaves .5 for the reflux ratio", "0.5 0.9 0.1 3.5 2.5\n", all_prompts,
       {0.5f, 0.9f, 0.1f, 3, 0.5f, 2.5f}},
      {"empty lines are passed over", "\n\n0.5\n\n0.9 0.1\n1\n\n2\n2.5", all_prompts, {0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}},
      {"reflux ratio and volatility are taken as typed", "0.5 0.9 0.1 1 -1 -3\n", all_prompts,
       {0.5f, 0.9f, 0.1f, 1, -1.0f, -3.0f}},
      {"not a number: the rest of the line goes, the same question again",
       "abc 0.7\n0.5 0.9 x\n0.1 1 1e 5\n2 .5\n", ask_xf + not_a_number + ask_xf + ask_xd + ask_xb + not_a_number + ask_xb +
           ask_feed + ask_rr + not_a_number + ask_rr + aska,
       {0.5f, 0.9f, 0.1f, 1, 2.0f, 0.5f}},
      {"not a number at the feed question asks all four lines again", "0.5 0.9 0.1 z\n2 2 2.5\n",
       ask_xf + ask_xd + ask_xb + ask_feed + not_a_number + ask_feed + ask_rr + aska, {0.5f, 0.9f, 0.1f, 2, 2.0f, 2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StringSink out;
    NoKeys keys;
    Console console(out, ConsoleForm::plain, keys);
    StringSource in(c.input);
    const DesignInputs got = run_dialogue(console, in);
    EXPECT_EQ(out.text, title + c.output);
    EXPECT_EQ(got.xf, c.expected.xf);
    EXPECT_EQ(got.xd, c.expected.xd);
    EXPECT_EQ(got.xb, c.expected.xb);
    EXPECT_EQ(got.f, c.expected.f);
    EXPECT_EQ(got.rr, c.expected.rr);
    EXPECT_EQ(got.a, c.expected.a);
  }
}

TEST(Dialogue, EndOfInputEndsIt) {
  const std::pair<const char*, std::string> cases[] = {
      {"", ask_xf},
      {"0.5 0.9", ask_xf + ask_xd + ask_xb},
      {"0.5 0.9 0.1 1 2", ask_xf + ask_xd + ask_xb + ask_feed + ask_rr + aska},
      {"0.5 0.9 0.1 1 2 -", ask_xf + ask_xd + ask_xb + ask_feed + ask_rr + aska + not_a_number + aska},
      {"2 2 2 2", ask_xf + bad_xf + ask_xf + bad_xf + ask_xf + bad_xf + ask_xf + bad_xf + ask_xf},
  };
  for (const auto& [input, output] : cases) {
    SCOPED_TRACE(input);
    StringSink out;
    NoKeys keys;
    Console console(out, ConsoleForm::plain, keys);
    StringSource in(input);
    EXPECT_THROW(run_dialogue(console, in), InputEnded);
    EXPECT_EQ(out.text, title + output);
  }
}

}  // namespace
}  // namespace mt
