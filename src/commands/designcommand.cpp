#include "commands/designcommand.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "commands/designoptions.h"
#include "design/column.h"
#include "design/constantalpha.h"
#include "design/table.h"
#include "report/designjson.h"
#include "report/plotfile.h"
#include "report/stagecsv.h"
#include "report/textreport.h"
#include "thermo/mixtures.h"

namespace mt::commands {
namespace {

/// A mixture's curve, bundled or the user's pair; it completes `curve` with what the reports say
/// of it and `warnings` with where its vapour pressures are extrapolated.
std::unique_ptr<design::Equilibrium> makemixture(const DesignOptions& o, report::CurveInput& curve,
                                                 std::vector<std::string>& warnings) {
  auto mixture = o.components ? thermo::custommixture(*o.components, o.curve.model, o.curve.parameters, *o.curve.pressure)
                              : thermo::bundledmixture(o.curve.mixture, *o.curve.pressure);
  curve.mixture = mixture->info().name;
  curve.model = mixture->info().model;
  curve.description = mixture->describe();
  curve.source = mixture->info().source;
  warnings = mixture->warnings();
  return mixture;
}

std::unique_ptr<design::Equilibrium> makeequilibrium(const DesignOptions& o, report::CurveInput& curve,
                                                     std::vector<std::string>& warnings) {
  if (o.curve.alpha) return std::make_unique<design::ConstantAlpha>(*o.curve.alpha);
  if (o.curve.pressure) return makemixture(o, curve, warnings);
  return std::make_unique<design::TableEquilibrium>(design::readtable(o.curve.table, o.interpolation));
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
    out.write(help->text);
    out.flush();
    return 0;
  }
  const auto& o = std::get<DesignOptions>(parsed);
  report::CurveInput curve = o.curve;
  std::vector<std::string> curvewarnings;
  const auto equilibrium = makeequilibrium(o, curve, curvewarnings);
  design::DesignResult result = design::designcolumn(o.spec, *equilibrium);
  result.warnings.insert(result.warnings.end(), curvewarnings.begin(), curvewarnings.end());
  // The plot is saved even when the report cannot be written: a reader gone away must not
  // lose the file.
  std::exception_ptr outputfailure;
  try {
    out.write(report(o, curve, result));
    out.flush();
  } catch (const OutputError&) {
    outputfailure = std::current_exception();
  }
  if (!o.plot.empty()) report::savemccabethieleplot(o.plot, result, curve, *equilibrium);
  if (outputfailure) std::rethrow_exception(outputfailure);
  return 0;
}

}  // namespace mt::commands
