#include "report/stage_csv.h"

#include "report/record_names.h"
#include "text/decimal.h"

namespace mt::report {

std::string stage_csv(const design::DesignResult& result) {
  std::string csv = "stage,x,y,section\n";
  for (const design::Stage& s : result.stage_table)
    csv += std::to_string(s.stage) + "," + text::shortest(s.x) + "," + text::shortest(s.y) + "," + section_name(s.section) + "\n";
  return csv;
}

}  // namespace mt::report
