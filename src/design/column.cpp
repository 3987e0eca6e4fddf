#include "design/column.h"

#include <cmath>
#include <limits>

#include "design/azeotropes.h"
#include "design/errors.h"
#include "text/decimal.h"
#include "design/flows.h"
#include "design/gilliland.h"
#include "design/inputcheck.h"
#include "design/minimumreflux.h"
#include "design/operatinglines.h"
#include "design/staircase.h"
#include "design/totalreflux.h"

namespace mt::design {
namespace {

/// The reflux as given, or the factor times the minimum.
double chosenreflux(const DesignSpec& inputs, double refluxmin) {
  if (inputs.reflux) return *inputs.reflux;
  if (refluxmin == 0)
    throw SpecError("reflux_factor",
                    "cannot set the reflux: the minimum reflux is 0 (the feed "
                    "brings all the liquid the top needs); give the reflux");
  const double reflux = *inputs.refluxfactor * refluxmin;
  if (!std::isfinite(reflux))
    throw SpecError("reflux_factor", "must be at most " + text::significant(std::numeric_limits<double>::max() / refluxmin, 6) +
                                         ": times the minimum reflux " + text::shortest(refluxmin) +
                                         " it overflows a double");
  return reflux;
}

std::string pinchtext(const Pinch& p) {
  const std::string where = "(" + text::significant(p.at.x, 6) + ", " + text::significant(p.at.y, 6) + ")";
  if (p.kind == Pinch::Kind::boilup) return "boil-up limit: below it the stripping section has no vapour, the lines meeting at " + where;
  const std::string kind = p.kind == Pinch::Kind::feed ? "feed" : "tangent";
  return kind + " pinch " + where;
}

/// Why no staircase is stepped at or below the least workable reflux.
std::string belowminimum(const DesignResult& r) {
  const std::string reflux = "the reflux " + text::shortest(r.reflux);
  // Above the minimum by the minimum's own rounding, but V' not above 0.
  if (r.reflux > r.refluxmin)
    return reflux + " leaves no vapour in the stripping section (V' = " + text::significant(r.flows.vapourstripping, 6) +
           " per mole of feed)";
  const std::string notabove = reflux + " is not above the minimum reflux " + text::shortest(r.refluxmin) + ": ";
  if (r.pinch.kind == Pinch::Kind::boilup) return notabove + "it is the " + pinchtext(r.pinch);
  return notabove + "the operating lines meet the equilibrium curve at the " + pinchtext(r.pinch);
}

void step(DesignResult& r, const Equilibrium& curve, Detail detail) {
  if (detail.stagetable) r.stagetable.reserve(32);
  const Staircase s = stepstages(r.lines, curve, r.inputs.murphree, detail.stagetable ? &r.stagetable : nullptr);
  if (!s.complete) {
    r.infinite = true;
    r.stopreason = s.stopreason;
    return;
  }
  r.stages = s.stages;
  r.stagesfractional = s.fractional;
  r.plates = s.stages - 1;
  r.feedstage = s.feedstage;
}

void addwarnings(DesignResult& r) {
  if (r.refluxmin == 0) {
    r.warnings.push_back(
        "the feed brings all the liquid the top needs: the minimum reflux is 0 "
        "and R/Rmin does not exist");
  } else if (!r.infinite && r.refluxfactor < 1.05) {
    r.warnings.push_back("R/Rmin = " + text::significant(r.refluxfactor, 4) +
                         " is below 1.05: the stage count is very sensitive to the reflux");
  }
  if (r.stages && *r.stages > 200)
    r.warnings.push_back(std::to_string(*r.stages) + " stages: more than 200");
}

}  // namespace

ColumnBasis columnbasis(const DesignSpec& inputs, const Equilibrium& curve) {
  ColumnBasis b{inputs, findazeotropes(curve), {}, {}};
  checkazeotropes(inputs, b.azeotropes);
  b.minimum = minimumreflux(inputs, curve);
  b.least = minimumstages(inputs.xd, inputs.xb, curve);
  return b;
}

DesignResult designat(const ColumnBasis& basis, const DesignSpec& inputs, const Equilibrium& curve,
                      Detail detail) {
  DesignResult r;
  r.inputs = inputs;
  r.azeotropes = basis.azeotropes;
  r.refluxmin = basis.minimum.reflux;
  r.pinch = basis.minimum.pinch;
  r.reflux = chosenreflux(inputs, r.refluxmin);
  // The factor as given, where it was: R/Rmin computed back could differ in its last digit.
  r.refluxfactor = inputs.refluxfactor ? *inputs.refluxfactor : r.refluxmin > 0 ? r.reflux / r.refluxmin : 0;
  r.flows = columnflows(inputs, r.reflux);
  r.lines = operatinglines(inputs, r.reflux, r.flows);
  if (detail.min_reflux_lines) r.min_reflux_lines = min_reflux_lines(inputs, r.refluxmin);

  const MinimumStages& least = basis.least;
  r.stagesmin = least.stages;
  r.stagesminfractional = least.fractional;
  if (detail.estimates) r.fenske = fenske(inputs.xd, inputs.xb, curve);

  // Decided before any stepping: at or below the minimum, or with no vapour below the feed,
  // the staircase cannot reach xb.
  if (r.reflux <= r.refluxmin || !(r.flows.vapourstripping > 0)) {
    r.infinite = true;
    r.stopreason = belowminimum(r);
  } else {
    // Estimated before stepping, so that its exponential, like Fenske's logarithms, overlaps
    // the staircase's divisions.
    std::optional<double> estimate;
    if (detail.estimates)
      estimate = gilliland(r.reflux, r.refluxmin, r.fenske.value_or(least.fractional));
    step(r, curve, detail);
    if (!r.infinite) r.gilliland = estimate;
  }
  addwarnings(r);
  return r;
}

DesignResult designcolumn(const DesignSpec& inputs, const Equilibrium& curve, Detail detail) {
  checkinputs(inputs);
  return designat(columnbasis(inputs, curve), inputs, curve, detail);
}

}  // namespace mt::design
