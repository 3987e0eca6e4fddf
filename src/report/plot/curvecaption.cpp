#include "report/plot/curvecaption.h"

#include <filesystem>

#include "report/numberformat.h"
#include "report/plot/chart.h"

namespace mt::report {

std::string mixturename(const CurveInput& curve) {
  return markup(curve.mixture) + " at " + shortest(curve.pressure.value_or(0)) + " kPa";
}

std::string curvecaption(const CurveInput& curve) {
  if (!curve.mixture.empty()) return mixturename(curve);
  if (curve.alpha) return "α = " + shortest(*curve.alpha);
  return markup(std::filesystem::path(curve.table).filename().string());
}

}  // namespace mt::report
