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

}  // namespace

std::string stage_csv(const design::DesignResult& result) {
  std::string csv = result.shaped ? "stage,x,y,section,section_number,events\n" : "stage,x,y,section\n";
  for (const design::Stage& s : result.stage_table) {
    csv += std::to_string(s.stage) + "," + text::shortest(s.x) + "," + text::shortest(s.y) + "," + section_name(s.section);
    if (result.shaped)
      csv += "," + std::to_string(s.section_index + 1) + "," + events_on(*result.shaped, s.stage);
    csv += "\n";
  }
  return csv;
}

}  // namespace mt::report
