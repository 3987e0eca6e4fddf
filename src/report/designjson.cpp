#include "report/designjson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "report/recordnames.h"

namespace mt::report {
namespace {

using json = nlohmann::ordered_json;

/// A number, or null where there is none: no NaN or infinity ever reaches the output.
json number(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

json count(std::optional<int> value) {
  if (!value) return nullptr;
  return *value;
}

json point(const design::Point& p) { return {{"x", number(p.x)}, {"y", number(p.y)}}; }

json flows(const design::Flows& f) {
  return {{"distillate", number(f.distillate)},
          {"bottoms", number(f.bottoms)},
          {"liquid_rectifying", number(f.liquidrectifying)},
          {"vapour_rectifying", number(f.vapourrectifying)},
          {"liquid_stripping", number(f.liquidstripping)},
          {"vapour_stripping", number(f.vapourstripping)},
          {"boilup_ratio", number(f.boilupratio)}};
}

// A mixture's curve knows the bubble point of each stage and azeotrope; a constant α or a table
// does not, and its rows stay without one.

json stagetable(const std::vector<design::Stage>& stages) {
  json rows = json::array();
  for (const design::Stage& s : stages) {
    json row = {{"stage", s.stage}, {"x", number(s.x)}, {"y", number(s.y)}};
    if (s.temperature) row["temperature"] = number(s.temperature);
    row["section"] = sectionname(s.section);
    rows.push_back(row);
  }
  return rows;
}

json azeotropes(const std::vector<design::Azeotrope>& found) {
  json rows = json::array();
  for (const design::Azeotrope& a : found) {
    json row = {{"x", number(a.x)}};
    if (a.temperature) row["temperature"] = number(a.temperature);
    rows.push_back(row);
  }
  return rows;
}

json inputs(const design::DesignSpec& spec, const CurveInput& curve) {
  const auto text = [](const std::string& s) { return s.empty() ? json(nullptr) : json(s); };
  json given = {{"xf", number(spec.xf)},
                {"xd", number(spec.xd)},
                {"xb", number(spec.xb)},
                {"q", number(spec.q)},
                {"reflux", number(spec.reflux)},
                {"reflux_factor", number(spec.refluxfactor)},
                {"murphree", number(spec.murphree)},
                {"alpha", number(curve.alpha)},
                {"equilibrium", text(curve.table)},
                {"interpolation", text(curve.interpolation)}};
  if (!curve.mixture.empty()) {
    given["mixture"] = curve.mixture;
    given["model"] = curve.model;
    given["parameters"] = text(curve.parameters);
    given["pressure"] = number(curve.pressure);
    given["source"] = curve.source;
  }
  return given;
}

}  // namespace

json designjson(const design::DesignResult& r, const CurveInput& curve) {
  json pinch = point(r.pinch.at);
  pinch["kind"] = kindname(r.pinch.kind);
  pinch["section"] = sectionname(r.pinch.section);
  return {{"stages", count(r.stages)},
          {"stages_fractional", number(r.stagesfractional)},
          {"plates", count(r.plates)},
          {"feed_stage", count(r.feedstage)},
          {"infinite", r.infinite},
          {"reflux", number(r.reflux)},
          {"reflux_min", number(r.refluxmin)},
          {"reflux_factor", number(r.refluxfactor)},
          {"pinch", pinch},
          {"stages_min", r.stagesmin},
          {"stages_min_fractional", number(r.stagesminfractional)},
          {"fenske", number(r.fenske)},
          {"gilliland", number(r.gilliland)},
          {"intersection", point(r.intersection)},
          {"flows", flows(r.flows)},
          {"azeotropes", azeotropes(r.azeotropes)},
          {"stage_table", stagetable(r.stagetable)},
          {"inputs", inputs(r.inputs, curve)},
          {"warnings", r.warnings},
          {"stop_reason", r.stopreason.empty() ? json(nullptr) : json(r.stopreason)}};
}

}  // namespace mt::report
