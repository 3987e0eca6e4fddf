// The pieces every subcommand's command line is built of with CLI11: numbers that must read as
// finite, a choice of exactly one of several options, and the parse itself (help, and an
// unknown argument named before the missing ones). Not any command's options.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mt::commands {

/// Takes a value that text::read_finite reads as a finite number, and passes on that number
/// (a transform: give it with ->transform); `range` says what the option accepts.
CLI::Validator number_check(const std::string& range);

/// An option the user may be told about, with what it accepts.
struct Choice {
  CLI::Option* option;
  std::string range;
};

/// Throws CLI::ValidationError unless exactly one of `choices` was given; returns its index.
std::size_t exactly_one(const std::vector<Choice>& choices);

/// Parses `args` into `app`; the help text when the user asked for it. Throws CLI::ParseError.
std::optional<std::string> parse(CLI::App& app, std::span<const std::string> args);

}  // namespace mt::commands
