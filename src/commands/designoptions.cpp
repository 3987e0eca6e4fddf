#include "commands/designoptions.h"

namespace mt::commands {

std::variant<DesignOptions, HelpText> parsedesignoptions(std::span<const std::string> args) {
  DesignOptions o;
  double reflux = 0, reflux_factor = 0;
  int stages = 0;
  CLI::App app("McCabe-Thiele design of a binary distillation column, in real arithmetic.",
               "mccabe-thiele design");
  app.get_formatter()->column_width(32);
  app.footer("\nGive one of --reflux, --reflux-factor and --stages." + conventionshelp());
  ColumnOptionSet column(app, o);
  column.addcolumn();
  // The ways of giving the reflux: exactly one of them.
  const std::vector<Choice> refluxchoice{
      {app.add_option("--reflux", reflux, "reflux ratio L/D, R > 0")->option_text("R")->check(numbercheck("R > 0")),
       "R > 0"},
      {app.add_option("--reflux-factor", reflux_factor, "the reflux as a multiple of the minimum, M > 0")
           ->option_text("M")->check(numbercheck("M > 0")),
       "M > 0"},
      {app.add_option("--stages", stages, "instead of a reflux: the least reflux at which N stages suffice")
           ->option_text("N"),
       "N >= the minimum stages"}};
  column.addcurveandoutputs("the stage table", "the diagram: .png (1600 x 1600 px)");
  if (auto help = parse(app, args)) return HelpText{*help};
  switch (exactlyone(refluxchoice)) {
    case 0: o.spec.reflux = reflux; break;
    case 1: o.spec.reflux_factor = reflux_factor; break;
    default: o.stages = stages; break;
  }
  column.finish();
  return o;
}

}  // namespace mt::commands
