// The stage table as CSV: a header `stage,x,y,section[,temperature],note`, then one row per
// equilibrium stage from the top, compositions and bubble points (°C, with a mixture's curve) in
// their shortest round-trip form, the note "feed" or "reboiler" where the stage is one. A shaped
// column adds `section_number` (of the line below the stage, 1 at the top) and `events`: those
// on the stage (feed, liquid_draw, vapour_draw), separated by ';'. Only the table; the figures
// are in the text and JSON reports.
#pragma once

#include <string>

#include "design/records.h"

namespace mt::report {

std::string stage_csv(const design::DesignResult& result);

}  // namespace mt::report
