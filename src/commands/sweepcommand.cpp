#include "commands/sweepcommand.h"

#include "commands/commandoutput.h"
#include "commands/sweepoptions.h"
#include "commands/swept_column.h"
#include "report/plot_file.h"

namespace mt::commands {

int sweepcommand(std::span<const std::string> args, ByteSink& out) {
  const auto parsed = parsesweepoptions(args);
  if (const auto* help = std::get_if<HelpText>(&parsed)) {
    out.writeflushed(help->text);
    return 0;
  }
  const auto& o = std::get<SweepOptions>(parsed);
  const SweptColumn swept = sweep_from_options(o);
  writereportthensave(out, sweep_report(o.format, swept), [&] {
    if (!o.plot.empty()) report::save_sweep_plot(o.plot, swept.sweep, swept.curve);
  });
  return 0;
}

}  // namespace mt::commands
