#include "commands/option_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/read_number.h"

namespace mt::commands {
namespace {

/// `value` as a hexadecimal float ("-0x1.8p+1"), which CLI11's conversion (strtold, then a
/// double) reads back exactly: a decimal would be rounded twice on its way.
std::string exact_text(double value) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::hex).ptr;
  return (std::signbit(value) ? "-0x" : "0x") + std::string(digits, end);
}

}  // namespace

CLI::Validator number_check(const std::string& range) {
  return CLI::Validator(
      [range](std::string& text) -> std::string {
        const std::optional<double> value = text::read_finite(text);
        if (!value) return "'" + text + "' is not a finite number; " + range;
        text = exact_text(*value);
        return {};
      },
      "", "number");
}

std::size_t exactly_one(const std::vector<Choice>& choices) {
  const auto given =
      std::count_if(choices.begin(), choices.end(), [](const Choice& c) { return c.option->count() > 0; });
  if (given == 1)
    return static_cast<std::size_t>(std::find_if(choices.begin(), choices.end(),
                                                 [](const Choice& c) { return c.option->count() > 0; }) -
                                    choices.begin());
  std::string names, ranges;
  for (const Choice& c : choices) {
    names += (names.empty() ? "" : ", ") + c.option->get_name();
    ranges += (ranges.empty() ? "" : " or ") + c.option->get_name() + " " + c.option->get_option_text() +
              (c.range.empty() ? "" : " (" + c.range + ")");
  }
  throw CLI::ValidationError(names, (given == 0 ? "give one of " : "give only one of ") + ranges);
}

std::optional<std::string> parse(CLI::App& app, std::span<const std::string> args) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return app.help();
  } catch (const CLI::RequiredError&) {
    // An unknown argument says more than the missing ones it may have been meant as.
    if (app.remaining_size() > 0) throw CLI::ExtrasError(app.remaining());
    throw;
  }
  return std::nullopt;
}

}  // namespace mt::commands
