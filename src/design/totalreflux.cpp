#include "design/totalreflux.h"

#include <cmath>

#include "design/errors.h"
#include "design/records.h"
#include "design/staircase.h"

namespace mt::design {

MinimumStages minimumstages(double xd, double xb, const Equilibrium& curve) {
  const Staircase s = stepdiagonal(xd, xb, curve);
  if (!s.complete) {
    if (curve.alpha()) throw SpecError("alpha", "is too close to 1 for this column: at total reflux, " + s.stopreason);
    throw SpecError("equilibrium", "at total reflux, " + s.stopreason);
  }
  return {s.stages, s.fractional};
}

std::optional<double> fenske(double xd, double xb, const Equilibrium& curve) {
  const std::optional<double> alpha = curve.alpha();
  if (!alpha) return std::nullopt;
  return std::log((xd / (1 - xd)) * ((1 - xb) / xb)) / std::log(*alpha);
}

}  // namespace mt::design
