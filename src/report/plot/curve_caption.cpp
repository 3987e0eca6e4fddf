#include "report/plot/curve_caption.h"

#include <filesystem>

#include "report/plot/chart.h"
#include "text/decimal.h"

namespace mt::report {

std::string mixture_name(const CurveInput& curve) {
  return markup(curve.mixture) + " at " + text::shortest(curve.pressure.value_or(0)) + " kPa";
}

std::string curve_caption(const CurveInput& curve) {
  if (!curve.mixture.empty()) return mixture_name(curve);
  if (curve.alpha) return "α = " + text::shortest(*curve.alpha);
  return markup(std::filesystem::path(curve.table).filename().string());
}

}  // namespace mt::report
