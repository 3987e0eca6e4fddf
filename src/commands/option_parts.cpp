#include "commands/option_parts.h"

#include <algorithm>
#include <cmath>

namespace mt::commands {

CLI::Validator number_check(const std::string& range) {
  return CLI::Validator(
      [range](std::string& text) -> std::string {
        double value = 0;
        if (CLI::detail::lexical_cast(text, value) && std::isfinite(value)) return {};
        return "'" + text + "' is not a finite number; " + range;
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
