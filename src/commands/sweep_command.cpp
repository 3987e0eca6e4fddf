#include "commands/sweep_command.h"

#include "commands/command_output.h"
#include "commands/sweep_options.h"
#include "commands/swept_column.h"
#include "report/plot_file.h"

namespace mt::commands {

int sweep_command(std::span<const std::string> args, ByteSink& out) {
  const auto parsed = parse_sweep_options(args);
  if (const auto* help = std::get_if<HelpText>(&parsed)) {
    out.write_flushed(help->text);
    return 0;
  }
  const auto& o = std::get<SweepOptions>(parsed);
  const SweptColumn swept = sweep_from_options(o);
  write_report_then_save(out, sweep_report(o.format, swept), [&] {
    if (!o.plot.empty()) report::save_sweep_plot(o.plot, swept.sweep, swept.curve);
  });
  return 0;
}

}  // namespace mt::commands
