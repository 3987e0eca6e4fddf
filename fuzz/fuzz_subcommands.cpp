// The subcommands' options: arbitrary argument vectors into the subcommand entry point, the
// report and the errors written to memory. Every vector must end in an exit status (0, 1 or 2)
// with a message for a failure; any exception escaping the entry point is a crash. Nothing is
// written to a file and no path comes from the fuzzer: a vector naming --plot is skipped,
// --equilibrium reads a fixed table and a batch a fixed CSV, both written here once; the sweep's
// COUNT, the stages and the batch's jobs are kept small, so that one vector stays quick.
//
// Layout: a byte choosing the subcommand, then the arguments, each ended by a zero byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "commands/subcommand.h"
#include "fuzz_checks.h"
#include "fuzz_inputs.h"
#include "tty/streams.h"

namespace {

using mt::fuzz::require;

using mt::fuzz::TemporaryFile;

const TemporaryFile& table() {
  static const TemporaryFile file("x,y\n0.1,0.2\n0.3,0.5\n0.5,0.7\n0.7,0.85\n0.9,0.96\n");
  return file;
}

const TemporaryFile& batch_input() {
  static const TemporaryFile file(
      "xf,xd,xb,q,reflux_factor,alpha,tag\n0.5,0.9,0.1,1,1.5,2.5,a\n0.4,0.95,0.05,0.5,2,1.8,\"b,c\"\n"
      "0.5,0.9,0.1,1,0.9,2.5,infinite\n");
  return file;
}

/// The option's name in "--name" or "--name=value".
std::string_view option_name(std::string_view arg) { return arg.substr(0, arg.find('=')); }

/// The value an option takes from `args[i]` ("--name=value") or from the argument after it.
std::string* option_value(std::vector<std::string>& args, std::size_t i) {
  if (args[i].find('=') != std::string::npos) return &args[i];
  return i + 1 < args.size() ? &args[i + 1] : nullptr;
}

/// Whether the text after an option's '=' (or all of it) is at most `most` characters.
bool short_value(const std::string& value, std::size_t most) {
  const std::size_t equals = value.find('=');
  return (equals == std::string::npos ? value.size() : value.size() - equals - 1) <= most;
}

/// Makes `args` safe to run, or false to skip them: see the file's comment.
bool make_safe(std::vector<std::string>& args) {
  const bool batch = args.front() == "batch";
  bool positional = false;  // after "--", every argument is one
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string& arg = args[i];
    if (batch && (positional || !arg.starts_with("--"))) {
      arg = batch_input().path();
      continue;
    }
    if (arg == "--") positional = true;
    const std::string_view name = option_name(arg);
    if (name.starts_with("--plot")) return false;
    // FROM:TO:COUNT with a COUNT of at most two digits.
    if (const std::size_t colon = arg.rfind(':'); colon != std::string::npos && arg.size() - colon - 1 > 2) return false;
    if (name == "--stages" || name == "--jobs") {
      const std::string* value = option_value(args, i);
      if (value != nullptr && !short_value(*value, name == "--jobs" ? 1 : 3)) return false;
    }
    if (name == "--equilibrium") {
      if (std::string* value = option_value(args, i)) *value = value == &arg ? "--equilibrium=" + table().path() : table().path();
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return -1;
  static constexpr std::array<const char*, 5> commands{"design", "sweep", "batch", "mixtures", "none"};
  std::vector<std::string> args{commands[data[0] % commands.size()]};
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!rest.empty() && args.size() < 40) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  if (!make_safe(args)) return -1;

  mt::StringSink out, errors;
  const int status = mt::commands::run_subcommand(args, out, errors);
  require(status == 0 || status == 1 || status == 2, "an exit status of 0, 1 or 2");
  require(status == 0 || !errors.text.empty(), "a failure says why");
  require(status != 0 || !out.text.empty(), "a success writes something");
  return 0;
}
