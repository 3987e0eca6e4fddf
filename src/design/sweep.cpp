#include "design/sweep.h"

#include <algorithm>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <limits>
#include <string>

#include "design/column.h"
#include "design/errors.h"
#include "design/flows.h"
#include "design/input_check.h"

namespace mt::design {
namespace {

const char* range_option(const RefluxRange& range) {
  return range.of == RefluxRange::Of::reflux ? "reflux" : "reflux_factor";
}

DesignSpec with_reflux(DesignSpec column, RefluxRange::Of of, double value) {
  column.reflux.reset();
  column.reflux_factor.reset();
  (of == RefluxRange::Of::reflux ? column.reflux : column.reflux_factor) = value;
  check_inputs(column);
  return column;
}

SweepPoint point(const DesignResult& r) {
  return {r.reflux, r.reflux_factor, r.infinite, r.stages, r.stages_fractional, r.feed_stage, r.gilliland};
}

/// Whether `stages` suffice at `reflux`: the staircase is stepped no further than them, for a
/// column near its minimum may need all of the staircase's 100000.
bool enough(const ColumnBasis& basis, const Equilibrium& curve, double reflux, int stages) {
  Detail detail = counts_only;
  detail.stages_enough = stages;
  const std::optional<int> needed =
      design_at(basis, with_reflux(basis.inputs, RefluxRange::Of::reflux, reflux), curve, detail).stages;
  return needed && *needed <= stages;
}

}  // namespace

std::vector<double> range_values(const RefluxRange& range) {
  if (!(range.from > 0 && range.to > range.from && std::isfinite(range.to)))
    throw SpecError(range_option(range), "the range FROM:TO:COUNT needs finite numbers 0 < FROM < TO");
  if (range.count < 2 || range.count > max_points)
    throw SpecError(range_option(range),
                    "the range FROM:TO:COUNT needs a COUNT from 2 to " + std::to_string(max_points));
  std::vector<double> values(static_cast<std::size_t>(range.count));
  const double last = range.count - 1;
  // A ratio TO/FROM beyond the largest double is spaced by the logarithms instead.
  const double ratio = range.to / range.from;
  const auto geometric = [&](double t) {
    if (std::isfinite(ratio)) return range.from * std::pow(ratio, t);
    return std::exp(std::log(range.from) + (std::log(range.to) - std::log(range.from)) * t);
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double t = static_cast<double>(i) / last;
    values[i] = range.geometric ? geometric(t) : range.from + (range.to - range.from) * t;
  }
  values.front() = range.from;  // exactly, whatever the rounding on the way
  values.back() = range.to;
  return values;
}

Sweep sweep_reflux(const DesignSpec& inputs, const Equilibrium& curve, const RefluxRange& range) {
  const std::vector<double> values = range_values(range);
  check_column(inputs);
  const ColumnBasis basis = column_basis(inputs, curve);
  Sweep s;
  s.inputs = basis.inputs;
  s.inputs.reflux.reset();
  s.inputs.reflux_factor.reset();
  s.range = range;
  s.reflux_min = basis.minimum.reflux;
  s.pinch = basis.minimum.pinch;
  s.stages_min = basis.least.stages;
  s.stages_min_fractional = basis.least.fractional;
  s.fenske = fenske(inputs.xd, inputs.xb, curve);
  s.points.reserve(values.size());
  for (const double v : values)
    s.points.push_back(point(design_at(basis, with_reflux(s.inputs, range.of, v), curve,
                                             {.stage_table = false, .min_reflux_lines = false, .overall_efficiency = false})));
  return s;
}

double reflux_for_stages(const DesignSpec& inputs, const Equilibrium& curve, int stages) {
  if (stages < 1) throw SpecError("stages", "must be a whole number of stages, at least 1");
  check_column(inputs);
  const ColumnBasis basis = column_basis(inputs, curve);
  if (stages < basis.least.stages)
    throw SpecError("stages", "must be at least the minimum stages, " + std::to_string(basis.least.stages) +
                                  " (at total reflux)");
  // Below both the minimum reflux and the least reflux that leaves vapour in the stripping
  // section no count suffices; above them the count falls in steps as the reflux rises.
  const double lo = std::max(basis.minimum.reflux, reflux_for_vapour(basis.inputs));
  if (lo <= 0 && enough(basis, curve, std::numeric_limits<double>::min(), stages))
    throw SpecError("stages", std::to_string(stages) + " suffice at any reflux (the minimum reflux is 0); give the reflux");
  double hi = std::max(2 * lo, 1.0);
  for (int doubling = 0; !enough(basis, curve, hi, stages); ++doubling) {
    // Murphree plates need more than the minimum stages even at total reflux.
    if (doubling == 64) {
      const DesignResult near = design_at(basis, with_reflux(basis.inputs, RefluxRange::Of::reflux, hi), curve, counts_only);
      throw SpecError("stages", std::to_string(stages) + " are too few at any reflux: even near total reflux the "
                                                         "column needs " +
                                    (near.stages ? std::to_string(*near.stages) : near.stop_reason));
    }
    hi *= 2;
  }
  const auto sufficient = [&](double reflux) { return reflux > lo && enough(basis, curve, reflux, stages) ? 1 : -1; };
  const auto closed = [](double a, double b) { return b - a <= 1e-9 * b; };
  return boost::math::tools::bisect(sufficient, lo, hi, closed).second;
}

}  // namespace mt::design
