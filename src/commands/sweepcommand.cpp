#include "commands/sweepcommand.h"

#include <nlohmann/json.hpp>

#include "commands/commandoutput.h"
#include "commands/sweepoptions.h"
#include "curves/makecurve.h"
#include "design/sweep.h"
#include "report/plotfile.h"
#include "report/sweepreport.h"

namespace mt::commands {
namespace {

std::string report(const SweepOptions& o, const report::CurveInput& curve, const design::Sweep& sweep) {
  switch (o.format) {
    case Format::json:
      return report::sweepjson(sweep).dump(2) + "\n";
    case Format::csv:
      return report::sweepcsv(sweep);
    case Format::text:
      break;
  }
  return report::sweeptext(sweep, curve);
}

}  // namespace

int sweepcommand(std::span<const std::string> args, ByteSink& out) {
  const auto parsed = parsesweepoptions(args);
  if (const auto* help = std::get_if<HelpText>(&parsed)) {
    out.writeflushed(help->text);
    return 0;
  }
  const auto& o = std::get<SweepOptions>(parsed);
  const curves::Curve curve = curves::make_curve(o.curve);
  const report::CurveInput input = curves::curve_input(o.curve, curve);
  design::Sweep sweep = design::sweepreflux(o.spec, curve.equilibrium(), o.range);
  sweep.warnings = curve.warnings();
  writereportthensave(out, report(o, input, sweep), [&] {
    if (!o.plot.empty()) report::savesweepplot(o.plot, sweep, input);
  });
  return 0;
}

}  // namespace mt::commands
