// Whole runs in a real terminal (tmux): screen positions, key waits answered by keys, and the
// terminal's settings restored afterwards.
#include <gtest/gtest.h>

#include "tmux.h"

namespace mt {
namespace {

using testing::Tmux;
using testing::waitforfile;

const std::string label = "The theoretical number of plates required is : ";
const std::string closing = "Coming soon ...... more chemical engg software !!!";

/// A shell command that records the terminal's settings around one run of the program.
std::string recorded(const std::string& options) {
  // The shell survives the signals sent to the program, to record what follows.
  return std::string("trap true INT TERM HUP; stty -a > before; ") + MT_PROGRAM + " " + options +
         "; echo $? > s.tmp; stty -a > a.tmp; mv a.tmp after; mv s.tmp status";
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
  ASSERT_TRUE(t.waitfortext("(Xf) :"));
  t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.waitfortext("(alpha) :"));
  t.sendkeys({"Up"});
  EXPECT_EQ(waitforfile(t.path("status")), "0\n");
  EXPECT_TRUE(t.waitfortext(label + "7"));
  EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
}

TEST(Terminal, KeyboardBreakRestoresTheTerminal) {
  Tmux t(recorded("--display none"), 80, 24);
  ASSERT_TRUE(t.waitfortext("(Xf) :"));
  t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.waitfortext("(alpha) :"));
  t.sendkeys({"C-c"});
  EXPECT_EQ(waitforfile(t.path("status")), "130\n");
  EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
}

}  // namespace
}  // namespace mt
