#include "run/options.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

std::variant<Options, std::string> parse(std::vector<std::string_view> args) { return parse_options(args); }

TEST(Options, Accepted) {
  const auto none = std::get<Options>(parse({}));
  EXPECT_EQ(none.display, DisplayMode::automatic);
  EXPECT_TRUE(none.png.empty() && none.svg.empty() && !none.help && !none.version);

  const auto all = std::get<Options>(parse({"--display", "none", "--png=a.png", "--svg", "b.svg"}));
  EXPECT_EQ(all.display, DisplayMode::none);
  EXPECT_EQ(all.png, "a.png");
  EXPECT_EQ(all.svg, "b.svg");
  EXPECT_EQ(std::get<Options>(parse({"--display=window"})).display, DisplayMode::window);
  EXPECT_EQ(std::get<Options>(parse({"--display", "terminal"})).display, DisplayMode::terminal);
  EXPECT_TRUE(std::get<Options>(parse({"--help"})).help);
  EXPECT_TRUE(std::get<Options>(parse({"-h"})).help);
  EXPECT_TRUE(std::get<Options>(parse({"--version"})).version);
  EXPECT_EQ(std::get<Options>(parse({"--png", "a.png", "--"})).png, "a.png");
  EXPECT_EQ(std::get<Options>(parse({"--png", "--", "--"})).png, "--");  // a value, then the end
}

TEST(Options, Mistakes) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-x"}, "unknown option '-x'"},
      {{"input.txt"}, "unexpected argument 'input.txt'"},
      {{"--png"}, "option '--png' needs a value"},
      {{"--svg="}, "option '--svg' needs a value"},
      {{"--display"}, "option '--display' needs a value"},
      {{"--display", "tv"}, "unknown display 'tv' (auto, window, terminal or none)"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--", "--png"}, "unexpected argument '--png'"},
      {{"--png", "a", "--png", "b"}, "option '--png' is given more than once"},
      {{"--display=none", "--display", "none"}, "option '--display' is given more than once"},
      {{"-h", "--help"}, "option '--help' is given more than once"},
      {{"--png", "d.x", "--svg", "d.x"}, "--png and --svg name the same file 'd.x'"},
      {{"--png", "d.x", "--svg", "./sub/../d.x"}, "--png and --svg name the same file './sub/../d.x'"},
  };
  for (const auto& [args, message] : cases) {
    const auto result = parse(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << message;
    EXPECT_EQ(std::get<std::string>(result), message);
  }
}

}  // namespace
}  // namespace mt
