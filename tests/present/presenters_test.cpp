// The choice of presenter, and the parts of the window and terminal presenters that need no
// display: where the screen goes in a window, how it is reduced for a terminal.
#include "present/none_presenter.h"
#include "run/presenter_choice.h"
#include "tty/surroundings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "present/auto_presenter.h"
#include "present/presenter_factory.h"
#include "present/terminal_view/symbol_picture.h"
#include "present/terminal_view/terminal_presenter.h"
#include "present/terminal_view/terminal_picture.h"
#include "present/window/window_presenter.h"
#include "fixtures.h"
#include "xvfb.h"

namespace mt {
namespace {

using testing::ScopedEnv;

/// Records what was asked of it.
class RecordingPresenter : public Presenter {
 public:
  RecordingPresenter(bool opens, std::string& log, std::string name)
      : opens_(opens), log_(log), name_(std::move(name)) {}
  bool open(std::string& reason) override {
    log_ += name_ + ".open ";
    if (!opens_) reason = name_ + " cannot open";
    return opens_;
  }
  KeyCodes show_and_wait(const Framebuffer&) override {
    log_ += name_ + ".show ";
    return {name_[0], std::nullopt};
  }
  void close() override { log_ += name_ + ".close "; }

 private:
  bool opens_;
  std::string& log_;
  std::string name_;
};

TEST(Presenters, AutomaticUsesTheFirstThatOpens) {
  struct Case {
    std::vector<bool> opens;  // the candidates', then the last resort's
    bool opened;
    std::string log;
    std::string notice;  // on the error stream
  };
  const Case cases[] = {
      {{true, true}, true, "a.open a.show a.close ", ""},
      {{false, true, true}, true, "a.open b.open b.show b.close ", ""},
      // Nothing opened: the key wait is the last resort's, which is then not open either.
      {{false, false}, false, "a.open b.open b.show ", ""},
      // Down to the last resort although others were there: one line says why.
      {{false, false, true}, true, "a.open b.open c.open c.show c.close ",
       "mccabe-thiele: no a: a cannot open; no b: b cannot open\n"},
      // Only the last resort to try (a pipeline): nothing to say.
      {{true}, true, "a.open a.show a.close ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    std::string log;
    const auto make = [&](std::size_t i) {
      return std::make_unique<RecordingPresenter>(c.opens[i], log, std::string(1, char('a' + i)));
    };
    std::vector<AutoPresenter::Candidate> candidates;
    for (std::size_t i = 0; i + 1 < c.opens.size(); ++i)
      candidates.push_back({std::string(1, char('a' + i)), make(i)});
    StringSink notices;
    AutoPresenter presenter(std::move(candidates), make(c.opens.size() - 1), notices);
    std::string reason;
    ASSERT_EQ(presenter.open(reason), c.opened);
    if (c.opened) {
      presenter.show_and_wait(Framebuffer{});
      presenter.close();
    } else {
      EXPECT_EQ(reason, "b cannot open");
      presenter.show_and_wait(Framebuffer{});
    }
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(notices.text, c.notice);
  }
}

TEST(Presenters, NotOpenTheKeyWaitIsTheKeyboards) {
  // No terminal: the keyboard's wait is a single code 0, at once.
  Keyboard keyboard(false);
  const Surroundings nowhere;
  struct Case {
    const char* name;
    std::unique_ptr<Presenter> presenter;
    bool try_open;  // a failed open first
  };
  Case cases[] = {
      {"window", std::make_unique<WindowPresenter>(keyboard, nowhere), false},
      {"window that failed", std::make_unique<WindowPresenter>(keyboard, nowhere), true},
      {"terminal picture", std::make_unique<TerminalPresenter>(keyboard, nowhere), false},
      {"module that did not load", make_window_presenter(keyboard, nowhere), true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    if (c.try_open) {
      ASSERT_FALSE(c.presenter->open(reason));
    }
    EXPECT_EQ(c.presenter->show_and_wait(Framebuffer{}), KeyCodes{});
  }
}

TEST(Presenters, ExplicitChoicesFailWithTheReason) {
  const Surroundings nowhere;  // no display, no terminal
  Keyboard keyboard(false);
  struct Case {
    DisplayMode mode;
    const char* reason;
  };
  const Case cases[] = {
      {DisplayMode::window, "no graphical display"},
      {DisplayMode::terminal, "standard output is not a terminal that can show pictures"},
  };
  for (const Case& c : cases) {
    StringSink notices;
    auto presenter = make_presenter(c.mode, keyboard, nowhere, notices);
    std::string reason;
    EXPECT_FALSE(presenter->open(reason));
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(Presenters, AutomaticWithNeitherDisplayNorTerminalShowsNothing) {
  const Surroundings nowhere;
  Keyboard keyboard(false);
  StringSink notices;
  auto presenter = make_presenter(DisplayMode::automatic, keyboard, nowhere, notices);
  std::string reason;
  ASSERT_TRUE(presenter->open(reason));
  EXPECT_EQ(notices.text, "");  // nothing was there to fail: nothing to say
  auto* automatic = dynamic_cast<AutoPresenter*>(presenter.get());
  ASSERT_NE(automatic, nullptr);
  EXPECT_NE(dynamic_cast<NonePresenter*>(automatic->chosen()), nullptr);
  EXPECT_EQ(presenter->show_and_wait(Framebuffer{}), KeyCodes{});  // no keyboard: at once
  presenter->close();
}

TEST(Presenters, WindowGivesSdlsReasonWhenTheDisplayIsNotThere) {
  // A display name that no server answers: SDL's video start-up fails.
  ScopedEnv display("DISPLAY", ":65000"), wayland("WAYLAND_DISPLAY", nullptr);
  Keyboard keyboard(false);
  Surroundings around;
  around.display = ":65000";
  WindowPresenter presenter(keyboard, around);
  std::string reason;
  EXPECT_FALSE(presenter.open(reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_NE(reason, "no graphical display");
}

TEST(WindowPlacement, WholeScalesCentred) {
  struct Case {
    int width, height;
    WindowPlacement place;
  };
  const Case cases[] = {
      {640, 480, {1, 0, 0}},       {1279, 959, {1, 319, 239}}, {1280, 960, {2, 0, 0}},
      {1920, 1080, {2, 320, 60}},  {2000, 1000, {2, 360, 20}}, {3840, 2160, {4, 640, 120}},
      {320, 240, {1, -160, -120}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(place_in_window(c.width, c.height), c.place) << c.width << "x" << c.height;
}

std::uint8_t colour_at(const std::vector<std::uint32_t>& rgba, int width, int x, int y) {
  const std::uint32_t p = rgba[static_cast<std::size_t>(y * width + x)];
  const std::uint32_t rgb = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
  for (std::uint8_t c = 0; c < 16; ++c)
    if (palette[c] == rgb) return c;
  return 255;
}

TEST(FitScreen, ThinLinesSurviveReduction) {
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 0);  // top row, white
  s.surface.setcolor(1);
  s.surface.line(333, 0, 333, 479);  // one column, blue, crossing the white row
  s.surface.putpixel(639, 479, 14);
  const int width = 122, height = 46;  // braille dots of an 80×24 terminal
  const auto dots = fit_screen(s.surface.framebuffer(), width, height);
  ASSERT_EQ(dots.size(), std::size_t{width * height});
  const int column = 333 * width / 640;
  for (int y = 1; y < height; ++y) EXPECT_EQ(colour_at(dots, width, column, y), 1) << "row " << y;
  for (int x = 0; x < width; ++x)
    if (x != column) {
      EXPECT_EQ(colour_at(dots, width, x, 0), 15) << "column " << x;
    }
  EXPECT_EQ(colour_at(dots, width, width - 1, height - 1), 14);
  EXPECT_EQ(colour_at(dots, width, 10, 10), 0);
}

TEST(FitScreen, EnlargementRepeatsPixels) {
  HeadlessSurface s;
  s.surface.putpixel(1, 0, 4);
  const auto big = fit_screen(s.surface.framebuffer(), 1280, 960);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(colour_at(big, 1280, x, y), (x == 2 || x == 3) ? 4 : 0) << x << "," << y;
}

TEST(TerminalPicture, GraphicsFromTheEnvironment) {
  struct Case {
    std::vector<std::string> environment;
    TerminalGraphics graphics;
  };
  const Case cases[] = {
      {{"TERM=xterm-256color"}, TerminalGraphics::symbols},
      {{"TERM=linux"}, TerminalGraphics::symbols},
      {{"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0"}, TerminalGraphics::symbols},
      {{"TERM=xterm-kitty", "KITTY_WINDOW_ID=1"}, TerminalGraphics::kitty},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, TerminalGraphics::iterm},
      {{"TERM=foot"}, TerminalGraphics::sixels},
      {{"TERM=mlterm"}, TerminalGraphics::sixels},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TerminalPicture(c.environment, true).graphics(), c.graphics) << c.environment[0];
}

/// What a symbol picture writes after each cursor move: where (row, column), how many
/// characters, and how many of them are braille dots (not the blank pattern).
struct Placed {
  int row = 0, column = 0, width = 0, dots = 0;
};

std::vector<Placed> placements(const std::string& bytes) {
  std::vector<Placed> out;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      const std::string parameters = bytes.substr(i + 2, end - i - 2);
      const std::size_t semicolon = parameters.find(';');
      if (end < bytes.size() && bytes[end] == 'H' && semicolon != std::string::npos)
        out.push_back({std::stoi(parameters.substr(0, semicolon)),
                       std::stoi(parameters.substr(semicolon + 1)), 0, 0});
      i = end + 1;
      continue;
    }
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (!out.empty() && (lead & 0xC0) != 0x80) {
      ++out.back().width;
      // U+2801..U+28FF in UTF-8: E2 A0 81 .. E2 A3 BF
      if (lead == 0xE2 && i + 2 < bytes.size()) {
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const auto b2 = static_cast<unsigned char>(bytes[i + 2]);
        if (b1 >= 0xA0 && b1 <= 0xA3 && !(b1 == 0xA0 && b2 == 0x80)) ++out.back().dots;
      }
    }
    ++i;
  }
  return out;
}

TEST(TerminalPicture, SymbolsFitTheTerminal) {
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 479);
  s.surface.line(0, 479, 639, 0);
  const TerminalPicture picture({"TERM=xterm-256color", "COLORTERM=truecolor"}, true);
  struct Case {
    int columns, rows;
  };
  for (const Case c : {Case{80, 24}, Case{200, 60}, Case{40, 50}, Case{20, 5}}) {
    const std::string bytes = picture.draw(s.surface.framebuffer(), {c.columns, c.rows, 0, 0});
    const auto placed = placements(bytes);
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    ASSERT_FALSE(placed.empty());
    for (const Placed& p : placed) {
      EXPECT_GE(p.row, 1);
      EXPECT_LT(p.row, c.rows);  // the last row stays free, so nothing scrolls
      EXPECT_GE(p.column, 1);
      EXPECT_LE(p.column - 1 + p.width, c.columns);
    }
    // The picture uses the room: the whole height, or the whole width.
    const bool full_height = static_cast<int>(placed.size()) == c.rows - 1;
    const bool full_width = placed.front().width >= c.columns - 1;
    EXPECT_TRUE(full_height || full_width);
    // Both diagonals cross every row of the picture.
    for (const Placed& p : placed) EXPECT_GE(p.dots, 2) << "row " << p.row;
  }
}

TEST(TerminalPicture, SixelImageIsTheScreenAtAWholeScale) {
  if (std::system("command -v convert > /dev/null") != 0)
    GTEST_SKIP() << "ImageMagick is not installed";
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 479);
  s.surface.setcolor(1);
  s.surface.line(100, 400, 500, 400);
  s.surface.putpixel(10, 10, 14);
  const TerminalPicture picture({"TERM=foot"}, true);
  ASSERT_EQ(picture.graphics(), TerminalGraphics::sixels);
  // 200×60 cells of 10×20 pixels: room for the screen twice over.
  const std::string bytes = picture.draw(s.surface.framebuffer(), {200, 60, 10, 20});
  const std::size_t begin = bytes.find("\x1bP"), end = bytes.find("\x1b\\", begin);
  ASSERT_NE(end, std::string::npos);
  const std::string base = ::testing::TempDir() + "mt-sixel-" + std::to_string(::getpid());
  std::ofstream(base + ".six") << bytes.substr(begin, end + 2 - begin);
  ASSERT_EQ(std::system(("convert sixel:" + base + ".six png:" + base + ".png").c_str()), 0);
  const testing::Picture image = testing::read_picture(base + ".png");
  std::remove((base + ".six").c_str());
  std::remove((base + ".png").c_str());
  ASSERT_EQ(image.width, 2 * screen_width);
  ASSERT_EQ(image.height, 2 * screen_height);
  // Sixel colours are percentages, so the palette is the nearest they come: each pixel must be
  // nearest to its own colour of the palette, and none may stand astray.
  const auto nearest = [](std::uint32_t rgb) {
    int best = 0;
    long best_distance = -1;
    for (int c = 0; c < 16; ++c) {
      long d = 0;
      for (int shift : {0, 8, 16}) {
        const long e = static_cast<long>((rgb >> shift) & 0xFF) -
                       static_cast<long>((palette[static_cast<std::size_t>(c)] >> shift) & 0xFF);
        d += e * e;
      }
      if (best_distance < 0 || d < best_distance) {
        best = c;
        best_distance = d;
      }
    }
    return best;
  };
  std::size_t wrong = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      wrong += nearest(image.at(x, y)) != s.surface.framebuffer().at(x / 2, y / 2);
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace mt
