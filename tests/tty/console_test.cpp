#include "tty/console.h"

#include <gtest/gtest.h>

#include <deque>

namespace mt {
namespace {

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::deque<KeyCodes> keys) : keys_(std::move(keys)) {}
  KeyCodes read_key() override {
    KeyCodes k = keys_.front();
    keys_.pop_front();
    return k;
  }

 private:
  std::deque<KeyCodes> keys_;
};

TEST(PlainConsole, RendersMovesAsText) {
  struct Case {
    const char* what;
    void (*script)(Console&);
    const char* output;
  };
  const Case cases[] = {
      {"right on the same row", [](Console& c) { c.write("ab"); c.gotoxy(6, 1); c.write("x"); }, "ab   x"},
      {"down: line breaks, then blanks", [](Console& c) { c.write("ab"); c.gotoxy(3, 3); c.write("x"); }, "ab\n\n  x"},
      {"up or left: a new line", [](Console& c) { c.gotoxy(1, 3); c.write("abc"); c.gotoxy(2, 2); c.write("x"); },
       "\n\nabc\n x"},
      {"left on the same row", [](Console& c) { c.write("abc"); c.gotoxy(2, 1); c.write("x"); }, "abc\n x"},
      {"outside the screen is ignored", [](Console& c) { c.write("a"); c.gotoxy(0, 5); c.gotoxy(3, -1); c.write("b"); }, "ab"},
      {"clearing starts a new page", [](Console& c) { c.write("ab\ncd"); c.clrscr(); c.gotoxy(2, 2); c.write("x"); },
       "ab\ncd\n\n x"},
      {"clearing at a line start adds nothing", [](Console& c) { c.write("ab\n"); c.clrscr(); c.write("x"); }, "ab\nx"},
      {"finish completes the last line", [](Console& c) { c.write("ab"); c.finish(); c.write("x\n"); c.finish(); }, "ab\nx\n"},
  };
  for (const Case& c : cases) {
    StringSink out;
    ScriptedKeys keys({});
    Console console(out, ConsoleForm::plain, keys);
    c.script(console);
    EXPECT_EQ(out.text, c.output) << c.what;
  }
}

TEST(TerminalConsole, WritesCursorSequencesWithinTheScreen) {
  StringSink out;
  ScriptedKeys keys({});
  Console console(out, ConsoleForm::terminal, keys, [] { return TerminalSize{40, 10}; });
  console.clrscr();
  console.gotoxy(30, 1);
  console.write("T");
  console.gotoxy(41, 2);  // beyond the 40 columns: ignored
  console.gotoxy(19, 13);  // below the 10 rows: ignored
  console.gotoxy(5, 10);
  console.finish();
  EXPECT_EQ(out.text, "\x1b[H\x1b[2J\x1b[1;30HT\x1b[10;5H\n");
}

TEST(Console, TwoCodeKeyAnswersTwoWaits) {
  StringSink out;
  ScriptedKeys keys({{0, 72}, {'a', std::nullopt}});
  Console console(out, ConsoleForm::plain, keys);
  EXPECT_EQ(console.getch(), 0);
  EXPECT_EQ(console.getch(), 72);
  EXPECT_EQ(console.getch(), 'a');
}

TEST(Console, PendingSecondCodeSurvivesAChangeOfKeySource) {
  StringSink out;
  ScriptedKeys keyboard({{'b', std::nullopt}});
  ScriptedKeys window({{0, 80}});
  Console console(out, ConsoleForm::plain, keyboard);
  console.use_keys(&window);
  EXPECT_EQ(console.getch(), 0);
  console.use_keys(nullptr);
  EXPECT_EQ(console.getch(), 80);
  EXPECT_EQ(console.getch(), 'b');
}

}  // namespace
}  // namespace mt
