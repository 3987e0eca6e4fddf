#include "report/sweepreport.h"

#include <nlohmann/json.hpp>

#include "report/jsonnumber.h"
#include "report/padding.h"
#include "report/recordnames.h"
#include "report/textreport.h"
#include "text/decimal.h"

namespace mt::report {
namespace {

using design::SweepPoint;

/// A count or a value with `decimals`, or `none` where there is none.
std::string cell(std::optional<double> value, int decimals, const char* none = "") {
  return value ? text::fixed(*value, decimals) : none;
}

std::string cell(std::optional<int> value) { return value ? std::to_string(*value) : ""; }

std::string tablerow(const SweepPoint& p, bool factors) {
  std::string row = padleft(text::fixed(p.reflux, 4), 10) + padleft(factors ? text::fixed(p.reflux_factor, 3) : "n/a", 9);
  if (p.infinite) return row + "  infinite (R <= Rmin)";
  row += padleft(cell(p.stages), 8) + padleft(cell(p.stages_fractional, 3), 12) + padleft(cell(p.feed_stage), 7) +
         padleft(cell(p.gilliland, 2, "n/a"), 11);
  return row;
}

}  // namespace

std::string sweeptext(const design::Sweep& s, const CurveInput& curve) {
  const design::DesignSpec& in = s.inputs;
  std::string text = "Reflux sweep of a binary distillation column\n\n" + std::string(stageconventions) + "\n\n";
  text += "Column: xf " + text::shortest(in.xf) + ", xd " + text::shortest(in.xd) + ", xb " + text::shortest(in.xb) + ", q " +
          text::shortest(in.q) + " (" + feedcondition(in.q) + "), Murphree E " + text::shortest(in.murphree) + ", " +
          curvetext(curve) + "\n";
  text += "Minimum reflux Rmin " + text::fixed(s.reflux_min, 4) + ": " + kindname(s.pinch.kind) + " pinch at x = " +
          text::fixed(s.pinch.at.x, 4) + ", y = " + text::fixed(s.pinch.at.y, 4) + "\n";
  text += "Minimum stages Nmin " + std::to_string(s.stages_min) + " (" + text::fixed(s.stages_min_fractional, 3) +
          " fractional" + (s.fenske ? "; Fenske " + text::fixed(*s.fenske, 2) : std::string()) + ")\n\n";
  text += "         R   R/Rmin  stages  fractional   feed  Gilliland\n";
  for (const SweepPoint& p : s.points) text += tablerow(p, s.reflux_min > 0) + "\n";
  return text + warning_lines(s.warnings);
}

nlohmann::ordered_json sweepjson(const design::Sweep& s) {
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (const SweepPoint& p : s.points)
    points.push_back({{"reflux", jsonnumber(p.reflux)},
                      {"reflux_factor", s.reflux_min > 0 ? jsonnumber(p.reflux_factor) : nullptr},
                      {"stages", jsoncount(p.stages)},
                      {"stages_fractional", jsonnumber(p.stages_fractional)},
                      {"feed_stage", jsoncount(p.feed_stage)},
                      {"gilliland", jsonnumber(p.gilliland)},
                      {"infinite", p.infinite}});
  return {{"reflux_min", jsonnumber(s.reflux_min)},
          {"stages_min", s.stages_min},
          {"stages_min_fractional", jsonnumber(s.stages_min_fractional)},
          {"points", points},
          {"warnings", s.warnings}};
}

std::string sweepcsv(const design::Sweep& s) {
  std::string csv = "reflux,reflux_factor,stages,stages_fractional,feed_stage,gilliland,infinite\n";
  const auto number = [](std::optional<double> v) { return v ? text::shortest(*v) : std::string(); };
  for (const SweepPoint& p : s.points)
    csv += text::shortest(p.reflux) + "," + (s.reflux_min > 0 ? text::shortest(p.reflux_factor) : "") + "," + cell(p.stages) +
           "," + number(p.stages_fractional) + "," + cell(p.feed_stage) + "," + number(p.gilliland) + "," +
           (p.infinite ? "true" : "false") + "\n";
  return csv;
}

}  // namespace mt::report
