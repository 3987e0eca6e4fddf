#include "report/stagecsv.h"

#include "report/recordnames.h"
#include "text/decimal.h"

namespace mt::report {

std::string stagecsv(const design::DesignResult& result) {
  std::string csv = "stage,x,y,section\n";
  for (const design::Stage& s : result.stage_table)
    csv += std::to_string(s.stage) + "," + text::shortest(s.x) + "," + text::shortest(s.y) + "," + sectionname(s.section) + "\n";
  return csv;
}

}  // namespace mt::report
