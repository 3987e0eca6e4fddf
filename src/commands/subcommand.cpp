#include "commands/subcommand.h"

#include <array>
#include <utility>

#include "commands/command_failure.h"
#include "commands/curve_command.h"
#include "commands/design_command.h"
#include "commands/batch_command.h"
#include "commands/mixtures_command.h"
#include "commands/rate_command.h"
#include "commands/sweep_command.h"
#include "run/exit_status.h"

namespace mt::commands {
namespace {

using Command = int (*)(std::span<const std::string>, ByteSink&);

constexpr std::array<std::pair<std::string_view, Command>, 6> commands{{{"design", design_command},
                                                                         {"rate", rate_command},
                                                                         {"sweep", sweep_command},
                                                                         {"batch", batch_command},
                                                                         {"mixtures", mixtures_command},
                                                                         {"curve", curve_command}}};

}  // namespace

bool is_subcommand(std::string_view name) {
  for (const auto& [known, command] : commands)
    if (known == name) return true;
  return false;
}

int run_subcommand(std::span<const std::string> args, ByteSink& out, ByteSink& errors) {
  const std::string& name = args.front();
  const std::string program = "mccabe-thiele " + name + ": ";
  std::string message = "no such subcommand";
  try {
    for (const auto& [known, command] : commands)
      if (known == name) return command(args.subspan(1), out);
  } catch (...) {
    const CommandFailure f = current_failure();
    message = f.message;
    if (f.usage) message += "\nRun 'mccabe-thiele " + name + " --help' for the options.";
    write_errors(errors, program + message + "\n");
    return f.status;
  }
  write_errors(errors, program + message + "\n");
  return exit_status::usage;
}

}  // namespace mt::commands
