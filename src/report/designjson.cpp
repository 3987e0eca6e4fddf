#include "report/designjson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "report/jsonnumber.h"
#include "report/recordnames.h"

namespace mt::report {
namespace {

using json = nlohmann::ordered_json;

json point(const design::Point& p) { return {{"x", jsonnumber(p.x)}, {"y", jsonnumber(p.y)}}; }

json flows(const design::Flows& f) {
  return {{"distillate", jsonnumber(f.distillate)},
          {"bottoms", jsonnumber(f.bottoms)},
          {"liquid_rectifying", jsonnumber(f.liquid_rectifying)},
          {"vapour_rectifying", jsonnumber(f.vapour_rectifying)},
          {"liquid_stripping", jsonnumber(f.liquid_stripping)},
          {"vapour_stripping", jsonnumber(f.vapour_stripping)},
          {"boilup_ratio", jsonnumber(f.boilup_ratio)}};
}

// A mixture's curve knows the bubble point of each stage and azeotrope; a constant α or a table
// does not, and its rows stay without one.
json stage_table(const std::vector<design::Stage>& stages) {
  json rows = json::array();
  for (const design::Stage& s : stages) {
    json row = {{"stage", s.stage}, {"x", jsonnumber(s.x)}, {"y", jsonnumber(s.y)}};
    if (s.temperature) row["temperature"] = jsonnumber(s.temperature);
    row["section"] = sectionname(s.section);
    rows.push_back(row);
  }
  return rows;
}

json azeotropes(const std::vector<design::Azeotrope>& found) {
  json rows = json::array();
  for (const design::Azeotrope& a : found) {
    json row = {{"x", jsonnumber(a.x)}};
    if (a.temperature) row["temperature"] = jsonnumber(a.temperature);
    rows.push_back(row);
  }
  return rows;
}

json inputs(const design::DesignSpec& spec, const CurveInput& curve) {
  const auto text = [](const std::string& s) { return s.empty() ? json(nullptr) : json(s); };
  json given = {{"xf", jsonnumber(spec.xf)},
                {"xd", jsonnumber(spec.xd)},
                {"xb", jsonnumber(spec.xb)},
                {"q", jsonnumber(spec.q)},
                {"reflux", jsonnumber(spec.reflux)},
                {"reflux_factor", jsonnumber(spec.reflux_factor)},
                {"murphree", jsonnumber(spec.murphree)},
                {"alpha", jsonnumber(curve.alpha)},
                {"equilibrium", text(curve.table)},
                {"interpolation", text(curve.interpolation)}};
  if (!curve.mixture.empty()) {
    given["mixture"] = curve.mixture;
    given["model"] = curve.model;
    given["parameters"] = text(curve.parameters);
    given["pressure"] = jsonnumber(curve.pressure);
    given["source"] = curve.source;
  }
  return given;
}

}  // namespace

json designjson(const design::DesignResult& r, const CurveInput& curve) {
  json pinch = point(r.pinch.at);
  pinch["kind"] = kindname(r.pinch.kind);
  pinch["section"] = sectionname(r.pinch.section);
  return {{"stages", jsoncount(r.stages)},
          {"stages_fractional", jsonnumber(r.stages_fractional)},
          {"plates", jsoncount(r.plates)},
          {"feed_stage", jsoncount(r.feed_stage)},
          {"infinite", r.infinite},
          {"reflux", jsonnumber(r.reflux)},
          {"reflux_min", jsonnumber(r.reflux_min)},
          {"reflux_factor", jsonnumber(r.reflux_factor)},
          {"pinch", pinch},
          {"stages_min", r.stages_min},
          {"stages_min_fractional", jsonnumber(r.stages_min_fractional)},
          {"fenske", jsonnumber(r.fenske)},
          {"gilliland", jsonnumber(r.gilliland)},
          {"intersection", point(r.lines.intersection)},
          {"flows", flows(r.flows)},
          {"azeotropes", azeotropes(r.azeotropes)},
          {"stage_table", stage_table(r.stage_table)},
          {"inputs", inputs(r.inputs, curve)},
          {"warnings", r.warnings},
          {"stop_reason", r.stop_reason.empty() ? json(nullptr) : json(r.stop_reason)}};
}

}  // namespace mt::report
