#include "report/plot/curvecaption.h"

#include <filesystem>

#include "report/plot/chart.h"
#include "text/decimal.h"

namespace mt::report {

std::string mixturename(const CurveInput& curve) {
  return markup(curve.mixture) + " at " + text::shortest(curve.pressure.value_or(0)) + " kPa";
}

std::string curvecaption(const CurveInput& curve) {
  if (!curve.mixture.empty()) return mixturename(curve);
  if (curve.alpha) return "α = " + text::shortest(*curve.alpha);
  return markup(std::filesystem::path(curve.table).filename().string());
}

}  // namespace mt::report
