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

namespace mt::commands {
namespace {

std::unique_ptr<design::Equilibrium> makeequilibrium(const DesignOptions& o) {
  if (o.curve.alpha) return std::make_unique<design::ConstantAlpha>(*o.curve.alpha);
  return std::make_unique<design::TableEquilibrium>(design::readtable(o.curve.table, o.interpolation));
}

std::string report(const DesignOptions& o, const design::DesignResult& result) {
  switch (o.format) {
    case Format::json:
      // A table's path need not be UTF-8: replace what is not, rather than fail.
      return report::designjson(result, o.curve).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    case Format::csv:
      return report::stagecsv(result);
    case Format::text:
      break;
  }
  return report::textreport(result, o.curve);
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
  const auto equilibrium = makeequilibrium(o);
  const design::DesignResult result = design::designcolumn(o.spec, *equilibrium);
  // The plot is saved even when the report cannot be written: a reader gone away must not
  // lose the file.
  std::exception_ptr outputfailure;
  try {
    out.write(report(o, result));
    out.flush();
  } catch (const OutputError&) {
    outputfailure = std::current_exception();
  }
  if (!o.plot.empty()) report::savemccabethieleplot(o.plot, result, o.curve, *equilibrium);
  if (outputfailure) std::rethrow_exception(outputfailure);
  return 0;
}

}  // namespace mt::commands
