#include "commands/subcommand.h"

#include <CLI/Error.hpp>
#include <array>
#include <utility>

#include "commands/designcommand.h"
#include "batch/columns.h"
#include "batch/inputchunks.h"
#include "commands/batchcommand.h"
#include "commands/columnoptions.h"
#include "commands/mixturescommand.h"
#include "commands/sweepcommand.h"
#include "design/errors.h"
#include "report/plotfile.h"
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
  std::string message;
  int status = exitstatus::failure;
  try {
    for (const auto& [known, command] : commands)
      if (known == name) return command(args.subspan(1), out);
    message = "no such subcommand";
    status = exitstatus::usage;
  } catch (const CLI::ParseError& e) {
    message = std::string(e.what()) + "\nRun 'mccabe-thiele " + name + " --help' for the options.";
    status = exitstatus::usage;
  } catch (const design::SpecError& e) {
    message = optionname(e.option()) + ": " + e.reason();
    status = exitstatus::usage;
  } catch (const batch::HeaderError& e) {
    message = e.what();
    status = exitstatus::usage;
  } catch (const design::FileError& e) {
    message = e.what();
  } catch (const batch::InputError& e) {
    message = e.what();
  } catch (const OutputError& e) {
    message = e.what();
  } catch (const report::PlotError& e) {
    message = e.what();
  }
  writeerrors(errors, program + message + "\n");
  return status;
}

}  // namespace mt::commands
