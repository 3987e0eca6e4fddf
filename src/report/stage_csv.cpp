#include "report/stage_csv.h"

#include "report/record_names.h"
#include "text/decimal.h"

namespace mt::report {

std::string stage_csv(const design::DesignResult& result) {
  const bool temperatures = !result.stage_table.empty() && result.stage_table.front().temperature.has_value();
  std::string csv = temperatures ? "stage,x,y,section,temperature,note\n" : "stage,x,y,section,note\n";
  for (const design::Stage& s : result.stage_table) {
    csv += std::to_string(s.stage) + "," + text::shortest(s.x) + "," + text::shortest(s.y) + "," + section_name(s.section) + ",";
    if (temperatures) csv += (s.temperature ? text::shortest(*s.temperature) : "") + ",";
    csv += stage_note(result, s);
    csv += "\n";
  }
  return csv;
}

}  // namespace mt::report
