#include "report/stage_csv.h"

#include "report/record_names.h"
#include "text/decimal.h"

namespace mt::report {
namespace {

/// The events on stage `n`, separated by ';'.
std::string events_on(const design::ShapedColumn& shaped, int n) {
  std::string names;
  for (std::size_t k = 0; k < shaped.event_stages.size(); ++k)
    if (shaped.event_stages[k] == n) names += (names.empty() ? "" : ";") + std::string(event_name(shaped.events[k].kind));
  return names;
}

/// The note of stage `s`: "reboiler", "feed" for the one feed's stage, and for a shaped column
/// (whose events have a column of their own) "reboiler" (none with open steam) or
/// "partial_condenser".
std::string csv_note(const design::DesignResult& result, const design::Stage& s) {
  if (!result.shaped) return stage_note(result, s);
  const design::ColumnShape& shape = result.inputs.column_shape();
  if (!result.infinite && result.stages && s.stage == *result.stages && !shape.open_steam) return "reboiler";
  if (s.stage == 1 && shape.condenser == design::Condenser::partial) return "partial_condenser";
  return "";
}

}  // namespace

std::string stage_csv(const design::DesignResult& result) {
  const bool temperatures = !result.stage_table.empty() && result.stage_table.front().temperature.has_value();
  std::string csv = temperatures ? "stage,x,y,section,temperature,note" : "stage,x,y,section,note";
  csv += result.shaped ? ",section_number,events\n" : "\n";
  for (const design::Stage& s : result.stage_table) {
    csv += std::to_string(s.stage) + "," + text::shortest(s.x) + "," + text::shortest(s.y) + "," + section_name(s.section) + ",";
    if (temperatures) csv += (s.temperature ? text::shortest(*s.temperature) : "") + ",";
    csv += csv_note(result, s);
    if (result.shaped)
      csv += "," + std::to_string(s.section_index + 1) + "," + events_on(*result.shaped, s.stage);
    csv += "\n";
  }
  return csv;
}

}  // namespace mt::report
