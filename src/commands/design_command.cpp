#include "commands/design_command.h"

#include "commands/command_output.h"
#include "commands/designed_column.h"
#include "commands/design_options.h"
#include "report/plot_file.h"

namespace mt::commands {

int design_command(std::span<const std::string> args, ByteSink& out) {
  const auto parsed = parse_design_options(args);
  if (const auto* help = std::get_if<HelpText>(&parsed)) {
    out.write_flushed(help->text);
    return 0;
  }
  const auto& o = std::get<DesignOptions>(parsed);
  const DesignedColumn column = design_from_options(o);
  write_report_then_save(out, design_report(o.format, column), [&] {
    if (!o.plot.empty()) report::save_mccabe_thiele_plot(o.plot, column.result, column.curve, column.made.equilibrium());
  });
  return 0;
}

}  // namespace mt::commands
