#include "commands/command_failure.h"

#include <CLI/Error.hpp>

#include "batch/columns.h"
#include "batch/inputchunks.h"
#include "commands/columnoptions.h"
#include "design/fileerror.h"
#include "design/records.h"
#include "report/plotfile.h"
#include "run/exitstatus.h"
#include "tty/streams.h"

namespace mt::commands {
namespace {

/// The reason of a SpecError without the name it starts with.
std::string reason(const design::SpecError& e) {
  const std::string what = e.what();
  const std::string prefix = e.option() + ": ";
  return what.starts_with(prefix) ? what.substr(prefix.size()) : what;
}

/// The option a CLI11 message starts with ("--xf: ...", "--xf is required"), else empty.
std::string leadingoption(const std::string& message) {
  if (!message.starts_with("--")) return {};
  return message.substr(0, message.find_first_of(" :,"));
}

CommandFailure failure(int status, std::string message) {
  std::string option = leadingoption(message);
  return {status, std::move(option), std::move(message)};
}

}  // namespace

CommandFailure current_failure() {
  try {
    throw;
  } catch (const CLI::ParseError& e) {
    CommandFailure f = failure(exitstatus::usage, e.what());
    f.usage = true;
    return f;
  } catch (const design::SpecError& e) {
    return failure(exitstatus::usage, optionname(e.option()) + ": " + reason(e));
  } catch (const batch::HeaderError& e) {
    return failure(exitstatus::usage, e.what());
  } catch (const design::FileError& e) {
    return failure(exitstatus::failure, e.what());
  } catch (const batch::InputError& e) {
    return failure(exitstatus::failure, e.what());
  } catch (const OutputError& e) {
    return failure(exitstatus::failure, e.what());
  } catch (const report::PlotError& e) {
    return failure(exitstatus::failure, e.what());
  }
}

}  // namespace mt::commands
