// Whole runs with the diagram in the terminal itself: in tmux, the alternate screen shows it in
// symbols fitted to the terminal, again after a stop, and a key brings back the main screen with
// the results, the terminal as it was; on a terminal the test plays itself, the terminal's own
// answers choose sixels and their scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "pty.h"
#include "tmux.h"

namespace mt {
namespace {

using testing::Tmux;
using testing::wait_for_file;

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
    ASSERT_TRUE(t.wait_for_text("(Xf) :"));
    t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
    // The diagram: dots on most rows, within the screen, and the dialogue's text gone.
    const auto drawn = [&](const std::vector<std::string>& rows) {
      return std::count_if(rows.begin(), rows.end(),
                           [](const std::string& r) { return dots(r) > 0; }) >= s.rows / 2;
    };
    ASSERT_TRUE(t.wait_for(drawn));
    const auto diagram = t.screen();
    for (const std::string& row : diagram) {
      EXPECT_LE(width(row), s.columns);
      EXPECT_EQ(row.find("Enter the"), std::string::npos) << row;
    }
    EXPECT_EQ(diagram.size(), static_cast<std::size_t>(s.rows));
    ASSERT_FALSE(diagram.empty());
    EXPECT_EQ(diagram.back(), "");  // the last row is kept free
    EXPECT_EQ(wait_for_file(t.path("status"), 0.3), "");    // waiting for the key

    t.send_keys({"x"});
    ASSERT_TRUE(t.wait_for_text(plates));
    const auto result = t.screen();
    for (const std::string& row : result) EXPECT_EQ(dots(row), 0) << row;  // main screen, blank
    t.send_keys({"y"});
    EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
    EXPECT_EQ(wait_for_file(t.path("after")), wait_for_file(t.path("before")));
  }
}

