#include "run/options.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

std::variant<Options, std::string> parse(std::vector<std::string_view> args) { return parseoptions(args); }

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
  };
  for (const auto& [args, message] : cases) {
    const auto result = parse(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << message;
    EXPECT_EQ(std::get<std::string>(result), message);
  }
}

}  // namespace
}  // namespace mt
