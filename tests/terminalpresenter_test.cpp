// Whole runs with the diagram in the terminal itself (tmux): the alternate screen shows it in
// braille symbols fitted to the terminal, a key brings back the main screen with the results,
// and the terminal is as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "tmux.h"

namespace mt {
namespace {

using testing::Tmux;
using testing::waitforfile;

const std::string plates = "The theoretical number of plates required is : 7";

/// Braille dots (U+2801..U+28FF) in one screen row.
int dots(const std::string& row) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < row.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(row[i]), b1 = static_cast<unsigned char>(row[i + 1]),
               b2 = static_cast<unsigned char>(row[i + 2]);
    if (b0 == 0xE2 && b1 >= 0xA0 && b1 <= 0xA3 && !(b1 == 0xA0 && b2 == 0x80)) ++n;
  }
  return n;
}

/// Characters (not bytes) in a row.
int width(const std::string& row) {
  return static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(TerminalRun, ShowsTheDiagramInSymbolsAtEverySize) {
  struct Size {
    int columns, rows;
  };
  for (const Size s : {Size{80, 24}, Size{200, 60}}) {
    SCOPED_TRACE(std::to_string(s.columns) + "x" + std::to_string(s.rows));
    Tmux t(std::string("stty -a > before; ") + MT_PROGRAM +
               " --display terminal; echo $? > s.tmp; stty -a > a.tmp; mv a.tmp after; mv s.tmp status",
           s.columns, s.rows);
    ASSERT_TRUE(t.waitfortext("(Xf) :"));
    t.sendkeys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
    // The diagram: dots on most rows, within the screen, and the dialogue's text gone.
    const auto drawn = [&](const std::vector<std::string>& rows) {
      return std::count_if(rows.begin(), rows.end(),
                           [](const std::string& r) { return dots(r) > 0; }) >= s.rows / 2;
    };
    ASSERT_TRUE(t.waitfor(drawn));
    const auto diagram = t.screen();
    for (const std::string& row : diagram) {
      EXPECT_LE(width(row), s.columns);
      EXPECT_EQ(row.find("Enter the"), std::string::npos) << row;
    }
    EXPECT_EQ(diagram.size(), static_cast<std::size_t>(s.rows));
    ASSERT_FALSE(diagram.empty());
    EXPECT_EQ(diagram.back(), "");  // the last row is kept free
    EXPECT_EQ(waitforfile(t.path("status"), 0.3), "");    // waiting for the key

    t.sendkeys({"x"});
    ASSERT_TRUE(t.waitfortext(plates));
    const auto result = t.screen();
    for (const std::string& row : result) EXPECT_EQ(dots(row), 0) << row;  // main screen, blank
    t.sendkeys({"y"});
    EXPECT_EQ(waitforfile(t.path("status")), "0\n");
    EXPECT_EQ(waitforfile(t.path("after")), waitforfile(t.path("before")));
  }
}

}  // namespace
}  // namespace mt
