// A reflux sweep as output: a text table a person reads (the column, its minimum reflux and
// stages, then a row a point, then the curve's warnings), JSON ({reflux_min, stages_min,
// stages_min_fractional, points, warnings}) or CSV (a row a point; no warnings, as the design's
// CSV has none). The points' keys are reflux, reflux_factor, stages, stages_fractional,
// feed_stage, gilliland and infinite. Formatting only.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "design/sweep.h"
#include "report/curve_input.h"

namespace mt::report {

std::string sweep_text(const design::Sweep& sweep, const CurveInput& curve);
nlohmann::ordered_json sweep_json(const design::Sweep& sweep);
std::string sweep_csv(const design::Sweep& sweep);

}  // namespace mt::report
