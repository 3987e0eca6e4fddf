// Whole runs in a real terminal (tmux): screen positions, key waits answered by keys, and the
// terminal's settings restored afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "tmux.h"

namespace mt {
namespace {

using testing::Tmux;
using testing::wait_for_file;

const std::string label = "The theoretical number of plates required is : ";
const std::string closing = "Coming soon ...... more chemical engg software !!!";

/// A shell command that records the terminal's settings around one run of the program, and the
/// program's process id in "pid". `prefix` goes before the program (an `env` setting).
std::string recorded(const std::string& options, const std::string& prefix = "") {
  // The shell survives the signals sent to the program, to record what follows.
  return "trap true INT TERM HUP; stty -a > before; sh -c 'echo $$ > pid; exec " + prefix + " " +
         MT_PROGRAM + " " + options +
         "'; echo $? > s.tmp; stty -a > a.tmp; mv a.tmp after; mv s.tmp status";
}

/// Answers the dialogue with the typical design and waits for the diagram's key wait.
void answer(Tmux& t) {
  ASSERT_TRUE(t.wait_for_text("(Xf) :"));
  t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.wait_for_text("(alpha) :"));
}

TEST(Terminal, WholeRunWithKeys) {
  Tmux t(recorded("--display none"), 80, 24);
  ASSERT_TRUE(t.wait_for_text("(Xf) :"));
  const auto start = t.screen();
  ASSERT_GE(start.size(), 3u);
  EXPECT_EQ(start[0], std::string(29, ' ') + "McCABE - THIELE DIAGRAM");
  EXPECT_EQ(start[1], "");
  EXPECT_EQ(start[2], "Enter the mole fraction of feed (Xf) :");

  t.send_keys({"1", "Enter"});
  ASSERT_TRUE(t.wait_for_text("Mole fraction of feed should lie between 0 and 1"));
  t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.wait_for_text("(alpha) :"));
  t.send_keys({"x"});
  ASSERT_TRUE(t.wait_for_text(closing));
  const auto result = t.screen();
  EXPECT_EQ(result[12], std::string(18, ' ') + label + "7");
  EXPECT_EQ(result[19], std::string(17, ' ') + closing);
  for (std::size_t r = 0; r < result.size(); ++r) {
    if (r != 12 && r != 19) {
      EXPECT_EQ(result[r], "") << "row " << r + 1;
    }
  }
  EXPECT_EQ(wait_for_file(t.path("status"), 0.5), "");  // still waiting for the second key

  t.send_keys({"y"});
  EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
  EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
}

TEST(Terminal, CursorKeyAnswersBothWaits) {
  Tmux t(recorded("--display none"), 80, 24);
  answer(t);
  t.send_keys({"Up"});
  EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
  EXPECT_TRUE(t.wait_for_text(label + "7"));
  EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
}

TEST(Terminal, KeyboardBreakRestoresTheTerminal) {
  Tmux t(recorded("--display none"), 80, 24);
  answer(t);
  t.send_keys({"C-c"});
  EXPECT_EQ(wait_for_file(t.path("status")), "130\n");
  EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
}

TEST(Terminal, SignalsRestoreTheTerminal) {
  struct Case {
    const char* name;
    int number;
    bool in_diagram;  // else during the dialogue
  };
  const Case cases[] = {{"INT", 2, false}, {"TERM", 15, false}, {"HUP", 1, false},
                        {"INT", 2, true},  {"TERM", 15, true},  {"HUP", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.in_diagram ? " with the diagram shown" : " in the dialogue"));
    Tmux t(recorded("--display terminal"), 80, 24);
    ASSERT_TRUE(t.wait_for_text("(Xf) :"));
    if (c.in_diagram) {
      t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
      ASSERT_TRUE(t.wait_for([&](const auto&) { return t.query("#{alternate_on}") == "1"; }));
    }
    const std::string pid = wait_for_file(t.path("pid"));
    ASSERT_EQ(std::system(("kill -" + std::string(c.name) + " " + pid).c_str()), 0);
    EXPECT_EQ(wait_for_file(t.path("status")), std::to_string(128 + c.number) + "\n");
    EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
    EXPECT_EQ(t.query("#{alternate_on}"), "0");
  }
}

TEST(Terminal, PlainFormWhereTheTerminalCannotMoveTheCursor) {
  for (const char* prefix : {"env -u TERM", "env TERM=dumb"}) {
    SCOPED_TRACE(prefix);
    Tmux t(recorded("", prefix), 80, 24);
    answer(t);
    t.send_keys({"x"});
    EXPECT_TRUE(t.wait_for_text(label + "7"));
    t.send_keys({"y"});
    EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
    EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
    for (const std::string& row : t.screen()) EXPECT_EQ(row.find('\x1b'), std::string::npos) << row;
  }
}

TEST(Terminal, SmallTerminalsIgnoreMovesOffTheScreen) {
  for (const auto& [columns, rows] : {std::pair{60, 20}, std::pair{40, 10}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    Tmux t(recorded("--display none"), columns, rows);
    answer(t);
    t.send_keys({"x"});
    EXPECT_TRUE(t.wait_for_text("plates"));
    t.send_keys({"y"});
    EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
    EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
  }
}

TEST(Terminal, EveryCharacterIsOneKeyAndFlowControlIsNone) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"é", {"-H", "c3", "a9"}},  // its two UTF-8 bytes, whatever the locale of the test
      {"€", {"-H", "e2", "82", "ac"}},
      // Keys as raw mode reads them and as the window has them; with flow control off they
      // never freeze the output either, so the result screen is still shown.
      {"Ctrl-S", {"C-s"}},
      {"Ctrl-Q", {"C-q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tmux t(recorded("--display none"), 80, 24);
    answer(t);
    t.send_keys(c.keys);
    EXPECT_TRUE(t.wait_for_text(closing, 5));  // the diagram's wait is answered, and shown
    EXPECT_EQ(wait_for_file(t.path("status"), 0.5), "");  // the result screen's is not
    t.send_keys({"y"});
    EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
    EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
  }
}

/// Waits up to `seconds` for the file at `path` to hold something, and returns it.
std::string wait_for_content(const std::string& path, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string text;
  while ((text = wait_for_file(path, 0)).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return text;
}

TEST(Terminal, AutomaticChoiceSaysWhyItShowsNothing) {
  // A person at the terminal and a desktop session named: the window is tried, but the display
  // does not answer; standard output is a file, so the terminal cannot show it either.
  Tmux t(std::string("DISPLAY=:65000 ") + MT_PROGRAM + " > out 2> err; echo $? > s.tmp; mv s.tmp status",
         80, 24);
  t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  const std::string err = wait_for_content(t.path("err"));
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err.rfind("mccabe-thiele: no window: the display :65000 does not open: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.back(), '\n');
  t.send_keys({"x"});
  t.send_keys({"y"});
  EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
  EXPECT_EQ(wait_for_file(t.path("err")), err);  // and nothing else
  EXPECT_NE(wait_for_file(t.path("out")).find(label + "7"), std::string::npos);
}

}  // namespace
}  // namespace mt
