// The command line of `mccabe-thiele design`: the column, the reflux (exactly one way of giving
// it), the equilibrium (exactly one), the Murphree efficiency and the outputs, parsed with CLI11.
// Only the form of each value is checked here (a finite number, a known word); whether the
// values make a column is the design model's to say.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "design/records.h"
#include "design/table.h"
#include "report/curveinput.h"

namespace mt::commands {

enum class Format { text, json, csv };

struct DesignOptions {
  design::DesignSpec spec;
  report::CurveInput curve;
  std::optional<std::string> components;  ///< the user's own pair "A,B", with --components
  design::Interpolation interpolation = design::Interpolation::pchip;
  Format format = Format::text;
  std::string plot;  ///< where to save the diagram; empty for nowhere
};

/// What the user asked for: a design, or the help text.
struct HelpText {
  std::string text;
};

/// Parses the arguments after `design`. Throws CLI::ParseError (CLI::Error) on a mistake, its
/// message naming the option and its valid range.
std::variant<DesignOptions, HelpText> parsedesignoptions(std::span<const std::string> args);

/// The option at fault for the design model's name of a value: "reflux_factor" is
/// "--reflux-factor".
std::string optionname(const std::string& name);

}  // namespace mt::commands