/// Whether most rows of the screen (more than half of `rows`) show something, and each of them
/// `shows` it.
bool drawn(const std::vector<std::string>& screen, int rows,
           bool (*shows)(const std::string& row)) {
  return std::count_if(screen.begin(), screen.end(), shows) > rows / 2;
}
bool shows_dots(const std::string& row) { return dots(row) > 0; }
bool shows_ascii(const std::string& row) {
  return row.find_first_not_of(' ') != std::string::npos &&
         std::all_of(row.begin(), row.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(TerminalRun, AsciiWhereTheLocaleIsNotUtf8) {
  Tmux t(std::string("LC_ALL=C ") + MT_PROGRAM +
             " --display terminal; echo $? > s.tmp; mv s.tmp status",
         80, 24);
  ASSERT_TRUE(t.wait_for_text("(Xf) :"));
  t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  ASSERT_TRUE(t.wait_for([](const std::vector<std::string>& rows) {
    return drawn(rows, 24, shows_ascii);
  })) << testing::join(t.screen());
  for (const std::string& row : t.screen()) EXPECT_EQ(dots(row), 0) << row;
  t.send_keys({"x"});
  ASSERT_TRUE(t.wait_for_text(plates));
  t.send_keys({"y"});
  EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
}

TEST(TerminalRun, DrawsThePictureAgainAfterAStop) {
  // A shell with job control, as the user has: Ctrl-Z stops the run, fg continues it.
  Tmux t("PS1='$ ' exec sh -i", 80, 24);
  ASSERT_TRUE(t.wait_for_text("$"));
  t.send_keys({std::string(MT_PROGRAM) + " --display terminal", "Enter"});
  ASSERT_TRUE(t.wait_for_text("(Xf) :"));
  t.send_keys({"0.5 0.9 0.1 1 2 2.5", "Enter"});
  const auto picture = [](const std::vector<std::string>& rows) {
    return drawn(rows, 24, shows_dots);
  };
  ASSERT_TRUE(t.wait_for(picture));
  t.send_keys({"C-z"});
  ASSERT_TRUE(t.wait_for_text("Stopped")) << testing::join(t.screen());
  EXPECT_EQ(t.query("#{alternate_on}"), "0");  // the shell's own screen while stopped
  t.send_keys({"fg", "Enter"});
  ASSERT_TRUE(t.wait_for(picture)) << testing::join(t.screen());
  EXPECT_EQ(t.query("#{alternate_on}"), "1");
  EXPECT_EQ(t.query("#{cursor_flag}"), "0");
  // And the run goes on as before: a key to the results, a key to the end.
  t.send_keys({"x"});
  ASSERT_TRUE(t.wait_for_text(plates));
  t.send_keys({"y"});
  ASSERT_TRUE(t.wait_for([&](const std::vector<std::string>& rows) {
    return std::find(rows.begin(), rows.end(), "$") != rows.end();  // the shell's prompt
  }));
  t.send_keys({"echo $? > s.tmp; mv s.tmp status", "Enter"});
  EXPECT_EQ(wait_for_file(t.path("status")), "0\n");
}

/// How many times `text` occurs in `bytes`.
std::size_t occurrences(const std::string& bytes, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
    ++n;
  return n;
}

TEST(TerminalRun, AsksTheTerminalWhetherItTakesSixels) {
  struct Case {
    const char* name;
    std::string term;
    testing::PtySize size;
    std::vector<std::string> answers;  ///< to each question in turn; "" leaves one unanswered
    int scale;                         ///< of the sixel image; 0 for symbols
  };
  const std::string vt340 = "\x1b[?63;1;2;4;6;9;15;16;22;28c";
  const Case cases[] = {
      // Cells of 6x13 (xterm counts its border in): room for twice the screen, but xterm takes
      // images of 1000x1000 at most.
      {"xterm as a VT340", "xterm", {230, 80, 1384, 1044}, {"\x1b[?2;0;1000;1000S" + vt340}, 1},
      {"no largest image said", "xterm", {230, 80, 1380, 1040}, {"\x1b[?62;4c"}, 2},
      {"pixels asked where the system does not know them", "xterm", {230, 80, 0, 0},
       {"\x1b[?62;4c", "\x1b[4;1040;1380t\x1b[?62;4c"}, 2},
      {"foot, within its largest image", "foot", {200, 60, 2000, 1200},
       {"\x1b[?2;0;1280;960S\x1b[?62;4c"}, 2},
      {"no sixels", "xterm", {230, 80, 1380, 1040}, {"\x1b[?64;1;2;6;9;15;22c"}, 0},
      {"no answer", "xterm", {230, 80, 1380, 1040}, {""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::Pty t({"--display", "terminal"}, {"TERM=" + c.term, "LC_ALL=C.UTF-8"}, c.size);
    ASSERT_TRUE(t.wait_for_text("(Xf) :"));
    t.type("0.5 0.9 0.1 1 2 2.5\n");
    // A key typed before the answer arrives stays a key: it answers the diagram's wait.
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      ASSERT_TRUE(t.wait_for([&](const std::string& out) {
        return occurrences(out, "\x1b[c") > i;
      })) << "question " << i + 1;
      if (!c.answers[i].empty()) t.type((i == 0 ? "x" : "") + c.answers[i]);
    }
    if (c.answers.front().empty()) {
      ASSERT_TRUE(t.wait_for_text("\xe2\xa0", 5));  // braille after the wait for an answer
      t.type("x");
    }
    ASSERT_TRUE(t.wait_for_text(plates));
    t.type("y");
    EXPECT_EQ(t.wait(), 0);
    EXPECT_EQ(occurrences(t.output(), "\x1b[c"), c.answers.size());
    // The sixel image's raster attributes: square pixels, its width and height.
    const std::string raster = "\x1bP0;1;0q\"1;1;";
    const std::size_t image = t.output().find(raster);
    ASSERT_EQ(image != std::string::npos, c.scale > 0);
    if (image != std::string::npos) {
      std::size_t used = 0;
      const std::string size = t.output().substr(image + raster.size(), 20);
      EXPECT_EQ(std::stoi(size, &used), 640 * c.scale);
      EXPECT_EQ(std::stoi(size.substr(used + 1)), 480 * c.scale);
    } else {
      EXPECT_GT(dots(t.output()), 100);
    }
  }
}

}  // namespace
}  // namespace mt
