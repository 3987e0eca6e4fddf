// A terminal's answers to questions, taken from among the keys typed meanwhile, and what they
// say of the terminal.
#include "tty/terminal_replies.h"

#include <gtest/gtest.h>

#include "present/terminal_view/terminal_report.h"

namespace mt {
namespace {

TEST(TerminalReplies, AnswersAreTakenFromAmongTheKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> answers;
    std::string keys;  ///< what stays to be read as keys
  };
  const std::string da = "\x1b[?63;1;2;4;6;9;15;16;22;28c";  // xterm as a VT340
  const std::string geometry = "\x1b[?2;0;1000;1000S";
  const Case cases[] = {
      {"the answer alone", da, da, ""},
      {"not yet", "\x1b[?63;1;2;4", std::nullopt, "\x1b[?63;1;2;4"},
      {"keys before and after", "ab" + da + "cd", da, "abcd"},
      {"a cursor key is a key", "\x1b[A" + da + "\x1b[1;2S", da, "\x1b[A\x1b[1;2S"},
      {"escape, then the answer", "\x1b" + da, da, "\x1b"},
      {"all answers up to it", "x" + geometry + "y\x1b[4;960;1280t" + da + "z",
       geometry + "\x1b[4;960;1280t" + da, "xyz"},
      {"a report after it waits", da + "\x1b[4;9;9t", da, "\x1b[4;9;9t"},
      {"other answers without it", geometry + "q", std::nullopt, geometry + "q"},
      {"two answers, one at a time", da + "k" + da, da, "k" + da},
      {"UTF-8 keys", "\xc3\xa9" + da, da, "\xc3\xa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.bytes;
    EXPECT_EQ(take_answers(bytes), c.answers);
    EXPECT_EQ(bytes, c.keys);
  }
}

TEST(TerminalReport, WhatTheAnswersSay) {
  struct Case {
    const char* name;
    std::string answers;
    bool sixels;
    int limit_width, limit_height, width, height;
  };
  const Case cases[] = {
      {"xterm as a VT340", "\x1b[?63;1;2;4;6;9;15;16;22;28c", true, 0, 0, 0, 0},
      {"xterm as a VT420", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", false, 0, 0, 0, 0},
      {"tmux", "\x1b[?1;2c", false, 0, 0, 0, 0},
      {"a VT132's class is 4, not the feature", "\x1b[?4;6c", false, 0, 0, 0, 0},
      {"the Linux console", "\x1b[?6c", false, 0, 0, 0, 0},
      {"the largest sixel image", "\x1b[?2;0;1000;1000S\x1b[?62;4c", true, 1000, 1000, 0, 0},
      {"a refused geometry question", "\x1b[?2;3;0S\x1b[?62;4c", true, 0, 0, 0, 0},
      {"the text area", "\x1b[4;960;1280t\x1b[?62;4c", true, 0, 0, 1280, 960},
      {"another window report", "\x1b[6;20;10t\x1b[?62c", false, 0, 0, 0, 0},
      {"nothing", "", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalReport r = read_report(c.answers);
    EXPECT_EQ(r.sixels, c.sixels);
    EXPECT_EQ(r.sixel_limit.width, c.limit_width);
    EXPECT_EQ(r.sixel_limit.height, c.limit_height);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
  }
}

}  // namespace
}  // namespace mt
