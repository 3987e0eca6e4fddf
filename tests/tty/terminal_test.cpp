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
using testing::waitforfile;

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
  ASSERT_TRUE(t.waitfortext("(Xf) :"));
  t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.waitfortext("(alpha) :"));
}

TEST(Terminal, WholeRunWithKeys) {
  Tmux t(recorded("--display none"), 80, 24);
  ASSERT_TRUE(t.waitfortext("(Xf) :"));
  const auto start = t.screen();
  ASSERT_GE(start.size(), 3u);
  EXPECT_EQ(start[0], std::string(29, ' ') + "McCABE - THIELE DIAGRAM");
  EXPECT_EQ(start[1], "");
  EXPECT_EQ(start[2], "Enter the mole fraction of feed (Xf) :");

  t.sendkeys({"1", "Enter"});
  ASSERT_TRUE(t.waitfortext("Mole fraction of feed should lie between 0 and 1"));
  t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.waitfortext("(alpha) :"));
  t.sendkeys({"x"});
  ASSERT_TRUE(t.waitfortext(closing));
  const auto result = t.screen();
  EXPECT_EQ(result[12], std::string(18, ' ') + label + "7");
  EXPECT_EQ(result[19], std::string(17, ' ') + closing);
  for (std::size_t r = 0; r < result.size(); ++r) {
    if (r != 12 && r != 19) {
      EXPECT_EQ(result[r], "") << "row " << r + 1;
    }
  }
  EXPECT_EQ(waitforfile(t.path("status"), 0.5), "");  // still waiting for the second key

  t.sendkeys({"y"});
  EXPECT_EQ(waitforfile(t.path("status")), "0\n");
  EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
}

TEST(Terminal, CursorKeyAnswersBothWaits) {
  Tmux t(recorded("--display none"), 80, 24);
  answer(t);
  t.sendkeys({"Up"});
  EXPECT_EQ(waitforfile(t.path("status")), "0\n");
  EXPECT_TRUE(t.waitfortext(label + "7"));
  EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
}

TEST(Terminal, KeyboardBreakRestoresTheTerminal) {
  Tmux t(recorded("--display none"), 80, 24);
  answer(t);
  t.sendkeys({"C-c"});
  EXPECT_EQ(waitforfile(t.path("status")), "130\n");
  EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
}

TEST(Terminal, SignalsRestoreTheTerminal) {
  struct Case {
    const char* name;
    int number;
    bool indiagram;  // else during the dialogue
  };
  const Case cases[] = {{"INT", 2, false}, {"TERM", 15, false}, {"HUP", 1, false},
                        {"INT", 2, true},  {"TERM", 15, true},  {"HUP", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.indiagram ? " with the diagram shown" : " in the dialogue"));
    Tmux t(recorded("--display terminal"), 80, 24);
    ASSERT_TRUE(t.waitfortext("(Xf) :"));
    if (c.indiagram) {
      t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
      ASSERT_TRUE(t.waitfor([&](const auto&) { return t.query("#{alternate_on}") == "1"; }));
    }
    const std::string pid = waitforfile(t.path("pid"));
    ASSERT_EQ(std::system(("kill -" + std::string(c.name) + " " + pid).c_str()), 0);
    EXPECT_EQ(waitforfile(t.path("status")), std::to_string(128 + c.number) + "\n");
    EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
    EXPECT_EQ(t.query("#{alternate_on}"), "0");
  }
}

TEST(Terminal, PlainFormWhereTheTerminalCannotMoveTheCursor) {
  for (const char* prefix : {"env -u TERM", "env TERM=dumb"}) {
    SCOPED_TRACE(prefix);
    Tmux t(recorded("", prefix), 80, 24);
    answer(t);
    t.sendkeys({"x"});
    EXPECT_TRUE(t.waitfortext(label + "7"));
    t.sendkeys({"y"});
    EXPECT_EQ(waitforfile(t.path("status")), "0\n");
    EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
    for (const std::string& row : t.screen()) EXPECT_EQ(row.find('\x1b'), std::string::npos) << row;
  }
}

TEST(Terminal, SmallTerminalsIgnoreMovesOffTheScreen) {
  for (const auto& [columns, rows] : {std::pair{60, 20}, std::pair{40, 10}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    Tmux t(recorded("--display none"), columns, rows);
    answer(t);
    t.sendkeys({"x"});
    EXPECT_TRUE(t.waitfortext("plates"));
    t.sendkeys({"y"});
    EXPECT_EQ(waitforfile(t.path("status")), "0\n");
    EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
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
    t.sendkeys(c.keys);
    EXPECT_TRUE(t.waitfortext(closing, 5));  // the diagram's wait is answered, and shown
    EXPECT_EQ(waitforfile(t.path("status"), 0.5), "");  // the result screen's is not
    t.sendkeys({"y"});
    EXPECT_EQ(waitforfile(t.path("status")), "0\n");
    EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
  }
}

/// Waits up to `seconds` for the file at `path` to hold something, and returns it.
std::string waitforcontent(const std::string& path, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string text;
  while ((text = waitforfile(path, 0)).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return text;
}

TEST(Terminal, AutomaticChoiceSaysWhyItShowsNothing) {
  // A person at the terminal and a desktop session named: the window is tried, but the display
  // does not answer; standard output is a file, so the terminal cannot show it either.
  Tmux t(std::string("DISPLAY=:65000 ") + MT_PROGRAM + " > out 2> err; echo $? > s.tmp; mv s.tmp status",
         80, 24);
  t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  const std::string err = waitforcontent(t.path("err"));
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err.rfind("mccabe-thiele: no window: the display :65000 does not open: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.back(), '\n');
  t.sendkeys({"x"});
  t.sendkeys({"y"});
  EXPECT_EQ(waitforfile(t.path("status")), "0\n");
  EXPECT_EQ(waitforfile(t.path("err")), err);  // and nothing else
  EXPECT_NE(waitforfile(t.path("out")).find(label + "7"), std::string::npos);
}

}  // namespace
}  // namespace mt
