// The terminal picture without a terminal: where a whole-scale image goes in the cells, the
// symbols each locale can show, the PNG that kitty and iTerm are sent, and sixels where the
// terminal itself said it takes them.
#include "present/terminal_view/terminal_picture.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "present/terminal_view/image_place.h"
#include "raster/headless_surface.h"
#include "tty/surroundings.h"
#include "xvfb.h"

namespace mt {
namespace {

using testing::ScopedEnv;

TEST(TerminalImagePlace, WholeScaleAndWholeCellsOfMargin) {
  struct Case {
    const char* name;
    TerminalGeometry terminal;
    ImageLimit limit;
    std::optional<ImagePlace> place;
  };
  const Case cases[] = {
      // Rows of 21 pixels: the image ends in a row it covers in part, not cut to 462 rows.
      {"cells 10x21 (mlterm)", {100, 40, 10, 21}, {}, ImagePlace{1, 64, 23, 19, 9}},
      // Columns of 7 pixels: 92 columns, the last in part, not 91 of them (637 pixels).
      {"cells 7x16 (foot)", {120, 40, 7, 16}, {}, ImagePlace{1, 92, 30, 15, 5}},
      // Room for twice the screen: 1280x960, not the 1350x980 the cells would take.
      {"cells 9x20 (kitty), twice", {150, 50, 9, 20}, {}, ImagePlace{2, 143, 48, 4, 1}},
      {"twice, exactly the rows", {150, 49, 9, 20}, {}, ImagePlace{2, 143, 48, 4, 1}},
      {"a row short of twice", {150, 48, 9, 20}, {}, ImagePlace{1, 72, 24, 40, 12}},
      {"exactly the screen", {64, 25, 10, 20}, {}, ImagePlace{1, 64, 24, 1, 1}},
      {"a column short", {63, 25, 10, 20}, {}, std::nullopt},
      {"the last row stays free", {64, 24, 10, 20}, {}, std::nullopt},
      {"cell size not known", {200, 60, 0, 0}, {}, std::nullopt},
      {"cells 6x13 (xterm)", {230, 80, 6, 13}, {}, ImagePlace{2, 214, 74, 9, 3}},
      {"xterm's largest image", {230, 80, 6, 13}, {1000, 1000}, ImagePlace{1, 107, 37, 62, 22}},
      {"a largest image below the screen", {230, 80, 6, 13}, {800, 400}, std::nullopt},
      {"three times", {400, 120, 8, 16}, {}, ImagePlace{3, 240, 90, 81, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(place_image(c.terminal, c.limit), c.place);
  }
}

/// Whether `bytes` holds a braille cell (U+2800..U+28FF), the blank one among them.
bool has_braille(const std::string& bytes) {
  for (std::size_t i = 0; i + 2 < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) == 0xE2 &&
        (static_cast<unsigned char>(bytes[i + 1]) & 0xFC) == 0xA0)
      return true;
  return false;
}

/// The characters other than blanks that `bytes` writes outside control sequences.
int inked(const std::string& bytes) {
  int n = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x1b') {
      i = bytes.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", i + 2);
      if (i == std::string::npos) break;
      continue;
    }
    const auto b = static_cast<unsigned char>(bytes[i]);
    n += b > ' ' && (b & 0xC0) != 0x80;  // a character's first byte
  }
  return n;
}

TEST(TerminalPicture, SymbolsTheLocaleCanShow) {
  struct Case {
    const char* lc_all;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {"C", nullptr, false},
      {"POSIX", nullptr, false},
      {nullptr, "C", false},
      {nullptr, nullptr, false},
      {"C.UTF-8", nullptr, true},
      {nullptr, "C.UTF-8", true},
  };
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 479);
  s.surface.setcolor(1);
  s.surface.line(0, 479, 639, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LC_ALL=") + (c.lc_all ? c.lc_all : "") +
                 " LANG=" + (c.lang ? c.lang : ""));
    const ScopedEnv lc_all("LC_ALL", c.lc_all), lang("LANG", c.lang), ctype("LC_CTYPE", nullptr);
    const Surroundings around = probe_surroundings();
    EXPECT_EQ(around.utf8, c.utf8);
    const TerminalPicture picture({"TERM=xterm-256color"}, around.utf8);
    const std::string bytes = picture.draw(s.surface.framebuffer(), {80, 24, 0, 0});
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    EXPECT_EQ(ascii, !c.utf8);
    EXPECT_EQ(has_braille(bytes), c.utf8);
    // Both diagonals drawn: at least a character on each of the 23 rows, twice over.
    EXPECT_GE(inked(bytes), 2 * 23);
  }
}

