#include "serve/serve_command.h"

#include <CLI/CLI.hpp>

#include "batch/batch.h"
#include "commands/command_failure.h"
#include "commands/option_parts.h"
#include "run/exit_status.h"
#include "serve/api.h"
#include "serve/http_server.h"

namespace mt::serve {
namespace {

struct ServeOptions {
  int port = 8080;
  std::string host = "127.0.0.1";
};

std::optional<ServeOptions> parse_serve_options(std::span<const std::string> args, ByteSink& out) {
  ServeOptions o;
  CLI::App app("The explorer: a web page on which the McCabe-Thiele diagram follows its design's\n"
               "controls, with the API behind it (GET /api/design?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5\n"
               "answers what `design --format json` prints for those options).",
               "mccabe-thiele serve");
  app.get_formatter()->column_width(32);
  app.add_option("--port", o.port, "the TCP port, 0 for any free one (default 8080)")
      ->option_text("N")->check(CLI::Range(0, 65535));
  app.add_option("--host", o.host, "the address to listen on (default 127.0.0.1, this machine only)")
      ->option_text("ADDRESS");
  app.footer("\nIt prints its address, http://HOST:PORT/, and serves until Ctrl-C or TERM.\n"
             "Exit status: 0 stopped by a signal; 1 cannot listen; 2 a bad option.\n");
  if (auto help = commands::parse(app, args)) {
    out.write_flushed(*help);
    return std::nullopt;
  }
  return o;
}

std::string url_of(const std::string& host, unsigned short port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

}  // namespace

int serve_command(std::span<const std::string> args, ByteSink& out, ByteSink& errors) {
  const std::string program = "mccabe-thiele serve: ";
  try {
    const auto o = parse_serve_options(args, out);
    if (!o) return exit_status::normal;
    HttpServer server(o->host, static_cast<unsigned short>(o->port));
    out.write_flushed(url_of(o->host, server.port()) + "\n");
    // One worker for each core this process may run on (its affinity), not each the machine has.
    // Each worker's first plot loads its fonts: a tenth of a second that no user's first move
    // should wait for.
    server.run(
        static_cast<unsigned>(batch::available_cores()),
        [] { answer({"GET", "/api/plot.svg?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5", "", ""}); },
        [&](const std::string& why) { write_errors(errors, program + why + "\n"); });
    return exit_status::normal;
  } catch (const ListenError& e) {
    write_errors(errors, program + e.what() + "\n");
    return exit_status::failure;
  } catch (...) {
    const commands::CommandFailure f = commands::current_failure();
    write_errors(errors, program + f.message +
                            (f.usage ? "\nRun 'mccabe-thiele serve --help' for the options." : "") + "\n");
    return f.status;
  }
}

}  // namespace mt::serve
