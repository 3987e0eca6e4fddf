#include "commands/swept_column.h"

#include <nlohmann/json.hpp>

#include "report/sweepreport.h"

namespace mt::commands {

SweptColumn sweep_from_options(const SweepOptions& o) {
  SweptColumn swept{o.curve, {}, {}};
  const auto equilibrium = makeequilibrium(o, swept.curve, swept.warnings);
  swept.sweep = design::sweepreflux(o.spec, *equilibrium, o.range);
  return swept;
}

std::string sweep_report(Format format, const SweptColumn& swept) {
  switch (format) {
    case Format::json:
      return report::sweepjson(swept.sweep).dump(2) + "\n";
    case Format::csv:
      return report::sweepcsv(swept.sweep);
    case Format::text:
      break;
  }
  std::string text = report::sweeptext(swept.sweep, swept.curve);
  for (const std::string& w : swept.warnings) text += "warning: " + w + "\n";
  return text;
}

}  // namespace mt::commands
