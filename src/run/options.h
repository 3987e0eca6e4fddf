// The command line: a handful of long options and no arguments. Without options a run is the
// classic interactive one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>


namespace mt {

/// Where the diagram is shown: --display auto|window|terminal|none.
enum class DisplayMode { automatic, window, terminal, none };

/// Parses "auto", "window", "terminal" or "none".
std::optional<DisplayMode> parse_display_mode(std::string_view name);

struct Options {
  DisplayMode display = DisplayMode::automatic;
  std::string png;  ///< where to save the diagram as PNG; empty for nowhere
  std::string svg;  ///< where to save it as SVG; empty for nowhere
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name; on a mistake returns the message for the user.
std::variant<Options, std::string> parse_options(std::span<const std::string_view> args);

/// The usage text, for --help and after a mistake.
std::string usage();

}  // namespace mt