/// The text between `open` and `close` from `at` on, and where it ends; npos when none.
std::size_t between(const std::string& bytes, std::size_t at, std::string_view open,
                    std::string_view close, std::string& text) {
  const std::size_t start = bytes.find(open, at);
  if (start == std::string::npos) return std::string::npos;
  const std::size_t end = bytes.find(close, start + open.size());
  if (end == std::string::npos) return std::string::npos;
  text = bytes.substr(start + open.size(), end - start - open.size());
  return end + close.size();
}

/// The base64 payloads of the kitty graphics commands in `bytes`, joined, with the keys of the
/// first; or the arguments and contents of the iTerm inline file.
struct Payload {
  std::string keys, data;
};
Payload kitty_payload(const std::string& bytes) {
  Payload p;
  std::string command;
  for (std::size_t at = 0; (at = between(bytes, at, "\x1b_G", "\x1b\\", command)) != std::string::npos;) {
    const std::size_t semicolon = command.find(';');
    if (semicolon == std::string::npos) continue;  // no payload: the deletion of old images
    if (p.keys.empty()) p.keys = command.substr(0, semicolon);
    p.data += command.substr(semicolon + 1);
  }
  return p;
}
Payload iterm_payload(const std::string& bytes) {
  std::string file;
  if (between(bytes, 0, "\x1b]1337;File=", "\x07", file) == std::string::npos) return {};
  const std::size_t colon = file.find(':');
  return {file.substr(0, colon), file.substr(colon + 1)};
}

std::string unbase64(const std::string& text) {
  gsize n = 0;
  guchar* bytes = g_base64_decode(text.c_str(), &n);
  std::string out(reinterpret_cast<const char*>(bytes), n);
  g_free(bytes);
  return out;
}

TEST(TerminalPicture, KittyAndITermAreSentTheScreenAsASmallPng) {
  struct Case {
    const char* name;
    std::vector<std::string> environment;
    Payload (*payload)(const std::string&);
  };
  const Case cases[] = {
      {"kitty", {"TERM=xterm-kitty", "KITTY_WINDOW_ID=1"}, kitty_payload},
      {"iTerm", {"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, iterm_payload},
  };
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 479);
  s.surface.setcolor(4);
  s.surface.line(100, 400, 500, 400);
  s.surface.putpixel(10, 10, 14);
  const std::string path = ::testing::TempDir() + "mt-inline-" + std::to_string(::getpid()) + ".png";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalPicture picture(c.environment, true);
    // Cells of 9x20: twice the screen fits 150x50 cells, and is not a whole number of cells.
    const std::string bytes = picture.draw(s.surface.framebuffer(), {150, 50, 9, 20});
    const Payload p = c.payload(bytes);
    const std::string png = unbase64(p.data);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_LT(bytes.size(), 4000u) << bytes.size();  // raw RGBA would be 6.6 MB in base64
    // Nothing asks the terminal to fit the image to cells: it is shown pixel for pixel.
    EXPECT_EQ(p.keys.find("c="), std::string::npos) << p.keys;
    EXPECT_EQ(p.keys.find("r="), std::string::npos) << p.keys;
    std::ofstream(path, std::ios::binary) << png;
    const testing::Picture image = testing::read_picture(path);
    std::remove(path.c_str());
    ASSERT_EQ(image.width, 2 * screen_width);
    ASSERT_EQ(image.height, 2 * screen_height);
    std::size_t wrong = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        wrong += image.at(x, y) != palette[s.surface.framebuffer().at(x / 2, y / 2)];
    EXPECT_EQ(wrong, 0u);
  }
}

TEST(TerminalPicture, SixelsWhereTheTerminalSaysSo) {
  HeadlessSurface s;
  s.surface.line(0, 0, 639, 479);
  TerminalPicture picture({"TERM=xterm-256color"}, true);
  ASSERT_EQ(picture.graphics(), TerminalGraphics::symbols);
  picture.take_sixels({1000, 1000});
  EXPECT_EQ(picture.graphics(), TerminalGraphics::sixels);
  // xterm's cells of 6x13 take twice the screen, its largest image only once.
  const std::string bytes = picture.draw(s.surface.framebuffer(), {230, 80, 6, 13});
  EXPECT_NE(bytes.find("\x1b[22;62H\x1bP0;1;0q\"1;1;640;480#"), std::string::npos);
}

}  // namespace
}  // namespace mt
