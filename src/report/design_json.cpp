#include "report/design_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "report/json_number.h"
#include "report/record_names.h"

namespace mt::report {
namespace {

using json = nlohmann::ordered_json;

json point(const design::Point& p) { return {{"x", json_number(p.x)}, {"y", json_number(p.y)}}; }

json flows(const design::Flows& f) {
  return {{"distillate", json_number(f.distillate)},
          {"bottoms", json_number(f.bottoms)},
          {"liquid_rectifying", json_number(f.liquid_rectifying)},
          {"vapour_rectifying", json_number(f.vapour_rectifying)},
          {"liquid_stripping", json_number(f.liquid_stripping)},
          {"vapour_stripping", json_number(f.vapour_stripping)},
          {"boilup_ratio", json_number(f.boilup_ratio)}};
}

// A mixture's curve knows the bubble point of each stage and azeotrope; a constant α or a table
// does not, and its rows stay without one.
json stage_table(const std::vector<design::Stage>& stages) {
  json rows = json::array();
  for (const design::Stage& s : stages) {
    json row = {{"stage", s.stage}, {"x", json_number(s.x)}, {"y", json_number(s.y)}};
    if (s.temperature) row["temperature"] = json_number(s.temperature);
    row["section"] = section_name(s.section);
    rows.push_back(row);
  }
  return rows;
}

json azeotropes(const std::vector<design::Azeotrope>& found) {
  json rows = json::array();
  for (const design::Azeotrope& a : found) {
    json row = {{"x", json_number(a.x)}};
    if (a.temperature) row["temperature"] = json_number(a.temperature);
    rows.push_back(row);
  }
  return rows;
}

json inputs(const design::DesignSpec& spec, const CurveInput& curve) {
  const auto text = [](const std::string& s) { return s.empty() ? json(nullptr) : json(s); };
  json given = {{"xf", json_number(spec.xf)},
                {"xd", json_number(spec.xd)},
                {"xb", json_number(spec.xb)},
                {"q", json_number(spec.q)},
                {"reflux", json_number(spec.reflux)},
                {"reflux_factor", json_number(spec.reflux_factor)},
                {"murphree", json_number(spec.murphree)},
                {"alpha", json_number(curve.alpha)},
                {"equilibrium", text(curve.table)},
                {"interpolation", text(curve.interpolation)}};
  if (!curve.mixture.empty()) {
    given["mixture"] = curve.mixture;
    given["model"] = curve.model;
    given["parameters"] = text(curve.parameters);
    given["pressure"] = json_number(curve.pressure);
    given["source"] = curve.source;
  }
  return given;
}

}  // namespace

json design_json(const design::DesignResult& r, const CurveInput& curve) {
  json pinch = point(r.pinch.at);
  pinch["kind"] = kind_name(r.pinch.kind);
  pinch["section"] = section_name(r.pinch.section);
  json j = {{"stages", json_count(r.stages)},
            {"stages_fractional", json_number(r.stages_fractional)},
            {"plates", json_count(r.plates)}};
  // Real plates: the equilibrium stages of the same column and the plates' overall efficiency.
  if (r.inputs.murphree < 1) {
    j["stages_at_equilibrium"] = json_count(r.stages_at_equilibrium);
    j["overall_efficiency"] = json_number(r.overall_efficiency);
  }
  j.update(json{
          {"feed_stage", json_count(r.feed_stage)},
          {"infinite", r.infinite},
          {"reflux", json_number(r.reflux)},
          {"reflux_min", json_number(r.reflux_min)},
          {"reflux_factor", json_number(r.reflux_factor)},
          {"pinch", pinch},
          {"stages_min", r.stages_min},
          {"stages_min_fractional", json_number(r.stages_min_fractional)},
          {"fenske", json_number(r.fenske)},
          {"gilliland", json_number(r.gilliland)},
          {"intersection", point(r.lines.intersection)},
          {"flows", flows(r.flows)},
          {"azeotropes", azeotropes(r.azeotropes)},
          {"stage_table", stage_table(r.stage_table)},
          {"inputs", inputs(r.inputs, curve)},
          {"warnings", r.warnings},
          {"stop_reason", r.stop_reason.empty() ? json(nullptr) : json(r.stop_reason)}});
  return j;
}

}  // namespace mt::report
