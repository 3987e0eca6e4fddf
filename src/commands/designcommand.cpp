#include "commands/designcommand.h"

#include <nlohmann/json.hpp>

#include "commands/commandoutput.h"
#include "commands/designoptions.h"
#include "curves/makecurve.h"
#include "design/column.h"
#include "design/sweep.h"
#include "report/designjson.h"
#include "report/plotfile.h"
#include "report/stagecsv.h"
#include "report/textreport.h"

namespace mt::commands {
namespace {

/// The inputs with their reflux: as given, or the least at which the stages asked for suffice.
design::DesignSpec withreflux(const DesignOptions& o, const design::Equilibrium& equilibrium) {
  design::DesignSpec spec = o.spec;
  if (o.stages) spec.reflux = design::refluxforstages(spec, equilibrium, *o.stages);
  return spec;
}

std::string report(const DesignOptions& o, const report::CurveInput& curve, const design::DesignResult& result) {
  switch (o.format) {
    case Format::json:
      // A table's path need not be UTF-8: replace what is not, rather than fail.
      return report::designjson(result, curve).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    case Format::csv:
      return report::stagecsv(result);
    case Format::text:
      break;
  }
  return report::textreport(result, curve);
}

}  // namespace

int designcommand(std::span<const std::string> args, ByteSink& out) {
  const auto parsed = parsedesignoptions(args);
  if (const auto* help = std::get_if<HelpText>(&parsed)) {
    out.writeflushed(help->text);
    return 0;
  }
  const auto& o = std::get<DesignOptions>(parsed);
  const curves::Curve curve = curves::make_curve(o.curve);
  const report::CurveInput input = curves::curve_input(o.curve, curve);
  const design::Equilibrium& equilibrium = curve.equilibrium();
  design::DesignResult result = design::designcolumn(withreflux(o, equilibrium), equilibrium);
  result.warnings.insert(result.warnings.end(), curve.warnings().begin(), curve.warnings().end());
  writereportthensave(out, report(o, input, result), [&] {
    if (!o.plot.empty()) report::savemccabethieleplot(o.plot, result, input, equilibrium);
  });
  return 0;
}

}  // namespace mt::commands
