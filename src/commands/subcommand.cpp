#include "commands/subcommand.h"

#include <array>
#include <utility>

#include "commands/command_failure.h"
#include "commands/designcommand.h"
#include "commands/batchcommand.h"
#include "commands/mixturescommand.h"
#include "commands/sweepcommand.h"
#include "run/exitstatus.h"

namespace mt::commands {
namespace {

using Command = int (*)(std::span<const std::string>, ByteSink&);

constexpr std::array<std::pair<std::string_view, Command>, 4> commands{{{"design", designcommand},
                                                                         {"sweep", sweepcommand},
                                                                         {"batch", batchcommand},
                                                                         {"mixtures", mixturescommand}}};

}  // namespace

bool issubcommand(std::string_view name) {
  for (const auto& [known, command] : commands)
    if (known == name) return true;
  return false;
}

int runsubcommand(std::span<const std::string> args, ByteSink& out, ByteSink& errors) {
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
    writeerrors(errors, program + message + "\n");
    return f.status;
  }
  writeerrors(errors, program + message + "\n");
  return exitstatus::usage;
}

}  // namespace mt::commands
