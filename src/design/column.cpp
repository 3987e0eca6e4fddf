#include "design/column.h"

#include <cmath>
#include <limits>

#include "design/azeotropes.h"
#include "design/errors.h"
#include "text/decimal.h"
#include "design/flows.h"
#include "design/gilliland.h"
#include "design/input_check.h"
#include "design/minimum_reflux.h"
#include "design/operating_lines.h"
#include "design/staircase.h"
#include "design/total_reflux.h"

namespace mt::design {
namespace {

/// The reflux as given, or the factor times the minimum.
double chosen_reflux(const DesignSpec& inputs, double reflux_min) {
  if (inputs.reflux) return *inputs.reflux;
  if (reflux_min == 0)
    throw SpecError("reflux_factor",
                    "cannot set the reflux: the minimum reflux is 0 (the feed "
                    "brings all the liquid the top needs); give the reflux");
  const double reflux = *inputs.reflux_factor * reflux_min;
  if (!std::isfinite(reflux))
    throw SpecError("reflux_factor", "must be at most " + text::significant(std::numeric_limits<double>::max() / reflux_min, 6) +
                                         ": times the minimum reflux " + text::shortest(reflux_min) +
                                         " it overflows a double");
  return reflux;
}

std::string pinch_text(const Pinch& p) {
  const std::string where = "(" + text::significant(p.at.x, 6) + ", " + text::significant(p.at.y, 6) + ")";
  if (p.kind == Pinch::Kind::boilup) return "boil-up limit: below it the stripping section has no vapour, the lines meeting at " + where;
  const std::string kind = p.kind == Pinch::Kind::feed ? "feed" : "tangent";
  return kind + " pinch " + where;
}

/// Why no staircase is stepped at or below the least workable reflux.
std::string below_minimum(const DesignResult& r) {
  const std::string reflux = "the reflux " + text::shortest(r.reflux);
  // Above the minimum by the minimum's own rounding, but V' not above 0.
  if (r.reflux > r.reflux_min)
    return reflux + " leaves no vapour in the stripping section (V' = " + text::significant(r.flows.vapour_stripping, 6) +
           " per mole of feed)";
  const std::string not_above = reflux + " is not above the minimum reflux " + text::shortest(r.reflux_min) + ": ";
  if (r.pinch.kind == Pinch::Kind::boilup) return not_above + "it is the " + pinch_text(r.pinch);
  return not_above + "the operating lines meet the equilibrium curve at the " + pinch_text(r.pinch);
}

void step(DesignResult& r, const Equilibrium& curve, Detail detail) {
  if (detail.stage_table) r.stage_table.reserve(32);
  const Staircase s =
      stepstages(r.lines, curve, r.inputs.murphree, detail.stage_table ? &r.stage_table : nullptr, detail.stages_enough);
  if (!s.complete) {
    r.infinite = true;
    r.stop_reason = s.stop_reason;
    return;
  }
  r.stages = s.stages;
  r.stages_fractional = s.fractional;
  r.plates = s.stages - 1;
  r.feed_stage = s.feed_stage;
}

/// The same column's staircase at E = 1, for the overall efficiency of its real plates.
void equilibrium_stages(DesignResult& r, const Equilibrium& curve) {
  const Staircase ideal = stepstages(r.lines, curve, 1, nullptr);
  if (!ideal.complete) return;
  r.stages_at_equilibrium = ideal.stages;
  if (*r.plates > 0) r.overall_efficiency = static_cast<double>(ideal.stages - 1) / *r.plates;
}

void add_warnings(DesignResult& r) {
  if (r.reflux_min == 0) {
    r.warnings.push_back(
        "the feed brings all the liquid the top needs: the minimum reflux is 0 "
        "and R/Rmin does not exist");
  } else if (!r.infinite && r.reflux_factor < 1.05) {
    r.warnings.push_back("R/Rmin = " + text::significant(r.reflux_factor, 4) +
                         " is below 1.05: the stage count is very sensitive to the reflux");
  }
  if (r.gilliland) {
    const double x = gilliland_x(r.reflux, r.reflux_min);
    if (x < gilliland_x_low || x > gilliland_x_high)
      r.warnings.push_back("Gilliland's estimate " + text::fixed(*r.gilliland, 1) +
                           " is outside the correlation's range: X = (R-Rmin)/(R+1) = " + text::significant(x, 2) +
                           ", where its data span " + text::shortest(gilliland_x_low) + " to " +
                           text::shortest(gilliland_x_high) + "; the stepped count stands");
  }
  if (r.stages && *r.stages > 200)
    r.warnings.push_back(std::to_string(*r.stages) + " stages: more than 200");
}

}  // namespace

ColumnBasis column_basis(const DesignSpec& inputs, const Equilibrium& curve) {
  ColumnBasis b{inputs, find_azeotropes(curve), {}, {}};
  check_azeotropes(inputs, b.azeotropes);
  b.minimum = minimum_reflux(inputs, curve);
  b.least = minimum_stages(inputs.xd, inputs.xb, curve);
  return b;
}

DesignResult design_at(const ColumnBasis& basis, const DesignSpec& inputs, const Equilibrium& curve,
                      Detail detail) {
  DesignResult r;
  r.inputs = inputs;
  r.azeotropes = basis.azeotropes;
  r.reflux_min = basis.minimum.reflux;
  r.pinch = basis.minimum.pinch;
  r.reflux = chosen_reflux(inputs, r.reflux_min);
  // The factor as given, where it was: R/Rmin computed back could differ in its last digit.
  r.reflux_factor = inputs.reflux_factor ? *inputs.reflux_factor : r.reflux_min > 0 ? r.reflux / r.reflux_min : 0;
  r.flows = column_flows(inputs, r.reflux);
  r.lines = operating_lines(inputs, r.reflux, r.flows);
  if (detail.min_reflux_lines) r.min_reflux_lines = min_reflux_lines(inputs, r.reflux_min);

  const MinimumStages& least = basis.least;
  r.stages_min = least.stages;
  r.stages_min_fractional = least.fractional;
  if (detail.estimates) r.fenske = fenske(inputs.xd, inputs.xb, curve);

  // Decided before any stepping: at or below the minimum, or with no vapour below the feed,
  // the staircase cannot reach xb.
  if (r.reflux <= r.reflux_min || !(r.flows.vapour_stripping > 0)) {
    r.infinite = true;
    r.stop_reason = below_minimum(r);
  } else {
    // Estimated before stepping, so that its exponential, like Fenske's logarithms, overlaps
    // the staircase's divisions.
    std::optional<double> estimate;
    if (detail.estimates)
      estimate = gilliland(r.reflux, r.reflux_min, r.fenske.value_or(least.fractional));
    step(r, curve, detail);
    if (!r.infinite) r.gilliland = estimate;
    if (!r.infinite && detail.overall_efficiency && inputs.murphree < 1) equilibrium_stages(r, curve);
  }
  add_warnings(r);
  return r;
}

DesignResult design_column(const DesignSpec& inputs, const Equilibrium& curve, Detail detail) {
  check_inputs(inputs);
  return design_at(column_basis(inputs, curve), inputs, curve, detail);
}

}  // namespace mt::design
